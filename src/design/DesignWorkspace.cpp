#include "design/DesignWorkspace.h"

DesignWorkspace::DesignWorkspace() : mech_(std::make_unique<Mech>()) {
    mech_->SetParentWindow(&window_);
    window_.SetRefreshHook([this] {
        mech_->ReCalcAllTonnages();
        mech_->CalcTotalTonnage();
    });
}

Mech& DesignWorkspace::ReplaceMech() {
    auto fresh = std::make_unique<Mech>();
    fresh->SetParentWindow(&window_);
    mech_ = std::move(fresh);
    for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
        MechCritLocation& grid = window_.CritLocation(loc);
        grid.ResetAllCrits();
        grid.RefreshCrits(true);
    }
    unallocated_.Clear();
    return *mech_;
}
