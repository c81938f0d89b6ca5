// Adding the selected available entries, removing the current mounted weapon, and clearing
// the weapon list, on the selection state of the list models.

#include "WeaponFixture.h"

namespace {

class AddRemoveTest : public WeaponEditorTest {
protected:
    // Clicks the entry whose text matches exactly; single replaces the selection, while false adds
    // to it, as the multi-entry test relies on. A missing text fails the assertion, which returns
    // from this helper only, so the click is skipped but the test goes on.
    static void Choose(DesignEditor& ed, const WeaponListModel& list, const QString& text,
                       bool single = true) {
        // indexOf gives -1 when the text is absent, which the next line catches.
        const int i = static_cast<int>(list.Texts().indexOf(text));
        ASSERT_GE(i, 0) << text.toStdString();
        ed.ClickEntry(list, i, single);
    }
};

// The first add runs before RefreshWeapons, so the available list has no current entry and nothing
// is mounted; after the refresh, the chosen entry is mounted unplaced, shown with "(U)", listed
// unallocated with its crit count, and left selected.
TEST_F(AddRemoveTest, AddingOneEntryListsItUnplacedAndKeepsItSelected) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Weapons().AddWeaponItems();
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 0) << "no current entry, nothing added";
    ed.Weapons().RefreshWeapons();
    Choose(ed, ed.Equipment().LBoxAvailEQ, "Large Laser");
    ed.Weapons().AddWeaponItems();
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(U) Large Laser"}));
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Large Laser [2 crits]"}));
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.At(0).crits, 2);
    EXPECT_TRUE(ed.Equipment().LBoxAvailEQ.IsSelected(ed.Equipment().LBoxAvailEQ.Current()));
    // Adding marks the design unsaved; the free-slot figure is 47 less ten heat sinks less the
    // laser's two crits, giving 35.
    EXPECT_FALSE(ed.IsSaved());
    // 47 free slots; ten heat sinks and the laser wait.
    EXPECT_TRUE(ed.Status().Text("colFreeSlots").endsWith("(35) "))
        << ed.Status().Text("colFreeSlots").toStdString();

    // A double click shows the details and adds.
    Choose(ed, ed.Equipment().LBoxAvailEQ, "PPC");
    ed.Weapons().LBoxAvailEQ_DblClick();
    EXPECT_EQ(ed.Equipment().details.name, "PPC");
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 2);
}

// Entries clicked as Flamer, Small Laser, PPC come out as Flamer, PPC, Small Laser in both lists,
// not in click order, and unlike a single add the available selection is cleared.
TEST_F(AddRemoveTest, SeveralSelectedEntriesAreAddedAndDeselected) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Weapons().RefreshWeapons();
    const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
    Choose(ed, list, "Flamer");
    Choose(ed, list, "Small Laser", false);
    Choose(ed, list, "PPC", false);
    ed.Weapons().AddWeaponItems();
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(U) Flamer", "(U) PPC", "(U) Small Laser"}));
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(),
              QStringList({"Flamer [1 crits]", "PPC [3 crits]", "Small Laser [1 crits]"}));
    EXPECT_EQ(list.SelectedCount(), 0);
}

TEST_F(AddRemoveTest, RemovingSelectsTheEntryAtTheSamePlaceOrTheNewLast) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Place returns the instance ID of the laser put in location 0 at slot 4; its string form is
    // how the grid finds the laser's slots after removal.
    const qint16 placed = Place(ed, Index("Medium Laser"), 0, 4);
    Mount(ed, Index("Flamer"));
    Mount(ed, Index("Small Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    const WeaponListModel& sel = ed.Equipment().LBoxSelEQ;
    ASSERT_EQ(sel.Texts(), QStringList({"(LA) Medium Laser", "(U) Flamer", "(U) Small Laser"}));
    // Removing index 0 keeps current at 0, now the next entry; removing index 1 of two moves
    // current to 0, the new last; removing the only entry leaves current at -1.
    ed.ClickEntry(sel, 0);
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(ed.Slots(0).GetComponentCritSize(QString::number(placed)), 0) << "its slots are emptied";
    EXPECT_EQ(Slots(ed.Slots(0)).at(4), "Roll Again|-1");
    EXPECT_EQ(sel.Texts(), QStringList({"(U) Flamer", "(U) Small Laser"}));
    EXPECT_EQ(sel.Current(), 0);
    ed.ClickEntry(sel, 1);
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(sel.Current(), 0) << "the new last entry";
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(sel.Count(), 0);
    EXPECT_EQ(sel.Current(), -1);
    ed.Weapons().RemoveWeapon();  // nothing current: nothing happens
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 0);
}

// Both BaseOmni on the weapon and OmniBaseLocked on the design are set, so removal is refused with
// one message and the weapon and current entry are untouched.
TEST_F(AddRemoveTest, ABaseWeaponOfALockedOmniMechStays) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Place(ed, Index("Medium Laser"), 0, 4);
    ed.CurrentMech().Fields().Weapons.front().BaseOmni = true;
    ed.CurrentMech().Fields().OmniBaseLocked = true;
    ed.Weapons().RefreshSelectedWeapons();
    ed.ClickEntry(ed.Equipment().LBoxSelEQ, 0);
    ed.Weapons().RemoveWeapon();
    // shown records every message the editor raised, so exactly one means no other dialog
    // appeared.
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.at(0).message.text,
              "You can not remove that weapon since it is part of the base omni configuration.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to remove weapon");
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Current(), 0);
}

// A locked base keeps its launchers through a clear, and with them their Artemis items.
TEST_F(AddRemoveTest, ClearingKeepsTheLockedBaseWithItsArtemisItems) {
    DesignEditor ed;
    Design(ed, 0, 2);
    // Two launchers, one in location 0 and one in location 4; choosing Artemis IV gives each one
    // cA-IVL item, hence the count of 2.
    const qint16 base = Place(ed, Index("LRM-5"), 0, 4);
    const qint16 other = Place(ed, Index("LRM-5"), 4, 0);
    Mount(ed, Index("Flamer"));
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    ASSERT_EQ(CountCode(ed, "cA-IVL"), 2);
    // Only the launcher whose InstanceID matches base becomes a base weapon.
    for (MountedWeapon& w : ed.CurrentMech().Fields().Weapons) w.BaseOmni = w.InstanceID == base;
    ed.CurrentMech().Fields().OmniBaseLocked = true;
    ed.Weapons().RefreshSelectedWeapons();
    // The clear drops the Flamer and the other launcher, emptying its slot and its Artemis item in
    // location 4, while the base launcher keeps its one slot and Artemis item; nothing is left
    // unallocated.
    ed.Weapons().PButClearWeapons_Click();  // the scripted answer is the default: not No
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.at(0).message.text, "Are you sure you want to clear your equipment list?");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Clear equipment?");
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(LA) [Base] LRM-5"}));
    EXPECT_EQ(ed.Slots(0).GetComponentCritSize(QString::number(base)), 1);
    EXPECT_EQ(ed.Slots(4).GetComponentCritSize(QString::number(other)), 0);
    EXPECT_EQ(ed.Slots(0).SearchInstances("cA-IVL", 1), 1);
    EXPECT_EQ(ed.Slots(4).SearchInstances("cA-IVL", 1), 0);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
}

TEST_F(AddRemoveTest, AnsweringNoKeepsTheList) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mount(ed, Index("Flamer"));
    // messageAnswers scripts the dialog replies in order; answering No cancels the clear, so the
    // Flamer stays.
    ui.services.messageAnswers = {MsgResult::No};
    ed.Weapons().PButClearWeapons_Click();
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
}

}  // namespace
