// The "Select Equipment" lists: the available items with the details of one weapon type,
// the mounted and the unplaced weapons, and adding and removing weapons.

#include <exception>
#include <utility>
#include <vector>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "design/WeaponChart.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/WeaponsSubject.h"
#include "readout/HistoryPane.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// The shots part of a list entry: a partly filled bin under fractional accounting.
QString shotsPart(const Mech& mech, const MountedWeapon& w, const WeaponRecord& rec) {
    // The label appears only when fractional accounting is on, the record is ammunition and the
    // bin's shot count differs from a full ton's. For example, 50 shots in a bin whose record
    // holds 100 per ton gives " (50 shots)". A full bin, or any item that is not ammunition, gives
    // an empty string.
    if (mech.FractionalAccounting() && rec.type == WeaponAmmunition && w.AmmoShots != rec.shotsperton)
        return QStringLiteral(" (") + QString::number(w.AmmoShots) + QStringLiteral(" shots)");
    return QString();
}

QString rangeText(qint16 value) {
    // A negative range means the weapon has none and shows "-". Any other value goes through
    // ConvertToMiniScale before it is shown.
    return value < 0 ? QStringLiteral("-") : QString::number(ConvertToMiniScale(value));
}

}  // namespace

// The subject keeps references to the panes, the slot book, the notes and the state, so each of
// them must outlive it. The workspace is taken from the state once, here.
WeaponsSubject::WeaponsSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor,
                               EquipmentPaneModel& equipment, WeaponListModel& unplaced, HistoryPane& history,
                               SlotBook& book, EditNotes& notes, WeaponsLinks links)
    : ws_(state.Workspace()),
      setup_(setup),
      armor_(armor),
      equipment_(equipment),
      unplaced_(unplaced),
      history_(history),
      book_(book),
      notes_(notes),
      state_(state),
      links_(std::move(links)) {}

// Only the targeting and Artemis lists concern weapons. Every other list is ignored.
void WeaponsSubject::OfferList(TechList list, const TechOffer& offer) {
    if (list == TechList::Targeting) offerTargeting(offer);
    if (list == TechList::Artemis) offerArtemis(offer);
}

// ---- available list and details ---------------------------------------------------------------

void WeaponsSubject::RefreshWeapons() {
    DebugTrace(QStringLiteral("Processing: RefreshWeapons"));
    // The radio button's index is compared directly with each record's type, so it must use the
    // database's numbering of types.
    const int shown = equipment_.RButShowType.index;
    const bool ammoShown = shown == WeaponAmmunition;
    // The "current ammo only" box counts only while ammunition is listed. It then keeps just the
    // ammunition that some mounted weapon accepts.
    const bool currentOnly = ammoShown && equipment_.CBoxShowAmmoCurrent.value;
    const Mech& mech = ws_.CurrentMech();
    const qint16 techBase = mech.TechBase();
    const qint16 level = mech.TechLevel();
    // A mixed tech base lists the items of both bases, each prefixed "(C) " or "(IS) ". Otherwise
    // only records of the design's own tech base are kept.
    const bool marks = gIsMixedTechBase(techBase);
    ScopedBusyCursor cursor;
    WeaponListModel& list = equipment_.LBoxAvailEQ;
    list.Clear();
    const int count = gGetWeaponCount();
    for (int i = 0; i < count; ++i) {
        const WeaponRecord* rec = gFindWeaponRecord(i);
        // The list skips missing records, records with no name, other types and records above the
        // design's level. For example, a level 2 design never lists a level 3 record.
        if (!rec || rec->name.isEmpty() || rec->type != shown || rec->techlevel > level) continue;
        if (!marks && rec->techbase != techBase) continue;
        if (currentOnly && !TAmmoHasWeapon(i)) continue;
        QString text = rec->name;
        if (marks)
            text = (rec->techbase == TechClan ? QStringLiteral("(C) ") : QStringLiteral("(IS) ")) + text;
        // An entry's data is the database index. ShowWeaponDetails and AddWeaponItems read it back
        // from there.
        list.Add({text, i, rec->crits, false});
    }
    links_.equipmentChanged();
}

// The result is true at the first mounted weapon whose valid-ammo list holds ammoIndex. Free
// entries and indices with no record are passed over, so a design without weapons gives false.
bool WeaponsSubject::TAmmoHasWeapon(int ammoIndex) const {
    for (const MountedWeapon& w : ws_.CurrentMech().Weapons()) {
        if (w.IsFree()) continue;
        const WeaponRecord* rec = gFindWeaponRecord(w.WeaponDbIndex);
        if (!rec) continue;
        for (qint16 ammo : rec->validammo.items)
            if (ammo == ammoIndex) return true;
    }
    return false;
}

