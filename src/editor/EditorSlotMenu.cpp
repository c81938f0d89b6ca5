// A press on a critical slot: the highlight of the pressed item, the verdict on a pick-up
// (Ctrl with the left button), the set-up of the slot menu (right button) with its
// "Move To..." entries, and the "Adjust Ammo Load" command.

#include <QVariant>
#include <utility>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditScope.h"
#include "editor/MountingRules.h"
#include "editor/SlotBook.h"
#include "editor/SlotMenuCommands.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kCtrlMask = 2;

bool validLocation(int location) { return location >= 0 && location < kCritLocationCount; }

bool validSlot(const LocationSlots& grid, int slot) { return slot >= 0 && slot < grid.SlotCount(); }

// A copy of the design's weapon whose instance number a weapon slot carries; nullopt when
// the id is no instance number the design has.
std::optional<MountedWeapon> slotWeapon(const Mech& mech, const QString& itemID) {
    bool ok = false;
    const int id = itemID.toInt(&ok);
    if (!ok || id < -32768 || id > 32767) return std::nullopt;
    return mech.WeaponByInstance(static_cast<qint16>(id));
}

// The first slot of a run of `size` empty slots that lies wholly inside the grid; -1 when
// the grid has none.
int firstEmptyRun(const LocationSlots& grid, int size) {
    const int n = grid.SlotCount();
    for (int s = 0; s + size <= n; ++s) {
        bool empty = true;
        for (int k = s; k < s + size && empty; ++k) empty = !grid.TSlotActive(k);
        if (empty) return s;
    }
    return -1;
}

// What the slot menu is set up from: the pressed slot's flags, texts and weapon.
struct PressedSlot {
    bool isWeapon = false;
    bool locked = false;
    bool spread = false;
    QString itemID;
    QString text;
    std::optional<MountedWeapon> weapon;
    const WeaponRecord* record = nullptr;
};

// Whether the slot's component may be armored, and the armor item, which exists at rules
// level 3 only.
void setArmorItems(SlotMenuModel& m, const Mech& mech, const LocationSlots& grid, int slot,
                   const PressedSlot& pressed) {
    bool armorAllowed = true;
    if (pressed.isWeapon) {
        if (pressed.record && pressed.record->type == WeaponAmmunition) armorAllowed = false;
    } else if (pressed.itemID == kCodeCASE) {
        armorAllowed = false;
    }
    if (grid.TSlotBaseArmored(slot)) armorAllowed = false;
    if (mech.ArmorType() != ArmorStandard) armorAllowed = false;

    const bool level3 = mech.TechLevel() == RulesLevel3;
    m.mnuCritPopSep1.visible = level3;
    m.mnuCritPopArmor.visible = level3;
    if (level3) {
        m.mnuCritPopArmor.caption =
            (grid.TSlotArmored(slot) ? QStringLiteral("Un-Armor ") : QStringLiteral("Armor ")) + pressed.text;
        m.mnuCritPopArmor.enabled = armorAllowed;
    }
}

// The weapon items: ammunition load for a bin, mounting (rear, turret) and Add Ammo for a
// weapon.
void setWeaponItems(SlotMenuModel& m, const Mech& mech, int location, const PressedSlot& pressed) {
    m.mnuCritPopAddAmmo.visible = false;
    m.mnuCritPopMount.visible = false;
    m.mnuCritPopTurretMount.visible = false;
    m.mnuCritPopAlterAmmoLoad.visible = false;
    if (!(pressed.isWeapon && pressed.weapon && pressed.record)) return;
    const MountedWeapon& weapon = *pressed.weapon;
    const WeaponRecord& record = *pressed.record;
    if (record.type == WeaponAmmunition || record.type == WeaponEquipment) {
        m.mnuCritPopAlterAmmoLoad.visible = mech.FractionalAccounting() && record.type == WeaponAmmunition;
        return;
    }
    m.mnuCritPopMount.caption =
        weapon.RearMounted ? QStringLiteral("Mount Front") : QStringLiteral("Mount Rear");
    m.mnuCritPopMount.visible = true;
    m.mnuCritPopTurretMount.caption =
        weapon.TurretMounted ? QStringLiteral("Remove From Turret") : QStringLiteral("Mount In Turret");
    const bool turretHere = (location == LocLeftTorso && mech.LTTurret()) ||
                            (location == LocRightTorso && mech.RTTurret()) ||
                            (location == LocHead && mech.HTurret());
    if (mech.TechLevel() == RulesLevel3 && !pressed.spread && turretHere) {
        m.mnuCritPopTurretMount.visible = true;
        if (weapon.RearMounted)
            m.mnuCritPopTurretMount.visible = false;
        else if (weapon.TurretMounted)
            m.mnuCritPopMount.visible = false;
    }
    m.mnuCritPopAddAmmo.visible = !record.validammo.items.isEmpty() && record.validammo.items.front() != -1;
}

