#pragma once
// The services a design (Mech) may call back on the window that shows it: the busy flag
// that holds the window's control handlers back, the controls that an OmniMech
// configuration switch sets, and the central tonnage refresh. They are optional: a design
// without a window reads, switches, writes and prints on its own. The design editor is the
// one implementation.

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

// The values of the controls that switching an OmniMech configuration shows.
struct OmniControlValues {
    int heatSinks = 0;                  // heat-sink spinner and its caption
    int jumpMP = 0;                     // jump spinner and its caption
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
    virtual ~MechWindow() = default;

    // True while the window makes a larger change at once (an open, a reset, the choices
    // offered for a tech base and level): what the change does once at its end waits
    // (repainting slots, the damage chart, the Clan CASE rule), and controls that its rules
    // change are set from code, without running their handlers.
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool busy) = 0;

    // Shows the values of a configuration switch on the window's controls. The values are
    // set from code: no control's handler runs. A combo box is
    // set by searching its list for the value's display name (TSearchCombo); a name that
    // is not in the list selects the first entry.
    virtual void ShowOmniControlValues(const OmniControlValues& values) = 0;

    // The central refresh that ends every accepted design change: recomputes and shows
    // the design's tonnages and clears the saved flag.
    virtual void UpdateAllTonnages() = 0;
};

// Searches a combo box's entries (case counts) from the first to the last; on the first
// equal entry sets index to its position and returns true, otherwise returns false and
// leaves index as it was.
bool TSearchCombo(const QString& text, const QStringList& entries, int& index);

// The index of the entry equal to text, or 0 (the first entry) when none is: how a
// configuration switch selects a combo box entry.
int ComboIndexOrFirst(const QString& text, const QStringList& entries);
