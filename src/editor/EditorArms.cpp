// Arm actuators and armless designs: the two actuator box arrays, the armless state and
// its undoing, and the OmniMech rule that keeps lower arms and hands out of arms that
// mount a PPC, Gauss rifle or autocannon.

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

const QString kRestoreTitle = QStringLiteral("Unable to restore actuator");
const QString kLowerLocked =
    QStringLiteral("Unable to restore the lower arm actuator due to a locked item being in the way.");
const QString kHandLocked = QStringLiteral("Unable to restore the hand actuator due to a locked item being in the way.");
const QString kOmniArmRule =
    QStringLiteral("the weapons that are mounted in the arm. On an omni-mech, you may not have ") +
    QStringLiteral("lower or hand actuators in an arm that mounts a PPC, Gauss Rifle or Autocannon.");

void refuseRestore(const QString& text) {
    Services().message(text, kRestoreTitle, MsgButtons::Ok, MsgIcon::Critical);
}

// The actuator boxes of an arm (location 0 left, 5 right).
std::array<CheckModel, 4>& armActuatorBoxes(SetupPaneModel& setup, int arm) {
    return arm == 0 ? setup.CBoxLAActs : setup.CBoxRAActs;
}

bool armActuatorPresent(const Mech& mech, int arm, int actuator) {
    return arm == 0 ? mech.GetLAActuator(qint16(actuator)) : mech.GetRAActuator(qint16(actuator));
}

void setArmActuatorPresent(Mech& mech, int arm, int actuator, bool present) {
    if (arm == 0)
        mech.SetLAActuator(qint16(actuator), present);
    else
        mech.SetRAActuator(qint16(actuator), present);
}

void emptyActuatorSlot(LocationSlots& grid, int slot) {
    grid.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
}

// The fixed, locked slot of an actuator (a quad's front legs name theirs as leg parts).
void layActuatorPart(LocationSlots& grid, int slot, bool leg) {
    grid.ChangeCrit(gGetActuatorItemName(qint16(slot), leg), slot, false, false, true, true, false,
                    kNoItemID);
}

// The arm's physical weapon needs the hand: it goes with the lower arm or the hand.
void dropArmPhysical(Mech& mech, SetupPaneModel& setup, int arm) {
    if (arm == 0 ? mech.LAPhysical() : mech.RAPhysical()) {
        if (arm == 0)
            mech.SetLAPhysical(false);
        else
            mech.SetRAPhysical(false);
        setup.CBoxPhysicals[arm == 0 ? 0 : 1].Show(false);
    }
}

// An actuator laid again: an unlocked item in its slot goes back to its list, the fixed part
// takes the slot and the design has the actuator.
void putActuatorBack(DesignEditor& editor, int arm, int slot) {
    Mech& mech = editor.CurrentMech();
    LocationSlots& grid = editor.Slots(arm);
    if (!grid.TSlotLocked(slot) && grid.TSlotActive(slot) && grid.SlotItemID(slot) != kNoItemID)
        editor.Book().UnallocateSlot(arm, slot, true);
    layActuatorPart(grid, slot, mech.MechMoveType() == MoveQuad);
    setArmActuatorPresent(mech, arm, slot, true);
}

}  // namespace

bool DesignEditor::CritGridVisible(int location) const {
    return !(gIsArmLocation(location) && CurrentMech().Armless());
}

// The boxes 0 and 1 (shoulder, upper arm) make the design armless or give it its arms back;
// 2 (lower arm) and 3 (hand) take or restore the lower arm and hand of one arm.
void DesignEditor::ArmActuator_Click(int arm, int k) {
    std::array<CheckModel, 4>& boxes = arm == 0 ? setup.CBoxLAActs : setup.CBoxRAActs;
    const bool ticked = boxes[k].value;
    {
        ScopedFlag<bool> busy(isBusy_, true);
        if (k <= 1 && !ticked) {
            removeArms(arm);
        } else if (k <= 1) {
            restoreShoulders();
        } else if (k == 2 && !ticked) {
            removeLowerArm(arm);
        } else if (k == 2) {
            if (!restoreLowerArm(arm)) return;
        } else if (k == 3 && !ticked) {
            removeHand(arm);
        } else {
            if (!restoreHand(arm)) return;
        }
    }
    WeaponsChanged();
    CritLocation(arm).RefreshCrits();
    GenTotalCostAndBV();
    TotalsChanged(false);
}

