// Tonnage, walking speed and the slot rule that takes critical slots from light designs
// ("Limit Slots By Weight"), with the connection of every handler of movement, heat sinks,
// jump jets, arms, physical weapons, armor and structure types and the movement systems.

#include <array>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

const QString kTonnageTitle = QStringLiteral("Unable to change tonnage");

}  // namespace

void DesignEditor::ConnectMovementHandlers() {
    setup.cmboTonnage.onClick = Command([this] { cmboTonnage_Click(); });
    setup.spinWalking.onChange = Command([this] { spinWalking_Change(); });
    setup.CBoxLimitCrits.onClick = Command([this] { CBoxLimitCrits_Click(); });
    setup.cmboHeatsinkType.onClick = Command([this] { cmboHeatsinkType_Click(); });
    setup.spinHS.onChange = Command([this] { spinHS_Change(); });
    setup.spinJumping.onChange = Command([this] { spinJumping_Change(); });
    setup.CBoxImpJJs.onClick = Command([this] { CBoxImpJJs_Click(); });
    for (int i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].onClick = Command([this, i] { ArmActuator_Click(0, i); });
        setup.CBoxRAActs[i].onClick = Command([this, i] { ArmActuator_Click(5, i); });
    }
    setup.cmboPhysicals.onClick = Command([this] { cmboPhysicals_Click(); });
    setup.CBoxPhysicals[0].onClick = Command([this] { CBoxPhysicals_Click(0); });
    setup.CBoxPhysicals[1].onClick = Command([this] { CBoxPhysicals_Click(1); });
    armor.cmboArmorType.onClick = Command([this] { cmboArmorType_Click(); });
    armor.cmboISType.onClick = Command([this] { cmboISType_Click(); });
    for (int loc = 0; loc < ArmorPaneModel::kArmorLocations; ++loc)
        armor.cmboPatchwork[loc].onClick = Command([this, loc] { cmboPatchwork_Click(loc); });
    setup.CBoxMASC.onClick = Command([this] { CBoxMASC_Click(); });
    setup.CBoxTSM.onClick = Command([this] { CBoxTSM_Click(); });
    setup.CBoxSupercharger.onClick = Command([this] { CBoxSupercharger_Click(); });
    setup.cmboSuperchargerLoc.onClick = Command([this] { cmboSuperchargerLoc_Click(); });
}

// ---- helpers -----------------------------------------------------------------------------

int DesignEditor::LargestEngineRating(qint16 engineType) { return CoreSubject::MaxEngineRating(engineType); }

QString DesignEditor::WalkingCaption(bool masc, bool supercharger) const {
    return gGetWalkingText(CurrentMech().Walking(), masc, supercharger);
}

void DesignEditor::SetSpinMax(SpinModel& spin, int max) {
    spin.max = max;
    // The design follows the control: the change handler of a lowered value runs.
    if (spin.value > max) spin.SetValue(std::max(max, spin.min));
}

void DesignEditor::ShowMovementMaxima() {
    const Mech& mech = CurrentMech();
    setup.spinWalking.max = mech.Tonnage() > 0 ? LargestEngineRating(mech.EngineType()) / mech.Tonnage() : 0;
    setup.spinJumping.max = mech.JumpJetType() != 0 ? mech.Running() : mech.Walking();
}

QString DesignEditor::SlotLimitMessage(int tonnage, int arms, int torsos, int legs) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Unable to limit the critical slots for this mech.") + crlf + crlf +
           QStringLiteral("A mech of ") + QString::number(tonnage) +
           QStringLiteral(" tons has the following number of critical slots subtracted from the normal number:") +
           crlf + crlf + QStringLiteral("\tArms: ") + QString::number(arms) + crlf + QStringLiteral("\tTorsos: ") +
           QString::number(torsos) + crlf + QStringLiteral("\tLegs: ") + QString::number(legs) + crlf + crlf +
           QStringLiteral("These critical slots are removed from the end of the list.");
}

// ---- the slot rule ----------------------------------------------------------------------

bool DesignEditor::TCanLimitCrits(int arms, int torsos, int legs) const {
    return CanLimitSlots(CurrentMech(), arms, torsos, legs);
}

