// Painting the eight critical-slot grids of a 100-ton design with 30 placed items (part
// bins of ammunition under fractional accounting among them): RefreshCrits(true) on all
// eight, target under 20 microseconds. Hit test over a 12-slot grid: under half a
// microsecond.

#include <benchmark/benchmark.h>

#include <memory>

#include "CritGridDesign.h"
#include "common/Settings.h"

namespace {

void BM_RefreshEightGrids(benchmark::State& state) {
    const std::vector<WeaponRecord> saved = gWeapons;
    gSettings = IniSettings{};
    gWeapons = critbench::Table();
    Mech mech;
    const int counts[8] = {12, 12, 6, 6, 12, 12, 12, 6};
    std::array<std::unique_ptr<MechCritLocation>, 8> owned;
    std::array<MechCritLocation*, 8> grids{};
    for (int loc = 0; loc < 8; ++loc) {
        owned[loc] = std::make_unique<MechCritLocation>(loc, counts[loc]);
        grids[loc] = owned[loc].get();
    }
    critbench::Build(mech, grids);
    for (auto _ : state)
        for (MechCritLocation* g : grids) g->RefreshCrits(true);
    benchmark::DoNotOptimize(grids[1]->SlotText(8));
    gWeapons = saved;
}
BENCHMARK(BM_RefreshEightGrids);

void BM_HitTestTwelveSlots(benchmark::State& state) {
    LocationSlots laid(1, 12);
    MechCritLocation grid(1, 12);
    grid.Bind(&laid);
    for (int i = 0; i < 12; i += 2) laid.ChangeCrit("Heat Sink", i, false, true, false, true, false, "cHS0");
    grid.RefreshCrits(true);
    const float ys[4] = {float(grid.SlotRect(2).top + 20), float(grid.SlotRect(7).top + 20),
                         float(grid.SlotRect(11).top + 20), 10.0f};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(grid.HitTest(400.0f, ys[i++ & 3]));
}
BENCHMARK(BM_HitTestTwelveSlots);

}  // namespace
