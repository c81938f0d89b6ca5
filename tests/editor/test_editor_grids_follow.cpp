// The grids follow the slots that the allocation commands write: after a drag and drop, a
// double-click, a slot-menu command, an automatic placement, or a setup choice that places or
// removes system items, every grid whose slots changed shows them, repainted once, and no
// other grid is repainted.

#include <gtest/gtest.h>

#include "SetupRulesFixture.h"
#include "common/TextHelpers.h"
#include "editor/SlotBook.h"

namespace {

// Fixture whose steps each run a command under expectGridsFollow with the locations it must
// repaint, then compare every grid's captions with the design, then run the step's own check of
// the slots.
class GridsFollowTest : public SetupRulesTest {
protected:
    // The database index of the Inner Sphere weapon of that name.
    static int weapon(const char* name) {
        // Scans the database by index, skips null records and records of tech base 1, and returns
        // the first index whose name matches exactly.
        for (int i = 0; i < gGetWeaponCount(); ++i) {
            const WeaponRecord* rec = gFindWeaponRecord(i);
            if (rec && rec->name == QLatin1String(name) && rec->techbase != 1) return i;
        }
        // A missing name is a non-fatal failure, so the test goes on with -1 as the index.
        ADD_FAILURE() << name;
        return -1;
    }
    // Every label of every grid shows the caption of its slot as the design holds it.
    void expectGridsShowTheirSlots() {
        for (int loc = 0; loc < 8; ++loc) {
            const LocationSlots& held = grid(loc);
            // Compares each label with the trimmed caption that BuildCaption makes from the held
            // slot, and reports location and slot on a mismatch.
            for (int i = 0; i < held.SlotCount(); ++i)
                EXPECT_EQ(ed.CritLocation(loc).SlotText(i).toStdString(),
                          TrimBlanks(ed.CritLocation(loc).BuildCaption(*held.SlotAt(i))).toStdString())
                    << loc << ":" << i;
        }
    }
    // Returns the lowest slot in the location whose base item id equals base, or -1 when none
    // does; the checks use -1 to mean the item left that grid.
    int firstSlotOf(int loc, const QString& base) {
        for (int i = 0; i < grid(loc).SlotCount(); ++i)
            if (grid(loc).SlotBaseItemID(i) == base) return i;
        return -1;
    }

    struct Step {
        const char* name;
        std::function<void()> command;
        // Locations the command must repaint; the locations not listed here are expected to stay
        // untouched.
        std::set<int> changed;
        std::function<void()> check;  // what the command did to the slots
    };
    // Steps run in order on one design, so each step starts from the slots the steps before it
    // left.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // Command first, so the caption comparison and the check see the slots the command
            // wrote.
            expectGridsFollow(s.command, s.changed, {});
            expectGridsShowTheirSlots();
            s.check();
        }
    }
};

