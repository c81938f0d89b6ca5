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

