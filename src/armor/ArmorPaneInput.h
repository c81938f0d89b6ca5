#pragma once
// What a view of the "Armor and Internals" pane hands on: the user's clicks, keys, bar and
// scroll moves, the balance box and the pane's three commands, and the view's own requests
// (the scale of its screen, a redraw when it shows). The armor pane (ArmorPane.h) is the one
// implementation; its owner gives views this interface and a read-only pane, so that a view
// changes the pane only the way a user does.

class ArmorPaneInput {
public:
    // Mouse buttons of a bar's mouse-up.
    enum class Button { Left, Right, Other };

    virtual void lblArmorLoc_Click(int index) = 0;
    virtual void lblArmorLoc_DblClick() = 0;
    virtual void picArmGraphVert_MouseUp(int index, Button button) = 0;
    // The scroll bar moved (by the user, the keys or the double click): takes the value
    // (within Min and Max) and runs the change handler when it differs.
    virtual void SetScrollValue(int value) = 0;
    // A key pressed on the armor tab; true when the key stepped the scroll bar.
    virtual bool Form_KeyDown(int keyCode) = 0;
    // "Balance Armor Locations" ticked or cleared by the user.
    virtual void SetBalanceArmor(bool ticked) = 0;
    virtual void cmdSwitchArmor_Click() = 0;
    virtual void PButArmorAddPoints_Click() = 0;
    virtual void PButArmorAddTonnage_Click() = 0;
    virtual void PButMaxArmor_Click() = 0;
    // The screen's twips per pixel across and down, for the bar extents.
    virtual void SetTwipsPerPixel(double across, double down) = 0;
    // Redraws the totals line, its bar and the visible panel.
    virtual void RefreshArmorDiagram() = 0;

protected:
    ArmorPaneInput() = default;
    ArmorPaneInput(const ArmorPaneInput&) = default;
    ArmorPaneInput& operator=(const ArmorPaneInput&) = default;
    ~ArmorPaneInput() = default;
};
