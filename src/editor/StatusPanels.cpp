// The status bar's panels: their keys, tips and widest texts, the texts the central refresh
// and the slot book set, the overweight state, cost and Battle Value, and the saved label.

#include "editor/StatusPanels.h"

#include <utility>
#include <vector>

#include "common/Log.h"
#include "common/Numbers.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "valuation/MechValuation.h"

namespace {

// One panel of the bar: its key, the text it starts with, its tip, and the widest text it is
// expected to show. Digits share one width in the fonts in use, so "8" stands for any digit;
// the widest figures reach well past what a design of 100 tons carries, overweight designs
// included.
struct PanelInfo {
    QString key;
    QString first;
    QString tip;
    QString widest;
};

const std::vector<PanelInfo>& Panels() {
    static const std::vector<PanelInfo> panels = {
        {QStringLiteral("colTotalTonnage"), QStringLiteral("Tons: 0"), QStringLiteral("Total designed tonnage"),
         QStringLiteral("Tons: 888.88 ")},
        {QStringLiteral("colFreeTonnage"), QStringLiteral("Free Tons: 0"), QStringLiteral("Free tonnage"),
         QStringLiteral("Free Tons: -888.88 ")},
        {QStringLiteral("colMaxHeat"), QStringLiteral("Max Heat: 0"),
         QStringLiteral("Maximum heat generated (including movement)"), QStringLiteral("Max Heat: 888 ")},
        {QStringLiteral("colHeatDissipate"), QStringLiteral("Heat Dissipation: 0"),
         QStringLiteral("Total heat dissipation"), QStringLiteral("Heat Dissipation: 888 ")},
        {QStringLiteral("colFreeSlots"), QStringLiteral("Crits Free: 0"), QStringLiteral("Free critical slots"),
         QStringLiteral("Crits Free: 88 (-888) ")},
        {QStringLiteral("colBV"), QStringLiteral("BV: 0"), QStringLiteral("Battle Value"),
         QStringLiteral("BV: 88,888 ")},
        {QStringLiteral("colCost"), QStringLiteral("Cost: 0"), QStringLiteral("Total cost in C-Bills"),
         QStringLiteral("Cost: 888,888,888 ")},
    };
    return panels;
}

const PanelInfo* FindPanel(const QString& key) {
    for (const PanelInfo& panel : Panels())
        if (panel.key == key) return &panel;
    return nullptr;
}

}  // namespace

StatusPanels::StatusPanels(DesignWorkspace& workspace, StatusLinks links)
    : ws_(workspace), links_(std::move(links)) {
    for (const PanelInfo& panel : Panels()) texts_.insert(panel.key, panel.first);
}

const QStringList& StatusPanels::Keys() {
    static const QStringList keys = [] {
        QStringList list;
        for (const PanelInfo& panel : Panels()) list.append(panel.key);
        return list;
    }();
    return keys;
}

QString StatusPanels::ToolTip(const QString& key) {
    const PanelInfo* panel = FindPanel(key);
    return panel ? panel->tip : QString();
}

QString StatusPanels::WidestText(const QString& key) {
    const PanelInfo* panel = FindPanel(key);
    return panel ? panel->widest : QString();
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
