#pragma once
// The OmniMech variant commands of the setup pane: lock the base chassis (and name the
// first configuration), add a configuration, delete the shown one, and compare them all.
// Each command checks the request in a fixed order, asks through Services(), calls the
// design's configuration operations and keeps the variant list and the buttons in step.
// What belongs to other panes (locking the chassis controls, marking the grids, the
// equipment lists, the central refresh, the comparison window) is reached through hooks
// that the owner sets; the defaults work on the workspace alone.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class DesignWorkspace;
class Mech;

// The variant combo box and the four buttons beside it.
struct VariantControls {
    QStringList cmboOmniVariant;  // configuration names in the order they were added
    int current = -1;             // the shown (current) configuration, -1 none
    bool cmboOmniVariantEnabled = false;
    bool PButLockChassisEnabled = true;
    bool PButAddVariantEnabled = false;
    bool PButDelVariantEnabled = false;
    bool cmdOmniVariantCompareEnabled = false;

    QString Text() const {
        return current >= 0 && current < cmboOmniVariant.size() ? cmboOmniVariant.at(current) : QString();
    }
};

class OmniVariantCommands {
public:
    explicit OmniVariantCommands(DesignWorkspace& workspace);

    VariantControls controls;

    // Hooks, each with a default that works on the workspace.
    std::function<bool()> hasUnallocatedWeapons;      // default: a weapon without slots
    std::function<QString()> designNameText;          // the name box; default: the design's name
    std::function<void()> lockOmniControls;           // default: locks the grids' active slots
    std::function<void(bool)> setCritsOmniLocked;     // default: critsOmniLocked below, grids repainted
    std::function<void()> refreshSelectedWeapons;     // default: nothing
    std::function<void()> updateAllTonnages;          // default: the workspace's refresh
    std::function<void(bool)> setSaved;               // default: the workspace's saved flag
    std::function<void(const Mech&)> showComparison;  // default: nothing
    // The busy flag raised around every change of the variant list.
    std::function<bool()> isBusy;
    std::function<void(bool)> setBusy;
    // Called after the controls changed.
    std::function<void()> changed;

    std::array<bool, 8> critsOmniLocked{};  // kept by the default setCritsOmniLocked

    void LockChassisClicked();
    void AddVariantClicked();
    void DeleteVariantClicked();
    void CompareClicked();

    // Whether a name (compared without regard to case) is already in the variant list.
    bool VariantListed(const QString& name) const;

private:
    class BusyScope;
    bool refuse(const QString& text, const QString& title) const;
    bool nameTooWide(const QString& name) const;
    void notify() {
        if (changed) changed();
    }

    DesignWorkspace& ws_;
};
