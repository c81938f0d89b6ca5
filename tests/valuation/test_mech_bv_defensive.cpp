// Branches of the defensive half of the Battle Value, each checked by hand against the
// 50-ton reference design (walking 5, running 8, 136 armor points, 83 structure points,
// fusion engine, ten single heat sinks).

#include <functional>

#include "ValuationFixture.h"
#include "rules/Vocabulary.h"

namespace {

class BVDefensiveTest : public ValuationFixture {
protected:
    std::vector<Line> Defensive(Mech& mech) {
        Value(mech);
        return DefensiveLines(*mech.BVData());
    }
    std::vector<Line> Offensive(Mech& mech) {
        Value(mech);
        return OffensiveLines(*mech.BVData());
    }
};

// Hardened armor counts the 136 points at four times instead of two, so 544 is the first defensive
// line. The same calculation also lowers the run, which the offensive speed line shows.
TEST_F(BVDefensiveTest, HardenedArmorCountsFourTimesAndSlowsTheRun) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetArmorType(ArmorHardened);
    const auto lines = Defensive(mech);
    EXPECT_EQ(lines.front(), Line("Add (armor factor * 4) due to hardened: 136 * 4", "544"));
    // Running becomes 5 + RoundUp(2.5) - 1 = 7 for movement and speed.
    EXPECT_TRUE(HasLineStartingWith(OffensiveLines(*mech.BVData()), "Offensive speed rating of 7 = 1.24"));

    // On walking 4, the hardened run is 4 + RoundUp(2) - 1 = 5, and the expected offensive speed
    // factor at 5 is exactly 1.
    Mech slow;
    SetUpDesign(slow, 50, 4);
    slow.SetArmorType(ArmorHardened);
    Value(slow);
    EXPECT_TRUE(HasLineStartingWith(OffensiveLines(*slow.BVData()), "Offensive speed rating of 5 = 1"));
}

// Patchwork armor gives one multiplied line per group: hardened locations at four times, all
// others at two times. The groups are listed hardened first, and the two armor products are then
// summed in the base defensive value.
TEST_F(BVDefensiveTest, PatchworkArmorSplitsHardenedAndOtherLocations) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetArmorType(ArmorPatchwork);
    // Hardening only the two arms moves 24 of the 136 points to the four-times line, which leaves
    // 112 on the two-times line.
    mech.SetPatchworkArmorType(LocLeftArm, ArmorHardened);
    mech.SetPatchworkArmorType(LocRightArm, ArmorHardened);
    auto lines = Defensive(mech);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], Line("Add (armor factor * 4) due to hardened: 24 * 4", "96"));
    EXPECT_EQ(lines[1], Line("Add (armor factor * 2): 112 * 2", "224"));
    EXPECT_EQ(ValueOf(lines, "Base Defensive Battle Value"), "494.5");  // 96 + 224 + 124.5 + 50
    // A hardened patchwork location slows the run as hardened armor does.
    EXPECT_TRUE(HasLineStartingWith(OffensiveLines(*mech.BVData()), "Offensive speed rating of 7 "));

    // Once every location is hardened, all 136 points fall on the four-times line and no two-times
    // line is written at all, rather than a zero one.
    for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) mech.SetPatchworkArmorType(loc, ArmorHardened);
    lines = Defensive(mech);
    EXPECT_EQ(lines[0], Line("Add (armor factor * 4) due to hardened: 136 * 4", "544"));
    EXPECT_FALSE(HasLineStartingWith(lines, "Add (armor factor * 2)"));

    // With no hardened location left, there is a single two-times line and the run goes back to
    // the unpenalised 8.
    for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) mech.SetPatchworkArmorType(loc, ArmorFerroFibrous);
    lines = Defensive(mech);
    EXPECT_EQ(lines[0], Line("Add (armor factor * 2): 136 * 2", "272"));
    EXPECT_FALSE(HasLineStartingWith(lines, "Add (armor factor * 4)"));
    EXPECT_TRUE(HasLineStartingWith(OffensiveLines(*mech.BVData()), "Offensive speed rating of 8 "));
}

