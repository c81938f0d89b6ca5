// The items waiting for slots: the row menu, automatic allocation by move type and for
// armless designs, first-fit placement, selective allocation through the window's dialog,
// Clear All Crits and Compact Crits with the saved flag they leave.

#include <array>
#include <vector>

#include "WeaponFixture.h"
#include "editor/SelAllocModel.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

// A new design's free slots (by location): LA 8 (4-11), LT 12, LL 2 (4-5), RL 2, RT 12,
// RA 8, CT 2 (10-11), head 1 (3).
class AutoAllocTest : public WeaponEditorTest {
protected:
    // A new design whose only waiting row is the given one.
    static void NewWithRow(DesignEditor& ed, const UnallocatedItemRow& row) {
        // The new design's waiting list is emptied first so that the given row becomes row 1, the
        // only one, and the tests can address it by that index.
        ed.LoadNewDesign();
        ed.UnallocatedItems().Clear();
        ed.UnallocatedItems().AddRow(row);
    }

    // Units of a code per location (slots with that base code / slots of one unit).
    static std::array<int, 8> UnitsPerLocation(DesignEditor& ed, const QString& code, int unitSlots) {
        // Zero-initialised so that a location holding none of the code reads 0.
        std::array<int, 8> out{};
        // Integer division turns slots into units: twelve left-torso slots of a two-slot heat sink
        // give 6 units.
        for (int loc = 0; loc < 8; ++loc) out[loc] = ed.Slots(loc).GetItemTypeCritCount(code) / unitSlots;
        return out;
    }

    // Each listed slot gets a "Filler" item with code cFill1, so automatic allocation must pass
    // over it.
    static void Fill(LocationSlots& grid, const QList<int>& cells) {
        for (int s : cells) grid.ChangeCrit("Filler", s, false, false, false, true, false, "cFill1");
    }
};

// One table row: want is the expected units per location in order 0 to 7, and remaining is the
// count the row should still show.
struct AutoCase {
    const char* name;
    const char* code;
    int unitSlots;
    int count;
    qint16 moveType;
    bool armless;
    std::array<int, 8> want;
    int remaining;  // 0: the row is gone
};

TEST_F(AutoAllocTest, PlacesFirstFitLocationByLocationByMoveTypeAndArmless) {
    // The numbers follow the free slots above: a biped's jump jets fit 12+2+2+12+2 = 30, so 40
    // leaves 10; a quad adds both arms for 46, so 47 leaves 1; 21 heat sinks stop after 8+12 and
    // one left-leg slot; two-slot units give 4,6,1,1,6,4,1 = 23 and the single head slot none, so
    // 30 leaves 7.
    const std::vector<AutoCase> cases = {
        {"jump jets on a biped: never arms or head", "cJJ", 1, 30, 0, false, {0, 12, 2, 2, 12, 0, 2, 0}, 0},
        {"jump jets on a biped beyond the room", "cJJ", 1, 40, 0, false, {0, 12, 2, 2, 12, 0, 2, 0}, 10},
        {"jump jets on a quad: never the head", "cJJ", 1, 47, 1, false, {8, 12, 2, 2, 12, 8, 2, 0}, 1},
        {"heat sinks anywhere, head last", "cHS", 1, 47, 0, false, {8, 12, 2, 2, 12, 8, 2, 1}, 0},
        {"heat sinks fill in location order", "cHS", 1, 21, 0, false, {8, 12, 1, 0, 0, 0, 0, 0}, 0},
        {"an armless biped keeps the arms empty", "cHS", 1, 47, 0, true, {0, 12, 2, 2, 12, 0, 2, 1}, 16},
        {"an armless quad keeps locations 0 and 5 empty", "cJJ", 1, 40, 1, true, {0, 12, 2, 2, 12, 0, 2, 0}, 10},
        {"two-slot units never split", "cHS", 2, 30, 0, false, {4, 6, 1, 1, 6, 4, 1, 0}, 7},
        {"three-slot units leave the short rest", "cArm", 3, 3, 0, false, {2, 1, 0, 0, 0, 0, 0, 0}, 0},
    };
    // Each case gets a fresh editor, so no placement carries over between cases.
    for (const AutoCase& c : cases) {
        DesignEditor ed;
        NewWithRow(ed, UnallocatedItemRow{c.count, "Unit", c.unitSlots, c.code});
        ed.CurrentMech().SetMechMoveType(c.moveType);
        ed.CurrentMech().SetArmless(c.armless);
        // Checked before allocating, so the later expectation shows that the allocation itself
        // cleared the saved flag.
        ASSERT_TRUE(ed.IsSaved());
        const int placed = ed.Book().AutoAllocateRow(1);
        const std::array<int, 8> got = UnitsPerLocation(ed, c.code, c.unitSlots);
        EXPECT_EQ(got, c.want) << c.name;
        int sum = 0;
        for (int n : c.want) sum += n;
        // The return value is the number of units placed, which must equal the sum of the expected
        // table.
        EXPECT_EQ(placed, sum) << c.name;
        // A fully placed row is removed rather than kept with a count of 0.
        if (c.remaining == 0) {
            EXPECT_EQ(ed.UnallocatedItems().RowCount(), 0) << c.name << ": the row disappears";
        } else {
            ASSERT_EQ(ed.UnallocatedItems().RowCount(), 1) << c.name;
            EXPECT_EQ(ed.UnallocatedItems().Row(1).count, c.remaining) << c.name << ": the row shows the rest";
        }
        EXPECT_FALSE(ed.IsSaved()) << c.name;
    }
}

