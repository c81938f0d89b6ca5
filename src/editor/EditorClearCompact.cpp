// "Clear All Crits" and "Compact Crits": every placed item that is not locked back to its
// list, and the free slots of the limbs and side torsos moved to the bottom of each grid.
// Both change what the file stores, so each clears the saved flag when it changed anything.

#include <array>
#include <vector>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"

namespace {

// What a slot stores, for telling whether a compaction moved anything.
struct SlotState {
    QString text, itemID;
    bool weapon, special, locked, active, armored, rear, spread, turret;
    bool operator==(const SlotState&) const = default;
};

std::vector<SlotState> slotStates(const LocationSlots& grid) {
    std::vector<SlotState> out;
    out.reserve(static_cast<size_t>(grid.UpperBound() + 1));
    for (int i = 0; i <= grid.UpperBound(); ++i) {
        const LocCriticalSlot* s = grid.SlotAt(i);
        if (!s) {
            out.push_back(SlotState{});
            continue;
        }
        out.push_back(SlotState{s->Text, s->ItemID, s->IsWeapon, s->IsSpecial, s->IsLocked, s->IsActive,
                                s->IsArmored, s->IsRearMounted, s->IsSpread, s->IsTurretMounted});
    }
    return out;
}

// The grids a compaction works on: both arms, both side torsos and both legs.
constexpr std::array<int, 6> kCompactedLocations = {0, 1, 2, 3, 4, 5};

}  // namespace

void DesignEditor::PButClearCrits_Click() {
    EditScope scope(*this);
    const MsgResult answer =
        Services().message(QStringLiteral("Are you sure you want to unallocate everything?"),
                           QStringLiteral("Clear all crits?"), MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::No) return;
    ClearAllCrits();
}

bool DesignEditor::ClearAllCrits() {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: ClearAllCrits"));
    bool cleared = false;
    for (int loc = 0; loc < kLocationCount; ++loc) {
        LocationSlots& grid = Slots(loc);
        {
            // Each grid is painted once after its slots, not once for every unit taken off.
            ScopedFlag<bool> busy(isBusy_, true);
            for (int slot = 0; slot < grid.SlotCount(); ++slot) {
                // Slots emptied by an earlier slot of the same item are inactive by now.
                if (!grid.TSlotActive(slot) || grid.TSlotLocked(slot)) continue;
                const QString id = grid.SlotItemID(slot);
                if (id.isEmpty() || id == kNoItemID) continue;
                UnallocateSlot(loc, slot, true);
                cleared = true;
            }
        }
        CritLocation(loc).RefreshCrits(true);
    }
    FreeSlotsChanged();
    WeaponsChanged();
    // The design's file content changed: placed items are unplaced now.
    if (cleared) SetSaved(false);
    changed(EditorPane::Crits);
    return cleared;
}

void DesignEditor::PButCompactCrits_Click() {
    EditScope scope(*this);
    const Mech& mech = CurrentMech();
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) {
        Services().message(QStringLiteral("You can not compact crits on a locked OmniMech."),
                           QStringLiteral("Can not compact"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    CompactCrits();
}

bool DesignEditor::CompactCrits() {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: CompactCrits"));
    bool moved = false;
    for (int loc : kCompactedLocations) {
        LocationSlots& grid = Slots(loc);
        const std::vector<SlotState> before = slotStates(grid);
        grid.Compact();
        if (slotStates(grid) != before) moved = true;
    }
    if (moved) SetSaved(false);
    changed(EditorPane::Crits);
    return moved;
}
