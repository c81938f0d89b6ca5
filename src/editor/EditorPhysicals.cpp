// Physical weapons: the kind, the "Mount physical" box of each arm, and the lay-out of the
// weapon's locked run of slots in the arms that carry it.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "editor/DesignEditor.h"

namespace {
const QString kPhy = QStringLiteral("cPhy");
const QString kMountTitle = QStringLiteral("Unable to mount weapon");
}  // namespace

void DesignEditor::cmboPhysicals_Click() {
    Mech& mech = CurrentMech();
    const qint16 type = gGetPhysicalIdx(setup.cmboPhysicals.Text());
    if (type == mech.PhysicalType()) return;
    mech.SetPhysicalType(type);
    if (type == 0) {
        // Each box that was ticked runs its own handler, which takes the arm's slots out.
        setup.CBoxPhysicals[0].SetValue(false);
        setup.CBoxPhysicals[1].SetValue(false);
        setup.CBoxPhysicals[0].enabled = false;
        setup.CBoxPhysicals[1].enabled = false;
    } else {
        setup.CBoxPhysicals[0].enabled = true;
        setup.CBoxPhysicals[1].enabled = true;
        if (mech.LAPhysical() || mech.RAPhysical()) CheckPhysicals(true);
    }
    changed(EditorPane::Setup);
}

void DesignEditor::CBoxPhysicals_Click(int k) {
    Mech& mech = CurrentMech();
    if (setup.CBoxPhysicals[k].value) {
        if (k == 0)
            mech.SetLAPhysical(true);
        else
            mech.SetRAPhysical(true);
        CheckPhysicals(true);
        return;
    }
    LocationSlots& grid = Slots(k == 0 ? 0 : 5);
    grid.RemoveSpecial(kPhy);
    CritLocation(k == 0 ? 0 : 5).RefreshCrits();
    if (k == 0)
        mech.SetLAPhysical(false);
    else
        mech.SetRAPhysical(false);
    TotalsChanged(false);
}

void DesignEditor::CheckPhysicals(bool refresh) {
    DebugTrace(QStringLiteral("Processing: CheckPhysicals"));
    Mech& mech = CurrentMech();
    const qint16 type = mech.PhysicalType();
    if (type == 0) {
        // While busy the boxes are set from code (the caller brings the design in line);
        // otherwise each box that was ticked runs its own handler.
        for (CheckModel& box : setup.CBoxPhysicals) {
            if (isBusy_)
                box.Show(false);
            else
                box.SetValue(false);
        }
        refresh = false;
    } else {
        Slots(LocLeftArm).RemoveSpecial(kPhy);
        Slots(LocRightArm).RemoveSpecial(kPhy);
        const int size = mech.PhysicalSize();
        // A refusal for the left arm does not keep the right arm without its run: both
        // arms were emptied above, so each carrying arm is laid again.
        if (mech.LAPhysical()) layPhysical(0, type, size);
        if (mech.RAPhysical()) layPhysical(5, type, size);
    }
    if (!isBusy_) {
        CritLocation(LocLeftArm).RefreshCrits();
        CritLocation(LocRightArm).RefreshCrits();
    }
    if (refresh) {
        WeaponsChanged();
        TotalsChanged(false);
    }
}

bool DesignEditor::layPhysical(int arm, qint16 type, int size) {
    Mech& mech = CurrentMech();
    LocationSlots& grid = Slots(arm);
    CheckModel& hand = (arm == 0 ? setup.CBoxLAActs : setup.CBoxRAActs)[3];
    CheckModel& box = setup.CBoxPhysicals[arm == 0 ? 0 : 1];
    const QString side = arm == 0 ? QStringLiteral("left") : QStringLiteral("right");
    // A refused arm drops the weapon. Outside IsBusy the box's own handler clears the arm's
    // flag and slots; while busy the box is set from code, so the flag is cleared here.
    auto drop = [&](const QString& text) {
        Services().message(text, kMountTitle, MsgButtons::Ok, MsgIcon::Critical);
        if (isBusy_)
            box.Show(false);
        else
            box.SetValue(false);
        if (isBusy_) {
            if (arm == 0)
                mech.SetLAPhysical(false);
            else
                mech.SetRAPhysical(false);
        }
        return false;
    };
    // The hand first: outside IsBusy ticking its box runs the actuator handler, which may
    // refuse. While busy a box set from code would show a hand the design lacks, so the box
    // is left alone and the design's actuator decides.
    if (!hand.value && !isBusy_) hand.SetValue(true);
    const bool hasHand = hand.value && (arm == 0 ? mech.GetLAActuator(3) : mech.GetRAActuator(3));
    if (!hasHand)
        return drop(QStringLiteral("You must have a hand actuator in the ") + side +
                    QStringLiteral(" arm to mount a physical weapon."));
    int start = -1;
    for (int s = 0; s + size <= grid.SlotCount() && start < 0; ++s) {
        bool free = true;
        for (int j = s; j < s + size && free; ++j) free = !grid.TSlotLocked(j);
        if (free) start = s;
    }
    if (start < 0)
        return drop(QStringLiteral("Unable to mount a ") + setup.cmboPhysicals.Text() + QStringLiteral(" in the ") +
                    side + QStringLiteral(" arm since there are not ") + QString::number(size) +
                    QStringLiteral(" unlocked slots."));
    const QString name = gGetPhysicalName(type);
    for (int j = start; j < start + size; ++j) {
        if (grid.TSlotActive(j) && grid.SlotItemID(j) != kNoItemID) book_.UnallocateSlot(arm, j, true);
        grid.ChangeCrit(name, j, false, false, true, true, false, kPhy);
    }
    // The arm's Artemis items follow its launchers again after the run displaced some.
    Weapons().CheckArtemisLoc(arm, true, true);
    return true;
}
