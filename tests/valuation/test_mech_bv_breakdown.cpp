// Whole Battle Value breakdowns of three hand-checked designs: every line's text and value,
// in order, and the stored results.

#include "ValuationFixture.h"
#include "rules/Vocabulary.h"

namespace {

// Gives these tests the fixture's design helpers and the DefensiveLines and OffensiveLines
// readers.
class BVBreakdownTest : public ValuationFixture {};

// The ten-dash separator that the breakdown puts in the value column under a group of additions.
const QString kRule = QStringLiteral("----------");

void ExpectLines(const std::vector<Line>& actual, const std::vector<Line>& expected) {
    const size_t n = std::max(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        const Line a = i < actual.size() ? actual[i] : Line{"<none>", "<none>"};
        const Line e = i < expected.size() ? expected[i] : Line{"<none>", "<none>"};
        EXPECT_EQ(a.first, e.first) << "line " << i;
        EXPECT_EQ(a.second, e.second) << "line " << i << ": " << e.first.toStdString();
    }
}

// 50 tons, walking 5 (running 8), fusion engine, ten single heat sinks, 136 armor points,
// no weapons.
TEST_F(BVBreakdownTest, UnarmedDesign) {
    // Defensive: 272 + 124.5 + 50 + 0 = 446.5, and 446.5 * 1.3 = 580.45. The multiply line shows
    // it with four decimals as "580.4500"; the total line uses the plain number text "580.45".
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    ASSERT_TRUE(mech.BVData());
    ExpectLines(DefensiveLines(*mech.BVData()),
                {
                    {"Add (armor factor * 2): 136 * 2", "272"},
                    {"Internal Structure battle value: 83", ""},
                    {"Add (internal structure * EngineMultiplier): 83 * 1.5", "124.5"},
                    {"Add tonnage:", "50"},
                    {"Heat Dissipation is greater than Max Possible Heat, no heat modification needed", "0"},
                    {"", kRule},
                    {"Base Defensive Battle Value", "446.5"},
                    {"", ""},
                    {"Max target modifier of 3 = defensive movement factor of 1.3", ""},
                    {"Multiply (Base BattleValue * Defensive movement factor) : (446.5 * 1.3)", "580.4500"},
                    {"", kRule},
                    {"Total Defensive BV", "580.45"},
                });
    ExpectLines(
        OffensiveLines(*mech.BVData()),
        {
            {"", kRule},
            {"Base Weapon Rating", "0"},
            {"", ""},
            {"Max Heat Dissipation is larger than Max Heat Generation. No weapon BV modification required.",
             ""},
            {"", ""},
            {"Offensive speed rating of 8 = 1.37 speed factor multiplier", ""},
            {"Multiply (Base Weapon Rating * Offensive Speed Factor): (0 * 1.37)", "0"},
            {"", kRule},
            {"Total Offensive BV", "0"},
            {"", ""},
            {"Add Defensive Battle value and Offensive Battle Value", ""},
            {"     580.45 + 0 = ", "580.45"},
            {"", kRule},
            {"", ""},
            {"Round Total Battle Value to nearest whole number to get final Battle Value", ""},
            {"", ""},
            {"Final Battle Value:", "580"},
        });
    // Only the final value is rounded: 580.45 becomes 580, while DefensiveBV and UnroundedBV keep
    // 580.45.
    EXPECT_EQ(mech.BattleValue(), 580);
    EXPECT_DOUBLE_EQ(mech.DefensiveBV(), 580.45);
    EXPECT_DOUBLE_EQ(mech.OffensiveBV(), 0);
    EXPECT_DOUBLE_EQ(mech.UnroundedBV(), 580.45);
}

// The same chassis with two front lasers, one rear laser, an Artemis IV launcher, a ton of
// its ammunition in the un-CASEd left torso and an anti-missile system: heat 13 against a
// dissipation of 10.
TEST_F(BVBreakdownTest, ArmedDesignAboveItsDissipation) {
    // Defensive: 272 + 124.5 + 50 + 32 - 20 - 15 = 443.5, and 443.5 * 1.3 = 576.55. The heat line
    // takes (13 - 10) * 5 = 15.
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kMediumLaser, LocLeftArm);
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kMediumLaser, LocCenterTorso, true);
    Mount(mech, kLRM10, LocRightTorso);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    Mount(mech, kAMS, LocHead);
    mech.SetArtemisLRM(ArtemisIV);
    Value(mech);
    ExpectLines(
        DefensiveLines(*mech.BVData()),
        {
            {"Add (armor factor * 2): 136 * 2", "272"},
            {"Internal Structure battle value: 83", ""},
            {"Add (internal structure * EngineMultiplier): 83 * 1.5", "124.5"},
            {"Add tonnage:", "50"},
            {"Add BV of all defensive items", "32"},
            {"     Anti-Missile System", "32"},
            {"Subtract 20 points per ton of explosive ammo in CT, Legs or Head or Un-CASEd torsos or Arms "
             "attached to Un-CASEd torsos: 1 * 20",
             "- 20"},
            {"Subtract ((MaxHeat - MaxHeatDissipation) * 5): (13 - 10) * 5", "- 15"},
            {"", kRule},
            {"Base Defensive Battle Value", "443.5"},
            {"", ""},
            {"Max target modifier of 3 = defensive movement factor of 1.3", ""},
            {"Multiply (Base BattleValue * Defensive movement factor) : (443.5 * 1.3)", "576.5500"},
            {"", kRule},
            {"Total Defensive BV", "576.55"},
        });
    // The rear laser counts half, 23 against the 46 of each front laser. The base is 92 + 23 + 108
    // + 11 = 234. Then X = 2340 / 13 = 180, Y = (234 - 180) / 2 = 27, 180 + 27 = 207 and 207 *
    // 1.37 = 283.59.
    ExpectLines(OffensiveLines(*mech.BVData()),
                {
                    {"Add BV of all non-defensive items. 1/2 BV for rear mounted weapons", "234"},
                    {"     (2) Medium Laser", "92"},
                    {"     Medium Laser(R)", "23"},
                    {"     LRM 10 w/ Artemis IV", "108"},
                    {"     LRM 10 Ammo", "11"},
                    {"", kRule},
                    {"Base Weapon Rating", "234"},
                    {"", ""},
                    {"Max Heat Dissipation is smaller than Max Heat Generation. Adjust base weapon rating as "
                     "follows:",
                     ""},
                    {"     X = (HeatDissipation * Base Weapon Rating) / Max Heat", ""},
                    {"     Y = (Base Weapon Rating - X) / 2", ""},
                    {"     Adjusted Base Weapon Rating = X + Y", ""},
                    {"", ""},
                    {"     X = (10 * 234) / 13", "180"},
                    {"     Y = (234 - 180) / 2", "27"},
                    {"     Adjusted Base Weapon Rating = 180 + 27", "207"},
                    {"", ""},
                    {"Offensive speed rating of 8 = 1.37 speed factor multiplier", ""},
                    {"Multiply (Base Weapon Rating * Offensive Speed Factor): (207 * 1.37)", "283.59"},
                    {"", kRule},
                    {"Total Offensive BV", "283.59"},
                    {"", ""},
                    {"Add Defensive Battle value and Offensive Battle Value", ""},
                    {"     576.55 + 283.59 = ", "860.14"},
                    {"", kRule},
                    {"", ""},
                    {"Round Total Battle Value to nearest whole number to get final Battle Value", ""},
                    {"", ""},
                    {"Final Battle Value:", "860"},
                });
    // 576.55 + 283.59 = 860.14, rounded to 860. The price is (2,346,333 + 350,000 + 100,000) * 1.5
    // = 4,194,499.5, shown as 4,194,500.
    EXPECT_EQ(mech.BattleValue(), 860);
    // Price: the reference 2,346,333 plus 350,000 of equipment and 100,000 of Artemis.
    EXPECT_EQ(mech.TotalCost(), 4194500);
}

