// Item searches, counts and bulk edits of a location's slots.

#include <gtest/gtest.h>

#include <optional>

#include "GridFixtures.h"
#include "support/TestSupport.h"

TEST(GridSearch, ComponentStartAndSizeMatchTheWholeId) {
    const LocationSlots grid = MakeGrid({"3", "3", "cHS1", "cHS1", "cHS12", "-", "3"});
    // The start is the first slot holding exactly that id. The size counts every such slot in the
    // location, so the stray 3 at slot 6 makes it 3 though the run at 0 is two long. cHS matches
    // neither cHS1 nor cHS12, and the empty slot answers to "-1".
    const struct {
        const char* id;
        std::optional<int> start;
        int size;
    } cases[] = {{"3", 0, 3},  {"cHS1", 2, 2},        {"cHS12", 4, 1}, {"cHS", std::nullopt, 0},
                 {"-1", 5, 1}, {"4", std::nullopt, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.GetComponentStartCrit(c.id), c.start) << c.id;
        EXPECT_EQ(grid.GetComponentCritSize(c.id), c.size) << c.id;
    }
}

TEST(GridSearch, NotFoundIsNeverSlotZero) {
    const LocationSlots grid = MakeGrid({"cHS0", "-"});
    // The value "untouched" shows whether a failed search writes to the id argument.
    QString id = "untouched";
    EXPECT_EQ(grid.GetComponentStartCrit("cHS0"), std::optional<int>(0));
    EXPECT_FALSE(grid.GetComponentStartCrit("cXX0").has_value());
    // FindFirstItem searches by base id and writes the found slot's full id into its out argument.
    EXPECT_EQ(grid.FindFirstItem("cHS", id), std::optional<int>(0));
    EXPECT_EQ(id, "cHS0");
    id = "untouched";
    // A failed search of any of the four kinds leaves id as it was.
    EXPECT_FALSE(grid.FindFirstItem("cXX", id).has_value());
    EXPECT_FALSE(grid.FindLastItem("cXX", 1, id).has_value());
    EXPECT_FALSE(grid.FindFirstUnlockedItem("cXX", id).has_value());
    EXPECT_FALSE(grid.FindLastUnlockedItem("cXX", 1, id).has_value());
    EXPECT_EQ(id, "untouched");
}

// The digits are stripped from the asked id and from each slot id before comparing. So cTSM2, cTSM
// and cTSM17 all count the three cTSM slots, and cHS5 finds cHS0. The whole number 12 counts 0
// even with a slot 12 present.
TEST(GridSearch, ItemTypeCountStripsDigitsFromBothSides) {
    const LocationSlots grid = MakeGrid({"cTSM0", "cTSM1", "cTSM2", "cHS0", "12", "-"});
    const struct {
        const char* id;
        int count;
    } cases[] = {{"cTSM2", 3}, {"cTSM", 3}, {"cTSM17", 3}, {"cHS5", 1}, {"12", 0}, {"cX", 0}};
    for (const auto& c : cases) EXPECT_EQ(grid.GetItemTypeCritCount(c.id), c.count) << c.id;
}

// Each slot's base id is compared with the id as given, not with its base. cHS3 and cJJ0 therefore
// never match, and cHS finds the locked cHS3 only for ItemExists. Weapon 7 and the empty id -1
// match because their base is the whole id.
TEST(GridSearch, ItemExistsComparesBaseIds) {
    const LocationSlots grid = MakeGrid({"L:cHS3", "7", "cJJ0", "-"});
    const struct {
        const char* id;
        bool exists;
        bool unlocked;
    } cases[] = {{"cHS3", false, false}, {"cHS", true, false}, {"7", true, true},
                 {"cJJ", true, true},    {"-1", true, true},   {"cJJ0", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.ItemExists(c.id), c.exists) << c.id;
        EXPECT_EQ(grid.UnlockedItemExists(c.id), c.unlocked) << c.id;
    }
}

