// The chart data: entries of a design, accumulation into columns, the one ordering pass,
// heat limiting and the targeting-system modifiers.

#include "ChartFixture.h"
#include "print/QtGtestPrinters.h"
#include "rules/Vocabulary.h"

namespace {

// Lists each use's entry display name in the column's stored order, so a test can check the
// ordering pass, or which uses a heat limit kept, by comparing whole vectors.
std::vector<QString> NamesOf(const HexColumn& column) {
    std::vector<QString> names;
    for (const WeaponUse& use : column.Uses) names.push_back(use.Entry->DisplayName);
    return names;
}

using ChartData = ChartFixture;

// Each row maps a targeting-system type to the tc flag and to the short and long modifiers. The
// medium modifier is 0 in every row. Types 1 and 2 give opposite signs, and types 7 and 8 only set
// tc.
TEST_F(ChartData, TargetingSystemModifiers) {
    struct Case {
        qint16 targSys;
        bool tc;
        int shortMod, longMod;
    } cases[] = {{0, false, 0, 0}, {1, false, 1, -1}, {2, false, -1, 1},
                 {3, false, 0, 0}, {7, true, 0, 0},   {8, true, 0, 0}};
    // A fresh Mech and zeroed outputs for each row keep a value left by one row from passing the
    // next.
    for (const Case& c : cases) {
        Mech mech;
        mech.SetTargSysType(c.targSys);
        bool tc = false;
        int s = 0, m = 0, l = 0;
        // The flag and the three modifiers are written through references, which is why they are
        // declared before the call.
        setRangeTCMods(mech, tc, s, m, l);
        EXPECT_EQ(tc, c.tc) << c.targSys;
        EXPECT_EQ(s, c.shortMod) << c.targSys;
        EXPECT_EQ(m, 0) << c.targSys;
        EXPECT_EQ(l, c.longMod) << c.targSys;
    }
    // Only what the system sets changes: a computer leaves earlier values alone.
    Mech mech;
    mech.SetTargSysType(7);
    bool tc = false;
    int s = 5, m = 6, l = 7;
    setRangeTCMods(mech, tc, s, m, l);
    EXPECT_TRUE(tc);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(l, 7);
}

// Spaces around a number are dropped (" 3 " gives 3). Empty, wordy or partly numeric text ("2x")
// falls back to 4, the same value the gunnery combo starts on.
TEST_F(ChartData, GunnerySkillOfTheComboText) {
    const struct {
        const char* text;
        qint16 skill;
    } cases[] = {{"0", 0}, {"6", 6}, {" 3 ", 3}, {"", 4}, {"Elite", 4}, {"2x", 4}};
    for (const auto& c : cases) EXPECT_EQ(ChartGunnerySkill(c.text), c.skill) << c.text;
}

// Two copies of one weapon merge into a single use with Count 2 in each column. Total is Count
// times the per-hex damage: 2 x 5 = 10.
TEST_F(ChartData, TwoWeaponsOfOneTypeShareAUseAndBothTonnagesCount) {
    Mech mech;
    SetUpDesign(mech);
    Add(mech, kMediumLaser);
    Add(mech, kMediumLaser);
    const ChartState s = ComputeChartState(mech, 4);
    // Nine columns, because the medium laser reaches 9 hexes and the column count follows
    // LongestReach.
    ASSERT_EQ(s.ChartMax.size(), 9u);
    EXPECT_DOUBLE_EQ(s.ChartTonnage, 2.0);
    for (size_t c = 0; c < 9; ++c) {
        ASSERT_EQ(s.ChartMax[c].Uses.size(), 1u);
        EXPECT_EQ(s.ChartMax[c].Uses[0].Count, 2);
        EXPECT_EQ(s.ChartAverage[c].Uses[0].Count, 2);
        EXPECT_EQ(s.ChartMax[c].Total, 10);
    }
    EXPECT_EQ(s.ChartPeakMax, 10);
    EXPECT_EQ(s.ChartAverage[0].Total, 10);  // 5 x 33/36 rounds to 5, twice
    EXPECT_EQ(s.ChartAverage[8].Total, 4);   // long: 2 each
    EXPECT_EQ(s.ChartPeakAverage, 10);
}

// The column count is the longest reach, the same in all four series. A shorter weapon drops out
// past its reach, so hexes 7 to 9 hold the laser alone.
TEST_F(ChartData, ReachesOfSixAndNineGiveNineColumns) {
    Mech mech;
    SetUpDesign(mech);
    Add(mech, kShortGun);     // 6 hexes
    Add(mech, kMediumLaser);  // 9 hexes
    const ChartState s = ComputeChartState(mech, 4);
    EXPECT_EQ(s.LongestReach, 9);
    for (const auto* list :
         {&s.ChartMax, &s.ChartAverage, &s.ChartMaxHeatLimited, &s.ChartAverageHeatLimited})
        EXPECT_EQ(list->size(), 9u);
    for (size_t c = 0; c < 6; ++c) EXPECT_EQ(s.ChartMax[c].Uses.size(), 2u) << c;
    for (size_t c = 6; c < 9; ++c) {
        EXPECT_EQ(NamesOf(s.ChartMax[c]), std::vector<QString>{"Medium Laser"}) << c;
        EXPECT_EQ(s.ChartMax[c].Total, 5);
    }
    // Hex 1 sums both uses: 5 from the laser leaves 4 from the gun.
    EXPECT_EQ(s.ChartMax[0].Total, 9);
    // 3 tons: one laser weighs 1 (two weighed 2.0 in the test above), so the gun weighs 2.
    EXPECT_DOUBLE_EQ(s.ChartTonnage, 3.0);
}

// Ammunition yields no chart entry. The result is still one empty column rather than none, with
// reach, peak and tonnage all 0.
TEST_F(ChartData, NoChartEntryLeavesOneEmptyColumn) {
    Mech mech;
    SetUpDesign(mech);
    Add(mech, kGunAmmo);
    const ChartState s = ComputeChartState(mech, 4);
    EXPECT_EQ(s.LongestReach, 0);
    EXPECT_EQ(s.ChartMax.size(), 1u);
    EXPECT_TRUE(s.ChartMax[0].Uses.empty());
    EXPECT_EQ(s.ChartPeakMax, 0);
    EXPECT_DOUBLE_EQ(s.ChartTonnage, 0.0);
}

// A hand weapon becomes a single one-column entry with no weapon-database index and no heat. Its
// damage does not depend on gunnery, so maximum and average agree for skills 0, 4 and 6.
TEST_F(ChartData, PhysicalAttackAloneIsOneColumnThatIgnoresGunnery) {
    Mech mech;
    SetUpDesign(mech, 55);
    mech.SetPhysicalType(PhysicalHatchet);
    mech.SetRAPhysical(true);
    // Tonnages are recomputed after the hatchet is set, so PhysicalTonnage() is current when
    // compared with ChartTonnage.
    mech.ReCalcAllTonnages();
    for (qint16 gunnery : {0, 4, 6}) {
        const ChartState s = ComputeChartState(mech, gunnery);
        ASSERT_EQ(s.ChartMax.size(), 1u);
        EXPECT_EQ(s.ChartMax[0].Total, 11);  // 1 x 55 / 5
        EXPECT_EQ(s.ChartAverage[0].Total, 11);
        ASSERT_EQ(s.ChartMax[0].Uses.size(), 1u);
        EXPECT_EQ(s.ChartMax[0].Uses[0].Entry->DisplayName, gGetPhysicalName(PhysicalHatchet));
        EXPECT_EQ(s.ChartMax[0].Uses[0].Entry->WeaponDbIndex, -1);
        EXPECT_EQ(s.ChartMax[0].Uses[0].Entry->AdjustedHeat, 0);
        EXPECT_DOUBLE_EQ(s.ChartTonnage, mech.PhysicalTonnage());
    }
    // Halves go to the even number: 0.5 x 45 / 5 = 4.5 gives 4.
    mech.SetTonnage(45);
    mech.SetPhysicalType(PhysicalSword);
    EXPECT_EQ(ComputeChartState(mech, 4).ChartMax[0].Total, 4);
    // No arm carries it: no entry.
    mech.SetRAPhysical(false);
    EXPECT_EQ(ComputeChartState(mech, 4).LongestReach, 0);
}

// One pass compares neighbours and swaps when the left per-heat value is larger. Five/Three swap
// to give Three, Five, One; then Five/One swap to give Three, One, Five. A full sort would give
// One, Three, Five.
TEST_F(ChartData, TheOrderingPassMovesTheLargestPerHeatValueLast) {
    // Per-heat values 5, 3, 1 at the one hex: one pass leaves 3, 1, 5.
    const std::vector<ChartEntryPtr> entries{
        MakeEntry("Five", 1, 1, 1, {5}), MakeEntry("Three", 1, 2, 1, {3}), MakeEntry("One", 1, 3, 1, {1})};
    const ChartState s = ComputeChartState(entries, 100);
    EXPECT_EQ(NamesOf(s.ChartMax[0]), (std::vector<QString>{"Three", "One", "Five"}));
    EXPECT_EQ(NamesOf(s.ChartAverage[0]), (std::vector<QString>{"Three", "One", "Five"}));
    // The pass reorders but keeps every use: 5 + 3 + 1 = 9.
    EXPECT_EQ(s.ChartMax[0].Total, 9);
}

// A has a per-heat value of 6 by maximum but 1 by average; B has 2 by both.
TEST_F(ChartData, BothSeriesUseTheMaximumKey) {
    // The average key would order them the other way round.
    const std::vector<ChartEntryPtr> entries{MakeEntry("A", 1, 1, 1, {6}, {1}),
                                             MakeEntry("B", 1, 2, 1, {2}, {2})};
    const ChartState s = ComputeChartState(entries, 100);
    EXPECT_EQ(NamesOf(s.ChartMax[0]), (std::vector<QString>{"B", "A"}));
    EXPECT_EQ(NamesOf(s.ChartAverage[0]), (std::vector<QString>{"B", "A"}));
}

// In these cases the heat-limited series drops the first heat-making use that does not fit, or one
// copy of it, while heat-free uses stay.
TEST_F(ChartData, HeatLimiting) {
    // Laser makes 3 heat for 5 damage at hexes 1 and 2, which is 5/3 per heat. Hot makes 8 heat
    // for 8 damage, which is 1 per heat.
    const auto laser = MakeEntry("Laser", 3, 1, 1, {5, 5});
    const auto cool = MakeEntry("Cool", 0, 2, 1, {6});
    // Cool and Cool B make no heat and reach hex 1 only, so the second column of their case holds
    // the lasers alone.
    const auto coolB = MakeEntry("Cool B", 0, 4, 1, {2});
    const auto hot = MakeEntry("Hot", 8, 3, 1, {8, 8});
    // Worked totals: 14 heat covers 3 + 3 + 8, giving 5 + 5 + 8 = 18. At 11, Hot goes, leaving 6
    // heat and 10 damage. At 3, one laser copy goes, leaving 5. With the cool pair, hex 1 gives 6
    // + 2 + 5 = 13 and hex 2 gives 5. At -2, only Cool's 6 remains.
    struct Case {
        const char* what;
        std::vector<ChartEntryPtr> entries;
        int heat;
        std::vector<qint32> totals;  // heat-limited maximum per column
        std::vector<QString> firstColumn;
    } cases[] = {
        // The pass orders the first column Hot (1 per heat), Laser (5/3 per heat).
        {"heat fits", {laser, laser, hot}, 14, {18, 18}, {"Hot", "Laser"}},
        {"the first use gives way", {laser, laser, hot}, 11, {10, 10}, {"Laser"}},
        {"one copy gives way", {laser, laser}, 3, {5, 5}, {"Laser"}},
        // Two heat-free uses: one pass leaves Cool B first. It makes no heat and stays;
        // a copy of the laser gives way.
        {"heat-free first use kept", {cool, coolB, laser, laser}, 3, {13, 5}, {"Cool B", "Laser", "Cool"}},
        // Negative available heat: only the heat-free uses are left.
        {"negative heat", {cool, laser, hot}, -2, {6, 0}, {"Cool"}},
    };
    for (const Case& c : cases) {
        const ChartState s = ComputeChartState(c.entries, c.heat);
        ASSERT_EQ(s.ChartMaxHeatLimited.size(), c.totals.size()) << c.what;
        for (size_t i = 0; i < c.totals.size(); ++i)
            EXPECT_EQ(s.ChartMaxHeatLimited[i].Total, c.totals[i]) << c.what;
        EXPECT_EQ(NamesOf(s.ChartMaxHeatLimited[0]), c.firstColumn) << c.what;
        // Whatever was dropped, each heat-limited column's summed heat stays within the available
        // heat, counted as 0 when negative.
        for (const HexColumn& col : s.ChartMaxHeatLimited)
            EXPECT_LE(SumColumnHeat(col), std::max(c.heat, 0)) << c.what;
    }
}

// When the available heat covers the design, the heat-limited series equal the plain ones in
// totals and in use order. The assert guards that premise.
TEST_F(ChartData, HeatNotLimitingLeavesTheColumnsEqual) {
    Mech mech;
    SetUpDesign(mech);
    Add(mech, kShortGun);
    Add(mech, kMediumLaser);
    const ChartState s = ComputeChartState(mech, 4);
    ASSERT_GE(ChartAvailableHeat(mech), 4);
    for (size_t c = 0; c < s.ChartMax.size(); ++c) {
        EXPECT_EQ(s.ChartMaxHeatLimited[c].Total, s.ChartMax[c].Total);
        EXPECT_EQ(s.ChartAverageHeatLimited[c].Total, s.ChartAverage[c].Total);
        EXPECT_EQ(NamesOf(s.ChartMaxHeatLimited[c]), NamesOf(s.ChartMax[c]));
    }
}

// Two lasers of 3 heat each with 3 available: one copy goes, and the average heat-limited total
// counts that copy's average of 4 rather than its maximum of 5.
TEST_F(ChartData, AverageHeatLimitedCountsAverageDamage) {
    const std::vector<ChartEntryPtr> entries{MakeEntry("Laser", 3, 1, 1, {5}, {4}),
                                             MakeEntry("Laser", 3, 1, 1, {5}, {4})};
    const ChartState s = ComputeChartState(entries, 3);
    EXPECT_EQ(s.ChartAverageHeatLimited[0].Total, 4);
    EXPECT_EQ(s.ChartAverageHeatLimited[0].Uses[0].Count, 1);
    EXPECT_EQ(s.ChartAverage[0].Uses[0].Count, 2);  // the plain series keeps both
}

// 30000 fits in a qint16, but two of them make 60000 and two heats make 40000, both past 32767, so
// totals, peak and heat sums must be held in a wider type. 100000 available heat keeps both uses
// in the heat-limited series.
TEST_F(ChartData, TotalsAndHeatSumsAreNotCutAt16Bits) {
    const std::vector<ChartEntryPtr> entries{MakeEntry("Big", 20000, 1, 1, {30000}),
                                             MakeEntry("Bigger", 20000, 2, 1, {30000})};
    const ChartState s = ComputeChartState(entries, 100000);
    EXPECT_EQ(s.ChartMax[0].Total, 60000);
    EXPECT_EQ(s.ChartPeakMax, 60000);
    EXPECT_EQ(SumColumnHeat(s.ChartMax[0]), 40000);
    EXPECT_EQ(s.ChartMaxHeatLimited[0].Total, 60000);
}

// HeatLimitWeapons decides whether movement heat is taken off the dissipation. The global setting
// is flipped within the test to compare both results on one design.
TEST_F(ChartData, AvailableHeatFollowsThePreference) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetJumping(4);
    mech.ReCalcAllTonnages();
    gSettings.HeatLimitWeapons = true;
    EXPECT_EQ(ChartAvailableHeat(mech), mech.HeatDissipation() - mech.MovementHeat());
    gSettings.HeatLimitWeapons = false;
    EXPECT_EQ(ChartAvailableHeat(mech), mech.HeatDissipation());
}

// The Clan laser's name gets a "(C) " prefix and the ammunition adds no entry, so the single entry
// is the laser.
TEST_F(ChartData, MixedTechAndComputerEntries) {
    Mech mech;
    SetUpDesign(mech, 50, 3);
    Add(mech, kClanLaser);
    Add(mech, kGunAmmo);
    const std::vector<ChartEntryPtr> entries = CollectChartEntries(mech, 4);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->DisplayName, QString("(C) ER Medium Laser"));
    // A targeting computer lowers every to-hit number by one: more average damage at long range.
    const qint16 plain = entries[0]->Hexes[14].ExpectedDamage;
    mech.SetTargSysType(7);
    EXPECT_GT(CollectChartEntries(mech, 4)[0]->Hexes[14].ExpectedDamage, plain);
}

}  // namespace
