// The "Charts" tab model: the controls that a computation sets, the option handlers, the
// pointer, the flags that hold the chart back and the main tab change, on a design of the
// test's own; and the editor's tab change, which reaches the editor's own chart pane.

#include "ChartFixture.h"
#include "chart/DamageChartPane.h"
#include "common/ScriptedUiServices.h"
#include "editor/DesignEditor.h"
#include "print/QtGtestPrinters.h"
#include "support/TestSupport.h"
#include "support/EditorModelAccess.h"

namespace {

// Builds a DamageChartPane over the fixture's own Mech through three callbacks: the design, the
// busy flag and the quiet-load flag. Tests flip the two flags to hold the chart back.
class ChartPaneTest : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        SetUpDesign(design);
    }
    Mech& mech() { return design; }

    // Scripted UI services; its busyDepth is checked to be back at 0 after a computation.
    ScriptedServicesFixture services;
    Mech design;
    bool busy = false;  // the window's busy flag
    bool quiet = false;
    // Declared last because members initialize in declaration order, so design, busy and quiet
    // exist before the pane that reads them through its callbacks.
    DamageChartPane pane{[this]() -> Mech& { return design; }, [this] { return busy; }, [this] { return quiet; }};
};

// The same design in an editor, for the editor's tab change.
class EditorChartTabTest : public ChartFixture {
protected:
    // Prepares the editor's current Mech rather than a separate one, so Add and the tab change act
    // on the same design.
    void SetUp() override {
        ChartFixture::SetUp();
        SetUpDesign(ws.CurrentMech());
    }
    Mech& mech() { return ws.CurrentMech(); }

    ScriptedServicesFixture services;
    DesignEditor ws;
};

// These are the controls that a computation without entries disables. The two damage-per-ton
// labels are left out because they are reset to "0" instead.
std::vector<ControlModel*> OptionControls(ChartControls& c) {
    return {&c.cmboShowHexes, &c.cmboChartType, &c.Label3,          &c.Label4,
            &c.txtChartInfo,  &c.cmboGunSkill,  &c.lblGunSkillDesc, &c.cboxShowHeatLimited};
}

