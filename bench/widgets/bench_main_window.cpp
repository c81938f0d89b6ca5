// The main window built as start-up builds it, offscreen: created (its load fills the
// fixed lists, lays the slot grids and makes the first design), placed, shown and given
// the events that lay it out and paint it. The rules data is loaded before the timing.
//
// Start-up builds the main window once in a process, so one window per run is the figure
// that counts ("first"): run the program several times for its spread. "again" builds
// further windows in the same process, with whatever the first one left measured.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/widgets/Startup.h"
#include "common/ScriptedUiServices.h"
#include "common/Settings.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"
#include "ui/main/frmMain.h"

namespace {

// The rules data of the program's folder (the build's data files), loaded once.
bool RulesDataLoaded() {
    static const bool loaded = [] {
        // The per-user settings store of the test locations, never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        gSettings = IniSettings{};
        gRecentFiles = QStringList{QString(), QString(), QString(), QString()};
        gWeapons.clear();
        if (!LoadWeaponData(gWeapons) || !LoadArmorPlot() || !LoadInternalPlot()) return false;
        LoadBVData();
        InitCostConstants();
        return true;
    }();
    return loaded;
}

void ShowAndClose(ScriptedUiServices& ui) {
    auto* window = new frmMain();
    window->Move(gSettings.Left, gSettings.Top, kMainWindowWidthTwips, kMainWindowHeightTwips);
    window->UpdateMRU();
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->width());
    // A window of its own: closed without the save question and the shutdown work.
    window->Tag = QStringLiteral("TempForm");
    window->close();
    delete window;
    ui.clear();
}

void BM_ShowMainWindow(benchmark::State& state) {
    ScriptedUiServices ui;
    ScopedServices installed(ui);
    if (!RulesDataLoaded()) {
        state.SkipWithError("the rules data files did not load");
        return;
    }
    for (auto _ : state) ShowAndClose(ui);
}
BENCHMARK(BM_ShowMainWindow)->Name("BM_ShowMainWindow/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMainWindow)->Name("BM_ShowMainWindow/again")->Unit(benchmark::kMillisecond);

}  // namespace
