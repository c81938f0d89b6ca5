// OmniMech configurations on the headless design workspace: locking the base chassis,
// three configurations that each keep their own weapons, slots, heat sinks, jump jets,
// CASE, actuators, history, Battle Value and cost; switching, deleting, recalculating all,
// and the refusals of names the design does not have.

#include "common/Log.h"
#include "design/ArmoredSlotCount.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "valuation/ValuationFixture.h"
#include "support/EditorModelAccess.h"

namespace {

class MechOmniTest : public ValuationFixture {
protected:
    Mech& mech() { return ws.CurrentMech(); }
    LocationSlots& grid(int loc) { return ws.Slots(loc); }

    // Adds a weapon-list item and places it into `size` slots of a location.
    qint16 Place(qint16 index, qint16 loc, int slot, int size = 1, bool rear = false) {
        const qint16 id = Mount(mech(), index, loc, rear);
        mech().AlterWeapon(id, loc, static_cast<qint16>(slot), true);
        for (int j = 0; j < size; ++j) {
            grid(loc).ChangeCrit(gWeapons[index].name, slot + j, true, false, false, true, false,
                                 QString::number(id));
            grid(loc).SlotRearMounted(slot + j, rear);
        }
        return id;
    }

    void PlaceSpecial(int loc, int slot, const QString& text, const QString& itemID) {
        grid(loc).ChangeCrit(text, slot, false, true, false, true, false, itemID);
    }

    // The main window's refresh: tonnages, armored slots, cost, Battle Value.
    void Recalc() {
        ws.UpdateAllTonnages();
        CountArmoredSlots(mech());
        mech().CalcTotalCost();
        mech().CalcBV();
    }

    // A 50-ton OmniMech chassis with a laser in the left arm, structure, heat sink and
    // armor slots in the left torso, the engine in the centre torso; locked, with the
    // first configuration "Prime".
    void BuildLockedChassis() {
        SetUpDesign(mech());
        mech().SetMechMod(ModOmniMech);
        PlaceSpecial(LocLeftTorso, 0, "Endo Steel", "cIS1");
        PlaceSpecial(LocLeftTorso, 1, "Heat Sink", "cHS1");
        PlaceSpecial(LocLeftTorso, 2, "Ferro-Fibrous", "cArm2");
        grid(LocLeftTorso).SlotArmored(1, true);
        PlaceSpecial(LocCenterTorso, 0, "Fusion Engine", "cEng");
        Place(kMediumLaser, LocLeftArm, 4);
        mech().Fields().OmniBaseHistory.Texts[0] = "Base Maker";
        mech().Fields().OmniBaseHistory.Texts[2] = "Base Location";
        mech().SetHistoryData(0, "Base Maker");
        mech().SetHistoryData(2, "Base Location");
        Recalc();
        ASSERT_TRUE(mech().LockBaseOmni());
        ASSERT_TRUE(mech().AddNewVariant("Prime"));
        mech().SetInitialOmniConfig("Prime");
    }

    // "Prime": an Artemis launcher and its ammunition in the right torso, 12 heat sinks,
    // jumping 3, CASE in the right torso, no left hand, its own factory text.
    void FitPrime() {
        Place(kLRM10, LocRightTorso, 0, 2);
        Place(kLRM10Ammo, LocRightTorso, 5);
        mech().SetHSCount(12);
        mech().SetJumping(3);
        mech().SetCase(LocRightTorso, CASEStandard);
        mech().SetArtemisLRM(ArtemisIV);
        mech().SetLAActuator(ActuatorHand, false);
        mech().SetHistoryData(1, "Prime Factory");
        mech().SetHistoryData(2, "");
        Recalc();
    }

    // "A": an Ultra autocannon in the right arm, an armored slot, a rear laser, 14 sinks.
    void FitA() {
        Place(kUltraAC5, LocRightArm, 4, 3);
        grid(LocRightArm).SlotArmored(4, true);
        Place(kMediumLaser, LocCenterTorso, 3, 1, true);
        mech().SetHSCount(14);
        Recalc();
    }

