#pragma once
// A design with what a window shows beside it: the design record (which owns its critical
// slots), the eight critical-slot grids that draw the design's slots, and the rows of
// generic items not yet placed. The design editor is a workspace and the design's window;
// work that does not edit (reading, printing, converting or exporting another design)
// needs no workspace: it works on a design of its own.
//
// The grids follow the design: whenever the workspace puts a new design in place, every
// grid is bound to the new design's slots.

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
    // The current design's slots of a body location 0-7 (std::out_of_range outside).
    LocationSlots& Slots(int location) { return mech_->Slots(location); }
    const LocationSlots& Slots(int location) const { return mech_->Slots(location); }
    // The grid of a body location 0-7 (std::out_of_range outside). The grids are created
    // once with the workspace and live as long as it does, so a widget may keep references
    // to them; each draws the current design's slots of its location.
    MechCritLocation& CritLocation(int location);
    const MechCritLocation& CritLocation(int location) const;
    // Every grid whose slots changed since its last repaint is repainted (once): the edit
    // scope's close does it, and a command does it before a message, so that the grids
    // behind the message show what the command wrote so far.
    void RepaintChangedGrids();
    // The generic items not yet placed.
    UnallocatedItemsList& UnallocatedItems() { return unallocated_; }
    const UnallocatedItemsList& UnallocatedItems() const { return unallocated_; }

protected:
    // window: the design's window services (the editor that derives from the workspace).
    explicit DesignWorkspace(MechWindow& window);

    // A new, empty design with the workspace's window as its owner, every grid bound to
    // its slots; the old one is released.
    Mech& PlaceNewDesign();
    // The design's slots back to every location's full slot count, every slot empty (the
    // last design may have lost slots, to limited slots or a quad's front legs, or gained
    // some), and the grids with them.
    void ResetGrids();

private:
    // Grids are declared before the design, so that the design goes first and lets go of
    // its grids as it goes.
    MechWindow& window_;
    std::array<std::unique_ptr<MechCritLocation>, kCritLocationCount> grids_;
    std::unique_ptr<Mech> mech_;
    UnallocatedItemsList unallocated_;
};
