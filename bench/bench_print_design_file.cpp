// Printing the record sheet of a design file, as the search results, batch printing and
// unit printing do for every design they print: the file opened, switched to a named
// OmniMech configuration and its sheet drawn into the recording surface.
//   BM_PrintDesignFile   the 75-ton locked OmniMech of the record sheet benchmarks (three
//                        configurations, 20 weapons), printed in its stored configuration
//                        ("Prime") and switched to "Bravo".

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "RecordSheetDesign.h"
#include "files/MechFileIO.h"
#include "print/PrintDesignFile.h"
#include "print/PrintJobSettings.h"
#include "print/RecordingSurface.h"

namespace {

// Writes the OmniMech of the record sheet benchmarks to path; false when it cannot be
// written.
bool WriteSample(const QString& path) {
    DesignEditor ed;
    sheetbench::Build(ed, 5);
    return SaveMech(ed.CurrentMech(), path, true);
}

void BM_PrintDesignFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.zqm"));
    if (!dir.isValid() || !WriteSample(path)) {
        state.SkipWithError("cannot write the sample design file");
        return;
    }
    const QString config = state.range(0) == 0 ? QStringLiteral("Prime") : QStringLiteral("Bravo");
    PrintJobSettings job;
    job.pilotName = QStringLiteral("Kell Arden");
    job.pilotGunnery = QStringLiteral("4");
    job.pilotPiloting = QStringLiteral("5");
    job.adjustBV = true;
    RecordingSurface surface;
    PrintFileOutcome outcome = PrintFileOutcome::OpenFailed;
    for (auto _ : state) {
        surface.Clear();
        outcome = PrintDesignFile(path, config, job, surface);
        benchmark::DoNotOptimize(outcome);
    }
    if (outcome != PrintFileOutcome::Printed) state.SkipWithError("the sheet was not printed");
    state.counters["operations"] = double(surface.Lines().size());
}
BENCHMARK(BM_PrintDesignFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