// The state before any computation. The gunnery default of "4" matches the value ChartGunnerySkill
// falls back to.
TEST_F(ChartPaneTest, StartingControls) {
    EXPECT_EQ(pane.controls.cmboChartType.items, QStringList({"Max Damage", "Average Damage"}));
    EXPECT_EQ(pane.controls.cmboChartType.Text(), QString("Max Damage"));
    EXPECT_EQ(pane.controls.cmboGunSkill.items, QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(pane.controls.cmboGunSkill.Text(), QString("4"));
    EXPECT_EQ(pane.controls.lblDamPerWeap.caption, QString("0"));
    EXPECT_EQ(pane.controls.lblDamPerMech.caption, QString("0"));
    EXPECT_FALSE(pane.controls.cboxShowHeatLimited.value);
}

TEST_F(ChartPaneTest, AComputationFillsTheHexesAndEnablesTheOptions) {
    Add(mech(), kShortGun);
    Add(mech(), kMediumLaser);
    // Old text in the info box shows that a computation clears it.
    pane.controls.txtChartInfo.text = "old";
    pane.GenerateChart();
    const ChartControls& c = pane.controls;
    // The hexes list runs from 1 to LongestReach (9, from the medium laser) and selects the last
    // entry, so the first picture shows every column.
    EXPECT_EQ(c.cmboShowHexes.items.size(), 9);
    EXPECT_EQ(c.cmboShowHexes.items.first(), QString("1"));
    EXPECT_EQ(c.cmboShowHexes.Text(), QString("9"));
    EXPECT_TRUE(c.cmboShowHexes.enabled && c.cmboChartType.enabled && c.Label3.enabled && c.Label4.enabled &&
                c.txtChartInfo.enabled && c.cboxShowHeatLimited.enabled);
    EXPECT_TRUE(c.txtChartInfo.text.isEmpty());
    // Peak 9 over 3 tons of weapons and 50 tons of mech.
    EXPECT_EQ(c.lblDamPerWeap.caption, QString("3.00"));
    EXPECT_EQ(c.lblDamPerMech.caption, QString("0.18"));
    EXPECT_TRUE(pane.Plan().drawn);
    // Two bars: 9 damage at hexes 1 to 6 with both weapons, and 5 at hexes 7 to 9 with the laser
    // alone.
    EXPECT_EQ(pane.Regions().size(), 2u);
    EXPECT_EQ(services.services.busyDepth, 0);
}

// After the laser is removed and ammunition added, a second computation finds no entries. The
// options are disabled, but the hexes list from the first run is kept.
TEST_F(ChartPaneTest, NoChartEntryDisablesTheOptionsAndKeepsTheHexes) {
    Add(mech(), kMediumLaser);
    pane.GenerateChart();
    const QStringList hexes = pane.controls.cmboShowHexes.items;
    // The laser is the only weapon, so front() holds the InstanceID that RemoveWeapon needs.
    const qint16 id = mech().Weapons().front().InstanceID;
    mech().RemoveWeapon(id);
    Add(mech(), kGunAmmo);
    pane.GenerateChart();
    for (ControlModel* c : OptionControls(pane.controls)) EXPECT_FALSE(c->enabled);
    EXPECT_EQ(pane.controls.lblDamPerWeap.caption, QString("0"));
    EXPECT_EQ(pane.controls.lblDamPerMech.caption, QString("0"));
    EXPECT_EQ(pane.controls.cmboShowHexes.items, hexes);
    // The old choice of 9 hexes stays: the axes alone are drawn.
    EXPECT_TRUE(pane.Plan().drawn);
    EXPECT_TRUE(pane.Regions().empty());
}

// ChartTypeClicked takes the list index: 0 is maximum, 1 is average. It enables gunnery only for
// average with data, and replans the regions in the chosen series.
TEST_F(ChartPaneTest, ChartTypeHandler) {
    // Average without data: the gunnery list stays disabled.
    pane.GenerateChart();
    pane.ChartTypeClicked(1);
    EXPECT_FALSE(pane.controls.cmboGunSkill.enabled);
    EXPECT_FALSE(pane.controls.lblGunSkillDesc.enabled);
    // With data: average enables it, max disables it again.
    Add(mech(), kMediumLaser);
    pane.GenerateChart();
    EXPECT_TRUE(pane.controls.cmboGunSkill.enabled);  // the computation enables it for "Average Damage"
    pane.ChartTypeClicked(0);
    EXPECT_FALSE(pane.controls.cmboGunSkill.enabled);
    EXPECT_TRUE(pane.Regions().front().Info.startsWith("Max damage"));
    pane.ChartTypeClicked(1);
    EXPECT_TRUE(pane.controls.cmboGunSkill.enabled);
    EXPECT_TRUE(pane.controls.lblGunSkillDesc.enabled);
    EXPECT_TRUE(pane.Regions().front().Info.startsWith("Average damage"));
}

TEST_F(ChartPaneTest, HexesChoiceOnlyRepaints) {
    Add(mech(), kMediumLaser);
    Add(mech(), kLongLaser);
    pane.GenerateChart();
    const double tonnage = pane.State().ChartTonnage;
    // Index 4 of the list "1", "2", ... is "5".
    pane.ShowHexesClicked(4);  // "5"
    EXPECT_EQ(pane.controls.cmboShowHexes.Text(), QString("5"));
    EXPECT_EQ(pane.Plan().hexLabels.back().text, QString("5"));
    EXPECT_TRUE(pane.Regions().back().Info.contains("to 5 hexes"));
    // Only the picture changes: the hexes list keeps its 15 entries and the tonnage is untouched,
    // so no recomputation ran.
    EXPECT_EQ(pane.controls.cmboShowHexes.items.size(), 15);
    EXPECT_DOUBLE_EQ(pane.State().ChartTonnage, tonnage);
}

TEST_F(ChartPaneTest, HeatLimitedBoxRepaintsWithoutRecomputing) {
    Add(mech(), kMediumLaser);
    pane.GenerateChart();
    // With the box ticked, each bar also gets a heat-limited region, so one band gives two
    // regions.
    pane.ShowHeatLimitedClicked(true);
    EXPECT_EQ(pane.Regions().size(), 2u);
    // A design change is not picked up by the box: only the regions change.
    Add(mech(), kLongLaser);
    pane.ShowHeatLimitedClicked(false);
    EXPECT_EQ(pane.Regions().size(), 1u);
    // Still 9 hexes and 1.0 ton: the long laser added after the computation is not in the state.
    EXPECT_EQ(pane.controls.cmboShowHexes.items.size(), 9);
    EXPECT_DOUBLE_EQ(pane.State().ChartTonnage, 1.0);
}

TEST_F(ChartPaneTest, GunnerySkillRecomputesAndResetsTheHexes) {
    Add(mech(), kMediumLaser);
    pane.GenerateChart();
    pane.ChartTypeClicked(1);
    // Index 2 selects "3" hexes, which the recomputation below resets to the full 9.
    pane.ShowHexesClicked(2);
    const qint32 average = pane.State().ChartAverage[8].Total;
    pane.GunSkillClicked(1);  // "1"
    EXPECT_EQ(pane.controls.cmboShowHexes.Text(), QString("9"));
    // Gunnery 1 raises average damage at hex 9 but leaves maximum damage at 5.
    EXPECT_GT(pane.State().ChartAverage[8].Total, average);
    EXPECT_EQ(pane.State().ChartMax[8].Total, 5);
    EXPECT_TRUE(pane.Regions().back().Info.contains("to 9 hexes"));
    // A gunnery text that is no number counts as 4.
    pane.controls.cmboGunSkill.items[1] = "Elite";
    pane.GunSkillClicked(1);
    // "Elite" reads as 4, the skill of the first computation, so the average returns to its first
    // value.
    EXPECT_EQ(pane.State().ChartAverage[8].Total, average);
}

TEST_F(ChartPaneTest, PointerShowsTheBarUnderIt) {
    Add(mech(), kMediumLaser);
    pane.GenerateChart();
    pane.ShowHeatLimitedClicked(true);
    const ChartRegion& green = pane.Regions().front();
    // Regions are in pixels and PointerMoved takes twips, 15 per pixel. Two pixels in from the
    // corner lands inside the bar, where the heat-limited region planned over it answers.
    pane.PointerMoved((green.left + 2) * 15.0, (green.top + 2) * 15.0);
    EXPECT_TRUE(pane.controls.txtChartInfo.text.startsWith("Max damage, limited by heat"))
        << pane.controls.txtChartInfo.text.toStdString();
    // Outside every bar the text stays.
    pane.PointerMoved(15.0, 15.0);
    EXPECT_TRUE(pane.controls.txtChartInfo.text.startsWith("Max damage, limited by heat"));
    pane.ShowHeatLimitedClicked(false);
    // With the box cleared, the same point gets the plain bar's text.
    pane.PointerMoved((green.left + 2) * 15.0, (green.top + 2) * 15.0);
    EXPECT_TRUE(pane.controls.txtChartInfo.text.startsWith("Max damage at range 1 to 9 hexes"));
}

TEST_F(ChartPaneTest, BusyAndQuietLoadHoldTheChartBack) {
    Add(mech(), kMediumLaser);
    busy = true;
    // While busy, GenerateChart leaves no hexes and no picture. The quiet flag below has the same
    // effect.
    pane.GenerateChart();
    EXPECT_TRUE(pane.controls.cmboShowHexes.items.isEmpty());
    EXPECT_FALSE(pane.Plan().drawn);
    busy = false;
    quiet = true;
    pane.GenerateChart();
    EXPECT_TRUE(pane.controls.cmboShowHexes.items.isEmpty());
    quiet = false;
    pane.GenerateChart();
    EXPECT_EQ(pane.controls.cmboShowHexes.items.size(), 9);
    // While busy the regions are kept.
    busy = true;
    pane.FreeChartRegions();
    EXPECT_EQ(pane.Regions().size(), 1u);
    busy = false;
    pane.FreeChartRegions();
    EXPECT_TRUE(pane.Regions().empty());
    EXPECT_TRUE(pane.Plan().drawn);  // the picture stays as painted
}

// MainTabChanged calls reset for tab 1, draws the chart for tab 4, and calls clear for every other
// tab listed.
TEST_F(ChartPaneTest, TheMainTabChange) {
    Add(mech(), kMediumLaser);
    int resets = 0, clears = 0;
    const auto reset = [&] { ++resets; };
    const auto clear = [&] { ++clears; };
    const struct {
        int tab;
        int resets, clears;
        bool chart;
    } cases[] = {{0, 0, 1, false}, {1, 1, 0, false}, {2, 0, 1, false},
                 {3, 0, 1, false}, {4, 0, 0, true},  {5, 0, 1, false}};
    for (const auto& c : cases) {
        resets = clears = 0;
        // A fresh pane for each tab, never busy or quiet, so a chart drawn for one tab cannot show
        // up in the next.
        DamageChartPane fresh([this]() -> Mech& { return design; }, [] { return false; }, [] { return false; });
        MainTabChanged(c.tab, fresh, reset, clear);
        EXPECT_EQ(resets, c.resets) << c.tab;
        EXPECT_EQ(clears, c.clears) << c.tab;
        EXPECT_EQ(fresh.Plan().drawn, c.chart) << c.tab;
        EXPECT_EQ(fresh.controls.cmboShowHexes.items.size(), c.chart ? 9 : 0) << c.tab;
    }
}

// Leaving for tab 1 or tab 5 clears the armor selection to -1 without drawing the chart. Tab 4
// draws the editor's own pane and emits a Chart paneChanged.
TEST_F(EditorChartTabTest, TheEditorsTabChangeAndChart) {
    Add(mech(), kMediumLaser);
    int chartNotices = 0;
    QObject::connect(&ws, &DesignEditor::paneChanged,
                     [&](EditorPane p) { chartNotices += p == EditorPane::Chart; });
    // EditorModelAccess writes the armor selection directly, so the tab change has a value to
    // reset.
    EditorModelAccess::Armor(ws).selectedArmorLoc = 3;
    ws.SSTab1_Click(1);
    EXPECT_EQ(ws.Armor().selectedArmorLoc, -1);
    EditorModelAccess::Armor(ws).selectedArmorLoc = 3;
    ws.SSTab1_Click(5);
    EXPECT_EQ(ws.Armor().selectedArmorLoc, -1);
    EXPECT_FALSE(ws.Chart().Plan().drawn);
    ws.SSTab1_Click(4);
    EXPECT_TRUE(ws.Chart().Plan().drawn);
    EXPECT_EQ(ws.Chart().controls.cmboShowHexes.items.size(), 9);
    EXPECT_GT(chartNotices, 0);
    // The editor's FreeChartRegions reaches its chart pane and empties the regions.
    ws.FreeChartRegions();
    EXPECT_TRUE(ws.Chart().Regions().empty());
}

}  // namespace