TEST(GridSearch, FindFirstAndLastItem) {
    // Locked cHS0 at 0-1, cHS1 at 2-3, cJJ0 at 4, cHS2 at 5-7, and slot 8 empty.
    const LocationSlots grid =
        MakeGrid({"L:cHS0", "L:cHS0", "cHS1", "cHS1", "cJJ0", "cHS2", "cHS2", "cHS2", "-"});
    // The last searches return the last matching slot minus size plus one. For cHS the last match
    // is 7, so size 2 gives 6 and size 3 gives 5. For cJJ the last match is 4, so size 6 gives -1.
    // The unlocked searches skip the locked cHS0 at the start.
    const struct {
        const char* base;
        int size;
        std::optional<int> first, firstUnlocked, last, lastUnlocked;
        const char* lastId;
    } cases[] = {
        {"cHS", 2, 0, 2, 6, 6, "cHS2"},
        {"cHS", 3, 0, 2, 5, 5, "cHS2"},
        {"cJJ", 1, 4, 4, 4, 4, "cJJ0"},
        {"cJJ", 6, 4, 4, -1, -1, "cJJ0"},
    };
    for (const auto& c : cases) {
        QString id;
        EXPECT_EQ(grid.FindFirstItem(c.base, id), c.first) << c.base;
        EXPECT_EQ(grid.FindFirstUnlockedItem(c.base, id), c.firstUnlocked) << c.base;
        EXPECT_EQ(grid.FindLastItem(c.base, c.size, id), c.last) << c.base << c.size;
        // id is checked after FindLastItem, which leaves the last match's full id there.
        EXPECT_EQ(id, c.lastId);
        EXPECT_EQ(grid.FindLastUnlockedItem(c.base, c.size, id), c.lastUnlocked);
    }

    // The last "cHS" slot at 7 with size 2 gives 6; a last match at slot 1 with size 3
    // gives -1, which is a found value and not "nothing found".
    const LocationSlots early = MakeGrid({"-", "cHS0", "-", "-"});
    QString id;
    // 1 - 3 + 1 = -1.
    EXPECT_EQ(early.FindLastItem("cHS", 3, id), std::optional<int>(-1));

    // Only locked matches: the unlocked searches find nothing.
    const LocationSlots locked = MakeGrid({"L:cHS0", "L:cHS1"});
    // "keep" shows that neither unlocked search writes id when it finds nothing.
    id = "keep";
    EXPECT_FALSE(locked.FindFirstUnlockedItem("cHS", id).has_value());
    EXPECT_FALSE(locked.FindLastUnlockedItem("cHS", 1, id).has_value());
    EXPECT_EQ(id, "keep");
}

TEST(GridSearch, LowestPossibleIndex) {
    // The expected value is the smallest instance number n from 0 up that no slot uses after the
    // exact stem cHS. The digits are read as a number, so cHS00001 counts as 1 and, with cHS0
    // present, the answer is 2.
    const struct {
        std::vector<const char*> layout;
        int expected;
    } cases[] = {
        {{"cHS0", "cHS1", "cHS2", "-"}, 3},
        {{"cHS1", "cHS2", "-"}, 0},
        {{"cHS0", "cHS2", "-"}, 1},
        {{"-", "-"}, 0},
        {{"cHS", "cHS0", "-"}, 1},                             // the bare code carries no instance number
        {{"cHSX1", "cDHS0", "cHS0"}, 1},                       // other stems do not count
        {{"cHS0", "cHS00001", "cHS99999999999999999999"}, 2},  // huge numbers are harmless
        {{"12", "-1", "cHS0"}, 1},
    };
    for (const auto& c : cases) {
        const LocationSlots grid = MakeGrid(c.layout);
        // A failing case prints the slot ids of its layout.
        EXPECT_EQ(grid.GetLowestPossibleIndex("cHS"), c.expected) << Ids(grid).join(',').toStdString();
    }
}

