#pragma once
// A design with everything it needs to live without a window: the design record, the
// eight critical-slot grid models of its owning window (a HeadlessMechWindow), and the
// rows of generic items not yet placed. The main window owns one for the current design;
// batch work (reading, printing, converting or exporting another design) creates its own.
//
// The workspace is the design's window: the design reaches the grids only through its
// ParentWindow, which the workspace sets as soon as it creates the design. The central
// refresh (UpdateAllTonnages) recomputes the design's tonnages and maximum heat and clears
// the saved flag.

#include <memory>

#include "design/HeadlessMechWindow.h"
#include "design/Mech.h"
#include "design/UnallocatedItemsList.h"

class DesignWorkspace {
public:
    DesignWorkspace();
    DesignWorkspace(const DesignWorkspace&) = delete;
    DesignWorkspace& operator=(const DesignWorkspace&) = delete;

    // The current design (never null).
    Mech& CurrentMech() { return *mech_; }
    const Mech& CurrentMech() const { return *mech_; }
    // The window services the design calls back.
    HeadlessMechWindow& Window() { return window_; }
    const HeadlessMechWindow& Window() const { return window_; }
    // The grid of a body location 0-7 (std::out_of_range outside).
    MechCritLocation& CritLocation(int location) { return window_.CritLocation(location); }
    const MechCritLocation& CritLocation(int location) const { return window_.CritLocation(location); }
    // The generic items not yet placed.
    UnallocatedItemsList& UnallocatedItems() { return unallocated_; }
    const UnallocatedItemsList& UnallocatedItems() const { return unallocated_; }

    // Replaces the design by a new, empty one (as File > New and every open do): the new
    // design's window is this workspace, every grid is emptied with its location's slot
    // count, the unplaced rows are cleared and the design counts as saved.
    Mech& ReplaceDesign();

    // The central refresh: recomputes the design's tonnages and maximum heat and clears the
    // saved flag.
    void UpdateAllTonnages() { window_.UpdateAllTonnages(); }
    bool IsSaved() const { return window_.IsSaved(); }
    void SetSaved(bool saved) { window_.SetSaved(saved); }

private:
    HeadlessMechWindow window_;
    std::unique_ptr<Mech> mech_;
    UnallocatedItemsList unallocated_;
};
