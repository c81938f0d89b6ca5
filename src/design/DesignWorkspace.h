#pragma once
// A design with everything it needs beside its window services: the design record, the
// eight critical-slot grid models in which its slot layout lives, and the rows of generic
// items not yet placed. The design editor is a workspace and the design's window; batch
// work (reading, printing, converting or exporting another design) creates an editor of
// its own, never a hidden main window.
//
// The design reaches the grids only through its ParentWindow, which the workspace sets to
// its window as soon as it creates the design.

#include <array>
#include <memory>

#include "design/Mech.h"
#include "design/MechCritLocation.h"
#include "design/MechWindow.h"
#include "design/UnallocatedItemsList.h"

class DesignWorkspace {
public:
    DesignWorkspace(const DesignWorkspace&) = delete;
    DesignWorkspace& operator=(const DesignWorkspace&) = delete;
    virtual ~DesignWorkspace();

    // The current design (never null).
    Mech& CurrentMech() { return *mech_; }
    const Mech& CurrentMech() const { return *mech_; }
    // The grid of a body location 0-7 (std::out_of_range outside). The grids are created
    // once with the workspace and live as long as it does, so a widget or a design may
    // keep references to them.
    MechCritLocation& CritLocation(int location);
    const MechCritLocation& CritLocation(int location) const;
    // The generic items not yet placed.
    UnallocatedItemsList& UnallocatedItems() { return unallocated_; }
    const UnallocatedItemsList& UnallocatedItems() const { return unallocated_; }

protected:
    // window: the design's window services (the editor that derives from the workspace).
    explicit DesignWorkspace(MechWindow& window);

    // A new, empty design with the workspace's window as its owner, bound to every grid;
    // the old one is released.
    Mech& PlaceNewDesign();
    // Every grid emptied and given its location's full slot count (the last design may
    // have lost slots, to limited slots or a quad's front legs, or gained some).
    void ResetGrids();

private:
    MechWindow& window_;
    std::array<std::unique_ptr<MechCritLocation>, MechWindow::kLocationCount> grids_;
    std::unique_ptr<Mech> mech_;
    UnallocatedItemsList unallocated_;
};
