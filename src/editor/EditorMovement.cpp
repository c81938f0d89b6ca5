// Tonnage, walking speed and the slot rule that takes critical slots from light designs
// ("Limit Slots By Weight"), the spinners' maxima, and the movement options a rules level
// offers or drops.

#include <array>
#include <utility>

#include "armor/ArmorPane.h"
#include "common/ControlModels.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/CoreSubject.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// Shared by the three refusals of cmboTonnage_Click.
const QString kTonnageTitle = QStringLiteral("Unable to change tonnage");

}  // namespace

// The workspace comes from the editor state, and the links are moved in.
MovementSubject::MovementSubject(EditorState& state, SetupPaneModel& setup, ArmorPane& armorPane,
                                 HistoryPane& history, SlotBook& book, EditNotes& notes, MovementLinks links)
    : ws_(state.Workspace()),
      setup_(setup),
      armorPane_(armorPane),
      history_(history),
      book_(book),
      notes_(notes),
      state_(state),
      links_(std::move(links)) {}

// ---- helpers -----------------------------------------------------------------------------

void MovementSubject::lowerToMax(SpinModel& spin, int max, void (MovementSubject::*apply)(int)) {
    // The maximum is always stored. A value above it is lowered and then passed to the apply
    // method, so the design follows the spinner. For example, walking 6 with a new maximum of 5
    // shows 5 and calls ApplyWalking(5).
    spin.max = max;
    // A lowered value is the design's too.
    if (spin.value <= max) return;
    // A maximum below the spinner's minimum shows the minimum instead.
    spin.Show(std::max(max, spin.min));
    (this->*apply)(spin.value);
}

// ApplyWalking calls SetJumpingMax in turn, so lowering the walking maximum can lower jumping too.
void MovementSubject::SetWalkingMax(int max) { lowerToMax(setup_.spinWalking, max, &MovementSubject::ApplyWalking); }

void MovementSubject::SetJumpingMax(int max) { lowerToMax(setup_.spinJumping, max, &MovementSubject::ApplyJumping); }

// Integer division of the engine type's maximum rating by tonnage: a maximum of 400 on 75 tons
// gives 5. Zero tonnage gives 0 and avoids dividing by zero.
int MovementSubject::WalkingMaximum(const Mech& mech) {
    return mech.Tonnage() > 0 ? CoreSubject::MaxEngineRating(mech.EngineType()) / mech.Tonnage() : 0;
}

void MovementSubject::ShowMovementMaxima() {
    const Mech& mech = ws_.CurrentMech();
    // Only the maxima are set here, and the values are not lowered, unlike SetWalkingMax and
    // SetJumpingMax. Any jump-jet type other than standard is capped by running, standard jets by
    // walking.
    setup_.spinWalking.max = WalkingMaximum(mech);
    setup_.spinJumping.max = mech.JumpJetType() != JumpJetStandard ? mech.Running() : mech.Walking();
}

// Lists the slot counts passed in, separated by CR LF line breaks, with each count indented by a
// tab.
QString MovementSubject::SlotLimitMessage(int tonnage, int arms, int torsos, int legs) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Unable to limit the critical slots for this mech.") + crlf + crlf +
           QStringLiteral("A mech of ") + QString::number(tonnage) +
           QStringLiteral(" tons has the following number of critical slots subtracted from the normal number:") +
           crlf + crlf + QStringLiteral("\tArms: ") + QString::number(arms) + crlf + QStringLiteral("\tTorsos: ") +
           QString::number(torsos) + crlf + QStringLiteral("\tLegs: ") + QString::number(legs) + crlf + crlf +
           QStringLiteral("These critical slots are removed from the end of the list.");
}

// ---- the slot rule ----------------------------------------------------------------------

bool MovementSubject::TCanLimitCrits(int arms, int torsos, int legs) const {
    // Checks against the current design before any slot is taken.
    return CanLimitSlots(ws_.CurrentMech(), arms, torsos, legs);
}

// Positive counts take slots off and negative counts give them back, as the unticked box and
// RestoreLimitedSlots pass.
void MovementSubject::LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount) {
    DebugTrace(QStringLiteral("Processing: LimitCriticalSlots"));
    // What a slot taken off holds goes back to its list.
    LimitSlots(
        ws_.CurrentMech(), armCount, sideTorsoCount, legCount,
        [this](int loc, int slot) { book_.UnallocateSlot(loc, slot, true); });
    // Items from the removed slots went back to their lists, so the weapon lists are refreshed.
    notes_.WeaponsChanged();
}

void MovementSubject::RestoreLimitedSlots() {
    const qint16 t = ws_.CurrentMech().Tonnage();
    // Gives back the full limit for the current tonnage. The second argument 5, 4 or 3 selects
    // arms, torsos or legs, as the handlers name them.
    LimitCriticalSlots(-gGetLimitedCrits(t, 5), -gGetLimitedCrits(t, 4), -gGetLimitedCrits(t, 3));
}

// ---- handlers -----------------------------------------------------------------------------

