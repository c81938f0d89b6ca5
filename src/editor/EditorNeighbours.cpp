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

void DesignEditor::LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount) {
    const std::pair<int, int> work[] = {{0, armCount},       {5, armCount}, {1, sideTorsoCount},
                                        {4, sideTorsoCount}, {2, legCount}, {3, legCount}};
    Mech& mech = CurrentMech();
    for (const auto& [loc, count] : work) {
        MechCritLocation& grid = CritLocation(loc);
        for (int n = 0; n < count && grid.MaxSlots() > 1; ++n) {
            const int last = grid.MaxSlots() - 1;
            // An item in a slot that goes is taken off the grid first.
            if (grid.TSlotActive(last) && !grid.TSlotLocked(last)) {
                const QString id = grid.SlotItemID(last);
                if (grid.TSlotWeapon(last)) {
                    for (int g = 0; g < kLocationCount; ++g) CritLocation(g).RemoveWeapon(id);
                    mech.AlterWeapon(qint16(id.toInt()), -1, -1, false);
                } else {
                    const QString code = LocCriticalSlot::BaseItemIDOf(id);
                    grid.ChangeCrit(kRollAgain, last, false, false, false, false, false, kNoItemID);
                    if (auto row = UnallocatedItems().FindRowByCode(code))
                        UnallocatedItems().SetCount(*row, UnallocatedItems().Row(*row).count + 1);
                    else
                        UnallocatedItems().AddRow(UnallocatedItemRow{1, grid.SlotText(last), 1, code});
                }
            }
            grid.RemoveLastSlot();
        }
        for (int n = 0; n < -count; ++n)
            grid.AddCrit(kRollAgain, grid.MaxSlots(), false, false, false, false, false, kNoItemID);
    }
    RefreshSelectedWeapons();
}

QList<int> DesignEditor::GetSuperchargerLocations() const {
    // Engines whose slots reach into the side torsos (XL, XXL, light and their large and
    // Clan forms) may carry the supercharger there too.
    const qint16 engine = CurrentMech().EngineType();
    static const QList<qint16> wide = {1, 2, 4, 5, 7, 8, 9, 10, 13};
    if (wide.contains(engine)) return {6, 1, 4};
    return {6};
}

void DesignEditor::CheckCorrectHSCount() {
    Mech& mech = CurrentMech();
    const int needed = std::max(0, mech.HSCount() - mech.HSInEngine());
    const int size = std::max<int>(1, gGetHeatSinkCrits(mech.HSType(), mech.TechBase()));
    int placed = 0;
    for (int g = 0; g < kLocationCount; ++g) placed += CritLocation(g).SearchInstances(QStringLiteral("cHS"), size);
    auto row = UnallocatedItems().FindRowByCode(QStringLiteral("cHS"));
    const int waiting = row ? UnallocatedItems().Row(*row).count : 0;
    int surplus = placed + waiting - needed;
    if (surplus < 0) {
        // A shortfall waits in the unallocated items.
        if (row)
            UnallocatedItems().SetCount(*row, waiting - surplus);
        else
            UnallocatedItems().AddRow(UnallocatedItemRow{-surplus, gGetHeatSinkItemName(mech.HSType()),
                                                               size, QStringLiteral("cHS")});
        return;
    }
    // Surplus: first what waits, then unlocked placed units from the last grid up.
    if (row && surplus > 0) {
        const int drop = std::min(surplus, waiting);
        surplus -= drop;
        if (waiting - drop > 0)
            UnallocatedItems().SetCount(*row, waiting - drop);
        else
            UnallocatedItems().RemoveRow(*row);
    }
    for (int loc = kLocationCount - 1; loc >= 0 && surplus > 0; --loc) {
        MechCritLocation& grid = CritLocation(loc);
        QString itemID;
        while (surplus > 0) {
            const std::optional<int> start = grid.FindLastUnlockedItem(QStringLiteral("cHS"), size, itemID);
            if (!start || *start < 0) break;
            for (int i = *start; i < *start + size && i < grid.MaxSlots(); ++i)
                grid.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
            --surplus;
        }
    }
}

// ---- armor picture, chart and history panes ------------------------------------------------

void DesignEditor::PaintCorrectPicture(bool) {
    if (isQuietLoad_) return;
    ++armor.diagramPaints;
}

void DesignEditor::ResetArmorLocSelection() { armor.selectedArmorLoc = -1; }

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
