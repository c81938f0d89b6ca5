// The Battle Value breakdown store: placeholder lines, order of lines, number texts.

#include <gtest/gtest.h>

#include "valuation/BVDataStore.h"

namespace {

// A store is never empty. Each list starts with one line described "-1" with an empty value, so
// both counts start at 1, not 0.
TEST(BVDataStoreTest, NewStoreHoldsOnePlaceholderPerList) {
    BVDataStore store;
    EXPECT_EQ(store.DefensiveItemCount(), 1);
    EXPECT_EQ(store.OffensiveItemCount(), 1);
    EXPECT_EQ(store.GetDefensiveDesc(0), "-1");
    EXPECT_EQ(store.GetDefensiveValue(0), "");
    EXPECT_EQ(store.GetOffensiveDesc(0), "-1");
    EXPECT_EQ(store.GetOffensiveValue(0), "");
}

// The first defensive add overwrites the defensive placeholder instead of appending, so the count
// stays 1. The offensive list still holds its own "-1".
TEST(BVDataStoreTest, FirstLineReplacesThePlaceholderOfItsListOnly) {
    BVDataStore store;
    store.AddItem("Add tonnage:", 50, true);
    EXPECT_EQ(store.DefensiveItemCount(), 1);
    EXPECT_EQ(store.GetDefensiveDesc(0), "Add tonnage:");
    EXPECT_EQ(store.GetDefensiveValue(0), "50");
    EXPECT_EQ(store.OffensiveItemCount(), 1);
    EXPECT_EQ(store.GetOffensiveDesc(0), "-1");
}

// After the placeholder is replaced, later adds append. Three offensive adds give a count of 3
// with indexes 0, 1 and 2 in the order added, and the defensive list is untouched.
TEST(BVDataStoreTest, LinesComeBackInTheOrderAdded) {
    BVDataStore store;
    store.AddItem("a", "1", false);
    store.AddItem("b", "2", false);
    store.AddItem("c", "3", false);
    ASSERT_EQ(store.OffensiveItemCount(), 3);
    EXPECT_EQ(store.GetOffensiveDesc(0), "a");
    EXPECT_EQ(store.GetOffensiveDesc(1), "b");
    EXPECT_EQ(store.GetOffensiveDesc(2), "c");
    EXPECT_EQ(store.GetOffensiveValue(2), "3");
    EXPECT_EQ(store.DefensiveItemCount(), 1);
}

// Doubles become their shortest number text: 2.0 gives "2" and 0.1 + 0.2 gives "0.3", not its
// binary tail. Ints print as digits, text such as "- 20" passes through unchanged, and a null
// QString gives "".
TEST(BVDataStoreTest, ValuesBecomeTheirNumberText) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1250.75, "1250.75"}, {2.0, "2"}, {0.98, "0.98"}, {-12.25, "-12.25"}, {0.1 + 0.2, "0.3"}};
    for (const Case& c : cases) {
        // A new store per case makes each value land at index 0, in place of the placeholder.
        BVDataStore store;
        store.AddItem("x", c.value, true);
        EXPECT_EQ(store.GetDefensiveValue(0), c.text) << c.value;
    }
    BVDataStore store;
    store.AddItem("int", 176, true);
    store.AddItem("text", QStringLiteral("- 20"), true);
    store.AddItem("empty", QString(), true);
    EXPECT_EQ(store.GetDefensiveValue(0), "176");
    EXPECT_EQ(store.GetDefensiveValue(1), "- 20");
    EXPECT_EQ(store.GetDefensiveValue(2), "");
}

// Replacement goes by the description, not by how the line was made. A line added with the
// description "-1" counts as the placeholder, so the next add overwrites it and the count stays 1.
TEST(BVDataStoreTest, ALineDescribedAsPlaceholderIsReplacedByTheNextLine) {
    BVDataStore store;
    store.AddItem("-1", "x", true);
    store.AddItem("real", "y", true);
    ASSERT_EQ(store.DefensiveItemCount(), 1);
    EXPECT_EQ(store.GetDefensiveDesc(0), "real");
}

// Index 1 on a one-line list and index -1 both throw std::out_of_range instead of reading outside
// the list.
TEST(BVDataStoreTest, ReadingOutsideTheCountsFails) {
    BVDataStore store;
    EXPECT_THROW(store.GetDefensiveDesc(1), std::out_of_range);
    EXPECT_THROW(store.GetOffensiveValue(-1), std::out_of_range);
}

}  // namespace
