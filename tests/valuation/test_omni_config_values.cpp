// Recalculating the stored values of every OmniMech configuration: each configuration is
// valued with its own armored slots, targeting computer and turret, from tonnages
// calculated afresh, and the configuration shown before is live again afterwards.

#include "valuation/OmniFixture.h"

namespace {

class MechOmniTest : public OmniFixture {};

TEST_F(MechOmniTest, RecalculatingAllCountsEachConfigurationsOwnArmoredSlots) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    ASSERT_TRUE(mech().AddNewVariant("B"));
    FitPrime();
    const qint16 primeBV = mech().BattleValue();
    const qint32 primeCost = mech().TotalCost();
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    FitA();
    const qint16 aBV = mech().BattleValue();
    const qint32 aCost = mech().TotalCost();
    ASSERT_TRUE(mech().ChangeOmniConfig("B", true));
    Recalc();
    const qint16 bBV = mech().BattleValue();
    const qint32 bCost = mech().TotalCost();
    ASSERT_TRUE(mech().ChangeOmniConfig("Prime", true));
    Recalc();

    for (qint16 i = 0; i < 3; ++i) {
        mech().Fields().ConfigBV[i] = 0;
        mech().Fields().ConfigCost[i] = 0;
    }
    ASSERT_TRUE(RecalcAllOmniConfigs(mech()));
    EXPECT_EQ(mech().CurrentConfig(), "Prime");
    EXPECT_EQ(mech().WeaponCount(), 3);
    EXPECT_EQ(mech().GetOmniBV(0), primeBV);
    EXPECT_EQ(mech().GetOmniBV(1), aBV);
    EXPECT_EQ(mech().GetOmniBV(2), bBV);
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);
    EXPECT_EQ(mech().GetOmniCost(1), aCost);  // with the price of its armored slot
    EXPECT_EQ(mech().GetOmniCost(2), bCost);
    EXPECT_EQ(mech().ArmoredSlots(), 1);  // Prime's own count again
    // The live values are Prime's too, so that storing Prime again keeps them.
    EXPECT_EQ(mech().BattleValue(), primeBV);
    EXPECT_EQ(mech().TotalCost(), primeCost);
    ASSERT_TRUE(mech().SaveCurrentConfig());
    EXPECT_EQ(mech().GetOmniBV(0), primeBV);
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);
}

// A version-1 file stores the tonnages and totals as its writer last saw them; the values
// of every configuration come from tonnages calculated afresh, whatever the file held.
TEST_F(MechOmniTest, RecalculatingAllIgnoresTheStoredTonnagesOfTheFile) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    FitPrime();
    const qint16 primeBV = mech().BattleValue();
    const qint32 primeCost = mech().TotalCost();
    const double armorTons = mech().ArmorTonnage();
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    FitA();
    const qint16 aBV = mech().BattleValue();
    const qint32 aCost = mech().TotalCost();
    ASSERT_TRUE(mech().ChangeOmniConfig("Prime", true));
    Recalc();

    // Figures no calculation gives, as a damaged or foreign file may hold them.
    MechFields& f = mech().Fields();
    f.ArmorTonnage = 0;
    f.ArmorPoints = 0;
    f.EngineTonnage = 0;
    f.ISTonnage = 40;
    f.HSTonnage = 0;
    f.TotalTonnage = 0;
    f.FreeTonnage = 0;
    ASSERT_TRUE(RecalcAllOmniConfigs(mech()));
    EXPECT_EQ(mech().GetOmniBV(0), primeBV);
    EXPECT_EQ(mech().GetOmniBV(1), aBV);
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);
    EXPECT_EQ(mech().GetOmniCost(1), aCost);
    // The live design holds the calculated figures too, so that a save writes them.
    EXPECT_EQ(mech().ArmorTonnage(), armorTons);
    EXPECT_EQ(mech().BattleValue(), primeBV);
    EXPECT_EQ(mech().TotalCost(), primeCost);
}

// The targeting computer and turret weigh (and cost) what the configuration's own weapons
// need, not what the weapons of the configuration shown before it needed.
TEST_F(MechOmniTest, RecalculatingAllPricesEachConfigurationsOwnComputerAndTurret) {
    std::optional<MountedWeapon> fetched;
    BuildLockedChassis();
    mech().SetHTurret(true);
    ASSERT_TRUE(mech().AddNewVariant("A"));
    // Prime: a computer linking the base laser and an LRM (6 tons: 2 tons of computer) and
    // a turret-mounted laser in the head.
    Place(kLRM10, LocRightTorso, 0, 2);
    const qint16 turretLaser = Place(kMediumLaser, LocHead, 3);
    ASSERT_TRUE((fetched = mech().WeaponByInstance(turretLaser)));
    fetched->TurretMounted = true;
    mech().ReplaceWeapon(*fetched);
    mech().SetTargSysType(TargSysTargetingComputer);
    Recalc();
    const qint32 primeCost = mech().TotalCost();
    // A: the computer links the base laser only (1 ton), nothing in the turret.
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    mech().SetTargSysType(TargSysTargetingComputer);
    Recalc();
    const qint32 aCost = mech().TotalCost();
    ASSERT_NE(aCost, primeCost);
    ASSERT_TRUE(mech().ChangeOmniConfig("Prime", true));
    Recalc();
    ASSERT_EQ(mech().TotalCost(), primeCost);

    ASSERT_TRUE(RecalcAllOmniConfigs(mech()));
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);
    EXPECT_EQ(mech().GetOmniCost(1), aCost);
    // Prime is live again with its own tonnages.
    EXPECT_EQ(mech().TargSysTonnage(), 2.0);
    EXPECT_EQ(mech().HTurretTonnage(), 0.5);
}

}  // namespace
