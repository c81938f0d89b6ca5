// The cost summary rows of the breakdown window: texts and amounts of the structural rows,
// the weapons list, and the totals that must come to the design's TotalCost.

#include <functional>

#include "ValuationFixture.h"
#include "rules/Vocabulary.h"
#include "valuation/CostSummaryModel.h"

namespace {

// Gives these tests the fixture's design helpers (SetUpDesign, Value, Refresh, Mount).
class CostSummaryTest : public ValuationFixture {};

// The three parts of one summary row that EXPECT_ROW compares.
struct RowText {
    QString desc;
    QString amount;
    bool enabled;
};

// Reads Rows with operator[], so i must lie inside Rows. The parameterised test calls it only when
// row >= 0.
RowText Row(const CostSummary& s, int i) {
    const CostSummaryRow& r = s.Rows[static_cast<size_t>(i)];
    return {r.Desc, r.AmountText(), r.Enabled};
}

// The do/while(0) wrapper makes the macro one statement, and each check is tagged with the row
// index so a failure names its row.
#define EXPECT_ROW(s, i, d, a, e)                                            \
    do {                                                                     \
        const RowText rt = Row((s), (i));                                    \
        EXPECT_EQ(rt.desc.toStdString(), std::string(d)) << "row " << (i);   \
        EXPECT_EQ(rt.amount.toStdString(), std::string(a)) << "row " << (i); \
        EXPECT_EQ(rt.enabled, (e)) << "row " << (i);                         \
    } while (0)

// The reference design fixes the row layout that the case table below indexes by number. Rows 0 to
// 6 are the basic items, 7 to 10 the additional items, and 11 to 16 the specialty items.
TEST_F(CostSummaryTest, ReferenceDesignRowsGroupsAndTotals) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    const CostSummary s = BuildCostSummary(mech);

    EXPECT_EQ(s.TonnageText, "50 tons");
    EXPECT_ROW(s, 0, "Life Support (0 tons)", "50,000 C-Bills", true);
    EXPECT_ROW(s, 1, "Sensors: Standard (0 tons)", "100,000 C-Bills", true);
    EXPECT_ROW(s, 2, "Cockpit: Standard (3 tons)", "200,000 C-Bills", true);
    EXPECT_ROW(s, 3, "Gyro: Standard (3 tons)", "900,000 C-Bills", true);
    EXPECT_ROW(s, 4, "Engine: Standard (12.5 tons)", "833,333 C-Bills", true);
    EXPECT_ROW(s, 5, "Arm and leg actuators (0 tons)", "58,000 C-Bills", true);
    EXPECT_ROW(s, 6, "Musculature: Standard Myomer (0 tons)", "100,000 C-Bills", true);
    // With no CASE fitted, the row keeps the bare "CASE: " text and 0 C-Bills and is disabled,
    // like the specialty rows after it.
    EXPECT_ROW(s, 7, "CASE: ", "0 C-Bills", false);
    EXPECT_ROW(s, 8, "Heat Sinks: 10 Standard (0 tons)", "0 C-Bills", true);
    EXPECT_ROW(s, 9, "Armor: Standard - 136 points (8.5 tons)", "85,000 C-Bills", true);
    EXPECT_ROW(s, 10, "Internal Structure: Standard (5 tons)", "20,000 C-Bills", true);
    EXPECT_ROW(s, 11, "MASC - not installed", "0 C-Bills", false);
    EXPECT_ROW(s, 12, "Jump Jets - none mounted", "0 C-Bills", false);
    EXPECT_ROW(s, 13, "Supercharger - not installed", "0 C-Bills", false);
    EXPECT_ROW(s, 14, "Null Sig System - not installed", "0 C-Bills", false);
    EXPECT_ROW(s, 15, "Turrets - none mounted", "0 C-Bills", false);
    EXPECT_ROW(s, 16, "Component Armor - none used", "0 C-Bills", false);

