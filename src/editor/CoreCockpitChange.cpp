// A change between two cockpit types: the head layout of each type, the added cockpit slots
// of the command console (head) and the torso-mounted cockpit (centre and side torsos), and
// the refusals of a change.

#include <initializer_list>
#include <optional>
#include <utility>

#include "common/Log.h"
#include "common/UiServices.h"
#include "armor/ArmorPaneModel.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"

namespace {

// One refusal of a cockpit change: its title and text.
struct Refusal {
    const char* title;
    const char* text;
};

// The refusals by their codes.
const Refusal R1{"Unable to restore cockpit",
                 "Unable to restore the standard cockpit due to the last item in the head being locked."};
const Refusal C1{"Unable to change cockpit",
                 "Unable to change to a standard cockpit due to the first item in the head being locked."};
const Refusal C2{"Unable to change cockpit",
                 "Unable to change to a standard cockpit due to the third item in the head being locked."};
const Refusal C3{"Unable to change cockpit",
                 "Unable to change to a standard cockpit due to the last item in the head being locked."};
const Refusal T1{"Unable to change cockpit",
                 "Command Consoles can only be mounted on heavy or assault mechs."};
const Refusal R2{
    "Unable to restore cockpit",
    "Unable to restore the standard cockpit, which is needed to use a command console, due to the "
    "last item in the head being locked."};
const Refusal R3{
    "Unable to restore cockpit",
    "Unable to restore the standard cockpit, which is needed to use a command console, due to the "
    "first item in the head being locked."};
const Refusal R4{
    "Unable to restore cockpit",
    "Unable to restore the standard cockpit, which is needed to use a command console, due to the "
    "third item in the head being locked."};
const Refusal N1{
    "Unable to change cockpit",
    "Unable to switch to a Command Console since there are no free slots in the head to mount it."};
const Refusal N2{
    "Unable to change cockpit",
    "Unable to switch to a Command Console since there are no free slots in the head to mount it. You "
    "must be able to switch to a standard cockpit first and then install the command console."};
const Refusal S1{"Unable to change cockpit",
                 "Unable to change to a small cockpit due to the first item in the head being locked."};
const Refusal S2{"Unable to change cockpit",
                 "Unable to change to a small cockpit due to the third item in the head being locked."};
const Refusal E1{
    "Unable to change cockpit",
    "Unable to change to an Enhanced Imaging cockpit due to the last item in the head being locked."};
const Refusal E2{
    "Unable to change cockpit",
    "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to "
    "the first item in the head being locked."};
const Refusal E3{
    "Unable to change cockpit",
    "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to "
    "the third item in the head being locked."};
const Refusal E4{
    "Unable to change cockpit",
    "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to "
    "the last item in the head being locked."};
const Refusal M1{
    "Unable to change cockpit",
    "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the center "
    "torso to mount the cockpit and the extra sensors crit."};
const Refusal M2{
    "Unable to change cockpit",
    "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the right "
    "torso to mount the extra life support crit."};
const Refusal M3{
    "Unable to change cockpit",
    "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the left "
    "torso to mount the extra life support crit."};

using LockTests = std::initializer_list<std::pair<int, const Refusal*>>;

}  // namespace

namespace {

// One change between two cockpit types: the tests of the new type against the old one and
// the head (and torso) slots laid for it. Each step answers false after a refusal, which
// has been shown and has put the combo back; the design is then as it was.
class CockpitChange {
public:
    // The core subject (its cockpit slots and head turret), the design and its grids, the
    // slot book, the combo put back after a refusal and the head turret box.
    CockpitChange(CoreSubject& core, DesignWorkspace& ws, SlotBook& book, EditNotes& notes, ComboModel& combo,
                  CheckModel& headTurretBox, int oldType)
        : core_(core),
          ws_(ws),
          book_(book),
          notes_(notes),
          combo_(combo),
          headTurretBox_(headTurretBox),
          mech_(ws.CurrentMech()),
          head_(ws.Slots(LocHead)),
          oldType_(oldType) {}

