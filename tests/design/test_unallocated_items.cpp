// The list of generic items waiting to be placed.

#include <gtest/gtest.h>

#include <stdexcept>

#include "design/UnallocatedItemsList.h"

// AddRow hands back row numbers that start from one. FindRowByCode matches case-sensitively, so
// "chs" misses the "cHS" row, and it finds nothing on an empty list.
TEST(UnallocatedItemsList, RowsFromOneWithCodeLookup) {
    UnallocatedItemsList list;
    int changes = 0;
    list.SetChangeHandler([&] { ++changes; });
    EXPECT_FALSE(list.FindRowByCode("cHS").has_value());

    EXPECT_EQ(list.AddRow({14, "Ferro-Fibrous", 1, "cArm"}), 1);
    EXPECT_EQ(list.AddRow({3, "Double Heat Sink", 3, "cHS"}), 2);
    EXPECT_EQ(list.FindRowByCode("cHS"), std::optional<int>(2));
    EXPECT_FALSE(list.FindRowByCode("chs").has_value());
    EXPECT_EQ(list.Row(2).unitSlots, 3);

    list.SetCount(2, 2);
    EXPECT_EQ(list.Row(2).count, 2);
    list.RemoveRow(1);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Row(1).code, "cHS");
    // The handler fired once for each of the two AddRow calls, the SetCount and the RemoveRow. The
    // lookups and reads in between did not fire it.
    EXPECT_EQ(changes, 4);

    // Row 0, the removed row 2 and a negative row all throw std::out_of_range, and the failed
    // removal leaves the single row in place.
    EXPECT_THROW(list.Row(0), std::out_of_range);
    EXPECT_THROW(list.SetCount(2, 1), std::out_of_range);
    EXPECT_THROW(list.RemoveRow(-1), std::out_of_range);
    EXPECT_EQ(list.RowCount(), 1);
    list.Clear();
    EXPECT_EQ(list.RowCount(), 0);
}