// With every location emptied, the armor line still comes first with a zero product. The tests
// that read lines.front() or lines[0] rely on that line always being present.
TEST_F(BVDefensiveTest, ZeroArmorStillWritesTheArmorLine) {
    Mech mech;
    SetUpDesign(mech);
    for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) mech.SetArmor(loc, 0);
    EXPECT_EQ(Defensive(mech).front(), Line("Add (armor factor * 2): 0 * 2", "0"));
}

TEST_F(BVDefensiveTest, StructureTypes) {
    struct Case {
        qint16 tonnage;
        qint16 walking;
        qint16 isType;
        Line structureLine;
        Line engineLine;
    };
    // Each case gives the tonnage and walking used to build the design, the structure line
    // expected at index 1 and the structure-times-engine line at index 2. Standard is 83 on the
    // 50-ton design, reinforced doubles it and composite halves it. The halved value is rounded to
    // the even neighbour before the engine multiplier of 1.5 is applied.
    const Case cases[] = {
        {50,
         5,
         StructureStandard,
         {"Internal Structure battle value: 83", ""},
         {"Add (internal structure * EngineMultiplier): 83 * 1.5", "124.5"}},
        {50,
         5,
         StructureReinforced,
         {"Double internal structure battle value due to reinforced IS: 83 * 2 = 166", ""},
         {"Add (internal structure * EngineMultiplier): 166 * 1.5", "249"}},
        // 41.5 and 72.5 go to the even neighbours 42 and 72.
        {50,
         5,
         StructureComposite,
         {"Divide internal structure battle value in half due to composite IS: 83 / 2 = 41.5", ""},
         {"Add (internal structure * EngineMultiplier): 42 * 1.5", "63"}},
        {95,
         3,
         StructureComposite,
         {"Divide internal structure battle value in half due to composite IS: 145 / 2 = 72.5", ""},
         {"Add (internal structure * EngineMultiplier): 72 * 1.5", "108"}},
    };
    // A fresh Mech per case keeps one structure type from carrying into the next. The size check
    // guards the fixed indexes 1 and 2, with the armor line at 0.
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech, c.tonnage, c.walking);
        mech.SetISType(c.isType);
        const auto lines = Defensive(mech);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], c.structureLine);
        EXPECT_EQ(lines[2], c.engineLine);
    }
}

// The explosive ammunition lines under the three regimes.
struct AmmoCase {
    // Becomes the suffix of the generated test name through the instantiation lambda, so each one
    // must be unique and usable as a test name.
    const char* name;
    // Runs after SetUpDesign, so it only adds a tech base, engine, CASE or ammunition to the
    // 50-ton reference design.
    std::function<void(Mech&)> setUp;
    // The defensive lines mentioning explosive ammunition, in their order. An empty list means no
    // such line is written, not a zero line.
    std::vector<Line> expected;
};

class BVAmmoTest : public ValuationFixture, public ::testing::WithParamInterface<AmmoCase> {};

// Each constant is the fixed start of one regime's penalty description, and a case appends "tons *
// rate" with the value "- product". In these cases the Clan tech bases use the first, the default
// fusion engine the second, and the XL engine the last two.
const QString kClanAmmo =
    QStringLiteral("Subtract 20 points per ton of explosive ammo in CT, Legs or Head: ");
const QString kFusionAmmo = QStringLiteral(
    "Subtract 20 points per ton of explosive ammo in CT, Legs or Head or Un-CASEd torsos or Arms attached to "
    "Un-CASEd torsos: ");
const QString kOpenAmmo = QStringLiteral(
    "Subtract 20 points per ton of explosive ammo anywhere in the mech not protected by CASE II: ");
const QString kCaseIIAmmo =
    QStringLiteral("Subtract 5 points per ton of explosive ammo anywhere in the mech protected by CASE II: ");

TEST_P(BVAmmoTest, AmmunitionPenalty) {
    Mech mech;
    SetUpDesign(mech);
    GetParam().setUp(mech);
    Value(mech);
    std::vector<Line> ammoLines;
    // Filtering on "explosive ammo" keeps the comparison free of the armor, structure and heat
    // lines, while still checking the order of the penalty lines.
    for (const Line& line : DefensiveLines(*mech.BVData()))
        if (line.first.contains("explosive ammo")) ammoLines.push_back(line);
    EXPECT_EQ(ammoLines, GetParam().expected);
}

