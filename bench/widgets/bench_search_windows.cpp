// Opening the criteria editor with the shipped weapons table (target: under 100 ms): every
// list filled and the available weapons built.

#include <benchmark/benchmark.h>

#include "../BenchWeapons.h"
#include "search/widgets/frmCriteria.h"

namespace {

void BM_OpenCriteriaEditor(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    for (auto _ : state) {
        frmCriteria editor;
        benchmark::DoNotOptimize(editor.LBoxAvailWeapons);
    }
}
BENCHMARK(BM_OpenCriteriaEditor)->Unit(benchmark::kMillisecond);

}  // namespace
