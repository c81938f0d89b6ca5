/*
 * Keeps the eight critical-slot grids for the workspace's whole life and keeps them bound to
 * whichever design is current. CritLocation checks the body location before indexing.
 * PlaceNewDesign rebinds every grid before it releases the old design, and ResetGrids restores the
 * slots and then updates the grids.
 */
#include "design/DesignWorkspace.h"

#include <stdexcept>

DesignWorkspace::DesignWorkspace(MechWindow& window) : window_(window) {
    // Each grid is sized to its location's full slot count, and every grid exists before
    // PlaceNewDesign binds the first design to them.
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        grids_[loc] = std::make_unique<MechCritLocation>(loc, LocationSlots::SlotCountOf(loc));
    PlaceNewDesign();
}

DesignWorkspace::~DesignWorkspace() = default;

MechCritLocation& DesignWorkspace::CritLocation(int location) {
    if (location < 0 || location >= kCritLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[location];
}

const MechCritLocation& DesignWorkspace::CritLocation(int location) const {
    if (location < 0 || location >= kCritLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[location];
}

void DesignWorkspace::RepaintChangedGrids() {
    for (const auto& grid : grids_) grid->RefreshIfChanged();
}

Mech& DesignWorkspace::PlaceNewDesign() {
    auto fresh = std::make_unique<Mech>();
    fresh->SetParentWindow(&window_);
    // The grids show the new design from now on, before the old one goes.
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        grids_[loc]->SetMyMech(fresh.get());
        grids_[loc]->Bind(&fresh->Slots(loc));
    }
    // The old design is destroyed only here, once no grid points to its slots any more.
    mech_ = std::move(fresh);
    return *mech_;
}

void DesignWorkspace::ResetGrids() {
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const int slotCount = LocationSlots::SlotCountOf(loc);
        // The slots are reset before the grid's maximum is set and the grid is refreshed, so the
        // refresh draws the reset slots.
        mech_->Slots(loc).ResetTo(slotCount);
        MechCritLocation& grid = *grids_[loc];
        grid.SetMaxSlots(slotCount);
        grid.RefreshCrits(true);
    }
}
