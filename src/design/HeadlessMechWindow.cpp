/*
 * Implements the widget-free window: the constructor builds one slot grid per body location, sized
 * by SlotCountOf, and CritLocation hands those grids out by index. The busy, control, refresh and
 * saved state lives in plain fields that tests and the workspace read back.
 */
#include "design/HeadlessMechWindow.h"

#include "common/BusyGuards.h"

int HeadlessMechWindow::SlotCountOf(int location) {
    switch (location) {
        case 2:  // left leg
        case 3:  // right leg
        case 7:  // head
            return 6;
        default:
            return 12;
    }
}

HeadlessMechWindow::HeadlessMechWindow() {
    for (int loc = 0; loc < kLocationCount; ++loc)
        grids_[loc] = std::make_unique<MechCritLocation>(loc, SlotCountOf(loc));
}

// Both overloads reject an index outside the grid array with std::out_of_range instead of reading
// past its end.
MechCritLocation& HeadlessMechWindow::CritLocation(int index) {
    if (index < 0 || index >= kLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[index];
}

const MechCritLocation& HeadlessMechWindow::CritLocation(int index) const {
    if (index < 0 || index >= kLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[index];
}

void HeadlessMechWindow::ShowOmniControlValues(const OmniControlValues& values) {
    ScopedFlag<bool> busy(busy_, true);
    controls_ = values;
    ++controlUpdates_;
}

void HeadlessMechWindow::UpdateAllTonnages() {
    // The count rises even when no hook is set, and the saved flag is cleared either way.
    ++refreshCount_;
    if (refreshHook_) refreshHook_();
    saved_ = false;
}
