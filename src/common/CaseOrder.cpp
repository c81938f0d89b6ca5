#include "common/CaseOrder.h"

#include <algorithm>

int CompareIgnoringCase(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0) return folded;
    return a.compare(b, Qt::CaseSensitive);
}

void SortIgnoringCase(QStringList& list) { std::stable_sort(list.begin(), list.end(), LessIgnoringCase); }

qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text) {
    return std::upper_bound(sorted.begin(), sorted.end(), text, LessIgnoringCase) - sorted.begin();
}