    // The captions sum their rows. Basic is 50,000 + 100,000 + 200,000 + 900,000 + 833,333 +
    // 58,000 + 100,000 = 2,241,333. Additional is 0 + 0 + 85,000 + 20,000 = 105,000.
    EXPECT_EQ(s.GroupCaption(kCostGroupBasic), "Basic Items - 2,241,333 C-Bills");
    EXPECT_EQ(s.GroupCaption(kCostGroupAdditional), "Additional Items - 105,000 C-Bills");
    EXPECT_EQ(s.GroupCaption(kCostGroupSpecialty), "Specialty Items - 0 C-Bills");
    EXPECT_TRUE(s.WeaponRows.empty());
    // The subtotal is 2,241,333 + 105,000 + 0 = 2,346,333, with no weapons to add.
    EXPECT_EQ(s.SubtotalText(), "2,346,333 C-Bills");
    EXPECT_FALSE(s.ShowConversion);
    // The final cost is 2,346,333 * 1.5 = 3,519,499.5, shown as 3,519,500.
    EXPECT_EQ(s.FinalCostText(), "3,519,500 C-Bills");
    EXPECT_EQ(s.TotalCostText, "3,519,500");
    EXPECT_EQ(s.BVText, QString::number(mech.BattleValue()));
}

// Building the summary only reads the mech. TotalCostText and BVText show the stored fields even
// when they disagree with a fresh calculation, and mech.TotalCost() stays 1,234,567. FinalCost is
// still worked out from the rows, giving 3,519,500.
TEST_F(CostSummaryTest, BuildingChangesNothingAndShowsTheStoredValues) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    mech.Fields().TotalCost = 1234567;  // as a mech file may have left it
    mech.Fields().BattleValue = 987;
    const CostSummary s = BuildCostSummary(mech);
    EXPECT_EQ(s.TotalCostText, "1,234,567");
    EXPECT_EQ(s.BVText, "987");
    EXPECT_EQ(mech.TotalCost(), 1234567);
    EXPECT_EQ(s.FinalCost, 3519500);
}

// One change to the reference design: the rows it shows, and a final cost that is the
// design's TotalCost after the central refresh.
struct SummaryCase {
    // The name becomes the case's suffix in the test name (see INSTANTIATE_TEST_SUITE_P).
    const char* name;
    std::function<void(Mech&)> change;        // before the refresh
    std::function<void(Mech&)> afterRefresh;  // tonnages set directly (none: nullptr)
    int row;                                  // the row to check (-1: none)
    // nullptr skips only the description check for that row; the amount and enabled flag are still
    // checked.
    const char* desc;
    const char* amount;
};

// Runs one test body for every entry of kSummaryCases.
class CostSummaryCaseTest : public ValuationFixture, public ::testing::WithParamInterface<SummaryCase> {};

// The order of steps matters. The change goes in before Refresh, and afterRefresh runs after it,
// so the fields it sets are the ones CalcTotalCost and BuildCostSummary see.
TEST_P(CostSummaryCaseTest, RowTextAndFinalCostAgreeWithTheCostCalculation) {
    const SummaryCase& c = GetParam();
    Mech mech;
    SetUpDesign(mech);
    c.change(mech);
    Refresh(mech);
    if (c.afterRefresh) c.afterRefresh(mech);
    CalcTotalCost(mech);
    const CostSummary s = BuildCostSummary(mech);
    // With row -1 the case checks only that FinalCost and its text equal the design's TotalCost.
    if (c.row >= 0) {
        if (c.desc) {
            EXPECT_EQ(Row(s, c.row).desc.toStdString(), std::string(c.desc));
        }
        EXPECT_EQ(Row(s, c.row).amount.toStdString(), std::string(c.amount));
        EXPECT_TRUE(Row(s, c.row).enabled);
    }
    EXPECT_EQ(s.FinalCost, mech.TotalCost());
    EXPECT_EQ(s.FinalCostText(), CostAmountText(mech.TotalCost()));
}

