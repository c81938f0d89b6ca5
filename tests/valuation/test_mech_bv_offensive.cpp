// Branches of the offensive half and the total of the Battle Value, checked by hand on the
// 50-ton reference design (running 8, heat dissipation 10).

#include <functional>

#include "ValuationFixture.h"
#include "common/Numbers.h"
#include "rules/Vocabulary.h"

namespace {

// Value fills the breakdown, and only its offensive lines are returned. Tests that need the Mech's
// totals read them from the same Mech afterwards.
class BVOffensiveTest : public ValuationFixture {
protected:
    std::vector<Line> Offensive(Mech& mech) {
        Value(mech);
        return OffensiveLines(*mech.BVData());
    }
};

// Counts exact description matches, where HasLineStartingWith only tests a prefix. It is used to
// require a line exactly once, or once per arm.
int CountDesc(const std::vector<Line>& lines, const QString& desc) {
    int n = 0;
    for (const Line& line : lines)
        if (line.first == desc) ++n;
    return n;
}

TEST_F(BVOffensiveTest, ArtemisBonusFollowsTheLauncherType) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(30);
    Mount(mech, kLRM10, LocLeftTorso);
    Mount(mech, kSRM6, LocRightTorso);
    mech.SetArtemisLRM(ArtemisIV);
    auto lines = Offensive(mech);
    // Artemis IV on the LRM gives 90 * 1.2 = 108. The SRM keeps its plain 59 because only the LRM
    // kind was set.
    EXPECT_EQ(ValueOf(lines, "     LRM 10 w/ Artemis IV"), "108");
    EXPECT_EQ(ValueOf(lines, "     SRM 6"), "59");

    mech.SetArtemisLRM(ArtemisV);
    mech.SetArtemisSRM(ArtemisIV);
    lines = Offensive(mech);
    EXPECT_EQ(ValueOf(lines, "     LRM 10 w/ Artemis V"), "117");  // 90 + 27
    EXPECT_EQ(ValueOf(lines, "     SRM 6 w/ Artemis IV"), "71");   // 59 + 11.8, rounded
    // The sum uses the unrounded 70.8 for the SRM: 117 + 70.8 = 187.8.
    EXPECT_EQ(ValueOf(lines, "Add BV of all non-defensive items. 1/2 BV for rear mounted weapons"), "187.8");
}

TEST_F(BVOffensiveTest, RearWeaponsCountHalfUnlessMultiTracII) {
    // This writes into the shared gWeapons table. At 100, Artemis IV gives 120, which halves to 60
    // when rear-mounted.
    gWeapons[kLRM10].bv = 100;
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(30);
    Mount(mech, kLRM10, LocCenterTorso, true);
    mech.SetArtemisLRM(ArtemisIV);
    auto lines = Offensive(mech);
    EXPECT_EQ(ValueOf(lines, "Add BV of all non-defensive items. 1/2 BV for rear mounted weapons"), "60");
    EXPECT_EQ(ValueOf(lines, "     LRM 10 w/ Artemis IV(R)"), "60");

    // Multi-Trac II restores the full 120 and switches the heading to its full-BV wording.
    mech.SetTargSysType(TargSysMultiTracII);
    lines = Offensive(mech);
    EXPECT_EQ(
        ValueOf(
            lines,
            "Add BV of all non-defensive items. Use full BV for rear mounted weapons due to Multi-Trac II"),
        "120");
    EXPECT_EQ(ValueOf(lines, "     LRM 10 w/ Artemis IV(R)"), "120");
}

TEST_F(BVOffensiveTest, TargetingComputerAddsAFifthOfTheLinkedWeapons) {
    // Both computer types must produce the same linked amount and the same base weapon rating.
    for (qint16 targSys : {TargSysTargetingComputer, TargSysClanTargetingComputer}) {
        Mech mech;
        SetUpDesign(mech);
        Mount(mech, kTCGun100, LocLeftArm);
        Mount(mech, kTCGun50, LocRightArm);
        Mount(mech, kTCGun25, LocCenterTorso, true);
        Mount(mech, kPlainGun, LocLeftTorso);
        Mount(mech, kLRM10Ammo, LocLeftTorso);
        mech.SetTargSysType(targSys);
        const auto lines = Offensive(mech);
        // 100 + 50 + RoundUp(12.5) = 163; the plain gun and the ammunition are not linked.
        EXPECT_EQ(ValueOf(lines,
                          "Add 20% of BV of all weapons linked to Targeting Computer. Use 1/2 BV for rear "
                          "mounted weapons."),
                  "32.6");
        // 100 + 50 + 12.5 + 20 + 11 + 32.6
        EXPECT_EQ(ValueOf(lines, "Base Weapon Rating"), "226.1");
    }
}

