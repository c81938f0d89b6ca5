// OmniMech configurations of the design an editor shows: locking the base chassis,
// three configurations that each keep their own weapons, slots, heat sinks, jump jets,
// CASE, actuators, history, Battle Value and cost; switching, deleting, and the refusals
// of names the design does not have.

#include "editor/DesignEditor.h"
#include "support/EditorModelAccess.h"
#include "valuation/OmniFixture.h"

namespace {

// The switch shows its values on the editor's controls and its slots on the editor's grids:
// the fixture's design is the editor's, refreshed as the main window refreshes it.
class MechOmniTest : public OmniFixture {
protected:
    Mech& mech() override { return ws.CurrentMech(); }
    void RecalcTonnages() override { ws.UpdateAllTonnages(); }
    DesignEditor ws;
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
    EXPECT_EQ(base->Slots(LocHead), 5);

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
    EXPECT_EQ(mech().GetOmniHS(0), 10);                   // nothing was stored either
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

// A configuration stored for a longer location than the design has (a quad's front legs, the
// limited-slots rule) is laid into the slots there are: empty slots past the end are left out
// without a message; an item past the end refuses the switch with one message naming it, and
// nothing changes.
TEST_F(MechOmniTest, AStoredLayoutLongerThanALocationIsLaidIntoTheSlotsThereAre) {
    for (const bool item : {false, true}) {
        SCOPED_TRACE(item ? "an item past the end" : "empty slots past the end");
        ws.LoadNewDesign();
        BuildLockedChassis();
        ASSERT_TRUE(mech().AddNewVariant("A"));
        FitPrime();
        services_.services.clear();
        if (item) {
            CriticalSlot laser;
            laser.Index = 9;
            laser.Text = "Medium Laser";
            laser.IsWeapon = laser.IsActive = true;
            laser.ItemID = "77";
            mech().Fields().ConfigSlots.Find("A")->SetSlot(LocRightArm, laser);
        }
        for (int i = 0; i < 6; ++i) grid(LocRightArm).RemoveLastSlot();
        const int hs = mech().HSCount();
        EXPECT_EQ(mech().ChangeOmniConfig("A", true), !item);
        EXPECT_EQ(grid(LocRightArm).SlotCount(), 6);
        if (!item) {
            EXPECT_EQ(mech().CurrentConfig(), "A");
            EXPECT_TRUE(services_.services.shown.isEmpty())
                << services_.services.messageTexts().join("\n").toStdString();
            continue;
        }
        EXPECT_EQ(mech().CurrentConfig(), "Prime");
        EXPECT_EQ(mech().HSCount(), hs);
        ASSERT_EQ(services_.services.messageTexts().size(), 1);
        EXPECT_TRUE(services_.services.messageTexts().front().contains(
            "The configuration \"A\" holds Medium Laser in slot 10 of a location of 6 slots."))
            << services_.services.messageTexts().front().toStdString();
    }
}