    DesignEditor ws;
    ScriptedServicesFixture services_;
};

TEST_F(MechOmniTest, NewDesignHasNoConfigurations) {
    EXPECT_EQ(mech().OmniConfigCount(), 0);
    EXPECT_EQ(mech().CurrentConfig(), "");
    EXPECT_FALSE(mech().OmniBaseLocked());
    EXPECT_FALSE(mech().AddNewVariant("Prime"));  // nothing to build it from
    EXPECT_FALSE(mech().FindOmniConfig(""));
    EXPECT_FALSE(mech().ChangeOmniConfig("", true));
    EXPECT_FALSE(mech().TOmniWeaponPresent(kMediumLaser));
}

TEST_F(MechOmniTest, LockingStoresTheBaseChassis) {
    std::optional<MountedWeapon> fetched;
    BuildLockedChassis();
    EXPECT_TRUE(mech().OmniBaseLocked());
    const auto base = mech().Fields().OmniBaseSlots;
    ASSERT_TRUE(base);
    EXPECT_EQ(base->ConfigName, "Base");
    // Structure and armor slots stay movable; the heat sink, the engine and the weapon are
    // base items; empty slots are not.
    EXPECT_FALSE(base->TIsBaseItem(LocLeftTorso, 0));
    EXPECT_TRUE(base->TIsBaseItem(LocLeftTorso, 1));
    EXPECT_FALSE(base->TIsBaseItem(LocLeftTorso, 2));
    EXPECT_FALSE(base->TIsBaseItem(LocLeftTorso, 3));
    EXPECT_TRUE(base->TIsBaseItem(LocCenterTorso, 0));
    EXPECT_TRUE(base->TIsBaseItem(LocLeftArm, 4));
    // The armored heat sink slot is base-armored, in the store and on the grid.
    EXPECT_TRUE(base->tIsBaseArmored(LocLeftTorso, 1));
    EXPECT_TRUE(grid(LocLeftTorso).TSlotBaseArmored(1));
    EXPECT_EQ(base->GetLoc(LocHead)->Slots(), 5);

    EXPECT_TRUE(mech().Weapons().front().BaseOmni);
    EXPECT_DOUBLE_EQ(mech().PodTonnage(), mech().FreeTonnage());
    EXPECT_EQ(mech().OmniBaseHSCount(), 10);

    const qint16 later = Place(kSRM6, LocRightTorso, 0);
    ASSERT_TRUE((fetched = mech().WeaponByInstance(later)));
    EXPECT_FALSE(fetched->BaseOmni);
}

TEST_F(MechOmniTest, BaseArtemisFlagsTellWhetherATypeIsSet) {
    SetUpDesign(mech());
    mech().SetMechMod(ModOmniMech);
    mech().SetArtemisSRM(ArtemisV);
    ASSERT_TRUE(mech().LockBaseOmni());
    EXPECT_TRUE(mech().OmniBaseArtemisSRM());
    EXPECT_FALSE(mech().OmniBaseArtemisLRM());
    ASSERT_TRUE(mech().AddNewVariant("Prime"));
    EXPECT_EQ(mech().GetOmniArtemisSRM(0), ArtemisV);  // the configuration keeps the type itself
}

TEST_F(MechOmniTest, AddingConfigurationsAndRefusedNames) {
    BuildLockedChassis();
    EXPECT_EQ(mech().OmniConfigCount(), 1);
    EXPECT_TRUE(mech().AddNewVariant("A"));
    EXPECT_TRUE(mech().AddNewVariant("B"));
    EXPECT_EQ(mech().OmniConfigCount(), 3);
    EXPECT_EQ(mech().GetOmniConfigName(2), "B");
    EXPECT_FALSE(mech().AddNewVariant("a"));  // present in another case
    EXPECT_FALSE(mech().AddNewVariant(""));
    EXPECT_EQ(mech().OmniConfigCount(), 3);
    // A fresh configuration is the base chassis with no values calculated yet.
    EXPECT_EQ(mech().GetOmniHS(2), 10);
    EXPECT_EQ(mech().GetOmniBV(2), 0);
    EXPECT_EQ(mech().GetOmniCost(2), 0);
    EXPECT_EQ(mech().GetOmniWeaponHeat(2), 0);
    EXPECT_EQ(mech().GetOmniWeaponStorage(2)->WeaponCount(), 1);
    // Names must fit the mech file's fixed width, or the saved design could not find its
    // live configuration after being read back.
    EXPECT_FALSE(mech().AddNewVariant(QString(26, QChar('y'))));
    EXPECT_EQ(mech().OmniConfigCount(), 3);
    EXPECT_TRUE(mech().AddNewVariant(QString(25, QChar('x'))));
    EXPECT_EQ(mech().OmniConfigCount(), 4);
}

TEST_F(MechOmniTest, ThreeConfigurationsKeepTheirOwnState) {
    std::optional<MountedWeapon> fetched;
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    ASSERT_TRUE(mech().AddNewVariant("B"));
    FitPrime();
    const qint16 primeBV = mech().BattleValue();
    const qint32 primeCost = mech().TotalCost();
    EXPECT_EQ(mech().GetOmniBV(0), primeBV);
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);

