// The slot bookkeeping of the editor: the default layout of a new design, generic items and
// their resizing, taking occupants off the grids, and the free-slot count.

#include <functional>

#include "EditorFixture.h"
#include "rules/WeaponDatabase.h"

namespace {

// Helpers shared by the tests below. Each test, and each case of a table-driven test, builds its
// own DesignEditor, so no grid or list carries over from one to the next.
class SlotBookkeepingTest : public EditorTest {
protected:
    // The first weapon record that fits, or -1.
    static int findWeapon(const std::function<bool(const WeaponRecord&)>& fits) {
        // Returns the index of the first record the predicate accepts. Null or nameless records
        // are skipped, so a gap in the database is never picked. The callers ASSERT the result is
        // not negative before using it.
        for (int i = 0; i < gGetWeaponCount(); ++i)
            if (const WeaponRecord* r = gFindWeaponRecord(i); r && !r->name.isEmpty() && fits(*r)) return i;
        return -1;
    }

    // Places a generic unit of `count` slots at `first` in a grid.
    static void placeUnit(LocationSlots& grid, int first, int count, const QString& text, const QString& id,
                          bool locked = false) {
        // Every slot of the run gets the same text and item ID. That shared ID is what lets
        // GetComponentCritSize and ItemExists treat the run as one unit. Only the locked flag
        // varies; the other flags are the same for every generic unit placed here.
        for (int i = first; i < first + count; ++i)
            grid.ChangeCrit(text, i, false, false, locked, true, false, id);
    }

    // Lists each slot's item ID in grid order. Empty slots read "-1", so a run of a grid can be
    // compared with QStringList::mid.
    static QStringList slotIds(const LocationSlots& grid) {
        QStringList ids;
        for (int i = 0; i < grid.SlotCount(); ++i) ids.append(grid.SlotItemID(i));
        return ids;
    }

