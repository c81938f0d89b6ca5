// The slot book on a workspace of its own, without an editor: what each operation tells
// through its notes, in order, and what it leaves in the slots and the waiting rows.

#include <functional>

#include "EditorFixture.h"
#include "design/DesignWorkspace.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/SlotBook.h"
#include "editor/WeaponListModels.h"

namespace {

// A workspace with an empty design (every slot empty) and no window behind it; its state
// holds the flags the window reports.
class BareWorkspace : public MechWindow, public DesignWorkspace {
public:
    // MechWindow comes first in the base list, so it is built before DesignWorkspace binds a
    // reference to it. The cast picks that base out of this same object. The constructor then
    // places a new, empty design and resets the grids.
    BareWorkspace() : DesignWorkspace(static_cast<MechWindow&>(*this)) {
        PlaceNewDesign();
        ResetGrids();
    }
    // Busy is read and written through state.busy, so the flag that the slot book raises is the
    // one the tests inspect.
    bool IsBusy() const override { return state.busy; }
    void SetIsBusy(bool b) override { state.busy = b; }
    void ShowOmniControlValues(const OmniControlValues&) override {}
    void UpdateAllTonnages() override {}
    // Declared after both bases, so it is built once the workspace parts exist.
    EditorState state{*this};
};

// Writes every note down, one word each; the scope's notes with the busy flag as it stood.
// The outermost scope's close repaints the grids whose slots changed, as the editor's does.
class RecordedNotes : public EditNotes {
public:
    RecordedNotes(const bool& busy, DesignWorkspace& ws) : busy_(busy), ws_(ws) {}
    // depth_ counts nested scopes. Two begins followed by two ends give four notes but only one
    // repaint, on the second end.
    void BeginEdit() override {
        ++depth_;
        notes.append("begin");
    }
    void EndEdit() override {
        // The note reads busy_ at the moment of closing, so "end(busy)" means the flag was still
        // raised when the scope closed.
        notes.append(busy_ ? "end(busy)" : "end");
        if (--depth_ == 0) ws_.RepaintChangedGrids();
    }
    void FreeSlotsChanged() override { notes.append("free"); }
    void WeaponsChanged() override { notes.append("weapons"); }
    void SetSaved(bool saved) override { notes.append(saved ? "saved" : "unsaved"); }
    void CritsChanged() override { notes.append("crits"); }
    void TotalsChanged(bool recalc) override { notes.append(recalc ? "totals(recalc)" : "totals"); }
    void PanesChanged() override { notes.append("panes"); }
    void ShowFreeSlots(const QString& text) override { notes.append("panel:" + text); }
    void CostAndBVChanged() override { notes.append("cost"); }
    QStringList notes;

private:
    // A reference to the flag, not a copy, so each note sees its current value.
    const bool& busy_;
    DesignWorkspace& ws_;
    int depth_ = 0;
};

// A slot book over a bare workspace, its notes written down.
struct BookOnItsOwn {
    BareWorkspace ws;
    WeaponListModel unplaced;
    // Members are built in declaration order, so ws.state exists before its flag is bound here,
    // and the book is built last over all three.
    RecordedNotes recorded{ws.state.busy, ws};
    SlotBook book{ws.state, unplaced, recorded};

