// The one order of lists sorted without regard to case.

#include <gtest/gtest.h>

#include "common/CaseOrder.h"

TEST(CaseOrder, SortsWithoutRegardToCaseAndBreaksTiesByExactText) {
    QStringList list = {"beta", "Alpha", "alpha", "", "Gamma", "ALPHA", " zed"};
    SortIgnoringCase(list);
    EXPECT_EQ(list, QStringList({"", " zed", "ALPHA", "Alpha", "alpha", "beta", "Gamma"}));
}

TEST(CaseOrder, OrderDoesNotDependOnTheOrderOfAdding) {
    const QStringList a = {"unknown", "Unknown", "Delta", "delta"};
    QStringList forward, backward;
    for (const QString& s : a) forward.insert(SortedInsertPosition(forward, s), s);
    for (auto it = a.crbegin(); it != a.crend(); ++it)
        backward.insert(SortedInsertPosition(backward, *it), *it);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward, QStringList({"Delta", "delta", "Unknown", "unknown"}));
}

TEST(CaseOrder, InsertPositionGoesAfterEqualEntries) {
    const QStringList sorted = {"a", "b", "b", "c"};
    EXPECT_EQ(SortedInsertPosition(sorted, "b"), 3);
    EXPECT_EQ(SortedInsertPosition(sorted, "B"), 1);  // "B" sorts before "b"
    EXPECT_EQ(SortedInsertPosition(sorted, ""), 0);
    EXPECT_EQ(SortedInsertPosition(sorted, "z"), 4);
    EXPECT_TRUE(SameIgnoringCase("Alpha Works", "alpha works"));
    EXPECT_FALSE(SameIgnoringCase("Alpha", "Alpha "));
}
