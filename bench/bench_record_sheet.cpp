// The record sheet of a 75-ton OmniMech with 20 weapons in three configurations and a
// command console, drawn into the recording surface.

#include <benchmark/benchmark.h>

#include "RecordSheetDesign.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"

namespace {

struct SheetSample {
    DesignEditor ws;
    // The constructor builds the shared sample OmniMech into the editor through sheetbench::Build.
    SheetSample() { sheetbench::Build(ws); }
};

void BM_PrintMechRecording(benchmark::State& state) {
    // Static, so the design is built once and reused by every run of this benchmark.
    static SheetSample sample;
    Mech& m = sample.ws.CurrentMech();
    PrintJobSettings job;
    job.pilotName = QStringLiteral("Kell Arden");
    job.pilotGunnery = QStringLiteral("4");
    job.pilotPiloting = QStringLiteral("5");
    job.consoleName = QStringLiteral("Mira Voss");
    job.consoleGunnery = QStringLiteral("3");
    job.consolePiloting = QStringLiteral("4");
    job.adjustBV = true;
    RecordingSurface surface;
    // The job points at the local surface, so the surface must outlive each PrintRecordSheet call.
    job.target = &surface;
    if (m.WeaponCount() != 20) state.SkipWithError("the sample design does not hold 20 weapons");
    for (auto _ : state) {
        // Cleared before each print so that the operations counter reflects a single sheet.
        surface.Clear();
        const bool ok = PrintRecordSheet(m, job);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["operations"] = double(surface.Lines().size());
}
BENCHMARK(BM_PrintMechRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
