// The connection of the setup pane's attribute handlers, the core and weapons subjects'
// controls among them.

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
    setup.cmboTechBase.onClick = Command([this] { tech_.cmboTechBase_Click(); });
    setup.cmboTechLevel.onClick = Command([this] { tech_.cmboTechLevel_Click(); });
    setup.cmboMechType.onClick = Command([this] { chassis_.cmboMechType_Click(); });
    setup.cmboMechMod.onClick = Command([this] { chassis_.cmboMechMod_Click(); });
    setup.cmboOmniVariant.onClick = Command([this] { chassis_.cmboOmniVariant_Click(); });
    ConnectRefreshHandlers();
    ConnectWeaponHandlers();
    ConnectComponentHandlers();
    ConnectEquipmentTabHandlers();
}

// The controls of engine, gyro, cockpit and turrets go to the core subject, the armor and
// structure type combos to the armor subject; an engine change is followed by what depends
// on the engine elsewhere.
void DesignEditor::ConnectComponentHandlers() {
    setup.cmboEngType.onClick = Command([this] { applyEngineChoice(); });
    setup.cmboGyroType.onClick = Command([this] { core_.GyroTypeChosen(); });
    setup.cmboCockpitType.onClick = Command([this] { core_.CockpitTypeChosen(); });
    armor.CBoxHTurret.onClick = Command([this] { core_.TurretBoxClicked(0); });
    armor.CBoxLTTurret.onClick = Command([this] { core_.TurretBoxClicked(1); });
    armor.CBoxRTTurret.onClick = Command([this] { core_.TurretBoxClicked(2); });
    armor.cmboArmorType.onClick = Command([this] { armorTypes_.ArmorTypeChosen(); });
    armor.cmboISType.onClick = Command([this] { armorTypes_.StructureTypeChosen(); });
    for (int loc = 0; loc < ArmorPaneModel::kArmorLocations; ++loc)
        armor.cmboPatchwork[loc].onClick = Command([this, loc] { armorTypes_.PatchworkTypeChosen(loc); });
}

// The controls of weapons, Artemis, CASE, null signature and targeting go to the weapons
// subject.
void DesignEditor::ConnectWeaponHandlers() {
    equipment.RButShowType.onClick = Command([this] { weapons_.RefreshWeapons(); });
    equipment.CBoxShowAmmoCurrent.onClick = Command([this] { weapons_.RefreshWeapons(); });
    setup.cmboArtemisLRM.onClick = Command([this] { weapons_.cmboArtemisLRM_Click(); });
    setup.cmboArtemisSRM.onClick = Command([this] { weapons_.cmboArtemisSRM_Click(); });
    setup.CBoxNullSigSys.onClick = Command([this] { weapons_.CBoxNullSigSys_Click(); });
    setup.cmboTargSystemType.onClick = Command([this] { weapons_.cmboTargSystemType_Click(); });
    for (int loc = 0; loc < static_cast<int>(armor.cmboCASE.size()); ++loc)
        armor.cmboCASE[loc].onClick = Command([this, loc] { weapons_.cmboCASE_Click(loc); });
}

void DesignEditor::applyEngineChoice() {
    const qint16 old = CurrentMech().EngineType();
    switch (core_.ApplyEngineType(setup.cmboEngType.Text())) {
        case CoreSubject::EngineChoice::Laid:
            followEngineChange(old);
            break;
        case CoreSubject::EngineChoice::Refused:
            // The previous engine, shown again, is laid again the same way.
            applyEngineChoice();
            PanesChanged();
            break;
        case CoreSubject::EngineChoice::Unchanged:
            break;
    }
}

void DesignEditor::followEngineChange(qint16 old) {
    Mech& mech = CurrentMech();
    // The low-tech choices differ: the choice lists follow an engine change to or from an
    // internal combustion engine.
    if (mech.IsLowtech() || gIsLowtechEngine(old)) UpdateAvailableTech();
    // The walking maximum of the new engine; a walking value above it is lowered with it.
    if (mech.Tonnage() > 0)
        movement_.SetWalkingMax(MovementSubject::WalkingMaximum(mech));
    movement_.CheckSupercharger();
    movement_.CheckCorrectHSCount();
    WeaponsChanged();
    TotalsChanged(false);
}

// The handlers of movement, heat sinks, jump jets, myomer and supercharger (the movement
// subject's), arms and physical weapons (the arms subject's).
void DesignEditor::ConnectMovementHandlers() {
    setup.cmboTonnage.onClick = Command([this] { movement_.cmboTonnage_Click(); });
    setup.spinWalking.onChange = Command([this] { movement_.spinWalking_Change(); });
    setup.CBoxLimitCrits.onClick = Command([this] { movement_.CBoxLimitCrits_Click(); });
    setup.cmboHeatsinkType.onClick = Command([this] { movement_.cmboHeatsinkType_Click(); });
    setup.spinHS.onChange = Command([this] { movement_.spinHS_Change(); });
    setup.spinJumping.onChange = Command([this] { movement_.spinJumping_Change(); });
    setup.CBoxImpJJs.onClick = Command([this] { movement_.CBoxImpJJs_Click(); });
    for (int i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].onClick = Command([this, i] { arms_.ArmActuator_Click(0, i); });
        setup.CBoxRAActs[i].onClick = Command([this, i] { arms_.ArmActuator_Click(5, i); });
    }
    setup.cmboPhysicals.onClick = Command([this] { arms_.cmboPhysicals_Click(); });
    setup.CBoxPhysicals[0].onClick = Command([this] { arms_.CBoxPhysicals_Click(0); });
    setup.CBoxPhysicals[1].onClick = Command([this] { arms_.CBoxPhysicals_Click(1); });
    setup.CBoxMASC.onClick = Command([this] { movement_.CBoxMASC_Click(); });
    setup.CBoxTSM.onClick = Command([this] { movement_.CBoxTSM_Click(); });
    setup.CBoxSupercharger.onClick = Command([this] { movement_.CBoxSupercharger_Click(); });
    setup.cmboSuperchargerLoc.onClick = Command([this] { movement_.cmboSuperchargerLoc_Click(); });
}