// Shoulder or upper arm unticked: both arms lose their lower arms and hands, every box is
// cleared, the physical weapons go and the design becomes armless.
void DesignEditor::removeArms(int arm) {
    Mech& mech = CurrentMech();
    mech.SetArmless(true);
    for (int a : {arm, arm == 0 ? 5 : 0}) {
        LocationSlots& g = Slots(a);
        if (armActuatorPresent(mech, a, 2)) emptyActuatorSlot(g, 2);
        if (armActuatorPresent(mech, a, 3)) emptyActuatorSlot(g, 3);
    }
    for (int i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].Show(false);
        setup.CBoxRAActs[i].Show(false);
        mech.SetLAActuator(qint16(i), false);
        mech.SetRAActuator(qint16(i), false);
    }
    if (mech.LAPhysical()) {
        mech.SetLAPhysical(false);
        setup.CBoxPhysicals[0].Show(false);
    }
    if (mech.RAPhysical()) {
        mech.SetRAPhysical(false);
        setup.CBoxPhysicals[1].Show(false);
    }
    CheckPhysicals(true);
    MakeArmless();
}

// Both arms' shoulders and upper arms back (an armless design gets its arms again).
void DesignEditor::restoreShoulders() {
    Mech& mech = CurrentMech();
    mech.SetArmless(false);
    for (int i = 0; i <= 1; ++i) {
        setup.CBoxLAActs[i].Show(true);
        setup.CBoxRAActs[i].Show(true);
        mech.SetLAActuator(qint16(i), true);
        mech.SetRAActuator(qint16(i), true);
    }
    ResetArmActuators();
}

// The lower arm unticked: the hand goes with it, and the arm's physical weapon.
void DesignEditor::removeLowerArm(int arm) {
    Mech& mech = CurrentMech();
    LocationSlots& grid = Slots(arm);
    emptyActuatorSlot(grid, 2);
    if (armActuatorPresent(mech, arm, 3)) {
        armActuatorBoxes(setup, arm)[3].Show(false);
        emptyActuatorSlot(grid, 3);
    }
    setArmActuatorPresent(mech, arm, 2, false);
    setArmActuatorPresent(mech, arm, 3, false);
    dropArmPhysical(mech, setup, arm);
    CheckPhysicals(true);
}

// The lower arm ticked: refused while a locked item holds its slot or an OmniMech's arm
// weapons forbid it (the box is unticked again, false).
bool DesignEditor::restoreLowerArm(int arm) {
    Mech& mech = CurrentMech();
    LocationSlots& grid = Slots(arm);
    std::array<CheckModel, 4>& boxes = armActuatorBoxes(setup, arm);
    if (grid.TSlotLocked(2)) {
        refuseRestore(kLowerLocked);
        boxes[2].Show(false);
        return false;
    }
    if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
        refuseRestore(QStringLiteral("Unable to restore the lower arm actuator due to ") + kOmniArmRule);
        boxes[2].Show(false);
        return false;
    }
    putActuatorBack(*this, arm, 2);
    if (mech.Armless()) restoreShoulders();
    return true;
}

// The hand unticked: the arm's physical weapon goes with it.
void DesignEditor::removeHand(int arm) {
    Mech& mech = CurrentMech();
    armActuatorBoxes(setup, arm)[3].Show(false);
    setArmActuatorPresent(mech, arm, 3, false);
    emptyActuatorSlot(Slots(arm), 3);
    dropArmPhysical(mech, setup, arm);
    CheckPhysicals(true);
}