// Row indexes follow the reference layout: 1 sensors, 2 cockpit, 3 gyro, 4 engine, 6 musculature,
// 7 CASE, 8 heat sinks, 10 structure, 11 MASC, 12 jump jets, 13 supercharger, 14 null signature,
// 15 turrets, 16 component armor.
const SummaryCase kSummaryCases[] = {
    {"ElevenSingleHeatSinks", [](Mech& m) { m.SetHSCount(11); }, nullptr, 8,
     "Heat Sinks: 11 Standard (1 tons)", "2,000 C-Bills"},
    {"FourCompactHeatSinksShowEight",
     [](Mech& m) {
         m.SetHSType(HeatSinkCompact);
         m.SetHSCount(4);
     },
     nullptr, 8, nullptr, "24,000 C-Bills"},
    {"ElevenDoubleHeatSinks",
     [](Mech& m) {
         m.SetHSType(HeatSinkDouble);
         m.SetHSCount(11);
     },
     nullptr, 8, "Heat Sinks: 11 Double (1 tons)", "66,000 C-Bills"},
    {"ClanDoubleHeatSinks",
     [](Mech& m) {
         m.SetHSType(HeatSinkClanDouble);
         m.SetHSCount(12);
     },
     nullptr, 8, "Heat Sinks: 12 Clan Double (2 tons)", "72,000 C-Bills"},
    {"CaseListTwoStandardOneCaseII",
     [](Mech& m) {
         // Fitting one CASE II alone costs 175,000 at 1 ton. So the two standard CASE here add
         // 275,000 - 175,000 = 100,000 and 1 ton between them, and the text counts each kind as
         // "x2" and "x1".
         m.SetCase(LocLeftTorso, CASEStandard);
         m.SetCase(LocRightTorso, CASEStandard);
         m.SetCase(LocCenterTorso, CASEII);
     },
     nullptr, 7, "CASE: CASE x2, CASE II x1 (2 tons)", "275,000 C-Bills"},
    {"CaseIIOnly", [](Mech& m) { m.SetCase(LocLeftTorso, CASEII); }, nullptr, 7, "CASE: CASE II x1 (1 tons)",
     "175,000 C-Bills"},
    {"StealthArmor", [](Mech& m) { m.SetArmorType(ArmorStealth); }, nullptr, -1, nullptr, nullptr},
    {"PatchworkArmor",
     [](Mech& m) {
         m.SetArmorType(ArmorPatchwork);
         m.SetPatchworkArmorType(LocLeftArm, ArmorHardened);
     },
     nullptr, -1, nullptr, nullptr},
    {"EndoSteel", [](Mech& m) { m.SetISType(StructureEndoSteel); }, nullptr, 10,
     "Internal Structure: Endo-Steel (2.5 tons)", "80,000 C-Bills"},
    {"TripleStrengthMyomer", [](Mech& m) { m.SetTSM(true); }, nullptr, 6,
     "Musculature: Tripled Strength Myomer (0 tons)", "800,000 C-Bills"},
    {"CommandConsole", [](Mech& m) { m.SetCockpitType(CockpitCommandConsole); }, nullptr, 2,
     "Cockpit: Standard with Command Console (6 tons)", "500,000 C-Bills"},
    {"XLEngine", [](Mech& m) { m.SetEngineType(EngineFusionXL); }, nullptr, 4, "Engine: XL (6.5 tons)",
     "3,333,333 C-Bills"},
    {"HeavyDutyGyro", [](Mech& m) { m.SetGyroType(GyroHeavyDuty); }, nullptr, 3, "Gyro: Heavy-Duty (6 tons)",
     "3,000,000 C-Bills"},
    {"StandardJumpJets", [](Mech& m) { m.SetJumping(5); }, nullptr, 12, "Jump Jets: Standard - 5 (2.5 tons)",
     "250,000 C-Bills"},
    {"ImprovedJumpJets",
     [](Mech& m) {
         m.SetJumpJetType(JumpJetImproved);
         m.SetJumping(5);
     },
     nullptr, 12, "Jump Jets: Improved - 5 (5 tons)", "625,000 C-Bills"},
    {"MASC", [](Mech& m) { m.SetMASC(true); }, nullptr, 11, "MASC (3 tons)", "750,000 C-Bills"},
    {"Supercharger", [](Mech& m) { m.SetSupercharger(true); }, nullptr, 13, "Supercharger (1.5 tons)",
     "2,500,000 C-Bills"},
    {"NullSignatureSystem", [](Mech& m) { m.SetNullSigSys(true); }, nullptr, 14,
     "Null Signature System (0 tons)", "2,000,000 C-Bills"},
    {"HeadTurretOfHalfATon", [](Mech&) {},
     [](Mech& m) {
         // Turrets are priced by tonnage in these cases: 0.5 tons give 5,000 and the two 0.75-ton
         // turrets, 1.5 tons, give 15,000, so 10,000 per ton.
         m.Fields().HTurret = true;
         m.Fields().HTurretTonnage = 0.5;
     },
     15, "Turrets: 1 (0.5)", "5,000 C-Bills"},
    {"TwoTurretsTogether", [](Mech&) {},
     [](Mech& m) {
         m.Fields().LTTurret = true;
         m.Fields().LTTurretTonnage = 0.75;
         m.Fields().RTTurret = true;
         m.Fields().RTTurretTonnage = 0.75;
     },
     15, "Turrets: 2 (1.5)", "15,000 C-Bills"},
    {"TwelveArmoredSlots", [](Mech&) {}, [](Mech& m) { m.Fields().ArmoredSlots = 12; }, 16,
     "Component Armor - 12 slots", "1,800,000 C-Bills"},
    {"TargetingComputer",
     [](Mech& m) {
         // Against the reference sensors row of 100,000, the computer over two medium lasers
         // raises it to 110,000 and adds 1 ton.
         Mount(m, kMediumLaser, LocRightArm);
         Mount(m, kMediumLaser, LocLeftArm);
         m.SetTargSysType(TargSysTargetingComputer);
     },
     nullptr, 1, "Sensors: Standard with Targeting Computer (1 tons)", "110,000 C-Bills"},
    {"MultiTracII", [](Mech& m) { m.SetTargSysType(TargSysMultiTracII); }, nullptr, 1,
     "Sensors: Multi-Trac II (0.5 tons)", "250,000 C-Bills"},
    {"OmniMech", [](Mech& m) { m.SetMechMod(ModOmniMech); }, nullptr, -1, nullptr, nullptr},
    {"LandAirMech", [](Mech& m) { m.SetMechMod(ModLandAirMech); }, nullptr, -1, nullptr, nullptr},
    {"OmniMechAndLandAirTogetherPayOnce",
     [](Mech& m) {
         // An OmniMech that is also flagged as a LAM:
         // ConversionSurchargeIsAQuarterOfTheSubtotalPaidOnce checks that the surcharge is taken
         // once.
         m.SetMechMod(ModOmniMech);
         m.Fields().IsLAM = true;
     },
     nullptr, -1, nullptr, nullptr},
    {"WeaponsAmmunitionAndArtemis",
     [](Mech& m) {
         Mount(m, kLRM10, LocLeftTorso);
         Mount(m, kLRM10, LocRightTorso);
         Mount(m, kLRM10Ammo, LocLeftTorso);
         m.SetArtemisLRM(1);
     },
     nullptr, -1, nullptr, nullptr},
    {"HatchetsInBothArms",
     [](Mech& m) {
         m.SetPhysicalType(PhysicalHatchet);
         m.SetLAPhysical(true);
         m.SetRAPhysical(true);
     },
     nullptr, -1, nullptr, nullptr},
};