void MovementSubject::cmboTonnage_Click() {
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.Tonnage();
    const QString text = setup_.cmboTonnage.Text();
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that is not a number, or the same tonnage, changes nothing.
    if (!ok || value == old) return;

    // The combo shows the old tonnage again, which the design still has.
    auto putBack = [this, &mech] { ShowTonnage(mech.Tonnage(), setup_.cmboTonnage); };
    // Every refusal comes before any change to the design, so putBack only has to restore the
    // combo.
    if (mech.IsLAM() && value > 55) {
        Services().message(QStringLiteral("LAMs cannot be over 55 tons."), kTonnageTitle, MsgButtons::Ok,
                           MsgIcon::Critical);
        putBack();
        return;
    }
    // A command console needs a heavy or assault design; a lighter tonnage would keep one
    // that the cockpit rules refuse.
    if (mech.CockpitType() == CockpitCommandConsole && value < 60) {
        Services().message(QStringLiteral("Command Consoles can only be mounted on heavy or assault mechs."),
                           kTonnageTitle, MsgButtons::Ok, MsgIcon::Critical);
        putBack();
        return;
    }
    // Only the difference between the new and old tonnage's limits is applied. If the old tonnage
    // took 2 arm slots and the new takes 1, arms is -1 and one slot comes back. This runs before
    // SetTonnage, while the design still has the old tonnage.
    if (mech.LimitCrits()) {
        const int arms = gGetLimitedCrits(qint16(value), 5) - gGetLimitedCrits(old, 5);
        const int torsos = gGetLimitedCrits(qint16(value), 4) - gGetLimitedCrits(old, 4);
        const int legs = gGetLimitedCrits(qint16(value), 3) - gGetLimitedCrits(old, 3);
        if (!TCanLimitCrits(arms, torsos, legs)) {
            Services().message(SlotLimitMessage(value, arms, torsos, legs), kTonnageTitle, MsgButtons::Ok,
                               MsgIcon::Critical);
            putBack();
            return;
        }
        LimitCriticalSlots(arms, torsos, legs);
    }
    // The tonnage is set before WalkingMaximum reads it.
    mech.SetTonnage(qint16(value));
    SetWalkingMax(WalkingMaximum(mech));
    // The armor is checked only when the design gets lighter.
    if (value < old) armorPane_.CheckValidArmor();
    links_.checkPhysicals(true);
    // MASCSize is read after the tonnage change, so MASC's placed and waiting slots are synced to
    // it.
    if (mech.MASC()) book_.SyncGenItems(kCodeMASC, mech.MASCSize(), false);
    // The heat sinks on the grids and in the waiting row are reconciled with the new tonnage.
    CheckCorrectHSCount();
    links_.displayWeightClass();
    notes_.TotalsChanged(false);
}

void MovementSubject::spinWalking_Change() { ApplyWalking(setup_.spinWalking.value); }

void MovementSubject::ApplyWalking(int w) {
    Mech& mech = ws_.CurrentMech();
    mech.SetWalking(qint16(w));
    // This is the same cap rule as ShowMovementMaxima: standard jets follow the new walking value,
    // other types follow running.
    SetJumpingMax(mech.JumpJetType() == JumpJetStandard ? w : mech.Running());
    // The heat sinks are reconciled after the walking change.
    CheckCorrectHSCount();
    notes_.TotalsChanged(false);
}

void MovementSubject::CBoxLimitCrits_Click() {
    Mech& mech = ws_.CurrentMech();
    const qint16 t = mech.Tonnage();
    const int arms = gGetLimitedCrits(t, 5);
    const int torsos = gGetLimitedCrits(t, 4);
    const int legs = gGetLimitedCrits(t, 3);
    // The box already holds its new state. If the limit is refused, the box is cleared and the
    // function returns before SetLimitCrits, so the design's flag stays off.
    if (setup_.CBoxLimitCrits.value) {
        if (!TCanLimitCrits(arms, torsos, legs)) {
            Services().message(SlotLimitMessage(t, arms, torsos, legs), QStringLiteral("Unable to limit crits"),
                               MsgButtons::Ok, MsgIcon::Critical);
            setup_.CBoxLimitCrits.Show(false);
            return;
        }
        LimitCriticalSlots(arms, torsos, legs);
    } else {
        LimitCriticalSlots(-arms, -torsos, -legs);
    }
    // The flag is stored only after the slots have changed. The design is marked unsaved and the
    // grids are notified.
    mech.SetLimitCrits(setup_.CBoxLimitCrits.value);
    notes_.SetSaved(false);
    notes_.CritsChanged();
}

// ---- the options a rules level offers ---------------------------------------------------

void MovementSubject::OfferOptions(const TechOffer& offer) {
    // Level 1 offers no advanced options.
    if (offer.level > RulesLevel1) OfferAdvancedOptions(offer);
}

void MovementSubject::OfferList(TechList list, const TechOffer& offer) {
    if (list == TechList::HeatSinks) OfferHeatSinks(offer);
}

void MovementSubject::OfferExtras(const TechOffer& offer) {
    if (offer.level == RulesLevel3) OfferLevel3Boxes(offer);
}