const AmmoCase kAmmoCases[] = {
    {"ClanSideTorsoIsFree",
     [](Mech& m) {
         // Under the Clan regime a side torso is not one of the penalised locations, so a ton
         // there yields no line.
         m.SetTechBase(TechClan);
         Mount(m, kLRM10Ammo, LocLeftTorso);
     },
     {}},
    {"ClanCenterTorso",
     [](Mech& m) {
         m.SetTechBase(TechClan);
         Mount(m, kLRM10Ammo, LocCenterTorso);
     },
     {{kClanAmmo + "1 * 20", "- 20"}}},
    {"ClanChassisLegs",
     [](Mech& m) {
         // The mixed Clan-chassis base takes the Clan regime. One ton in a leg and one in the head
         // add to a single line of 2 * 20.
         m.SetTechBase(TechMixedClanChassis);
         Mount(m, kLRM10Ammo, LocLeftLeg);
         Mount(m, kSRM6Ammo, LocHead);
     },
     {{kClanAmmo + "2 * 20", "- 40"}}},
    {"FusionArmBehindCasedTorso",
     [](Mech& m) {
         // CASE in the adjoining torso shields ammunition in the arm attached to it, so no line
         // results.
         m.SetCase(LocLeftTorso, CASEStandard);
         Mount(m, kLRM10Ammo, LocLeftArm);
     },
     {}},
    {"FusionArmWithoutCase",
     [](Mech& m) { Mount(m, kLRM10Ammo, LocLeftArm); },
     {{kFusionAmmo + "1 * 20", "- 20"}}},
    {"FusionCasedArmItself",
     [](Mech& m) {
         // CASE II in the arm itself also removes the penalty under the fusion regime.
         m.SetCase(LocRightArm, CASEII);
         Mount(m, kLRM10Ammo, LocRightArm);
     },
     {}},
    {"FusionTorsoWithCaseII",
     [](Mech& m) {
         m.SetCase(LocRightTorso, CASEII);
         Mount(m, kLRM10Ammo, LocRightTorso);
     },
     {}},
    {"FusionTwoTonsInCenterTorso",
     [](Mech& m) {
         // The centre torso is penalised even with standard CASE, and both tons share one line.
         m.SetCase(LocCenterTorso, CASEStandard);
         Mount(m, kLRM10Ammo, LocCenterTorso);
         Mount(m, kSRM6Ammo, LocCenterTorso);
     },
     {{kFusionAmmo + "2 * 20", "- 40"}}},
    {"UnallocatedAmmunitionCountsNothing", [](Mech& m) { Carry(m, kLRM10Ammo); }, {}},
    {"XLUnderStandardCase",
     [](Mech& m) {
         // With an XL engine, standard CASE no longer protects the side torso. The ton falls under
         // the anywhere-not-protected-by-CASE II line at 20.
         m.SetEngineType(EngineFusionXL);
         m.SetCase(LocLeftTorso, CASEStandard);
         Mount(m, kLRM10Ammo, LocLeftTorso);
     },
     {{kOpenAmmo + "1 * 20", "- 20"}}},
    {"XLUnderCaseII",
     [](Mech& m) {
         // Under the XL regime, CASE II does not remove the penalty but lowers it to 5 per ton on
         // its own line.
         m.SetEngineType(EngineFusionXL);
         m.SetCase(LocLeftTorso, CASEII);
         Mount(m, kLRM10Ammo, LocLeftTorso);
     },
     {{kCaseIIAmmo + "1 * 5", "- 5"}}},
    {"XLHeadAndCaseII",
     [](Mech& m) {
         // Unprotected and CASE II tonnage go to separate lines, the unprotected 20-point line
         // first: the head ton gives 1 * 20 and the two torso tons give 2 * 5.
         m.SetEngineType(EngineFusionXL);
         m.SetCase(LocRightTorso, CASEII);
         Mount(m, kLRM10Ammo, LocHead);
         Mount(m, kSRM6Ammo, LocRightTorso);
         Mount(m, kAMSAmmo, LocRightTorso);
     },
     {{kOpenAmmo + "1 * 20", "- 20"}, {kCaseIIAmmo + "2 * 5", "- 10"}}},
};

// The name lambda turns each AmmoCase name into the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Regimes, BVAmmoTest, ::testing::ValuesIn(kAmmoCases),
                         [](const ::testing::TestParamInfo<AmmoCase>& info) { return info.param.name; });

