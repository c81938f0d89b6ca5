// The default critical-slot layout of a new biped design laid into the design and shown,
// the heat-sink row it waits with, and the basic entries of the CASE selectors.

#include "common/Log.h"
#include "design/DefaultSlots.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

void DesignEditor::SetupCritDiagram() {
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram"));
    // The layout gives back the slots that a location lost (limited slots, quad legs).
    LayDefaultSlots(CurrentMech());
    for (int loc : {7, 6, 1, 4, 0, 5, 2, 3}) CritLocation(loc).RefreshCrits();

    // The heat sinks of the current design that the engine does not hold wait for slots (the
    // list is not cleared first).
    const Mech& mech = CurrentMech();
    UnallocatedItems().AddRow(UnallocatedItemRow{mech.HSCount() - mech.HSInEngine(), gGetHeatSinkItemName(0),
                                                 gGetHeatSinkCrits(0, mech.TechBase()),
                                                 QStringLiteral("cHS")});

    // Each CASE selector (the head has none) starts hidden with its two basic entries; the
    // CASE rules rebuild the lists for the design.
    for (ComboModel& caseCombo : armor.cmboCASE) {
        caseCombo.visible = false;
        caseCombo.items.append(gGetCASEName(0, false));
        caseCombo.items.append(gGetCASEName(1, false));
    }
    changed(EditorPane::Crits);
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram - Done"));
}
