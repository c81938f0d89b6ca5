// A new design: the grids' default layout, the binding of the grids to the design, the
// controls of a new design, and the reset that File > New and every non-quiet open run.

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "editor/DesignEditor.h"

void DesignEditor::ResetLocationMechs() {
    Mech& mech = CurrentMech();
    for (int i = 0; i < kLocationCount; ++i) {
        gridMechs_[i] = &mech;
        CritLocation(i).SetMyLoc(i);
    }
}

void DesignEditor::ResetAllData(bool withPreferences) {
    DebugTrace(QStringLiteral("Processing: ResetAllData"));
    // Every grid back to its location's full slot count before the default layout: the
    // last design may have lost slots (a quad's front legs, limited slots).
    ResetGrids();
    PlaceNewMech();
    SetupCritDiagram();
    ResetLocationMechs();
    SetNewDesignDefaults();
    {
        ScopedFlag<bool> busy(isBusy_, true);
        UnLockOmniControls();
        ResetControls();
        UnallocatedItems().Clear();
        ResetArmActuators();
        ResetSupercharger();
        ResetArmor();
        ResetCockpit();
        // The gyro and the physical-weapon slots of a new design are those of the default
        // layout laid above (standard gyro, no physical weapon).
        ResetHS();
        ResetIS();
        ResetTargSys();
        ClearJJs();
        ClearNSS(true);
        ClearTSM();
        ClearWeapons(false);
        ResetArmorLocSelection();
        ResetArtemisSRM();
        ResetArtemisLRM();
        DisplayWeightClass();
        RefreshSelectedWeapons();
        UpdateAvailableTech();
        setup.lblLAMEQTonnage.visible = false;
        RefreshAllCrits();
    }
    crits.titles[0] = QStringLiteral("Left Arm");
    crits.titles[5] = QStringLiteral("Right Arm");
    crits.titles[2] = QStringLiteral("Left Leg");
    crits.titles[3] = QStringLiteral("Right Leg");
    if (withPreferences) SelectPreferredValues(true);
    Mech& mech = CurrentMech();
    const bool leg = mech.MechMoveType() == 1;
    for (qint16 i = 0; i < 4; ++i) {
        if (mech.GetLAActuator(i))
            CritLocation(0).ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false,
                                  kNoItemID);
        if (mech.GetRAActuator(i))
            CritLocation(5).ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false,
                                  kNoItemID);
    }
    CaptionActuatorBoxes();
    setup.cmboOmniVariant.Clear();
    ResetHistoryData();
    CalcChartData();
    RedrawChart();
    PaintCorrectPicture(false);
    UpdateAllTonnages(false);
    SetSaved(true);
}

void DesignEditor::CaptionActuatorBoxes() {
    const bool leg = CurrentMech().MechMoveType() == 1;
    for (qint16 i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].caption = gGetActuatorName(i, leg);
        setup.CBoxRAActs[i].caption = gGetActuatorName(i, leg);
    }
}

namespace {
void fillCombo(ComboModel& combo, const QStringList& items, int selected) {
    combo.Clear();
    combo.items = items;
    combo.index = items.isEmpty() ? -1 : selected;
}
}  // namespace

