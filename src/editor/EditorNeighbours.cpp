// The main tab control's change: the armor selection and the chart follow the tab shown.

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

void DesignEditor::SSTab1_Click(int tab) {
    MainTabChanged(tab, chart, [this] { armorPane.ResetArmorLocSelection(); },
                   [this] { armorPane.DropSelection(); });
}

