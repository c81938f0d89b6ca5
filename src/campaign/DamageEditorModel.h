#pragma once
// The damage editor's state without a window: one row per body location 0-10 (left arm
// to head, then the rear of the left, right and center torso), each with its name, armor
// points and the current and permanent armor damage lists; rows 0-7 also carry the
// structure points, the two internal lists and the "intact" check box. A list's selected
// entry index is the damage it shows ("0" up to the points). The window draws this model
// and forwards clicks; the random damage works on it too.

#include <QString>
#include <array>

#include "rules/Vocabulary.h"

class Mech;
class clsCampaignMech;

inline constexpr int kDamageRows = 11;

struct DamageRow {
    QString name;
    int armorMax = 0;
    int intMax = 0;        // rows 0-7
    int armorCurrent = 0;  // selected entry of the current armor list
    int armorPermanent = 0;
    int intCurrent = 0;  // rows 0-7
    int intPermanent = 0;
    bool intact = true;        // the check box (rows 0-7)
    bool nameEnabled = true;   // the location label
    bool armorEnabled = true;  // armor points label and both armor lists
    bool intEnabled = true;    // structure points label and both internal lists (rows 0-7)
    bool hasInternal() const { return intMax >= 0; }
};

class DamageEditorModel {
public:
    // Builds the eleven rows from the design and shows the member's stored damage.
    void SetupForm(const Mech& design, const clsCampaignMech& member);

    const DamageRow& row(int location) const { return rows_.at(std::size_t(location)); }
    int rowCount() const { return kDamageRows; }
    static bool HasInternal(int location) { return location >= 0 && location < kCritLocationCount; }

    // Picks an entry of a list; a value outside the list is refused (false).
    bool SetArmorCurrent(int location, int value);
    bool SetArmorPermanent(int location, int value);
    bool SetIntCurrent(int location, int value);
    bool SetIntPermanent(int location, int value);

    // Ticking (enabled) or clearing a location's box: the row's lists (and a torso's rear
    // row) are enabled or disabled and set to "0".
    void UpdateDamageCombos(int location, bool enabled);
    // A click on the box of location 0-7: its state flips.
    void ToggleBox(int location);
    // A click on a row's name: toggles the box of the row, or of its torso for a rear row;
    // a disabled name takes no clicks.
    void ClickName(int location);

    // Every sum of current and permanent damage within the points; otherwise the first
    // failing row's message ("Invalid armor" / "Invalid internals") and false.
    bool ValidateDamage() const;
    // "Done": true (and no longer cancelled) when the damage is valid.
    bool Done();

    // Copies the lists and boxes into the member (damage and destroyed flags).
    void ApplyTo(clsCampaignMech& member) const;

    // The torso row whose box a rear row follows (8 -> 1, 9 -> 4, 10 -> 6), else the row.
    static int BoxRow(int location);
    // The rear row of a torso (1 -> 8, 4 -> 9, 6 -> 10), else -1.
    static int RearRow(int location);

private:
    DamageRow& at(int location) { return rows_.at(std::size_t(location)); }
    std::array<DamageRow, kDamageRows> rows_{};
};
