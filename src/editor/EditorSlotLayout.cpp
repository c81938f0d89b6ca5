// The default critical-slot layout of a new biped design (laid by the slot book, with the
// heat-sink row it waits with), and the basic entries of the CASE selectors.

#include "armor/ArmorPaneModel.h"
#include "common/Log.h"
#include "editor/EditNotes.h"
#include "editor/NewDesignCommands.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"

void NewDesignCommands::SetupCritDiagram() {
    book_.SetupDefaultLayout();

    // Each CASE selector (the head has none) starts hidden with its two basic entries; the
    // CASE rules rebuild the lists for the design.
    for (ComboModel& caseCombo : panes_.armor.cmboCASE) {
        caseCombo.visible = false;
        caseCombo.items.append(gGetCASEName(CASENone, false));
        caseCombo.items.append(gGetCASEName(CASEStandard, false));
    }
    notes_.CritsChanged();
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram - Done"));
}