void DesignEditor::LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount) {
    DebugTrace(QStringLiteral("Processing: LimitCriticalSlots"));
    // What a slot taken off holds goes back to its list.
    LimitSlots(
        CurrentMech(), armCount, sideTorsoCount, legCount,
        [this](int loc, int slot) { book_.UnallocateSlot(loc, slot, true); },
        [this](int loc) { CritLocation(loc).RefreshCrits(); });
    WeaponsChanged();
}

void DesignEditor::RestoreLimitedSlots() {
    const qint16 t = CurrentMech().Tonnage();
    LimitCriticalSlots(-gGetLimitedCrits(t, 5), -gGetLimitedCrits(t, 4), -gGetLimitedCrits(t, 3));
}

// ---- handlers -----------------------------------------------------------------------------

void DesignEditor::cmboTonnage_Click() {
    Mech& mech = CurrentMech();
    const qint16 old = mech.Tonnage();
    const QString text = setup.cmboTonnage.Text();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value == old) return;

    // The combo back on the old tonnage; chosen as the user does, the handler this runs finds
    // nothing to do.
    auto putBack = [this, old](bool quiet) { putComboBack(setup.cmboTonnage, QString::number(old), quiet); };
    if (mech.IsLAM() && value > 55) {
        Services().message(QStringLiteral("LAMs cannot be over 55 tons."), kTonnageTitle, MsgButtons::Ok,
                           MsgIcon::Critical);
        putBack(false);
        return;
    }
    // A command console needs a heavy or assault design; a lighter tonnage would keep one
    // that the cockpit rules refuse.
    if (mech.CockpitType() == 1 && value < 60) {
        Services().message(QStringLiteral("Command Consoles can only be mounted on heavy or assault mechs."),
                           kTonnageTitle, MsgButtons::Ok, MsgIcon::Critical);
        putBack(false);
        return;
    }
    if (mech.LimitCrits()) {
        const int arms = gGetLimitedCrits(qint16(value), 5) - gGetLimitedCrits(old, 5);
        const int torsos = gGetLimitedCrits(qint16(value), 4) - gGetLimitedCrits(old, 4);
        const int legs = gGetLimitedCrits(qint16(value), 3) - gGetLimitedCrits(old, 3);
        if (!TCanLimitCrits(arms, torsos, legs)) {
            Services().message(SlotLimitMessage(value, arms, torsos, legs), kTonnageTitle, MsgButtons::Ok,
                               MsgIcon::Critical);
            putBack(true);
            return;
        }
        LimitCriticalSlots(arms, torsos, legs);
    }
    mech.SetTonnage(qint16(value));
    SetSpinMax(setup.spinWalking, LargestEngineRating(mech.EngineType()) / value);
    if (value < old) armorPane.CheckValidArmor();
    CheckPhysicals(true);
    if (mech.MASC()) book_.SyncGenItems(QStringLiteral("cMASC"), mech.MASCSize(), false);
    CheckCorrectHSCount();
    DisplayWeightClass();
    TotalsChanged(false);
}

void DesignEditor::spinWalking_Change() {
    Mech& mech = CurrentMech();
    const int w = setup.spinWalking.value;
    mech.SetWalking(qint16(w));
    setup.lblRunning.caption = QString::number(mech.Running());
    setup.lblSprinting.caption = QString::number(mech.Sprinting());
    SetSpinMax(setup.spinJumping, mech.JumpJetType() == 0 ? w : mech.Running());
    setup.lblWalking.caption = WalkingCaption(mech.MASC(), mech.Supercharger());
    CheckCorrectHSCount();
    TotalsChanged(false);
}

void DesignEditor::CBoxLimitCrits_Click() {
    Mech& mech = CurrentMech();
    const qint16 t = mech.Tonnage();
    const int arms = gGetLimitedCrits(t, 5);
    const int torsos = gGetLimitedCrits(t, 4);
    const int legs = gGetLimitedCrits(t, 3);
    if (setup.CBoxLimitCrits.value) {
        if (!TCanLimitCrits(arms, torsos, legs)) {
            Services().message(SlotLimitMessage(t, arms, torsos, legs), QStringLiteral("Unable to limit crits"),
                               MsgButtons::Ok, MsgIcon::Critical);
            setup.CBoxLimitCrits.Show(false);
            return;
        }
        LimitCriticalSlots(arms, torsos, legs);
    } else {
        LimitCriticalSlots(-arms, -torsos, -legs);
    }
    mech.SetLimitCrits(setup.CBoxLimitCrits.value);
    SetSaved(false);
    changed(EditorPane::Crits);
}
