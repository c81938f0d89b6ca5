// The Artemis mark of a dropped weapon, the steps that end every completed drop, and the
// put-back of an item dragged out of a grid whose drop did not place it (the slot book
// writes the dropped equipment into the grid).

#include "common/Log.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void DesignEditor::markArtemis(int weaponDbIndex) {
    const WeaponRecord* rec = gFindWeaponRecord(weaponDbIndex);
    if (!rec || !rec->artemiscapable) return;
    const Mech& mech = CurrentMech();
    const qint16 artemis = rec->artemislaunchertype == 0 ? mech.ArtemisSRM() : mech.ArtemisLRM();
    if (artemis != 0) artemisMark_ = true;
}

void DesignEditor::EndOfDrop(int loc) {
    DebugTrace(QStringLiteral("Processing: EndOfDrop"));
    if (artemisMark_) {
        Weapons().CheckArtemisLoc(loc, true, true);
        if (drag.DragFromGrid && drag.DragSourceLoc != loc)
            Weapons().CheckArtemisLoc(drag.DragSourceLoc, true, true);
    }
    artemisMark_ = false;
    WeaponsChanged();
    drag.DropAllowed = false;
    // The central refresh: armored slots, tonnages, free slots, heat, cost and Battle
    // Value, and the saved flag cleared.
    TotalsChanged(false);
}

void DesignEditor::RestoreDraggedItem() {
    DebugTrace(QStringLiteral("Processing: RestoreDraggedItem"));
    const int src = drag.DragSourceLoc;
    if (src < 0 || src >= kLocationCount) {
        drag.GridItemOut = false;
        return;
    }
    LocationSlots& grid = Slots(src);
    Mech& mech = CurrentMech();
    if (drag.DragIsWeapon) {
        const int index = drag.DragWeaponIndexes.value(0, -1);
        const int id = drag.DragWeaponIDs.value(0, -1);
        const QString itemID = QString::number(id);
        const QString text = book_.WeaponSlotText(index);
        markArtemis(index);
        const auto write = [&](LocationSlots& g, int slot) {
            if (slot < 0 || slot >= g.SlotCount()) return;
            g.ChangeCrit(text, slot, true, drag.DragSlotSpecial, drag.DragSlotLocked, true,
                         drag.DragSlotArmored, itemID);
            if (drag.DragSlotBaseArmored) g.SlotBaseArmored(slot, true);
        };
        if (drag.DragIsSpread) {
            if (const std::optional<MountedWeapon> found = mech.WeaponByInstance(qint16(id))) {
                MountedWeapon weapon = *found;
                weapon.Locations.resize(2);
                for (int p = 0; p < 2; ++p) {
                    const int l = drag.DragSpreadLocs[size_t(p)];
                    weapon.Locations.items[p] = qint16(l);
                    if (l < 0 || l >= kLocationCount) continue;
                    LocationSlots& part = Slots(l);
                    for (int j = 0; j < drag.DragSpreadSizes[size_t(p)]; ++j) {
                        const int slot = drag.DragSpreadStarts[size_t(p)] + j;
                        write(part, slot);
                        if (slot >= 0 && slot < part.SlotCount()) part.SlotSpread(slot, true);
                    }
                    part.RearMountWeapon(itemID, drag.DragWeaponRear);
                    part.TurretMountWeapon(itemID, drag.DragWeaponTurret);
                    CritLocation(l).RefreshCrits();
                }
                weapon.Allocated = true;
                weapon.Spread = true;
                // The first slot is that of the part in the first location.
                weapon.StartCrit = qint16(drag.DragSpreadStarts[0]);
                weapon.RearMounted = drag.DragWeaponRear;
                weapon.TurretMounted = drag.DragWeaponTurret;
                mech.ReplaceWeapon(weapon);
            }
        } else {
            const WeaponRecord* rec = gFindWeaponRecord(index);
            const int slotCount = rec ? int(rec->crits) : drag.DragWeaponSlots.value(0, 0);
            for (int j = 0; j < slotCount; ++j) write(grid, drag.DragSourceStart + j);
            grid.RearMountWeapon(itemID, drag.DragWeaponRear);
            grid.TurretMountWeapon(itemID, drag.DragWeaponTurret);
            mech.AlterWeapon(qint16(id), qint16(src), qint16(drag.DragSourceStart), true);
            std::optional<MountedWeapon> weapon;
            if (drag.DragWeaponRear || drag.DragWeaponTurret) weapon = mech.WeaponByInstance(qint16(id));
            if (weapon) {
                weapon->RearMounted = drag.DragWeaponRear;
                weapon->TurretMounted = drag.DragWeaponTurret;
                mech.ReplaceWeapon(*weapon);
            }
        }
        if (artemisMark_) Weapons().CheckArtemisLoc(src, true, true);
        artemisMark_ = false;
    } else {
        // The item comes back with its own id and each slot with its own text.
        const QString id =
            drag.DragItemID.isEmpty()
                ? drag.DragItemBaseID + QString::number(grid.GetLowestPossibleIndex(drag.DragItemBaseID))
                : drag.DragItemID;
        for (int j = 0; j < drag.DragItemSlots; ++j) {
            // Each slot back to the place it was taken from.
            const int slot = j < drag.DragItemSlotIndexes.size() ? drag.DragItemSlotIndexes.at(j)
                                                                 : drag.DragSourceStart + j;
            if (slot < 0 || slot >= grid.SlotCount()) continue;
            const QString text = j < drag.DragItemTexts.size() ? drag.DragItemTexts.at(j) : drag.DragItemText;
            grid.ChangeCrit(text, slot, false, drag.DragSlotSpecial, drag.DragSlotLocked, true,
                            drag.DragSlotArmored, id);
            if (drag.DragSlotBaseArmored) grid.SlotBaseArmored(slot, true);
        }
    }
    CritLocation(src).RefreshCrits();
    drag.GridItemOut = false;
    changed(EditorPane::Crits);
}
