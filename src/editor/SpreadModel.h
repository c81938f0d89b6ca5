#pragma once
// The spread dialog's state and rules: a weapon too long for the run of slots below the
// slot it was dropped on is split between that location ("Base:") and one neighbouring
// location ("Other:"). The drop fills the public fields, marks the candidate locations
// with SetLocValid and calls SetupSpread; the dialog (frmSpread) draws the controls and
// forwards the user's choices; Done writes the slots into both grids and records the
// weapon as allocated and spread, Cancel writes nothing.

#include <QString>
#include <array>

#include "common/ControlModels.h"

class DesignWorkspace;
class EditNotes;
class Mech;
class SlotBook;

class SpreadModel {
public:
    static constexpr int kLocations = 7;  // a spread never reaches the head

    // The design and its grids the weapon is written into, the slot book that sends what the
    // written slots held back to its list, and the notes of the change.
    SpreadModel(DesignWorkspace& workspace, SlotBook& book, EditNotes& notes);

    // ---- filled by the caller before SetupSpread ----
    int PrimaryLoc = -1;  // the location dropped on; its grid's current slot is the slot
    int TotalSlots = 0;
    int WeaponID = -1;  // the weapon's instance number
    QString WeaponName;
    // The flags the written slots get: a grid-dragged weapon keeps its own, as a plain
    // placement does; a weapon from the list gets none.
    bool SlotSpecial = false;
    bool SlotLocked = false;
    bool SlotArmored = false;

    // Marks a candidate location (0 to 6; anything else, and a location that takes no
    // equipment, is ignored).
    void SetLocValid(int location);
    // Fills the dialog from the design and the grids.
    void SetupSpread(const Mech& mech);

    // ---- the dialog's controls ----
    LabelModel lblInfo;
    LabelModel lblLoc;  // "Base:" row: the dropped-on location
    LabelModel lblCount;
    LabelModel lblMax;
    SpinModel scrlCount;
    ComboModel cmboSecLoc;  // "Other:" row
    LabelModel lblSecLocCount;
    LabelModel lblSecLocMax;
    SpinModel scrlSecLocCount;
    ButtonModel PButDone;
    ButtonModel PButCancel;

    // Done: true when the slots were written and the dialog closes; false (with a beep and
    // Done disabled) while the counts do not add up to TotalSlots, and false with nothing
    // written when the dropped-on location takes no equipment.
    bool PButDone_Click();
    void PButCancel_Click();
    // True until Done has written the slots.
    bool Cancel = true;
    // Set by Done and Cancel: the dialog unloads.
    bool Closed = false;

    bool ValidLoc(int location) const { return inRange(location) && validLocs_[size_t(location)]; }
    int SecMax(int location) const { return inRange(location) ? secMax_[size_t(location)] : 0; }
    int SecStart(int location) const { return inRange(location) ? secStart_[size_t(location)] : -1; }

private:
    static bool inRange(int location) { return location >= 0 && location < kLocations; }
    void cmboSecLoc_Click();
    void UpdateDoneButton();
    int secondaryLocation() const;

    DesignWorkspace& ws_;
    SlotBook& book_;
    EditNotes& notes_;

    std::array<bool, kLocations> validLocs_{};
    std::array<int, kLocations> secMax_{};
    std::array<int, kLocations> secStart_{};
    // The slot the weapon was dropped on.
    int primaryStart_ = -1;
    const Mech* spreadMech_ = nullptr;
};

// The explanation the dialog shows for a weapon of that many slots.
QString SpreadInfoText(int totalSlots);