// 60 tons of mixed technology on an Inner Sphere chassis: XL engine, twelve double heat
// sinks, jumping 4, small cockpit, targeting computer, a C3 slave and ammunition under no
// CASE.
TEST_F(BVBreakdownTest, MixedTechDesignWithComputerC3AndSmallCockpit) {
    // Defensive: 272 + 99 * 0.75 + 60 - 20 = 386.25, and 386.25 * 1.2 = 463.5. The ammunition
    // penalty counts the ton as not protected by CASE II.
    Mech mech;
    SetUpDesign(mech, 60, 4, TechMixedISChassis);
    mech.SetEngineType(EngineFusionXL);
    mech.SetHSType(HeatSinkDouble);
    mech.SetHSCount(12);
    mech.SetJumping(4);
    mech.SetCockpitType(CockpitSmall);
    Mount(mech, kClanERLarge, LocLeftTorso);
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kC3Slave, LocHead);
    Mount(mech, kSRM6Ammo, LocLeftTorso);
    Mount(mech, kUltraAC5, LocRightTorso);
    mech.SetTargSysType(TargSysTargetingComputer);
    Value(mech);
    ExpectLines(
        DefensiveLines(*mech.BVData()),
        {
            {"Add (armor factor * 2): 136 * 2", "272"},
            {"Internal Structure battle value: 99", ""},
            {"Add (internal structure * EngineMultiplier): 99 * 0.75", "74.25"},
            {"Add tonnage:", "60"},
            {"Subtract 20 points per ton of explosive ammo anywhere in the mech not protected by CASE II: "
             "1 * 20",
             "- 20"},
            {"Heat Dissipation is greater than Max Possible Heat, no heat modification needed", "0"},
            {"", kRule},
            {"Base Defensive Battle Value", "386.25"},
            {"", ""},
            {"Max target modifier of 2 = defensive movement factor of 1.2", ""},
            {"Multiply (Base BattleValue * Defensive movement factor) : (386.25 * 1.2)", "463.5000"},
            {"", kRule},
            {"Total Defensive BV", "463.5"},
        });
    // Items: 248 + 46 + 0 + 7 + 112 = 413. The computer adds 20% of the three weapons, 248 + 46 +
    // 112 = 406, which is 81.2, giving 494.2, and 494.2 * 1.63 = 805.546. C3 adds 35% of 406 =
    // 142.1, rounded to 142.
    ExpectLines(
        OffensiveLines(*mech.BVData()),
        {
            {"Add BV of all non-defensive items. 1/2 BV for rear mounted weapons", "413"},
            {"     (C) ER Large Laser", "248"},
            {"     (IS) Medium Laser", "46"},
            {"     (IS) C3 Slave Unit", "0"},
            {"     (IS) SRM 6 Ammo", "7"},
            {"     (IS) Ultra AC/5", "112"},
            {"Add 20% of BV of all weapons linked to Targeting Computer. Use 1/2 BV for rear mounted "
             "weapons.",
             "81.2"},
            {"", kRule},
            {"Base Weapon Rating", "494.2"},
            {"", ""},
            {"Max Heat Dissipation is larger than Max Heat Generation. No weapon BV modification required.",
             ""},
            {"", ""},
            {"Offensive speed rating of 10 = 1.63 speed factor multiplier", ""},
            {"Multiply (Base Weapon Rating * Offensive Speed Factor): (494.2 * 1.63)", "805.546"},
            {"", kRule},
            {"Total Offensive BV", "805.546"},
            {"", ""},
            {"Add Defensive Battle value and Offensive Battle Value", ""},
            {"     463.5 + 805.546 = ", "1269.046"},
            {"", kRule},
            {"Add 35% of BV of all non-artillery weapons due to C(3). Use 1/2 BV for rear mounted weapons. "
             "Add nothing for ammo. Round to nearest whole number.",
             "142"},
            {"", ""},
            {"Mutiply Battle Value by .98 for modified pilot skill due to a Small Cockpit: (1411.046 * 0.98)",
             "1382.82508"},
            {"", ""},
            {"Round Total Battle Value to nearest whole number to get final Battle Value", ""},
            {"", ""},
            {"Final Battle Value:", "1383"},
        });
    // 463.5 + 805.546 + 142 = 1411.046, the value UnroundedBV keeps. The cockpit's 0.98 gives
    // 1382.82508, rounded to 1383.
    EXPECT_EQ(mech.BattleValue(), 1383);
    EXPECT_DOUBLE_EQ(mech.UnroundedBV(), 1411.046);
}

