// Heat dissipation, movement heat, weapon heat under the rule preferences, maximum heat.

#include "DesignFixture.h"

namespace {

class MechHeat : public DesignFixture {};

// Types 1 to 4 dissipate two per sink, and types 0 and 9 dissipate one per sink: 10 sinks of type
// 3 give 20.
TEST_F(MechHeat, Dissipation) {
    struct Case {
        qint16 type, count, heat;
    } cases[] = {{0, 12, 12}, {1, 12, 24}, {2, 12, 24}, {3, 10, 20}, {4, 11, 22}, {9, 12, 12}};
    for (const Case& c : cases) {
        Mech m;
        m.SetHSType(c.type);
        m.SetHSCount(c.count);
        EXPECT_EQ(m.HeatDissipation(), c.heat) << "type " << c.type;
    }
}

// Preference 0 charges engines 2 and 5 two points and the other engines one point; preferences 1
// and 2 double both figures.
TEST_F(MechHeat, MovementHeatWithoutJumpJets) {
    struct Case {
        qint16 engine;
        qint16 byPreference[3];
    } cases[] = {{0, {1, 2, 2}}, {2, {2, 4, 4}}, {5, {2, 4, 4}}, {8, {1, 2, 2}}, {10, {1, 2, 2}}};
    for (const Case& c : cases) {
        for (qint16 pref = 0; pref < 3; ++pref) {
            // MovementHeat reads the shared settings each time it is called, so each Mech sees the
            // preference set just before it.
            gSettings.MovementHeat = pref;
            Mech m;
            m.SetEngineType(c.engine);
            EXPECT_EQ(m.MovementHeat(), c.byPreference[pref]) << "engine " << c.engine << " pref " << pref;
        }
    }
    // Preference 3 charges no movement heat at all.
    gSettings.MovementHeat = 3;
    Mech m;
    EXPECT_EQ(m.MovementHeat(), 0);
}

// Standard jets (type 0) charge the jump MP with a floor of 3, so J 1 and 2 give 3 and J 5 gives
// 5; engine 2 doubles these to 6 and 10. Jet type 3 at J 12 gives 6.
TEST_F(MechHeat, JumpingHeatUnderHighestPreference) {
    gSettings.MovementHeat = 2;
    struct Case {
        qint16 engine, jetType, jump, heat;
    } cases[] = {
        {0, 0, 2, 3}, {0, 0, 5, 5}, {2, 0, 2, 6}, {2, 0, 5, 10}, {0, 1, 6, 3},
        {0, 1, 7, 4}, {2, 1, 6, 4}, {2, 1, 7, 7}, {0, 3, 12, 6}, {0, 0, 1, 3},
    };
    for (const Case& c : cases) {
        Mech m;
        m.SetEngineType(c.engine);
        m.SetJumpJetType(c.jetType);
        m.SetJumping(c.jump);
        // The highest of running and jumping heat (XXL with improved jets and J <= 6: the
        // running heat 4 beats the jumping heat 3).
        EXPECT_EQ(m.MovementHeat(), c.heat)
            << "engine " << c.engine << " jets " << c.jetType << " J " << c.jump;
    }
}

TEST_F(MechHeat, DesignWithJumpJetsStillWalksAndRuns) {
    Mech m;
    // Below preference 2, jumping is not charged: J 5 still gives 1 under preference 0 and 2 under
    // preference 1.
    m.SetJumping(5);
    gSettings.MovementHeat = 0;
    EXPECT_EQ(m.MovementHeat(), 1);
    gSettings.MovementHeat = 1;
    EXPECT_EQ(m.MovementHeat(), 2);
}

TEST_F(MechHeat, NullSignatureAndStealthAddTen) {
    gSettings.MovementHeat = 1;
    Mech m;
    // Null signature and type 9 armor each add 10 to the 2 points of movement heat under
    // preference 1.
    m.SetNullSigSys(true);
    m.SetArmorType(9);
    EXPECT_EQ(m.MovementHeat(), 22);
}

TEST_F(MechHeat, StreakHeatRoundsTheRunningTotalToEven) {
    gSettings.FullStreaks = false;
    struct Case {
        std::vector<qint16> items;
        qint16 heat;
    } cases[] = {
        {{kStreak4, kStreak4}, 4},      // 0 + 1.5 -> 2; 2 + 1.5 = 3.5 -> 4
        {{kStreak2, kStreak4}, 2},      // 1; 1 + 1.5 = 2.5 -> 2
        {{kMediumLaser, kStreak2}, 4},  // 3 + 1 = 4
        {{kStreak4, kMediumLaser}, 5},  // 1.5 -> 2; + 3
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 50, 4);
        for (qint16 i : c.items) Add(m, i);
        EXPECT_EQ(m.WeaponHeat(), c.heat);
    }
    // With FullStreaks on, each Streak 4 counts its full 3, so two of them give 6.
    gSettings.FullStreaks = true;
    Mech full;
    SetUpDesign(full, 50, 4);
    Add(full, kStreak4);
    Add(full, kStreak4);
    EXPECT_EQ(full.WeaponHeat(), 6);
}

