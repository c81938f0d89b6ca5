// The null signature system and the targeting systems: the two exclude each other; the
// null signature system takes one slot in each location but the head, two targeting
// systems take a head slot, and the targeting computers are a generic item whose size
// follows the weapons.

#include <algorithm>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"

namespace {

constexpr int kHeadSystemSlots = 6;  // head slots 0-5 may take a targeting system

}  // namespace

// ---- null signature system ---------------------------------------------------------------

void WeaponsSubject::CBoxNullSigSys_Click() { ApplyNullSig(setup_.CBoxNullSigSys.value); }

void WeaponsSubject::ApplyNullSig(bool fitted) {
    Mech& mech = ws_.CurrentMech();
    CheckModel& box = setup_.CBoxNullSigSys;
    if (fitted && mech.TargSysType() != TargSysStandard) {
        Services().message(
            QStringLiteral(
                "The Null Signature System is incompatible with the specialty target and tracking systems."),
            QStringLiteral("Unable to use system"), MsgButtons::Ok, MsgIcon::Critical);
        box.Show(false);
        links_.setupChanged();
        return;
    }
    mech.SetNullSigSys(fitted);
    if (!fitted) {
        ClearNSS(true);
    } else {
        for (int loc = 0; loc < LocHead; ++loc) {
            LocationSlots& grid = ws_.Slots(loc);
            const std::optional<int> slot = grid.FindFirstUnlocked();
            if (!slot) {
                // The grids behind the message show the slots placed so far.
                ws_.RepaintChangedGrids();
                Services().message(
                    QStringLiteral("Unable to allocate all the slots of the Null Signature System. "
                                   "The system has been removed."),
                    QStringLiteral("Unable to use system"), MsgButtons::Ok, MsgIcon::Critical);
                // The box is cleared again and the design drops the system.
                box.Show(false);
                ApplyNullSig(false);
                return;
            }
            if (grid.TSlotActive(*slot)) book_.UnallocateSlot(loc, *slot, true);
            grid.ChangeCrit(QStringLiteral("Null Signature System"), *slot, false, false, true, true, false,
                            kCodeNullSig);
        }
    }
    notes_.WeaponsChanged();
    notes_.FreeSlotsChanged();
    links_.updateHeat();
    notes_.CostAndBVChanged();
    notes_.SetSaved(false);
    links_.setupChanged();
}

void WeaponsSubject::ClearNSS(bool countSlots) {
    DebugTrace(QStringLiteral("Processing: ClearNSS"));
    RemoveNullSigSystem(ws_.CurrentMech());
    if (countSlots) notes_.FreeSlotsChanged();
}

// ---- targeting systems ---------------------------------------------------------------------

void WeaponsSubject::cmboTargSystemType_Click() {
    Mech& mech = ws_.CurrentMech();
    ComboModel& combo = setup_.cmboTargSystemType;
    const qint16 oldType = mech.TargSysType();
    const QString chosen = combo.Text();
    const qint16 newType = gGetTargSysIdx(chosen);
    // The combo shows a system the design keeps or takes.
    const auto selectType = [&](qint16 type) { PutComboBack(combo, gGetTargSysName(type), true); };
    if (mech.NullSigSys() && newType != TargSysStandard) {
        Services().message(
            QStringLiteral("This mech has a Null Signature System installed which is incompatible with "
                           "specialty target and tracking systems."),
            QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
        selectType(0);
        links_.setupChanged();
        return;
    }
    if (oldType == newType) return;
    LocationSlots& head = ws_.Slots(LocHead);
    const int headSlots = std::min(kHeadSystemSlots, head.SlotCount());
    if (gIsHeadTargetingSystem(newType)) {
        bool found = false;
        for (int s = 0; s < headSlots && !found; ++s)
            found = !head.TSlotLocked(s) ||
                    (gIsHeadTargetingSystem(oldType) && head.SlotItemID(s) == kCodeTargetingComputer);
        if (!found) {
            Services().message(QStringLiteral("Unable to switch to ") + chosen +
                                   QStringLiteral(" because there are no free critical slots in the head."),
                               QStringLiteral("Unable to change system"), MsgButtons::Ok, MsgIcon::Critical);
            // The design keeps the old system.
            selectType(oldType);
            return;
        }
    }
    if (gIsHeadTargetingSystem(oldType)) {
        for (int s = 0; s < headSlots; ++s)
            if (head.SlotItemID(s) == kCodeTargetingComputer)
                head.ChangeCrit(kRollAgain, s, false, false, false, false, false, kNoItemID);
    }
    if (gIsTargetingComputer(oldType)) book_.SyncGenItems(kCodeTargetingComputer, 0, false);
    if (gIsHeadTargetingSystem(newType)) {
        for (int s = 0; s < headSlots; ++s) {
            if (head.TSlotLocked(s)) continue;
            if (head.TSlotActive(s)) book_.UnallocateSlot(LocHead, s, true);
            head.ChangeCrit(chosen, s, false, false, true, true, false, kCodeTargetingComputer);
            break;
        }
    }
    notes_.WeaponsChanged();
    mech.SetTargSysType(newType);
    notes_.TotalsChanged(false);
}

void WeaponsSubject::ResetTargSys() {
    const qint16 type = ws_.CurrentMech().TargSysType();
    if (gIsHeadTargetingSystem(type)) {
        LocationSlots& head = ws_.Slots(LocHead);
        for (int s = 0; s < std::min(kHeadSystemSlots, head.SlotCount()); ++s) {
            if (head.SlotItemID(s) != kCodeTargetingComputer) continue;
            head.ChangeCrit(kRollAgain, s, false, false, false, false, false, kNoItemID);
            ws_.CritLocation(LocHead).RefreshCrit(s);
        }
    } else if (gIsTargetingComputer(type)) {
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            ws_.Slots(loc).RemoveSpecial(kCodeTargetingComputer);
        }
        // The waiting row goes too: left behind it would count as needed slots, could be
        // placed and would block every variant switch. A computer that stays is listed
        // again by the next central refresh.
        if (auto row = ws_.UnallocatedItems().FindRowByCode(kCodeTargetingComputer))
            ws_.UnallocatedItems().RemoveRow(*row);
    }
}

// The targeting system.
void WeaponsSubject::offerTargeting(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(setup_.cmboTargSystemType, offer.targeting, gGetTargSysName, offer, [&] {
        // The old system's slots go while the design still names it.
        ResetTargSys();
        mech.SetTargSysType(TargSysStandard);
    });
}

std::optional<int> WeaponsSubject::FindTargetingComputer(qint16& size) {
    size = ws_.CurrentMech().TCSize();
    std::optional<int> room;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const LocationSlots& grid = ws_.Slots(loc);
        if (!grid.ItemExists(kCodeTargetingComputer)) continue;
        QString itemID;
        const std::optional<int> first = grid.FindFirstItem(kCodeTargetingComputer, itemID);
        if (!first) continue;
        // The item can grow downwards from its run up to the first locked slot or the end
        // of the location, as the resize of a generic item does.
        int end = *first + grid.SearchInstances(kCodeTargetingComputer, 1);
        while (end < grid.SlotCount() && !grid.TSlotLocked(end)) ++end;
        room = end - *first;
    }
    return room;
}