    bool ToStandard() {
        switch (oldType_) {
            case CockpitCommandConsole:
                core_.ClearCockpitCrits();
                break;
            case CockpitSmall:
                if (!lockTests({{5, &R1}})) return false;
                freeSlot(5);
                write(2, "Cockpit");
                write(5, "Life Support");
                break;
            case CockpitTorsoMounted:
                if (!lockTests({{0, &C1}, {2, &C2}, {5, &C3}})) return false;
                leaveTorso("Cockpit");
                break;
            case CockpitEnhancedImaging:
                write(2, "Cockpit");
                break;
            default:
                break;
        }
        return true;
    }

    bool ToConsole() {
        if (mech_.Tonnage() < 60) {
            refused(T1);
            return false;
        }
        switch (oldType_) {
            case CockpitStandard:
                if (!headRoom(1, N1)) return false;
                break;
            case CockpitSmall:
                if (!lockTests({{5, &R2}}) || !headRoom(2, N2)) return false;
                freeSlot(5);
                write(2, "Cockpit");
                write(5, "Life Support");
                break;
            case CockpitTorsoMounted:
                if (!lockTests({{0, &R3}, {2, &R4}, {5, &R2}}) || !headRoom(4, N2)) return false;
                leaveTorso("Cockpit");
                break;
            case CockpitEnhancedImaging:
                if (!headRoom(1, N2)) return false;
                write(2, "Cockpit");
                break;
            default:
                break;
        }
        place(gGetCockpitName(CockpitCommandConsole), LocHead);
        return true;
    }

    bool ToSmall() {
        switch (oldType_) {
            case CockpitTorsoMounted:
                if (!lockTests({{0, &S1}, {2, &S2}})) return false;
                turret(false);
                core_.ClearCockpitCrits();
                freeSlot(0);
                freeSlot(2);
                write(0, "Life Support");
                break;
            case CockpitCommandConsole:
                core_.ClearCockpitCrits();
                empty(5);
                break;
            default:
                empty(5);
                break;
        }
        write(2, "Small Cockpit");
        return true;
    }

    bool ToTorso() {
        if (ws_.Slots(LocCenterTorso).CountUnlockedSlots() < 2) {
            refused(M1);
            return false;
        }
        if (ws_.Slots(LocRightTorso).CountUnlockedSlots() < 1) {
            refused(M2);
            return false;
        }
        if (ws_.Slots(LocLeftTorso).CountUnlockedSlots() < 1) {
            refused(M3);
            return false;
        }
        core_.ClearCockpitCrits();
        empty(0);
        empty(2);
        if (oldType_ != CockpitSmall) empty(5);
        place(QStringLiteral("Torso-Mounted Cockpit"), LocCenterTorso);
        place(QStringLiteral("Sensors"), LocCenterTorso);
        place(QStringLiteral("Life Support"), LocRightTorso);
        place(QStringLiteral("Life Support"), LocLeftTorso);
        turret(true);
        return true;
    }