TEST(GridSearch, SearchInstancesOfMultiSlotItems) {
    // SearchInstances scans from slot 0. On a match it counts one and skips size slots, and
    // otherwise it moves on one slot. In cA0,cA0,cB0,cA1 with size 2 it matches at 0, resumes at
    // 2, then matches at 3, giving 2. Three cHS0 with size 2 give 2 because the match at slot 2
    // still counts.
    const struct {
        std::vector<const char*> layout;
        const char* base;
        int size;
        int count;
    } cases[] = {
        {{"cHS0", "cHS0", "cHS1", "cHS1"}, "cHS", 2, 2},
        {{"cA0", "cA0", "cB0", "cA1"}, "cA", 2, 2},  // resumes at slot 2, matches again at 3
        {{"cHS0", "cHS1", "cHS2", "-"}, "cHS", 1, 3},
        // Three double heat sinks of three slots each among other items.
        {{"L:cEng", "cHS0", "cHS0", "cHS0", "5", "cHS1", "cHS1", "cHS1", "cHS2", "cHS2", "cHS2", "-"},
         "cHS",
         3,
         3},
        {{"cHS0", "cHS0", "cHS0"}, "cHS", 2, 2},  // a partial instance at the end still counts
        {{"7", "7", "7"}, "7", 3, 1},             // weapons are matched by their whole id
        {{"-", "-"}, "cHS", 1, 0},
        {{"cHS0", "cHS1"}, "cHS", 0, 2},  // a size below 1 counts single slots
    };
    for (const auto& c : cases) {
        const LocationSlots grid = MakeGrid(c.layout);
        EXPECT_EQ(grid.SearchInstances(c.base, c.size), c.count)
            << Ids(grid).join(',').toStdString() << " size " << c.size;
    }
}

TEST(GridSearch, MoveStates) {
    // Move state 0: empty slots, locked or not, and the locked engine and gyro in location 6. Move
    // state 1: other locked items, such as the engine in location 4 or a heat sink, weapon or
    // cockpit in location 6. Move state 2: unlocked items.
    const struct {
        int location;
        const char* slotText;
        int state;
    } cases[] = {
        {0, "-", 0},      {0, "5", 2},      {0, "L:-1", 0}, {6, "L:cEng", 0}, {6, "L:cG", 0},
        {4, "L:cEng", 1}, {6, "L:cHS0", 1}, {6, "L:7", 1},  {6, "cEng", 2},   {6, "L:cCP", 1},
    };
    for (const auto& c : cases) {
        // A one-slot location per case, so slot 0 is the case's slot.
        LocationSlots grid = MakeGrid({c.slotText}, c.location);
        EXPECT_EQ(grid.GetMoveState(0), c.state) << c.location << " " << c.slotText;
    }
}

TEST(GridSearch, CountsAndUnlockedScans) {
    LocationSlots grid = MakeGrid({"L:cEng", "5", "-", "L:cG", "-"});
    // The armored flag counts whatever the slot holds, including the empty slot 2.
    grid.SlotArmored(0, true);
    grid.SlotArmored(2, true);
    EXPECT_EQ(grid.CountArmoredSlots(), 2);
    // Slots 1, 2 and 4 are unlocked, and the scans return the first and the last of them.
    EXPECT_EQ(grid.CountUnlockedSlots(), 3);
    EXPECT_EQ(grid.FindFirstUnlocked(), std::optional<int>(1));
    EXPECT_EQ(grid.FindLastUnlocked(), std::optional<int>(4));

    const LocationSlots allLocked = MakeGrid({"L:cEng", "L:cEng"});
    EXPECT_FALSE(allLocked.FindFirstUnlocked().has_value());
    EXPECT_FALSE(allLocked.FindLastUnlocked().has_value());
    EXPECT_EQ(allLocked.CountUnlockedSlots(), 0);

    // A single unlocked slot is both the first and the last.
    const LocationSlots firstFree = MakeGrid({"-", "L:cEng"});
    EXPECT_EQ(firstFree.FindFirstUnlocked(), std::optional<int>(0));
    EXPECT_EQ(firstFree.FindLastUnlocked(), std::optional<int>(0));
}

