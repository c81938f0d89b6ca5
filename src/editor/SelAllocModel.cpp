/*
 * Backs the selective allocation dialog for one waiting row. SetupItem copies the row and
 * computes, per location, how many whole units fit. SetValue keeps each counter between 0 and that
 * maximum. Done writes the chosen units into the grids and lowers or removes the row. SetupItem
 * must run first, since Done and the captions read the row data, maxima and row index it stores.
 */
#include "editor/SelAllocModel.h"

#include <algorithm>

#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditNotes.h"
#include "editor/MountingRules.h"

namespace {

// The first empty slot of a grid from which `size` slots lie inside the grid and are all
// empty; -1 when there is none.
int firstFreeRun(const LocationSlots& grid, int size) {
    const int n = grid.SlotCount();
    for (int s = 0; s + size <= n; ++s) {
        bool free = true;
        for (int k = s; k < s + size && free; ++k) free = !grid.TSlotActive(k);
        if (free) return s;
    }
    return -1;
}

}  // namespace

bool SelAllocModel::SetupItem(int rowIndex, const Mech& mech) {
    UnallocatedItemsList& rows = ws_.UnallocatedItems();
    if (rowIndex < 1 || rowIndex > rows.RowCount()) return false;
    const UnallocatedItemRow& row = rows.Row(rowIndex);
    itemText_ = row.name;
    itemCount_ = row.count;
    itemSize_ = row.unitSlots;
    itemBaseID_ = row.code;
    itemListIndex_ = rowIndex;
    // Counts as cancelled until Done succeeds, so a dialog closed any other way reports Cancelled.
    cancelled_ = true;

    info_ = QStringLiteral("Select the locations and the number of ") + itemText_ +
            QStringLiteral(" critical slots to allocate in those locations. ") +
            QStringLiteral("Each item requires ") + QString::number(itemSize_) +
            QStringLiteral(" slots. You have a total of ") + QString::number(itemCount_) +
            QStringLiteral(" items to allocate. The numbers in parentheses ") +
            QStringLiteral("are the max number you can allocate for each location.");

    for (int loc = 0; loc < kLocations; ++loc) {
        max_[static_cast<size_t>(loc)] = countFit(loc, mech);
        value_[static_cast<size_t>(loc)] = 0;
        shown_[static_cast<size_t>(loc)] = mech.HasLocation(loc);
    }
    armless_ = mech.Armless();
    return true;
}

int SelAllocModel::countFit(int loc, const Mech& mech) const {
    // A unit of no slots would fit without end: such a row offers nothing.
    if (itemSize_ < 1) return 0;
    if (!ItemMountAllowed(mech, itemBaseID_, loc)) return 0;
    const LocationSlots& grid = ws_.Slots(loc);
    const int n = grid.SlotCount();
    int count = 0;
    int s = 0;
    // Greedy count from the first slot: an active slot is stepped over, a free run of itemSize_
    // counts one unit and jumps past it, and a run broken by an active slot moves on by one. E.g.
    // 12 slots, size 3, slots 0 and 1 active: units start at 2, 5 and 8; at 11 the run would pass
    // the end, so the result is 3.
    while (s < n) {
        if (grid.TSlotActive(s)) {
            ++s;
            continue;
        }
        if (s + itemSize_ > n) break;
        bool free = true;
        for (int k = s; k < s + itemSize_ && free; ++k) free = !grid.TSlotActive(k);
        if (free) {
            ++count;
            s += itemSize_;
        } else {
            ++s;
        }
    }
    return count;
}

QString SelAllocModel::MaxCaption(int loc) const {
    return QStringLiteral("(") + QString::number(Max(loc)) + QStringLiteral(")");
}

void SelAllocModel::SetValue(int loc, int value) {
    if (loc < 0 || loc >= kLocations) return;
    value_[static_cast<size_t>(loc)] = std::clamp(value, 0, Max(loc));
}

int SelAllocModel::Total() const {
    int total = 0;
    for (int v : value_) total += v;
    return total;
}

QString SelAllocModel::TotalCaption() const {
    return QString::number(Total()) + QStringLiteral(" of ") + QString::number(itemCount_);
}

int SelAllocModel::Done() {
    // An over-allocated total returns 0 without touching the grids or the row, and Cancelled stays
    // true.
    if (!DoneEnabled() || itemSize_ < 1) return 0;
    int placed = 0;
    for (int loc = 0; loc < kLocations; ++loc) {
        LocationSlots& grid = ws_.Slots(loc);
        for (int unit = 0; unit < Value(loc); ++unit) {
            // Searched again for each unit, after the earlier units' slots are written; a unit
            // that finds no run is not counted in placed, so fewer than Total units may land.
            const int s = firstFreeRun(grid, itemSize_);
            if (s < 0) continue;
            const QString id = itemBaseID_ + QString::number(grid.GetLowestPossibleIndex(itemBaseID_));
            for (int k = s; k < s + itemSize_; ++k)
                grid.ChangeCrit(itemText_, k, false, false, false, true, false, id);
            ++placed;
        }
    }
    UnallocatedItemsList& rows = ws_.UnallocatedItems();
    // The row index is checked again before the row is touched. With 5 items and 3 placed, the row
    // keeps 2; with all 5 placed, it is removed.
    if (itemListIndex_ >= 1 && itemListIndex_ <= rows.RowCount()) {
        if (placed >= itemCount_)
            rows.RemoveRow(itemListIndex_);
        else
            rows.SetCount(itemListIndex_, itemCount_ - placed);
    }
    notes_.SetSaved(false);
    cancelled_ = false;
    return placed;
}
