// The chart picture plan: bands and their texts, axes, scale and hex numbers, bars and
// the pointer's regions.

#include "ChartFixture.h"
#include "chart/ChartPlan.h"
#include "print/QtGtestPrinters.h"

namespace {

using ChartPlanTest = ChartFixture;

// Entries whose maximum damage sums to the given totals per hex: one entry per hex with
// damage at that hex only would split the bands, so each total is one entry reaching h.
ChartState StateOfTotals(const std::vector<qint16>& totals) {
    // One entry carries all the totals, so each hex's total is exactly the given value and
    // ChartTonnage comes out at 2. 1000 available heat keeps the heat-limited series equal to the
    // plain one.
    std::vector<qint16> damage(totals.begin(), totals.end());
    return ComputeChartState({MakeEntry("Gun", 1, 1, 2, damage)}, 1000);
}

// The hexes choice is text, as in the combo. PlanChart reads a number from it and draws nothing
// when it cannot.
ChartView ViewOf(int hexes, bool heatLimited = false, bool average = false) {
    ChartView v;
    v.hexesText = QString::number(hexes);
    v.showHeatLimited = heatLimited;
    v.average = average;
    return v;
}

std::vector<QString> Texts(const std::vector<ChartLabel>& labels) {
    std::vector<QString> texts;
    for (const ChartLabel& l : labels) texts.push_back(l.text);
    return texts;
}

// Neighbouring hexes with equal totals merge into one band: 12 x 3, 8 x 4 and 5 x 2 give three
// regions. Each region's text lists the weapons after a blank CRLF line.
TEST_F(ChartPlanTest, RunsOfEqualDamageBecomeBars) {
    const ChartState s = StateOfTotals({12, 12, 12, 8, 8, 8, 8, 5, 5});
    const ChartPlan plan = PlanChart(s, ViewOf(9));
    ASSERT_TRUE(plan.drawn);
    ASSERT_EQ(plan.regions.size(), 3u);
    const struct {
        const char* start;
        int first, last;
    } expected[] = {
        {"Max damage at range 1 to 3 hexes is 12 using the following weapons:\r\n\r\nGun\r\n", 1, 3},
        {"Max damage at range 4 to 7 hexes is 8 using the following weapons:\r\n\r\nGun\r\n", 4, 7},
        {"Max damage at range 8 to 9 hexes is 5 using the following weapons:\r\n\r\nGun\r\n", 8, 9}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.regions[i].Info, QString(expected[i].start)) << i;
        EXPECT_FALSE(plan.regions[i].heatLimited);
    }
    // Pixels at 15 twips per pixel: baseline 2775 twips, plot height 2655, plot width 8175.
    EXPECT_EQ(plan.regions[0].left, 32);
    EXPECT_EQ(plan.regions[0].right, 204);  // hex 3 ends at 2725 + 480 twips, 10 pixels in
    EXPECT_EQ(plan.regions[0].top, 8);
    EXPECT_EQ(plan.regions[0].bottom, 185);
    EXPECT_EQ(plan.regions[1].left, plan.regions[0].right);
    // The last bar ends at 8655 - 150 = 8505 twips, which is 567 pixels.
    EXPECT_EQ(plan.regions[2].right, 567);
    // A lower total gives a lower bar, and so a larger top in pixel coordinates.
    EXPECT_GT(plan.regions[1].top, plan.regions[0].top);
    // The two axes come first.
    ASSERT_GE(plan.lines.size(), 2u);
    // lines[0] is the vertical axis from the top at 120 down to the baseline; lines[1] is the
    // horizontal axis, ending at 8655.
    EXPECT_EQ(plan.lines[0].x1, 480);
    EXPECT_EQ(plan.lines[0].y1, 120);
    EXPECT_EQ(plan.lines[0].y2, 2775);
    EXPECT_EQ(plan.lines[1].x2, 8655);
}

