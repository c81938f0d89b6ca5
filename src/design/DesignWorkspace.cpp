#include "design/DesignWorkspace.h"

DesignWorkspace::DesignWorkspace() {
    window_.SetRefreshHook([this] {
        mech_->ReCalcAllTonnages();
        mech_->CalcTotalTonnage();
        mech_->MaxHeat();  // keeps the maximum heat that the status bar shows
    });
    ReplaceDesign();
}

Mech& DesignWorkspace::ReplaceDesign() {
    auto fresh = std::make_unique<Mech>();
    fresh->SetParentWindow(&window_);
    mech_ = std::move(fresh);
    for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
        MechCritLocation& grid = window_.CritLocation(loc);
        const int slotCount = HeadlessMechWindow::SlotCountOf(loc);
        while (grid.UpperBound() >= slotCount) grid.RemoveLastSlot();
        grid.ResetAllCrits();
        grid.SetMaxSlots(slotCount);
    }
    unallocated_.Clear();
    window_.SetSaved(true);
    return *mech_;
}
