/*
 * Holds the chart tab's model: it recomputes the chart state from the current design, enables or
 * disables the option controls from that state, plans the picture and keeps a copy of its regions
 * for pointer hit tests. GenerateChart runs the whole chain: it clears the plan, then calls
 * CalcChartData, the damage-per-ton figures and RedrawChart. Each option handler runs only what
 * its option affects: the gunnery skill needs a new state, while the other options need only a new
 * plan. CalcChartData and RedrawChart do nothing while the window is busy or loading quietly, so
 * state_, plan_ and regions_ can lag behind the controls until the next call. Every change ends in
 * notify so the widgets repaint from the model.
 */
#include "chart/DamageChartPane.h"

#include "common/BusyGuards.h"
#include "common/Numbers.h"
#include "design/Mech.h"

ChartControls::ChartControls() {
    cboxShowHeatLimited.caption = QStringLiteral("Show damage limited by heat");
    Label3.caption = QStringLiteral("Chart type:");
    Label4.caption = QStringLiteral("Hexes:");
    lblGunSkillDesc.caption = QStringLiteral("Gunnery skill:");
    lblDamPerWeap.caption = QStringLiteral("0");
    lblDamPerMech.caption = QStringLiteral("0");
}

DamageChartPane::DamageChartPane(std::function<Mech&()> design, std::function<bool()> isBusy,
                                 std::function<bool()> isQuietLoad)
    : design_(std::move(design)), isBusy_(std::move(isBusy)), isQuietLoad_(std::move(isQuietLoad)) {
    // The option lists are filled before any computation; cmboShowHexes stays empty until
    // CalcChartData finds a reach. changed is still unset here, so the notify inside does nothing.
    ResetControls();
}

void DamageChartPane::ResetControls() {
    controls.cmboChartType.items = {QStringLiteral("Max Damage"), QStringLiteral("Average Damage")};
    controls.cmboChartType.index = 0;
    controls.cmboGunSkill.items.clear();
    for (int i = 0; i <= 6; ++i) controls.cmboGunSkill.items.append(QString::number(i));
    // Index 4 of the items "0" to "6" selects the text "4".
    controls.cmboGunSkill.index = 4;
    notify();
}

void DamageChartPane::CalcChartData() {
    // An early return leaves state_ and every control exactly as the last computation left them.
    if (isQuietLoad_() || isBusy_()) return;
    const qint16 gunnery = ChartGunnerySkill(controls.cmboGunSkill.Text());
    ScopedBusyCursor busyCursor;
    state_ = ComputeChartState(design_(), gunnery);

    ChartControls& c = controls;
    // A LongestReach below 1 disables every option control, the gunnery ones included, and sets
    // both figures to "0".
    if (state_.LongestReach < 1) {
        for (ControlModel* control : std::initializer_list<ControlModel*>{
                 &c.cmboShowHexes, &c.cmboChartType, &c.Label3, &c.Label4, &c.txtChartInfo, &c.cmboGunSkill,
                 &c.lblGunSkillDesc, &c.cboxShowHeatLimited})
            control->enabled = false;
        showDamagePerTon();
    } else {
        c.cmboShowHexes.items.clear();
        // LongestReach 3 gives the items "1", "2" and "3" with index 2, so the longest reach is
        // selected. The list is refilled on each call, so an earlier hex choice is lost.
        for (int h = 1; h <= state_.LongestReach; ++h) c.cmboShowHexes.items.append(QString::number(h));
        c.cmboShowHexes.index = int(c.cmboShowHexes.items.size()) - 1;
        for (ControlModel* control :
             std::initializer_list<ControlModel*>{&c.cmboShowHexes, &c.cmboChartType, &c.Label3, &c.Label4,
                                                  &c.txtChartInfo, &c.cboxShowHeatLimited})
            control->enabled = true;
        // The gunnery controls are enabled only for "Average Damage"; with "Max Damage" this
        // branch leaves them as they were.
        if (c.cmboChartType.index == 1) {
            c.cmboGunSkill.enabled = true;
            c.lblGunSkillDesc.enabled = true;
        }
    }
    // The old text described the old bars, so it is cleared.
    c.txtChartInfo.text.clear();
    notify();
}

void DamageChartPane::GenerateChart() {
    // The plan is emptied first, so a RedrawChart that returns early while busy shows an empty
    // picture rather than a stale one.
    plan_ = ChartPlan{};
    CalcChartData();
    // This runs even when CalcChartData returned early, and then uses the previous state_.
    showDamagePerTon();
    RedrawChart();
    notify();
}