// The unit is singular only for a range of exactly 1: hex 4 alone still reads "4 hexes". With the
// miniature scale setting, the unit becomes inch or inches.
TEST_F(ChartPlanTest, UnitWordsOfOneHexAndOfARange) {
    const ChartState s = StateOfTotals({12, 8, 8, 6, 5});
    const ChartPlan plan = PlanChart(s, ViewOf(5));
    ASSERT_EQ(plan.regions.size(), 4u);
    EXPECT_TRUE(plan.regions[0].Info.startsWith("Max damage at range 1 hex is 12"))
        << plan.regions[0].Info.toStdString();
    EXPECT_TRUE(plan.regions[1].Info.startsWith("Max damage at range 2 to 3 hexes is 8"));
    EXPECT_TRUE(plan.regions[2].Info.startsWith("Max damage at range 4 hexes is 6"));
    gSettings.UseMiniScale = true;
    gSettings.MiniScaleType = 0;
    EXPECT_TRUE(
        ChartBandInfo({1, 1, 3, {"X"}, {1}}, "Max", false).startsWith("Max damage at range 1 inch is 3"));
    EXPECT_TRUE(
        ChartBandInfo({2, 4, 3, {"X"}, {1}}, "Max", false).startsWith("Max damage at range 2 to 4 inches"));
}

// A count above 1 adds " (xN)" to the name, and a count of 1 adds nothing. An empty name still
// gets its CRLF line.
TEST_F(ChartPlanTest, InformationTextLines) {
    EXPECT_EQ(ChartBandInfo({1, 2, 17, {"Medium Laser", "AC/10"}, {3, 1}}, "Average", true),
              QString("Average damage, limited by heat, at range 1 to 2 hexes is 17 using the following "
                      "weapons:\r\n\r\nMedium Laser (x3)\r\nAC/10\r\n"));
    EXPECT_EQ(
        ChartBandInfo({4, 4, 0, {QString()}, {0}}, "Max", true),
        QString(
            "Max damage, limited by heat, at range 4 hexes is 0 using the following weapons:\r\n\r\n\r\n"));
}

TEST_F(ChartPlanTest, ThreeCopiesOfAWeaponInTheBarText) {
    const auto laser = MakeEntry("Medium Laser", 3, 1, 1, {5});
    // Three identical entries merge into one use of Count 3, shown as "(x3)".
    const ChartState s = ComputeChartState({laser, laser, laser}, 100);
    const ChartPlan plan = PlanChart(s, ViewOf(1));
    ASSERT_EQ(plan.regions.size(), 1u);
    EXPECT_TRUE(plan.regions[0].Info.endsWith("\r\n\r\nMedium Laser (x3)\r\n"))
        << plan.regions[0].Info.toStdString();
}

// A peak under 10 is labelled with itself. From 10 up there is one label for each multiple of 10
// not above the peak, so 37 gives 10, 20 and 30.
TEST_F(ChartPlanTest, ScaleNumbers) {
    const struct {
        qint16 peak;
        std::vector<QString> texts;
    } cases[] = {{8, {"8"}}, {10, {"10"}}, {37, {"10", "20", "30"}}, {9, {"9"}}, {20, {"10", "20"}}};
    for (const auto& c : cases) {
        const ChartPlan plan = PlanChart(StateOfTotals({c.peak}), ViewOf(1));
        EXPECT_EQ(Texts(plan.scaleLabels), c.texts) << c.peak;
    }
    // A scale of 8 stands at the top of the axis: box 5 pixels above the top (120 twips).
    const ChartPlan eight = PlanChart(StateOfTotals({8}), ViewOf(1));
    ASSERT_EQ(eight.scaleLabels.size(), 1u);
    // top 3 = 120 / 15 - 5, and bottom = 3 + 20. The box spans pixels 5 to 19 across, left of the
    // axis at pixel 32.
    EXPECT_EQ(eight.scaleLabels[0].top, 3);
    EXPECT_EQ(eight.scaleLabels[0].bottom, 23);
    EXPECT_EQ(eight.scaleLabels[0].left, 5);
    EXPECT_EQ(eight.scaleLabels[0].right, 19);
    // Its tick: from 420 to 540 twips across, at the label's middle.
    bool tick = false;
    // The tick spans 60 twips on either side of the axis at 480.
    for (const ChartLine& l : eight.lines) tick |= l.x1 == 420 && l.x2 == 540 && l.y1 == 120 && l.y2 == 120;
    EXPECT_TRUE(tick);
}

