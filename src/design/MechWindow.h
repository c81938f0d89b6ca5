#pragma once
// The services a design (Mech) calls back on the window that owns it: the eight
// critical-slot grids that hold its slot layout, the busy flag that holds the window's
// control handlers back, the controls that an OmniMech configuration switch sets, and the
// central tonnage refresh. The design editor is the one implementation: the main window
// shows it, batch work and tests use it without any widget.

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

#include "rules/Vocabulary.h"

class MechCritLocation;

// The values of the controls that switching an OmniMech configuration shows.
struct OmniControlValues {
    int heatSinks = 0;                  // heat-sink spinner and its caption
    int jumpMP = 0;                     // jump spinner and its caption
    std::array<int, 7> caseTypes{};     // CASE combo per body location 0-6 (0 none, 1 CASE, 2 CASE II)
    int physicalType = 0;               // physical weapon combo
    bool laPhysical = false;            // physical weapon check box, left arm
    bool raPhysical = false;            // physical weapon check box, right arm
    int targSysType = 0;                // targeting system combo
    int artemisLRM = 0;                 // Artemis LRM combo
    int artemisSRM = 0;                 // Artemis SRM combo
    std::array<bool, 4> laActuators{};  // left arm: 0 shoulder, 1 upper arm, 2 lower arm, 3 hand
    std::array<bool, 4> raActuators{};  // right arm, same order

    bool operator==(const OmniControlValues&) const = default;
};

class MechWindow {
public:
    static constexpr int kLocationCount = 8;
    // The slot count of each body location's grid: 6 for the head and the legs, 12 for the
    // arms and torsos.
    static int SlotCountOf(int location) {
        return location == LocLeftLeg || location == LocRightLeg || location == LocHead ? 6 : 12;
    }

    virtual ~MechWindow() = default;

    // The grid of a body location (0 left arm, 1 left torso, 2 left leg, 3 right leg,
    // 4 right torso, 5 right arm, 6 centre torso, 7 head). An index outside 0-7 throws
    // std::out_of_range, which passes to the caller's error handling.
    virtual MechCritLocation& CritLocation(int index) = 0;

    // While true, the window's design-control handlers return without touching the design.
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool busy) = 0;

    // Shows the values of a configuration switch on the window's controls. The window
    // raises IsBusy itself while it sets them and restores it afterwards. A combo box is
    // set by searching its list for the value's display name (TSearchCombo); a name that
    // is not in the list selects the first entry.
    virtual void ShowOmniControlValues(const OmniControlValues& values) = 0;

    // The central refresh that ends every accepted design change: recomputes and shows
    // the design's tonnages and clears the saved flag.
    virtual void UpdateAllTonnages() = 0;

    // Shows every value of the design on the window's controls (after a version-1 OmniMech
    // was read, before its configurations are recalculated). A window without controls has
    // nothing to refresh.
    virtual void RefreshAllData() {}
};

// Searches a combo box's entries (case counts) from the first to the last; on the first
// equal entry sets index to its position and returns true, otherwise returns false and
// leaves index as it was.
bool TSearchCombo(const QString& text, const QStringList& entries, int& index);

// The index of the entry equal to text, or 0 (the first entry) when none is: how a
// configuration switch selects a combo box entry.
int ComboIndexOrFirst(const QString& text, const QStringList& entries);
