// Selective allocation: how many units fit per location, the counters and their total, and
// what Done writes into the grids and the waiting row.

#include "EditorFixture.h"
#include "editor/SelAllocModel.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

class SelAllocTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ed.LoadNewDesign();
        // The new design's waiting heat sinks are not part of these cases.
        ed.UnallocatedItems().Clear();
        ui.services.shown.clear();
    }

    // Lays a grid by a pattern: '.' empty, 'x' an occupied slot; the grid gets as many
    // slots as the pattern has.
    void Lay(int loc, const QString& pattern) {
        LocationSlots& grid = ed.Slots(loc);
        while (grid.SlotCount() > pattern.size()) grid.RemoveLastSlot();
        for (int i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == 'x')
                grid.AddCrit("Filler", i, false, false, true, true, false, "cFill" + QString::number(i));
            else
                grid.AddCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
        }
    }
    // Every location full but loc.
    void OnlyRoomIn(int loc, const QString& pattern) {
        for (int g = 0; g < 8; ++g) Lay(g, g == loc ? pattern : QString(12, 'x'));
    }
    int AddRow(int count, int size, const QString& code = "cHS", const QString& name = "Heat Sink") {
        return ed.UnallocatedItems().AddRow({count, name, size, code});
    }
    // Slot ids of a grid, one per slot ("-" for an empty slot).
    QStringList Ids(int loc) {
        QStringList out;
        const LocationSlots& grid = ed.Slots(loc);
        for (int i = 0; i < ed.Slots(loc).SlotCount(); ++i)
            out.append(grid.TSlotActive(i) ? grid.SlotItemID(i) : "-");
        return out;
    }

    DesignEditor ed;
};

TEST_F(SelAllocTest, SetupReadsTheRowAndWritesTheInstruction) {
    const int row = AddRow(3, 2);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    EXPECT_EQ(m.ItemListIndex(), row);
    EXPECT_EQ(m.ItemCount(), 3);
    EXPECT_EQ(m.ItemSize(), 2);
    EXPECT_EQ(m.ItemText(), "Heat Sink");
    EXPECT_EQ(m.ItemBaseID(), "cHS");
    EXPECT_EQ(
        m.InfoText(),
        "Select the locations and the number of Heat Sink critical slots to allocate in those locations. "
        "Each item requires 2 slots. You have a total of 3 items to allocate. The numbers in parentheses "
        "are the max number you can allocate for each location.");
    EXPECT_EQ(m.TotalCaption(), "0 of 3");
    EXPECT_TRUE(m.DoneEnabled());
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(m.AllocCaption(loc), "0");
}

TEST_F(SelAllocTest, NoSuchRowIsRefused) {
    SelAllocModel m(ed, ed);
    EXPECT_FALSE(m.SetupItem(0, ed.CurrentMech()));
    EXPECT_FALSE(m.SetupItem(ed.UnallocatedItems().RowCount() + 1, ed.CurrentMech()));
    EXPECT_FALSE(ed.Allocation().ShowSelAlloc(ed.UnallocatedItems().RowCount() + 1));
}

// The walk from the top: an occupied slot moves on by one, a run long enough counts one
// unit and moves on by the unit's size, a run too short moves on by one.
TEST_F(SelAllocTest, UnitsThatFitALocation) {
    struct Case {
        const char* pattern;
        int size;
        int fit;
    };
    const Case cases[] = {
        {"............", 1, 12}, {"............", 2, 6}, {"............", 5, 2},
        {"x..x...x....", 2, 4},  {".x", 2, 0},           {"...x", 3, 1},
        {"..x..", 3, 0},         {"x.x.x.", 1, 3},       {"xxxxxx", 1, 0},
        {".....", 6, 0},         {"...x...", 3, 2},
    };
    for (const Case& c : cases) {
        Lay(1, c.pattern);
        while (ed.UnallocatedItems().RowCount() > 0) ed.UnallocatedItems().RemoveRow(1);
        const int row = AddRow(4, c.size);
        SelAllocModel m(ed, ed);
        ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
        EXPECT_EQ(m.Max(1), c.fit) << c.pattern << " size " << c.size;
        EXPECT_EQ(m.MaxCaption(1), "(" + QString::number(c.fit) + ")") << c.pattern;
    }
}