    // Places a heat sink with the given id in one slot of one location. locked is the only flag
    // the tests vary, passed in the fifth position.
    void placeHeatSink(int loc, int slot, const QString& id, bool locked = false) {
        ws.Slots(loc).ChangeCrit("Heat Sink", slot, false, false, locked, true, false, id);
    }
};

class SlotBookNotesTest : public EditorTest {
protected:
    // Each test gets a fresh book over an empty design.
    BookOnItsOwn b;
};

// Each case arranges a book, clears the arranging notes, and then checks the answer, the exact
// note sequence, and that busy is lowered again.
TEST_F(SlotBookNotesTest, EachOperationTellsWhatItChangedInsideOneScope) {
    struct Case {
        const char* name;
        std::function<void(BookOnItsOwn&)> arrange;
        std::function<bool(SlotBook&)> act;  // the operation's answer
        bool answer;
        QStringList notes;
    };
    // In this table, a clear over only a locked unit answers false and gives no "unsaved" note. A
    // heat sink at slot 4 leaves a gap for compact to close, while one at slot 0 leaves nothing to
    // move.
    const Case cases[] = {
        {"clear with a unit placed", [](BookOnItsOwn& t) { t.placeHeatSink(1, 0, "cHS0"); },
         [](SlotBook& book) { return book.ClearAllCrits(); }, true,
         {"begin", "crits", "free", "weapons", "unsaved", "crits", "end"}},
        {"clear with only a locked unit", [](BookOnItsOwn& t) { t.placeHeatSink(1, 0, "cHS0", true); },
         [](SlotBook& book) { return book.ClearAllCrits(); }, false, {"begin", "free", "weapons", "crits", "end"}},
        {"compact over a gap", [](BookOnItsOwn& t) { t.placeHeatSink(1, 4, "cHS0"); },
         [](SlotBook& book) { return book.CompactCrits(); }, true, {"begin", "unsaved", "crits", "end"}},
        {"compact with nothing to move", [](BookOnItsOwn& t) { t.placeHeatSink(1, 0, "cHS0"); },
         [](SlotBook& book) { return book.CompactCrits(); }, false, {"begin", "crits", "end"}},
        {"allocate a waiting row",
         [](BookOnItsOwn& t) { t.ws.UnallocatedItems().AddRow({2, "Heat Sink", 1, "cHS"}); },
         [](SlotBook& book) { return book.AutoAllocateRow(1) == 2; }, true,
         {"begin", "free", "unsaved", "cost", "crits", "end"}},
        {"allocate a row that is not there", [](BookOnItsOwn&) {},
         [](SlotBook& book) { return book.AutoAllocateRow(1) == 0; }, true, {"begin", "end"}},
    };
    // A new BookOnItsOwn per case, so no slots, rows or notes carry over between cases.
    for (const Case& c : cases) {
        BookOnItsOwn t;
        c.arrange(t);
        // Notes from arranging are dropped so that only the operation's own notes are compared.
        t.recorded.notes.clear();
        EXPECT_EQ(c.act(t.book), c.answer) << c.name;
        EXPECT_EQ(t.recorded.notes, c.notes) << c.name;
        EXPECT_FALSE(t.ws.state.busy) << c.name;
    }
}

// Location 1 loses two units but its grid must report SlotsRefreshed once. Only the outermost
// scope's close repaints.
TEST_F(SlotBookNotesTest, ClearingSendsUnitsBackToTheirRowAndRepaintsEachGridOnce) {
    b.placeHeatSink(1, 0, "cHS0");
    b.placeHeatSink(1, 1, "cHS1");
    b.placeHeatSink(4, 3, "cHS0");
    int repaints = 0;
    b.ws.CritLocation(1).SetChangeHandler([&repaints](CritGridEvent e, int) {
        if (e == CritGridEvent::SlotsRefreshed) ++repaints;
    });
    EXPECT_TRUE(b.book.ClearAllCrits());
    EXPECT_EQ(repaints, 1);
    // The three units with ids cHS0 and cHS1 come back as a single waiting row counting 3 under
    // "cHS". Rows are addressed from 1 here.
    ASSERT_EQ(b.ws.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(b.ws.UnallocatedItems().Row(1), (UnallocatedItemRow{3, "Heat Sink", 1, "cHS"}));
    EXPECT_FALSE(b.ws.Slots(1).ItemExists("cHS"));
    EXPECT_FALSE(b.ws.Slots(4).ItemExists("cHS"));
}

// The panel shows two figures. The first is the empty slots: all slots minus the one placed unit,
// total − 1. The second also takes off the two units waiting in the row, total − 3.
TEST_F(SlotBookNotesTest, TheFreeSlotCountGoesToThePanelExceptWhileAFileIsApplied) {
    b.ws.UnallocatedItems().AddRow({2, "Heat Sink", 1, "cHS"});
    b.placeHeatSink(6, 0, "cHS0");
    int total = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc) total += b.ws.Slots(loc).SlotCount();
    b.book.CountFreeSlots();
    EXPECT_EQ(b.recorded.notes,
              QStringList{QString("panel:Crits Free: %1 (%2) ").arg(total - 1).arg(total - 3)});
    b.recorded.notes.clear();
    // While loadingFile is set, CountFreeSlots sends nothing to the panel.
    b.ws.state.loadingFile = true;
    b.book.CountFreeSlots();
    EXPECT_TRUE(b.recorded.notes.isEmpty());
}

}  // namespace
