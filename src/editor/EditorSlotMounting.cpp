// The slot menu's commands that change how an item sits in its slots: mounting a weapon
// facing the rear or the front, in or out of a turret, armoring a component, taking every
// slot of a generic component out, and moving an item to another start slot of its
// location through the position dialog.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditScope.h"
#include "editor/EditorDialogs.h"
#include "editor/SlotBook.h"
#include "editor/SlotMenuCommands.h"
#include "rules/SaveCodes.h"

namespace {

// The design's weapon of a weapon slot.
std::optional<MountedWeapon> fetchWeapon(const Mech& mech, const LocationSlots& grid, int slot) {
    if (!grid.TSlotWeapon(slot)) return std::nullopt;
    bool ok = false;
    const int id = grid.SlotItemID(slot).toInt(&ok);
    if (!ok || id < -32768 || id > 32767) return std::nullopt;
    return mech.WeaponByInstance(qint16(id));
}

// Generic items whose units in every location are one component for armoring.
bool armoredEverywhere(const QString& base) {
    static const QStringList codes{kCodeEngine, kCodeArmor,          kCodeStructure,
                                   kCodeTSM,    kCodeCommandConsole, kCodeNullSig};
    return codes.contains(base);
}

// The first active, unlocked slot of an item kind.
std::optional<int> firstUnlockedUnit(const LocationSlots& grid, const QString& base) {
    for (int i = 0; i < grid.SlotCount(); ++i) {
        const LocCriticalSlot* s = grid.SlotAt(i);
        if (s && s->IsActive && !s->IsLocked && LocCriticalSlot::BaseItemIDIs(s->ItemID, base)) return i;
    }
    return std::nullopt;
}

}  // namespace

void SlotMenuCommands::mnuCritPopMount_Click(int loc, int slot, bool rear) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    Mech& mech = ws_.CurrentMech();
    std::optional<MountedWeapon> w = fetchWeapon(mech, ws_.Slots(loc), slot);
    if (!w) return;
    const bool before = w->RearMounted;
    w->RearMounted = rear;
    mech.ReplaceWeapon(*w);
    for (qint16 l : w->Locations.items) {
        if (l < 0 || l >= kCritLocationCount) continue;
        ws_.Slots(l).RearMountWeapon(QString::number(w->InstanceID), rear);
    }
    notes_.CritsChanged();
    notes_.CostAndBVChanged();
    // The tonnages stay; the facing is part of what the file stores.
    if (before != rear) notes_.SetSaved(false);
}

void SlotMenuCommands::mnuCritPopTurretMount_Click(int loc, int slot, bool mount) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    Mech& mech = ws_.CurrentMech();
    std::optional<MountedWeapon> w = fetchWeapon(mech, ws_.Slots(loc), slot);
    if (!w) return;
    w->TurretMounted = mount;
    mech.ReplaceWeapon(*w);
    for (qint16 l : w->Locations.items) {
        if (l < 0 || l >= kCritLocationCount) continue;
        ws_.Slots(l).TurretMountWeapon(QString::number(w->InstanceID), mount);
    }
    notes_.CritsChanged();
    mech.CalcTurretTonnage();
    notes_.TotalsChanged(false);
}

void SlotMenuCommands::mnuCritPopArmor_Click(int loc, int slot, bool armored) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    LocationSlots& grid = ws_.Slots(loc);
    const QString id = grid.SlotItemID(slot);
    if (id == kNoItemID) {
        // A fixed part without an item: only this slot.
        grid.SlotArmored(slot, armored);
    } else if (grid.TSlotWeapon(slot) || !armoredEverywhere(grid.SlotBaseItemID(slot))) {
        grid.ArmorComponent(id, armored);
    } else {
        for (int g = 0; g < kCritLocationCount; ++g) ws_.Slots(g).ArmorComponent(id, armored);
    }
    notes_.CritsChanged();
    // Armored components weigh.
    notes_.TotalsChanged(false);
}

void SlotMenuCommands::mnuCritPopRemoveCom_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    const QString base = ws_.Slots(loc).SlotBaseItemID(slot);
    bool removed = false;
    for (int g = 0; g < kCritLocationCount; ++g) {
        LocationSlots& grid = ws_.Slots(g);
        // Only occupied slots count, and a unit that cannot be taken off (a slot without an
        // item) ends the search in this location.
        while (const std::optional<int> unit = firstUnlockedUnit(grid, base)) {
            book_.UnallocateSlot(g, *unit, true);
            if (grid.TSlotActive(*unit)) break;
            removed = true;
        }
    }
    notes_.FreeSlotsChanged();
    // The grids the command emptied repaint themselves; the pressed one loses the menu's
    // highlight even when it kept its slots.
    if (!ws_.CritLocation(loc).IsChanged()) ws_.CritLocation(loc).RefreshCrits();
    if (removed) notes_.SetSaved(false);
}

