// Biped and quad chassis (the chassis subject): the chassis-type handler with its four quad
// tests, the re-lay of the two arm grids as front legs and back, and the grid titles.

#include <utility>

#include "armor/ArmorPane.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechCritLocation.h"
#include "editor/ArmsSubject.h"
#include "editor/ChassisSubject.h"
#include "editor/EditorState.h"
#include "editor/EditNotes.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponRows.h"

namespace {

const QString kQuadTitle = QStringLiteral("Unable to create quad");
// Front legs have this many slots fewer than arms.
constexpr int kFrontLegSlotsLess = 6;

}  // namespace

ChassisSubject::ChassisSubject(EditorState& state, SetupPaneModel& setup, CritPaneModel& crits,
                               ArmorPane& armorPane, MovementSubject& movement, ArmsSubject& arms,
                               ArmorSubject& armorTypes, SlotBook& book, EditNotes& notes,
                               ChassisLinks links)
    : ws_(state.Workspace()),
      setup_(setup),
      crits_(crits),
      armorPane_(armorPane),
      movement_(movement),
      arms_(arms),
      armorTypes_(armorTypes),
      book_(book),
      notes_(notes),
      state_(state),
      links_(std::move(links)) {}

std::optional<ChassisSubject::QuadRefusal> ChassisSubject::QuadSwitchRefusal() const {
    const Mech& mech = ws_.CurrentMech();
    if (!movement_.TCanLimitCrits(kFrontLegSlotsLess, 0, 0))
        return QuadRefusal{
            QStringLiteral("Unable to switch to a quad design because the last 6 critical slots in "
                           "each arm must be either empty or unlocked."),
            MsgIcon::Critical};
    if (mech.MechMod() == ModUtilityMech) {
        // Only placed combines count; the first one decides.
        for (qint16 n = 1; n <= mech.WeaponCount(); ++n) {
            const std::optional<MountedWeapon> w = mech.NthWeapon(n);
            if (!w) continue;
            if (w->Allocated && gIsCombine(w->WeaponDbIndex))
                return QuadRefusal{
                    QStringLiteral("Unable to switch to a quad design since there are combines "
                                   "installed on this mech. Please remove them before continuing."),
                    MsgIcon::Information};
        }
    }
    if (mech.PhysicalType() != PhysicalNone && (mech.LAPhysical() || mech.RAPhysical()))
        return QuadRefusal{
            QStringLiteral("Unable to switch to a quad design because there are physical weapons "
                           "mounted on this mech."),
            MsgIcon::Critical};
    if (!mech.GetLAActuator(ActuatorHand) || !mech.GetRAActuator(ActuatorHand))
        return QuadRefusal{
            QStringLiteral("Unable to switch to a quad design because there are actuators that are "
                           "not mounted on this mech."),
            MsgIcon::Critical};
    return std::nullopt;
}

void ChassisSubject::cmboMechType_Click() { ApplyMoveType(gGetMoveTypeIdx(setup_.cmboMechType.Text())); }

void ChassisSubject::ApplyMoveType(std::optional<qint16> value) {
    DebugTrace(QStringLiteral("Processing: cmboMechType_Click"));
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.MechMoveType();
    if (!value || *value == old) return;
    const qint16 now = *value;

    if (now == MoveQuad) {
        // Every test runs before anything changes, so that a refusal leaves the design as
        // it was (the physical-weapon choice included).
        if (const std::optional<QuadRefusal> refusal = QuadSwitchRefusal()) {
            Services().message(refusal->text, kQuadTitle, MsgButtons::Ok, refusal->icon);
            PutBackQuietly(setup_.cmboMechType, gGetMoveTypeName(old), notes_);
            return;
        }
        // A physical-weapon kind that no arm carries has no place on a quad: back to
        // "None" as the combo's choice takes it.
        if (mech.PhysicalType() != PhysicalNone) arms_.ChoosePhysicalNone();
        ChangeLimbLayout(old);
        movement_.LimitCriticalSlots(kFrontLegSlotsLess, 0, 0);
        ShowLimbTitles(true);
    } else {
        ChangeLimbLayout(old);
    }

    mech.SetMechMoveType(now);
    // The arm controls follow the limbs: a quad has none to change.
    ShowArmControls(mech, setup_);
    // The actuator boxes name the limbs of the new move type.
    arms_.CaptionActuatorBoxes();
    armorPane_.CheckValidArmor();
    // The structure points, and with them the armor maximum and the armor pane's totals,
    // follow the move type: the component values are recomputed, not only shown.
    armorPane_.RefreshArmorDiagram();
    notes_.TotalsChanged(true);
    notes_.CritsChanged();
}