TEST_F(GridsFollowTest, DragAndDropDoubleClickAndTheSlotMenu) {
    // Placed ids are kept as text because slot item ids compare as QString; the launcher starts in
    // location 1, slot 0, and the laser in location 4, slot 0.
    const QString lrm = QString::number(placeWeapon(weapon("LRM-5"), 1, 0));
    const QString laser = QString::number(placeWeapon(weapon("Medium Laser"), 4, 0));
    AllocationCommands& alloc = ed.Allocation();
    SlotMenuCommands& menu = ed.SlotMenu();
    run({
        {"double-click takes the laser out", [&] { alloc.SlotDoubleClick(4, 0); }, {4},
         [&] { EXPECT_FALSE(grid(4).TSlotActive(0)); }},
        {"a grid drag takes the launcher to the right torso",
         [&] {
             // An ASSERT inside the lambda leaves only the lambda, not the test, so the step's
             // caption check and its own check still run.
             ASSERT_TRUE(alloc.StartGridDrag(1, 0));
             ASSERT_TRUE(alloc.GridDragOver(4, 2, 0));
             // Both grids change: location 1 loses the launcher and location 4 gains it at slot 2.
             alloc.GridDragDrop(4);
         },
         {1, 4},
         [&] {
             EXPECT_EQ(grid(4).SlotItemID(2), lrm);
             EXPECT_FALSE(grid(1).TSlotActive(0));
         }},
        {"a drag of the laser from its list", [&] {
             // The laser was taken out by the double-click, so the drop fills location 1 and no
             // grid loses a slot.
             alloc.StartListWeaponDrag({laser.toInt()});
             ASSERT_TRUE(alloc.GridDragOver(1, 3, 0));
             alloc.GridDragDrop(1);
         },
         {1}, [&] { EXPECT_EQ(grid(1).SlotItemID(3), laser); }},
        {"Artemis IV for the launcher",
         [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS")); }, {4},
         [&] { EXPECT_GE(firstSlotOf(4, kCodeArtemisIVLRM), 0); }},
        {"Move To takes the launcher and its Artemis item to the left arm",
         [&] { menu.mnuCritPopMoveToLoc_Click(4, 2, 0); }, {0, 4},
         [&] {
             // The Artemis item moves with the launcher, so location 4 holds none and location 0
             // holds the launcher from slot 4.
             EXPECT_EQ(firstSlotOf(4, kCodeArtemisIVLRM), -1);
             EXPECT_GE(firstSlotOf(0, kCodeArtemisIVLRM), 0);
             EXPECT_EQ(grid(0).SlotItemID(4), lrm);
         }},
        {"Mount Rear", [&] { menu.mnuCritPopMount_Click(0, 4, true); }, {0},
         [&] { EXPECT_TRUE(grid(0).SlotAt(4)->IsRearMounted); }},
        {"armoring the laser", [&] { menu.mnuCritPopArmor_Click(1, 3, true); }, {1},
         [&] { EXPECT_TRUE(grid(1).TSlotArmored(3)); }},
        {"Remove takes the launcher and its Artemis item off", [&] { menu.mnuCritPopRemove_Click(0, 4); }, {0},
         [&] {
             EXPECT_EQ(firstSlotOf(0, kCodeArtemisIVLRM), -1);
             EXPECT_FALSE(grid(0).TSlotActive(4));
         }},
        {"Clear Location", [&] { menu.mnuCritPopClearLoc_Click(1); }, {1},
         [&] { EXPECT_FALSE(grid(1).TSlotActive(3)); }},
    });
    // No step may show a message; shownTexts lists any that were shown.
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(GridsFollowTest, PlacementsOfWaitingItemsAndTheirRemoval) {
    // Two heat sinks wait for slots; the left arm has room for both.
    UnallocatedItemsList& rows = ed.UnallocatedItems();
    // The heat-sink row may already exist, so its count is set to 2; otherwise a row of two
    // one-slot sinks is added.
    if (const std::optional<int> r = rows.FindRowByCode(kCodeHeatSink))
        rows.SetCount(*r, 2);
    else
        rows.AddRow(UnallocatedItemRow{2, "Heat Sink", 1, kCodeHeatSink});
    run({
        {"both placed automatically",
         [&] {
             const std::optional<int> r = rows.FindRowByCode(kCodeHeatSink);
             ASSERT_TRUE(r);
             // AutoAllocateRow returns how many units it placed, and both land in location 0.
             EXPECT_EQ(ed.Book().AutoAllocateRow(*r), 2);
         },
         {0}, [&] { EXPECT_EQ(grid(0).GetItemTypeCritCount(kCodeHeatSink), 2); }},
        {"Clear All", [&] { EXPECT_TRUE(ed.Book().ClearAllCrits()); }, {0},
         [&] { EXPECT_EQ(placedSlots(kCodeHeatSink), 0); }},
    });
}

// Each choice adds or removes system items; the null signature system spans locations 0 to 6,
// while the level change is expected to repaint all eight locations.
TEST_F(GridsFollowTest, SystemsThatTakeOrGiveBackSlots) {
    run({
        {"CASE in the left torso", [&] { ASSERT_TRUE(choose(ed, ed.Armor().cmboCASE[1], "Standard CASE")); }, {1},
         [&] { EXPECT_GE(firstSlotOf(1, kCodeCASE), 0); }},
        {"no CASE", [&] { ASSERT_TRUE(choose(ed, ed.Armor().cmboCASE[1], "No CASE")); }, {1},
         [&] { EXPECT_EQ(firstSlotOf(1, kCodeCASE), -1); }},
        {"null signature system", [&] { ed.SetValue(ed.Setup().CBoxNullSigSys, true); }, {0, 1, 2, 3, 4, 5, 6},
         [&] { EXPECT_EQ(placedSlots(kCodeNullSig), 7); }},
        {"no null signature system", [&] { ed.SetValue(ed.Setup().CBoxNullSigSys, false); },
         {0, 1, 2, 3, 4, 5, 6}, [&] { EXPECT_EQ(placedSlots(kCodeNullSig), 0); }},
        {"an armored engine slot", [&] { ed.SlotMenu().mnuCritPopArmor_Click(6, 0, true); }, {6},
         [&] { EXPECT_TRUE(grid(6).TSlotArmored(0)); }},
        {"level 2 takes every slot's armor off",
         [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "2")); }, {0, 1, 2, 3, 4, 5, 6, 7},
         [&] { EXPECT_FALSE(grid(6).TSlotArmored(0)); }},
    });
}

}  // namespace
