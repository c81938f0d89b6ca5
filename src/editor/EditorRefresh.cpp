// The central refresh that ends an accepted design change (tonnage labels, status panels,
// targeting-computer size, overweight state, cost and Battle Value, movement labels), the
// heat panels, the weight class, the armored-slot count, the put-back of a refused
// control, and the three handlers that need no rule: name, model and fractional accounting.

#include <optional>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "design/ArmoredSlotCount.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "editor/EditorSubject.h"
#include "editor/SetupView.h"
#include "rules/SaveCodes.h"

QString DesignEditor::TonForm(double tons) {
    return QStringLiteral("at ") + NumberText(tons) +
           (tons == 1.0 ? QStringLiteral(" ton") : QStringLiteral(" tons"));
}

QString DesignEditor::TurretCaption(double tons) {
    return QStringLiteral("Turret: ") + NumberText(tons) + QStringLiteral(" tons");
}

void DesignEditor::UpdateAllTonnages(bool recalc) {
    // While a file is applied nothing changes at all.
    if (state_.loadingFile) return;
    RecalculateTotals(recalc);
    SetSaved(false);
}

void DesignEditor::RecalculateTotals(bool recalc) {
    if (state_.loadingFile) return;
    DebugTrace(QStringLiteral("Processing: UpdateAllTonnages"));
    Mech& mech = CurrentMech();
    if (recalc) mech.ReCalcAllTonnages();

    // The labels the design determines: tonnages, movement, heat sinks, weight class, armor
    // points.
    ShowSetupLabels(mech, setup, armor);
    armorPane.ShowArmorPoints();

    CountArmoredSlots();

    mech.CalcTotalTonnage();
    status_.ShowTonnage();
    UpdateHeatData();

    // The targeting computer follows the weapons it serves, the book taking what its slots
    // take back to the lists and keeping its waiting row.
    if (const std::optional<TargetingComputerFit> fit =
            FitTargetingComputer(mech, book_.ReturnToListTakeOff()))
        book_.FollowResize(kCodeTargetingComputer, fit->size, fit->placed);
    // The free slots are counted with the computer at its size: inside a command at the
    // close of its scope, after everything the refresh set off; on its own at once.
    FreeSlotsChanged();

    status_.CheckOverweight();
    status_.GenTotalCostAndBV();
    // The jump-jet row of the history pane is shown exactly while the design jumps.
    history.UpdateJumpRow();
    changed(EditorPane::Setup);
    changed(EditorPane::Armor);
    changed(EditorPane::Status);
}

void DesignEditor::UpdateHeatData() { status_.ShowHeat(); }

void DesignEditor::DisplayWeightClass() {
    // While a file is applied the central refresh holds back: the movement labels are shown
    // here too. The refresh that ends the command (or the open) shows the tonnages.
    if (state_.loadingFile) ShowMovementLabels(CurrentMech(), setup);
    ShowWeightClass(CurrentMech(), setup);
    changed(EditorPane::Setup);
}

void DesignEditor::CountArmoredSlots() {
    DebugTrace(QStringLiteral("Processing: CountArmoredSlots"));
    ::CountArmoredSlots(CurrentMech());
}

void DesignEditor::PutBack(ComboModel& combo, const QString& oldText) { ::PutBack(combo, oldText, *this); }

void DesignEditor::PutBackQuietly(ComboModel& combo, const QString& oldText) {
    ::PutBackQuietly(combo, oldText, *this);
}

void DesignEditor::PutBack(CheckModel& box, bool oldValue) { ::PutBack(box, oldValue, *this); }

void DesignEditor::PutBackQuietly(CheckModel& box, bool oldValue) { ::PutBackQuietly(box, oldValue, *this); }

void DesignEditor::ConnectRefreshHandlers() {
    // Name and model go into the design at every edit: no comparison, no tonnage refresh.
    setup.txtName.onChange = Command([this] { chassis_.ApplyMechName(setup.txtName.text); });
    setup.txtRef.onChange = Command([this] { chassis_.ApplyMechModel(setup.txtRef.text); });
    // Fractional accounting's refresh holds back while a file is applied or the choice lists
    // are rebuilt.
    setup.CBoxUseFA.onClick = Command([this] { chassis_.ApplyFractionalAccounting(setup.CBoxUseFA.value); });
}
