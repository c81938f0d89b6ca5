// The connection of the setup pane's attribute handlers, and the removal of a generic
// item from the grids and its waiting row.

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

void DesignEditor::removeGenericItemRows(const QString& code) {
    for (int g = 0; g < kLocationCount; ++g) Slots(g).RemoveSpecial(code);
    if (auto row = UnallocatedItems().FindRowByCode(code)) UnallocatedItems().RemoveRow(*row);
}