// Names each instance after its case, for example
// Designs/CostSummaryCaseTest.RowTextAndFinalCostAgreeWithTheCostCalculation/ElevenSingleHeatSinks.
INSTANTIATE_TEST_SUITE_P(Designs, CostSummaryCaseTest, ::testing::ValuesIn(kSummaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All three setups give the same single quarter surcharge on the 2,346,333 subtotal. When the LAM
// flag is set alongside OmniMech, the LAM caption is shown, not a second surcharge.
TEST_F(CostSummaryTest, ConversionSurchargeIsAQuarterOfTheSubtotalPaidOnce) {
    struct Case {
        qint16 mod;
        bool alsoLAM;
        const char* desc;
    };
    const Case cases[] = {{ModOmniMech, false, "Omni-mech conversion cost:"},
                          {ModLandAirMech, false, "LAM Conversion Equipment:"},
                          {ModOmniMech, true, "LAM Conversion Equipment:"}};
    for (const Case& c : cases) {
        Mech mech;
        SetUpDesign(mech);
        mech.SetMechMod(c.mod);
        if (c.alsoLAM) mech.Fields().IsLAM = true;
        Value(mech);
        const CostSummary s = BuildCostSummary(mech);
        ASSERT_TRUE(s.ShowConversion);
        EXPECT_EQ(s.ConversionDesc, QString(c.desc));
        EXPECT_EQ(s.Subtotal, 2346333);
        EXPECT_EQ(s.ConversionCostText(), "586,583 C-Bills");  // 586,583.25
        // The sum 2,932,916 is 2,346,333 + 586,583, so the rounded surcharge, not 586,583.25, goes
        // into the final cost.
        EXPECT_EQ(s.FinalCost, 4399374);                       // 1.5 x 2,932,916
        EXPECT_EQ(s.FinalCost, mech.TotalCost());
    }
}

// With this cockpit, row 2 keeps the texts "Cockpit:" and "0 C-Bills". The final cost must still
// match the design's TotalCost.
TEST_F(CostSummaryTest, EnhancedImagingCockpitLeavesItsRowAtTheInitialTexts) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetCockpitType(CockpitEnhancedImaging);
    Value(mech);
    const CostSummary s = BuildCostSummary(mech);
    EXPECT_ROW(s, 2, "Cockpit:", "0 C-Bills", true);
    EXPECT_EQ(s.FinalCost, mech.TotalCost());
}

// ---- The weapons list ----------------------------------------------------------------------

struct WeaponRowText {
    // One weapon row as text, so whole lists can be compared with EXPECT_EQ.
    QString desc, bv, amount;
    bool bold;
    // The defaulted equality compares every field. EXPECT_EQ on vectors uses it, and PrintTo below
    // prints the rows on failure.
    bool operator==(const WeaponRowText&) const = default;
};

// Sits in the same namespace as WeaponRowText so gtest finds it through the argument type.
void PrintTo(const WeaponRowText& r, std::ostream* os) {
    *os << r.desc.toStdString() << " | " << r.bv.toStdString() << " | " << r.amount.toStdString()
        << (r.bold ? " (bold)" : "");
}

// Turns BuildCostSummaryWeapons' rows into comparable texts in the same order, the closing total
// row included.
std::vector<WeaponRowText> WeaponTexts(const Mech& mech) {
    std::vector<WeaponRowText> out;
    for (const CostSummaryWeaponRow& r : BuildCostSummaryWeapons(mech))
        out.push_back({r.Desc, r.BVText, r.AmountText(), r.Bold});
    return out;
}

// The second laser merges into the first laser's "(2)" row even though ammunition was mounted
// between them. Groups keep the order in which each kind first appears. Totals: 92 + 11 = 103 BV
// and 80,000 + 30,000 = 110,000, which is added to the 2,346,333 subtotal.
TEST_F(CostSummaryTest, WeaponsGroupByKindInOrderOfFirstAppearance) {
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    Mount(mech, kMediumLaser, LocLeftArm);
    Value(mech);
    const std::vector<WeaponRowText> expected = {
        {"(2) Medium Laser (2 tons)", "92", "80,000 C-Bills", false},
        {"(1) LRM 10 Ammo (1 tons)", "11", "30,000 C-Bills", false},
        {"Total weapon cost:", "103", "110,000 C-Bills", true},
    };
    EXPECT_EQ(WeaponTexts(mech), expected);
    const CostSummary s = BuildCostSummary(mech);
    EXPECT_EQ(s.WeaponTotal, 110000);
    EXPECT_EQ(s.Subtotal, 2346333 + 110000);
    EXPECT_EQ(s.FinalCost, mech.TotalCost());
}

// Each tech base 0 to 4 is tried. Only bases for which gIsMixedTechBase is true add the "(C)" or
// "(IS)" tag, and the amount is 800,000 either way.
TEST_F(CostSummaryTest, MixedTechDesignsMarkEveryWeaponRow) {
    for (qint16 techBase = 0; techBase <= 4; ++techBase) {
        Mech mech;
        SetUpDesign(mech, 50, 5, techBase);
        Mount(mech, kClanERLarge, LocRightArm);
        Mount(mech, kClanERLarge, LocRightTorso);
        Mount(mech, kMediumLaser, LocLeftArm);
        Value(mech);
        const std::vector<WeaponRowText> rows = WeaponTexts(mech);
        ASSERT_EQ(rows.size(), 3u);
        if (gIsMixedTechBase(techBase)) {
            EXPECT_EQ(rows[0].desc, "(2) (C) ER Large Laser (8 tons)") << techBase;
            EXPECT_EQ(rows[1].desc, "(1) (IS) Medium Laser (1 tons)") << techBase;
        } else {
            EXPECT_EQ(rows[0].desc, "(2) ER Large Laser (8 tons)") << techBase;
            EXPECT_EQ(rows[1].desc, "(1) Medium Laser (1 tons)") << techBase;
        }
        EXPECT_EQ(rows[0].amount, "800,000 C-Bills");
    }
}

// A hatchet in the left arm only gives one row for 4 tons, 15 BV and 20,000 C-Bills, then the
// total row.
TEST_F(CostSummaryTest, HatchetAloneFillsTheFirstRow) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetPhysicalType(PhysicalHatchet);
    mech.SetLAPhysical(true);
    Value(mech);
    const std::vector<WeaponRowText> expected = {
        {"Hatchet - Left Arm (4 tons)", "15", "20,000 C-Bills", false},
        {"Total weapon cost:", "15", "20,000 C-Bills", true},
    };
    EXPECT_EQ(WeaponTexts(mech), expected);
    EXPECT_EQ(BuildCostSummary(mech).FinalCost, mech.TotalCost());
}