TEST_F(BVOffensiveTest, VariableRangeTargetingAddsATenthOfEveryWeapon) {
    // The bonus is 10% of every weapon, linked or not, with the rear one halved: 7.9.
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kPlainGun, LocLeftTorso);
    Mount(mech, kMediumLaser, LocLeftArm);
    Mount(mech, kTCGun25, LocCenterTorso, true);
    mech.SetTargSysType(TargSysVariableRange);
    // 20 + 46 + 13
    EXPECT_EQ(ValueOf(Offensive(mech),
                      "Add additional 10% of BV of all weapons due to Variable-Range Targeting "
                      "System. Use 1/2 BV for rear mounted weapons."),
              "7.9");
}

TEST_F(BVOffensiveTest, EnhancedImagingAddsAFifthOfLinkedWeaponsAndTwoPercent) {
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kTCGun100, LocLeftArm);
    Mount(mech, kTCGun50, LocRightArm);
    Mount(mech, kTCGun25, LocCenterTorso, true);
    mech.SetCockpitType(CockpitEnhancedImaging);
    // Enhanced Imaging adds 5% of the linked weapons, 163 * 0.05 = 8.15, and later multiplies the
    // whole value by 1.02.
    const auto lines = Offensive(mech);
    EXPECT_EQ(
        ValueOf(lines,
                "Add additional 5% of BV of all weapons as if they were linked to a Targeting Computer, "
                "due to Enhanced Imaging Cockpit. Use 1/2 BV for rear mounted weapons."),
        "8.15");
    // The factor line is built from UnroundedBV. The unrounded value therefore holds the figure
    // before the 1.02 factor, and BattleValue rounds the product.
    const double before = mech.UnroundedBV();
    const QString factorLine =
        "Mutiply Battle Value by 1.02 for modified pilot skill due to an Enhanced Imaging "
        "Cockpit (" +
        NumberText(before) + " * 1.02)";
    EXPECT_EQ(ValueOf(lines, factorLine), NumberText(1.02 * before));
    EXPECT_EQ(mech.BattleValue(), RoundNearest(1.02 * before));
}

// The reference design without weapons: B before the cockpit factor is 580.45 (446.5 * 1.3),
// 615.55 with the Torso-Mounted Cockpit's centre torso armor (+27) and 547.95 with the
// Enhanced Imaging Cockpit's 25 points off the defensive value. The factor is applied to B,
// the unrounded Battle Value keeps B and the final value is B rounded.
TEST_F(BVOffensiveTest, CockpitFactorsKeepTheUnroundedValue) {
    struct Case {
        qint16 cockpit;
        const char* line;
        const char* value;
        double unrounded;
        qint16 battleValue;
    };
    // Each case expects the factor line with B and its product, the rounded product as
    // BattleValue, and B itself as the unrounded value: 580.45 * 0.98 = 568.841 rounds to 569.
    const Case cases[] = {
        {CockpitSmall,
         "Mutiply Battle Value by .98 for modified pilot skill due to a Small Cockpit: (580.45 * 0.98)",
         "568.841", 580.45, 569},
        {CockpitTorsoMounted,
         "Mutiply Battle Value by .98 for modified pilot skill due to a Torso-Mounted Cockpit (615.55 * "
         "0.98)",
         "603.239", 615.55, 603},
        {CockpitEnhancedImaging,
         "Mutiply Battle Value by 1.02 for modified pilot skill due to an Enhanced Imaging Cockpit (547.95 * "
         "1.02)",
         "558.909", 547.95, 559},
    };
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech);
        mech.SetCockpitType(c.cockpit);
        const auto lines = Offensive(mech);
        EXPECT_EQ(ValueOf(lines, c.line), c.value) << c.line;
        EXPECT_EQ(mech.BattleValue(), c.battleValue) << c.line;
        EXPECT_DOUBLE_EQ(mech.UnroundedBV(), c.unrounded) << c.line;
        // The final line is always last and shows the rounded Battle Value.
        EXPECT_EQ(lines.back(), Line("Final Battle Value:", QString::number(c.battleValue)));
    }
}