    // A starts as the base chassis.
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    EXPECT_EQ(mech().CurrentConfig(), "A");
    EXPECT_EQ(mech().WeaponCount(), 1);
    EXPECT_EQ(mech().HSCount(), 10);
    EXPECT_EQ(mech().Jumping(), 0);
    EXPECT_EQ(mech().GetCASE(LocRightTorso), CASENone);
    EXPECT_EQ(mech().ArtemisLRM(), ArtemisNone);
    EXPECT_TRUE(mech().GetLAActuator(ActuatorHand));
    EXPECT_EQ(grid(LocRightTorso).SlotItemID(0), "-1");
    EXPECT_EQ(grid(LocLeftArm).SlotItemID(4), "0");
    EXPECT_EQ(mech().GetHistoryData(1), "");
    EXPECT_EQ(mech().GetHistoryData(2), "Base Location");
    EXPECT_EQ(ws.Setup().spinHS.value, 10);
    EXPECT_TRUE(ws.Setup().CBoxLAActs[ActuatorHand].value);
    // Prime was stored on the way.
    EXPECT_EQ(mech().GetOmniHS(0), 12);
    EXPECT_EQ(mech().GetOmniJJ(0), 3);
    EXPECT_EQ(mech().GetOmniArtemisLRM(0), ArtemisIV);

    FitA();
    const qint16 aBV = mech().BattleValue();
    const qint32 aCost = mech().TotalCost();
    const qint16 aHeat = mech().GetOmniWeaponHeat(1);
    EXPECT_EQ(mech().GetOmniBV(1), aBV);

    ASSERT_TRUE(mech().ChangeOmniConfig("B", true));
    mech().SetJumping(5);
    Recalc();
    const qint16 bBV = mech().BattleValue();

    // Back to Prime: everything as it was left.
    ASSERT_TRUE(mech().ChangeOmniConfig("Prime", true));
    ASSERT_EQ(mech().WeaponCount(), 3);
    ASSERT_TRUE((fetched = mech().NthWeapon(2)));
    EXPECT_EQ(fetched->WeaponDbIndex, kLRM10);
    EXPECT_EQ(fetched->FirstLocation(), LocRightTorso);
    ASSERT_TRUE((fetched = mech().NthWeapon(3)));
    EXPECT_EQ(fetched->WeaponDbIndex, kLRM10Ammo);
    const QString ammoID = QString::number(fetched->InstanceID);
    EXPECT_EQ(mech().HSCount(), 12);
    EXPECT_EQ(mech().Jumping(), 3);
    EXPECT_EQ(mech().GetCASE(LocRightTorso), CASEStandard);
    EXPECT_EQ(mech().ArtemisLRM(), ArtemisIV);
    EXPECT_FALSE(mech().GetLAActuator(ActuatorHand));
    EXPECT_EQ(ws.CritLocation(LocRightTorso).SlotText(1), "LRM 10");
    EXPECT_EQ(grid(LocRightTorso).SlotItemID(5), ammoID);
    EXPECT_TRUE(grid(LocLeftTorso).TSlotArmored(1));
    EXPECT_FALSE(grid(LocRightArm).TSlotArmored(4));
    EXPECT_EQ(mech().GetHistoryData(0), "Base Maker");
    EXPECT_EQ(mech().GetHistoryData(1), "Prime Factory");
    EXPECT_EQ(mech().GetHistoryData(2), "Base Location");  // an empty own text shows the base text
    EXPECT_EQ(mech().Fields().ConfigHistory[0].Texts[0], "");
    Recalc();
    EXPECT_EQ(mech().BattleValue(), primeBV);
    EXPECT_EQ(mech().TotalCost(), primeCost);

