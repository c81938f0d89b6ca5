#include "design/DesignWorkspace.h"

#include <stdexcept>

DesignWorkspace::DesignWorkspace(MechWindow& window) : window_(window) {
    for (int loc = 0; loc < MechWindow::kLocationCount; ++loc)
        grids_[loc] = std::make_unique<MechCritLocation>(loc, MechWindow::SlotCountOf(loc));
    PlaceNewDesign();
}

DesignWorkspace::~DesignWorkspace() = default;

MechCritLocation& DesignWorkspace::CritLocation(int location) {
    if (location < 0 || location >= MechWindow::kLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[location];
}

const MechCritLocation& DesignWorkspace::CritLocation(int location) const {
    if (location < 0 || location >= MechWindow::kLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[location];
}

Mech& DesignWorkspace::PlaceNewDesign() {
    auto fresh = std::make_unique<Mech>();
    fresh->SetParentWindow(&window_);
    // The grids' captions read the new design from now on, before the old one goes.
    for (auto& grid : grids_) grid->SetMyMech(fresh.get());
    mech_ = std::move(fresh);
    return *mech_;
}

void DesignWorkspace::ResetGrids() {
    for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
        MechCritLocation& grid = *grids_[loc];
        const int slotCount = MechWindow::SlotCountOf(loc);
        while (grid.UpperBound() >= slotCount) grid.RemoveLastSlot();
        grid.ResetAllCrits();
        for (int slot = grid.UpperBound() + 1; slot < slotCount; ++slot)
            grid.AddCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
        grid.SetMaxSlots(slotCount);
        grid.RefreshCrits(true);
    }
}
