#pragma once
// The window services of a design without any widget: eight grid models with the slot
// counts of the body locations, the busy flag, the control values of the last OmniMech
// configuration switch, and a saved flag that the central refresh clears. Tests, batch
// work and the design workspace use it wherever a design needs an owning window.

#include <functional>
#include <memory>

#include "design/MechCritLocation.h"
#include "design/MechWindow.h"

class HeadlessMechWindow : public MechWindow {
public:
    // The grids are created once with the window and live as long as it does, so a widget
    // or a design may keep references to them.
    // The slot count of each body location's grid: 6 for the head and the legs, 12 for the
    // arms and torsos.
    static int SlotCountOf(int location);

    HeadlessMechWindow();

    MechCritLocation& CritLocation(int index) override;
    const MechCritLocation& CritLocation(int index) const;

    bool IsBusy() const override { return busy_; }
    void SetIsBusy(bool busy) override { busy_ = busy; }

    void ShowOmniControlValues(const OmniControlValues& values) override;
    // The control values last shown and how many times they were shown.
    const OmniControlValues& ControlValues() const { return controls_; }
    int ControlUpdates() const { return controlUpdates_; }

    // Runs the refresh hook (the workspace recomputes its design's tonnages there) and
    // clears the saved flag.
    void UpdateAllTonnages() override;
    void SetRefreshHook(std::function<void()> hook) { refreshHook_ = std::move(hook); }
    int RefreshCount() const { return refreshCount_; }

    bool IsSaved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }

private:
    std::array<std::unique_ptr<MechCritLocation>, kLocationCount> grids_;
    bool busy_ = false;
    OmniControlValues controls_;
    int controlUpdates_ = 0;
    std::function<void()> refreshHook_;
    int refreshCount_ = 0;
    bool saved_ = true;
};