void SlotMenuCommands::mnuCritPopAdjustPos_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    Mech& mech = ws_.CurrentMech();
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) {
        Services().message(QStringLiteral("You can not adjust items in a locked omni mech."),
                           QStringLiteral("Unable to adjust item"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    LocationSlots& grid = ws_.Slots(loc);
    const LocCriticalSlot clicked = *grid.SlotAt(slot);
    // A slot without an item has nothing to move: every empty slot would count as its own.
    if (!clicked.IsActive || clicked.ItemID == kNoItemID) return;
    const QString id = clicked.ItemID;
    std::optional<int> first;
    int size = 0;
    try {
        first = grid.GetComponentStartCrit(id);
        size = grid.GetComponentCritSize(id);
    } catch (const CritGridError&) {
        return;
    }
    if (!first || size < 1) return;

    QList<int> candidates;
    for (int s = 0; s + size <= grid.SlotCount(); ++s) {
        bool fits = true;
        for (int k = s; fits && k < s + size; ++k) {
            const LocCriticalSlot* o = grid.SlotAt(k);
            fits = o && (o->ItemID == id || o->Text == kRollAgain || !o->IsLocked);
        }
        if (fits) candidates.append(s);
    }
    if (candidates.size() < 2) {
        Services().message(
            QStringLiteral(
                "There are no other valid positions within this location to place this equipment."),
            QStringLiteral("No other positions."), MsgButtons::Ok, MsgIcon::Information);
        return;
    }

    adjust_.Reset();
    for (int s : candidates) {
        adjust_.positions.append(QString::number(s + 1) + QStringLiteral(" - ") +
                                 ws_.CritLocation(loc).SlotText(s));
        if (s == *first) adjust_.current = static_cast<int>(adjust_.positions.size()) - 1;
    }
    adjust_.info = QStringLiteral("Pick the critical slot, from the list below, that you want the ") +
                   clicked.Text + QStringLiteral(" to start in. ") + QStringLiteral("The ") + clicked.Text +
                   QStringLiteral(" needs ") + QString::number(size) + QStringLiteral(" critical slot") +
                   (size > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(".");
    if (EditorDialogs* dialogs = links_.dialogs()) dialogs->ShowAdjustPosition(adjust_);
    if (adjust_.Cancel || adjust_.current < 0 || adjust_.current >= adjust_.positions.size()) return;

    const QString chosen = adjust_.positions.at(adjust_.current);
    const int p = chosen.left(chosen.indexOf(QLatin1Char('-')) - 1).toInt() - 1;
    if (p < 0 || p + size > grid.SlotCount()) return;

    grid.RemoveWeapon(id);
    bool returned = false;
    for (int k = p; k < p + size; ++k) {
        if (grid.TSlotActive(k)) {
            book_.UnallocateSlot(loc, k, true);
            returned = true;
        }
        // The moved slots keep every flag of the item, facing, turret and spread included.
        grid.ChangeCrit(clicked.Text, k, clicked.IsWeapon, clicked.IsSpecial, clicked.IsLocked,
                        clicked.IsActive, clicked.IsArmored, id);
        grid.SlotRearMounted(k, clicked.IsRearMounted);
        grid.SlotTurretMounted(k, clicked.IsTurretMounted);
        grid.SlotSpread(k, clicked.IsSpread);
        grid.SlotBaseArmored(k, clicked.IsBaseArmored);
    }
    // The design keeps the weapon's new first slot (in its first location when spread).
    if (clicked.IsWeapon) {
        if (std::optional<MountedWeapon> w = fetchWeapon(mech, grid, p)) {
            if (!w->Spread) {
                mech.AlterWeapon(w->InstanceID, qint16(loc), qint16(p), true);
            } else if (w->FirstLocation() == loc) {
                w->StartCrit = qint16(p);
                mech.ReplaceWeapon(*w);
            }
        }
    }
    notes_.CritsChanged();
    if (returned) notes_.WeaponsChanged();
    if (p != *first) notes_.SetSaved(false);
}
