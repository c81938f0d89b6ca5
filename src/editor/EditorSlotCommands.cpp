// The item commands of the slot menu: delete a weapon, take an item out of its slots,
// show a weapon's data, add ammunition for it, duplicate it, move an item into another
// location and empty a location. The window hands over the clicked location and slot.

#include <algorithm>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/WeaponChart.h"
#include "editor/EditScope.h"
#include "editor/MountingRules.h"
#include "editor/SlotBook.h"
#include "editor/SlotMenuCommands.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// The weapon instance number of a weapon slot's item id.
std::optional<qint16> instanceOf(const LocationSlots& grid, int slot) {
    if (!grid.TSlotWeapon(slot)) return std::nullopt;
    bool ok = false;
    const int id = grid.SlotItemID(slot).toInt(&ok);
    if (!ok || id < -32768 || id > 32767) return std::nullopt;
    return qint16(id);
}

QString orDash(bool none, const QString& value) { return none ? QStringLiteral("-") : value; }

QString rangeLine(const QString& label, qint16 value) {
    return label + orDash(value < 0, QString::number(ConvertToMiniScale(value)));
}

QString yesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The answer of the tons question read as a count of bins: a number that converts to a
// 16-bit whole number no larger than the design's tonnage (a bin weighs a ton).
std::optional<qint16> binCount(const QString& answer, const Mech& mech) {
    if (!IsNumericValue(QVariant(answer))) return std::nullopt;
    bool ok = false;
    const qint16 n = RoundEvenInt16(NumericValue(QVariant(answer)), &ok);
    if (!ok || n > mech.Tonnage()) return std::nullopt;
    return n;
}

}  // namespace

bool SlotMenuCommands::slotInGrids(int loc, int slot) const {
    return loc >= 0 && loc < kCritLocationCount && slot >= 0 && slot < ws_.Slots(loc).SlotCount() &&
           ws_.Slots(loc).SlotAt(slot) != nullptr;
}

// ---- Delete and Remove ------------------------------------------------------------------

void SlotMenuCommands::mnuCritPopDelete_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    LocationSlots& grid = ws_.Slots(loc);
    // Only a weapon is deleted, and never one of the locked base chassis.
    if (grid.TSlotLocked(slot)) return;
    const std::optional<qint16> instance = instanceOf(grid, slot);
    if (!instance) return;
    book_.UnallocateSlot(loc, slot, true);
    Mech& mech = ws_.CurrentMech();
    mech.RemoveWeapon(*instance);
    if (gIsClanChassis(mech.TechBase())) links_.checkCASELoc(loc);
    links_.checkArtemisLoc(loc, true, true);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

void SlotMenuCommands::mnuCritPopRemove_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    LocationSlots& grid = ws_.Slots(loc);
    if (grid.TSlotLocked(slot)) return;
    const bool weapon = grid.TSlotWeapon(slot);
    const bool wasActive = grid.TSlotActive(slot);
    book_.UnallocateSlot(loc, slot, true);
    const Mech& mech = ws_.CurrentMech();
    if (gIsClanChassis(mech.TechBase())) links_.checkCASELoc(loc);
    if (weapon) links_.checkArtemisLoc(loc, true, true);
    notes_.FreeSlotsChanged();
    // A grid the removal emptied repaints itself; one it left as it was loses the menu's
    // highlight here.
    if (!ws_.CritLocation(loc).IsChanged()) ws_.CritLocation(loc).RefreshCrits();
    notes_.WeaponsChanged();
    // The tonnages stay; what the file stores changed when the slot was emptied.
    if (wasActive && !grid.TSlotActive(slot)) notes_.SetSaved(false);
}

// ---- Info ---------------------------------------------------------------------------------