void DamageChartPane::showDamagePerTon() {
    // Nothing in reach: no damage. A chart without a peak leaves the figures as they were.
    if (state_.LongestReach < 1) {
        controls.lblDamPerWeap.caption = QStringLiteral("0");
        controls.lblDamPerMech.caption = QStringLiteral("0");
    } else if (state_.ChartPeakMax > 0) {
        controls.lblDamPerWeap.caption = DamagePerWeaponTonText(state_);
        // design_ is called at this point, so the tonnage comes from whichever design is current.
        controls.lblDamPerMech.caption = DamagePerMechTonText(state_, design_().Tonnage());
    }
}

void DamageChartPane::RedrawChart() {
    if (isQuietLoad_() || isBusy_()) return;
    FreeChartRegions();
    plan_ = PlanChart(state_, View());
    // The regions are copied, so FreeChartRegions can clear the hit regions while plan_ still
    // holds the painted bars.
    regions_ = plan_.regions;
    notify();
}

void DamageChartPane::FreeChartRegions() {
    // While busy, the old regions stay and the pointer still hits the old bars.
    if (isBusy_()) return;
    regions_.clear();
}

void DamageChartPane::ChartTypeClicked(int index) {
    controls.cmboChartType.index = index;
    // While busy, only the index is stored; the picture and the gunnery controls catch up on a
    // later call.
    if (isBusy_()) {
        notify();
        return;
    }
    RedrawChart();
    const bool maxDamage = controls.cmboChartType.index == 0;
    // Gunnery is enabled only for the average chart with a peak: with ChartPeakMax 0 it is
    // disabled even under "Average Damage".
    const bool enable = !(state_.ChartPeakMax == 0 || maxDamage);
    controls.cmboGunSkill.enabled = enable;
    controls.lblGunSkillDesc.enabled = enable;
    notify();
}

void DamageChartPane::GunSkillClicked(int index) {
    controls.cmboGunSkill.index = index;
    // A new skill changes the state, so the state is recomputed before the redraw. That
    // recomputation also resets the hex choice to the longest reach.
    CalcChartData();
    RedrawChart();
    notify();
}

void DamageChartPane::ShowHexesClicked(int index) {
    controls.cmboShowHexes.index = index;
    RedrawChart();
    notify();
}

void DamageChartPane::ShowHeatLimitedClicked(bool ticked) {
    controls.cboxShowHeatLimited.value = ticked;
    RedrawChart();
    notify();
}

void DamageChartPane::PointerMoved(double xTwips, double yTwips) {
    // Twips become pixels as the regions are given: 300 twips at 15 twips per pixel is pixel 20.
    const int x = static_cast<int>(RoundEven(xTwips / tppX_));
    const int y = static_cast<int>(RoundEven(yTwips / tppY_));
    // The search runs from the back, so the heat-limited bars, which come after the plain ones,
    // win where they overlap.
    for (auto it = regions_.rbegin(); it != regions_.rend(); ++it) {
        if (it->Contains(x, y)) {
            // Notifying only on a new text means that moving within one bar repaints nothing;
            // outside every bar the text stays.
            if (controls.txtChartInfo.text != it->Info) {
                controls.txtChartInfo.text = it->Info;
                notify();
            }
            return;
        }
    }
}

void DamageChartPane::SetPictureGeometry(double widthTwips, double heightTwips, double twipsPerPixelX,
                                         double twipsPerPixelY) {
    width_ = widthTwips;
    height_ = heightTwips;
    // A zero or negative ratio falls back to 15, so PointerMoved never divides by zero. The new
    // geometry takes effect at the next RedrawChart.
    tppX_ = twipsPerPixelX > 0 ? twipsPerPixelX : 15;
    tppY_ = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
}

ChartView DamageChartPane::View() const {
    ChartView v;
    v.hexesText = controls.cmboShowHexes.Text();
    // Any index other than 0 counts as the average chart.
    v.average = controls.cmboChartType.index != 0;
    v.showHeatLimited = controls.cboxShowHeatLimited.value;
    v.width = width_;
    v.height = height_;
    v.twipsPerPixelX = tppX_;
    v.twipsPerPixelY = tppY_;
    return v;
}

void MainTabChanged(int tab, DamageChartPane& chart, const std::function<void()>& resetArmorSelection,
                    const std::function<void()>& clearArmorSelection) {
    // Either callback may be empty, so each one is tested before it is called.
    switch (tab) {
        case 1:
            if (resetArmorSelection) resetArmorSelection();
            break;
        case 4:
            chart.GenerateChart();
            break;
        default:
            if (clearArmorSelection) clearArmorSelection();
            break;
    }
}
