// Physical weapons: the kind, the "Mount physical" box of each arm, the lay-out of the
// weapon's locked run of slots in the arms that carry it, and the list of the
// tech-availability refresh.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "editor/ArmsSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"

namespace {
const QString kMountTitle = QStringLiteral("Unable to mount weapon");
}  // namespace

void ArmsSubject::ChoosePhysicalNone() {
    int none = -1;
    if (!TSearchCombo(gGetPhysicalName(0), setup_.cmboPhysicals.items, none)) return;
    setup_.cmboPhysicals.Show(none);
    ApplyPhysicalType(gGetPhysicalIdx(setup_.cmboPhysicals.Text()));
}

void ArmsSubject::cmboPhysicals_Click() { ApplyPhysicalType(gGetPhysicalIdx(setup_.cmboPhysicals.Text())); }

void ArmsSubject::ApplyPhysicalType(qint16 type) {
    Mech& mech = ws_.CurrentMech();
    if (type == mech.PhysicalType()) return;
    mech.SetPhysicalType(type);
    if (type == PhysicalNone) {
        // Each arm whose box was ticked loses its weapon and the weapon's slots.
        for (int k = 0; k < 2; ++k) {
            CheckModel& box = setup_.CBoxPhysicals[k];
            if (!box.value) continue;
            box.Show(false);
            ApplyArmPhysical(k, false);
        }
    }
    // The "Mount physical" boxes are offered with a weapon kind chosen.
    ShowArmControls(mech, setup_);
    if (type != PhysicalNone && (mech.LAPhysical() || mech.RAPhysical())) CheckPhysicals(true);
    links_.setupChanged();
}

void ArmsSubject::CBoxPhysicals_Click(int k) { ApplyArmPhysical(k, setup_.CBoxPhysicals[k].value); }

void ArmsSubject::ApplyArmPhysical(int k, bool mounted) {
    Mech& mech = ws_.CurrentMech();
    if (mounted) {
        if (k == 0)
            mech.SetLAPhysical(true);
        else
            mech.SetRAPhysical(true);
        CheckPhysicals(true);
        return;
    }
    LocationSlots& grid = ws_.Slots(k == 0 ? LocLeftArm : LocRightArm);
    grid.RemoveSpecial(kCodePhysical);
    if (k == 0)
        mech.SetLAPhysical(false);
    else
        mech.SetRAPhysical(false);
    notes_.TotalsChanged(false);
}

void ArmsSubject::CheckPhysicals(bool refresh) {
    DebugTrace(QStringLiteral("Processing: CheckPhysicals"));
    Mech& mech = ws_.CurrentMech();
    const qint16 type = mech.PhysicalType();
    if (type == PhysicalNone) {
        for (int k = 0; k < 2; ++k) uncheckArmPhysical(k);
        refresh = false;
    } else {
        ws_.Slots(LocLeftArm).RemoveSpecial(kCodePhysical);
        ws_.Slots(LocRightArm).RemoveSpecial(kCodePhysical);
        const int size = mech.PhysicalSize();
        // A refusal for the left arm does not keep the right arm without its run: both
        // arms were emptied above, so each carrying arm is laid again.
        if (mech.LAPhysical()) layPhysical(LocLeftArm, type, size);
        if (mech.RAPhysical()) layPhysical(LocRightArm, type, size);
    }
    if (refresh) {
        notes_.WeaponsChanged();
        notes_.TotalsChanged(false);
    }
}

void ArmsSubject::uncheckArmPhysical(int k) {
    CheckModel& box = setup_.CBoxPhysicals[k];
    const bool wasTicked = box.value;
    box.Show(false);
    // While busy the caller brings the design in line. Otherwise a box that was ticked
    // takes the weapon and its slots out of the arm, with the refresh due when the rule
    // ends, as a command's is.
    if (wasTicked && !state_.busy) {
        EditScope scope(notes_);
        ApplyArmPhysical(k, false);
    }
}

bool ArmsSubject::layPhysical(int arm, qint16 type, int size) {
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(arm);
    CheckModel& hand = (arm == LocLeftArm ? setup_.CBoxLAActs : setup_.CBoxRAActs)[ActuatorHand];
    const QString side = arm == LocLeftArm ? QStringLiteral("left") : QStringLiteral("right");
    // A refused arm drops the weapon. Outside busy work the box's rule clears the arm's
    // flag and slots; while busy only the flag is cleared here.
    auto drop = [&](const QString& text) {
        Services().message(text, kMountTitle, MsgButtons::Ok, MsgIcon::Critical);
        uncheckArmPhysical(arm == LocLeftArm ? 0 : 1);
        if (state_.busy) {
            if (arm == LocLeftArm)
                mech.SetLAPhysical(false);
            else
                mech.SetRAPhysical(false);
        }
        return false;
    };
    // The hand first: outside busy work its box is ticked and the hand restored, which may be
    // refused, with the refresh due when the rule ends, as a command's is. While busy a
    // ticked box would show a hand the design lacks, so the box is left alone and the
    // design's actuator decides.
    if (!hand.value && !state_.busy) {
        hand.Show(true);
        EditScope scope(notes_);
        ApplyArmActuator(arm, ActuatorHand, true);
    }
    const bool hasHand = hand.value && (arm == LocLeftArm ? mech.GetLAActuator(ActuatorHand)
                                                          : mech.GetRAActuator(ActuatorHand));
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
        return drop(QStringLiteral("Unable to mount a ") + setup_.cmboPhysicals.Text() + QStringLiteral(" in the ") +
                    side + QStringLiteral(" arm since there are not ") + QString::number(size) +
                    QStringLiteral(" unlocked slots."));
    const QString name = gGetPhysicalName(type);
    for (int j = start; j < start + size; ++j) {
        if (grid.TSlotActive(j) && grid.SlotItemID(j) != kNoItemID) book_.UnallocateSlot(arm, j, true);
        grid.ChangeCrit(name, j, false, false, true, true, false, kCodePhysical);
    }
    // The arm's Artemis items follow its launchers again after the run displaced some.
    links_.checkArtemisLoc(arm);
    return true;
}

void ArmsSubject::OfferList(TechList list, const TechOffer& offer) {
    if (list == TechList::Physicals) offerPhysicals(offer);
}

// A physical weapon no longer offered leaves both arms.
void ArmsSubject::offerPhysicals(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(setup_.cmboPhysicals, offer.physicals, gGetPhysicalName, offer, [&] {
        mech.SetPhysicalType(PhysicalNone);
        mech.SetLAPhysical(false);
        mech.SetRAPhysical(false);
        for (CheckModel& box : setup_.CBoxPhysicals) box.Show(false);
        ShowArmControls(mech, setup_);
        // Boxes unticked from code run no handler: the runs of the dropped weapon leave
        // the arms here, not to stay as locked slots of nothing.
        ws_.Slots(LocLeftArm).RemoveSpecial(kCodePhysical);
        ws_.Slots(LocRightArm).RemoveSpecial(kCodePhysical);
        CheckPhysicals(false);
    });
}