    // Each configuration keeps its own values.
    EXPECT_EQ(mech().GetOmniBV(0), primeBV);
    EXPECT_EQ(mech().GetOmniBV(1), aBV);
    EXPECT_EQ(mech().GetOmniBV(2), bBV);
    EXPECT_EQ(mech().GetOmniCost(1), aCost);
    EXPECT_EQ(mech().GetOmniWeaponHeat(1), aHeat);
    EXPECT_EQ(mech().GetOmniJJ(2), 5);
    EXPECT_NE(primeBV, aBV);
    EXPECT_NE(aBV, bBV);

    // A again: its rear laser and armored slot are back.
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    EXPECT_TRUE(grid(LocRightArm).TSlotArmored(4));
    EXPECT_TRUE(ws.CritLocation(LocCenterTorso).SlotText(3).startsWith("Medium Laser"));
    ASSERT_TRUE((fetched = mech().NthWeapon(3)));
    EXPECT_TRUE(fetched->RearMounted);
    Recalc();
    EXPECT_EQ(mech().TotalCost(), aCost);
    EXPECT_EQ(mech().BattleValue(), aBV);
}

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
    ASSERT_TRUE(mech().RecalcAllOmniConfigs());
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
    ASSERT_TRUE(mech().RecalcAllOmniConfigs());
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

    ASSERT_TRUE(mech().RecalcAllOmniConfigs());
    EXPECT_EQ(mech().GetOmniCost(0), primeCost);
    EXPECT_EQ(mech().GetOmniCost(1), aCost);
    // Prime is live again with its own tonnages.
    EXPECT_EQ(mech().TargSysTonnage(), 2.0);
    EXPECT_EQ(mech().HTurretTonnage(), 0.5);
}

TEST_F(MechOmniTest, DeletingTheMiddleConfigurationShiftsTheLists) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    ASSERT_TRUE(mech().AddNewVariant("B"));
    FitPrime();
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    FitA();
    ASSERT_TRUE(mech().ChangeOmniConfig("B", true));
    mech().SetHSCount(16);
    mech().SetPhysicalType(PhysicalHatchet);
    mech().SetRAPhysical(true);
    Recalc();
    const qint16 bBV = mech().BattleValue();
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));

    // Delete the live configuration, then show another one without storing.
    EXPECT_FALSE(mech().DeleteOmniConfig("a"));  // the delete compares exactly
    ASSERT_TRUE(mech().DeleteOmniConfig("A"));
    ASSERT_TRUE(mech().ChangeOmniConfig("B", false));
    EXPECT_EQ(mech().OmniConfigCount(), 2);
    EXPECT_EQ(mech().GetOmniConfigName(0), "Prime");
    EXPECT_EQ(mech().GetOmniConfigName(1), "B");
    EXPECT_EQ(mech().GetOmniHS(0), 12);
    EXPECT_EQ(mech().GetOmniHS(1), 16);
    EXPECT_TRUE(mech().GetOmniRAPhysical(1));
    EXPECT_FALSE(mech().GetOmniRAPhysical(0));
    EXPECT_EQ(mech().GetOmniBV(1), bBV);
    EXPECT_FALSE(mech().Fields().ConfigWeapons.Find("A"));
    EXPECT_FALSE(mech().Fields().ConfigSlots.Find("A"));
    EXPECT_EQ(mech().CurrentConfig(), "B");
    EXPECT_EQ(mech().HSCount(), 16);
    EXPECT_EQ(grid(LocRightArm).SlotItemID(4), "-1");  // A's autocannon is gone from the grids
    EXPECT_EQ(mech().WeaponCount(), 1);
}

TEST_F(MechOmniTest, UnknownNameChangesNothing) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    FitPrime();
    const std::vector<MountedWeapon> weapons = mech().Weapons();
    EditorModelAccess::Setup(ws).lblNumHS.caption = "untouched";

    EXPECT_FALSE(mech().ChangeOmniConfig("Nope", true));
    EXPECT_EQ(mech().CurrentConfig(), "Prime");
    EXPECT_EQ(mech().Weapons(), weapons);
    EXPECT_EQ(mech().HSCount(), 12);
    EXPECT_EQ(ws.Setup().lblNumHS.caption, "untouched");  // no switch reached the controls
    EXPECT_EQ(mech().GetOmniHS(0), 10);  // nothing was stored either
    EXPECT_TRUE(services_.services.shown.isEmpty());

    EXPECT_FALSE(mech().FindOmniConfig("Nope"));
    EXPECT_EQ(mech().FindOmniConfig("prime"), std::optional<qint16>(0));
    EXPECT_FALSE(mech().DeleteOmniConfig("Nope"));
    EXPECT_EQ(mech().OmniConfigCount(), 2);
}