void ChassisSubject::ChangeLimbLayout(qint16 oldMoveType) {
    DebugTrace(QStringLiteral("Processing: ChangeLimbLayout"));
    Mech& mech = ws_.CurrentMech();
    LocationSlots& left = ws_.Slots(LocLeftArm);
    LocationSlots& right = ws_.Slots(LocRightArm);

    if (oldMoveType != MoveQuad) {
        // Arms to front legs: the four actuators become leg actuators. The six slots go
        // afterwards (LimitCriticalSlots), which unallocates what they hold.
        for (qint16 i = 0; i < 4; ++i) {
            left.ChangeCrit(gGetActuatorItemName(i, true), i, false, false, true, true, false, kNoItemID);
            right.ChangeCrit(gGetActuatorItemName(i, true), i, false, false, true, true, false, kNoItemID);
        }
        return;
    }

    // Front legs to arms: six empty slots at the same indexes in both grids, counted from
    // the right arm's size.
    const int s = right.SlotCount() - 1;
    for (int k = 1; k <= kFrontLegSlotsLess; ++k) {
        right.AddCrit(kRollAgain, s + k, false, false, false, false, false, kNoItemID);
        left.AddCrit(kRollAgain, s + k, false, false, false, false, false, kNoItemID);
    }

    // A biped carries no jump jets in its arms: those of the front legs wait again.
    UnallocatedItemsList& rows = ws_.UnallocatedItems();
    const std::optional<int> jjRow = rows.FindRowByCode(kCodeJumpJet);
    const int a = left.SearchInstances(kCodeJumpJet, 1);
    const int b = right.SearchInstances(kCodeJumpJet, 1);
    left.RemoveSpecial(kCodeJumpJet);
    right.RemoveSpecial(kCodeJumpJet);
    if (jjRow) {
        rows.SetCount(*jjRow, rows.Row(*jjRow).count + a + b);
    } else if (mech.Jumping() > 0 && a + b > 0) {
        rows.AddRow(UnallocatedItemRow{a + b, gGetJumpJetItemName(mech.JumpJetType()),
                                       book_.GetGenItemSlots(kCodeJumpJet), kCodeJumpJet});
    }

    for (qint16 i = 0; i < 4; ++i) {
        // The slot of an absent actuator keeps what it holds.
        if (mech.GetLAActuator(i))
            left.ChangeCrit(gGetActuatorItemName(i, false), i, false, false, true, true, false, kNoItemID);
        if (mech.GetRAActuator(i))
            right.ChangeCrit(gGetActuatorItemName(i, false), i, false, false, true, true, false, kNoItemID);
    }
    ShowLimbTitles(false);
}

void ChassisSubject::ShowLimbTitles(bool quad) {
    crits_.titles[0] = quad ? QStringLiteral("Front Left Leg") : QStringLiteral("Left Arm");
    crits_.titles[5] = quad ? QStringLiteral("Front Right Leg") : QStringLiteral("Right Arm");
    crits_.titles[2] = quad ? QStringLiteral("Rear Left Leg") : QStringLiteral("Left Leg");
    crits_.titles[3] = quad ? QStringLiteral("Rear Right Leg") : QStringLiteral("Right Leg");
    // The grids carry the titles themselves (the record sheet reads them there), with or
    // without a window showing them.
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        MechCritLocation& grid = ws_.CritLocation(loc);
        if (grid.Title() != crits_.titles[loc]) grid.SetTitle(crits_.titles[loc]);
    }
}

void ChassisSubject::ApplyMechName(const QString& name) {
    ws_.CurrentMech().SetMechName(name);
    notes_.SetSaved(false);
}

void ChassisSubject::ApplyMechModel(const QString& model) {
    ws_.CurrentMech().SetMechModel(model);
    notes_.SetSaved(false);
}

void ChassisSubject::ApplyFractionalAccounting(bool on) {
    ws_.CurrentMech().SetFractionalAccounting(on);
    notes_.TotalsChanged(true);
}