// The items of a weapon (delete, duplicate, info) or of a component (remove all its slots).
void setKindItems(SlotMenuModel& m, const PressedSlot& pressed) {
    const bool weapon = pressed.isWeapon;
    m.mnuCritPopDelete.visible = weapon && !pressed.locked;
    m.mnuCritPopDuplicate.visible = weapon;
    m.mnuCritPopSep4.visible = weapon;
    m.mnuCritPopInfo.visible = weapon;
    m.mnuCritPopRemoveCom.visible = !weapon && !pressed.locked;
}

// The captions with the item's name, and the location and slot handed over to the commands.
void setItemCaptions(SlotMenuModel& m, const QString& text, int location, int slot) {
    QString name = text.trimmed();
    if (name.startsWith(QLatin1String("(R)"))) name = name.mid(3).trimmed();
    m.mnuCritPopInfo.caption = QStringLiteral("Info on ") + name;
    m.mnuCritPopRemoveCom.caption = QStringLiteral("Remove all ") + name + QStringLiteral(" crits");
    m.mnuCritPopRemove.caption = QStringLiteral("Remove ") + name;
    m.mnuCritPopDelete.caption = QStringLiteral("Delete ") + name;
    m.mnuCritPopDuplicate.caption = QStringLiteral("Duplicate ") + name;
    m.mnuCritPopLocIdx.caption = QString::number(location);
    m.mnuCritPopSlotIdx.caption = QString::number(slot);
}

}  // namespace

SlotMenuCommands::SlotMenuCommands(DesignWorkspace& workspace, SlotBook& book, EditNotes& notes,
                                   SlotCommandLinks links)
    : ws_(workspace), book_(book), notes_(notes), links_(std::move(links)) {}

SlotPress SlotMenuCommands::CritLocation_SlotMouseDown(int location, int button, int shift, int slot) {
    DebugTrace(QStringLiteral("Processing: CritLocation_SlotMouseDown"));
    if (!validLocation(location)) return SlotPress::None;
    HighlightSlotItem(location, slot);
    const LocationSlots& grid = ws_.Slots(location);
    if (!validSlot(grid, slot)) return SlotPress::None;
    // The pick-up itself belongs to the drag that the window starts with it, so that a
    // press is never picked up twice.
    if (button == kLeftButton && (shift & kCtrlMask) != 0)
        return grid.GetMoveState(slot) != 0 ? SlotPress::PickUp : SlotPress::None;
    if (button == kRightButton) {
        if (!grid.TSlotActive(slot)) return SlotPress::None;
        SetupSlotMenu(location, slot);
        return SlotPress::ShowMenu;
    }
    return SlotPress::None;
}