TEST_F(MechOmniTest, SwitchingTakesTheStoredSpellingOfTheName) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    ASSERT_TRUE(mech().ChangeOmniConfig("a", true));
    EXPECT_EQ(mech().CurrentConfig(), "A");
    EXPECT_EQ(mech().CurrentConfigID(), 1);
    Recalc();
    EXPECT_EQ(mech().GetOmniBV(1), mech().BattleValue());
}

TEST_F(MechOmniTest, CalculationsDoNotWriteIntoAnotherConfiguration) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    mech().SetInitialOmniConfig("PRIME");  // not a stored spelling
    Recalc();
    qint16 heat = 0;
    mech().CalcWeaponHeat(true, true, heat);
    EXPECT_EQ(heat, 3);
    EXPECT_EQ(mech().GetOmniBV(0), 0);
    EXPECT_EQ(mech().GetOmniCost(0), 0);
    EXPECT_EQ(mech().GetOmniWeaponHeat(0), 0);
}

// Locked, but the first configuration not yet added: the calculations have no entry to
// write and say nothing.
TEST_F(MechOmniTest, CalculationsBeforeTheFirstConfigurationWriteNoEntry) {
    SetUpDesign(mech());
    mech().SetMechMod(ModOmniMech);
    Place(kMediumLaser, LocLeftArm, 4);
    ASSERT_TRUE(mech().LockBaseOmni());
    qint16 heat = 0;
    EXPECT_NO_THROW(mech().CalcWeaponHeat(true, true, heat));
    EXPECT_EQ(mech().WeaponHeat(), 3);
    EXPECT_NO_THROW(Recalc());
    EXPECT_TRUE(mech().Fields().ConfigWeaponHeat.empty());
    EXPECT_TRUE(mech().Fields().ConfigBV.empty());
}

TEST_F(MechOmniTest, FailedStoreIsReportedAndStopsTheSwitch) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    FitPrime();
    mech().SetInitialOmniConfig("Glimmer");
    EXPECT_FALSE(mech().SaveCurrentConfig());
    ASSERT_EQ(services_.services.messages().size(), 1);
    EXPECT_EQ(services_.services.messages().front().title, "Error");
    EXPECT_TRUE(services_.services.messageTexts().front().contains("Mech.SaveCurrentConfig"));

    EXPECT_FALSE(mech().ChangeOmniConfig("A", true));
    EXPECT_EQ(mech().CurrentConfig(), "Glimmer");
    EXPECT_EQ(mech().HSCount(), 12);  // the live design was not replaced
    EXPECT_EQ(mech().WeaponCount(), 3);
}

TEST_F(MechOmniTest, UnplacedWeaponComesBackUnplaced) {
    std::optional<MountedWeapon> fetched;
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    const qint16 id = Carry(mech(), kSRM6);
    mech().AlterWeapon(id, 0, 0, false);
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    ASSERT_TRUE(mech().ChangeOmniConfig("Prime", true));
    ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(fetched->StartCrit, -1);
    EXPECT_EQ(fetched->Locations.size(), 1);
    EXPECT_EQ(fetched->FirstLocation(), -1);
}

TEST_F(MechOmniTest, WeaponPresentLooksAtStoredConfigurationsOnly) {
    BuildLockedChassis();
    ASSERT_TRUE(mech().AddNewVariant("A"));
    FitPrime();
    ASSERT_TRUE(mech().ChangeOmniConfig("A", true));
    EXPECT_TRUE(mech().TOmniWeaponPresent(kLRM10));  // only in Prime, which is not live
    Place(kUltraAC5, LocRightArm, 4, 3);
    EXPECT_FALSE(mech().TOmniWeaponPresent(kUltraAC5));  // live, not stored yet
    EXPECT_TRUE(mech().SaveCurrentConfig());
    EXPECT_TRUE(mech().TOmniWeaponPresent(kUltraAC5));
}

}  // namespace