TEST_F(BVOffensiveTest, CommandConsoleAddsTwentyFiveAndTwoHundred) {
    Mech plain;
    SetUpDesign(plain);
    Value(plain);
    Mech mech;
    SetUpDesign(mech);
    mech.SetCockpitType(CockpitCommandConsole);
    const auto lines = Offensive(mech);
    EXPECT_EQ(ValueOf(lines, "Add 200 points for a Command Console"), "200");
    // The console adds 25 to the defensive side, scaled by the movement factor 1.3 to 32.5, plus a
    // flat 200 on the offensive side: 232.5 in all.
    EXPECT_DOUBLE_EQ(mech.UnroundedBV() - plain.UnroundedBV(), 25 * 1.3 + 200);
    EXPECT_EQ(mech.BattleValue(), RoundNearest(580.45 + 232.5));
}

TEST_F(BVOffensiveTest, C3AddsThirtyFivePercentOfTheNonArtilleryWeapons) {
    // This writes into the shared gWeapons table. Ten 100-point guns plus this 1-point gun make C
    // = 1001, while the Arrow IV counts as artillery and the ammunition adds nothing.
    gWeapons[kPlainGun].bv = 1;
    Mech mech;
    SetUpDesign(mech, 100, 3);
    mech.SetHSCount(40);
    for (int i = 0; i < 10; ++i) Mount(mech, kTCGun100, LocLeftTorso);
    Mount(mech, kPlainGun, LocRightTorso);
    Mount(mech, kArrowIV, LocRightTorso);
    Mount(mech, kLRM10Ammo, LocRightTorso);
    Mount(mech, kC3Master, LocCenterTorso);
    auto lines = Offensive(mech);
    const QString halfRear = QStringLiteral(
        "Add 35% of BV of all non-artillery weapons due to C(3). Use 1/2 BV for rear mounted weapons. Add "
        "nothing "
        "for ammo. Round to nearest whole number.");
    // C = 1001: RoundNearest(350.35) = 350.
    EXPECT_EQ(ValueOf(lines, halfRear), "350");
    const double withC3 = mech.UnroundedBV();

    // With no rear weapons, Multi-Trac II changes only the wording, and the amount stays 350.
    mech.SetTargSysType(TargSysMultiTracII);
    lines = Offensive(mech);
    EXPECT_EQ(
        ValueOf(
            lines,
            "Add 35% of BV of all non-artillery weapons due to C(3). Use full BV for rear mounted weapons "
            "due to Multi-Trac II. Add nothing for ammo. Round to nearest whole number."),
        "350");

    // The C3 amount is part of the unrounded value.
    Mech without;
    SetUpDesign(without, 100, 3);
    without.SetHSCount(40);
    for (int i = 0; i < 10; ++i) Mount(without, kTCGun100, LocLeftTorso);
    Mount(without, kPlainGun, LocRightTorso);
    Mount(without, kArrowIV, LocRightTorso);
    Mount(without, kLRM10Ammo, LocRightTorso);
    Value(without);
    EXPECT_DOUBLE_EQ(withC3 - without.UnroundedBV(), 350);
    EXPECT_FALSE(HasLineStartingWith(OffensiveLines(*without.BVData()), "Add 35%"));
}

