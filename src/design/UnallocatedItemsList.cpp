/*
 * Keeps the rows of unplaced items in a vector that callers address by numbers from 1. Each edit
 * converts its row number through checked, changes rows_, then calls the change handler. On an
 * empty list, any row number throws. FindRowByCode scans in order and returns the first matching
 * row's number.
 */
#include "design/UnallocatedItemsList.h"

#include <stdexcept>

size_t UnallocatedItemsList::checked(int row) const {
    if (row < 1 || row > RowCount()) throw std::out_of_range("UnallocatedItemsList: row outside the list");
    return static_cast<size_t>(row - 1);
}

const UnallocatedItemRow& UnallocatedItemsList::Row(int row) const { return rows_[checked(row)]; }

int UnallocatedItemsList::AddRow(const UnallocatedItemRow& row) {
    rows_.push_back(row);
    changed();
    // After push_back, the row count is the new row's number from 1.
    return RowCount();
}

void UnallocatedItemsList::SetCount(int row, int count) {
    rows_[checked(row)].count = count;
    changed();
}

void UnallocatedItemsList::SetUnitSlots(int row, int unitSlots) {
    rows_[checked(row)].unitSlots = unitSlots;
    changed();
}

void UnallocatedItemsList::RemoveRow(int row) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(checked(row)));
    changed();
}

void UnallocatedItemsList::Clear() {
    rows_.clear();
    changed();
}

std::optional<int> UnallocatedItemsList::FindRowByCode(const QString& code) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].code == code) return static_cast<int>(i) + 1;
    return std::nullopt;
}
