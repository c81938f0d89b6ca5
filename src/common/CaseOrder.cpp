#include "common/CaseOrder.h"

#include <algorithm>
#include <cmath>

int CompareIgnoringCase(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0) return folded;
    return a.compare(b, Qt::CaseSensitive);
}

namespace {
// The value of a figure text; false when it is no number (a NaN counts as none, so that
// the order stays strict).
bool FigureValue(const QString& text, double& value) {
    QString plain = text;
    plain.remove(QLatin1Char(','));
    bool ok = false;
    value = plain.trimmed().toDouble(&ok);
    return ok && !std::isnan(value);
}
}  // namespace

int CompareFigures(const QString& a, const QString& b) {
    double x = 0, y = 0;
    const bool numberA = FigureValue(a, x);
    const bool numberB = FigureValue(b, y);
    if (numberA != numberB) return numberA ? 1 : -1;
    if (!numberA) return CompareIgnoringCase(a, b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void SortIgnoringCase(QStringList& list) { std::stable_sort(list.begin(), list.end(), LessIgnoringCase); }

qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text) {
    return std::upper_bound(sorted.begin(), sorted.end(), text, LessIgnoringCase) - sorted.begin();
}