std::optional<SlotInfoMessage> SlotMenuCommands::SlotItemInfo(int loc, int slot) const {
    if (!slotInGrids(loc, slot)) return std::nullopt;
    const std::optional<qint16> instance = instanceOf(ws_.Slots(loc), slot);
    const std::optional<MountedWeapon> w =
        instance ? ws_.CurrentMech().WeaponByInstance(*instance) : std::nullopt;
    if (!w) return std::nullopt;
    const WeaponRecord* found = gFindWeaponRecord(w->WeaponDbIndex);
    if (!found) return std::nullopt;
    const WeaponRecord& rec = *found;
    const QString crlf = QStringLiteral("\r\n");
    QString t;
    const auto line = [&](const QString& text, bool emptyAfter = false) {
        t += text + crlf;
        if (emptyAfter) t += crlf;
    };
    line(rec.techbase == TechClan ? QStringLiteral("Tech Base: Clan")
                                  : QStringLiteral("Tech Base: Inner Sphere"));
    line(QStringLiteral("Tech Level: ") + QString::number(rec.techlevel));
    line(QStringLiteral("Weapon Type: ") + gGetWeaponTypeName(rec.type), true);
    line(QStringLiteral("Tonnage: ") +
         orDash(rec.tonnage < 0, NumberText(rec.tonnage) + QStringLiteral(" tons")));
    line(QStringLiteral("Heat: ") + orDash(rec.heat < 0, QString::number(rec.heat)));
    QString damage = QString::number(rec.damage);
    if (rec.damagetype != QLatin1String("-1")) damage += QStringLiteral(" per ") + rec.damagetype;
    line(QStringLiteral("Damage: ") + orDash(rec.damage < 1, damage));
    line(QStringLiteral("Critical Slots: ") + orDash(rec.crits < 0, QString::number(rec.crits)), true);
    line(rangeLine(QStringLiteral("Minimum Range: "), rec.minimum));
    line(rangeLine(QStringLiteral("Short Range: "), rec.short_));
    line(rangeLine(QStringLiteral("Medium Range: "), rec.medium));
    t += rangeLine(QStringLiteral("Long Range: "), rec.long_) + crlf + crlf;
    line(QStringLiteral("Shots per ton of ammo: ") +
         orDash(rec.shotsperton < 0, QString::number(rec.shotsperton)));
    if (!rec.spreadablecrits)
        line(QStringLiteral("Spreadable Crits: No"));
    else if (rec.spreadtype == SpreadAnyNeighbour)
        line(QStringLiteral("Spreadable Crits: Yes"));
    else if (rec.spreadtype == SpreadNoArms)
        line(QStringLiteral("Spreadable Crits: Yes (no arms)"));
    line(QStringLiteral("Streak: ") + yesNo(rec.streak));
    line(QStringLiteral("Ultra: ") + yesNo(rec.ultra), true);
    line(QStringLiteral("Battle Value: ") + orDash(rec.bv <= 0, NumberText(rec.bv)));
    line(QStringLiteral("Cost: ") + orDash(rec.cost <= 0, QString::number(rec.cost)));
    return SlotInfoMessage{rec.name, t};
}

void SlotMenuCommands::mnuCritPopInfo_Click(int loc, int slot) {
    const std::optional<SlotInfoMessage> info = SlotItemInfo(loc, slot);
    if (info) Services().message(info->text, info->title, MsgButtons::Ok, MsgIcon::None);
}

// ---- Add Ammo and Duplicate -----------------------------------------------------------------