TEST_F(AutoAllocTest, UnitsTakeTheRowTextAndNewInstanceNumbersAndNeverOccupiedOrLockedSlots) {
    DesignEditor ed;
    NewWithRow(ed, UnallocatedItemRow{3, "Double Heat Sink", 2, "cHS"});
    // Every grid full but the left leg, whose free slots are 0, 2, 3 and 5.
    for (int loc = 0; loc < 8; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int s = 0; s < grid.SlotCount(); ++s) {
            // The left leg is emptied whole while every other location has each free slot filled,
            // so only the left leg can take units.
            if (loc == 2) grid.ChangeCrit("Roll Again", s, false, false, false, false, false, "-1");
            else if (!grid.TSlotActive(s)) Fill(grid, {s});
        }
    }
    ed.Slots(2).ChangeCrit("Locked", 1, false, false, true, true, false, "-1");
    Fill(ed.Slots(2), {4});
    // Slot 0 carries the row's text but stays free, so matching text alone does not make a slot
    // taken.
    ed.Slots(2).ChangeCrit("Double Heat Sink", 0, false, false, false, false, false, "-1");

    // Only one two-slot unit fits: slot 0 is followed by locked slot 1 and slot 5 by the filler in
    // slot 4, leaving 2 and 3 as the only two free slots in a row.
    EXPECT_EQ(ed.Book().AutoAllocateRow(1), 1);
    QStringList ids;
    // A dot marks a free slot.
    for (int s = 0; s < 6; ++s) ids.append(ed.Slots(2).TSlotActive(s) ? ed.Slots(2).SlotItemID(s) : ".");
    EXPECT_EQ(ids, QStringList({".", "-1", "cHS0", "cHS0", "cFill1", "."})) << "one unit in slots 2-3 only";
    // The placed slots take the row's text and share the instance code cHS0.
    EXPECT_EQ(ed.Slots(2).SlotAt(2)->Text, "Double Heat Sink");
    EXPECT_FALSE(ed.Slots(2).TSlotLocked(2));
    EXPECT_FALSE(ed.Slots(2).TSlotWeapon(2));
    ASSERT_EQ(ed.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 2);
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 2 (-2) ") << "the free slots are counted again";

    // A second run in another grid takes the next instance number there.
    DesignEditor ed2;
    NewWithRow(ed2, UnallocatedItemRow{3, "Heat Sink", 1, "cHS"});
    ed2.Book().AutoAllocateRow(1);
    QStringList laIds;
    for (int s = 4; s < 7; ++s) laIds.append(ed2.Slots(0).SlotItemID(s));
    // Three single-slot units go to the left arm's first free slots, 4 to 6, each with its own
    // instance number.
    EXPECT_EQ(laIds, QStringList({"cHS0", "cHS1", "cHS2"}));
}