// The hand ticked: the lower arm comes with it. Refused while a locked item holds either
// slot or an OmniMech's arm weapons forbid it (the boxes are put back, false).
bool DesignEditor::restoreHand(int arm) {
    Mech& mech = CurrentMech();
    LocationSlots& grid = Slots(arm);
    std::array<CheckModel, 4>& boxes = armActuatorBoxes(setup, arm);
    if (!armActuatorPresent(mech, arm, 2) && grid.TSlotLocked(2)) {
        refuseRestore(kLowerLocked);
        boxes[3].Show(false);
        return false;
    }
    if (grid.TSlotLocked(3)) {
        refuseRestore(kHandLocked);
        boxes[3].Show(false);
        return false;
    }
    if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
        refuseRestore(QStringLiteral("Unable to restore the actuators due to ") + kOmniArmRule);
        boxes[2].Show(armActuatorPresent(mech, arm, 2));
        boxes[3].Show(false);
        return false;
    }
    putActuatorBack(*this, arm, 2);
    boxes[2].Show(true);
    putActuatorBack(*this, arm, 3);
    if (mech.Armless()) restoreShoulders();
    return true;
}

void DesignEditor::MakeArmless() {
    DebugTrace(QStringLiteral("Processing: MakeArmless"));
    Mech& mech = CurrentMech();
    for (int arm : {0, 5}) {
        LocationSlots& grid = Slots(arm);
        for (int i = 0; i < grid.SlotCount(); ++i)
            if (!grid.TSlotLocked(i) && grid.TSlotActive(i) && grid.SlotItemID(i) != kNoItemID)
                book_.UnallocateSlot(arm, i, true);
        // The arm's CASE goes with the arm, its locked slot too: it must not come back
        // when the arms do.
        grid.RemoveSpecial(QStringLiteral("cCASE"));
        if (!isBusy_) CritLocation(arm).RefreshCrits();
        armor.lblArmorLoc[arm].visible = false;
        armor.lblArmorLoc[arm].caption = QStringLiteral("0");
        mech.SetArmor(qint16(arm), 0);
        mech.SetCase(qint16(arm), 0);
        armor.cmboCASE[arm].visible = false;
    }
    mech.SetArmless(true);
    FreeSlotsChanged();
    armorPane.PaintCorrectPicture(false);
    changed(EditorPane::Crits);
}

void DesignEditor::ResetArmActuators() {
    DebugTrace(QStringLiteral("Processing: ResetArmActuators"));
    Mech& mech = CurrentMech();
    if (mech.Armless()) mech.SetArmless(false);
    armor.lblArmorLoc[0].visible = true;
    armor.lblArmorLoc[5].visible = true;
    if (mech.TechLevel() > 1) {
        armor.cmboCASE[0].visible = true;
        armor.cmboCASE[5].visible = true;
    }
    // Clan designs carry CASE where the rules put it: the arms get theirs back.
    if (gIsClanChassis(mech.TechBase())) {
        Weapons().CheckCASELoc(0);
        Weapons().CheckCASELoc(5);
    }
    if (!isBusy_) armorPane.PaintCorrectPicture(false);
    changed(EditorPane::Crits);
}

void DesignEditor::RestoreArmActuators() {
    DebugTrace(QStringLiteral("Processing: RestoreArmActuators"));
    for (int i = 0; i <= 1; ++i) {
        setup.CBoxLAActs[i].Show(true);
        setup.CBoxRAActs[i].Show(true);
    }
    RestoreArms(CurrentMech());
    ResetArmActuators();
}

bool DesignEditor::TArmWeaponsAllowActuators(int location) const {
    const LocationSlots& grid = Slots(location);
    const Mech& mech = CurrentMech();
    for (int i = 0; i < grid.SlotCount(); ++i) {
        if (!grid.TSlotWeapon(i)) continue;
        bool ok = false;
        const int id = grid.SlotItemID(i).toInt(&ok);
        const std::optional<MountedWeapon> w = ok ? mech.WeaponByInstance(qint16(id)) : std::nullopt;
        if (!w) continue;
        if (!gIsArmActuatorAllowed(w->WeaponDbIndex)) return false;
    }
    return true;
}
