// The rows of the Battle Value breakdown that the window lays out and the printout prints.

#include <gtest/gtest.h>

#include "print/QtGtestPrinters.h"
#include "valuation/BVBreakdownModel.h"
#include "valuation/BVDataStore.h"

// Failure output of the row lists (found by the printer through the row type).
static void PrintTo(const BVBreakdownRow& r, std::ostream* os) {
    *os << int(r.RowKind) << " " << r.Desc.toStdString() << " | " << r.Value.toStdString();
}

namespace {

using Kind = BVBreakdownRow::Kind;

// A store with two defensive items and one offensive item lays out as the defensive heading, its
// items in order, two spacers, the offensive heading and its items. The second argument true asks
// for these tables.
TEST(BVBreakdownModel, HeadingsItemsAndTwoSpacersBetweenTheLists) {
    BVDataStore store;
    store.AddItem("Armor", 272, true);
    store.AddItem("Structure", 124.5, true);
    // The value goes in as the text "92" and comes out in the Value column the same way the
    // numeric values do.
    store.AddItem("Weapons", "92", false);
    const std::vector<BVBreakdownRow> expected = {
        {Kind::Heading, "Defensive BattleValue", ""},
        {Kind::Item, "Armor", "272"},
        {Kind::Item, "Structure", "124.5"},
        {Kind::Spacer, "", ""},
        {Kind::Spacer, "", ""},
        {Kind::Heading, "Offensive BattleValue", ""},
        {Kind::Item, "Weapons", "92"},
    };
    EXPECT_EQ(BuildBVBreakdown(&store, true), expected);  // D + O + 4 rows
}

// A null store and a freshly built store give the same six rows. Each list shows its "-1"
// placeholder as an Item with an empty value, so the layout keeps both headings and both spacers
// even with nothing calculated.
TEST(BVBreakdownModel, NoCalculationShowsEachListsPlaceholder) {
    const std::vector<BVBreakdownRow> expected = {
        {Kind::Heading, "Defensive BattleValue", ""},
        {Kind::Item, "-1", ""},
        {Kind::Spacer, "", ""},
        {Kind::Spacer, "", ""},
        {Kind::Heading, "Offensive BattleValue", ""},
        {Kind::Item, "-1", ""},
    };
    EXPECT_EQ(BuildBVBreakdown(nullptr, true), expected);
    const BVDataStore empty;
    EXPECT_EQ(BuildBVBreakdown(&empty, true), expected);
}

// With false as the second argument the stored Armor line is ignored. The only row is a Template
// row with "*" in both columns.
TEST(BVBreakdownModel, WithoutTablesOnlyTheTemplateRow) {
    BVDataStore store;
    store.AddItem("Armor", 272, true);
    const std::vector<BVBreakdownRow> expected = {{Kind::Template, "*", "*"}};
    EXPECT_EQ(BuildBVBreakdown(&store, false), expected);
}

}  // namespace
