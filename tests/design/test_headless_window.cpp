// The window services of a design without widgets.

#include <gtest/gtest.h>

#include <stdexcept>

#include "design/HeadlessMechWindow.h"

// Walks all eight grids by index: each has the slot count for its location, an upper bound one
// below that count, its own index as MyLoc and an empty first slot reading "-1"; 8 and -1 both
// throw std::out_of_range.
TEST(HeadlessMechWindow, EightGridsWithTheLocationSlotCounts) {
    HeadlessMechWindow window;
    const int expected[] = {12, 12, 6, 6, 12, 12, 12, 6};
    for (int loc = 0; loc < 8; ++loc) {
        MechCritLocation& grid = window.CritLocation(loc);
        EXPECT_EQ(grid.MaxSlots(), expected[loc]) << loc;
        EXPECT_EQ(grid.UpperBound(), expected[loc] - 1) << loc;
        EXPECT_EQ(grid.MyLoc(), loc);
        EXPECT_EQ(grid.SlotItemID(0), "-1");
    }
    EXPECT_THROW(window.CritLocation(8), std::out_of_range);
    EXPECT_THROW(window.CritLocation(-1), std::out_of_range);

    // Through the services interface the same grids are reached and stay put.
    MechWindow& services = window;
    // The address is taken before a write made through the MechWindow base, so the comparison
    // after it shows the same grid object is returned each time and it holds the write.
    MechCritLocation* before = &services.CritLocation(6);
    services.CritLocation(6).ChangeCrit("Fusion Engine", 0, false, false, true, true, false, "cEng");
    EXPECT_EQ(before, &window.CritLocation(6));
    EXPECT_EQ(window.CritLocation(6).SlotItemID(0), "cEng");
}

TEST(HeadlessMechWindow, RecordsControlValuesAndRestoresBusy) {
    HeadlessMechWindow window;
    OmniControlValues v;
    v.heatSinks = 14;
    v.jumpMP = 4;
    v.caseTypes = {0, 1, 0, 0, 2, 0, 0};
    v.physicalType = 2;
    v.raPhysical = true;
    v.targSysType = 1;
    v.artemisLRM = 1;
    v.laActuators = {true, true, false, false};
    v.raActuators = {true, true, true, true};

    // One call records the whole value set and counts as one control update.
    window.ShowOmniControlValues(v);
    EXPECT_EQ(window.ControlValues(), v);
    EXPECT_EQ(window.ControlUpdates(), 1);
    EXPECT_FALSE(window.IsBusy());

    // Busy is set before the call and still true after it, so ShowOmniControlValues hands back the
    // busy state it found rather than leaving it cleared.
    window.SetIsBusy(true);
    window.ShowOmniControlValues(OmniControlValues{});
    EXPECT_TRUE(window.IsBusy());  // the previous state comes back
    EXPECT_EQ(window.ControlValues(), OmniControlValues{});
}

TEST(HeadlessMechWindow, UpdateAllTonnagesRunsTheHookAndClearsSaved) {
    HeadlessMechWindow window;
    EXPECT_TRUE(window.IsSaved());
    int ran = 0;
    // The hook runs once per UpdateAllTonnages, the refresh count rises by one and the saved flag
    // clears.
    window.SetRefreshHook([&] { ++ran; });
    window.UpdateAllTonnages();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(window.RefreshCount(), 1);
    EXPECT_FALSE(window.IsSaved());
}

TEST(TSearchCombo, ExactFirstMatchOrIndexUntouched) {
    // "Standard CASE" appears twice, so a found index of 1 shows the first match wins.
    const QStringList entries = {"No CASE", "Standard CASE", "CASE II", "Standard CASE"};
    const struct {
        const char* text;
        bool found;
        int index;
    } cases[] = {{"No CASE", true, 0}, {"Standard CASE", true, 1},
                 {"CASE II", true, 2}, {"case ii", false, 42},
                 {"", false, 42},      {"CASE II ", false, 42}};
    for (const auto& c : cases) {
        int index = 42;
        EXPECT_EQ(TSearchCombo(c.text, entries, index), c.found) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
    EXPECT_EQ(ComboIndexOrFirst("CASE II", entries), 2);
    // Where no entry matches, ComboIndexOrFirst falls back to index 0.
    EXPECT_EQ(ComboIndexOrFirst("Missing", entries), 0);
    int index = 5;
    // An empty list finds nothing and leaves index 5 as it was.
    EXPECT_FALSE(TSearchCombo("x", {}, index));
    EXPECT_EQ(index, 5);
}
