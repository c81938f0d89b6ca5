// Automatic allocation of a waiting row (units placed into the first free runs of the
// grids, location by location, left arm first and head last), "Clear All Crits" (every
// placed item that is not locked back to its list) and "Compact Crits" (the free slots of
// the limbs and side torsos moved to the bottom of each grid). Clearing and compacting
// change what the file stores, so each clears the saved flag when it changed anything.

#include <array>
#include <exception>
#include <vector>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/MountingRules.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"

namespace {

// What a slot stores, for telling whether a compaction moved anything.
struct StoredSlot {
    QString text, itemID;
    bool weapon, special, locked, active, armored, rear, spread, turret;
    bool operator==(const StoredSlot&) const = default;
};

std::vector<StoredSlot> storedSlots(const LocationSlots& grid) {
    std::vector<StoredSlot> out;
    out.reserve(static_cast<size_t>(grid.UpperBound() + 1));
    for (int i = 0; i <= grid.UpperBound(); ++i) {
        const LocCriticalSlot* s = grid.SlotAt(i);
        if (!s) {
            out.push_back(StoredSlot{});
            continue;
        }
        out.push_back(StoredSlot{s->Text, s->ItemID, s->IsWeapon, s->IsSpecial, s->IsLocked, s->IsActive,
                                 s->IsArmored, s->IsRearMounted, s->IsSpread, s->IsTurretMounted});
    }
    return out;
}

// The grids a compaction works on: both arms, both side torsos and both legs.
constexpr std::array<int, 6> kCompactedLocations = {0, 1, 2, 3, 4, 5};

}  // namespace

int SlotBook::AutoAllocateRow(int row) {
    EditScope scope(notes_);
    UnallocatedItemsList& rows = ws_.UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return 0;
    DebugTrace(QStringLiteral("Processing: AutoAllocate"));
    const UnallocatedItemRow item = rows.Row(row);
    const int n = item.unitSlots;
    int count = item.count;
    const Mech& mech = ws_.CurrentMech();
    int placed = 0;
    try {
        for (int loc = 0; loc < kCritLocationCount && count > 0; ++loc) {
            LocationSlots& grid = ws_.Slots(loc);
            const int max = grid.SlotCount();
            // The mounting rules every placement asks (jump jets: torsos and legs only; the
            // arms of an armless design: nothing).
            const bool closed = !ItemMountAllowed(mech, item.code, loc);
            for (int s = 0; !closed && count > 0 && n > 0 && s + n <= max; ++s) {
                bool free = true;
                for (int k = s; k < s + n && free; ++k) free = !grid.TSlotActive(k);
                if (!free) continue;
                const QString id = item.code + QString::number(grid.GetLowestPossibleIndex(item.code));
                for (int k = s; k < s + n; ++k) grid.ChangeCrit(item.name, k, false, false, false, true, false, id);
                --count;
                ++placed;
            }
        }
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("AutoAllocate"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
    if (count > 0)
        rows.SetCount(row, count);
    else
        rows.RemoveRow(row);
    notes_.FreeSlotsChanged();
    notes_.SetSaved(false);
    notes_.CostAndBVChanged();
    notes_.CritsChanged();
    return placed;
}

bool SlotBook::ClearAllCrits() {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: ClearAllCrits"));
    bool cleared = false;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        LocationSlots& grid = ws_.Slots(loc);
        for (int slot = 0; slot < grid.SlotCount(); ++slot) {
            // Slots emptied by an earlier slot of the same item are inactive by now.
            if (!grid.TSlotActive(slot) || grid.TSlotLocked(slot)) continue;
            const QString id = grid.SlotItemID(slot);
            if (id.isEmpty() || id == kNoItemID) continue;
            UnallocateSlot(loc, slot, true);
            cleared = true;
        }
    }
    notes_.FreeSlotsChanged();
    notes_.WeaponsChanged();
    // The design's file content changed: placed items are unplaced now.
    if (cleared) notes_.SetSaved(false);
    notes_.CritsChanged();
    return cleared;
}

bool SlotBook::CompactCrits() {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: CompactCrits"));
    bool moved = false;
    for (int loc : kCompactedLocations) {
        LocationSlots& grid = ws_.Slots(loc);
        const std::vector<StoredSlot> before = storedSlots(grid);
        grid.Compact();
        if (storedSlots(grid) != before) moved = true;
    }
    if (moved) notes_.SetSaved(false);
    notes_.CritsChanged();
    return moved;
}
