// Opening a unit file of 12 members in the unit window and showing its list (rows, name,
// totals drawn and the window painted). Target: under 50 ms.

#include <benchmark/benchmark.h>

#include <QPixmap>

#include "../CampaignBench.h"
#include "campaign/widgets/frmUnit.h"
#include "common/ScriptedUiServices.h"

namespace {

void BM_OpenUnitInWindow(benchmark::State& state) {
    ScriptedUiServices ui;
    ScopedServices installed(ui);
    BenchUnit unit(12);
    frmUnit window;
    window.resize(760, 420);
    for (auto _ : state) {
        window.model().LoadUnitFile(unit.unitPath);
        window.Refresh();
        QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot);
    }
    if (window.model().list().count() != 12) state.SkipWithError("the unit did not load");
}
BENCHMARK(BM_OpenUnitInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