void DesignEditor::ResetControls() {
    setup.cmboTonnage.index = 2;  // "20"; the tonnage list is never refilled
    QStringList techBases;
    for (qint16 t = 0; t < TechBaseCount; ++t) techBases.append(gGetTechBaseName(t));
    fillCombo(setup.cmboTechBase, techBases, 0);
    fillCombo(setup.cmboTechLevel, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0);
    fillCombo(setup.cmboMechType, {gGetMoveTypeName(0), gGetMoveTypeName(1)}, 0);
    fillCombo(setup.cmboMechMod, {gGetMechModName(0), gGetMechModName(1), gGetMechModName(3)}, 0);
    fillCombo(setup.cmboEngType, {gGetEngineName(0), gGetEngineName(11)}, 0);
    fillCombo(setup.cmboGyroType, {gGetGyroName(0)}, 0);
    fillCombo(setup.cmboCockpitType, {gGetCockpitName(0)}, 0);
    fillCombo(setup.cmboTargSystemType, {gGetTargSysName(0)}, 0);
    fillCombo(setup.cmboHeatsinkType, {gGetHeatSinkName(0)}, 0);
    fillCombo(armor.cmboArmorType, {gGetArmorName(0)}, 0);
    fillCombo(armor.cmboISType, {gGetStructureName(0)}, 0);
    fillCombo(setup.cmboPhysicals, {gGetPhysicalName(0), gGetPhysicalName(1)}, 0);
    setup.cmboPhysicals.enabled = true;
    fillCombo(setup.cmboArtemisSRM, {gGetArtemisName(0)}, 0);
    fillCombo(setup.cmboArtemisLRM, {gGetArtemisName(0)}, 0);
    setup.cmboArtemisSRM.enabled = true;
    setup.cmboArtemisLRM.enabled = true;
    for (auto& box : setup.CBoxPhysicals) {
        box.SetValue(false);
        box.enabled = false;
    }
    for (CheckModel* box : {&armor.CBoxLTTurret, &armor.CBoxRTTurret, &armor.CBoxHTurret, &setup.CBoxMASC,
                            &setup.CBoxLimitCrits, &setup.CBoxUseFA, &setup.CBoxTSM, &setup.CBoxSupercharger,
                            &setup.CBoxNullSigSys})
        box->SetValue(false);
    setup.txtName.SetText(QString());
    setup.txtRef.SetText(QString());
    for (auto& label : armor.lblArmorLoc) label.caption = QStringLiteral("0");
    crits.lboxUnallocatedEQ.Clear();
    equipment.LBoxSelEQ.Clear();
    UnallocatedItems().Clear();
    setup.spinHS.value = 10;
    setup.lblNumHS.caption = QStringLiteral("10");
    setup.spinWalking.value = 1;
    setup.lblWalking.caption = QStringLiteral("1");
    setup.lblRunning.caption = QStringLiteral("2");
    setup.spinJumping.value = 0;
    setup.lblJumping.caption = QStringLiteral("0");
    for (int i = 0; i < 4; ++i) {
        for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) {
            (*arm)[i].SetValue(true);
            (*arm)[i].enabled = i >= 2;  // shoulder and upper arm are always present
        }
    }
    SetCritsOmniLocked(false);
    for (ButtonModel* b :
         {&setup.PButLockChassis, &setup.PButAddVariant, &setup.PButDelVariant, &setup.cmdOmniVariantCompare})
        b->enabled = false;
    setup.cmboOmniVariant.visible = false;
    setup.lblLAMEQTonnage.visible = false;
    fillCombo(chart.cmboChartType, {QStringLiteral("Max Damage"), QStringLiteral("Average Damage")}, 0);
    QStringList skills;
    for (int s = 0; s <= 6; ++s) skills.append(QString::number(s));
    fillCombo(chart.cmboGunSkill, skills, 4);
}

