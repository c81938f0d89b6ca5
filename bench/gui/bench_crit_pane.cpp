// Drawing the "Allocate Equipment" grids of a 100-ton design offscreen: one grab of the
// pane with its eight grid widgets. Target: under 10 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "../CritGridDesign.h"
#include "common/Settings.h"
#include "editor/DesignEditor.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"

namespace {

void BM_GrabAllocationPane(benchmark::State& state) {
    const std::vector<WeaponRecord> saved = gWeapons;
    gWeapons = critbench::Table();
    gSettings = IniSettings{};
    DesignEditor workspace;
    std::array<MechCritLocation*, 8> grids{};
    for (int loc = 0; loc < 8; ++loc) grids[loc] = &workspace.CritLocation(loc);
    critbench::Build(workspace.CurrentMech(), grids);
    {
        CritLocationsPane pane(workspace);
        pane.resize(900, 520);
        pane.show();
        QApplication::processEvents();
        for (auto _ : state) {
            const QPixmap image = pane.grab();
            benchmark::DoNotOptimize(image.cacheKey());
        }
    }
    for (MechCritLocation* g : grids) g->SetMyMech(nullptr);
    gWeapons = saved;
}
BENCHMARK(BM_GrabAllocationPane)->Unit(benchmark::kMillisecond);

}  // namespace