    // Counts the repaints (RefreshCrits) of a grid.
    static void countRepaints(MechCritLocation& grid, int& repaints) {
        // The handler keeps a reference to the counter, so the counter must live as long as the
        // grid can fire. Only SlotsRefreshed events are counted; other grid events leave it
        // unchanged.
        grid.SetChangeHandler([&repaints](CritGridEvent e, int) {
            if (e == CritGridEvent::SlotsRefreshed) ++repaints;
        });
    }
};

// One expected slot of the default layout. loc indexes the editor's eight grids, 0 to 7.
struct LayoutSlot {
    int loc;
    int slot;
    const char* text;
    const char* id;
    bool fixed;  // locked and active; otherwise the empty slot (unlocked, inactive)
};

// The grid sizes sum to 78 slots (five grids of 12 and three of 6). The head has 5 fixed slots,
// each arm and leg 4, and the centre torso 10 (6 engine and 4 gyro), which makes 31. 78 - 31 = 47
// free slots, and 47 minus the 10 waiting one-slot heat sinks gives the 37 in brackets.
TEST_F(SlotBookkeepingTest, NewDesignHasTheDefaultLayoutOneHeatSinkRowAndFortySevenFreeSlots) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int slotCounts[8] = {12, 12, 6, 6, 12, 12, 12, 6};
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ed.Slots(loc).SlotCount(), slotCounts[loc]) << loc;

    std::vector<LayoutSlot> expected = {
        {7, 0, "Life Support", "-1", true},
        {7, 1, "Sensors", "-1", true},
        {7, 2, "Cockpit", "-1", true},
        {7, 3, "Roll Again", "-1", false},
        {7, 4, "Sensors", "-1", true},
        {7, 5, "Life Support", "-1", true},
        {0, 0, "Shoulder", "-1", true},
        {0, 1, "Upper Arm Actuator", "-1", true},
        {0, 2, "Lower Arm Actuator", "-1", true},
        {0, 3, "Hand Actuator", "-1", true},
        {5, 0, "Shoulder", "-1", true},
        {5, 1, "Upper Arm Actuator", "-1", true},
        {5, 2, "Lower Arm Actuator", "-1", true},
        {5, 3, "Hand Actuator", "-1", true},
        {2, 0, "Hip", "-1", true},
        {2, 1, "Upper Leg Actuator", "-1", true},
        {2, 2, "Lower Leg Actuator", "-1", true},
        {2, 3, "Foot Actuator", "-1", true},
        {3, 0, "Hip", "-1", true},
        {3, 1, "Upper Leg Actuator", "-1", true},
        {3, 2, "Lower Leg Actuator", "-1", true},
        {3, 3, "Foot Actuator", "-1", true},
    };
    // Centre torso (location 6): engine in slots 0-2 and 7-9, gyro in slots 3-6, and slots 10-11
    // empty. The same pass adds every slot of torsos 1 and 4 as empty, and the arm slots from 4
    // up.
    for (int i = 0; i < 12; ++i) {
        const bool engine = i <= 2 || (i >= 7 && i <= 9);
        const bool gyro = i >= 3 && i <= 6;
        expected.push_back({6, i,
                            engine ? "Engine"
                            : gyro ? "Gyro"
                                   : "Roll Again",
                            engine ? "cEng"
                            : gyro ? "cG"
                                   : "-1",
                            engine || gyro});
        expected.push_back({1, i, "Roll Again", "-1", false});
        expected.push_back({4, i, "Roll Again", "-1", false});
        if (i >= 4) {
            expected.push_back({0, i, "Roll Again", "-1", false});
            expected.push_back({5, i, "Roll Again", "-1", false});
        }
    }
    // The legs' two slots beyond their four actuators are the only free leg slots.
    for (int loc : {2, 3})
        for (int i : {4, 5}) expected.push_back({loc, i, "Roll Again", "-1", false});
    // The list must have one entry per slot of the eight grids (22 listed, plus 36 torso slots, 16
    // arm slots and 4 leg slots, which makes 78). An entry added or dropped above fails here
    // before any slot is compared.
    ASSERT_EQ(expected.size(), size_t(12 * 5 + 6 * 3));
    for (const LayoutSlot& s : expected) {
        const LocationSlots& grid = ed.Slots(s.loc);
        const LocCriticalSlot* slot = grid.SlotAt(s.slot);
        ASSERT_NE(slot, nullptr) << s.loc << "/" << s.slot;
        EXPECT_EQ(slot->Text, s.text) << s.loc << "/" << s.slot;
        EXPECT_EQ(slot->ItemID, s.id) << s.loc << "/" << s.slot;
        EXPECT_EQ(slot->IsLocked, s.fixed) << s.loc << "/" << s.slot;
        // A fixed part is both locked and active; a free slot is neither, so one flag in
        // LayoutSlot checks both.
        EXPECT_EQ(slot->IsActive, s.fixed) << s.loc << "/" << s.slot;
        EXPECT_FALSE(slot->IsWeapon || slot->IsSpecial || slot->IsArmored) << s.loc << "/" << s.slot;
    }

    // The default design leaves exactly one waiting row: 10 units of the one-slot generic code
    // "cHS".
    ASSERT_EQ(ed.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1), (UnallocatedItemRow{10, "Heat Sink", 1, "cHS"}));
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 47 (37) ");
    // Level 1 offers no CASE: the selectors are hidden; the torsos list standard CASE.
    for (int loc = 0; loc < 7; ++loc) {
        const ComboModel& c = ed.Armor().cmboCASE[loc];
        EXPECT_FALSE(c.visible);
        const bool torso = loc == 1 || loc == 4 || loc == 6;
        EXPECT_EQ(c.items, torso ? QStringList({"No CASE", "Standard CASE"}) : QStringList({"No CASE"})) << loc;
    }
}

