// The null signature system and the targeting systems: their slots, their refusals, the
// targeting computer's row and the room of a locked base's computer.

#include "WeaponFixture.h"

namespace {

class TargetingTest : public WeaponEditorTest {
protected:
    static QString row(DesignEditor& ed, const QString& code) {
        const auto r = ed.UnallocatedItems().FindRowByCode(code);
        if (!r) return QString();
        const UnallocatedItemRow& x = ed.UnallocatedItems().Row(*r);
        return QString::number(x.count) + "/" + x.name + "/" + QString::number(x.unitSlots);
    }
};

TEST_F(TargetingTest, NullSignatureSystemTakesTheFirstUnlockedSlotOfSevenLocations) {
    DesignEditor ed;
    Design(ed, 0, 3);
    ed.SetSaved(true);
    ed.SetValue(ed.Setup().CBoxNullSigSys, true);
    EXPECT_TRUE(ed.CurrentMech().NullSigSys());
    const int expected[8] = {4, 0, 4, 4, 0, 4, 10, -1};
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& grid = ed.Slots(loc);
        EXPECT_EQ(grid.SearchInstances("cNSS", 1), loc == 7 ? 0 : 1) << loc;
        if (expected[loc] >= 0) {
            EXPECT_EQ(Slots(grid).at(expected[loc]), "Null Signature System|cNSS") << loc;
            EXPECT_TRUE(grid.TSlotLocked(expected[loc])) << loc;
        }
    }
    EXPECT_FALSE(ed.IsSaved());
    ed.SetValue(ed.Setup().CBoxNullSigSys, false);
    EXPECT_EQ(CountCode(ed, "cNSS"), 0);
    EXPECT_FALSE(ed.CurrentMech().NullSigSys());
}

TEST_F(TargetingTest, NullSignatureSystemRefusals) {
    std::optional<MountedWeapon> fetched;
    {
        DesignEditor ed;
        Design(ed, 0, 3);
        Pick(ed, ed.Setup().cmboTargSystemType, "Anti-Aircraft Targeting");
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(
            ui.services.shown.at(0).message.text,
            "The Null Signature System is incompatible with the specialty target and tracking systems.");
        EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to use system");
        EXPECT_FALSE(ed.Setup().CBoxNullSigSys.value);
        EXPECT_FALSE(ed.CurrentMech().NullSigSys());
        EXPECT_EQ(CountCode(ed, "cNSS"), 0);
    }
    {
        ui.services.clear();
        DesignEditor ed;
        Design(ed, 0, 3);
        const qint16 id = Place(ed, Index("Medium Laser"), 0, 4);
        LocationSlots& leg = ed.Slots(3);
        for (int s = 0; s < leg.SlotCount(); ++s) leg.SlotLocked(s, true);
        ed.SetSaved(true);
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(
            ui.services.shown.at(0).message.text,
            "Unable to allocate all the slots of the Null Signature System. The system has been removed.");
        EXPECT_FALSE(ed.Setup().CBoxNullSigSys.value);
        EXPECT_FALSE(ed.CurrentMech().NullSigSys());
        EXPECT_EQ(CountCode(ed, "cNSS"), 0);
        ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(id)));
        EXPECT_FALSE(fetched->Allocated) << "what made room stays unplaced";
        EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.FindData(id), 0);
        // The refused system still changed the slots: the design counts as changed.
        EXPECT_FALSE(ed.IsSaved());
    }
    {
        ui.services.clear();
        DesignEditor ed;
        Design(ed, 0, 3);
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        Pick(ed, ed.Setup().cmboTargSystemType, "Multi-Trac II");
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to install system");
        EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Standard");
        EXPECT_EQ(ed.CurrentMech().TargSysType(), 0);
    }
}

TEST_F(TargetingTest, HeadSystemsTakeAHeadSlotAndSwitchInPlace) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Pick(ed, ed.Setup().cmboTargSystemType, "Multi-Trac II");
    const LocationSlots& head = ed.Slots(7);
    EXPECT_EQ(Slots(head).at(3), "Multi-Trac II|cTS");
    EXPECT_TRUE(head.TSlotLocked(3));
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 6);
    // The head has no other free slot; the system's own slot counts as free.
    Pick(ed, ed.Setup().cmboTargSystemType, "Variable-Range Targeting");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_EQ(Slots(head).at(3), "Variable-Range Targeting|cTS");
    EXPECT_EQ(head.SearchInstances("cTS", 1), 1);
    Pick(ed, ed.Setup().cmboTargSystemType, "Standard");
    EXPECT_EQ(Slots(head).at(3), "Roll Again|-1");
}

