// The C-bill price of a design: the 50-ton reference design and one change at a time.

#include <functional>
#include <stdexcept>

#include "ValuationFixture.h"
#include "rules/Vocabulary.h"

namespace {

// Adds nothing to ValuationFixture; the tests below share its setup and its helpers, such as
// SetUpDesign and CalcTotalCost.
class MechCostTest : public ValuationFixture {};

// 50 tons, rating 250 fusion, 3-ton standard gyro, ten single heat sinks, 8.5 tons of
// standard armor, every arm actuator, no weapons: 2,346,333 before the tonnage factor
// (the engine 833,333 of it), 3,519,500 after (1.5 x 2,346,333 = 3,519,499.5, to even).
TEST_F(MechCostTest, ReferenceDesignCosts3519500) {
    Mech mech;
    SetUpDesign(mech);
    // These assertions pin the reference design's engine rating, gyro tonnage and armor tonnage,
    // so a changed SetUpDesign fails here rather than showing up as a wrong price.
    ASSERT_EQ(mech.EngineRating(), 250);
    ASSERT_DOUBLE_EQ(mech.GyroTonnage(), 3.0);
    ASSERT_DOUBLE_EQ(mech.ArmorTonnage(), 8.5);
    CalcTotalCost(mech);
    EXPECT_EQ(mech.TotalCost(), 3519500);

    // Without an engine price the design costs 1,513,000 x 1.5: the engine was 833,333.
    mech.Fields().EngineType = 99;
    CalcTotalCost(mech);
    EXPECT_EQ(mech.TotalCost(), 2269500);
}

// CalcTotalCost must build the total from the design each time; if it added onto the stored
// TotalCost, the second call would give more than the first.
TEST_F(MechCostTest, RunningTwiceGivesTheSameCost) {
    Mech mech;
    SetUpDesign(mech);
    CalcTotalCost(mech);
    const qint32 first = mech.TotalCost();
    CalcTotalCost(mech);
    EXPECT_EQ(mech.TotalCost(), first);
}

// One row of the change table. Its name is also the test's name through the generator at
// INSTANTIATE_TEST_SUITE_P, so each name must be unique and use only letters, digits and
// underscores.
struct CostCase {
    const char* name;
    std::function<void(Mech&)> change;
    qint32 expected;  // after the tonnage factor of 1.5
};

// Joins the valuation fixture to GoogleTest's parameter interface, so each CostCase runs as its
// own test.
class MechCostChangeTest : public ValuationFixture, public ::testing::WithParamInterface<CostCase> {};

TEST_P(MechCostChangeTest, OneChangeFromTheReferenceDesign) {
    Mech mech;
    SetUpDesign(mech);
    GetParam().change(mech);
    Refresh(mech);
    CalcTotalCost(mech);
    // The row's name goes into the failure message, so a wrong price names its case.
    EXPECT_EQ(mech.TotalCost(), GetParam().expected) << GetParam().name;
}

// Each expected value: (2,346,333 + the change's price) x 1.5, a half to the even neighbour.
const CostCase kCostCases[] = {
    {"OneMoreSingleHeatSink", [](Mech& m) { m.SetHSCount(11); }, 3522500},
    {"ElevenDoubleHeatSinks",
     [](Mech& m) {
         // The eleven doubles add 66,000 before the factor: (2,346,333 + 66,000) x 1.5 =
         // 3,618,499.5, which goes to 3,618,500.
         m.SetHSType(HeatSinkDouble);
         m.SetHSCount(11);
     },
     3618500},
    {"FiveCompactHeatSinks",
     [](Mech& m) {
         // Five compact sinks add 30,000: 2,376,333 x 1.5 = 3,564,499.5, which goes to the even
         // 3,564,500.
         m.SetHSType(HeatSinkCompact);
         m.SetHSCount(5);
     },
     3564500},
    {"StandardJumpJets", [](Mech& m) { m.SetJumping(5); }, 3894500},
    {"ImprovedJumpJets",
     [](Mech& m) {
         // Improved jets add 625,000 before the factor. That is two and a half times the 250,000
         // implied by the standard row's 3,894,500.
         m.SetJumpJetType(JumpJetImproved);
         m.SetJumping(5);
     },
     4457000},
    {"EnhancedImagingCockpitHasNoPrice", [](Mech& m) { m.SetCockpitType(CockpitEnhancedImaging); }, 3219500},
    {"CommandConsole", [](Mech& m) { m.SetCockpitType(CockpitCommandConsole); }, 3969500},
    {"TwoCaseOneCaseII",
     [](Mech& m) {
         // The two CASE and the one CASE II together add 275,000 before the factor.
         m.SetCase(LocLeftTorso, CASEStandard);
         m.SetCase(LocRightTorso, CASEStandard);
         m.SetCase(LocCenterTorso, CASEII);
     },
     3932000},
    {"OmniMechSurcharge", [](Mech& m) { m.SetMechMod(ModOmniMech); }, 4399374},
    {"LandAirMechSurcharge", [](Mech& m) { m.SetMechMod(ModLandAirMech); }, 4399374},
    {"UtilityMechHasNoSurcharge", [](Mech& m) { m.SetMechMod(ModUtilityMech); }, 3519500},
    {"TripleStrengthMyomer", [](Mech& m) { m.SetTSM(true); }, 4569500},
    {"EndoSteel", [](Mech& m) { m.SetISType(StructureEndoSteel); }, 3609500},
    {"Reinforced", [](Mech& m) { m.SetISType(StructureReinforced); }, 3969500},
    {"HeavyDutyGyro", [](Mech& m) { m.SetGyroType(GyroHeavyDuty); }, 6669500},
    {"FerroFibrousArmor", [](Mech& m) { m.SetArmorType(ArmorFerroFibrous); }, 3632000},
    {"PatchworkArmor",
     [](Mech& m) {
         m.SetArmorType(ArmorPatchwork);
         // Patchwork, with hardened armor on the left arm, adds 17,500 before the factor.
         m.SetPatchworkArmorType(LocLeftArm, ArmorHardened);
     },
     3545750},
    // Each arm pays for its own hatchet (4 tons each at 50 tons), not for both.
    {"HatchetsInBothArms",
     [](Mech& m) {
         m.SetPhysicalType(PhysicalHatchet);
         m.SetLAPhysical(true);
         m.SetRAPhysical(true);
     },
     3579500},
    {"HatchetInLeftArm",
     [](Mech& m) {
         // One hatchet adds 20,000, half of the pair's 40,000.
         m.SetPhysicalType(PhysicalHatchet);
         m.SetLAPhysical(true);
     },
     3549500},
    {"ArmFlagsWithoutPhysicalWeapon",
     [](Mech& m) {
         // Without SetPhysicalType the arm flags alone add nothing, and the price stays the
         // reference design's.
         m.SetLAPhysical(true);
         m.SetRAPhysical(true);
     },
     3519500},
    {"TwoArmoredSlots", [](Mech& m) { m.ArmoredSlotData(2, 2); }, 3969500},
    {"NullSignatureSystem", [](Mech& m) { m.SetNullSigSys(true); }, 6519500},
    {"Supercharger", [](Mech& m) { m.SetSupercharger(true); }, 7269500},
    {"MASC", [](Mech& m) { m.SetMASC(true); }, 4644500},
    {"TargetingComputerWithOneLaser",
     [](Mech& m) {
         Mount(m, kMediumLaser, LocLeftArm);
         // The laser and the computer add 50,000 together; with the laser at 40,000, the computer
         // costs 10,000.
         m.SetTargSysType(TargSysTargetingComputer);
     },
     3594500},
    {"MultiTracII", [](Mech& m) { m.SetTargSysType(TargSysMultiTracII); }, 3744500},
    {"VariableRangeTargeting", [](Mech& m) { m.SetTargSysType(TargSysVariableRange); }, 4869500},
    {"HeadTurretWithLaser",
     [](Mech& m) {
         const qint16 id = Mount(m, kMediumLaser, LocHead);
         // The optional holds its own MountedWeapon, so the turret flag reaches the design only
         // when ReplaceWeapon stores this copy back.
         std::optional<MountedWeapon> fetched = m.WeaponByInstance(id);
         fetched->TurretMounted = true;
         m.ReplaceWeapon(*fetched);
         // The laser's 40,000 plus the head turret's 5,000 give the same 3,587,000 as the right
         // torso turret.
         m.SetHTurret(true);
     },
     3587000},
    // Only the right torso turret: half a ton (5,000) once, besides the laser's 40,000.
    {"RightTorsoTurretWithLaser",
     [](Mech& m) {
         const qint16 id = Mount(m, kMediumLaser, LocRightTorso);
         std::optional<MountedWeapon> fetched = m.WeaponByInstance(id);
         fetched->TurretMounted = true;
         m.ReplaceWeapon(*fetched);
         m.SetRTTurret(true);
     },
     3587000},
    {"ArtemisIVOnLongRangeLauncher",
     [](Mech& m) {
         Mount(m, kLRM10, LocRightTorso);
         // The launcher and its Artemis IV add 200,000 before the factor.
         m.SetArtemisLRM(ArtemisIV);
     },
     3819500},
    {"ArtemisVOnShortRangeLauncher",
     [](Mech& m) {
         Mount(m, kSRM6, LocRightTorso);
         m.SetArtemisSRM(ArtemisV);
     },
     4014500},
    {"WeaponsAndAmmunitionAtFullPrice",
     [](Mech& m) {
         Mount(m, kLRM10, LocRightTorso);
         Mount(m, kLRM10Ammo, LocRightTorso);
         Carry(m, kLRM10Ammo);
     },
     3759500},
    {"InternalCombustionEngine", [](Mech& m) { m.SetEngineType(EngineICE); }, 2582000},
};

INSTANTIATE_TEST_SUITE_P(Changes, MechCostChangeTest, ::testing::ValuesIn(kCostCases),
                         [](const ::testing::TestParamInfo<CostCase>& info) { return info.param.name; });

TEST_F(MechCostTest, FractionalAmmunitionStillPaysTheFullPrice) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetFractionalAccounting(true);
    const qint16 id = Mount(mech, kLRM10Ammo, LocLeftTorso);
    mech.AdjustAmmoLoad(id, 6);
    Refresh(mech);
    CalcTotalCost(mech);
    // Fractional armor: 136 / 16 = 8.5 tons as before; the ammunition adds its 30,000.
    EXPECT_EQ(mech.TotalCost(), 3564500);
}