// In these cases the labels step by 1 up to 12 hexes, by 2 for 26 and 30, and by 3 for 39, always
// ending at the chosen count.
TEST_F(ChartPlanTest, HexNumbers) {
    const auto numbers = [](int from, int step, int to) {
        std::vector<QString> v;
        for (int h = from; h <= to; h += step) v.push_back(QString::number(h));
        return v;
    };
    const struct {
        int hexes;
        std::vector<QString> texts;
    } cases[] = {
        {12, numbers(1, 1, 12)}, {26, numbers(2, 2, 26)}, {30, numbers(2, 2, 30)}, {39, numbers(3, 3, 39)}};
    const ChartState s = StateOfTotals({5});
    for (const auto& c : cases) {
        const ChartPlan plan = PlanChart(s, ViewOf(c.hexes));
        EXPECT_EQ(Texts(plan.hexLabels), c.texts) << c.hexes;
        const ChartLabel& last = plan.hexLabels.back();
        EXPECT_EQ(last.right, 567) << c.hexes;  // the last hex ends 10 pixels left of the axis end
        EXPECT_EQ(last.left, last.right - 20);
        // top 190 is 5 pixels below the baseline at 185.
        EXPECT_EQ(last.top, 190);
    }
}

// The axis spans the chosen count, not the columns, so the 5-hex band ends at pixel 567 just as
// the 9-hex plan did.
TEST_F(ChartPlanTest, TheHexesChoiceCutsTheBars) {
    const ChartState s = StateOfTotals({5, 5, 5, 5, 5, 5, 5, 5, 5});
    const ChartPlan plan = PlanChart(s, ViewOf(5));
    ASSERT_EQ(plan.regions.size(), 1u);
    EXPECT_TRUE(plan.regions[0].Info.startsWith("Max damage at range 1 to 5 hexes"));
    EXPECT_EQ(plan.regions[0].right, 567);
    EXPECT_EQ(plan.hexLabels.back().text, QString("5"));
    // More hexes than columns: the bars stop at the last column.
    const ChartPlan wide = PlanChart(StateOfTotals({5, 5}), ViewOf(4));
    ASSERT_EQ(wide.regions.size(), 1u);
    EXPECT_TRUE(wide.regions[0].Info.startsWith("Max damage at range 1 to 2 hexes"));
}

// Heat-limited regions are listed after the plain ones, and where the two overlap, RegionAt
// answers with the heat-limited one.
TEST_F(ChartPlanTest, HeatLimitedBarsComeLastAndWinThePointer) {
    const auto laser = MakeEntry("Laser", 3, 1, 1, {5, 5, 5});
    const ChartState s = ComputeChartState({laser, laser}, 100);
    const ChartPlan plain = PlanChart(s, ViewOf(3));
    ASSERT_EQ(plain.regions.size(), 1u);
    const ChartPlan both = PlanChart(s, ViewOf(3, true));
    ASSERT_EQ(both.regions.size(), 2u);
    EXPECT_FALSE(both.regions[0].heatLimited);
    EXPECT_TRUE(both.regions[1].heatLimited);
    // Heat not limiting: the yellow bar covers the green one exactly.
    EXPECT_EQ(both.regions[1].left, both.regions[0].left);
    EXPECT_EQ(both.regions[1].top, both.regions[0].top);
    EXPECT_EQ(both.regions[1].right, both.regions[0].right);
    const ChartRegion* hit = both.RegionAt(100, 100);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->Info.startsWith("Max damage, limited by heat, at range 1 to 3 hexes is 10"));
    // Limited to one laser: the yellow bar is lower; above it the green bar answers.
    const ChartState limited = ComputeChartState({laser, laser}, 3);
    const ChartPlan half = PlanChart(limited, ViewOf(3, true));
    ASSERT_EQ(half.regions.size(), 2u);
    EXPECT_GT(half.regions[1].top, half.regions[0].top);
    EXPECT_FALSE(half.RegionAt(100, half.regions[0].top + 1)->heatLimited);
    EXPECT_TRUE(half.RegionAt(100, half.regions[1].top + 1)->heatLimited);
    EXPECT_EQ(half.RegionAt(5, 100), nullptr);                       // left of the axis
    EXPECT_EQ(half.RegionAt(100, half.regions[0].bottom), nullptr);  // the bottom edge is outside
}

