#pragma once
// A design with everything it needs around it, without any widget: the design record, the
// window services it calls back (eight grid models holding its critical-slot layout, the
// busy flag, the configuration-switch controls, the central refresh and the saved flag)
// and the list of generic items not yet placed. The main window owns one for the current
// design; batch work (printing, conversion, export of other designs) creates its own.
//
// The workspace is neither copied nor moved: the design and the refresh keep pointers to
// its window.

#include <memory>

#include "design/HeadlessMechWindow.h"
#include "design/Mech.h"
#include "design/UnallocatedItemsList.h"

class DesignWorkspace {
public:
    // A new, empty design bound to this workspace's window.
    DesignWorkspace();
    DesignWorkspace(const DesignWorkspace&) = delete;
    DesignWorkspace& operator=(const DesignWorkspace&) = delete;

    Mech& CurrentMech() { return *mech_; }
    const Mech& CurrentMech() const { return *mech_; }
    // The window services the design calls back.
    HeadlessMechWindow& Window() { return window_; }
    const HeadlessMechWindow& Window() const { return window_; }
    MechCritLocation& CritLocation(int index) { return window_.CritLocation(index); }
    const MechCritLocation& CritLocation(int index) const { return window_.CritLocation(index); }
    UnallocatedItemsList& UnallocatedItems() { return unallocated_; }
    const UnallocatedItemsList& UnallocatedItems() const { return unallocated_; }

    // Releases the current design and starts a new one bound to the window before anything
    // else is done with it (new design, every open, after a failed open). Every grid slot
    // is emptied and the unplaced-item rows are dropped; the default slot layout is laid
    // by the setup code afterwards.
    Mech& ReplaceMech();

    // The central refresh: recomputes the design's tonnages and clears the saved flag.
    void UpdateAllTonnages() { window_.UpdateAllTonnages(); }
    bool IsSaved() const { return window_.IsSaved(); }
    void SetSaved(bool saved) { window_.SetSaved(saved); }

private:
    HeadlessMechWindow window_;
    std::unique_ptr<Mech> mech_;
    UnallocatedItemsList unallocated_;
};