TEST_F(AutoAllocTest, RowMenuNamesTheItemAndCountAndOffersSelectionOnlyForSeveralUnits) {
    DesignEditor ed;
    NewWithRow(ed, UnallocatedItemRow{3, "Jump Jet", 1, "cJJ"});
    ed.UnallocatedItems().AddRow(UnallocatedItemRow{1, "Ferro-Fibrous", 1, "cArm"});
    // The right button opens the row menu for row 1, with the row's text and count in the caption.
    EXPECT_FALSE(ed.Allocation().lvUnallocatedItems_MouseDown(1, MouseBits::Right))
        << "the right button starts no drag";
    EXPECT_EQ(ed.Allocation().RowMenu().doCaption, "Auto-Allocate Jump Jet (3)");
    EXPECT_TRUE(ed.Allocation().RowMenu().selectVisible);
    EXPECT_EQ(ed.Allocation().RowMenu().rowIndex, 1);
    ed.Allocation().lvUnallocatedItems_MouseDown(2, MouseBits::Right);
    EXPECT_EQ(ed.Allocation().RowMenu().doCaption, "Auto-Allocate Ferro-Fibrous (1)");
    EXPECT_FALSE(ed.Allocation().RowMenu().selectVisible) << "no Selective Allocate for a count of 1";
    EXPECT_EQ(ed.Allocation().RowMenu().rowIndex, 2);
    ed.Allocation().lvUnallocatedItems_MouseDown(3, MouseBits::Right);
    // Only two rows exist, so a click on row 3 leaves the menu on row 2.
    EXPECT_EQ(ed.Allocation().RowMenu().rowIndex, 2) << "away from every row nothing happens";

    // The menu acts on its own row index, 2, so the Ferro-Fibrous row goes and the jump jets stay.
    ed.Allocation().mnuPopAutoDo_Click();
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1).code, "cJJ") << "the menu's row was placed";

    // Selective allocation goes to the window's dialog, then recounts.
    ed.Allocation().lvUnallocatedItems_MouseDown(1, MouseBits::Right);
    int asked = 0;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.selAlloc = [&](SelAllocModel& dialog) {
        ++asked;
        EXPECT_EQ(dialog.ItemListIndex(), 1);
        EXPECT_EQ(dialog.ItemCount(), 3);
        // One unit is asked for location 1; after Done the row drops from 3 to 2 and the unit
        // lands in that location's slot 0.
        dialog.SetValue(1, 1);
        dialog.Done();
    };
    ed.Allocation().mnuPopAutoSelect_Click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 2);
    EXPECT_EQ(ed.Slots(1).SlotItemID(0), "cJJ0");
    // A new design's 47 free slots less the Ferro-Fibrous unit and this jump jet give 45.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 45 (43) ");
}