void MovementSubject::OfferAdvancedOptions(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    // A settled offer only shows the boxes again and leaves the design untouched.
    if (offer.settled) {
        setup_.CBoxMASC.visible = true;
        setup_.CBoxTSM.visible = mech.TechBase() != TechClan;
        return;
    }
    // A box that was hidden until now is cleared, and its system is removed from the design,
    // before the box is shown.
    if (!setup_.CBoxMASC.visible) {
        setup_.CBoxMASC.Show(false);
        if (mech.MASC()) {
            mech.SetMASC(false);
            book_.SyncGenItems(kCodeMASC, 0, false);
        }
    }
    if (!setup_.CBoxTSM.visible) {
        setup_.CBoxTSM.Show(false);
        mech.SetTSM(false);
        ClearTSM();
    }
    setup_.CBoxMASC.visible = true;
    // TSM is offered only to non-Clan designs. A Clan design loses its TSM and the myomer's slots.
    if (mech.TechBase() != TechClan) {
        setup_.CBoxTSM.visible = true;
    } else {
        setup_.CBoxTSM.visible = false;
        setup_.CBoxTSM.Show(false);
        mech.SetTSM(false);
        ClearTSM();
    }
}

// The box is always hidden and cleared. The design's flag and its slots change only for an
// unsettled offer.
void MovementSubject::DropSlotLimit(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    setup_.CBoxLimitCrits.visible = false;
    setup_.CBoxLimitCrits.Show(false);
    if (!offer.settled && mech.LimitCrits()) {
        mech.SetLimitCrits(false);
        // Only the slots the design lacks come back.
        const std::array<int, 3> back = LimitedSlotsToGiveBack(mech);
        // The counts come back as arms, torsos and legs, in that order.
        LimitCriticalSlots(back[0], back[1], back[2]);
    }
}

// The supercharger's box, location combo and grid slot go only for an unsettled offer.
void MovementSubject::DropSupercharger(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    setup_.CBoxSupercharger.visible = false;
    setup_.CBoxSupercharger.Show(false);
    if (!offer.settled && mech.Supercharger()) {
        setup_.cmboSuperchargerLoc.visible = false;
        mech.SetSupercharger(false);
        ResetSupercharger();
    }
}

// Touches the box only. DropImprovedJets changes the design.
void MovementSubject::DropImprovedJetsBox() {
    setup_.CBoxImpJJs.visible = false;
    setup_.CBoxImpJJs.Show(false);
}

// Standard jets need nothing. Otherwise the jump spinner is shown at 0, and ClearJJs removes the
// placed jets and their waiting row.
void MovementSubject::DropImprovedJets() {
    Mech& mech = ws_.CurrentMech();
    if (mech.JumpJetType() == JumpJetStandard) return;
    mech.SetJumpJetType(JumpJetStandard);
    setup_.spinJumping.Show(0);
    ClearJJs();
}

// The MASC box and the TSM box are always hidden and cleared. MASC and TSM leave the design only
// for an unsettled offer.
void MovementSubject::DropMyomer(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    setup_.CBoxMASC.visible = false;
    setup_.CBoxMASC.Show(false);
    if (!offer.settled && mech.MASC()) {
        mech.SetMASC(false);
        book_.SyncGenItems(kCodeMASC, 0, false);
    }
    setup_.CBoxTSM.visible = false;
    setup_.CBoxTSM.Show(false);
    if (offer.settled) return;
    mech.SetTSM(false);
    ClearTSM();
}

// For a lowtech design the jump spinner is hidden at 0. Unless the offer is settled, jumping is
// also zeroed and the jets are cleared. Any other design gets the spinner back.
void MovementSubject::ApplyLowtechJumping(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    if (mech.IsLowtech()) {
        // An internal combustion engine cannot feed jump jets.
        setup_.spinJumping.Show(0);
        setup_.spinJumping.visible = false;
        if (offer.settled) return;
        mech.SetJumping(0);
        ClearJJs();
    } else {
        setup_.spinJumping.visible = true;
    }
}

// Boxes hidden so far are cleared before they are shown, unless the offer is settled. A lowtech
// design loses the improved-jets box and, when the offer is not settled, goes back to standard
// jets. The slot-limit box is always shown.
void MovementSubject::OfferLevel3Boxes(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    if (!setup_.CBoxSupercharger.visible && !offer.settled) {
        setup_.CBoxSupercharger.Show(false);
        setup_.cmboSuperchargerLoc.visible = false;
    }
    setup_.CBoxSupercharger.visible = true;
    if (!setup_.CBoxImpJJs.visible && !offer.settled) setup_.CBoxImpJJs.Show(false);
    setup_.CBoxImpJJs.visible = true;
    if (mech.IsLowtech()) {
        setup_.CBoxImpJJs.Show(false);
        if (!offer.settled) mech.SetJumpJetType(JumpJetStandard);
        setup_.CBoxImpJJs.visible = false;
    }
    ApplyLowtechJumping(offer);
    setup_.CBoxLimitCrits.visible = true;
}