void WeaponsSubject::ShowWeaponDetails(int weaponIndex) {
    const WeaponRecord* found = gFindWeaponRecord(weaponIndex);
    // An index with no record leaves the details shown before unchanged.
    if (!found) return;
    const WeaponRecord& rec = *found;
    WeaponDetailsModel& d = equipment_.details;
    const QString none = QStringLiteral("-");
    d.name = rec.name;
    d.values[0] = rec.techbase == TechClan ? QStringLiteral("Clan") : QStringLiteral("Inner Sphere");
    d.values[1] = QString::number(rec.techlevel);
    d.values[2] = gGetWeaponTypeName(rec.type);
    // A negative tonnage, heat or crit count marks a value that does not apply and shows "-".
    d.values[3] = rec.tonnage < 0 ? none : NumberText(rec.tonnage) + QStringLiteral(" tons");
    d.values[4] = rec.heat < 0 ? none : QString::number(rec.heat);
    d.values[5] = rec.crits < 0 ? none : QString::number(rec.crits);
    d.values[6] = rangeText(rec.short_);
    d.values[7] = rangeText(rec.medium);
    d.values[8] = rangeText(rec.long_);
    d.values[14] = rangeText(rec.minimum);
    d.values[11] = rec.shotsperton < 0 ? none : QString::number(rec.shotsperton);
    // The spread text comes from two fields. A weapon whose crits cannot spread shows "No".
    // Otherwise its spread type picks "Yes" or "Yes (no arms)".
    if (!rec.spreadablecrits)
        d.values[12] = QStringLiteral("No");
    else if (rec.spreadtype == SpreadAnyNeighbour)
        d.values[12] = QStringLiteral("Yes");
    else if (rec.spreadtype == SpreadNoArms)
        d.values[12] = QStringLiteral("Yes (no arms)");
    d.values[10] = rec.bv <= 0 ? none : NumberText(rec.bv);
    // Grouped in thousands, as every other cost the program shows.
    d.values[13] = rec.cost <= 0 ? none : FormatThousands(rec.cost);
    // A damage type other than "-1" is appended as a unit. For example, damage 2 with type
    // "missile" reads "2 per missile". Damage of zero or less shows "-".
    if (rec.damage <= 0)
        d.values[15] = none;
    else if (rec.damagetype != QLatin1String("-1"))
        d.values[15] = QString::number(rec.damage) + QStringLiteral(" per ") + rec.damagetype;
    else
        d.values[15] = QString::number(rec.damage);
    links_.equipmentChanged();
}

// ---- mounted and unplaced weapons --------------------------------------------------------

