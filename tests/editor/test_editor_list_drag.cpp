// Drags that start on the lists of things waiting for slots: the weapon list's refusals
// (Shift, several weapons with a spreadable one), the drag state a weapon or an item row
// leaves, and what a press with another button does.

#include <vector>

#include "WeaponFixture.h"
#include "support/EditorModelAccess.h"

namespace {

// ListDragTest adds to the weapon fixture one helper that sets the selection of the
// unplaced-weapons list, so each test can press on a known selection.
class ListDragTest : public WeaponEditorTest {
protected:
    // Selects the entries of the unplaced-weapons list whose instance numbers are given
    // (every entry deselected, then each clicked with Ctrl); the last one becomes current.
    static void Pick(DesignEditor& ed, const QList<int>& ids) {
        const WeaponListModel& list = ed.Crits().lboxUnallocatedEQ;
        // Clearing every flag first, with -1 as the current index, makes the result depend only on
        // ids and not on an earlier Pick; since the last click leaves its entry current, the order
        // of ids decides which weapon is current.
        ed.SetSelection(list, -1, QList<bool>(list.Count(), false));
        // FindData turns an instance number into that entry's row, so callers pass the numbers
        // Mount returned and never row positions.
        for (int id : ids) ed.ClickEntry(list, list.FindData(id), false);
    }
};

TEST_F(ListDragTest, WeaponListDragStartsAndRefusals) {
    // One row of the table: the press under test is button plus shift (MouseBits values such as
    // Ctrl or Shift), starts is the expected return, and the last three fields are what must hold
    // after the press, refused or not.
    struct Case {
        const char* what;
        QList<const char*> picked;  // weapon names, picked in this order
        int button, shift;
        bool starts;
        QList<const char*> dragged;  // names in the drag state, in list order
        bool spreadable;
        QStringList messages;  // titles
        QList<const char*> stillSelected;
    };
    // Worked case: in "two weapons, one spreadable", PPC and Autocannon/10 are picked and the
    // press fails with a message; the drag state still names both weapons in list order with
    // DragSpreadable false, and only PPC remains selected.
    const std::vector<Case> cases = {
        {"one weapon", {"PPC"}, MouseBits::Left, 0, true, {"PPC"}, false, {}, {"PPC"}},
        {"one spreadable weapon", {"Autocannon/10"}, MouseBits::Left, 0, true, {"Autocannon/10"}, true, {},
         {"Autocannon/10"}},
        {"two weapons in list order", {"PPC", "Medium Laser"}, MouseBits::Left, MouseBits::Ctrl, true,
         {"Medium Laser", "PPC"}, false, {}, {"Medium Laser", "PPC"}},
        {"two weapons, one spreadable", {"PPC", "Autocannon/10"}, MouseBits::Left, 0, false,
         {"Autocannon/10", "PPC"}, false, {"Unable to allocate items"}, {"PPC"}},
        {"Shift is refused", {"PPC"}, MouseBits::Left, MouseBits::Shift, false, {}, false, {"Use control key"},
         {"PPC"}},
        {"the right button starts nothing", {"PPC"}, MouseBits::Right, 0, false, {}, false, {}, {"PPC"}},
        {"nothing selected", {}, MouseBits::Left, 0, false, {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        // A new editor for each case, so no selection, drag state or message carries over from the
        // case before.
        DesignEditor ed;
        ed.LoadNewDesign();
        // Emptied after loading, so the titles compared below come only from this case's press.
        ui.services.clear();
        QMap<QString, int> ids;
        // Mount returns the instance number of each weapon it adds; the map lets the table name
        // weapons instead of numbers.
        for (const char* name : {"Autocannon/10", "Medium Laser", "PPC"}) ids[name] = Mount(ed, Index(name));
        // Fills the unplaced list from the mounted weapons; the assertion makes sure all three are
        // there before any row is used.
        ed.Weapons().RefreshSelectedWeapons();
        ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 3);
        QList<int> picked;
        for (const char* name : c.picked) picked.append(ids[name]);
        Pick(ed, picked);
        if (picked.isEmpty()) {
            // A current entry that is not selected (deselected with Ctrl and a click).
            const WeaponListModel& list = ed.Crits().lboxUnallocatedEQ;
            ed.SetSelection(list, 0, QList<bool>(list.Count(), false));
        }
        // Both fields get values no press would write: a true grid mark and the instance number
        // -7, which shows whether the press wrote the drag state.
        EditorModelAccess::Drag(ed).DragFromGrid = true;
        EditorModelAccess::Drag(ed).DragWeaponIDs = {-7};

        // The return value says whether a drag began; refusals, the right button and an empty
        // selection all return false.
        EXPECT_EQ(ed.Allocation().lboxUnallocatedEQ_MouseDown(c.button, c.shift), c.starts) << c.what;
        // Checked in every case, including the refused and right-button ones, so the grid mark is
        // cleared whatever the outcome.
        EXPECT_FALSE(ed.Allocation().Drag().DragFromGrid) << c.what << ": any button clears the grid mark";
        QList<int> dragged;
        for (const char* name : c.dragged) dragged.append(ids[name]);
        if (!c.dragged.isEmpty()) {
            EXPECT_EQ(ed.Allocation().Drag().DragWeaponIDs, dragged) << c.what;
            QList<int> crits;
            // The expected slot counts come from each weapon's record in the same order as the
            // ids, so the two lists line up entry by entry.
            for (const char* name : c.dragged) crits.append(gGetWeaponRecord(Index(name)).crits);
            EXPECT_EQ(ed.Allocation().Drag().DragWeaponSlots, crits) << c.what;
            EXPECT_EQ(ed.Allocation().Drag().source, DragSource::UnallocatedWeapons) << c.what;
        } else {
            // Only the -7 written before the press surviving proves that the press left the drag
            // state untouched.
            EXPECT_EQ(ed.Allocation().Drag().DragWeaponIDs, QList<int>({-7}))
                << c.what << ": no drag state written";
        }
        // Checked in every case, so a refused press or a plain weapon must leave DragSpreadable
        // false.
        EXPECT_EQ(ed.Allocation().Drag().DragSpreadable, c.spreadable) << c.what;
        if (c.spreadable) {
            EXPECT_EQ(ed.Allocation().Drag().DragSpreadType,
                      gGetWeaponRecord(Index("Autocannon/10")).spreadtype);
        }
        QStringList titles;
        for (const MessageRequest& m : ui.services.messages()) titles.append(m.title);
        EXPECT_EQ(titles, c.messages) << c.what;
        QList<int> selected;
        for (const char* name : c.stillSelected) selected.append(ids[name]);
        // Both sides are sorted before the comparison, so only which entries are selected matters,
        // not the order they come in.
        std::sort(selected.begin(), selected.end());
        QList<int> got;
        const WeaponListModel& list = ed.Crits().lboxUnallocatedEQ;
        for (int i = 0; i < list.Count(); ++i)
            if (list.IsSelected(i)) got.append(list.Data(i));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, selected) << c.what;
    }
}

// Checks the wording and icons of the two refusals. It also shows that after the spreadable
// refusal a second plain press succeeds with PPC alone, because the refusal took the autocannon
// out of the selection.
TEST_F(ListDragTest, RefusalMessagesAreTheListsOwn) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Mount(ed, Index("Autocannon/10"));
    const int ppc = Mount(ed, Index("PPC"));
    ed.Weapons().RefreshSelectedWeapons();
    Pick(ed, {ppc, ac});
    EXPECT_FALSE(ed.Allocation().lboxUnallocatedEQ_MouseDown(MouseBits::Left, MouseBits::Ctrl));
    EXPECT_TRUE(ed.Allocation().lboxUnallocatedEQ_MouseDown(MouseBits::Left, 0))
        << "the spreadable weapon lost its selection; PPC alone is dragged next";
    EXPECT_EQ(ed.Allocation().Drag().DragWeaponIDs, QList<int>({ppc}));
    const QList<MessageRequest> shown = ui.services.messages();
    // Exactly one message: the first refusal shows one and the successful second press adds none.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "You can not use multi-allocate to allocate weapons that can spread across critical locations.");
    EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
    // Cleared so the Shift refusal is counted alone.
    ui.services.clear();
    Pick(ed, {ppc});
    EXPECT_FALSE(ed.Allocation().lboxUnallocatedEQ_MouseDown(MouseBits::Left, MouseBits::Shift));
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].text,
              "To selected multiple weapons, please hold down the control key and select each one.");
    EXPECT_EQ(ui.services.messages()[0].icon, MsgIcon::Information);
}

