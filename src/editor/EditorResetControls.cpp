// The controls of a new design: the setup pane's fixed choice lists with their basic
// entries, cleared boxes, texts and lists, the spinners and movement labels, the arm
// actuator boxes, the OmniMech controls and the damage chart's lists. The tech
// availability refresh widens the lists afterwards to what the design's tech base and rules
// level offer. The design itself is not touched here.

#include "armor/ArmorPaneModel.h"
#include "chart/DamageChartPane.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/ChassisSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorSubject.h"
#include "editor/EditorState.h"
#include "editor/NewDesignCommands.h"
#include "editor/OmniCommands.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "readout/HistoryPane.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// Empties a list, appends its entries and shows one selected (the handler does not run).
void fillCombo(ComboModel& combo, const QStringList& items, int selected) {
    combo.Clear();
    combo.items = items;
    if (!items.isEmpty()) combo.Show(selected);
}

template <typename Name>
QStringList names(Name name, std::initializer_list<qint16> values) {
    QStringList out;
    for (qint16 v : values) out.append(name(v));
    return out;
}

}  // namespace

void NewDesignCommands::ResetControls() {
    DebugTrace(QStringLiteral("Processing: ResetControls"));
    SetupPaneModel& setup = panes_.setup;
    ArmorPaneModel& armor = panes_.armor;
    // The tonnage list is fixed and never refilled.
    ShowTonnage(kNewDesignTonnage, setup.cmboTonnage);
    fillCombo(setup.cmboTechBase, names(gGetTechBaseName, {0, 1, 2, 3, 4}), 0);
    fillCombo(setup.cmboTechLevel, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0);
    fillCombo(setup.cmboMechType, names(gGetMoveTypeName, {0, 1}), 0);
    // "Omni-Mech" is offered only once the tech availability allows it.
    fillCombo(setup.cmboMechMod, names(gGetMechModName, {0, 1, 3}), 0);
    fillCombo(setup.cmboEngType, names(gGetEngineName, {0, 11}), 0);
    fillCombo(setup.cmboGyroType, names(gGetGyroName, {0}), 0);
    fillCombo(setup.cmboCockpitType, names(gGetCockpitName, {0}), 0);
    fillCombo(setup.cmboTargSystemType, names(gGetTargSysName, {0}), 0);
    fillCombo(setup.cmboHeatsinkType, names(gGetHeatSinkName, {0}), 0);
    fillCombo(armor.cmboArmorType, names(gGetArmorName, {0}), 0);
    fillCombo(armor.cmboISType, names(gGetStructureName, {0}), 0);
    fillCombo(setup.cmboPhysicals, names(gGetPhysicalName, {0, 1}), 0);
    fillCombo(setup.cmboArtemisSRM, names(gGetArtemisName, {0}), 0);
    setup.cmboArtemisSRM.enabled = true;
    fillCombo(setup.cmboArtemisLRM, names(gGetArtemisName, {0}), 0);
    setup.cmboArtemisLRM.enabled = true;

    for (CheckModel& box : setup.CBoxPhysicals) box.Show(false);
    // Fractional accounting, name and model are cleared as the user's change does: a box or
    // text that changed stores the cleared value into the design and clears the saved flag;
    // the reset sets it again.
    for (CheckModel* box : {&armor.CBoxLTTurret, &armor.CBoxRTTurret, &armor.CBoxHTurret, &setup.CBoxMASC,
                            &setup.CBoxLimitCrits})
        box->Show(false);
    ChassisSubject& chassis = subjects_.chassis;
    ShowAndApply(setup.CBoxUseFA, false, notes_, [&chassis](bool on) { chassis.ApplyFractionalAccounting(on); });
    for (CheckModel* box : {&setup.CBoxTSM, &setup.CBoxSupercharger, &setup.CBoxNullSigSys}) box->Show(false);
    ShowAndApply(setup.txtName, QString(), notes_, [&chassis](const QString& t) { chassis.ApplyMechName(t); });
    ShowAndApply(setup.txtRef, QString(), notes_, [&chassis](const QString& t) { chassis.ApplyMechModel(t); });
    panes_.crits.lboxUnallocatedEQ.Clear();
    panes_.equipment.LBoxSelEQ.Clear();
    state_.Workspace().UnallocatedItems().Clear();
    // The spinners of a new design; their captions follow from the design it shows.
    setup.spinHS.Show(10);
    setup.spinWalking.Show(1);
    setup.spinJumping.Show(0);
    for (int i = 0; i < 4; ++i) {
        for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) (*arm)[i].Show(true);
    }
    ShowArmControls(state_.Workspace().CurrentMech(), setup);
    subjects_.omni.SetCritsOmniLocked(false);
    for (ButtonModel* b :
         {&setup.PButLockChassis, &setup.PButAddVariant, &setup.PButDelVariant, &setup.cmdOmniVariantCompare})
        b->enabled = false;
    setup.cmboOmniVariant.visible = false;
    panes_.chart.ResetControls();
    // The pick lists are read the first time only; the history pane opens on its first sub-tab.
    panes_.history.LoadHistoryLists();
    panes_.history.subTab = 0;
    notes_.PanesChanged();
}
