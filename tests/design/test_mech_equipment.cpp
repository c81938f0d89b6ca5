// Equipment tonnages: weapons and ammunition, targeting computer, Artemis, turrets, power
// amplifiers and armored components.

#include "DesignFixture.h"
#include "rules/CostConstants.h"

namespace {

class MechEquipment : public DesignFixture {};

// Artemis is set and the engine type that draws power amplifiers is chosen, but with no weapons
// every equipment tonnage and the Artemis cost stay zero after a full recalculation.
TEST_F(MechEquipment, EmptyListWeighsNothing) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArtemisSRM(1);
    m.SetArtemisLRM(2);
    m.SetEngineType(11);
    m.ReCalcAllTonnages();
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 0.0);
    EXPECT_DOUBLE_EQ(m.LTTurretTonnage() + m.RTTurretTonnage() + m.HTurretTonnage(), 0.0);
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 0.0);
    EXPECT_DOUBLE_EQ(m.Fields().ArtemisTonnage, 0.0);
    EXPECT_EQ(m.ArtemisCost(), 0);
}

TEST_F(MechEquipment, AmmunitionWeighsByTheShotOnlyUnderFractionalAccounting) {
    Mech m;
    SetUpDesign(m, 50, 4);
    // Setting 100 shots per ton in the shared weapon table makes the fractions exact: 50 shots are
    // half a ton, charged as a full ton unless fractional accounting is on.
    gWeapons[kLRMAmmo].shotsperton = 100;
    const qint16 id = Add(m, kLRMAmmo);
    m.AdjustAmmoLoad(id, 50);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 1.0);
    // Without an explicit recalculation, the reported ammunition tonnage follows the accounting
    // mode, and 25 shots then weigh 0.25.
    m.SetFractionalAccounting(true);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 0.5);
    m.AdjustAmmoLoad(id, 25);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 0.25);
}

// The AC10 and the medium laser make 13 tons of linkable weapons, and the LRM10 is left out.
// System 7 gives 4 tons and system 8 gives 3; for tech bases 3 and 4 the system chosen decides,
// not the tech base. TCSize and DetermineTCSize report the same whole number of tons.
TEST_F(MechEquipment, TargetingComputerByTechBase) {
    struct Case {
        qint16 techBase, targSys;
        double tons;
    } cases[] = {{0, 7, 4.0}, {2, 7, 4.0}, {1, 8, 3.0}, {3, 8, 3.0}, {3, 7, 4.0}, {4, 7, 4.0}, {4, 8, 3.0}};
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 75, 4, c.techBase);
        Add(m, kAC10);         // 12 tons, linkable
        Add(m, kMediumLaser);  // 1 ton, linkable
        Add(m, kLRM10);        // not linkable
        m.SetTargSysType(c.targSys);
        SCOPED_TRACE(testing::Message() << "tech " << c.techBase << " system " << c.targSys);
        EXPECT_DOUBLE_EQ(m.TargSysTonnage(), c.tons);
        EXPECT_EQ(m.TCSize(), static_cast<qint16>(c.tons));
        EXPECT_EQ(m.DetermineTCSize(), static_cast<qint16>(c.tons));
    }
}

TEST_F(MechEquipment, OtherTargetingSystems) {
    Mech m;
    SetUpDesign(m, 75, 4);
    Add(m, kAC10);
    m.SetTargSysType(7);
    // 12 tons of AC10 under system 7 give exactly 3 tons, with no rounding needed.
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 3.0);
    m.SetTargSysType(3);
    // Systems 3 and 6 weigh half a ton here and are not sized as targeting computers; system 1
    // weighs nothing.
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 0.5);
    EXPECT_EQ(m.DetermineTCSize(), 0);
    m.SetTargSysType(6);
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 0.5);
    m.SetTargSysType(1);
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 0.0);
}

TEST_F(MechEquipment, TargetingComputerFollowsTheWeaponList) {
    Mech m;
    SetUpDesign(m, 75, 4);
    m.SetTargSysType(7);
    const qint16 id = Add(m, kLargeLaser);
    // Adding or removing a weapon recomputes the computer weight; with the list empty, both the
    // tonnage and the size fall to 0.
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 2.0);
    m.RemoveWeapon(id);
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 0.0);
    EXPECT_EQ(m.TCSize(), 0);
}