void SlotMenuCommands::mnuCritPopAddAmmo_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    MechCritLocation& grid = ws_.CritLocation(loc);
    Mech& mech = ws_.CurrentMech();
    const std::optional<qint16> instance = instanceOf(ws_.Slots(loc), slot);
    const std::optional<MountedWeapon> mounted = instance ? mech.WeaponByInstance(*instance) : std::nullopt;
    if (!mounted) return;
    const WeaponRecord* weapon = gFindWeaponRecord(mounted->WeaponDbIndex);
    if (!weapon) return;

    // The pick list offers the weapon's ammunition of the design's rules level.
    pickList_.ResetList();
    for (qint16 index : weapon->validammo.items) {
        const WeaponRecord* rec = gFindWeaponRecord(index);
        if (rec && !rec->name.isEmpty() && rec->techlevel <= mech.TechLevel())
            pickList_.AddItem(rec->name, index);
    }
    const bool picked = ShowPickList();
    const int chosen = pickList_.CurrentItemData();
    const WeaponRecord* ammo = picked ? gFindWeaponRecord(chosen) : nullptr;
    if (!ammo) {
        grid.RefreshCrits();
        return;
    }

    const QString title = QStringLiteral("How many tons?");
    QString answer = Services()
                         .inputBox(QStringLiteral("How many tons of ") + ammo->name + QStringLiteral(" (") +
                                       QString::number(ammo->shotsperton) +
                                       QStringLiteral(" shots per ton) would you like to add?"),
                                   title, QStringLiteral("1"))
                         .value_or(QString())
                         .trimmed();
    const auto ends = [](const QString& a) { return a == QLatin1String("0") || a.isEmpty(); };
    std::optional<qint16> bins;
    while (!ends(answer) && !(bins = binCount(answer, mech))) {
        answer = Services()
                     .inputBox(QStringLiteral("You entered an invalid number. Please enter many tons of ") +
                                   ammo->name + QStringLiteral(" would you like to add."),
                               title, QString())
                     .value_or(QString());
    }
    if (ends(answer)) {
        grid.RefreshCrits();
        return;
    }
    // One unplaced bin per ton, each with its own instance number; a negative count adds
    // nothing.
    for (int i = 0; i < *bins; ++i) {
        qint16 id = -1;
        mech.AddWeapon(qint16(chosen), true, id);
    }
    grid.RefreshCrits();
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

void SlotMenuCommands::mnuCritPopDuplicate_Click(int loc, int slot) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot)) return;
    Mech& mech = ws_.CurrentMech();
    const std::optional<qint16> instance = instanceOf(ws_.Slots(loc), slot);
    const std::optional<MountedWeapon> mounted = instance ? mech.WeaponByInstance(*instance) : std::nullopt;
    if (!mounted) return;
    links_.addGuardedWeapon(mounted->WeaponDbIndex);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

// ---- Move To and Clear Location ------------------------------------------------------------