TEST_F(BVDefensiveTest, AmmunitionPenaltyComesOffTheDefensiveTotal) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetEngineType(EngineFusionXL);  // multiplier 0.75: 83 * 0.75 = 62.25
    // Under the XL regime, the CASE II ton costs 5 and the unprotected leg ton costs 20. That is
    // the 20 + 5 taken off in the total below.
    mech.SetCase(LocLeftTorso, CASEII);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    Mount(mech, kLRM10Ammo, LocLeftLeg);
    // Twenty sinks keep a heat term out of the expected sum, which has none.
    mech.SetHSCount(20);
    // 272 + 62.25 + 50 - (20 + 5)
    EXPECT_EQ(ValueOf(Defensive(mech), "Base Defensive Battle Value"), "359.25");
}

// AMS and ECM count as defensive items and are summed under their own indented lines: 32 + 61 =
// 93. The medium laser is not one of them, so it adds nothing here. The base 446.5 is 272 armor,
// 124.5 structure and 50.
TEST_F(BVDefensiveTest, DefensiveItemsAreSummedWithTheirOwnLines) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(20);
    Mount(mech, kAMS, LocLeftArm);
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kECM, LocLeftTorso);
    const auto lines = Defensive(mech);
    EXPECT_EQ(ValueOf(lines, "Add BV of all defensive items"), "93");
    EXPECT_EQ(ValueOf(lines, "     Anti-Missile System"), "32");
    EXPECT_EQ(ValueOf(lines, "     Guardian ECM Suite"), "61");
    EXPECT_EQ(ValueOf(lines, "Base Defensive Battle Value"), "539.5");  // 446.5 + 93
    // Defensive items have no line of their own on the offensive side.
    for (const Line& line : OffensiveLines(*mech.BVData())) EXPECT_FALSE(line.first.contains("Anti-Missile"));
}

// The heat line shows the maximum heat against a dissipation of 0 (no heat sinks).
struct HeatCase {
    const char* name;
    std::function<void(Mech&)> setUp;
    int maxHeat;
};

class BVMaxHeatTest : public ValuationFixture, public ::testing::WithParamInterface<HeatCase> {};

TEST_P(BVMaxHeatTest, MaximumHeat) {
    Mech mech;
    SetUpDesign(mech);
    // Zero heat sinks make the dissipation 0, so the subtracted amount is maxHeat * 5 exactly.
    mech.SetHSCount(0);
    GetParam().setUp(mech);
    Value(mech);
    const QString expected =
        QStringLiteral("Subtract ((MaxHeat - MaxHeatDissipation) * 5): (%1 - 0) * 5").arg(GetParam().maxHeat);
    EXPECT_EQ(ValueOf(DefensiveLines(*mech.BVData()), expected),
              QStringLiteral("- %1").arg(GetParam().maxHeat * 5));
}