    bool ToImaging() {
        switch (oldType_) {
            case CockpitCommandConsole:
                core_.ClearCockpitCrits();
                write(2, "Enhanced Imaging Cockpit");
                break;
            case CockpitSmall:
                if (!lockTests({{5, &E1}})) return false;
                freeSlot(5);
                write(2, "Enhanced Imaging Cockpit");
                write(5, "Life Support");
                break;
            case CockpitTorsoMounted:
                if (!lockTests({{0, &E2}, {2, &E3}, {5, &E4}})) return false;
                leaveTorso("Enhanced Imaging Cockpit");
                break;
            default:
                write(2, "Enhanced Imaging Cockpit");
                break;
        }
        return true;
    }

private:
    // A refusal: the message, then the combo back on the old type; the design is untouched.
    void refuse(const Refusal& r) {
        Services().message(QString::fromLatin1(r.text), QString::fromLatin1(r.title), MsgButtons::Ok,
                           MsgIcon::Critical);
    }
    // The combo shows the old type again, which the design still has.
    void putBack() { PutBackQuietly(combo_, gGetCockpitName(qint16(oldType_)), notes_); }
    void refused(const Refusal& r) {
        refuse(r);
        putBack();
    }
    // Every lock test of a row is made, each failing one shown; any failure refuses.
    bool lockTests(LockTests tests) {
        bool failed = false;
        for (const auto& [slot, refusal] : tests) {
            if (head_.TSlotLocked(slot)) {
                refuse(*refusal);
                failed = true;
            }
        }
        if (failed) putBack();
        return !failed;
    }
    bool headRoom(int needed, const Refusal& r) {
        if (head_.CountUnlockedSlots() >= needed) return true;
        refused(r);
        return false;
    }

    void freeSlot(int slot) {
        if (head_.TSlotActive(slot)) book_.UnallocateSlot(LocHead, slot, true);
    }
    void write(int slot, const char* text) {
        head_.ChangeCrit(QString::fromLatin1(text), slot, false, false, true, true, false, kNoItemID);
    }
    void empty(int slot) { head_.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID); }
    void place(const QString& text, int loc) {
        LocationSlots& grid = ws_.Slots(loc);
        const std::optional<int> slot = grid.FindFirstUnlocked();
        if (!slot) return;
        if (grid.TSlotActive(*slot)) book_.UnallocateSlot(loc, *slot, true);
        grid.ChangeCrit(text, *slot, false, false, true, true, false, kCodeCommandConsole);
    }
    // The head turret box: cleared (a ticked box's rule removes a fitted head turret) and
    // shown only with the torso-mounted cockpit.
    void turret(bool shown) {
        const bool wasTicked = headTurretBox_.value;
        headTurretBox_.Show(false);
        if (wasTicked) core_.ApplyTurret(0, false);
        // A box already clear has no rule to apply: a head turret still fitted goes here.
        if (mech_.HTurret()) core_.ClearHTurret();
        headTurretBox_.visible = shown;
    }
    // Leaving the torso-mounted cockpit: the head turret off, its extras off, head slots 0,
    // 2 and 5 laid again. The turret goes first, so that a turret-mounted weapon sent back
    // from the head loses its turret mark with the others.
    void leaveTorso(const char* cockpitText) {
        turret(false);
        core_.ClearCockpitCrits();
        freeSlot(0);
        freeSlot(2);
        freeSlot(5);
        write(0, "Life Support");
        write(2, cockpitText);
        write(5, "Life Support");
    }

    CoreSubject& core_;
    DesignWorkspace& ws_;
    SlotBook& book_;
    EditNotes& notes_;
    ComboModel& combo_;
    CheckModel& headTurretBox_;
    Mech& mech_;
    LocationSlots& head_;
    const int oldType_;
};

}  // namespace

void CoreSubject::ChangeCockpit(int oldType, int newType) {
    DebugTrace(QStringLiteral("Processing: ChangeCockpit"));
    if (oldType == newType) return;
    CockpitChange change(*this, ws_, book_, notes_, setup_.cmboCockpitType, armor_.CBoxHTurret, oldType);
    bool done = false;
    switch (newType) {
        case CockpitStandard:
            done = change.ToStandard();
            break;
        case CockpitCommandConsole:
            done = change.ToConsole();
            break;
        case CockpitSmall:
            done = change.ToSmall();
            break;
        case CockpitTorsoMounted:
            done = change.ToTorso();
            break;
        case CockpitEnhancedImaging:
            done = change.ToImaging();
            break;
        default:
            break;
    }
    if (!done) return;

    notes_.WeaponsChanged();
    ws_.CurrentMech().SetCockpitType(qint16(newType));
    notes_.PanesChanged();
    notes_.TotalsChanged(false);
}
