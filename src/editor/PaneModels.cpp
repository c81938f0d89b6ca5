#include "editor/PaneModels.h"

#include <utility>

namespace {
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
    for (int i = 0; i < 4; ++i) {
        CBoxLAActs[i].caption = QString::fromLatin1(actuators[i]);
        CBoxRAActs[i].caption = QString::fromLatin1(actuators[i]);
    }
    cmboOmniVariant.visible = false;
    lblLAMEQTonnage.visible = false;
    // Shown only while a supercharger is fitted.
    cmboSuperchargerLoc.visible = false;
}

EquipmentPaneModel::EquipmentPaneModel() {
    RButShowType.captions = {QStringLiteral("Energy"),    QStringLiteral("Ballistic"),  QStringLiteral("Missile"),
                             QStringLiteral("Equipment"), QStringLiteral("Ammunition"), QStringLiteral("Artillery")};
    RButShowType.index = 0;
    CBoxShowAmmoCurrent.caption = QStringLiteral("For Current Wpns");
    CBoxShowAmmoCurrent.value = true;
}

CritPaneModel::CritPaneModel() {
    titles = {QStringLiteral("Left Arm"),     QStringLiteral("Left Torso"),  QStringLiteral("Left Leg"),
              QStringLiteral("Right Leg"),    QStringLiteral("Right Torso"), QStringLiteral("Right Arm"),
              QStringLiteral("Center Torso"), QStringLiteral("Head")};
}

namespace {
using Named = std::pair<const char*, const ControlModel*>;
void addControls(PaneControlList& list, std::initializer_list<Named> controls) {
    for (const auto& [name, control] : controls) AddControl(list, QString::fromLatin1(name), *control);
}
// A list without states of its own.
void addList(PaneControlList& list, const char* name, const void* model) {
    list.push_back(PaneControl{QString::fromLatin1(name), model, nullptr});
}
}  // namespace

PaneControlList PaneControls(const SetupPaneModel& m) {
    PaneControlList list;
    addControls(list, {{"txtName", &m.txtName},
                       {"txtRef", &m.txtRef},
                       {"cmboTonnage", &m.cmboTonnage},
                       {"cmboTechBase", &m.cmboTechBase},
                       {"cmboTechLevel", &m.cmboTechLevel},
                       {"cmboMechType", &m.cmboMechType},
                       {"cmboMechMod", &m.cmboMechMod},
                       {"cmboEngType", &m.cmboEngType},
                       {"cmboGyroType", &m.cmboGyroType},
                       {"cmboCockpitType", &m.cmboCockpitType},
                       {"cmboTargSystemType", &m.cmboTargSystemType},
                       {"cmboHeatsinkType", &m.cmboHeatsinkType},
                       {"cmboPhysicals", &m.cmboPhysicals},
                       {"cmboSuperchargerLoc", &m.cmboSuperchargerLoc},
                       {"cmboArtemisLRM", &m.cmboArtemisLRM},
                       {"cmboArtemisSRM", &m.cmboArtemisSRM},
                       {"CBoxLimitCrits", &m.CBoxLimitCrits},
                       {"CBoxUseFA", &m.CBoxUseFA},
                       {"CBoxMASC", &m.CBoxMASC},
                       {"CBoxSupercharger", &m.CBoxSupercharger},
                       {"CBoxTSM", &m.CBoxTSM},
                       {"CBoxNullSigSys", &m.CBoxNullSigSys},
                       {"CBoxImpJJs", &m.CBoxImpJJs},
                       {"spinWalking", &m.spinWalking},
                       {"spinJumping", &m.spinJumping},
                       {"spinHS", &m.spinHS},
                       {"lblWalking", &m.lblWalking},
                       {"lblRunning", &m.lblRunning},
                       {"lblSprinting", &m.lblSprinting},
                       {"lblJumping", &m.lblJumping},
                       {"lblNumHS", &m.lblNumHS},
                       {"Size_Indicator", &m.lblWeightClass},
                       {"lblLAMEQTonnage", &m.lblLAMEQTonnage},
                       {"cmboOmniVariant", &m.cmboOmniVariant},
                       {"PButLockChassis", &m.PButLockChassis},
                       {"PButAddVariant", &m.PButAddVariant},
                       {"PButDelVariant", &m.PButDelVariant},
                       {"cmdOmniVariantCompare", &m.cmdOmniVariantCompare},
                       {"lblEngineTonnage", &m.lblEngineTonnage},
                       {"lblPowerAmps", &m.lblPowerAmps},
                       {"lblCockpitTonnage", &m.lblCockpitTonnage},
                       {"lblGyroTonnage", &m.lblGyroTonnage},
                       {"lblTargSysTonnage", &m.lblTargSysTonnage},
                       {"lblPhysicalTonnage", &m.lblPhysicalTonnage},
                       {"lblHSTonnage", &m.lblHSTonnage}});
    AddControlArray(list, QStringLiteral("CBoxPhysicals"), m.CBoxPhysicals);
    AddControlArray(list, QStringLiteral("CBoxLAActs"), m.CBoxLAActs);
    AddControlArray(list, QStringLiteral("CBoxRAActs"), m.CBoxRAActs);
    return list;
}

PaneControlList PaneControls(const EquipmentPaneModel& m) {
    PaneControlList list;
    addControls(list, {{"RButShowType", &m.RButShowType},
                       {"CBoxShowAmmoCurrent", &m.CBoxShowAmmoCurrent},
                       {"txtAvailSearch", &m.txtAvailSearch}});
    addList(list, "LBoxAvailEQ", &m.LBoxAvailEQ);
    addList(list, "LBoxSelEQ", &m.LBoxSelEQ);
    addList(list, "lblWeaponDescName", &m.details.name);
    for (int i = 0; i < WeaponDetailsModel::kValueCount; ++i)
        list.push_back(PaneControl{QStringLiteral("lblWeaponData%1").arg(i), &m.details.values[i], nullptr});
    return list;
}

PaneControlList PaneControls(const CritPaneModel& m) {
    PaneControlList list;
    addList(list, "lboxUnallocatedEQ", &m.lboxUnallocatedEQ);
    return list;
}