TEST_F(BVOffensiveTest, SpeedFactorFromTheTableAndBeyondIt) {
    struct Case {
        qint16 tonnage;
        qint16 walking;
        std::function<void(Mech&)> setUp;
        const char* line;
    };
    // Each case expects the speed line exactly once. The first two run beyond the table at 26 and
    // 25, and the third combines jumping with MASC, supercharger and TSM.
    const Case cases[] = {
        {20, 17, [](Mech&) {}, "Offensive speed rating of 26 = 3.89 speed factor multiplier"},
        {20, 16, [](Mech& m) { m.SetTSM(true); },
         "Offensive speed rating of 25 = 3.74 speed factor multiplier"},
        {50, 5,
         [](Mech& m) {
             m.SetJumping(2);
             m.SetMASC(true);
             m.SetSupercharger(true);
             m.SetTSM(true);
         },
         "Offensive speed rating of 13 = 2.02 speed factor multiplier"},
    };
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech, c.tonnage, c.walking);
        c.setUp(mech);
        // The speed line has an empty value column. CountDesc below checks it is written only
        // once.
        EXPECT_EQ(ValueOf(Offensive(mech), c.line), "") << c.line;
        EXPECT_EQ(CountDesc(OffensiveLines(*mech.BVData()), c.line), 1) << c.line;
    }
}

// Hardened armor on a design that does not walk runs at 0 + 0 - 1 = -1 MP: below the
// table, the first factor holds and the calculation goes to its end.
TEST_F(BVOffensiveTest, SpeedBelowTheTableUsesTheFirstFactor) {
    Mech mech;
    SetUpDesign(mech, 50, 0);
    mech.SetArmorType(ArmorHardened);
    Refresh(mech);
    // CalcBV is called directly after Refresh so that a failure would show as a throw. The test
    // needs it to complete.
    ASSERT_NO_THROW(CalcBV(mech));
    const auto lines = OffensiveLines(*mech.BVData());
    // The expected factor is read from the current tables' first speed entry rather than written
    // as a number.
    const QString speedLine = "Offensive speed rating of -1 = " + NumberText(BVTables::current().speed[0]) +
                              " speed factor multiplier";
    EXPECT_EQ(CountDesc(lines, speedLine), 1);
    // Defensive (136 * 4 + 83 * 1.5 + 50) * 1 = 718.5, offensive 0: a half rounds up.
    EXPECT_EQ(ValueOf(lines, "     718.5 + 0 = "), "718.5");
    EXPECT_EQ(lines.back(), Line("Final Battle Value:", "719"));
    EXPECT_EQ(mech.BattleValue(), 719);
}

TEST_F(BVOffensiveTest, PhysicalWeaponsPerArmWithoutOtherWeapons) {
    struct Case {
        qint16 tonnage;
        qint16 type;
        const char* line;
        const char* value;
    };
    const Case cases[] = {
        {50, PhysicalHatchet, "     Hatchet", "15"},
        {50, PhysicalMace, "     Mace", "30"},
        {55, PhysicalSword, "     Sword", "9"},  // 5.5 rounds to the even 6
        {45, PhysicalSword, "     Sword", "6"},  // 4.5 rounds to the even 4
    };
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech, c.tonnage, 4);
        mech.SetHSCount(30);
        // The same physical weapon goes in each arm, so its line appears twice. With no other
        // weapons there is no non-defensive heading, and the base weapon rating is twice one arm's
        // value.
        mech.SetPhysicalType(c.type);
        mech.SetLAPhysical(true);
        mech.SetRAPhysical(true);
        const auto lines = Offensive(mech);
        EXPECT_EQ(CountDesc(lines, c.line), 2) << c.line;
        EXPECT_EQ(ValueOf(lines, c.line), c.value);
        EXPECT_FALSE(HasLineStartingWith(lines, "Add BV of all non-defensive items"));
        EXPECT_EQ(ValueOf(lines, "Base Weapon Rating"), NumberText(2 * QString(c.value).toDouble()));
    }
}

TEST_F(BVOffensiveTest, AmmunitionGroupsByShots) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(30);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    // Two full tons of the same ammunition share one "(2)" line at 2 * 11 = 22.
    const qint16 second = Mount(mech, kLRM10Ammo, LocLeftTorso);
    auto lines = Offensive(mech);
    EXPECT_EQ(ValueOf(lines, "     (2) LRM 10 Ammo"), "22");

    // Once the second ton holds a different number of shots, the two tons no longer group and get
    // separate lines.
    mech.AdjustAmmoLoad(second, 6);
    lines = Offensive(mech);
    EXPECT_EQ(CountDesc(lines, "     LRM 10 Ammo"), 2);

    // By the shot under fractional accounting: 10/12 * 11 = 9.17 and 5/12 * 11 = 4.58.
    Mech fractional;
    SetUpDesign(fractional);
    fractional.SetHSCount(30);
    fractional.SetFractionalAccounting(true);
    const qint16 a = Mount(fractional, kLRM10Ammo, LocLeftTorso);
    const qint16 b = Mount(fractional, kLRM10Ammo, LocLeftTorso);
    fractional.AdjustAmmoLoad(a, 10);
    fractional.AdjustAmmoLoad(b, 5);
    lines = Offensive(fractional);
    EXPECT_EQ(ValueOf(lines, "     LRM 10 Ammo (10)"), "9");
    EXPECT_EQ(ValueOf(lines, "     LRM 10 Ammo (5)"), "5");
    // The total 14 comes from the unrounded 9.17 + 4.58, not from the shown 9 + 5.
    EXPECT_EQ(ValueOf(lines, "Add BV of all non-defensive items. 1/2 BV for rear mounted weapons"), "14");
}

