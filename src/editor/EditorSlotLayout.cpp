// The default critical-slot layout of a new biped design (standard fusion engine, standard
// gyro, standard cockpit, nothing placed), the heat-sink row it waits with, and the basic
// entries of the CASE selectors.

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

void DesignEditor::SetupCritDiagram() {
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram"));
    // AddCrit gives back the slots that a grid lost (limited slots, quad legs).
    auto fixed = [](MechCritLocation& grid, int index, const QString& text, const QString& id = kNoItemID) {
        grid.AddCrit(text, index, false, false, true, true, false, id);
    };
    auto empty = [](MechCritLocation& grid, int index) {
        grid.AddCrit(kRollAgain, index, false, false, false, false, false, kNoItemID);
    };
    MechCritLocation& head = CritLocation(7);
    fixed(head, 0, QStringLiteral("Life Support"));
    fixed(head, 1, QStringLiteral("Sensors"));
    fixed(head, 2, QStringLiteral("Cockpit"));
    empty(head, 3);
    fixed(head, 4, QStringLiteral("Sensors"));
    fixed(head, 5, QStringLiteral("Life Support"));
    head.RefreshCrits();

    MechCritLocation& ct = CritLocation(6);
    for (int i = 0; i < 12; ++i) {
        if (i <= 2 || (i >= 7 && i <= 9))
            fixed(ct, i, QStringLiteral("Engine"), QStringLiteral("cEng"));
        else if (i <= 6)
            fixed(ct, i, QStringLiteral("Gyro"), QStringLiteral("cG"));
        else
            empty(ct, i);
    }
    ct.RefreshCrits();

    for (int i = 0; i < 12; ++i) {
        empty(CritLocation(1), i);
        empty(CritLocation(4), i);
    }
    CritLocation(1).RefreshCrits();
    CritLocation(4).RefreshCrits();

    for (MechCritLocation* arm : {&CritLocation(0), &CritLocation(5)})
        for (qint16 i = 0; i < 4; ++i) fixed(*arm, i, gGetActuatorItemName(i, false));
    for (int i = 4; i < 12; ++i) {
        empty(CritLocation(0), i);
        empty(CritLocation(5), i);
    }
    CritLocation(0).RefreshCrits();
    CritLocation(5).RefreshCrits();

    for (MechCritLocation* legGrid : {&CritLocation(2), &CritLocation(3)})
        for (qint16 i = 0; i < 4; ++i) fixed(*legGrid, i, gGetActuatorItemName(i, true));
    for (MechCritLocation* legGrid : {&CritLocation(2), &CritLocation(3)}) {
        empty(*legGrid, 4);
        empty(*legGrid, 5);
    }
    CritLocation(2).RefreshCrits();
    CritLocation(3).RefreshCrits();

    // The heat sinks of the current design that the engine does not hold wait for slots (the
    // list is not cleared first).
    const Mech& mech = CurrentMech();
    UnallocatedItems().AddRow(UnallocatedItemRow{mech.HSCount() - mech.HSInEngine(), gGetHeatSinkItemName(0),
                                                 gGetHeatSinkCrits(0, mech.TechBase()),
                                                 QStringLiteral("cHS")});

    // Each CASE selector (the head has none) starts hidden with its two basic entries,
    // appended with the handlers held back; the CASE rules rebuild the lists for the design.
    for (ComboModel& caseCombo : armor.cmboCASE) {
        caseCombo.visible = false;
        ScopedFlag<bool> busy(isBusy_, true);
        caseCombo.items.append(gGetCASEName(0, false));
        caseCombo.items.append(gGetCASEName(1, false));
    }
    changed(EditorPane::Crits);
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram - Done"));
}