TEST_F(MechCostTest, PriceBeyondThirtyTwoBitsStopsWithOverflow) {
    // The sum before the factor, 2,000,000,000 + 2,346,333 = 2,002,346,333, still fits a qint32.
    // Times 1.5 it is 3,003,519,499.5, which passes 2,147,483,647.
    gWeapons[kPlainGun].cost = 2000000000;
    Mech mech;
    SetUpDesign(mech);
    Mount(mech, kPlainGun, LocLeftArm);
    EXPECT_THROW(CalcTotalCost(mech), std::overflow_error);
    // The sum reached before the failing step stays.
    EXPECT_GT(mech.TotalCost(), 2000000000);
}

TEST_F(MechCostTest, OmniMechWithoutLockedBaseLeavesConfigurationCostsAlone) {
    Mech mech;
    SetUpDesign(mech);
    // 4,399,374 is 2,932,916 x 1.5, where 2,932,916 is 2,346,333 x 1.25 with its quarter dropped.
    mech.SetMechMod(ModOmniMech);
    CalcTotalCost(mech);
    // With the base not locked, CalcTotalCost stores no per-configuration cost.
    EXPECT_TRUE(mech.Fields().ConfigCost.empty());
    EXPECT_EQ(mech.TotalCost(), 4399374);
}

}  // namespace