TEST_F(BVOffensiveTest, FractionalAmmunitionWithoutShotsPerTonKeepsItsWholeValue) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(30);
    Mount(mech, kNoShotsAmmo, LocLeftTorso);
    Value(mech);
    // Set directly: the weapon tonnage itself cannot weigh such ammunition by the shot.
    mech.Fields().FractionalAccounting = true;
    CalcBV(mech);
    // Ammunition without a shots-per-ton figure keeps its whole value of 8 under fractional
    // accounting.
    EXPECT_EQ(ValueOf(OffensiveLines(*mech.BVData()), "     Odd Ammo (0)"), "8");
}

TEST_F(BVOffensiveTest, UnarmedDesignAboveItsDissipationShowsZeroAdjustment) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(0);
    const auto lines = Offensive(mech);
    // No weapons and zero sinks give zero in both terms, so the adjusted rating stays 0.
    EXPECT_EQ(ValueOf(lines, "     X = (0 * 0) / 2"), "0");
    EXPECT_EQ(ValueOf(lines, "     Y = (0 - 0) / 2"), "0");
    EXPECT_EQ(ValueOf(lines, "     Adjusted Base Weapon Rating = 0 + 0"), "0");
}

TEST_F(BVOffensiveTest, SumsBeyondSixteenBitsAreKeptWhole) {
    // This writes into the shared gWeapons table. Two guns at 20000 sum to 40000 in both the
    // grouped line and the base rating.
    gWeapons[kTCGun100].bv = 20000;
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kTCGun100, LocLeftArm);
    Mount(mech, kTCGun100, LocRightArm);
    const auto lines = Offensive(mech);
    EXPECT_EQ(ValueOf(lines, "     (2) Gun 100"), "40000");
    EXPECT_EQ(ValueOf(lines, "Base Weapon Rating"), "40000");
    // Only the stored Battle Value is held to its 16-bit field.
    EXPECT_GT(mech.UnroundedBV(), 32767);
    EXPECT_EQ(mech.BattleValue(), 32767);
}

TEST_F(BVOffensiveTest, WeaponIndexOutsideTheTableIsReportedNotSkipped) {
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kMediumLaser, LocLeftArm);
    Value(mech);
    const qint16 good = mech.BattleValue();
    const auto breakdown = mech.BVData();
    // Shrinking the table to kMediumLaser entries puts the mounted laser's index just outside it,
    // so the calculation must throw instead of skipping the weapon.
    gWeapons.resize(kMediumLaser);
    EXPECT_ANY_THROW(CalcBV(mech));
    // The value and the breakdown of the last good calculation stay.
    EXPECT_EQ(mech.BattleValue(), good);
    // The breakdown pointer itself is unchanged, not just its content.
    EXPECT_EQ(mech.BVData(), breakdown);
    EXPECT_EQ(ValueOf(OffensiveLines(*mech.BVData()), "Final Battle Value:"), NumberText(int(good)));
}

TEST_F(BVOffensiveTest, OmniMechWithoutLockedBaseLeavesConfigurationValuesAlone) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetMechMod(ModOmniMech);
    Value(mech);
    // With no locked base, no configuration values are stored, and the Battle Value is the plain
    // design's 580.45 rounded to 580.
    EXPECT_TRUE(mech.Fields().ConfigBV.empty());
    EXPECT_EQ(mech.BattleValue(), 580);
}

}  // namespace
