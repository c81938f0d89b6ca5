// The connection of the setup pane's attribute handlers, the core subject's controls among
// them.

#include <algorithm>
#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "editor/DesignEditor.h"

// ---- attribute handlers -----------------------------------------------------------------

void DesignEditor::ConnectSetupHandlers() {
    ConnectMovementHandlers();
    ConnectTechBaseHandlers();
    ConnectChassisHandlers();
    ConnectRefreshHandlers();
    ConnectWeaponHandlers();
    ConnectComponentHandlers();
    ConnectEquipmentTabHandlers();
}

// The controls of engine, gyro, cockpit and turrets go to the core subject; an engine
// change is followed by what depends on the engine elsewhere.
void DesignEditor::ConnectComponentHandlers() {
    setup.cmboEngType.onClick = Command([this] {
        const qint16 old = CurrentMech().EngineType();
        if (core_.EngineTypeChosen()) followEngineChange(old);
    });
    setup.cmboGyroType.onClick = Command([this] { core_.GyroTypeChosen(); });
    setup.cmboCockpitType.onClick = Command([this] { core_.CockpitTypeChosen(); });
    armor.CBoxHTurret.onClick = Command([this] { core_.TurretBoxClicked(0); });
    armor.CBoxLTTurret.onClick = Command([this] { core_.TurretBoxClicked(1); });
    armor.CBoxRTTurret.onClick = Command([this] { core_.TurretBoxClicked(2); });
}

void DesignEditor::followEngineChange(qint16 old) {
    Mech& mech = CurrentMech();
    // The low-tech choices differ: the choice lists follow an engine change to or from an
    // internal combustion engine.
    if (mech.IsLowtech() || old == 11 || old == 12) UpdateAvailableTech();
    // The walking maximum of the new engine; a walking value above it is lowered with it.
    if (mech.Tonnage() > 0)
        SetSpinMax(setup.spinWalking, CoreSubject::MaxEngineRating(mech.EngineType()) / mech.Tonnage());
    CheckSupercharger();
    CheckCorrectHSCount();
    WeaponsChanged();
    TotalsChanged(false);
}

