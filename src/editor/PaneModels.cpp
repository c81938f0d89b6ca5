/*
 * Builds the starting state of the setup, equipment and allocation pane models: combo names, fixed
 * lists, captions and the controls hidden at first. ShowCritGrids keeps each grid's visibility
 * flag in step with the locations the design has. PaneControls turns each model into a named
 * control list by walking its VisitControls overload, so a list holds the same names in the same
 * order that the visitor gives.
 */
#include "editor/PaneModels.h"

#include <utility>

#include "design/SlotRules.h"

namespace {
// Writes each listed combo's name field from its Latin-1 literal; the names match those
// VisitControls passes for the same combos.
void nameCombos(std::initializer_list<std::pair<ComboModel*, const char*>> combos) {
    for (const auto& [combo, name] : combos) combo->name = QString::fromLatin1(name);
}
}  // namespace

SetupPaneModel::SetupPaneModel() {
    nameCombos({{&cmboTonnage, "cmboTonnage"},
                {&cmboTechBase, "cmboTechBase"},
                {&cmboTechLevel, "cmboTechLevel"},
                {&cmboMechType, "cmboMechType"},
                {&cmboMechMod, "cmboMechMod"},
                {&cmboEngType, "cmboEngType"},
                {&cmboGyroType, "cmboGyroType"},
                {&cmboCockpitType, "cmboCockpitType"},
                {&cmboTargSystemType, "cmboTargSystemType"},
                {&cmboHeatsinkType, "cmboHeatsinkType"},
                {&cmboPhysicals, "cmboPhysicals"},
                {&cmboSuperchargerLoc, "cmboSuperchargerLoc"},
                {&cmboArtemisLRM, "cmboArtemisLRM"},
                {&cmboArtemisSRM, "cmboArtemisSRM"},
                {&cmboOmniVariant, "cmboOmniVariant"}});
    // The tonnage list is fixed: 10 to 100 in steps of 5.
    for (int t = 10; t <= 100; t += 5) cmboTonnage.items.append(QString::number(t));
    // Both arm boxes, index 0 left and 1 right, get the same caption.
    for (auto& box : CBoxPhysicals) box.caption = QStringLiteral("Mount physical");
    CBoxLimitCrits.caption = QStringLiteral("Limit Slots By Weight");
    CBoxUseFA.caption = QStringLiteral("Use Fractional Accounting");
    CBoxMASC.caption = QStringLiteral("MASC");
    CBoxSupercharger.caption = QStringLiteral("Supercharger");
    CBoxTSM.caption = QStringLiteral("Triple Strength Myomer");
    CBoxNullSigSys.caption = QStringLiteral("Null Signature System");
    CBoxImpJJs.caption = QStringLiteral("Improved Jump Jets");
    // The arm actuators of a biped until the chassis rules caption them.
    const char* actuators[4] = {"Shoulder", "Upper Arm", "Lower Arm", "Hand"};
    // Index i follows the header's order, 0 shoulder to 3 hand, and the left and right arrays get
    // identical captions.
    for (int i = 0; i < 4; ++i) {
        CBoxLAActs[i].caption = QString::fromLatin1(actuators[i]);
        CBoxRAActs[i].caption = QString::fromLatin1(actuators[i]);
    }
    cmboOmniVariant.visible = false;
    lblLAMEQTonnage.visible = false;
    // A design before any is shown jumps nowhere.
    lblJumping.caption = QStringLiteral("0");
    // Shown only while a supercharger is fitted.
    cmboSuperchargerLoc.visible = false;
}

EquipmentPaneModel::EquipmentPaneModel() {
    RButShowType.captions = {QStringLiteral("Energy"),    QStringLiteral("Ballistic"),  QStringLiteral("Missile"),
                             QStringLiteral("Equipment"), QStringLiteral("Ammunition"), QStringLiteral("Artillery")};
    // Index 0 selects the first caption, so a new pane shows the Energy category.
    RButShowType.index = 0;
    CBoxShowAmmoCurrent.caption = QStringLiteral("For Current Wpns");
    CBoxShowAmmoCurrent.value = true;
}

CritPaneModel::CritPaneModel() {
    // The array index is the body location: 0 left arm through 7 head, the same index
    // ShowCritGrids and gridVisible use.
    titles = {QStringLiteral("Left Arm"),     QStringLiteral("Left Torso"),  QStringLiteral("Left Leg"),
              QStringLiteral("Right Leg"),    QStringLiteral("Right Torso"), QStringLiteral("Right Arm"),
              QStringLiteral("Center Torso"), QStringLiteral("Head")};
}

bool ShowCritGrids(const Mech& mech, CritPaneModel& crits) {
    bool changed = false;
    // The location index is the array index, so every one of the eight grids is checked.
    for (int loc = 0; loc < int(crits.gridVisible.size()); ++loc) {
        const bool shown = mech.HasLocation(loc);
        // Compares against the old flag before it is overwritten: hiding the arm grids at 0 and 5
        // returns true once, and an unchanged second call returns false.
        changed = changed || crits.gridVisible[size_t(loc)] != shown;
        crits.gridVisible[size_t(loc)] = shown;
    }
    return changed;
}

namespace {
template <class Pane>
PaneControlList namedControls(const Pane& pane) {
    PaneControlList list;
    VisitControls(pane, [&list](const char* name, const auto& control) {
        AddNamedControl(list, QString::fromLatin1(name), control);
    });
    return list;
}
}  // namespace

PaneControlList PaneControls(const SetupPaneModel& m) { return namedControls(m); }

PaneControlList PaneControls(const EquipmentPaneModel& m) { return namedControls(m); }

PaneControlList PaneControls(const CritPaneModel& m) { return namedControls(m); }
