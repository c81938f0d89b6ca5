// The operations of the neighbouring panes that opening and resetting a design call: the
// slot limits, the heat-sink check, and the chart and history stand-ins.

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

// ---- grids ----------------------------------------------------------------------------------

// ---- chart and history panes ------------------------------------------------

void DesignEditor::CalcChartData() {
    ++chart.generations;
    chart.cleared = false;
}

void DesignEditor::RedrawChart() {
    if (isQuietLoad_ || isBusy_) return;
    ++chart.redraws;
}

void DesignEditor::GenerateChart() {
    FreeChartRegions();
    CalcChartData();
    RedrawChart();
}

void DesignEditor::FreeChartRegions() {
    if (isBusy_) return;
    chartRegions_ = {qMakePair(qint32(0), QString())};
}

void DesignEditor::RefreshHistoryData() {
    Mech& mech = CurrentMech();
    for (qint16 i = 0; i < 13; ++i) history.texts[i] = mech.GetHistoryData(i);
    history.weaponManufacturers.clear();
    for (const MountedWeapon& w : mech.Weapons())
        if (!w.IsFree() && !w.Manufacturer.isEmpty()) history.weaponManufacturers.append(w.Manufacturer);
}

void DesignEditor::ResetHistoryData() {
    history.texts.fill(QString());
    history.weaponManufacturers.clear();
}
