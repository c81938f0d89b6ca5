// The Artemis mark of a dropped weapon, the steps that end every completed drop, and the
// put-back of an item dragged out of a grid whose drop did not place it (the slot book
// writes the dropped equipment into the grid).

#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "editor/AllocationCommands.h"
#include "editor/EditNotes.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

// Sets the Artemis mark only for a weapon whose record is Artemis-capable while the design's
// matching Artemis setting is not none. It never clears the mark. The next EndOfDrop, or the
// weapon branch of RestoreDraggedItem, reads the mark and resets it.
void AllocationCommands::markArtemis(int weaponDbIndex) {
    const WeaponRecord* rec = gFindWeaponRecord(weaponDbIndex);
    if (!rec || !rec->artemiscapable) return;
    const Mech& mech = ws_.CurrentMech();
    // An SRM-type launcher reads the design's SRM setting; every other launcher type reads the LRM
    // setting.
    const qint16 artemis =
        rec->artemislaunchertype == ArtemisLauncherSRM ? mech.ArtemisSRM() : mech.ArtemisLRM();
    if (artemis != ArtemisNone) artemisMark_ = true;
}

void AllocationCommands::EndOfDrop(int loc) {
    DebugTrace(QStringLiteral("Processing: EndOfDrop"));
    if (artemisMark_) {
        // The target location is checked again. When the weapon came from a different grid, the
        // source location is checked too, so both places the launcher touched are brought in line.
        links_.checkArtemisLoc(loc, true, true);
        if (drag_.DragFromGrid && drag_.DragSourceLoc != loc)
            links_.checkArtemisLoc(drag_.DragSourceLoc, true, true);
    }
    // The mark is cleared even when it was not set, so a mark from one weapon never carries into a
    // later drop.
    artemisMark_ = false;
    notes_.WeaponsChanged();
    drag_.DropAllowed = false;
    // The central refresh: armored slots, tonnages, free slots, heat, cost and Battle
    // Value, and the saved flag cleared.
    notes_.TotalsChanged(false);
}

void AllocationCommands::RestoreDraggedItem() {
    DebugTrace(QStringLiteral("Processing: RestoreDraggedItem"));
    const int src = drag_.DragSourceLoc;
    // A source outside the grid range only ends the drag-out: nothing is written and CritsChanged
    // does not fire.
    if (src < 0 || src >= kCritLocationCount) {
        drag_.GridItemOut = false;
        return;
    }
    LocationSlots& grid = ws_.Slots(src);
    Mech& mech = ws_.CurrentMech();
    if (drag_.DragIsWeapon) {
        // Only the first entry of each dragged-weapon list is used; an empty list yields -1.
        const int index = drag_.DragWeaponIndexes.value(0, -1);
        const int id = drag_.DragWeaponIDs.value(0, -1);
        const QString itemID = QString::number(id);
        const QString text = book_.WeaponSlotText(index);
        markArtemis(index);
        // Slots outside the grid are skipped. The armored and base-armored states are written back
        // separately.
        const auto write = [&](LocationSlots& g, int slot) {
            if (slot < 0 || slot >= g.SlotCount()) return;
            g.ChangeCrit(text, slot, true, drag_.DragSlotSpecial, drag_.DragSlotLocked, true,
                         drag_.DragSlotArmored, itemID);
            if (drag_.DragSlotBaseArmored) g.SlotBaseArmored(slot, true);
        };
        if (drag_.DragIsSpread) {
            // If the instance is not found, no slots are written for the spread weapon, though the
            // Artemis check below still runs.
            if (const std::optional<MountedWeapon> found = mech.WeaponByInstance(qint16(id))) {
                MountedWeapon weapon = *found;
                // Both parts' locations are stored on the weapon even when one is out of range;
                // only in-range locations get slots written and spread marked.
                weapon.Locations.resize(2);
                for (int p = 0; p < 2; ++p) {
                    const int l = drag_.DragSpreadLocs[size_t(p)];
                    weapon.Locations.items[p] = qint16(l);
                    if (l < 0 || l >= kCritLocationCount) continue;
                    LocationSlots& part = ws_.Slots(l);
                    for (int j = 0; j < drag_.DragSpreadSizes[size_t(p)]; ++j) {
                        const int slot = drag_.DragSpreadStarts[size_t(p)] + j;
                        write(part, slot);
                        if (slot >= 0 && slot < part.SlotCount()) part.SlotSpread(slot, true);
                    }
                    part.RearMountWeapon(itemID, drag_.DragWeaponRear);
                    part.TurretMountWeapon(itemID, drag_.DragWeaponTurret);
                }
                weapon.Allocated = true;
                weapon.Spread = true;
                // The first slot is that of the part in the first location.
                weapon.StartCrit = qint16(drag_.DragSpreadStarts[0]);
                weapon.RearMounted = drag_.DragWeaponRear;
                weapon.TurretMounted = drag_.DragWeaponTurret;
                mech.ReplaceWeapon(weapon);
            }
        } else {
            const WeaponRecord* rec = gFindWeaponRecord(index);
            // Without a record, the size the drag recorded is used, and 0 when that list is empty,
            // which writes nothing.
            const int slotCount = rec ? int(rec->crits) : drag_.DragWeaponSlots.value(0, 0);
            for (int j = 0; j < slotCount; ++j) write(grid, drag_.DragSourceStart + j);
            grid.RearMountWeapon(itemID, drag_.DragWeaponRear);
            grid.TurretMountWeapon(itemID, drag_.DragWeaponTurret);
            mech.AlterWeapon(qint16(id), qint16(src), qint16(drag_.DragSourceStart), true);
            std::optional<MountedWeapon> weapon;
            // The rear and turret flags are put back by reading the instance and replacing it, and
            // only when one of them is set.
            if (drag_.DragWeaponRear || drag_.DragWeaponTurret) weapon = mech.WeaponByInstance(qint16(id));
            if (weapon) {
                weapon->RearMounted = drag_.DragWeaponRear;
                weapon->TurretMounted = drag_.DragWeaponTurret;
                mech.ReplaceWeapon(*weapon);
            }
        }
        if (artemisMark_) links_.checkArtemisLoc(src, true, true);
        artemisMark_ = false;
    } else {
        // The item comes back with its own id and each slot with its own text.
        const QString id =
            drag_.DragItemID.isEmpty()
                ? drag_.DragItemBaseID + QString::number(grid.GetLowestPossibleIndex(drag_.DragItemBaseID))
                : drag_.DragItemID;
        for (int j = 0; j < drag_.DragItemSlots; ++j) {
            // Each slot back to the place it was taken from.
            const int slot = j < drag_.DragItemSlotIndexes.size() ? drag_.DragItemSlotIndexes.at(j)
                                                                  : drag_.DragSourceStart + j;
            if (slot < 0 || slot >= grid.SlotCount()) continue;
            // Missing per-slot texts fall back to the item's single text.
            const QString text =
                j < drag_.DragItemTexts.size() ? drag_.DragItemTexts.at(j) : drag_.DragItemText;
            grid.ChangeCrit(text, slot, false, drag_.DragSlotSpecial, drag_.DragSlotLocked, true,
                            drag_.DragSlotArmored, id);
            if (drag_.DragSlotBaseArmored) grid.SlotBaseArmored(slot, true);
        }
    }
    // GridItemOut is cleared on this path as on the early return.
    drag_.GridItemOut = false;
    notes_.CritsChanged();
}