void SlotMenuCommands::mnuCritPopMoveToLoc_Click(int loc, int slot, int target) {
    EditScope scope(notes_);
    if (!slotInGrids(loc, slot) || target < 0 || target >= kCritLocationCount || target == loc) return;
    LocationSlots& source = ws_.Slots(loc);
    const LocCriticalSlot clicked = *source.SlotAt(slot);
    // The menu moves neither locked nor spread items, nor a slot without an item.
    if (!clicked.IsActive || clicked.IsLocked || clicked.IsSpread || clicked.ItemID == kNoItemID) return;
    Mech& mech = ws_.CurrentMech();

    // The slot's own text: the caption would carry " (R)", " (T)" or the shots after the name.
    const QString text = clicked.Text;
    const QString itemID = clicked.ItemID;
    int size = 0;
    bool artemisDue = false;
    bool turretDue = false;
    qint16 instance = -1;
    QString code;
    if (clicked.IsWeapon) {
        const std::optional<qint16> id = instanceOf(source, slot);
        const std::optional<MountedWeapon> mounted = id ? mech.WeaponByInstance(*id) : std::nullopt;
        if (!mounted) return;
        const WeaponRecord* rec = gFindWeaponRecord(mounted->WeaponDbIndex);
        if (!rec) return;
        // A target the mounting rules close (the arms of an armless design among them) is
        // none: the item stays where it is, as the menu offers no such entry.
        if (!WeaponMountVerdict(mech, mounted->WeaponDbIndex, target).Allowed()) return;
        instance = *id;
        artemisDue = rec->artemiscapable &&
                     ((rec->artemislaunchertype == ArtemisLauncherSRM && mech.ArtemisSRM() != ArtemisNone) ||
                      (rec->artemislaunchertype == ArtemisLauncherLRM && mech.ArtemisLRM() != ArtemisNone));
        turretDue = mounted->TurretMounted;
        size = std::max<int>(1, rec->crits);
        book_.UnallocateSlot(loc, slot, true);
    } else {
        code = LocCriticalSlot::StripTrailingDigits(itemID);
        if (!ItemMountAllowed(mech, code, target)) return;
        size = book_.GetGenItemSlots(code);
        if (size <= 0) return;  // an item of unknown kind stays where it is
        source.RemoveWeapon(itemID);
    }

    // The first run of `size` empty slots in the target.
    LocationSlots& grid = ws_.Slots(target);
    std::optional<int> start;
    for (int s = 0; !start && s + size <= grid.SlotCount(); ++s) {
        bool free = true;
        for (int k = s; free && k < s + size; ++k) free = !grid.TSlotActive(k);
        if (free) start = s;
    }

    if (!start) {
        // No room: the item waits for placement in its list.
        if (!clicked.IsWeapon) {
            UnallocatedItemsList& rows = ws_.UnallocatedItems();
            if (const std::optional<int> row = rows.FindRowByCode(code))
                rows.SetCount(*row, rows.Row(*row).count + 1);
            else
                rows.AddRow(UnallocatedItemRow{1, book_.GetGenItemText(code), size, code});
        }
    } else if (clicked.IsWeapon) {
        for (int k = *start; k < *start + size; ++k)
            grid.ChangeCrit(text, k, true, false, false, true, clicked.IsArmored, itemID);
        mech.AlterWeapon(instance, qint16(target), qint16(*start), true);
    } else {
        const QString newID = code + QString::number(grid.GetLowestPossibleIndex(code));
        for (int k = *start; k < *start + size; ++k)
            grid.ChangeCrit(text, k, false, false, false, true, clicked.IsArmored, newID);
    }
    if (clicked.IsWeapon) notes_.WeaponsChanged();
    notes_.CritsChanged();
    if (artemisDue) links_.checkArtemis(true);
    if (turretDue) mech.CalcTurretTonnage();
    // The armored flag may have moved with the item and the turret may have lost a weapon:
    // the totals follow, cost and Battle Value with them.
    notes_.TotalsChanged(false);
}

void SlotMenuCommands::mnuCritPopClearLoc_Click(int loc) {
    EditScope scope(notes_);
    if (loc < 0 || loc >= kCritLocationCount) return;
    LocationSlots& grid = ws_.Slots(loc);
    // A later slot of an item emptied from an earlier one is inactive by then.
    for (int slot = 0; slot < grid.SlotCount(); ++slot)
        if (grid.TSlotActive(slot) && !grid.TSlotLocked(slot)) book_.UnallocateSlot(loc, slot, true);
    // A grid the command emptied repaints itself; one that held nothing to take off loses
    // the menu's highlight here.
    if (!ws_.CritLocation(loc).IsChanged()) ws_.CritLocation(loc).RefreshCrits();
    links_.checkArtemisLoc(loc, true, true);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

// ---- the directions read from the captions and the position dialog's layout ----------------

bool MountCaptionIsRear(const QString& caption) { return caption.right(4) == QLatin1String("Rear"); }

bool TurretCaptionMounts(const QString& caption) { return !caption.startsWith(QLatin1String("Remove")); }

bool ArmorCaptionArmors(const QString& caption) { return caption.left(5) == QLatin1String("Armor"); }

AdjustPositionLayout AdjustControls(int infoTop, int infoHeight, int comboHeight, int buttonHeight) {
    AdjustPositionLayout l;
    l.comboTop = infoTop + infoHeight + 120;
    l.buttonTop = l.comboTop + comboHeight + 120;
    l.windowHeight = l.buttonTop + buttonHeight + 420;
    return l;
}
