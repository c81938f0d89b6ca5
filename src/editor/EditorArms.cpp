// Arm actuators and armless designs: the two actuator box arrays, the armless state and
// its undoing, the shoulder boxes a rules level offers or locks, and the OmniMech rule that
// keeps lower arms and hands out of arms that mount a PPC, Gauss rifle or autocannon.

#include <utility>

#include "armor/ArmorPane.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/ArmsSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

const QString kRestoreTitle = QStringLiteral("Unable to restore actuator");
const QString kLowerLocked =
    QStringLiteral("Unable to restore the lower arm actuator due to a locked item being in the way.");
const QString kHandLocked =
    QStringLiteral("Unable to restore the hand actuator due to a locked item being in the way.");
const QString kOmniArmRule =
    QStringLiteral("the weapons that are mounted in the arm. On an omni-mech, you may not have ") +
    QStringLiteral("lower or hand actuators in an arm that mounts a PPC, Gauss Rifle or Autocannon.");

void refuseRestore(const QString& text) {
    Services().message(text, kRestoreTitle, MsgButtons::Ok, MsgIcon::Critical);
}

// The actuator boxes of an arm (location 0 left, 5 right).
std::array<CheckModel, 4>& armActuatorBoxes(SetupPaneModel& setup, int arm) {
    return arm == LocLeftArm ? setup.CBoxLAActs : setup.CBoxRAActs;
}

bool armActuatorPresent(const Mech& mech, int arm, int actuator) {
    return arm == LocLeftArm ? mech.GetLAActuator(qint16(actuator)) : mech.GetRAActuator(qint16(actuator));
}

void setArmActuatorPresent(Mech& mech, int arm, int actuator, bool present) {
    if (arm == LocLeftArm)
        mech.SetLAActuator(qint16(actuator), present);
    else
        mech.SetRAActuator(qint16(actuator), present);
}

// The fixed, locked slot of an actuator (a quad's front legs name theirs as leg parts).
void layActuatorPart(LocationSlots& grid, int slot, bool leg) {
    grid.ChangeCrit(gGetActuatorItemName(qint16(slot), leg), slot, false, false, true, true, false,
                    kNoItemID);
}

// The arm's physical weapon needs the hand: it goes with the lower arm or the hand.
void dropArmPhysical(Mech& mech, SetupPaneModel& setup, int arm) {
    if (arm == LocLeftArm ? mech.LAPhysical() : mech.RAPhysical()) {
        if (arm == LocLeftArm)
            mech.SetLAPhysical(false);
        else
            mech.SetRAPhysical(false);
        setup.CBoxPhysicals[arm == LocLeftArm ? 0 : 1].Show(false);
    }
}

// An actuator laid again: an unlocked item in its slot goes back to its list, the fixed part
// takes the slot and the design has the actuator.
void putActuatorBack(DesignWorkspace& ws, SlotBook& book, int arm, int slot) {
    Mech& mech = ws.CurrentMech();
    LocationSlots& grid = ws.Slots(arm);
    if (!grid.TSlotLocked(slot) && grid.TSlotActive(slot) && grid.SlotItemID(slot) != kNoItemID)
        book.UnallocateSlot(arm, slot, true);
    layActuatorPart(grid, slot, mech.MechMoveType() == MoveQuad);
    setArmActuatorPresent(mech, arm, slot, true);
}

}  // namespace

ArmsSubject::ArmsSubject(EditorState& state, SetupPaneModel& setup, ArmorPane& armorPane, SlotBook& book,
                         EditNotes& notes, ArmsLinks links)
    : ws_(state.Workspace()),
      setup_(setup),
      armorPane_(armorPane),
      book_(book),
      notes_(notes),
      state_(state),
      links_(std::move(links)) {}

// The boxes 0 and 1 (shoulder, upper arm) make the design armless or give it its arms back;
// 2 (lower arm) and 3 (hand) take or restore the lower arm and hand of one arm.
void ArmsSubject::ClearLowerArmBox(int arm) {
    CheckModel& box = (arm == LocLeftArm ? setup_.CBoxLAActs : setup_.CBoxRAActs)[ActuatorLower];
    if (!box.value) return;
    box.Show(false);
    ApplyArmActuator(arm, ActuatorLower, false);
}

void ArmsSubject::ArmActuator_Click(int arm, int k) {
    ApplyArmActuator(arm, k, (arm == LocLeftArm ? setup_.CBoxLAActs : setup_.CBoxRAActs)[k].value);
}