// Removing slots from grids 0 and 2 and then calling NewDesign restores their full sizes. The
// heat-sink row is rebuilt once, not added a second time.
TEST_F(SlotBookkeepingTest, DefaultLayoutGivesBackSlotsThatAGridLost) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Slots(0).RemoveLastSlot();
    ed.Slots(0).RemoveLastSlot();
    ed.Slots(2).RemoveLastSlot();
    ed.NewDesign();
    EXPECT_EQ(ed.Slots(0).SlotCount(), 12);
    EXPECT_EQ(ed.Slots(2).SlotCount(), 6);
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), 1);
}

// The text and slot count of a generic code depend on the current design. For example, "cHS" is 1
// slot by default, 3 after SetHSType(1), and 2 once the tech base is also set to 1. Jump jet types
// 0 to 3 take 1, 2, 2 and 2 slots.
TEST_F(SlotBookkeepingTest, GenericItemTextsAndSlotsFollowTheDesign) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& mech = ed.CurrentMech();
    EXPECT_EQ(ed.Book().GetGenItemText("cHS"), "Heat Sink");
    EXPECT_EQ(ed.Book().GetGenItemSlots("cHS"), 1);
    EXPECT_EQ(ed.Book().GetGenItemText("cArm"), "Standard Armor");
    EXPECT_EQ(ed.Book().GetGenItemText("cTSM"), "Triple Strength Myomer");
    EXPECT_EQ(ed.Book().GetGenItemText("cMASC"), "MASC");
    mech.SetHSType(1);
    EXPECT_EQ(ed.Book().GetGenItemText("cHS"), "Double Heat Sink");
    EXPECT_EQ(ed.Book().GetGenItemSlots("cHS"), 3);
    mech.SetTechBase(1);
    EXPECT_EQ(ed.Book().GetGenItemSlots("cHS"), 2);
    mech.SetTargSysType(8);
    EXPECT_EQ(ed.Book().GetGenItemText("cTS"), "Targeting Computer");
    const int jumpSlots[4] = {1, 2, 2, 2};
    for (qint16 t = 0; t < 4; ++t) {
        mech.SetJumpJetType(t);
        EXPECT_EQ(ed.Book().GetGenItemSlots("cJJ"), jumpSlots[t]) << t;
    }
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();

    // Lookups are case-sensitive: "chs" is unknown like "cFoo". Each unknown code returns an empty
    // text or 0 slots and posts one message, in call order, while nothing lands in
    // ui.services.shown.
    EXPECT_EQ(ed.Book().GetGenItemText("cFoo"), "");
    EXPECT_EQ(ed.Book().GetGenItemSlots("chs"), 0);
    ASSERT_EQ(ui.services.messages().size(), 2);
    EXPECT_EQ(ui.services.messages()[0].text, "Invalid index passed to gGetGenItemText (cFoo)");
    EXPECT_EQ(ui.services.messages()[1].text, "Invalid index passed to gGetGenItemSlots (chs)");
    EXPECT_EQ(ui.services.messages()[1].icon, MsgIcon::None);
    EXPECT_EQ(ui.services.messages()[1].title, AppTitle());
}

