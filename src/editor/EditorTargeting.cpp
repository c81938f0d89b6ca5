// The null signature system and the targeting systems: the two exclude each other; the
// null signature system takes one slot in each location but the head, two targeting
// systems take a head slot, and the targeting computers are a generic item whose size
// follows the weapons.

#include <algorithm>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {

constexpr int kHeadSystemSlots = 6;  // head slots 0-5 may take a targeting system
const QString kNSSCode = QStringLiteral("cNSS");
const QString kTargCode = QStringLiteral("cTS");

bool headSystem(qint16 type) { return type == 3 || type == 6; }
bool targetingComputer(qint16 type) { return type == 7 || type == 8; }

}  // namespace

// ---- null signature system ---------------------------------------------------------------

void DesignEditor::CBoxNullSigSys_Click() {
    Mech& mech = CurrentMech();
    CheckModel& box = setup.CBoxNullSigSys;
    if (box.value && mech.TargSysType() != 0) {
        Services().message(
            QStringLiteral(
                "The Null Signature System is incompatible with the specialty target and tracking systems."),
            QStringLiteral("Unable to use system"), MsgButtons::Ok, MsgIcon::Critical);
        box.Show(false);
        changed(EditorPane::Setup);
        return;
    }
    mech.SetNullSigSys(box.value);
    if (!box.value) {
        ClearNSS(true);
    } else {
        for (int loc = 0; loc < LocHead; ++loc) {
            LocationSlots& grid = Slots(loc);
            const std::optional<int> slot = grid.FindFirstUnlocked();
            if (!slot) {
                Services().message(
                    QStringLiteral("Unable to allocate all the slots of the Null Signature System. "
                                   "The system has been removed."),
                    QStringLiteral("Unable to use system"), MsgButtons::Ok, MsgIcon::Critical);
                // Unticking runs the handler again, which takes the system off.
                box.SetValue(false);
                return;
            }
            if (grid.TSlotActive(*slot)) book_.UnallocateSlot(loc, *slot, true);
            grid.ChangeCrit(QStringLiteral("Null Signature System"), *slot, false, false, true, true, false,
                            kNSSCode);
            CritLocation(loc).RefreshCrits();
        }
    }
    WeaponsChanged();
    FreeSlotsChanged();
    UpdateHeatData();
    GenTotalCostAndBV();
    SetSaved(false);
    changed(EditorPane::Setup);
}

void DesignEditor::ClearNSS(bool countSlots) {
    DebugTrace(QStringLiteral("Processing: ClearNSS"));
    RemoveNullSigSystem(CurrentMech());
    if (!isBusy_)
        for (int loc = 0; loc < LocHead; ++loc) CritLocation(loc).RefreshCrits();
    if (countSlots) FreeSlotsChanged();
}

// ---- targeting systems ---------------------------------------------------------------------

void DesignEditor::cmboTargSystemType_Click() {
    Mech& mech = CurrentMech();
    ComboModel& combo = setup.cmboTargSystemType;
    const qint16 oldType = mech.TargSysType();
    const QString chosen = combo.Text();
    const qint16 newType = gGetTargSysIdx(chosen);
    const auto selectType = [&](qint16 type, bool quiet) {
        putComboBack(combo, gGetTargSysName(type), quiet);
    };
    if (mech.NullSigSys() && newType != 0) {
        Services().message(
            QStringLiteral("This mech has a Null Signature System installed which is incompatible with "
                           "specialty target and tracking systems."),
            QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
        selectType(0, true);
        changed(EditorPane::Setup);
        return;
    }
    if (oldType == newType) return;
    LocationSlots& head = Slots(LocHead);
    const int headSlots = std::min(kHeadSystemSlots, head.SlotCount());
    if (headSystem(newType)) {
        bool found = false;
        for (int s = 0; s < headSlots && !found; ++s)
            found = !head.TSlotLocked(s) || (headSystem(oldType) && head.SlotItemID(s) == kTargCode);
        if (!found) {
            Services().message(QStringLiteral("Unable to switch to ") + chosen +
                                   QStringLiteral(" because there are no free critical slots in the head."),
                               QStringLiteral("Unable to change system"), MsgButtons::Ok, MsgIcon::Critical);
            // Selecting the old system runs the handler again, which finds nothing to do.
            selectType(oldType, false);
            return;
        }
    }
    if (headSystem(oldType)) {
        for (int s = 0; s < headSlots; ++s)
            if (head.SlotItemID(s) == kTargCode)
                head.ChangeCrit(kRollAgain, s, false, false, false, false, false, kNoItemID);
    }
    if (targetingComputer(oldType)) book_.SyncGenItems(kTargCode, 0, false);
    if (headSystem(newType)) {
        for (int s = 0; s < headSlots; ++s) {
            if (head.TSlotLocked(s)) continue;
            if (head.TSlotActive(s)) book_.UnallocateSlot(LocHead, s, true);
            head.ChangeCrit(chosen, s, false, false, true, true, false, kTargCode);
            break;
        }
    }
    WeaponsChanged();
    CritLocation(LocHead).RefreshCrits();
    mech.SetTargSysType(newType);
    TotalsChanged(false);
}

void DesignEditor::ResetTargSys() {
    const qint16 type = CurrentMech().TargSysType();
    if (headSystem(type)) {
        LocationSlots& head = Slots(LocHead);
        for (int s = 0; s < std::min(kHeadSystemSlots, head.SlotCount()); ++s) {
            if (head.SlotItemID(s) != kTargCode) continue;
            head.ChangeCrit(kRollAgain, s, false, false, false, false, false, kNoItemID);
            CritLocation(LocHead).RefreshCrit(s);
        }
    } else if (targetingComputer(type)) {
        for (int loc = 0; loc < kLocationCount; ++loc) {
            Slots(loc).RemoveSpecial(kTargCode);
            if (!isBusy_) CritLocation(loc).RefreshCrits();
        }
        // The waiting row goes too: left behind it would count as needed slots, could be
        // placed and would block every variant switch. A computer that stays is listed
        // again by the next central refresh.
        if (auto row = UnallocatedItems().FindRowByCode(kTargCode)) UnallocatedItems().RemoveRow(*row);
    }
}

std::optional<int> DesignEditor::FindTargetingComputer(qint16& size) {
    size = CurrentMech().TCSize();
    std::optional<int> room;
    for (int loc = 0; loc < kLocationCount; ++loc) {
        const LocationSlots& grid = Slots(loc);
        if (!grid.ItemExists(kTargCode)) continue;
        QString itemID;
        const std::optional<int> first = grid.FindFirstItem(kTargCode, itemID);
        if (!first) continue;
        // The item can grow downwards from its run up to the first locked slot or the end
        // of the location, as the resize of a generic item does.
        int end = *first + grid.SearchInstances(kTargCode, 1);
        while (end < grid.SlotCount() && !grid.TSlotLocked(end)) ++end;
        room = end - *first;
    }
    return room;
}
