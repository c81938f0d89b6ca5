// Loading a unit file whose member designs are on disk: every mech file opened for its
// row (name, Battle Values). Target: 50 members under 1 s. Reading the unit file alone
// (no designs) is shown beside it.

#include <benchmark/benchmark.h>

#include "CampaignBench.h"
#include "campaign/UnitWindowModel.h"
#include "common/ScriptedUiServices.h"

namespace {

void BM_LoadUnitWithDesigns(benchmark::State& state) {
    ScriptedUiServices ui;
    ScopedServices installed(ui);
    BenchUnit unit(int(state.range(0)));
    for (auto _ : state) {
        UnitWindowModel model;
        if (model.LoadUnitFile(unit.unitPath) != UnitReadResult::Ok || model.list().count() != state.range(0))
            state.SkipWithError("the unit did not load");
        benchmark::DoNotOptimize(model.infoText());
    }
}
BENCHMARK(BM_LoadUnitWithDesigns)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReadUnitFileOnly(benchmark::State& state) {
    BenchUnit unit(50);
    for (auto _ : state) {
        UnitFileContents contents;
        benchmark::DoNotOptimize(ReadUnitFile(unit.unitPath, contents));
    }
}
BENCHMARK(BM_ReadUnitFileOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