// Both arms carry 8 tons together, but each hatchet gets its own row priced on its 4 tons: 20,000
// each, 40,000 in total and 15 + 15 = 30 BV.
TEST_F(CostSummaryTest, EachArmsPhysicalWeaponIsPricedOnItsOwnTonnage) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetPhysicalType(PhysicalHatchet);
    mech.SetLAPhysical(true);
    mech.SetRAPhysical(true);
    Value(mech);
    ASSERT_DOUBLE_EQ(mech.PhysicalTonnage(), 8.0);
    const std::vector<WeaponRowText> expected = {
        {"Hatchet - Left Arm (4 tons)", "15", "20,000 C-Bills", false},
        {"Hatchet - Right Arm (4 tons)", "15", "20,000 C-Bills", false},
        {"Total weapon cost:", "30", "40,000 C-Bills", true},
    };
    EXPECT_EQ(WeaponTexts(mech), expected);
    EXPECT_EQ(BuildCostSummary(mech).FinalCost, mech.TotalCost());
}

// The Artemis row sits between the weapons row and the total, with 0 BV. The total's 800,000 is
// the four launchers' 400,000 plus Artemis' 400,000, and all 360 BV come from the launchers.
TEST_F(CostSummaryTest, ArtemisRowFollowsTheWeapons) {
    Mech mech;
    SetUpDesign(mech, 75, 4);
    for (qint16 loc : {LocLeftTorso, LocRightTorso, LocLeftArm, LocRightArm}) Mount(mech, kLRM10, loc);
    mech.SetArtemisLRM(1);
    Value(mech);
    ASSERT_EQ(mech.ArtemisCost(), 400000);
    const std::vector<WeaponRowText> rows = WeaponTexts(mech);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (WeaponRowText{"Artemis FCS", "0", "400,000 C-Bills", false}));
    EXPECT_EQ(rows[2], (WeaponRowText{"Total weapon cost:", "360", "800,000 C-Bills", true}));
}