// 50 Clan tons with hardened armor, reinforced structure, command console, heavy-duty gyro,
// two armored slots, MASC, jumping 3, a null signature system, Multi-Trac II with a rear
// laser, hatchets in both arms, a C3 master and anti-missile ammunition in the centre
// torso: heat 23 against fourteen single sinks.
TEST_F(BVBreakdownTest, ClanDesignWithHardenedArmorMultiTracAndCommandConsole) {
    // Refresh runs first, then ArmoredSlotData(2, 2), then CalcBV, so the defensive lines count 2
    // armored slots at 5 points. Defensive: 544 + 249 + 50 + 43 - 20 - 45 + 25 + 30 + 10 = 886.
    Mech mech;
    SetUpDesign(mech, 50, 5, TechClan);
    mech.SetArmorType(ArmorHardened);
    mech.SetISType(StructureReinforced);
    mech.SetCockpitType(CockpitCommandConsole);
    mech.SetGyroType(GyroHeavyDuty);
    mech.SetHSCount(14);
    mech.SetJumping(3);
    mech.SetMASC(true);
    mech.SetNullSigSys(true);
    mech.SetTargSysType(TargSysMultiTracII);
    mech.SetPhysicalType(PhysicalHatchet);
    mech.SetLAPhysical(true);
    mech.SetRAPhysical(true);
    Mount(mech, kAMS, LocLeftArm);
    Mount(mech, kAMSAmmo, LocCenterTorso);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    Mount(mech, kMediumLaser, LocCenterTorso, true);
    Mount(mech, kUltraAC5, LocRightTorso);
    Mount(mech, kLRM10, LocRightTorso);
    Mount(mech, kC3Master, LocHead);
    mech.SetArtemisLRM(ArtemisIV);
    Refresh(mech);
    mech.ArmoredSlotData(2, 2);
    CalcBV(mech);
    ExpectLines(DefensiveLines(*mech.BVData()),
                {
                    {"Add (armor factor * 4) due to hardened: 136 * 4", "544"},
                    {"Double internal structure battle value due to reinforced IS: 83 * 2 = 166", ""},
                    {"Add (internal structure * EngineMultiplier): 166 * 1.5", "249"},
                    {"Add tonnage:", "50"},
                    {"Add BV of all defensive items", "43"},
                    {"     Anti-Missile System", "32"},
                    {"     AMS Ammo", "11"},
                    {"Subtract 20 points per ton of explosive ammo in CT, Legs or Head: 1 * 20", "- 20"},
                    {"Subtract ((MaxHeat - MaxHeatDissipation) * 5): (23 - 14) * 5", "- 45"},
                    {"Add 25 points for a Command Console", "25"},
                    {"Add 30 points for Heavy Duty Gyro", "30"},
                    {"Add 5 points per armored critical slot: (5 * 2)", "10"},
                    {"", kRule},
                    {"Base Defensive Battle Value", "886"},
                    {"", ""},
                    // Hardened armor runs 5 + 3 - 1 = 7 (modifier 3); MASC 10 gives 4.
                    {"Max target modifier of 4 = defensive movement factor of 1.4", ""},
                    {"Add 1.5 to defensive movement factor due to Null Sig System: (1.5 * 1.4) = 2.9", ""},
                    {"Multiply (Base BattleValue * Defensive movement factor) : (886 * 1.4)", "1240.4000"},
                    {"", kRule},
                    {"Total Defensive BV", "1240.4"},
                });
    // Multi-Trac II counts the rear laser at its full 46. The base is 11 + 46 + 112 + 108 + 0 + 15
    // + 15 = 307. X = 4298 / 23 ≈ 186.8696, Y ≈ 60.0652, the rating is 246.9348, and 246.9348 *
    // 1.76 ≈ 434.6052.
    ExpectLines(
        OffensiveLines(*mech.BVData()),
        {
            {"Add BV of all non-defensive items. Use full BV for rear mounted weapons due to Multi-Trac II",
             "307"},
            {"     LRM 10 Ammo", "11"},
            {"     Medium Laser(R)", "46"},
            {"     Ultra AC/5", "112"},
            {"     LRM 10 w/ Artemis IV", "108"},
            {"     C3 Master Computer", "0"},
            {"     Hatchet", "15"},
            {"     Hatchet", "15"},
            {"", kRule},
            {"Base Weapon Rating", "307"},
            {"", ""},
            {"Max Heat Dissipation is smaller than Max Heat Generation. Adjust base weapon rating as "
             "follows:",
             ""},
            {"     X = (HeatDissipation * Base Weapon Rating) / Max Heat", ""},
            {"     Y = (Base Weapon Rating - X) / 2", ""},
            {"     Adjusted Base Weapon Rating = X + Y", ""},
            {"", ""},
            {"     X = (14 * 307) / 23", "186.8696"},
            {"     Y = (307 - 186.8696) / 2", "60.0652"},
            {"     Adjusted Base Weapon Rating = 186.8696 + 60.0652", "246.9348"},
            {"", ""},
            {"Offensive speed rating of 11 = 1.76 speed factor multiplier", ""},
            {"Multiply (Base Weapon Rating * Offensive Speed Factor): (246.9348 * 1.76)", "434.6052"},
            {"", kRule},
            {"Total Offensive BV", "434.6052"},
            {"", ""},
            {"Add Defensive Battle value and Offensive Battle Value", ""},
            {"     1240.4 + 434.6052 = ", "1675.0052"},
            {"", kRule},
            {"", ""},
            {"Add 200 points for a Command Console", "200"},
            // C = 46 + 112 + 108: the ammunition counts nothing.
            {"Add 35% of BV of all non-artillery weapons due to C(3). Use full BV for rear mounted weapons "
             "due to Multi-Trac II. Add nothing for ammo. Round to nearest whole number.",
             "93"},
            {"", ""},
            {"Round Total Battle Value to nearest whole number to get final Battle Value", ""},
            {"", ""},
            {"Final Battle Value:", "1968"},
        });
    // 1240.4 + 434.6052 + 200 + 93 = 1968.0052, which UnroundedBV keeps, rounded to 1968. The C3
    // value is 0.35 * 266 = 93.1, rounded to 93.
    EXPECT_EQ(mech.BattleValue(), 1968);
    EXPECT_DOUBLE_EQ(mech.UnroundedBV(), 1968.0052);
}

