// A new design: the binding of the grids to the design, and the reset that File > New and
// every open start from.

#include "armor/ArmorPane.h"
#include "chart/DamageChartPane.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/ArmorSubject.h"
#include "editor/ArmsSubject.h"
#include "editor/ChassisSubject.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/NewDesignCommands.h"
#include "editor/OmniCommands.h"
#include "editor/PaneModels.h"
#include "editor/WeaponsSubject.h"
#include "readout/HistoryPane.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

void NewDesignCommands::ResetLocationMechs() {
    DesignWorkspace& ws = state_.Workspace();
    Mech& mech = ws.CurrentMech();
    for (int i = 0; i < kCritLocationCount; ++i) {
        ws.CritLocation(i).SetMyMech(&mech);
        ws.CritLocation(i).SetMyLoc(i);
    }
}

void NewDesignCommands::ResetAllData(bool withPreferences) {
    DebugTrace(QStringLiteral("Processing: ResetAllData"));
    DesignWorkspace& ws = state_.Workspace();
    NewDesignSubjects& s = subjects_;
    // Every grid back to its location's full slot count before the default layout: the
    // last design may have lost slots (a quad's front legs, limited slots).
    links_.resetGrids();
    PlaceNewMech();
    SetupCritDiagram();
    ResetLocationMechs();
    SetNewDesignDefaults();
    {
        ScopedFlag<bool> busy(state_.busy, true);
        s.omni.UnLockOmniControls();
        ResetControls();
        ws.UnallocatedItems().Clear();
        s.arms.ResetArmActuators();
        s.movement.ResetSupercharger();
        s.armorTypes.ResetArmor();
        s.armorTypes.ShowPatchworkTypes();
        s.core.ResetCockpit();
        // The gyro and the physical-weapon slots of a new design are those of the default
        // layout laid above (standard gyro, no physical weapon).
        s.movement.ResetHS();
        s.armorTypes.ResetIS();
        s.weapons.ResetTargSys();
        s.movement.ClearJJs();
        s.weapons.ClearNSS(true);
        s.movement.ClearTSM();
        s.weapons.ClearWeapons(false);
        panes_.armorPane.ResetArmorLocSelection();
        s.weapons.ResetArtemisSRM();
        s.weapons.ResetArtemisLRM();
        links_.displayWeightClass();
        notes_.WeaponsChanged();
        links_.updateAvailableTech();
        links_.refreshAllCrits();
    }
    s.chassis.ShowLimbTitles(false);
    if (withPreferences) SelectPreferredValues(true);
    // The spinners' maxima of the new design, not of the design before it.
    s.movement.ShowMovementMaxima();
    Mech& mech = ws.CurrentMech();
    const bool leg = mech.MechMoveType() == MoveQuad;
    for (qint16 i = 0; i < 4; ++i) {
        if (mech.GetLAActuator(i))
            ws.Slots(LocLeftArm)
                .ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false, kNoItemID);
        if (mech.GetRAActuator(i))
            ws.Slots(LocRightArm)
                .ChangeCrit(gGetActuatorItemName(i, leg), i, false, false, true, true, false, kNoItemID);
    }
    s.arms.CaptionActuatorBoxes();
    panes_.setup.cmboOmniVariant.Clear();
    panes_.history.ResetHistoryData();
    panes_.chart.CalcChartData();
    panes_.chart.RedrawChart();
    panes_.armorPane.PaintCorrectPicture(false);
    notes_.TotalsChanged(false);
    notes_.SetSaved(true);
}