// Each row's BV is rounded half to even before it is added: 7.5 gives 8 and 6.5 gives 6, so the
// total is 14. Rounding halves up would give 8 + 7 = 15.
TEST_F(CostSummaryTest, TotalBattleValueAddsEachRowRoundedToEven) {
    gWeapons[kPlainGun].bv = 7.5;
    gWeapons[kTCGun25].bv = 6.5;
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kPlainGun, LocRightArm);
    Mount(mech, kTCGun25, LocLeftArm);
    Value(mech);
    const std::vector<WeaponRowText> rows = WeaponTexts(mech);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].bv, "7.5");
    EXPECT_EQ(rows[1].bv, "6.5");
    EXPECT_EQ(rows[2].bv, "14");
}

TEST_F(CostSummaryTest, NoWeaponsGiveAnEmptyList) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetLAPhysical(true);  // an arm flag without a physical weapon type
    Value(mech);
    // With no weapons and no physical weapon type, the list is empty, with no lone total row.
    EXPECT_TRUE(BuildCostSummaryWeapons(mech).empty());
}

// Index 5000 lies outside the weapon database. BuildCostSummary must throw, of any exception type,
// rather than return a summary.
TEST_F(CostSummaryTest, AWeaponOutsideTheDatabaseFailsToTheCaller) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    MountedWeapon bad;
    bad.WeaponDbIndex = 5000;
    mech.Fields().Weapons.push_back(bad);
    EXPECT_ANY_THROW(BuildCostSummary(mech));
}

}  // namespace