// The walking design alone expects 2 and the XXL engine 4. The Null Signature System adds 10 to
// reach 12, and stealth armor adds another 10 to reach 22.
const HeatCase kHeatCases[] = {
    {"StandardEngineWalking", [](Mech&) {}, 2},
    {"XXLEngineWalking", [](Mech& m) { m.SetEngineType(EngineFusionXXL); }, 4},
    {"NullSignatureSystem", [](Mech& m) { m.SetNullSigSys(true); }, 12},
    {"NullSignatureAndStealth",
     [](Mech& m) {
         m.SetNullSigSys(true);
         m.SetArmorType(ArmorStealth);
     },
     22},
    {"StreakOnTwelveRoundsUpToEven",
     [](Mech& m) {
         // This writes into the shared gWeapons table to give the Streak a heat of 3. The expected
         // 14 here and 12 below match that 3 counting as 1.5, giving 13.5 and 12.5, each rounded
         // to the even neighbour.
         gWeapons[kStreakSRM2].heat = 3;
         m.SetNullSigSys(true);
         Mount(m, kStreakSRM2, LocLeftArm);
     },
     14},
    {"StreakOnElevenRoundsDownToEven",
     [](Mech& m) {
         gWeapons[kStreakSRM2].heat = 3;
         // Three medium lasers add 9 to the base 2, for a running total of 11 before the Streak.
         for (int i = 0; i < 3; ++i) Mount(m, kMediumLaser, LocLeftArm);
         Mount(m, kStreakSRM2, LocLeftArm);
     },
     12},
    {"UltraCountsTwice", [](Mech& m) { Mount(m, kUltraAC5, LocRightTorso); }, 4},
    {"RearWeaponsSkipped", [](Mech& m) { Mount(m, kMediumLaser, LocCenterTorso, true); }, 2},
    {"RearWeaponsCountWithMultiTracII",
     [](Mech& m) {
         m.SetTargSysType(TargSysMultiTracII);
         Mount(m, kMediumLaser, LocCenterTorso, true);
     },
     5},
    {"StandardJetsFive", [](Mech& m) { m.SetJumping(5); }, 5},
    {"StandardJetsTwo", [](Mech& m) { m.SetJumping(2); }, 3},
    {"XXLStandardJetsTwo",
     [](Mech& m) {
         m.SetEngineType(EngineFusionXXL);
         m.SetJumping(2);
     },
     6},
    {"XXLStandardJetsFive",
     [](Mech& m) {
         m.SetEngineType(EngineFusionXXL);
         m.SetJumping(5);
     },
     10},
    {"ImprovedJetsSeven",
     [](Mech& m) {
         m.SetJumpJetType(JumpJetImproved);
         m.SetJumping(7);
     },
     4},
    {"XXLImprovedJetsSix",
     [](Mech& m) {
         m.SetEngineType(EngineFusionXXL);
         m.SetJumpJetType(JumpJetImproved);
         m.SetJumping(6);
     },
     3},
};

INSTANTIATE_TEST_SUITE_P(Heat, BVMaxHeatTest, ::testing::ValuesIn(kHeatCases),
                         [](const ::testing::TestParamInfo<HeatCase>& info) { return info.param.name; });

TEST_F(BVDefensiveTest, HeatDissipationCountsDoubleSinksAndTheTwoDissipatingItems) {
    Mech mech;
    SetUpDesign(mech);
    // Each double sink dissipates 2, and the two heat items add 1 each.
    mech.SetHSType(HeatSinkDouble);
    mech.SetHSCount(1);
    Mount(mech, kHeatItemA, LocLeftTorso);
    Mount(mech, kHeatItemB, LocRightTorso);
    for (int i = 0; i < 2; ++i) Mount(mech, kMediumLaser, LocLeftArm);
    // Heat 2 + 6 = 8 against 2 + 1 + 1 = 4.
    EXPECT_EQ(ValueOf(Defensive(mech), "Subtract ((MaxHeat - MaxHeatDissipation) * 5): (8 - 4) * 5"), "- 20");

    // Heat equal to the dissipation (3 * 2 + 2 = 8) needs no modification.
    mech.SetHSCount(3);
    EXPECT_EQ(ValueOf(Defensive(mech),
                      "Heat Dissipation is greater than Max Possible Heat, no heat modification needed"),
              "0");
}

TEST_F(BVDefensiveTest, CockpitGyroAndArmoredSlotLines) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetCockpitType(CockpitCommandConsole);
    mech.SetGyroType(GyroHeavyDuty);
    // Only the second argument shows in the line, as the count of 3 slots at 5 points each.
    mech.ArmoredSlotData(3, 3);
    auto lines = Defensive(mech);
    EXPECT_EQ(ValueOf(lines, "Add 25 points for a Command Console"), "25");
    EXPECT_EQ(ValueOf(lines, "Add 30 points for Heavy Duty Gyro"), "30");
    EXPECT_EQ(ValueOf(lines, "Add 5 points per armored critical slot: (5 * 3)"), "15");
    EXPECT_EQ(ValueOf(lines, "Base Defensive Battle Value"), "516.5");  // 446.5 + 25 + 30 + 15

    // Switching to Enhanced Imaging removes the 25-point Command Console addition and subtracts 25
    // instead: 446.5 + 30 + 15 - 25 = 466.5.
    mech.SetCockpitType(CockpitEnhancedImaging);
    lines = Defensive(mech);
    EXPECT_EQ(
        ValueOf(lines,
                "Subtract 25 points due to increased pilot vulnerability caused by Enhanced Imaging Cockpit"),
        "- 25");
    EXPECT_EQ(ValueOf(lines, "Base Defensive Battle Value"), "466.5");

    mech.SetCockpitType(CockpitTorsoMounted);
    lines = Defensive(mech);
    // Centre torso front 20 and rear 7.
    EXPECT_EQ(ValueOf(lines, "Add Center Torso and Center Torso (Rear) armor due to Torso-Mounted Cockpit"),
              "27");
}