void SlotMenuCommands::HighlightSlotItem(int location, int slot) {
    for (int g = 0; g < kCritLocationCount; ++g) ws_.CritLocation(g).RefreshCrits(false);
    if (!validLocation(location)) return;
    LocationSlots& grid = ws_.Slots(location);
    if (!validSlot(grid, slot)) return;
    const QString id = grid.SlotItemID(slot);
    if (grid.TSlotWeapon(slot)) {
        if (grid.TSlotSpread(slot)) {
            // The other part first: the first location of the weapon's list that is not
            // the pressed one.
            if (const std::optional<MountedWeapon> w = slotWeapon(ws_.CurrentMech(), id)) {
                for (qint16 other : w->Locations.items) {
                    if (other != location && validLocation(other)) {
                        ws_.CritLocation(other).HiliteWeapon(id);
                        break;
                    }
                }
            }
        }
        ws_.CritLocation(location).HiliteWeapon(id);
    } else if (id != kNoItemID) {
        ws_.CritLocation(location).HiliteWeapon(id);
    }
}

void SlotMenuCommands::SetupSlotMenu(int location, int slot) {
    DebugTrace(QStringLiteral("Processing: SetupSlotMenu"));
    if (!validLocation(location)) return;
    LocationSlots& grid = ws_.Slots(location);
    if (!validSlot(grid, slot)) return;
    const Mech& mech = ws_.CurrentMech();
    SlotMenuModel& m = menu_;

    PressedSlot pressed;
    pressed.isWeapon = grid.TSlotWeapon(slot);
    pressed.locked = grid.TSlotLocked(slot);
    pressed.spread = grid.TSlotSpread(slot);
    pressed.itemID = grid.SlotItemID(slot);
    pressed.text = ws_.CritLocation(location).SlotText(slot);
    if (pressed.isWeapon) {
        pressed.weapon = slotWeapon(mech, pressed.itemID);
        if (pressed.weapon) pressed.record = gFindWeaponRecord(pressed.weapon->WeaponDbIndex);
    }

    // 1. Adjust Position is never offered.
    m.mnuCritPopAdjustPos.visible = false;

    // 2. and 3. Armoring.
    setArmorItems(m, mech, grid, slot, pressed);

    // 4. Locked and spread items stay where they are.
    m.mnuCritPopRemoveCom.enabled = !pressed.locked;
    m.mnuCritPopRemove.enabled = !pressed.locked;
    m.mnuCritPopMount.enabled = !pressed.locked;
    if (pressed.locked || pressed.spread) {
        m.mnuCritPopSep3.visible = false;
        m.mnuCritPopMoveTo.visible = false;
    } else {
        m.mnuCritPopSep3.visible = true;
        m.mnuCritPopMoveTo.visible = true;
        BuildMoveToMenu(location, slot);
    }

    // 5. to 7. The weapon items, then the weapon or component items.
    setWeaponItems(m, mech, location, pressed);
    setKindItems(m, pressed);

    // 8. The centre torso's layout may be rebuilt unless it belongs to a locked base.
    const bool normalize = location == LocCenterTorso && !(mech.IsOmniMech() && mech.OmniBaseLocked());
    m.mnuCritPopNormalizeCT.visible = normalize;
    m.mnuCritPopSepNormalize.visible = normalize;

    // 9. Captions with the item's name, and the hand-over to the commands.
    setItemCaptions(m, pressed.text, location, slot);
}

