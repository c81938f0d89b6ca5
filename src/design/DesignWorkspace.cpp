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
        // The last design may have lost slots (limited slots, a quad's arms) or gained
        // some; the new one starts with the location's full count.
        while (grid.UpperBound() >= slotCount) grid.RemoveLastSlot();
        grid.ResetAllCrits();
        for (int slot = grid.UpperBound() + 1; slot < slotCount; ++slot)
            grid.AddCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
        grid.SetMaxSlots(slotCount);
        grid.RefreshCrits(true);
    }
    unallocated_.Clear();
    window_.SetSaved(true);
    return *mech_;
}