// A placed two-slot targeting computer in the left torso, resized to three slots.
TEST_F(SlotBookkeepingTest, SyncGenItemsGrowsAPlacedItemOrListsItWhenItHasNoRoom) {
    // blocker chooses what sits in the slot the computer would grow into. With start 10 the run
    // covers slots 10-11, and the third slot would fall past the end of the 12-slot grid.
    struct Case {
        const char* name;
        int start;    // first slot of the computer
        int blocker;  // 0 none, 1 a heat sink below it, 2 a locked item below it
        bool stays;   // still on the grid afterwards
    };
    // The computer only grows in place when the next slot is empty or holds an unlocked item. A
    // locked neighbour, or the end of the grid, takes the whole computer off the grid and lists it
    // as a three-slot row.
    const Case cases[] = {
        {"empty slot below", 0, 0, true},
        {"occupied slot below", 0, 1, true},
        {"locked slot below", 0, 2, false},
        {"end of the grid", 10, 0, false},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        LocationSlots& lt = ed.Slots(1);
        placeUnit(lt, c.start, 2, "Targeting Computer", "cTS0");
        if (c.blocker == 1) placeUnit(lt, c.start + 2, 1, "Heat Sink", "cHS0");
        if (c.blocker == 2) placeUnit(lt, c.start + 2, 1, "Something", "cX0", true);
        // The false argument grows the item with unlocked slots. The locked-base case further down
        // passes true.
        ed.Book().SyncGenItems("cTS", 3, false);
        const UnallocatedItemsList& rows = ed.UnallocatedItems();
        const auto tsRow = rows.FindRowByCode("cTS");
        if (c.stays) {
            EXPECT_EQ(lt.GetComponentCritSize("cTS0"), 3) << c.name;
            EXPECT_EQ(ed.CritLocation(1).SlotText(c.start + 2), "Targeting Computer") << c.name;
            EXPECT_TRUE(lt.TSlotActive(c.start + 2)) << c.name;
            EXPECT_FALSE(tsRow.has_value()) << c.name;
        } else {
            EXPECT_FALSE(lt.ItemExists("cTS")) << c.name;
            ASSERT_TRUE(tsRow.has_value()) << c.name;
            EXPECT_EQ(rows.Row(*tsRow), (UnallocatedItemRow{1, "Targeting Computer", 3, "cTS"})) << c.name;
        }
        // The displaced heat sink went back to its row (10 waiting before).
        const auto hsRow = rows.FindRowByCode("cHS");
        ASSERT_TRUE(hsRow.has_value());
        // Only the heat-sink blocker is displaced, so only that case raises the waiting count from
        // 10 to 11.
        EXPECT_EQ(rows.Row(*hsRow).count, c.blocker == 1 ? 11 : 10) << c.name;
        if (c.blocker == 2) {
            // The locked blocker keeps its slot even though the computer had to leave.
            EXPECT_EQ(lt.SlotItemID(2), "cX0") << c.name;
        }
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

TEST_F(SlotBookkeepingTest, SyncGenItemsShrinksFromTheEndAndLeavesTheSameSizeAlone) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Right torso (location 4). The three-slot computer covers slots 2-4.
    LocationSlots& rt = ed.Slots(4);
    placeUnit(rt, 2, 3, "Targeting Computer", "cTS0");
    // The grid shows the computer, as a window's grid does before the next command.
    ed.CritLocation(4).RefreshCrits();
    int repaints = 0;
    countRepaints(ed.CritLocation(4), repaints);

    // Same size as placed: no repaint and no slot change.
    ed.Book().SyncGenItems("cTS", 3, false);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(rt.GetComponentCritSize("cTS0"), 3);

    // Shrinking to 1 keeps the first slot and empties the tail. mid(1, 4) covers slots 1-4, so
    // only slot 2 still holds cTS0, and slot 3 is inactive again.
    ed.Book().SyncGenItems("cTS", 1, false);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(slotIds(rt).mid(1, 4), QStringList({"-1", "cTS0", "-1", "-1"}));
    EXPECT_FALSE(rt.TSlotActive(3));

    // A locked base-chassis computer that grows gets locked slots.
    ed.Book().SyncGenItems("cTS", 2, true);
    EXPECT_EQ(slotIds(rt).mid(2, 2), QStringList({"cTS0", "cTS0"}));
    EXPECT_FALSE(rt.TSlotLocked(2));
    EXPECT_TRUE(rt.TSlotLocked(3));
}

TEST_F(SlotBookkeepingTest, SyncGenItemsResizesAWaitingRow) {
    struct Case {
        const char* name;
        int waiting;  // unit slots of the waiting row, 0 = no row
        int size;
        int expectSlots;  // 0 = no row afterwards
    };
    // A waiting row takes the new size and keeps its count of 2. A missing row is added with count
    // 1. A size of 0 removes the row or adds nothing.
    const Case cases[] = {
        {"grows", 2, 4, 4},      {"shrinks", 4, 1, 1}, {"same size", 3, 3, 3},
        {"drops to 0", 2, 0, 0}, {"added", 0, 2, 2},   {"nothing to add", 0, 0, 0},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        UnallocatedItemsList& rows = ed.UnallocatedItems();
        if (c.waiting > 0) rows.AddRow({2, "MASC", c.waiting, "cMASC"});
        ed.Book().SyncGenItems("cMASC", c.size, false);
        const auto row = rows.FindRowByCode("cMASC");
        if (c.expectSlots == 0) {
            EXPECT_FALSE(row.has_value()) << c.name;
        } else {
            ASSERT_TRUE(row.has_value()) << c.name;
            EXPECT_EQ(rows.Row(*row).unitSlots, c.expectSlots) << c.name;
            EXPECT_EQ(rows.Row(*row).count, c.waiting > 0 ? 2 : 1) << c.name;
        }
        // The heat-sink row stays first, so a MASC row is never inserted in front of it.
        EXPECT_EQ(rows.Row(1).code, "cHS") << c.name;
    }
}

TEST_F(SlotBookkeepingTest, UnallocateSlotTakesOneUnitOffAndRaisesOrAddsItsRow) {
    struct Case {
        const char* name;
        bool rowWaiting;
        bool returnToList;
        int expectCount;  // heat-sink row count afterwards, 0 = no row
    };
    // Unallocating the middle of three heat sinks empties only that slot. With returnToList set it
    // raises the waiting count (10 to 11) or, after the list was cleared, adds a row of 1. Without
    // it the count stays at 10.
    const Case cases[] = {
        {"row raised", true, true, 11},
        {"row added", false, true, 1},
        {"unit dropped", true, false, 10},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        // Clearing the list removes the default heat-sink row, so the unit has no row to raise and
        // one must be added.
        if (!c.rowWaiting) ed.UnallocatedItems().Clear();
        LocationSlots& lt = ed.Slots(1);
        for (int i = 0; i < 3; ++i) placeUnit(lt, i, 1, "Heat Sink", QString("cHS%1").arg(i));
        ed.Book().UnallocateSlot(1, 1, c.returnToList);
        EXPECT_EQ(slotIds(lt).mid(0, 3), QStringList({"cHS0", "-1", "cHS2"})) << c.name;
        EXPECT_EQ(ed.CritLocation(1).SlotText(1), "Roll Again") << c.name;
        const auto row = ed.UnallocatedItems().FindRowByCode("cHS");
        if (c.expectCount == 0) {
            EXPECT_FALSE(row.has_value()) << c.name;
        } else {
            ASSERT_TRUE(row.has_value()) << c.name;
            EXPECT_EQ(ed.UnallocatedItems().Row(*row),
                      (UnallocatedItemRow{c.expectCount, "Heat Sink", 1, "cHS"}))
                << c.name;
        }
    }
}

TEST_F(SlotBookkeepingTest, UnallocateSlotOfAWeaponFreesItsEntryAndEverySlotOfASpreadWeapon) {
    std::optional<MountedWeapon> fetched;
    // The weapon must take exactly 4 slots so it fills slots 8-11 of the right torso.
    const int weapon = findWeapon([](const WeaponRecord& r) { return r.type == 1 && r.crits == 4; });
    ASSERT_GE(weapon, 0);
    for (bool spread : {false, true}) {
        DesignEditor ed;
        ed.LoadNewDesign();
        Mech& mech = ed.CurrentMech();
        qint16 id = 0;
        mech.AddWeapon(qint16(weapon), true, id);
        const QString itemID = QString::number(id);
        LocationSlots& rt = ed.Slots(4);
        LocationSlots& ct = ed.Slots(6);
        for (int i = 8; i < 12; ++i) rt.ChangeCrit("AC", i, true, false, false, true, false, itemID);
        if (spread) {
            // In the spread case the weapon is also marked spread in both grids and covers slots
            // 10-11 of the centre torso.
            for (int i = 8; i < 12; ++i) rt.SlotSpread(i, true);
            for (int i = 10; i < 12; ++i) {
                ct.ChangeCrit("AC", i, true, false, false, true, false, itemID);
                ct.SlotSpread(i, true);
            }
        }
        mech.AlterWeapon(id, 4, 8, true);
        int rtRepaints = 0, ctRepaints = 0;
        countRepaints(ed.CritLocation(4), rtRepaints);
        countRepaints(ed.CritLocation(6), ctRepaints);

        // Slot 9 is in the middle of the run, yet every slot of the weapon is freed, in both grids
        // when it is spread. The weapon is then marked as not allocated, with StartCrit -1.
        ed.Book().UnallocateSlot(4, 9, true);
        EXPECT_FALSE(rt.ItemExists(itemID)) << spread;
        EXPECT_FALSE(ct.ItemExists(itemID)) << spread;
        EXPECT_EQ(ed.CritLocation(6).SlotText(10), "Roll Again") << spread;
        // The assignment inside the ASSERT keeps the looked-up weapon for the two checks after it.
        ASSERT_TRUE((fetched = mech.WeaponByInstance(id)));
        EXPECT_FALSE(fetched->Allocated) << spread;
        EXPECT_EQ(fetched->StartCrit, -1) << spread;
        // A weapon in one location leaves the repaint to the caller; a spread one repaints
        // every grid.
        EXPECT_EQ(rtRepaints, spread ? 1 : 0);
        EXPECT_EQ(ctRepaints, spread ? 1 : 0);
        // Generic rows are not touched by a weapon.
        EXPECT_EQ(ed.UnallocatedItems().RowCount(), 1);
    }
}

TEST_F(SlotBookkeepingTest, UnallocateSlotLeavesEmptySlotsAndFixedComponentsAlone) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Slot 5 of the left arm is empty and slot 0 is the locked shoulder. Neither call changes a
    // slot or the heat-sink row.
    ed.Book().UnallocateSlot(0, 5, true);  // an empty slot
    ed.Book().UnallocateSlot(0, 0, true);  // the shoulder
    EXPECT_EQ(ed.CritLocation(0).SlotText(0), "Shoulder");
    EXPECT_EQ(ed.CritLocation(0).SlotText(3), "Hand Actuator");
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 10);
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), 1);
}