void SlotMenuCommands::BuildMoveToMenu(int location, int slot) {
    DebugTrace(QStringLiteral("Processing: BuildMoveToMenu"));
    SlotMenuModel& m = menu_;
    // The entries of the last opening go; element 0 stays, without a caption.
    while (m.mnuCritPopMoveToLoc.size() > 1) m.mnuCritPopMoveToLoc.removeLast();
    if (m.mnuCritPopMoveToLoc.isEmpty()) m.mnuCritPopMoveToLoc.append(SlotMenuItem{});
    m.mnuCritPopMoveToLoc.first().caption.clear();

    if (validLocation(location) && validSlot(ws_.Slots(location), slot)) {
        const LocationSlots& grid = ws_.Slots(location);
        const Mech& mech = ws_.CurrentMech();
        const bool isWeapon = grid.TSlotWeapon(slot);
        int size = 0;
        int weaponIndex = -1;
        QString code;
        if (isWeapon) {
            if (const std::optional<MountedWeapon> w = slotWeapon(mech, grid.SlotItemID(slot))) {
                if (const WeaponRecord* rec = gFindWeaponRecord(w->WeaponDbIndex)) {
                    weaponIndex = w->WeaponDbIndex;
                    size = rec->crits;
                }
            }
        } else {
            code = grid.SlotBaseItemID(slot);
            if (code != kNoItemID && !code.isEmpty()) size = book_.GetGenItemSlots(code);
        }

        // An item of unknown size has nowhere to go.
        for (int target = 0; size > 0 && target < kCritLocationCount; ++target) {
            if (target == location) continue;
            // The rules of the drop: no entry offers a placement the drop would refuse (nor
            // the hidden arms of an armless design).
            if (isWeapon ? !WeaponMountVerdict(mech, weaponIndex, target).Allowed()
                         : !ItemMountAllowed(mech, code, target))
                continue;
            if (firstEmptyRun(ws_.Slots(target), size) < 0) continue;
            SlotMenuItem entry;
            entry.caption = gGetLocationName(qint16(target), mech.MechMoveType());
            entry.tag = QString::number(target);
            if (m.mnuCritPopMoveToLoc.first().caption.isEmpty())
                m.mnuCritPopMoveToLoc.first() = entry;
            else
                m.mnuCritPopMoveToLoc.append(entry);
        }
    }

    if (m.mnuCritPopMoveToLoc.first().caption.isEmpty()) {
        m.mnuCritPopSep3.visible = false;
        m.mnuCritPopMoveTo.visible = false;
    }
}

void SlotMenuCommands::mnuCritPopAlterAmmoLoad_Click() {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: mnuCritPopAlterAmmoLoad_Click"));
    const int location = menu_.Location();
    const int slot = menu_.Slot();
    if (!validLocation(location)) return;
    MechCritLocation& grid = ws_.CritLocation(location);
    if (!validSlot(ws_.Slots(location), slot)) return;
    Mech& mech = ws_.CurrentMech();
    const QString itemID = ws_.Slots(location).SlotItemID(slot);
    const std::optional<MountedWeapon> bin = slotWeapon(mech, itemID);
    if (!bin) return;
    const WeaponRecord* record = gFindWeaponRecord(bin->WeaponDbIndex);
    if (!record) return;
    const qint16 current = bin->AmmoShots;
    const qint16 maximum = record->shotsperton;

    const QString prompt =
        QStringLiteral("How many shots do you want to hold in this ammo bin? The bin currently holds ") +
        QString::number(current) + QStringLiteral(" out of a maximum of ") + QString::number(maximum) +
        QStringLiteral(".");
    const QString title = QStringLiteral("How many shots?");
    const QString defaultText = QString::number(current);
    // Cancel counts as an empty answer.
    auto ask = [&](const QString& text) {
        const std::optional<QString> answer = Services().inputBox(text, title, defaultText);
        return answer ? answer->trimmed() : QString();
    };
    auto noChange = [](const QString& answer) { return answer.isEmpty() || answer == QLatin1String("0"); };

    QString answer = ask(prompt);
    if (noChange(answer)) {
        grid.RefreshCrits(false);
        return;
    }
    while (!IsNumericValue(QVariant(answer))) {
        answer = ask(QStringLiteral("You entered an invalid number.\r\n\r\n") + prompt);
        if (noChange(answer)) {
            grid.RefreshCrits(false);
            return;
        }
    }
    // Compared as a wide number: a whole number beyond 16 bits is above the maximum (or,
    // negative, below 1) rather than an overflow.
    const double shots = RoundEven(NumericValue(QVariant(answer)));
    if (shots < 1) {
        grid.RefreshCrits(false);
        return;
    }
    const qint16 load = shots > maximum ? maximum : static_cast<qint16>(shots);
    mech.AdjustAmmoLoad(static_cast<qint16>(itemID.toInt()), load);
    grid.RefreshCrits(false);
    notes_.TotalsChanged(false);
}
