#include "readout/SearchResultRow.h"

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

QString SearchSpeedText(const Mech& m) {
    return gGetWalkingText(m.Walking(), m.MASC(), m.Supercharger()) + QLatin1Char('/') +
           QString::number(m.Running()) + QLatin1Char('/') + QString::number(m.Jumping());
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
