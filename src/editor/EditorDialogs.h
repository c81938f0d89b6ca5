#pragma once
// The dialogs the editor's commands ask through, each shown modally over its model, which
// the dialog leaves with the user's answer (or, for the comparison window, only reads the
// design). The window installs one implementation on the editor (DesignEditor::SetDialogs);
// while none is installed no dialog is shown and each command goes on as after a cancel:
//   ShowPickList           "Select", the pick list of the slot menu's Add Ammo
//   ShowSelAlloc           "Selective Allocation" of a row of the waiting items
//   ShowSpread             "Spread Crits", a dropped weapon split over two locations
//   ShowAdjustPosition     "Adjust Position", another start slot of an item
//   ShowVariantComparison  the comparison of an OmniMech's configurations

struct AdjustPositionModel;
class Mech;
class PickListModel;
class SelAllocModel;
class SpreadModel;

class EditorDialogs {
public:
    virtual void ShowPickList(PickListModel& model) = 0;
    virtual void ShowSelAlloc(SelAllocModel& model) = 0;
    virtual void ShowSpread(SpreadModel& model) = 0;
    virtual void ShowAdjustPosition(AdjustPositionModel& model) = 0;
    virtual void ShowVariantComparison(const Mech& mech) = 0;

protected:
    ~EditorDialogs() = default;
};