// Averages of 6 and 3 at hexes 1 and 2 make two bands, while the maximum stays 8.
TEST_F(ChartPlanTest, AverageSeries) {
    const ChartState s = ComputeChartState({MakeEntry("Gun", 2, 1, 1, {8, 8}, {6, 3})}, 100);
    const ChartPlan plan = PlanChart(s, ViewOf(2, false, true));
    ASSERT_EQ(plan.regions.size(), 2u);
    EXPECT_TRUE(plan.regions[0].Info.startsWith("Average damage at range 1 hex is 6"));
    EXPECT_EQ(Texts(plan.scaleLabels), std::vector<QString>{"6"});  // scaled by the average peak
}

TEST_F(ChartPlanTest, NoDamageAtRangeOneStillDrawsTheLaterBars) {
    // Average damage 0 at range 1, 3 further out: the first bar is flat, the others drawn.
    const ChartState s = ComputeChartState({MakeEntry("Gun", 2, 1, 1, {8, 8, 8}, {0, 3, 3})}, 100);
    const ChartPlan plan = PlanChart(s, ViewOf(3, false, true));
    ASSERT_EQ(plan.regions.size(), 2u);
    // Top equals bottom, giving a zero-height bar, so nothing answers at the point just above it.
    EXPECT_EQ(plan.regions[0].top, plan.regions[0].bottom);
    EXPECT_LT(plan.regions[1].top, plan.regions[1].bottom);
    EXPECT_EQ(plan.RegionAt(plan.regions[0].left + 1, plan.regions[0].top - 1), nullptr);
    // The scale still comes from the average peak of 3.
    EXPECT_FALSE(plan.scaleLabels.empty());
}

TEST_F(ChartPlanTest, EmptyAndAxesOnlyPictures) {
    // No number of hexes: nothing at all.
    ChartView v = ViewOf(3);
    for (const char* text : {"", "abc"}) {
        v.hexesText = text;
        const ChartPlan plan = PlanChart(StateOfTotals({5, 5, 5}), v);
        EXPECT_FALSE(plan.drawn) << text;
        EXPECT_TRUE(plan.lines.empty());
        EXPECT_TRUE(plan.regions.empty());
    }
    // No damage anywhere: the two axes only.
    const ChartPlan axes = PlanChart(ChartState{}, ViewOf(1));
    EXPECT_TRUE(axes.drawn);
    EXPECT_EQ(axes.lines.size(), 2u);
    EXPECT_TRUE(axes.regions.empty());
    EXPECT_TRUE(axes.scaleLabels.empty());
}

// The figure is ChartPeakMax over ChartTonnage to two decimals, read from the state at call time:
// 12 / 2 = 6.00, 12 / 50 mech tons = 0.24, 12 / 3 = 4.00, then 7 / 3 = 2.33. Zero tonnage gives
// "0".
TEST_F(ChartPlanTest, DamagePerTonFigures) {
    ChartState s = StateOfTotals({12});  // weapons weigh 2 tons
    EXPECT_EQ(DamagePerWeaponTonText(s), QString("6.00"));
    EXPECT_EQ(DamagePerMechTonText(s, 50), QString("0.24"));
    s.ChartTonnage = 0;
    EXPECT_EQ(DamagePerWeaponTonText(s), QString("0"));
    s.ChartTonnage = 3;
    EXPECT_EQ(DamagePerWeaponTonText(s), QString("4.00"));
    s.ChartPeakMax = 7;
    EXPECT_EQ(DamagePerWeaponTonText(s), QString("2.33"));
}

}  // namespace

namespace {

// A state whose column lists are all cleared but whose peak is 5 still draws the axes, with no
// bars even in the heat-limited view.
TEST(ChartPlanGuards, AStateWithoutColumnsDrawsTheAxesOnly) {
    ChartState s;
    s.ChartMax.clear();
    s.ChartAverage.clear();
    s.ChartMaxHeatLimited.clear();
    s.ChartAverageHeatLimited.clear();
    s.ChartPeakMax = 5;
    ChartView v;
    v.hexesText = "3";
    v.showHeatLimited = true;
    const ChartPlan plan = PlanChart(s, v);
    EXPECT_TRUE(plan.drawn);
    EXPECT_TRUE(plan.regions.empty());
}

}  // namespace