// A row whose units take no slots offers nothing (and the walk ends).
TEST_F(SelAllocTest, AUnitOfNoSlotsFitsNowhere) {
    const int row = AddRow(2, 0);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(m.Max(loc), 0) << loc;
    m.SetValue(1, 1);
    EXPECT_EQ(m.Done(), 0);
}

TEST_F(SelAllocTest, JumpJetsStayOutOfTheHeadAndABipedsArms) {
    struct Case {
        qint16 moveType;
        std::vector<int> closed;
    };
    const Case cases[] = {{0, {0, 5, 7}}, {1, {7}}};
    for (const Case& c : cases) {
        for (int g = 0; g < 8; ++g) Lay(g, "......");
        ed.CurrentMech().Fields().MechMoveType = c.moveType;
        const int row = AddRow(2, 1, "cJJ", "Jump Jet");
        SelAllocModel m(ed, ed);
        ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
        for (int loc = 0; loc < 8; ++loc) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), loc) != c.closed.end();
            EXPECT_EQ(m.Max(loc), closed ? 0 : 6) << "move type " << c.moveType << " location " << loc;
        }
        // A heat sink goes anywhere.
        const int hs = AddRow(1, 1);
        SelAllocModel h(ed, ed);
        ASSERT_TRUE(h.SetupItem(hs, ed.CurrentMech()));
        for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(h.Max(loc), 6) << loc;
    }
}

TEST_F(SelAllocTest, AnArmlessDesignHidesTheArmCounters) {
    const int row = AddRow(2, 1);
    for (bool armless : {false, true}) {
        ed.CurrentMech().SetArmless(armless);
        SelAllocModel m(ed, ed);
        ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
        EXPECT_EQ(m.Armless(), armless);
        for (int loc = 0; loc < 8; ++loc)
            EXPECT_EQ(m.LocationShown(loc), !(armless && (loc == 0 || loc == 5))) << armless << loc;
    }
}

TEST_F(SelAllocTest, CountersAreHeldToTheirMaximumAndDoneToTheWaitingUnits) {
    OnlyRoomIn(1, "..........xx");  // ten single slots in the left torso
    Lay(4, "...xxxxxxxxx");         // three in the right torso
    const int row = AddRow(4, 1);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    ASSERT_EQ(m.Max(1), 10);
    ASSERT_EQ(m.Max(4), 3);
    ASSERT_EQ(m.Max(0), 0);

    m.SetValue(0, 2);  // a location without room is held at 0
    EXPECT_EQ(m.Value(0), 0);
    m.SetValue(4, 7);
    EXPECT_EQ(m.Value(4), 3);
    EXPECT_EQ(m.AllocCaption(4), "3");
    m.SetValue(1, 1);
    EXPECT_EQ(m.TotalCaption(), "4 of 4");
    EXPECT_TRUE(m.DoneEnabled());
    m.SetValue(1, 2);
    EXPECT_EQ(m.TotalCaption(), "5 of 4");
    EXPECT_FALSE(m.DoneEnabled());
    // Done is not carried out while disabled.
    EXPECT_EQ(m.Done(), 0);
    EXPECT_EQ(Ids(1).count("-"), 10);
    m.SetValue(1, -3);
    EXPECT_EQ(m.Value(1), 0);
    EXPECT_EQ(m.TotalCaption(), "3 of 4");
}

