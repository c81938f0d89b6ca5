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

}  // namespace

bool DesignEditor::CritGridVisible(int location) const {
    return !(gIsArmLocation(location) && CurrentMech().Armless());
}

void DesignEditor::ArmActuator_Click(int arm, int k) {
    if (isBusy_) return;
    std::array<CheckModel, 4>& boxes = arm == 0 ? setup.CBoxLAActs : setup.CBoxRAActs;
    const bool ticked = boxes[k].value;
    Mech& mech = CurrentMech();
    LocationSlots& grid = Slots(arm);
    const bool leg = mech.MechMoveType() == MoveQuad;
    auto present = [&](int a) { return arm == 0 ? mech.GetLAActuator(qint16(a)) : mech.GetRAActuator(qint16(a)); };
    auto setPresent = [&](int a, bool p) {
        if (arm == 0)
            mech.SetLAActuator(qint16(a), p);
        else
            mech.SetRAActuator(qint16(a), p);
    };
    auto empty = [](LocationSlots& g, int slot) {
        g.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
    };
    auto fixedPart = [&](int slot) {
        grid.ChangeCrit(gGetActuatorItemName(qint16(slot), leg), slot, false, false, true, true, false, kNoItemID);
    };
    // The arm's physical weapon needs the hand: it goes with the lower arm or the hand.
    auto dropPhysical = [&] {
        if (arm == 0 ? mech.LAPhysical() : mech.RAPhysical()) {
            if (arm == 0)
                mech.SetLAPhysical(false);
            else
                mech.SetRAPhysical(false);
            setup.CBoxPhysicals[arm == 0 ? 0 : 1].SetValue(false);
        }
    };
    // Both arms' shoulders and upper arms back (an armless design gets its arms again).
    auto restoreShoulders = [&] {
        mech.SetArmless(false);
        for (int i = 0; i <= 1; ++i) {
            setup.CBoxLAActs[i].SetValue(true);
            setup.CBoxRAActs[i].SetValue(true);
            mech.SetLAActuator(qint16(i), true);
            mech.SetRAActuator(qint16(i), true);
        }
        ResetArmActuators();
    };
    // An unlocked item in a slot that an actuator needs goes back to its list.
    auto clearForActuator = [&](int slot) {
        if (!grid.TSlotLocked(slot) && grid.TSlotActive(slot) && grid.SlotItemID(slot) != kNoItemID)
            book_.UnallocateSlot(arm, slot, true);
    };

    {
        ScopedFlag<bool> busy(isBusy_, true);
        if (k <= 1 && !ticked) {
            mech.SetArmless(true);
            for (int a : {arm, arm == 0 ? 5 : 0}) {
                LocationSlots& g = Slots(a);
                const bool lower = a == 0 ? mech.GetLAActuator(2) : mech.GetRAActuator(2);
                const bool hand = a == 0 ? mech.GetLAActuator(3) : mech.GetRAActuator(3);
                if (lower) empty(g, 2);
                if (hand) empty(g, 3);
            }
            for (int i = 0; i < 4; ++i) {
                setup.CBoxLAActs[i].SetValue(false);
                setup.CBoxRAActs[i].SetValue(false);
                mech.SetLAActuator(qint16(i), false);
                mech.SetRAActuator(qint16(i), false);
            }
            if (mech.LAPhysical()) {
                mech.SetLAPhysical(false);
                setup.CBoxPhysicals[0].SetValue(false);
            }
            if (mech.RAPhysical()) {
                mech.SetRAPhysical(false);
                setup.CBoxPhysicals[1].SetValue(false);
            }
            CheckPhysicals(true);
            MakeArmless();
        } else if (k <= 1) {
            restoreShoulders();
        } else if (k == 2 && !ticked) {
            empty(grid, 2);
            if (present(3)) {
                boxes[3].SetValue(false);
                empty(grid, 3);
            }
            setPresent(2, false);
            setPresent(3, false);
            dropPhysical();
            CheckPhysicals(true);
        } else if (k == 2) {
            if (grid.TSlotLocked(2)) {
                refuseRestore(kLowerLocked);
                boxes[2].SetValue(false);
                return;
            }
            if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
                refuseRestore(QStringLiteral("Unable to restore the lower arm actuator due to ") +
                              kOmniArmRule);
                boxes[2].SetValue(false);
                return;
            }
            clearForActuator(2);
            fixedPart(2);
            setPresent(2, true);
            if (mech.Armless()) restoreShoulders();
        } else if (k == 3 && !ticked) {
            boxes[3].SetValue(false);
            setPresent(3, false);
            empty(grid, 3);
            dropPhysical();
            CheckPhysicals(true);
        } else {
            if (!present(2) && grid.TSlotLocked(2)) {
                refuseRestore(kLowerLocked);
                boxes[3].SetValue(false);
                return;
            }
            if (grid.TSlotLocked(3)) {
                refuseRestore(kHandLocked);
                boxes[3].SetValue(false);
                return;
            }
            if (mech.IsOmniMech() && !TArmWeaponsAllowActuators(arm)) {
                refuseRestore(QStringLiteral("Unable to restore the actuators due to ") + kOmniArmRule);
                boxes[2].SetValue(present(2));
                boxes[3].SetValue(false);
                return;
            }
            clearForActuator(2);
            fixedPart(2);
            setPresent(2, true);
            boxes[2].SetValue(true);
            clearForActuator(3);
            fixedPart(3);
            setPresent(3, true);
            if (mech.Armless()) restoreShoulders();
        }
    }
    WeaponsChanged();
    CritLocation(arm).RefreshCrits();
    GenTotalCostAndBV();
    TotalsChanged(false);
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
        CheckCASELoc(0);
        CheckCASELoc(5);
    }
    if (!isBusy_) armorPane.PaintCorrectPicture(false);
    changed(EditorPane::Crits);
}

void DesignEditor::RestoreArmActuators() {
    DebugTrace(QStringLiteral("Processing: RestoreArmActuators"));
    {
        // Restores the caller's busy state: the tech availability refresh calls this with
        // IsBusy raised and must keep it raised afterwards.
        ScopedFlag<bool> busy(isBusy_, true);
        for (int i = 0; i <= 1; ++i) {
            setup.CBoxLAActs[i].SetValue(true);
            setup.CBoxRAActs[i].SetValue(true);
        }
        RestoreArms(CurrentMech());
    }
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
