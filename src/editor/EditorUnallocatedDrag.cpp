// Drags that start on the list of unplaced weapons: the Shift refusal, the gathering of
// the selected weapons into the drag state, and the refusal of several weapons of which
// one could be spread over two locations. (The drag of a generic item's row starts in the
// row handler, EditorAutoAlloc.cpp.)

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/AllocationCommands.h"
#include "editor/EditNotes.h"
#include "editor/WeaponListModels.h"
#include "rules/WeaponDatabase.h"

bool AllocationCommands::lboxUnallocatedEQ_MouseDown(int button, int shift) {
    WeaponListModel& list = unallocatedWeapons_;
    if (list.Current() < 0) return false;
    drag_.DragFromGrid = false;
    if (button != MouseBits::Left) return false;
    if (shift & MouseBits::Shift) {
        // Several weapons are picked with Ctrl and clicks; a Shift range is not taken.
        Services().message(
            QStringLiteral("To selected multiple weapons, please hold down the control key and select each one."),
            QStringLiteral("Use control key"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    QList<int> ids;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsSelected(i)) ids.append(list.Data(i));
    if (ids.isEmpty()) return false;
    StartListWeaponDrag(ids);
    if (drag_.DragWeaponIDs.size() <= 1) return true;
    for (int k = 0; k < drag_.DragWeaponIndexes.size(); ++k) {
        const WeaponRecord* rec = gFindWeaponRecord(drag_.DragWeaponIndexes.at(k));
        if (!rec || !rec->spreadablecrits) continue;
        Services().message(
            QStringLiteral("You can not use multi-allocate to allocate weapons that can spread across critical locations."),
            QStringLiteral("Unable to allocate items"), MsgButtons::Ok, MsgIcon::Critical);
        const int id = drag_.DragWeaponIDs.at(k);
        for (int i = 0; i < list.Count(); ++i)
            if (list.Data(i) == id) list.SetSelected(i, false);
        notes_.CritsChanged();
        return false;
    }
    return true;
}