TEST_F(MechEquipment, Artemis) {
    Mech m;
    SetUpDesign(m, 75, 4);
    for (int i = 0; i < 3; ++i) Add(m, kSRM6);
    Add(m, kLRM10);
    // Type 2 on the three SRM6 costs 1.5 tons each, 4.5 in all, plus one ArtemisV per launcher;
    // the LRM10 is not counted until the LRM type is set.
    m.SetArtemisSRM(2);
    EXPECT_DOUBLE_EQ(m.Fields().ArtemisTonnage, 4.5);
    EXPECT_EQ(m.ArtemisCost(), 3 * Costs().ArtemisV);
    m.SetArtemisSRM(0);
    m.SetArtemisLRM(1);
    EXPECT_DOUBLE_EQ(m.Fields().ArtemisTonnage, 1.0);
    EXPECT_EQ(m.ArtemisCost(), Costs().ArtemisIV);
    // Type 1 on both families charges one ton and one ArtemisIV per launcher, so three SRM6 and
    // one LRM10 give 4.0 tons.
    m.SetArtemisSRM(1);
    EXPECT_DOUBLE_EQ(m.Fields().ArtemisTonnage, 4.0);
    EXPECT_EQ(m.ArtemisCost(), 4 * Costs().ArtemisIV);

    Mech none;
    SetUpDesign(none, 75, 4);
    for (int i = 0; i < 3; ++i) Add(none, kSRM6);
    // An LRM Artemis type with no LRM launchers adds nothing, even with SRMs present.
    none.SetArtemisLRM(1);
    EXPECT_DOUBLE_EQ(none.Fields().ArtemisTonnage, 0.0);
    EXPECT_EQ(none.ArtemisCost(), 0);
}

TEST_F(MechEquipment, Turrets) {
    std::optional<MountedWeapon> fetched;
    struct Case {
        bool fractional;
        bool allocated;
        double lt;
    } cases[] = {{false, true, 1.0}, {true, true, 0.8}, {false, false, 0.0}};
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 75, 4);
        m.SetFractionalAccounting(c.fractional);
        m.SetLTTurret(true);
        for (qint16 index : {kLargeLaser, kSRM6}) {
            const qint16 id = Add(m, index);
            // AlterWeapon puts the weapon in location 1, placed or not as the case says.
            // WeaponByInstance returns a copy held in the optional, so the turret flag reaches the
            // design only through ReplaceWeapon.
            m.AlterWeapon(id, 1, 0, c.allocated);
            ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
            fetched->TurretMounted = true;
            m.ReplaceWeapon(*fetched);
        }
        // The large laser and the SRM6 give 0.8 tons of left torso turret under fractional
        // accounting and 1.0 otherwise; unplaced weapons add no turret weight.
        m.CalcTurretTonnage();
        EXPECT_DOUBLE_EQ(m.LTTurretTonnage(), c.lt);
        EXPECT_DOUBLE_EQ(m.RTTurretTonnage(), 0.0);
        EXPECT_DOUBLE_EQ(m.HTurretTonnage(), 0.0);
    }
}

TEST_F(MechEquipment, TurretWeightFollowsTheWeaponLocation) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    SetUpDesign(m, 75, 4);
    const qint16 head = Add(m, kMediumLaser);
    const qint16 right = Add(m, kPPC);
    const qint16 arm = Add(m, kPPC);
    // The medium laser goes to location 7, one PPC to location 4 and the other PPC to location 0,
    // which feeds none of the three turret totals.
    m.AlterWeapon(head, 7, 3, true);
    m.AlterWeapon(right, 4, 0, true);
    m.AlterWeapon(arm, 0, 0, true);
    for (qint16 id : {head, right, arm}) {
        ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
        fetched->TurretMounted = true;
        m.ReplaceWeapon(*fetched);
    }
    m.SetHTurret(false);  // the turret flags are not consulted
    EXPECT_DOUBLE_EQ(m.HTurretTonnage(), 0.5);
    // Each turret weight comes from the turret-mounted weapons in its own location: the head's
    // medium laser gives 0.5 and the PPC in location 4 gives 1.0.
    EXPECT_DOUBLE_EQ(m.RTTurretTonnage(), 1.0);
    EXPECT_DOUBLE_EQ(m.LTTurretTonnage(), 0.0);
}

TEST_F(MechEquipment, PowerAmplifiersOnlyForIceEngines) {
    Mech m;
    SetUpDesign(m, 75, 4);
    Add(m, kPPC);
    Add(m, kLargeLaser);  // 12 tons of energy weapons
    Add(m, kAC10);        // ballistic: not counted
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 0.0);
    m.SetEngineType(11);
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 2.0);
    m.SetFractionalAccounting(true);
    m.ReCalcAllTonnages();
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 1.2);
    m.SetEngineType(12);
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 1.2);
    m.SetEngineType(0);
    EXPECT_DOUBLE_EQ(m.PowerAmpTonnage(), 0.0);
}

// The design has no chassis set up. ArmoredSlotData(5, 4) records 2.5 tons and 4 armored slots,
// and the total tonnage then holds only that 2.5.
TEST_F(MechEquipment, ArmoredComponents) {
    Mech m;
    m.ArmoredSlotData(5, 4);
    EXPECT_DOUBLE_EQ(m.Fields().ArmoredCompTonnage, 2.5);
    EXPECT_EQ(m.ArmoredSlots(), 4);
    m.CalcTotalTonnage();
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 2.5);
}

TEST_F(MechEquipment, WeaponIndexOutsideTheTableFails) {
    Mech m;
    SetUpDesign(m, 50, 4);
    // A weapon entry whose table index lies past the weapon table makes the full recalculation
    // throw out_of_range.
    m.Fields().Weapons[0].WeaponDbIndex = 999;
    EXPECT_THROW(m.ReCalcAllTonnages(), std::out_of_range);
}

}  // namespace