TEST(GridEdit, CompactClosesUpEmptySlots) {
    // The empty slots end up last, and a multi-slot item stays whole. The after lists give the
    // order Compact produces, which need not keep the old order: weapon 3 ends ahead of cCASE0.
    const struct {
        std::vector<const char*> before;
        QStringList after;
    } cases[] = {
        {{"-", "CASE=cCASE0", "3", "-"}, {"3", "cCASE0", "-", "-"}},
        {{"cB0", "cB0", "-", "-", "cC0", "cC0"}, {"cB0", "cB0", "cC0", "cC0", "-", "-"}},
        {{"5", "6", "7"}, {"5", "6", "7"}},
        {{"-", "Artemis IV FCS=cA-IVL0", "L:cHS0", "-", "9"}, {"cHS0", "cA-IVL0", "9", "-", "-"}},
        {{"-", "-", "-"}, {"-", "-", "-"}},
        {{"4", "-"}, {"4", "-"}},
    };
    for (const auto& c : cases) {
        LocationSlots grid = MakeGrid(c.before);
        grid.Compact();
        EXPECT_EQ(Ids(grid), c.after) << Ids(MakeGrid(c.before)).join(',').toStdString();
        // Every slot's stored Index is renumbered to its new position.
        for (int i = 0; i <= grid.UpperBound(); ++i) EXPECT_EQ(grid.SlotAt(i)->Index, i);
    }
}

TEST(GridEdit, CompactCarriesFlagsExceptBaseArmored) {
    ShownSlots shown(MakeGrid({"-", "L:5"}));
    LocationSlots& grid = shown.laid;
    grid.SlotRearMounted(1, true);
    grid.SlotSpread(1, true);
    grid.SlotTurretMounted(1, true);
    // Base-armored and armored are both set, so the test can show Compact carries the armored flag
    // but not base-armored.
    grid.SlotBaseArmored(1, true);
    grid.SlotArmored(1, true);
    std::vector<CritGridEvent> events;
    shown.grid.SetChangeHandler([&](CritGridEvent e, int) { events.push_back(e); });
    grid.Compact();

    const LocCriticalSlot& moved = *grid.SlotAt(0);
    EXPECT_EQ(moved.Text, "5");
    EXPECT_TRUE(moved.IsLocked && moved.IsWeapon && moved.IsActive && moved.IsArmored);
    EXPECT_TRUE(moved.IsRearMounted && moved.IsSpread && moved.IsTurretMounted);
    EXPECT_FALSE(moved.IsBaseArmored);
    const LocCriticalSlot& emptied = *grid.SlotAt(1);
    EXPECT_EQ(emptied.Text, "Roll Again");
    EXPECT_FALSE(emptied.IsRearMounted || emptied.IsSpread || emptied.IsTurretMounted ||
                 emptied.IsBaseArmored || emptied.IsActive);
    // Compact ends with a full refresh and a bracket redraw, reported in that order as its last
    // two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], CritGridEvent::SlotsRefreshed);
    EXPECT_EQ(events.back(), CritGridEvent::BracketsChanged);
    // The grid caption shows the moved slot's rear and turret marks.
    EXPECT_EQ(shown.grid.SlotText(0), "5 (R) (T)");
}

TEST(GridEdit, LockAllActiveSlotsSparesStructureArmorAndEmptySlots) {
    ShownSlots shown(MakeGrid({"cEng", "cIS0", "cArm1", "-", "4", "cHS0"}));
    LocationSlots& grid = shown.laid;
    // Expected per slot after the call: cEng, weapon 4 and cHS0 become locked; cIS0, cArm1 and the
    // empty slot stay unlocked.
    grid.LockAllActiveSlots();
    const bool expected[] = {true, false, false, false, true, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid.TSlotLocked(i), expected[i]) << i;
    // IsChanged is false after the call, because it ends with a full refresh.
    EXPECT_FALSE(shown.grid.IsChanged());  // it ends with a full refresh
}