TEST_F(SlotBookkeepingTest, UnallocateHeatSinksRemovesTheLastPlacedUnitsWithoutListingThem) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Two heat sinks go in the left torso and one in the right torso.
    placeUnit(ed.Slots(1), 0, 1, "Heat Sink", "cHS0");
    placeUnit(ed.Slots(1), 1, 1, "Heat Sink", "cHS1");
    placeUnit(ed.Slots(4), 0, 1, "Heat Sink", "cHS0");
    // Taking two removes both left-torso units and leaves the right one.
    ed.Book().UnallocateHeatSinks(2);
    EXPECT_FALSE(ed.Slots(1).ItemExists("cHS"));
    EXPECT_TRUE(ed.Slots(4).ItemExists("cHS"));
    // Asking for more units than are placed just empties the grids. The waiting count stays at 10
    // because removed units are not listed.
    ed.Book().UnallocateHeatSinks(5);  // more than are placed: stops when none is left
    EXPECT_FALSE(ed.Slots(4).ItemExists("cHS"));
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 10);
}

TEST_F(SlotBookkeepingTest, FreeSlotCountSkipsArmlessArmsAndCountsWhatWaits) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.UnallocatedItems().Clear();
    // With nothing waiting, the bracket is left out of the status text.
    ed.Book().CountFreeSlots();
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 47 ");

    // Armless skips the 8 free slots of each arm (slots 4-11): 47 - 16 = 31.
    ed.CurrentMech().SetArmless(true);
    ed.Book().CountFreeSlots();
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 31 ");
    ed.CurrentMech().SetArmless(false);

    // Fill all but 3 slots, then 5 waiting: the bracket goes negative.
    int left = 47 - 3;
    // Fills the first 44 inactive slots, grid by grid, leaving 3 free. With 5 one-slot units
    // waiting the bracket shows 3 - 5 = -2.
    for (int loc = 0; loc < 8 && left > 0; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int i = 0; i < grid.SlotCount() && left > 0; ++i)
            if (!grid.TSlotActive(i)) {
                placeUnit(grid, i, 1, "Heat Sink", QString("cHS%1").arg(i));
                --left;
            }
    }
    ed.UnallocatedItems().AddRow({5, "Heat Sink", 1, "cHS"});
    ed.Book().CountFreeSlots();
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 3 (-2) ");

    // Nothing is counted while a file is applied; IsBusy does not stop the count.
    ed.SetIsLoadingFile(true);
    ed.UnallocatedItems().Clear();
    ed.Book().CountFreeSlots();
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 3 (-2) ");
    ed.SetIsLoadingFile(false);
    // IsBusy does not stop the count: with the list now empty the text drops its bracket.
    ed.SetIsBusy(true);
    ed.Book().CountFreeSlots();
    ed.SetIsBusy(false);
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 3 ");
}