void WeaponsSubject::RefreshSelectedWeapons() {
    DebugTrace(QStringLiteral("Processing: RefreshSelectedWeapons"));
    try {
        // Both lists are cleared and rebuilt from the design. If a std::exception escapes partway,
        // it is reported below and the lists stay partly filled.
        WeaponListModel& unplaced = unplaced_;
        WeaponListModel& selected = equipment_.LBoxSelEQ;
        unplaced.Clear();
        selected.Clear();
        const Mech& mech = ws_.CurrentMech();
        const bool marks = gIsMixedTechBase(mech.TechBase());
        const bool baseLocked = mech.OmniBaseLocked();
        // Every weapon that is not free gets an entry in the selected list. An unallocated weapon
        // also gets a row in the unplaced list, and its location reads "U".
        for (const MountedWeapon& w : mech.Weapons()) {
            if (w.IsFree()) continue;
            const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
            const QString shots = shotsPart(mech, w, rec);
            const bool clan = rec.techbase == TechClan;
            QString locations;
            if (!w.Allocated) {
                locations = QStringLiteral("U");
                QString text = marks ? (clan ? QStringLiteral("(C) ") : QStringLiteral("(IS) ")) : QString();
                // An unplaced row reads, for example, "(C) name [2 crits] (50 shots)"; the tech
                // mark appears only on a mixed-base design.
                text += rec.name + QStringLiteral(" [") + QString::number(rec.crits) +
                        QStringLiteral(" crits]") + shots;
                unplaced.Add({text, w.InstanceID, rec.crits, false});
            } else {
                // A placed weapon lists the code of each of its locations, joined by '/'. The
                // codes depend on the design's movement type.
                for (qint16 loc : w.Locations.items) {
                    if (!locations.isEmpty()) locations += QLatin1Char('/');
                    locations += gGetLocationCode(loc, mech.MechMoveType());
                }
            }
            // A selected entry is "(locations)", then the tech mark on a mixed base, "[Base]" for
            // a base item of a locked omni configuration, then the name and shots.
            QString entry = QStringLiteral("(") + locations + QStringLiteral(")");
            if (marks) entry += clan ? QStringLiteral(" (C)") : QStringLiteral(" (IS)");
            if (w.BaseOmni && baseLocked) entry += QStringLiteral(" [Base]");
            entry += QStringLiteral(" ") + rec.name + shots;
            selected.Add({entry, w.InstanceID, rec.crits, false});
        }
        // Free-slot notes and the Clan CASE check run only outside busy work.
        if (!state_.busy) {
            notes_.FreeSlotsChanged();
            if (gIsClanChassis(mech.TechBase())) CheckCASE();
        }
        links_.equipmentChanged();
        notes_.CritsChanged();
        // The weapon-manufacturer rows of the history pane follow every rebuild of the lists.
        history_.LoadHistoryWeapons();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RefreshSelectedWeapons"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}

// ---- adding and removing -----------------------------------------------------------------

// A weapon added to a locked OmniMech base whose targeting computer would outgrow its place
// is taken out again, with the message.
void WeaponsSubject::refuseTargetingComputerGrowth(qint16 id) {
    Services().message(
        QStringLiteral("Unable to add all the selected weapons. Since a targeting computer is part of the ") +
            QStringLiteral("base omni chassis, the starting critical slot has to remain the same. The "
                           "additional weapon ") +
            QStringLiteral("will make the targeting computer too large to fit where it was initially "
                           "allocated."),
        QStringLiteral("Unable to add weapon"), MsgButtons::Ok, MsgIcon::Critical);
    // The weapon just added is removed again by the instance id that AddWeapon returned.
    ws_.CurrentMech().RemoveWeapon(id);
}

std::optional<int> WeaponsSubject::guardedComputerRoom() {
    // The locked OmniMech base's targeting computer may grow only where it lies.
    if (!BaseLocksTargetingComputer(ws_.CurrentMech())) return std::nullopt;
    // The size output of FindTargetingComputer is not used here. With no lock the result is
    // nullopt, and nothing is guarded.
    qint16 size = 0;
    return FindTargetingComputer(size);
}

void WeaponsSubject::addWeaponWithin(qint16 dbIndex, const std::optional<int>& room) {
    Mech& mech = ws_.CurrentMech();
    qint16 id = -1;
    // AddWeapon writes the new instance's id into id, which a refusal then needs.
    mech.AddWeapon(dbIndex, true, id);
    // The targeting computer is resized after the add and compared with the room. For example, a
    // room of 3 against a new size of 4 takes the weapon out again.
    if (room && mech.DetermineTCSize() > *room) refuseTargetingComputerGrowth(id);
}

// Each call asks for the room afresh.
void WeaponsSubject::AddGuardedWeapon(qint16 dbIndex) { addWeaponWithin(dbIndex, guardedComputerRoom()); }

void WeaponsSubject::AddWeaponItems() {
    EditScope scope(notes_);
    WeaponListModel& list = equipment_.LBoxAvailEQ;
    if (list.Current() < 0) return;
    // The room is read once, before any weapon is added. A refused weapon is removed straight
    // away, so each later weapon is measured against the same place.
    const std::optional<int> room = guardedComputerRoom();
    const auto addOne = [&](int entry) { addWeaponWithin(qint16(list.Data(entry)), room); };
    // With several entries selected, each selected entry is added and then deselected. Otherwise
    // only the current entry is added.
    if (list.SelectedCount() > 1) {
        for (int i = 0; i < list.Count(); ++i) {
            if (!list.IsSelected(i)) continue;
            addOne(i);
            list.SetSelected(i, false);
        }
    } else {
        addOne(list.Current());
    }
    // The Artemis check and the notes run once, after all the adds.
    CheckArtemis(true);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

void WeaponsSubject::RemoveWeapon() {
    EditScope scope(notes_);
    WeaponListModel& list = equipment_.LBoxSelEQ;
    const int position = list.Current();
    if (position < 0) return;
    try {
        Mech& mech = ws_.CurrentMech();
        // The selected list's data is the instance id, not the database index.
        const qint16 id = qint16(list.Data(position));
        // An id no longer in the design changes nothing.
        if (const std::optional<MountedWeapon> found = mech.WeaponByInstance(id)) {
            const MountedWeapon w = *found;
            // A base item of a locked omni configuration is refused with a message and stays in
            // the design.
            if (w.BaseOmni && mech.OmniBaseLocked()) {
                Services().message(
                    QStringLiteral(
                        "You can not remove that weapon since it is part of the base omni configuration."),
                    QStringLiteral("Unable to remove weapon"), MsgButtons::Ok, MsgIcon::Critical);
            } else {
                if (w.Allocated) {
                    // The slots name the weapon by its instance id as text. Locations outside the
                    // crit grids are skipped.
                    for (qint16 loc : w.Locations.items) {
                        if (loc < 0 || loc >= kCritLocationCount) continue;
                        ws_.Slots(loc).RemoveWeapon(QString::number(id));
                    }
                }
                // The type is read before the weapon goes. Artemis is rechecked only when a
                // missile launcher was removed.
                const bool missile = gGetWeaponRecord(w.WeaponDbIndex).type == WeaponMissile;
                mech.RemoveWeapon(id);
                notes_.WeaponsChanged();
                if (missile) CheckArtemis(true);
                notes_.TotalsChanged(false);
            }
        }
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RemoveWeapon"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
    links_.flushWeaponLists();
    // The current entry stays at the same position, or moves to the last entry when the position
    // now lies past the end. For example, removing entry 4 of 5 leaves 4 entries and selects entry
    // 3.
    if (list.Count() > 0) list.SetCurrent(position < list.Count() ? position : list.Count() - 1);
    // The details follow the entry now selected; with none left they are blank.
    if (list.Count() > 0)
        LBoxSelEQ_Click();
    else
        equipment_.details = WeaponDetailsModel();
    links_.equipmentChanged();
}

void WeaponsSubject::ClearWeapons(bool refresh) {
    DebugTrace(QStringLiteral("Processing: ClearWeapons"));
    links_.flushWeaponLists();
    Mech& mech = ws_.CurrentMech();
    // The design's weapon list, not the list model: a caller may clear before the lists
    // were ever built for this design.
    std::vector<MountedWeapon> mounted;
    // The loop below walks a copy, because RemoveWeapon changes the design's own list.
    for (const MountedWeapon& w : mech.Weapons())
        if (!w.IsFree()) mounted.push_back(w);
    bool kept = false;
    for (const MountedWeapon& w : mounted) {
        // Base items of a locked omni configuration are kept. Every other weapon leaves its slots
        // or its unplaced row, then the design.
        if (w.BaseOmni && mech.OmniBaseLocked()) {
            kept = true;
            continue;
        }
        const QString id = QString::number(w.InstanceID);
        if (w.Allocated) {
            for (qint16 loc : w.Locations.items) {
                if (loc < 0 || loc >= kCritLocationCount) continue;
                ws_.Slots(loc).RemoveWeapon(id);
            }
        } else {
            // A weapon with no row in the unplaced list is still removed from the design.
            const int row = unplaced_.FindData(w.InstanceID);
            if (row >= 0) unplaced_.RemoveAt(row);
        }
        mech.RemoveWeapon(w.InstanceID);
    }
    ClearArtemisCrits();
    // The launchers of a locked base stay: their Artemis items come back.
    if (kept) CheckArtemis(true);
    // Without refresh, the notes and the CASE check are left to the caller.
    if (!refresh) return;
    notes_.WeaponsChanged();
    if (gIsClanChassis(mech.TechBase())) CheckCASE();
    notes_.TotalsChanged(false);
}

// ---- list handlers -------------------------------------------------------------------------

void WeaponsSubject::LBoxAvailEQ_Click() {
    const WeaponListModel& list = equipment_.LBoxAvailEQ;
    // The details show the current entry's database index. With no current entry nothing changes.
    if (list.Current() >= 0) ShowWeaponDetails(list.Data(list.Current()));
}

void WeaponsSubject::LBoxAvailEQ_DblClick() {
    EditScope scope(notes_);
    const WeaponListModel& list = equipment_.LBoxAvailEQ;
    if (list.Current() < 0) return;
    ShowWeaponDetails(list.Data(list.Current()));
    // AddWeaponItems adds the whole selection when more than one entry is selected, not only the
    // entry double-clicked.
    AddWeaponItems();
}

void WeaponsSubject::LBoxSelEQ_Click() {
    const WeaponListModel& list = equipment_.LBoxSelEQ;
    if (list.Current() < 0) return;
    // The instance id is mapped back to its database index through the design. A stale id shows
    // nothing.
    if (const std::optional<MountedWeapon> w =
            ws_.CurrentMech().WeaponByInstance(qint16(list.Data(list.Current()))))
        ShowWeaponDetails(w->WeaponDbIndex);
}

void WeaponsSubject::PButClearWeapons_Click() {
    EditScope scope(notes_);
    const MsgResult answer =
        Services().message(QStringLiteral("Are you sure you want to clear your equipment list?"),
                           QStringLiteral("Clear equipment?"), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer other than No clears, with the notes refreshed.
    if (answer != MsgResult::No) ClearWeapons(true);
}