TEST(GridEdit, RemoveByBaseIdOrExactId) {
    LocationSlots grid = MakeGrid({"cHS0", "cHS1", "L:cHS2", "12", "12", "1"});
    grid.SlotRearMounted(3, true);
    // RemoveWeapon matches the exact id and empties both slots of 12, clearing flags such as rear
    // mounting and giving back the empty-slot text.
    grid.RemoveWeapon("12");
    EXPECT_EQ(Ids(grid), QStringList({"cHS0", "cHS1", "cHS2", "-", "-", "1"}));
    EXPECT_FALSE(grid.TSlotWeapon(3));
    EXPECT_FALSE(grid.SlotAt(3)->IsRearMounted);
    EXPECT_EQ(grid.SlotAt(3)->Text, "Roll Again");
    // RemoveSpecial("cHS") matches by base id and empties the locked cHS2 as well.
    // RemoveSpecial("1") then takes only the slot with id 1.
    grid.RemoveSpecial("cHS");
    EXPECT_EQ(Ids(grid), QStringList({"-", "-", "-", "-", "-", "1"}));
    grid.RemoveSpecial("1");
    EXPECT_EQ(Ids(grid), QStringList({"-", "-", "-", "-", "-", "-"}));
}

TEST(GridEdit, FlagEditsByExactId) {
    using Edit = void (LocationSlots::*)(const QString&, bool);
    // Each edit matches the exact id, so "3" marks slots 0 and 1 but not "33" or "cHS3". Passing
    // false clears the flag again.
    const struct {
        const char* name;
        Edit edit;
        bool LocCriticalSlot::*flag;
    } cases[] = {
        {"rear", &LocationSlots::RearMountWeapon, &LocCriticalSlot::IsRearMounted},
        {"turret", &LocationSlots::TurretMountWeapon, &LocCriticalSlot::IsTurretMounted},
        {"armor", &LocationSlots::ArmorComponent, &LocCriticalSlot::IsArmored},
    };
    for (const auto& c : cases) {
        LocationSlots grid = MakeGrid({"3", "3", "33", "cHS3", "-"});
        (grid.*c.edit)("3", true);
        const bool expected[] = {true, true, false, false, false};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(grid.SlotAt(i)->*c.flag, expected[i]) << c.name << " " << i;
        (grid.*c.edit)("3", false);
        EXPECT_FALSE(grid.SlotAt(0)->*c.flag) << c.name;
    }

    LocationSlots grid = MakeGrid({"3", "cHS0", "-"});
    grid.SlotArmored(0, true);
    grid.SlotArmored(2, true);
    // UnArmorAllSlots clears the flag from every slot, including the empty slot 2.
    grid.UnArmorAllSlots();
    EXPECT_EQ(grid.CountArmoredSlots(), 0);
}

TEST(GridEdit, ScansOverAnEntryWithoutSlotFail) {
    ScriptedServicesFixture fx;
    LocationSlots grid(0, 2);
    // AddCrit at index 3 grows the two-slot array to four entries. The scans below read every
    // entry and fail on the one without a slot.
    grid.AddCrit("X", 3, false, true, false, true, false, "cX0");  // entry 2 holds no slot

    // Operations with their own handler report error 91 and answer neutrally.
    EXPECT_EQ(grid.SearchInstances("cX", 1), 0);
    EXPECT_FALSE(grid.ItemExists("cX"));
    EXPECT_EQ(grid.CountArmoredSlots(), 0);
    grid.UnArmorAllSlots();
    // Each of the four calls leaves one message naming the function it came from.
    const QStringList texts = fx.services.messageTexts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].contains("error #91 (Object variable or With block variable not set)"));
    EXPECT_TRUE(texts[0].endsWith("function: SearchInstances"));
    EXPECT_TRUE(texts[3].endsWith("function: UnArmorAllAlots"));

    // The four without a handler pass the failure to their caller.
    EXPECT_THROW(grid.GetComponentStartCrit("cX0"), CritGridError);
    EXPECT_THROW(grid.GetComponentCritSize("cX0"), CritGridError);
    EXPECT_THROW(grid.GetItemTypeCritCount("cX"), CritGridError);
    EXPECT_THROW(grid.LockAllActiveSlots(), CritGridError);

    // ResetAllCrits fills the entry, after which every scan works.
    grid.ResetAllCrits();
    EXPECT_EQ(grid.GetComponentCritSize("-1"), 4);
}
