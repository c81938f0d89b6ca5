#pragma once
// Selective allocation (the "Selective Allocation" dialog) as a model: the units of one row
// of generic items waiting for slots are spread by the user over the eight body locations.
// SetupItem reads the row and works out, per location, how many units fit there; the
// dialog's counters write the chosen numbers (SetValue); Done writes the units into the
// grids, lowers or removes the row and marks the design unsaved. Cancel, or closing the
// dialog through its frame, places nothing.

#include <QString>
#include <array>

#include "rules/Vocabulary.h"

class DesignWorkspace;
class EditNotes;
class Mech;

class SelAllocModel {
public:
    static constexpr int kLocations = 8;

    // The design whose grids and waiting rows the dialog works on, and the notes of the change.
    SelAllocModel(DesignWorkspace& workspace, EditNotes& notes) : ws_(workspace), notes_(notes) {}

    // Prepares the dialog for a row of the waiting items (rows numbered from 1) of the
    // design. False when no such row exists (the dialog is not to be shown).
    bool SetupItem(int rowIndex, const Mech& mech);

    // The row's data.
    int ItemListIndex() const { return itemListIndex_; }
    int ItemCount() const { return itemCount_; }
    int ItemSize() const { return itemSize_; }
    QString ItemText() const { return itemText_; }
    QString ItemBaseID() const { return itemBaseID_; }

    // The instruction text above the outline.
    QString InfoText() const { return info_; }
    // The number of units that fit into a location, and its caption "(n)".
    int Max(int loc) const { return max_.at(static_cast<size_t>(loc)); }
    QString MaxCaption(int loc) const;
    // A counter: its value and caption.
    int Value(int loc) const { return value_.at(static_cast<size_t>(loc)); }
    QString AllocCaption(int loc) const { return QString::number(Value(loc)); }
    // A change of a counter: a value above the location's maximum is set back to it (and
    // below 0 to 0).
    void SetValue(int loc, int value);
    int Total() const;
    // "total of count".
    QString TotalCaption() const;
    bool DoneEnabled() const { return Total() <= itemCount_; }
    // The counters of the arms are hidden on an armless design, and the armless outline
    // is drawn.
    bool Armless() const { return armless_; }
    // Whether the design has the location (Mech::HasLocation), as the dialog was set up.
    bool LocationShown(int loc) const { return shown_.at(static_cast<size_t>(loc)); }

    // Writes the chosen units (each into the first run of empty slots of its location that
    // is long enough; a unit without room is skipped), lowers or removes the row and marks
    // the design unsaved. Returns the number of units placed. Does nothing while Done is
    // disabled.
    int Done();
    // Cancel or a close through the frame: nothing is placed.
    void CancelDialog() { cancelled_ = true; }
    // True unless Done ran.
    bool Cancelled() const { return cancelled_; }

private:
    // How many units of the item fit into a grid (the jump-jet rule included).
    int countFit(int loc, const Mech& mech) const;

    DesignWorkspace& ws_;
    EditNotes& notes_;
    int itemListIndex_ = 0;
    int itemCount_ = 0;
    int itemSize_ = 0;
    QString itemText_;
    QString itemBaseID_;
    QString info_;
    bool armless_ = false;
    std::array<bool, kLocations> shown_{true, true, true, true, true, true, true, true};
    bool cancelled_ = true;
    std::array<int, kLocations> max_{};
    std::array<int, kLocations> value_{};
};