// Two 2-slot units in a location whose only room is four empty slots in a row: in order
// from the top, each with the lowest instance number the grid has free.
TEST_F(SelAllocTest, DonePlacesUnitsFromTheTopWithTheirOwnInstanceNumbers) {
    OnlyRoomIn(4, "x....xxxxxxx");
    LocationSlots& rt = ed.Slots(4);
    rt.ChangeCrit("Heat Sink", 0, false, false, false, true, false, "cHS0");  // 0 is taken
    const int row = AddRow(2, 2);
    ed.SetSaved(true);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    ASSERT_EQ(m.Max(4), 2);
    m.SetValue(4, 2);
    EXPECT_EQ(m.Done(), 2);
    EXPECT_FALSE(m.Cancelled());
    EXPECT_EQ(Ids(4).mid(0, 6), (QStringList{"cHS0", "cHS1", "cHS1", "cHS2", "cHS2", "cFill5"}));
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(rt.SlotAt(s)->Text, "Heat Sink");
        EXPECT_FALSE(rt.TSlotLocked(s));
        EXPECT_FALSE(rt.TSlotWeapon(s));
        EXPECT_FALSE(rt.TSlotSpecial(s));
        EXPECT_FALSE(rt.TSlotArmored(s));
    }
    // Every unit placed: the row is gone; the design is not saved.
    EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode("cHS"));
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SelAllocTest, DoneLeavesTheRestOfTheUnitsInTheRow) {
    OnlyRoomIn(2, "..xxxx");
    Lay(6, "x.x.xxxxxxxx");
    const int row = AddRow(5, 1);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    m.SetValue(2, 1);
    m.SetValue(6, 2);
    EXPECT_EQ(m.Done(), 3);
    EXPECT_EQ(Ids(2).mid(0, 2), (QStringList{"cHS0", "-"}));
    EXPECT_EQ(Ids(6).mid(0, 4), (QStringList{"cFill0", "cHS0", "cFill2", "cHS1"}));
    const auto r = ed.UnallocatedItems().FindRowByCode("cHS");
    ASSERT_TRUE(r);
    EXPECT_EQ(ed.UnallocatedItems().Row(*r).count, 2);
}

// The maxima are worked out once; a unit that no longer finds room at Done stays waiting.
TEST_F(SelAllocTest, AUnitWithoutRoomAtDoneStaysInTheRow) {
    OnlyRoomIn(1, "..xxxxxxxxxx");
    const int row = AddRow(2, 1);
    SelAllocModel m(ed, ed);
    ASSERT_TRUE(m.SetupItem(row, ed.CurrentMech()));
    m.SetValue(1, 2);
    ed.Slots(1).ChangeCrit("Filler", 1, false, false, true, true, false, "cFillX");
    EXPECT_EQ(m.Done(), 1);
    const auto r = ed.UnallocatedItems().FindRowByCode("cHS");
    ASSERT_TRUE(r);
    EXPECT_EQ(ed.UnallocatedItems().Row(*r).count, 1);
}

TEST_F(SelAllocTest, CancelPlacesNothing) {
    OnlyRoomIn(1, "....xxxxxxxx");
    const int row = AddRow(2, 1);
    ed.SetSaved(true);
    bool shown = false;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.selAlloc = [&](SelAllocModel& m) {
        shown = true;
        EXPECT_EQ(m.ItemListIndex(), row);
        m.SetValue(1, 2);
        m.CancelDialog();
    };
    EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Ids(1).count("-"), 4);
    EXPECT_EQ(ed.UnallocatedItems().Row(row).count, 2);
    EXPECT_TRUE(ed.IsSaved());
}

TEST_F(SelAllocTest, TheEditorShowsTheDialogForTheRowAndDoneWritesThroughIt) {
    OnlyRoomIn(3, "...xxx");
    const int row = AddRow(2, 1, "cJJ", "Jump Jet");
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.selAlloc = [&](SelAllocModel& m) {
        EXPECT_EQ(m.Max(3), 3);
        m.SetValue(3, 2);
        m.Done();
    };
    EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
    EXPECT_EQ(Ids(3), (QStringList{"cJJ0", "cJJ1", "-", "cFill3", "cFill4", "cFill5"}));
    EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode("cJJ"));
}

}  // namespace
