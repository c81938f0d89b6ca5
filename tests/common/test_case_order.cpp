// The one order of lists sorted without regard to case, and the order of figure columns.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/CaseOrder.h"

// Case is ignored first, giving "", then " zed" (a space sorts before letters), then the three
// alphas, beta and Gamma. Ties among the alphas go by exact text, with upper case first.
TEST(CaseOrder, SortsWithoutRegardToCaseAndBreaksTiesByExactText) {
    QStringList list = {"beta", "Alpha", "alpha", "", "Gamma", "ALPHA", " zed"};
    SortIgnoringCase(list);
    EXPECT_EQ(list, QStringList({"", " zed", "ALPHA", "Alpha", "alpha", "beta", "Gamma"}));
}

TEST(CaseOrder, OrderDoesNotDependOnTheOrderOfAdding) {
    const QStringList a = {"unknown", "Unknown", "Delta", "delta"};
    QStringList forward, backward;
    // The words are inserted in both directions at SortedInsertPosition, and the lists must come
    // out the same, so ties never depend on the order of adding.
    for (const QString& s : a) forward.insert(SortedInsertPosition(forward, s), s);
    for (auto it = a.crbegin(); it != a.crend(); ++it)
        backward.insert(SortedInsertPosition(backward, *it), *it);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward, QStringList({"Delta", "delta", "Unknown", "unknown"}));
}

TEST(CaseOrder, InsertPositionGoesAfterEqualEntries) {
    const QStringList sorted = {"a", "b", "b", "c"};
    // An equal entry sends the position past it, so "b" goes after both b's, at 3.
    EXPECT_EQ(SortedInsertPosition(sorted, "b"), 3);
    EXPECT_EQ(SortedInsertPosition(sorted, "B"), 1);  // "B" sorts before "b"
    EXPECT_EQ(SortedInsertPosition(sorted, ""), 0);
    EXPECT_EQ(SortedInsertPosition(sorted, "z"), 4);
    EXPECT_TRUE(SameIgnoringCase("Alpha Works", "alpha works"));
    // Only case is ignored: a trailing space makes two texts differ.
    EXPECT_FALSE(SameIgnoringCase("Alpha", "Alpha "));
}

TEST(CaseOrder, FiguresCompareByValueAndTextsThatAreNoNumberComeFirst) {
    struct Case {
        const char* a;
        const char* b;
        int sign;  // of CompareFigures(a, b)
    } cases[] = {
        {"90", "100", -1}, {"100", "90", 1},  {"980", "1,250", -1}, {"1,500,000", "500,000", 1},
        {" 45 ", "45", 0}, {"45", "45.0", 0}, {"2.5", "10", -1},    {"-5", "3", -1},
        {"N/A", "0", -1},  {"0", "", 1},      {"n/a", "N/A", 1},    {"nan", "1", -1},
    };
    for (const Case& c : cases) {
        const int order = CompareFigures(c.a, c.b);
        // Only the sign of the result is compared, since its size is not fixed by these cases.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
    }
    // A whole column sorts into one order whatever order it came in.
    QStringList column = {"100", "N/A", "20", "1,000", "90", "", "9"};
    // The sorted column puts the non-numbers first, "" before "N/A", and "1,000" ranks by its
    // value, after 100.
    std::stable_sort(column.begin(), column.end(),
                     [](const QString& x, const QString& y) { return CompareFigures(x, y) < 0; });
    EXPECT_EQ(column, QStringList({"", "N/A", "9", "20", "90", "100", "1,000"}));
}