void DesignEditor::SetupCritDiagram() {
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram"));
    auto fixed = [](MechCritLocation& grid, int index, const QString& text, const QString& id = kNoItemID) {
        grid.AddCrit(text, index, false, false, true, true, false, id);
    };
    auto empty = [](MechCritLocation& grid, int index) {
        grid.AddCrit(kRollAgain, index, false, false, false, false, false, kNoItemID);
    };
    MechCritLocation& head = CritLocation(7);
    fixed(head, 0, QStringLiteral("Life Support"));
    fixed(head, 1, QStringLiteral("Sensors"));
    fixed(head, 2, QStringLiteral("Cockpit"));
    empty(head, 3);
    fixed(head, 4, QStringLiteral("Sensors"));
    fixed(head, 5, QStringLiteral("Life Support"));
    head.RefreshCrits();

    MechCritLocation& ct = CritLocation(6);
    for (int i = 0; i < 12; ++i) {
        if (i <= 2 || (i >= 7 && i <= 9))
            fixed(ct, i, QStringLiteral("Engine"), QStringLiteral("cEng"));
        else if (i <= 6)
            fixed(ct, i, QStringLiteral("Gyro"), QStringLiteral("cG"));
        else
            empty(ct, i);
    }
    ct.RefreshCrits();

    for (int i = 0; i < 12; ++i) {
        empty(CritLocation(1), i);
        empty(CritLocation(4), i);
    }
    CritLocation(1).RefreshCrits();
    CritLocation(4).RefreshCrits();

    for (MechCritLocation* arm : {&CritLocation(0), &CritLocation(5)})
        for (qint16 i = 0; i < 4; ++i) fixed(*arm, i, gGetActuatorItemName(i, false));
    for (int i = 4; i < 12; ++i) {
        empty(CritLocation(0), i);
        empty(CritLocation(5), i);
    }
    CritLocation(0).RefreshCrits();
    CritLocation(5).RefreshCrits();

    for (MechCritLocation* legGrid : {&CritLocation(2), &CritLocation(3)}) {
        for (qint16 i = 0; i < 4; ++i) fixed(*legGrid, i, gGetActuatorItemName(i, true));
        empty(*legGrid, 4);
        empty(*legGrid, 5);
    }
    CritLocation(2).RefreshCrits();
    CritLocation(3).RefreshCrits();

    // The heat sinks of the current design wait in the unallocated items.
    Mech& mech = CurrentMech();
    UnallocatedItems().AddRow(
        UnallocatedItemRow{mech.HSCount() - mech.HSInEngine(), gGetHeatSinkItemName(0),
                           gGetHeatSinkCrits(0, mech.TechBase()), QStringLiteral("cHS")});
    for (auto& caseCombo : armor.cmboCASE) {
        caseCombo.visible = false;
        ScopedFlag<bool> busy(isBusy_, true);
        caseCombo.items.append(gGetCASEName(0, false));
        caseCombo.items.append(gGetCASEName(1, false));
    }
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram - Done"));
}

// ---- the new-design helpers: each takes one attribute's slot items off the grids and the
// unallocated rows and puts its controls back ----

void DesignEditor::ResetArmActuators() {
    Mech& mech = CurrentMech();
    for (qint16 i = 0; i < 4; ++i) {
        mech.SetLAActuator(i, true);
        mech.SetRAActuator(i, true);
        setup.CBoxLAActs[i].SetValue(true);
        setup.CBoxRAActs[i].SetValue(true);
    }
}

void DesignEditor::ResetSupercharger() {
    removeGenericItemRows(QStringLiteral("cSC"));
    setup.CBoxSupercharger.SetValue(false);
    setup.cmboSuperchargerLoc.visible = false;
}

void DesignEditor::ResetArmor() {
    removeGenericItemRows(QStringLiteral("cArm"));
    armor.cmboArmorType.index = armor.cmboArmorType.items.isEmpty() ? -1 : 0;
    for (auto& p : armor.cmboPatchwork) p.visible = false;
}

void DesignEditor::ResetCockpit() {
    // The default layout holds the standard cockpit; the head turret goes with any other.
    armor.CBoxHTurret.SetValue(false);
}

void DesignEditor::ResetHS() {
    removeGenericItemRows(QStringLiteral("cHS"));
    Mech& mech = CurrentMech();
    const int unplaced = mech.HSCount() - mech.HSInEngine();
    if (unplaced > 0)
        UnallocatedItems().AddRow(UnallocatedItemRow{unplaced, gGetHeatSinkItemName(mech.HSType()),
                                                           gGetHeatSinkCrits(mech.HSType(), mech.TechBase()),
                                                           QStringLiteral("cHS")});
}

void DesignEditor::ResetIS() { removeGenericItemRows(QStringLiteral("cIS")); }

void DesignEditor::ClearJJs() {
    removeGenericItemRows(QStringLiteral("cJJ"));
    setup.spinJumping.value = 0;
    setup.lblJumping.caption = QStringLiteral("0");
}

void DesignEditor::ClearTSM() { removeGenericItemRows(QStringLiteral("cTSM")); }