TEST_F(BVDefensiveTest, MovementModifierAndSpeedEquipment) {
    struct Case {
        const char* name;
        std::function<void(Mech&)> setUp;
        const char* line;
    };
    // Each case names the line expected for the highest target modifier. Running 8 and jumping 6
    // both reach modifier 3, while jumping 7 reaches 4, one more than running, so jumping wins
    // there.
    const Case cases[] = {
        {"Running8", [](Mech&) {}, "Max target modifier of 3 = defensive movement factor of 1.3"},
        {"JumpingSix", [](Mech& m) { m.SetJumping(6); },
         "Max target modifier of 3 = defensive movement factor of 1.3"},
        {"JumpingSevenBeatsRunning", [](Mech& m) { m.SetJumping(7); },
         "Max target modifier of 4 = defensive movement factor of 1.4"},
        // Jumping 14 gives modifier 5 + 1 = 6, beyond the six factors: the last factor holds.
        {"JumpingBeyondTheTable", [](Mech& m) { m.SetJumping(14); },
         "Max target modifier of 6 = defensive movement factor of 1.5"},
        {"MASC", [](Mech& m) { m.SetMASC(true); },
         "Max target modifier of 4 = defensive movement factor of 1.4"},
        {"MASCAndSupercharger",
         [](Mech& m) {
             m.SetMASC(true);
             m.SetSupercharger(true);
         },
         "Max target modifier of 4 = defensive movement factor of 1.4"},
        {"TSMAlone", [](Mech& m) { m.SetTSM(true); },
         "Max target modifier of 3 = defensive movement factor of 1.3"},
        {"SuperchargerAndTSM",
         [](Mech& m) {
             m.SetSupercharger(true);
             m.SetTSM(true);
         },
         "Max target modifier of 5 = defensive movement factor of 1.5"},
    };
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech);
        c.setUp(mech);
        Value(mech);
        // The movement line carries no value of its own, so its value column must be empty. The
        // second check confirms the line is actually present.
        EXPECT_EQ(ValueOf(DefensiveLines(*mech.BVData()), c.line), "") << c.name;
        EXPECT_TRUE(HasLineStartingWith(DefensiveLines(*mech.BVData()), c.line)) << c.name;
    }

    // A jump of 6 on running 6: T = modifier(6) + 1 = 3.
    Mech mech;
    // Walking 4 runs at 4 + 2 = 6, so the jump of 6 sets the modifier.
    SetUpDesign(mech, 50, 4);
    mech.SetJumping(6);
    Value(mech);
    EXPECT_TRUE(HasLineStartingWith(DefensiveLines(*mech.BVData()),
                                    "Max target modifier of 3 = defensive movement factor of 1.3"));
}

TEST_F(BVDefensiveTest, NullSignatureAndStealthLinesDoNotChangeTheDefensiveValue) {
    Mech plain;
    SetUpDesign(plain);
    // Thirty sinks keep the extra 10 or 20 heat from Null Signature and stealth under the
    // dissipation, so no heat line differs between the two designs.
    plain.SetHSCount(30);
    Value(plain);

    Mech mech;
    SetUpDesign(mech);
    mech.SetHSCount(30);
    mech.SetNullSigSys(true);
    auto lines = Defensive(mech);
    EXPECT_TRUE(HasLineStartingWith(
        lines, "Add 1.5 to defensive movement factor due to Null Sig System: (1.5 * 1.3) = 2.8"));
    // The Null Signature line only reports an adjusted movement factor. The defensive Battle Value
    // must match the plain design's exactly.
    EXPECT_DOUBLE_EQ(mech.DefensiveBV(), plain.DefensiveBV());

    mech.SetArmorType(ArmorStealth);
    lines = Defensive(mech);
    EXPECT_TRUE(HasLineStartingWith(
        lines, "Add 5 to defensive movement factor due to Stealth Armor: (5 * 1.3) = 9.1"));
    EXPECT_DOUBLE_EQ(mech.DefensiveBV(), plain.DefensiveBV());
}

}  // namespace
