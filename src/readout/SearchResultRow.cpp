#include "readout/SearchResultRow.h"

#include <algorithm>

#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

QStringList SearchResultRow::columns() const {
    return {Path, MechName, MechModel, Tonnage, Speed, TechBase, TechLevel, CurrentConfig, AvailableConfigs};
}

QStringList SearchResultColumnTitles() {
    return {
        QStringLiteral("File Name"),  QStringLiteral("Mech Name"),      QStringLiteral("Mech Ref"),
        QStringLiteral("Tonnage"),    QStringLiteral("Speed"),          QStringLiteral("Tech Base"),
        QStringLiteral("Tech Level"), QStringLiteral("Current Config"), QStringLiteral("Available Configs")};
}

bool SearchResultColumnIsFigure(int column) { return column == 3 || column == 6; }

namespace {
// Writes the decimal digits of value (with a "-" when negative) as QString::number writes
// them, ending before `end`; gives where they start.
QChar* WriteDecimal(QChar* end, qint64 value) {
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--end = QChar(char16_t(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--end = QLatin1Char('-');
    return end;
}
}  // namespace

QString SearchSpeedText(const Mech& m) {
    // The running and jumping figures are written behind the walking text in one buffer,
    // so that the row's text is made once, at its own length.
    const QString walking = gGetWalkingText(m.Walking(), m.MASC(), m.Supercharger());
    constexpr int kTail = 2 * 8;  // "/" and up to six digits and a sign, twice
    QChar tail[kTail];
    QChar* start = WriteDecimal(tail + kTail, m.Jumping());
    *--start = QLatin1Char('/');
    start = WriteDecimal(start, m.Running());
    *--start = QLatin1Char('/');
    const qsizetype tailSize = tail + kTail - start;
    QString text(walking.size() + tailSize, Qt::Uninitialized);
    std::copy(walking.cbegin(), walking.cend(), text.begin());
    std::copy(start, tail + kTail, text.begin() + walking.size());
    return text;
}

QString SearchCurrentConfigText(const Mech& m) {
    if (!m.IsOmniMech()) return QStringLiteral("N/A");
    return m.OmniBaseLocked() ? m.CurrentConfig() : QStringLiteral("Base");
}

QString SearchAvailableConfigsText(const Mech& m) {
    if (!m.IsOmniMech() || !m.OmniBaseLocked()) return QStringLiteral("N/A");
    QStringList names;
    for (qint16 i = 0; i < m.OmniConfigCount(); ++i) names.append(m.GetOmniConfigName(i));
    return names.join(QLatin1Char(','));
}

SearchResultRow MakeSearchResultRow(const Mech& m, const QString& path) {
    return SearchResultRow{path,
                           m.MechName(),
                           m.MechModel(),
                           QString::number(m.Tonnage()),
                           SearchSpeedText(m),
                           gGetTechBaseName(m.TechBase()),
                           QString::number(m.TechLevel()),
                           SearchCurrentConfigText(m),
                           SearchAvailableConfigsText(m)};
}
