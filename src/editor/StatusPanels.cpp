// The status bar's panels: their keys, tips and widest texts, the texts the central refresh
// and the slot book set, the overweight state, cost and Battle Value, and the saved label.

#include "editor/StatusPanels.h"

#include <utility>

#include "common/Log.h"
#include "common/Numbers.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "valuation/MechValuation.h"

StatusPanels::StatusPanels(DesignWorkspace& workspace, StatusLinks links)
    : ws_(workspace), links_(std::move(links)) {
    for (const QString& key : Keys()) texts_.insert(key, QString());
    texts_[QStringLiteral("colTotalTonnage")] = QStringLiteral("Tons: 0");
    texts_[QStringLiteral("colFreeTonnage")] = QStringLiteral("Free Tons: 0");
    texts_[QStringLiteral("colMaxHeat")] = QStringLiteral("Max Heat: 0");
    texts_[QStringLiteral("colHeatDissipate")] = QStringLiteral("Heat Dissipation: 0");
    texts_[QStringLiteral("colFreeSlots")] = QStringLiteral("Crits Free: 0");
    texts_[QStringLiteral("colBV")] = QStringLiteral("BV: 0");
    texts_[QStringLiteral("colCost")] = QStringLiteral("Cost: 0");
}

const QStringList& StatusPanels::Keys() {
    static const QStringList keys = {QStringLiteral("colTotalTonnage"), QStringLiteral("colFreeTonnage"),
                                     QStringLiteral("colMaxHeat"),      QStringLiteral("colHeatDissipate"),
                                     QStringLiteral("colFreeSlots"),    QStringLiteral("colBV"),
                                     QStringLiteral("colCost")};
    return keys;
}

QString StatusPanels::ToolTip(const QString& key) {
    static const QMap<QString, QString> tips = {
        {QStringLiteral("colTotalTonnage"), QStringLiteral("Total designed tonnage")},
        {QStringLiteral("colFreeTonnage"), QStringLiteral("Free tonnage")},
        {QStringLiteral("colMaxHeat"), QStringLiteral("Maximum heat generated (including movement)")},
        {QStringLiteral("colHeatDissipate"), QStringLiteral("Total heat dissipation")},
        {QStringLiteral("colFreeSlots"), QStringLiteral("Free critical slots")},
        {QStringLiteral("colBV"), QStringLiteral("Battle Value")},
        {QStringLiteral("colCost"), QStringLiteral("Total cost in C-Bills")},
    };
    return tips.value(key);
}

QString StatusPanels::WidestText(const QString& key) {
    // Digits share one width in the fonts in use; "8" stands for any digit. The figures
    // reach well past what a design of 100 tons carries, overweight designs included.
    static const QMap<QString, QString> widest = {
        {QStringLiteral("colTotalTonnage"), QStringLiteral("Tons: 888.88 ")},
        {QStringLiteral("colFreeTonnage"), QStringLiteral("Free Tons: -888.88 ")},
        {QStringLiteral("colMaxHeat"), QStringLiteral("Max Heat: 888 ")},
        {QStringLiteral("colHeatDissipate"), QStringLiteral("Heat Dissipation: 888 ")},
        {QStringLiteral("colFreeSlots"), QStringLiteral("Crits Free: 88 (-888) ")},
        {QStringLiteral("colBV"), QStringLiteral("BV: 88,888 ")},
        {QStringLiteral("colCost"), QStringLiteral("Cost: 888,888,888 ")},
    };
    return widest.value(key);
}

QString StatusPanels::SavedText() const {
    return links_.isSaved() ? QStringLiteral("Saved") : QStringLiteral("Not Saved");
}

quint32 StatusPanels::SavedColor() const { return links_.isSaved() ? 0x00FF00u : 0x0000FFu; }

void StatusPanels::setPanel(const QString& key, const QString& text) {
    QString& current = texts_[key];
    if (current == text) return;
    current = text;
    links_.changed();
}

void StatusPanels::ShowTonnage() {
    const Mech& mech = ws_.CurrentMech();
    setPanel(QStringLiteral("colTotalTonnage"),
             QStringLiteral("Tons: ") + NumberText(mech.TotalTonnage()) + QStringLiteral(" "));
    setPanel(QStringLiteral("colFreeTonnage"),
             QStringLiteral("Free Tons: ") + NumberText(mech.FreeTonnage()) + QStringLiteral(" "));
}

void StatusPanels::ShowHeat() {
    Mech& mech = ws_.CurrentMech();
    setPanel(QStringLiteral("colMaxHeat"),
             QStringLiteral("Max Heat: ") + QString::number(mech.MaxHeat()) + QStringLiteral(" "));
    setPanel(
        QStringLiteral("colHeatDissipate"),
        QStringLiteral("Heat Dissipation: ") + QString::number(mech.HeatDissipation()) + QStringLiteral(" "));
}

void StatusPanels::ShowFreeSlots(const QString& text) { setPanel(QStringLiteral("colFreeSlots"), text); }

void StatusPanels::CheckOverweight() { overweight_ = ws_.CurrentMech().FreeTonnage() < 0.0; }

void StatusPanels::GenTotalCostAndBV() {
    DebugTrace(QStringLiteral("Processing: GenTotalCostAndBV"));
    Mech& mech = ws_.CurrentMech();
    CalcTotalCost(mech);
    setPanel(QStringLiteral("colCost"),
             QStringLiteral("Cost: ") + FormatThousands(mech.TotalCost()) + QStringLiteral(" "));
    CalcBV(mech);
    setPanel(QStringLiteral("colBV"),
             QStringLiteral("BV: ") + FormatThousands(mech.BattleValue()) + QStringLiteral(" "));
}