TEST_F(AutoAllocTest, ClearAllCritsKeepsLockedSlotsReturnsEverythingElseAndClearsTheSavedFlag) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const qint16 laser = Place(ed, Index("Medium Laser"), 1, 0);
    const qint16 ppc = Place(ed, Index("PPC"), 5, 4);
    ed.Book().AutoAllocateRow(1);  // the ten heat sinks
    // Third flag set as for the locked slot above, so this item has to survive the clear.
    ed.Slots(4).ChangeCrit("Base Item", 0, false, false, true, true, false, "cJJ7");
    ed.Weapons().RefreshSelectedWeapons();
    ed.SetSaved(true);
    ASSERT_EQ(ed.UnallocatedItems().RowCount(), 0);
    ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);

    // Answering No must leave the slots and the saved flag untouched.
    ui.services.messageAnswers = {MsgResult::No};
    ed.Allocation().PButClearCrits_Click();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Clear all crits?");
    EXPECT_EQ(ui.services.messages()[0].text, "Are you sure you want to unallocate everything?");
    EXPECT_EQ(ui.services.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(ed.Slots(0).SlotItemID(4), "cHS0") << "No changes nothing";
    EXPECT_TRUE(ed.IsSaved());

    ui.services.messageAnswers = {MsgResult::Yes};
    ed.Allocation().PButClearCrits_Click();
    for (int loc = 0; loc < 8; ++loc)
        for (int s = 0; s < ed.Slots(loc).SlotCount(); ++s)
            if (ed.Slots(loc).TSlotActive(s)) {
                // After the clear, every slot still in use must be locked.
                EXPECT_TRUE(ed.Slots(loc).TSlotLocked(s)) << loc << "/" << s << " only locked slots stay";
            }
    EXPECT_EQ(ed.Slots(4).SlotItemID(0), "cJJ7");
    // The centre torso's engine slot is locked and stays.
    EXPECT_EQ(ed.Slots(6).SlotItemID(0), "cEng");
    ASSERT_EQ(ed.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1).code, "cHS");
    // The ten heat sinks come back as one row of 10.
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 10);
    QList<int> unplaced;
    for (const WeaponListEntry& e : ed.Crits().lboxUnallocatedEQ.Entries()) unplaced.append(e.data);
    std::sort(unplaced.begin(), unplaced.end());
    EXPECT_EQ(unplaced, QList<int>({laser, ppc})) << "the weapons are back in their list";
    EXPECT_FALSE(ed.IsSaved()) << "the design's slots changed: it is no longer saved";
    // The only slot now taken beyond a new design's 47 is the locked cJJ7, giving 46.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 46 (32) ");

    // Nothing left to clear: the saved flag stays.
    ed.SetSaved(true);
    // False when nothing was cleared; the saved flag is then kept.
    EXPECT_FALSE(ed.Book().ClearAllCrits());
    EXPECT_TRUE(ed.IsSaved());
}

TEST_F(AutoAllocTest, CompactMovesTheLimbsAndSideTorsosOnlyAndIsRefusedOnALockedOmniMech) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.UnallocatedItems().Clear();
    // Heat sinks sit below gaps: left arm slot 9 under free 4, left torso 5 under free 0, right
    // leg 5 under free 4; centre torso 11 and head 3.
    for (auto [loc, slot] : std::vector<std::pair<int, int>>{{0, 9}, {1, 5}, {3, 5}, {6, 11}, {7, 3}})
        ed.Slots(loc).ChangeCrit("Heat Sink", slot, false, false, false, true, false, "cHS1");
    ed.SetSaved(true);

    // Each compacted item moves up to its location's first free slot: left arm 9 to 4, left torso
    // 5 to 0, right leg 5 to 4.
    ed.Allocation().PButCompactCrits_Click();
    EXPECT_EQ(ed.Slots(0).SlotItemID(4), "cHS1");
    EXPECT_FALSE(ed.Slots(0).TSlotActive(9));
    EXPECT_EQ(ed.Slots(1).SlotItemID(0), "cHS1");
    EXPECT_EQ(ed.Slots(3).SlotItemID(4), "cHS1");
    EXPECT_TRUE(ed.Slots(6).TSlotActive(11)) << "the centre torso is not compacted";
    EXPECT_FALSE(ed.Slots(6).TSlotActive(10));
    // The head's only free slot is 3, so its item stays there.
    EXPECT_EQ(ed.Slots(7).SlotItemID(3), "cHS1");
    EXPECT_FALSE(ed.IsSaved()) << "moved slots are a change of the design";

    ed.SetSaved(true);
    // A second run finds every item already at the top and reports false.
    EXPECT_FALSE(ed.Book().CompactCrits()) << "nothing left to move";
    EXPECT_TRUE(ed.IsSaved());

    ed.Slots(0).ChangeCrit("Heat Sink", 11, false, false, false, true, false, "cHS2");
    ed.CurrentMech().SetMechMod(2);
    // Once the design is locked as an OmniMech base, compacting is refused with a message.
    ASSERT_TRUE(ed.CurrentMech().LockBaseOmni());
    ed.SetSaved(true);
    ed.Allocation().PButCompactCrits_Click();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Can not compact");
    EXPECT_EQ(ui.services.messages()[0].text, "You can not compact crits on a locked OmniMech.");
    EXPECT_EQ(ui.services.messages()[0].icon, MsgIcon::Information);
    // The left arm's slot 11 item stays where it was placed.
    EXPECT_TRUE(ed.Slots(0).TSlotActive(11)) << "refused: nothing moves";
    EXPECT_TRUE(ed.IsSaved());
}

}  // namespace