TEST_F(SlotBookkeepingTest, UnplacedLaunchersNeedTheirArtemisSlotsToo) {
    // A two-slot Artemis-capable launcher and a one-slot ammo record, both found by their fields.
    const int lrm = findWeapon([](const WeaponRecord& r) {
        return r.artemiscapable && r.type == 2 && r.artemislaunchertype == 1 && r.crits == 2;
    });
    const int ammo = findWeapon([](const WeaponRecord& r) { return r.type == 4 && r.crits == 1; });
    ASSERT_GE(lrm, 0);
    ASSERT_GE(ammo, 0);
    struct Case {
        qint16 artemisLRM;
        int weapon;
        int needed;
    };
    // Each case is an Artemis setting, a weapon and the slots it needs. The launcher needs 2 slots
    // with setting 0, 3 with setting 1 and 4 with setting 2. Ammo stays at 1 under setting 1. For
    // example, setting 1 with the launcher shows "Crits Free: 47 (44) ".
    const Case cases[] = {{0, lrm, 2}, {1, lrm, 3}, {2, lrm, 4}, {1, ammo, 1}};
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        // The heat-sink row is cleared, so the bracket counts only the one unplaced weapon.
        ed.UnallocatedItems().Clear();
        Mech& mech = ed.CurrentMech();
        mech.SetArtemisLRM(c.artemisLRM);
        qint16 id = 0;
        mech.AddWeapon(qint16(c.weapon), true, id);
        ed.Weapons().RefreshSelectedWeapons();
        ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
        EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.At(0).data, id);
        ed.Book().CountFreeSlots();
        EXPECT_EQ(ed.Status().Text("colFreeSlots"), QString("Crits Free: 47 (%1) ").arg(47 - c.needed))
            << c.artemisLRM << " " << c.weapon;
    }
}

TEST_F(SlotBookkeepingTest, GridColoursComeFromThePreferencesAndRepaintOnlyWhenAsked) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // These values are written to gSettings before UpdateCritColors reads them.
    gSettings.Normal = 0x123456;
    gSettings.LocationForeground = 0x00ff00;
    int repaints = 0;
    countRepaints(ed.CritLocation(3), repaints);
    // With false the colours are copied without a repaint; with true, and with UpdateAllSlots, the
    // grid repaints once each.
    ed.UpdateCritColors(false);
    EXPECT_EQ(ed.Crits().colors.normal, 0x123456);
    EXPECT_EQ(ed.Crits().colors.foreground, 0x00ff00);
    EXPECT_EQ(repaints, 0);
    ed.UpdateCritColors(true);
    EXPECT_EQ(repaints, 1);
    ed.Book().UpdateAllSlots();
    EXPECT_EQ(repaints, 2);
}

}  // namespace