TEST_F(TargetingTest, AFullHeadRefusesAndLeavesTheComputerWhereItWas) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Place(ed, Index("Large Laser"), 4, 0);
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    ASSERT_EQ(row(ed, "cTS"), "1/Targeting Computer/2");
    // The user places the computer; the head is full.
    ed.Slots(1).ChangeCrit("Targeting Computer", 0, false, false, false, true, false, "cTS0");
    ed.Slots(1).ChangeCrit("Targeting Computer", 1, false, false, false, true, false, "cTS0");
    ed.UnallocatedItems().RemoveRow(*ed.UnallocatedItems().FindRowByCode("cTS"));
    ed.Slots(7).ChangeCrit("Heat Sink", 3, false, false, true, true, false, "cHS0");
    Pick(ed, ed.Setup().cmboTargSystemType, "Variable-Range Targeting");
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(
        ui.services.shown.at(0).message.text,
        "Unable to switch to Variable-Range Targeting because there are no free critical slots in the head.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to change system");
    EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Targeting Computer");
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 7);
    EXPECT_EQ(ed.Slots(1).SearchInstances("cTS", 1), 2);
}

TEST_F(TargetingTest, TargetingComputerRowFollowsTheWeapons) {
    DesignEditor ed;
    Design(ed, 0, 2);
    Mount(ed, Index("Large Laser"));
    Mount(ed, Index("Large Laser"));
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    EXPECT_EQ(row(ed, "cTS"), "1/Targeting Computer/3") << "10 tons of weapons / 4, rounded up";
    ed.Choose(ed.Equipment().RButShowType, 0);
    ed.ClickEntry(ed.Equipment().LBoxAvailEQ, ed.Equipment().LBoxAvailEQ.Texts().indexOf("PPC"));
    ed.Weapons().AddWeaponItems();
    EXPECT_EQ(row(ed, "cTS"), "1/Targeting Computer/5");
    Pick(ed, ed.Setup().cmboTargSystemType, "Standard");
    EXPECT_EQ(row(ed, "cTS"), "");
}

// A targeting computer that falls back leaves no waiting row: an orphan row would count as
// needed slots, could be placed and would block every variant switch.
TEST_F(TargetingTest, ResetOfAComputerRemovesItsSlotsAndItsRow) {
    DesignEditor ed;
    Design(ed, 0, 2);
    Mount(ed, Index("Large Laser"));
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    ASSERT_FALSE(row(ed, "cTS").isEmpty());
    ed.Slots(1).ChangeCrit("Targeting Computer", 0, false, false, true, true, false, "cTS3");
    ed.Slots(4).ChangeCrit("Targeting Computer", 5, false, false, true, true, false, "cTS0");
    ed.Weapons().ResetTargSys();
    EXPECT_EQ(CountCode(ed, "cTS"), 0);
    EXPECT_EQ(row(ed, "cTS"), "");
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 7) << "the caller sets the new type";

    // A level change that drops the computer.
    ed.Choose(ed.Setup().cmboTechLevel, 0);
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 0);
    EXPECT_EQ(row(ed, "cTS"), "");
    EXPECT_EQ(ed.Status().Text("colFreeSlots").contains("("), ed.UnallocatedItems().RowCount() > 0);
}

TEST_F(TargetingTest, RoomOfTheComputerEndsAtTheFirstLockedSlotAfterIt) {
    DesignEditor ed;
    Design(ed, 0, 3);
    qint16 size = -1;
    EXPECT_FALSE(ed.Weapons().FindTargetingComputer(size).has_value()) << "no computer, no room";
    LocationSlots& lt = ed.Slots(1);
    lt.ChangeCrit("Targeting Computer", 2, false, false, true, true, false, "cTS0");
    lt.ChangeCrit("Targeting Computer", 3, false, false, true, true, false, "cTS0");
    EXPECT_EQ(ed.Weapons().FindTargetingComputer(size).value_or(-1), 10) << "to the end of the location";
    lt.ChangeCrit("CASE", 6, false, false, true, true, false, "cCASE");
    EXPECT_EQ(ed.Weapons().FindTargetingComputer(size).value_or(-1), 4) << "slots 2 to 5";
    EXPECT_EQ(size, ed.CurrentMech().TCSize());
}