void ArmsSubject::ApplyArmActuator(int arm, int k, bool ticked) {
    {
        ScopedFlag<bool> busy(state_.busy, true);
        if (k <= ActuatorUpper && !ticked) {
            removeArms();
        } else if (k <= ActuatorUpper) {
            restoreShoulders();
        } else if (k == ActuatorLower && !ticked) {
            removeLowerArm(arm);
        } else if (k == ActuatorLower) {
            if (!restoreLowerArm(arm)) return;
        } else if (k == ActuatorHand && !ticked) {
            removeHand(arm);
        } else {
            if (!restoreHand(arm)) return;
        }
    }
    notes_.WeaponsChanged();
    notes_.CostAndBVChanged();
    notes_.TotalsChanged(false);
}

// Shoulder or upper arm unticked: the design becomes armless (MakeArmless), and the boxes
// show it: every actuator and physical weapon of both arms gone.
void ArmsSubject::removeArms() {
    Mech& mech = ws_.CurrentMech();
    MakeArmless();
    for (qint16 i = 0; i < kActuatorCount; ++i) {
        setup_.CBoxLAActs[i].Show(mech.GetLAActuator(i));
        setup_.CBoxRAActs[i].Show(mech.GetRAActuator(i));
    }
    setup_.CBoxPhysicals[0].Show(mech.LAPhysical());
    setup_.CBoxPhysicals[1].Show(mech.RAPhysical());
}

// Both arms' shoulders and upper arms back (an armless design gets its arms again).
void ArmsSubject::restoreShoulders() {
    Mech& mech = ws_.CurrentMech();
    mech.SetArmless(false);
    for (int i = 0; i <= 1; ++i) {
        setup_.CBoxLAActs[i].Show(true);
        setup_.CBoxRAActs[i].Show(true);
        mech.SetLAActuator(qint16(i), true);
        mech.SetRAActuator(qint16(i), true);
    }
    ResetArmActuators();
}

// The lower arm unticked: the hand goes with it, and the arm's physical weapon.
void ArmsSubject::removeLowerArm(int arm) {
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(arm);
    EmptyActuatorSlot(grid, ActuatorLower);
    if (armActuatorPresent(mech, arm, ActuatorHand)) {
        armActuatorBoxes(setup_, arm)[ActuatorHand].Show(false);
        EmptyActuatorSlot(grid, ActuatorHand);
    }
    setArmActuatorPresent(mech, arm, ActuatorLower, false);
    setArmActuatorPresent(mech, arm, ActuatorHand, false);
    dropArmPhysical(mech, setup_, arm);
    CheckPhysicals(true);
}

// The lower arm ticked: refused while a locked item holds its slot or an OmniMech's arm
// weapons forbid it (the box is unticked again, false).
bool ArmsSubject::restoreLowerArm(int arm) {
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(arm);
    std::array<CheckModel, 4>& boxes = armActuatorBoxes(setup_, arm);
    if (grid.TSlotLocked(ActuatorLower)) {
        refuseRestore(kLowerLocked);
        boxes[ActuatorLower].Show(false);
        return false;
    }
    if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
        refuseRestore(QStringLiteral("Unable to restore the lower arm actuator due to ") + kOmniArmRule);
        boxes[ActuatorLower].Show(false);
        return false;
    }
    putActuatorBack(ws_, book_, arm, ActuatorLower);
    if (mech.Armless()) restoreShoulders();
    return true;
}

// The hand unticked: the arm's physical weapon goes with it.
void ArmsSubject::removeHand(int arm) {
    Mech& mech = ws_.CurrentMech();
    armActuatorBoxes(setup_, arm)[ActuatorHand].Show(false);
    setArmActuatorPresent(mech, arm, ActuatorHand, false);
    EmptyActuatorSlot(ws_.Slots(arm), ActuatorHand);
    dropArmPhysical(mech, setup_, arm);
    CheckPhysicals(true);
}

