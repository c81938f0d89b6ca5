// Taking the occupant of a slot off the grids when a system needs the slot: a weapon
// becomes unplaced, a generic unit goes back to its row of the unallocated items.

#include "common/Log.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

void DesignEditor::UnallocateSlot(int location, int slot, bool returnToList) {
    MechCritLocation& grid = CritLocation(location);
    const QString itemID = grid.SlotItemID(slot);
    Mech& mech = CurrentMech();
    if (grid.TSlotWeapon(slot)) {
        DebugTrace(QStringLiteral("Processing: UnallocateWeaponSlot"));
        bool ok = false;
        const qint16 id = qint16(itemID.toInt(&ok));
        QList<qint16> left;
        if (ok && mech.TSetWeaponIdxGlobal(id)) left = CurrentMountedWeapon.Locations.items;
        if (grid.TSlotSpread(slot)) {
            for (int g = 0; g < kLocationCount; ++g) {
                CritLocation(g).RemoveWeapon(itemID);
                if (!isBusy_) CritLocation(g).RefreshCrits();
            }
        }
        if (ok) mech.AlterWeapon(id, -1, -1, false);
        grid.RemoveWeapon(itemID);
        // A launcher that leaves its location leaves its Artemis items behind.
        for (qint16 loc : left)
            if (loc >= 0 && loc < kLocationCount) RemoveSurplusArtemis(loc);
        return;
    }
    DebugTrace(QStringLiteral("Processing: UnallocateItemSlot"));
    const QString code = LocCriticalSlot::BaseItemIDOf(itemID);
    const int unitSlots = grid.GetComponentCritSize(itemID);
    QString text;
    if (const LocCriticalSlot* s = grid.SlotAt(slot)) text = s->Text;
    grid.RemoveWeapon(itemID);
    if (!isBusy_) grid.RefreshCrits();
    if (!returnToList) return;
    if (auto row = UnallocatedItems().FindRowByCode(code))
        UnallocatedItems().SetCount(*row, UnallocatedItems().Row(*row).count + 1);
    else
        UnallocatedItems().AddRow(UnallocatedItemRow{1, text, unitSlots, code});
}
