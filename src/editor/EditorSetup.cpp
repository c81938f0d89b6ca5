// The connection of the setup pane's attribute handlers.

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

// The handlers of movement, heat sinks, jump jets, myomer and supercharger (the movement
// subject's), arms, physical weapons, armor and structure types.
void DesignEditor::ConnectMovementHandlers() {
    setup.cmboTonnage.onClick = Command([this] { movement_.cmboTonnage_Click(); });
    setup.spinWalking.onChange = Command([this] { movement_.spinWalking_Change(); });
    setup.CBoxLimitCrits.onClick = Command([this] { movement_.CBoxLimitCrits_Click(); });
    setup.cmboHeatsinkType.onClick = Command([this] { movement_.cmboHeatsinkType_Click(); });
    setup.spinHS.onChange = Command([this] { movement_.spinHS_Change(); });
    setup.spinJumping.onChange = Command([this] { movement_.spinJumping_Change(); });
    setup.CBoxImpJJs.onClick = Command([this] { movement_.CBoxImpJJs_Click(); });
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
    setup.CBoxMASC.onClick = Command([this] { movement_.CBoxMASC_Click(); });
    setup.CBoxTSM.onClick = Command([this] { movement_.CBoxTSM_Click(); });
    setup.CBoxSupercharger.onClick = Command([this] { movement_.CBoxSupercharger_Click(); });
    setup.cmboSuperchargerLoc.onClick = Command([this] { movement_.cmboSuperchargerLoc_Click(); });
}
