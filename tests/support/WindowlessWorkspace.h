#pragma once
// A workspace without an editor: a new design (as a bare editor holds it), its grids and
// its waiting rows, for the tests of the code that reads or edits a design through a
// workspace (readout, armor pane) and needs nothing of an editor.

#include "design/DesignWorkspace.h"
#include "design/MechWindow.h"

class WindowlessWorkspace : public MechWindow, public DesignWorkspace {
public:
    WindowlessWorkspace() : DesignWorkspace(static_cast<MechWindow&>(*this)) {}
    bool IsBusy() const override { return busy; }
    void SetIsBusy(bool b) override { busy = b; }
    // No controls to show a configuration switch on, no totals shown.
    void ShowOmniControlValues(const OmniControlValues&) override {}
    void UpdateAllTonnages() override {}

    bool busy = false;
};
