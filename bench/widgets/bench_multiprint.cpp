// Batch printing: the print loop over 200 listed design files with the session printer
// set to a PDF file (each design a document of its own: "sheets.pdf", "sheets (2).pdf",
// ...). Reports the time of the run, the resident memory after 20 and after 200 sheets
// (each design's editor is released, so the two stay close) and the longest gap between
// two yields to the window (a Stop click is seen at the next yield).
// Targets: the run under 20 s; memory after 200 within 10 MB of that after 20; the gap
// under 200 ms.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "../BenchWeapons.h"
#include "common/AppPaths.h"
#include "common/Progress.h"
#include "common/ScriptedUiServices.h"
#include "common/Settings.h"
#include "files/MechFileIO.h"
#include "print/BatchRun.h"
#include "print/widgets/PrinterSurface.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"

namespace {

// Resident memory in MB (Linux).
double ResidentMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Services that note when the loop lets the window breathe.
class TimedServices : public ScriptedUiServices {
public:
    void processEvents() override {
        const qint64 now = clock.elapsed();
        if (last >= 0) maxGap = std::max(maxGap, now - last);
        last = now;
        if (onEvents) onEvents();
    }
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 maxGap = 0;
    std::function<void()> onEvents;
};

void BM_BatchPrintToPdf(benchmark::State& state) {
    const int count = int(state.range(0));
    gSettings = IniSettings{};
    if (!LoadShippedWeapons()) {
        state.SkipWithError("no weapons database beside the program");
        return;
    }
    LoadBVData();
    InitCostConstants();
    QTemporaryDir dir;
    AppPaths::setWritableFolder(dir.path());
    // One 50-ton design with weapons, copied under 200 names.
    QString master = dir.filePath(QStringLiteral("master.zqm"));
    {
        DesignEditor ed;
        ed.LoadNewDesign();
        ed.CurrentMech().SetMechName(QStringLiteral("Bench Heron"));
        ed.CurrentMech().SetMechModel(QStringLiteral("BH-1"));
        if (!SaveMech(ed.CurrentMech(), master, true)) {
            state.SkipWithError("the design was not written");
            return;
        }
    }
    QList<BatchJob> jobs;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("m%1.zqm").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(master, path);
        jobs.append(BatchJob{path, QStringLiteral("N/A")});
    }

    TimedServices services;
    ScopedServices installed(services);
    double after20 = 0, after200 = 0, seconds = 0;
    for (auto _ : state) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(QStringLiteral("sheets.pdf")));
        PrinterSurface surface(std::move(printer));
        Progress progress(50);
        int done = 0;
        progress.onProgress = [&](qint64 d, qint64) {
            done = int(d);
            if (done >= 20 && after20 == 0) after20 = ResidentMB();
        };
        services.clock.start();
        services.last = -1;
        services.maxGap = 0;
        BatchRun run(progress);
        QElapsedTimer timer;
        timer.start();
        run.PrintAll(jobs, surface, true);
        seconds = timer.elapsed() / 1000.0;
        after200 = ResidentMB();
        if (run.Done() != count) state.SkipWithError("not every sheet was printed");
    }
    const int pdfs = int(QDir(dir.path()).entryList({QStringLiteral("sheets*.pdf")}, QDir::Files).size());
    state.counters["seconds"] = seconds;
    state.counters["pdf_files"] = pdfs;
    state.counters["rss_after_20_MB"] = after20;
    state.counters["rss_after_all_MB"] = after200;
    state.counters["max_yield_gap_ms"] = double(services.maxGap);
    AppPaths::setWritableFolder(QString());
}
BENCHMARK(BM_BatchPrintToPdf)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