// The guard of a locked OmniMech base's computer: an entry that would make the computer
// outgrow its room is refused with the message, once per refused entry; the others are
// added and every entry ends de-selected.
TEST_F(TargetingTest, LockedBaseComputerRefusesWeaponsThatOutgrowItsRoom) {
    DesignEditor ed;
    LockedBaseWithComputer(ed);
    Mech& mech = ed.CurrentMech();
    LocationSlots& lt = ed.Slots(1);
    ASSERT_EQ(lt.SearchInstances("cTS", 1), 1);

    ed.Choose(ed.Equipment().RButShowType, 0);
    const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
    // In list order: Flamer (4 tons: 1 slot), Large Laser (9 tons: 3 slots, refused), Small
    // Laser (4.5 tons: 2 slots).
    ed.ClickEntry(list, list.Texts().indexOf("Flamer"));
    ed.ClickEntry(list, list.Texts().indexOf("Large Laser"), false);
    ed.ClickEntry(list, list.Texts().indexOf("Small Laser"), false);
    const int before = mech.WeaponCount();
    ed.Weapons().AddWeaponItems();
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    EXPECT_EQ(
        ui.services.shown.at(0).message.text,
        "Unable to add all the selected weapons. Since a targeting computer is part of the base omni "
        "chassis, "
        "the starting critical slot has to remain the same. The additional weapon will make the targeting "
        "computer too large to fit where it was initially allocated.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to add weapon");
    EXPECT_EQ(mech.WeaponCount(), before + 2);
    EXPECT_EQ(list.SelectedCount(), 0);
    // The base computer stays where it was and grows into its room.
    EXPECT_EQ(mech.TCSize(), 2);
    EXPECT_EQ(Slots(lt).mid(0, 3),
              QStringList({"Targeting Computer|cTS0", "Targeting Computer|cTS0", "CASE|cCASE"}));
    EXPECT_EQ(row(ed, "cTS"), "");
}

// The weapons subject answers the targeting and the Artemis lists of the tech-availability
// passes and no other: asked for one of them at level 1, the head targeting system or the
// Artemis type falls back to none with its slots taken off; asked for another list, both stay.
TEST_F(TargetingTest, WeaponsAnswerOnlyTheTargetingAndArtemisListsOfTheTechPasses) {
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        DesignEditor ed;
        Design(ed, 0, 3);
        Pick(ed, ed.Setup().cmboTargSystemType, gGetTargSysName(3));
        Place(ed, Index("LRM-5"), 1, 0);
        Pick(ed, ed.Setup().cmboArtemisLRM, gGetArtemisName(1));
        const Mech& mech = ed.CurrentMech();
        ASSERT_EQ(mech.TargSysType(), 3) << int(list);
        ASSERT_EQ(CountCode(ed, "cTS"), 1) << int(list);
        ASSERT_EQ(CountCode(ed, "cA-IVL"), 1) << int(list);
        const QStringList targetingBefore = ed.Setup().cmboTargSystemType.items;
        const QStringList artemisBefore = ed.Setup().cmboArtemisLRM.items;

        ed.Weapons().OfferList(list, levelOne);
        const bool targeting = list == TechList::Targeting;
        EXPECT_EQ(mech.TargSysType(), targeting ? 0 : 3) << int(list);
        EXPECT_EQ(CountCode(ed, "cTS"), targeting ? 0 : 1) << int(list);
        EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), gGetTargSysName(targeting ? 0 : 3)) << int(list);
        EXPECT_EQ(ed.Setup().cmboTargSystemType.items,
                  targeting ? QStringList{gGetTargSysName(0)} : targetingBefore)
            << int(list);
        const bool artemis = list == TechList::Artemis;
        EXPECT_EQ(mech.ArtemisLRM(), artemis ? 0 : 1) << int(list);
        EXPECT_EQ(CountCode(ed, "cA-IVL"), artemis ? 0 : 1) << int(list);
        for (const ComboModel* combo : {&ed.Setup().cmboArtemisLRM, &ed.Setup().cmboArtemisSRM}) {
            EXPECT_EQ(combo->items, artemis ? QStringList{gGetArtemisName(0)} : artemisBefore) << int(list);
            EXPECT_EQ(combo->Text(), gGetArtemisName(artemis || combo == &ed.Setup().cmboArtemisSRM ? 0 : 1))
                << int(list);
        }
    }
}

}  // namespace