// With the preferences applied, an Ultra AC5 doubles to 2 when FullUltra is on, and a rotary AC5
// is multiplied by RACMulti. The call with both flags false gives 1 for both. Gear without heat,
// ammunition and the heatless laser stay at 0.
TEST_F(MechHeat, UltraAndRotaryWithAndWithoutOptions) {
    struct Case {
        qint16 item;
        bool fullUltra;
        qint16 racMulti;
        qint16 withOptions, plain;
    } cases[] = {
        {kUltraAC5, true, 1, 2, 1},    {kUltraAC5, false, 1, 1, 1},    {kRotaryAC5, true, 6, 6, 1},
        {kRotaryAC5, true, 1, 1, 1},   {kHeatlessGear, true, 6, 0, 0}, {kAC10Ammo, true, 6, 0, 0},
        {kNoHeatLaser, true, 6, 0, 0},
    };
    for (const Case& c : cases) {
        gSettings.FullUltra = c.fullUltra;
        gSettings.RACMulti = c.racMulti;
        Mech m;
        SetUpDesign(m, 50, 4);
        Add(m, c.item);
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        EXPECT_EQ(m.WeaponHeat(), c.withOptions);
        qint16 heat = -1;
        m.CalcWeaponHeat(false, false, heat);
        EXPECT_EQ(heat, c.plain);
        EXPECT_EQ(m.WeaponHeat(), c.withOptions);  // a non-storing call keeps the stored value
    }
}

TEST_F(MechHeat, MaxHeatUsesTheStoredWeaponHeat) {
    gSettings.MovementHeat = 1;
    Mech m;
    SetUpDesign(m, 50, 4);
    Add(m, kLargeLaser);
    Add(m, kMediumLaser);
    // Movement heat of 2 under preference 1, plus 8 and 3 for the two lasers, gives 13.
    EXPECT_EQ(m.MaxHeat(), 13);
    EXPECT_EQ(m.Fields().MaxHeat, 13);
    // A preference change reaches the maximum only through a storing recalculation.
    gSettings.FullStreaks = false;
    Add(m, kStreak2);
    // The Streak 2 is added while FullStreaks is off and counts 1.
    EXPECT_EQ(m.MaxHeat(), 14);
    gSettings.FullStreaks = true;
    EXPECT_EQ(m.MaxHeat(), 14);
    qint16 heat = 0;
    m.CalcWeaponHeat(true, true, heat);
    // The storing call picks up the new preference, so the Streak 2 now counts 2 and the maximum
    // becomes 15.
    EXPECT_EQ(m.MaxHeat(), 15);
}

TEST_F(MechHeat, StoringHeatOfALockedOmniMechFillsTheCurrentConfiguration) {
    Mech m;
    SetUpDesign(m, 50, 4);
    // With mod 2 and the base locked, weapon heat is also written into the configuration named by
    // CurrentConfig, here A at index 1.
    m.SetMechMod(2);
    MechFields& f = m.Fields();
    f.OmniBaseLocked = true;
    f.ConfigNames = {"Prime", "A"};
    f.ConfigWeaponHeat = {0, 0};
    f.CurrentConfig = "A";
    Add(m, kLargeLaser);
    // Adding a weapon stores its heat into A only, and Prime keeps 0.
    EXPECT_EQ(m.GetOmniWeaponHeat(1), 8);
    EXPECT_EQ(m.GetOmniWeaponHeat(0), 0);
    qint16 heat = 0;
    Add(m, kMediumLaser);
    // A storing call with the first flag false still updates A, to 8 + 3 = 11.
    m.CalcWeaponHeat(false, true, heat);
    EXPECT_EQ(heat, 11);
    EXPECT_EQ(m.GetOmniWeaponHeat(1), 11);
    // Only two configurations exist, so index 2 throws out_of_range.
    EXPECT_THROW(m.GetOmniWeaponHeat(2), std::out_of_range);
}

}  // namespace