// The hand ticked: the lower arm comes with it. Refused while a locked item holds either
// slot or an OmniMech's arm weapons forbid it (the boxes are put back, false).
bool ArmsSubject::restoreHand(int arm) {
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(arm);
    std::array<CheckModel, 4>& boxes = armActuatorBoxes(setup_, arm);
    if (!armActuatorPresent(mech, arm, ActuatorLower) && grid.TSlotLocked(ActuatorLower)) {
        refuseRestore(kLowerLocked);
        boxes[ActuatorHand].Show(false);
        return false;
    }
    if (grid.TSlotLocked(ActuatorHand)) {
        refuseRestore(kHandLocked);
        boxes[ActuatorHand].Show(false);
        return false;
    }
    if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
        refuseRestore(QStringLiteral("Unable to restore the actuators due to ") + kOmniArmRule);
        boxes[ActuatorLower].Show(armActuatorPresent(mech, arm, ActuatorLower));
        boxes[ActuatorHand].Show(false);
        return false;
    }
    putActuatorBack(ws_, book_, arm, ActuatorLower);
    boxes[ActuatorLower].Show(true);
    putActuatorBack(ws_, book_, arm, ActuatorHand);
    if (mech.Armless()) restoreShoulders();
    return true;
}

void ArmsSubject::MakeArmless() {
    DebugTrace(QStringLiteral("Processing: MakeArmless"));
    Mech& mech = ws_.CurrentMech();
    // The armless rule: the items go back to their lists; the lower arms and hands, the arms'
    // CASE (its locked slot too, so that it does not come back with the arms), armor and
    // physical weapons go.
    mech.SetArmless(true);
    ClearArmlessArms(mech, [this](int arm, int slot) { book_.UnallocateSlot(arm, slot, true); });
    armorPane_.ShowArmLabels();
    notes_.FreeSlotsChanged();
    notes_.CritsChanged();
}

void ArmsSubject::ResetArmActuators() {
    DebugTrace(QStringLiteral("Processing: ResetArmActuators"));
    Mech& mech = ws_.CurrentMech();
    if (mech.Armless()) mech.SetArmless(false);
    armorPane_.ShowArmLabels();
    // Clan designs carry CASE where the rules put it: the arms get theirs back.
    if (gIsClanChassis(mech.TechBase())) {
        links_.checkCaseLoc(LocLeftArm);
        links_.checkCaseLoc(LocRightArm);
    }
    notes_.CritsChanged();
}

void ArmsSubject::RestoreArmActuators() {
    DebugTrace(QStringLiteral("Processing: RestoreArmActuators"));
    for (int i = 0; i <= 1; ++i) {
        setup_.CBoxLAActs[i].Show(true);
        setup_.CBoxRAActs[i].Show(true);
    }
    RestoreArms(ws_.CurrentMech());
    ResetArmActuators();
}

bool ArmsSubject::TArmWeaponsAllowActuators(int location) const {
    return ArmWeaponsAllowActuators(ws_.CurrentMech(), location);
}

void ArmsSubject::CheckOmniArmWeapons() {
    DebugTrace(QStringLiteral("Processing: CheckOmniArmWeapons"));
    const Mech& mech = ws_.CurrentMech();
    bool changedAny = false;
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = ws_.Slots(arm);
        const bool actuators = arm == LocLeftArm
                                   ? (mech.GetLAActuator(ActuatorLower) || mech.GetLAActuator(ActuatorHand))
                                   : (mech.GetRAActuator(ActuatorLower) || mech.GetRAActuator(ActuatorHand));
        if (!actuators) continue;
        for (int i = 0; i < grid.SlotCount(); ++i) {
            if (!grid.TSlotWeapon(i)) continue;
            bool ok = false;
            const int id = grid.SlotItemID(i).toInt(&ok);
            const std::optional<MountedWeapon> w = ok ? mech.WeaponByInstance(qint16(id)) : std::nullopt;
            if (!w || gIsArmActuatorAllowed(w->WeaponDbIndex)) continue;
            book_.UnallocateSlot(arm, i, true);
            changedAny = true;
        }
    }
    if (changedAny) notes_.WeaponsChanged();
}

void ArmsSubject::CaptionActuatorBoxes() {
    const bool leg = ws_.CurrentMech().MechMoveType() == MoveQuad;
    for (qint16 i = 0; i < 4; ++i) {
        setup_.CBoxLAActs[i].caption = gGetActuatorName(i, leg);
        setup_.CBoxRAActs[i].caption = gGetActuatorName(i, leg);
    }
}

void ArmsSubject::DropArmlessness(const TechOffer& offer) {
    if (offer.wasArmless && !offer.settled) RestoreArmActuators();
    ShowArmControls(ws_.CurrentMech(), setup_);
}

void ArmsSubject::OfferExtras(const TechOffer& offer) {
    if (offer.level != RulesLevel3) return;
    ShowArmControls(ws_.CurrentMech(), setup_);
}