TEST_F(ListDragTest, ItemRowDragFillsTheItemFieldsAndAPressAwayFromTheRowsDoesNothing) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The list is cleared and then given two rows, so the row numbers used below are known; each
    // row is given as count, text, slots per item and item code.
    ed.UnallocatedItems().Clear();
    ed.UnallocatedItems().AddRow(UnallocatedItemRow{3, "Jump Jet", 1, "cJJ"});
    ed.UnallocatedItems().AddRow(UnallocatedItemRow{2, "Ferro-Fibrous", 1, "cArm"});
    EditorModelAccess::Drag(ed).DragFromGrid = true;
    EditorModelAccess::Drag(ed).DragWeaponIDs = {5};
    // Row 2 is Ferro-Fibrous, the second row added; the presses below show that rows 0 and 3 start
    // nothing, so the two rows are numbered 1 and 2 here.
    EXPECT_TRUE(ed.Allocation().lvUnallocatedItems_MouseDown(2, MouseBits::Left));
    EXPECT_EQ(ed.Allocation().Drag().source, DragSource::UnallocatedItems);
    EXPECT_FALSE(ed.Allocation().Drag().DragFromGrid);
    EXPECT_EQ(ed.Allocation().Drag().DragItemBaseID, "cArm");
    EXPECT_EQ(ed.Allocation().Drag().DragItemText, "Ferro-Fibrous");
    EXPECT_EQ(ed.Allocation().Drag().DragItemSlots, 1);
    EXPECT_EQ(ed.Allocation().Drag().DragListIndex, 2);
    // The 5 put in DragWeaponIDs before the press is gone, so an item drag empties the weapon
    // fields instead of keeping them.
    EXPECT_TRUE(ed.Allocation().Drag().DragWeaponIDs.isEmpty()) << "an item drag sets the whole drag state";

    for (int row : {0, 3}) {
        // A row number outside 1 and 2 returns false and leaves the earlier item drag's
        // DragListIndex at 2.
        EXPECT_FALSE(ed.Allocation().lvUnallocatedItems_MouseDown(row, MouseBits::Left)) << row;
        EXPECT_EQ(ed.Allocation().Drag().DragListIndex, 2) << row;
    }
    // Row 1 holds Jump Jet, but a middle-button press returns false and starts no drag, so
    // DragListIndex stays 2.
    EXPECT_FALSE(ed.Allocation().lvUnallocatedItems_MouseDown(1, MouseBits::Middle))
        << "other buttons only select";
    EXPECT_EQ(ed.Allocation().Drag().DragListIndex, 2);
}

}  // namespace
