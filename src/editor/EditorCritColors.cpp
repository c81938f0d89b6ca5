// The grid colours of the preferences: the crit pane's colours and every grid's painting.

#include "common/Settings.h"
#include "editor/DesignEditor.h"

void DesignEditor::UpdateCritColors(bool repaint) {
    GridColors& c = crits.colors;
    c.normal = gSettings.Normal;
    c.armored = gSettings.Armored;
    c.locked = gSettings.Locked;
    c.locLocked = gSettings.LocLocked;
    c.hilited = gSettings.Hilited;
    c.inactive = gSettings.Inactive;
    c.fNormal = gSettings.FNormal;
    c.fArmored = gSettings.FArmored;
    c.fLocked = gSettings.FLocked;
    c.fLocLocked = gSettings.FLocLocked;
    c.fHilited = gSettings.FHilited;
    c.fInactive = gSettings.FInactive;
    c.background = gSettings.LocationBackground;
    c.foreground = gSettings.LocationForeground;
    // Every grid paints with the preference colours.
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        MechCritLocation& grid = CritLocation(loc);
        grid.SlotColorNormal(c.normal);
        grid.SlotColorArmored(c.armored);
        grid.SlotColorLocked(c.locked);
        grid.SlotColorLocLocked(c.locLocked);
        grid.SlotColorHilited(c.hilited);
        grid.SlotColorInactive(c.inactive);
        grid.SlotFColorNormal(c.fNormal);
        grid.SlotFColorArmored(c.fArmored);
        grid.SlotFColorLocked(c.fLocked);
        grid.SlotFColorLocLocked(c.fLocLocked);
        grid.SlotFColorHilited(c.fHilited);
        grid.SlotFColorInactive(c.fInactive);
        grid.SetBackColor(c.background);
        grid.SetForeColor(c.foreground);
    }
    // Without a repaint the grids show the colours at their next refresh.
    if (!repaint) return;
    for (int loc = 0; loc < kCritLocationCount; ++loc) CritLocation(loc).RefreshCrits(false);
    changed(EditorPane::Crits);
}
