// A new design: the binding of the grids to the design, the reset that File > New and every
// non-quiet open run, and the helpers that take one attribute's items off a new design.

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "editor/DesignEditor.h"

void DesignEditor::ResetLocationMechs() {
    Mech& mech = CurrentMech();
    for (int i = 0; i < kLocationCount; ++i) {
        CritLocation(i).SetMyMech(&mech);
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
        ScopedFlag<bool> busy(state_.busy, true);
        omni_.UnLockOmniControls();
        ResetControls();
        UnallocatedItems().Clear();
        arms_.ResetArmActuators();
        movement_.ResetSupercharger();
        armorTypes_.ResetArmor();
        armorTypes_.HidePatchwork();
        core_.ResetCockpit();
        // The gyro and the physical-weapon slots of a new design are those of the default
        // layout laid above (standard gyro, no physical weapon).
        movement_.ResetHS();
        armorTypes_.ResetIS();
        Weapons().ResetTargSys();
        movement_.ClearJJs();
        Weapons().ClearNSS(true);
        movement_.ClearTSM();
        Weapons().ClearWeapons(false);
        armorPane.ResetArmorLocSelection();
        Weapons().ResetArtemisSRM();
        Weapons().ResetArtemisLRM();
        DisplayWeightClass();
        WeaponsChanged();
        UpdateAvailableTech();
        setup.lblLAMEQTonnage.visible = false;
        RefreshAllCrits();
    }
    chassis_.ShowLimbTitles(false);
    if (withPreferences) SelectPreferredValues(true);
    // The spinners' maxima of the new design, not of the design before it.
    movement_.ShowMovementMaxima();
    Mech& mech = CurrentMech();
    const bool leg = mech.MechMoveType() == MoveQuad;
    for (qint16 i = 0; i < 4; ++i) {
        if (mech.GetLAActuator(i))
            Slots(LocLeftArm).ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false, kNoItemID);
        if (mech.GetRAActuator(i))
            Slots(LocRightArm).ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false, kNoItemID);
    }
    arms_.CaptionActuatorBoxes();
    setup.cmboOmniVariant.Clear();
    history.ResetHistoryData();
    CalcChartData();
    RedrawChart();
    armorPane.PaintCorrectPicture(false);
    TotalsChanged(false);
    SetSaved(true);
}
