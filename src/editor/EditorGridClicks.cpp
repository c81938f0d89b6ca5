// The slot double-click, which takes an editable item out of the grids, and the repaint of a
// grid's neighbours when the grid gets or loses the focus.

#include <array>
#include <span>

#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "editor/AllocationCommands.h"
#include "editor/EditScope.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"

bool AllocationCommands::TSlotEditable(int loc, int slot) const {
    if (loc < 0 || loc >= kCritLocationCount) return false;
    const LocationSlots& grid = ws_.Slots(loc);
    return grid.TSlotActive(slot) && !grid.TSlotLocked(slot);
}

void AllocationCommands::SlotDoubleClick(int loc, int slot) {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: CritLocation_SlotDoubleClick"));
    if (!TSlotEditable(loc, slot)) return;
    const bool weapon = ws_.Slots(loc).TSlotWeapon(slot);
    book_.UnallocateSlot(loc, slot, true);
    if (weapon) links_.checkArtemis(true);
    notes_.FreeSlotsChanged();
    notes_.WeaponsChanged();
    // The design changed: the totals follow and the saved flag is cleared.
    notes_.TotalsChanged(false);
}

QList<int> AllocationCommands::FocusRepaintGrids(int loc) const {
    QList<int> out;
    if (loc < 0 || loc >= kCritLocationCount) return out;
    out.append(loc);
    // The neighbour flags cover the first seven locations, as they do for a spread.
    constexpr int kNeighbourLocations = 7;
    std::array<bool, kNeighbourLocations> marked{};
    gGetNeighbourLocations(qint16(loc), std::span<bool>(marked), 0);
    for (int l = 0; l < kNeighbourLocations; ++l)
        if (marked[size_t(l)] && l != loc) out.append(l);
    return out;
}

void AllocationCommands::GridFocusChanged(int loc) {
    for (int l : FocusRepaintGrids(loc)) ws_.CritLocation(l).RefreshCrits();
}