// 60 tons of mixed technology on an Inner Sphere chassis: XXL engine, composite structure,
// stealth armor, sixteen double sinks and a pod heat sink, Enhanced Imaging cockpit,
// Variable-Range Targeting, supercharger and TSM, Artemis V on the short-range launcher, a
// rear weapon at half value, and ammunition by the shot with and without CASE II: heat 31
// against a dissipation of 33.
TEST_F(BVBreakdownTest, MixedTechDesignWithStealthImagingAndVariableRange) {
    // Defensive: the composite halving gives 49.5, which is taken as 50 in the next line. Then 272
    // + 50 * 0.5 + 60 - 20 - 5 + 0 - 25 = 307, and 307 * 1.5 = 460.5.
    Mech mech;
    SetUpDesign(mech, 60, 4, TechMixedISChassis);
    mech.SetEngineType(EngineFusionXXL);
    mech.SetISType(StructureComposite);
    mech.SetArmorType(ArmorStealth);
    mech.SetHSType(HeatSinkDouble);
    mech.SetHSCount(16);
    mech.SetCockpitType(CockpitEnhancedImaging);
    mech.SetTargSysType(TargSysVariableRange);
    mech.SetSupercharger(true);
    mech.SetTSM(true);
    mech.SetFractionalAccounting(true);
    mech.SetCase(LocRightTorso, CASEII);
    Mount(mech, kClanERLarge, LocLeftArm);
    Mount(mech, kSRM6, LocRightArm);
    Mount(mech, kStreakSRM2, LocLeftTorso);
    Mount(mech, kTCGun25, LocCenterTorso, true);
    Mount(mech, kSRM6Ammo, LocLeftTorso);
    // With fractional accounting, the LRM ammunition is cut to 6 shots. The item lines show the
    // shot counts as "(15)" and "(6)".
    mech.AdjustAmmoLoad(Mount(mech, kLRM10Ammo, LocRightTorso), 6);
    Mount(mech, kHeatItemA, LocCenterTorso);
    mech.SetArtemisSRM(ArtemisV);
    Value(mech);
    ExpectLines(
        DefensiveLines(*mech.BVData()),
        {
            {"Add (armor factor * 2): 136 * 2", "272"},
            {"Divide internal structure battle value in half due to composite IS: 99 / 2 = 49.5", ""},
            {"Add (internal structure * EngineMultiplier): 50 * 0.5", "25"},
            {"Add tonnage:", "60"},
            {"Subtract 20 points per ton of explosive ammo anywhere in the mech not protected by CASE II: "
             "1 * 20",
             "- 20"},
            {"Subtract 5 points per ton of explosive ammo anywhere in the mech protected by CASE II: 1 * 5",
             "- 5"},
            // Heat 4 (XXL) + 10 (stealth) + 12 + 4 + 1 (streak) against 16 * 2 + 1.
            {"Heat Dissipation is greater than Max Possible Heat, no heat modification needed", "0"},
            {"Subtract 25 points due to increased pilot vulnerability caused by Enhanced Imaging Cockpit",
             "- 25"},
            {"", kRule},
            {"Base Defensive Battle Value", "307"},
            {"", ""},
            // Supercharger and TSM: ((4 + 1) + 3) * 2 = 16 MP, modifier 5.
            {"Max target modifier of 5 = defensive movement factor of 1.5", ""},
            {"Add 5 to defensive movement factor due to Stealth Armor: (5 * 1.5) = 6.5", ""},
            {"Multiply (Base BattleValue * Defensive movement factor) : (307 * 1.5)", "460.5000"},
            {"", kRule},
            {"Total Defensive BV", "460.5"},
        });
    // The cockpit bonus is 5% of 248 + 59 + 13 = 320, which is 16. The targeting system's bonus is
    // 10% of 320 + 30 = 350, which is 35. So 380.2 + 16 + 35 = 431.2, and 431.2 * 1.37 = 590.744.
    ExpectLines(
        OffensiveLines(*mech.BVData()),
        {
            {"Add BV of all non-defensive items. 1/2 BV for rear mounted weapons", "380.2"},
            {"     (C) ER Large Laser", "248"},
            {"     (IS) SRM 6 w/ Artemis V", "77"},
            {"     (IS) Streak SRM 2", "30"},
            {"     (IS) Gun 25(R)", "12"},
            {"     (IS) SRM 6 Ammo (15)", "7"},
            {"     (IS) LRM 10 Ammo (6)", "6"},
            {"     (IS) Heat Item A", "0"},
            // Linked: 248 + 59 + RoundUp(12.5); every weapon: the streak's 30 besides.
            {"Add additional 5% of BV of all weapons as if they were linked to a Targeting Computer, due to "
             "Enhanced Imaging Cockpit. Use 1/2 BV for rear mounted weapons.",
             "16"},
            {"Add additional 10% of BV of all weapons due to Variable-Range Targeting System. Use 1/2 BV for "
             "rear mounted weapons.",
             "35"},
            {"", kRule},
            {"Base Weapon Rating", "431.2"},
            {"", ""},
            {"Max Heat Dissipation is larger than Max Heat Generation. No weapon BV modification required.",
             ""},
            {"", ""},
            {"Offensive speed rating of 8 = 1.37 speed factor multiplier", ""},
            {"Multiply (Base Weapon Rating * Offensive Speed Factor): (431.2 * 1.37)", "590.744"},
            {"", kRule},
            {"Total Offensive BV", "590.744"},
            {"", ""},
            {"Add Defensive Battle value and Offensive Battle Value", ""},
            {"     460.5 + 590.744 = ", "1051.244"},
            {"", kRule},
            {"", ""},
            {"Mutiply Battle Value by 1.02 for modified pilot skill due to an Enhanced Imaging Cockpit "
             "(1051.244 * 1.02)",
             "1072.26888"},
            {"", ""},
            {"Round Total Battle Value to nearest whole number to get final Battle Value", ""},
            {"", ""},
            {"Final Battle Value:", "1072"},
        });
    // 460.5 + 590.744 = 1051.244, which UnroundedBV keeps, before the cockpit's 1.02 gives
    // 1072.26888, rounded to 1072.
    EXPECT_EQ(mech.BattleValue(), 1072);
    EXPECT_DOUBLE_EQ(mech.UnroundedBV(), 1051.244);
}

// The lines of the first store are copied out before recalculating. The second CalcBV must hand
// back a different store whose defensive and offensive lines are identical.
TEST_F(BVBreakdownTest, CalculatingTwiceGivesTheSameBreakdown) {
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kMediumLaser, LocLeftArm);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    Value(mech);
    const auto first = mech.BVData();
    const std::vector<Line> defensive = DefensiveLines(*first);
    const std::vector<Line> offensive = OffensiveLines(*first);
    CalcBV(mech);
    EXPECT_NE(mech.BVData(), first);  // a new store on every calculation
    EXPECT_EQ(DefensiveLines(*mech.BVData()), defensive);
    EXPECT_EQ(OffensiveLines(*mech.BVData()), offensive);
}

// With gBVEnabled false, CalcBV changes nothing. BattleValue stays at the unarmed 580 despite the
// new laser, and BVData is still the same store.
TEST_F(BVBreakdownTest, WithoutBattleValueTablesNothingChanges) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    const auto store = mech.BVData();
    gBVEnabled = false;
    Mount(mech, kMediumLaser, LocLeftArm);
    CalcBV(mech);
    EXPECT_EQ(mech.BattleValue(), 580);
    EXPECT_EQ(mech.BVData(), store);
}

}  // namespace
