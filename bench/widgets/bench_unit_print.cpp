// File > Print Selected Mechs for 12 ticked members to a PDF file (one document per
// sheet, as a printer prints them), each design on an editor of its own that is released
// after its sheet. Target: under 3 s.

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "../CampaignBench.h"
#include "campaign/UnitPrint.h"
#include "campaign/UnitWindowModel.h"
#include "common/ScriptedUiServices.h"
#include "print/widgets/PrinterSurface.h"

namespace {

void BM_PrintTwelveMembersToPdf(benchmark::State& state) {
    ScriptedUiServices ui;
    ScopedServices installed(ui);
    BenchUnit unit(12);
    UnitWindowModel model;
    if (model.LoadUnitFile(unit.unitPath) != UnitReadResult::Ok) state.SkipWithError("the unit did not load");
    for (int row = 0; row < model.list().count(); ++row) model.SetChecked(row, true);
    QTemporaryDir out;
    for (auto _ : state) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out.filePath(QStringLiteral("unit.pdf")));
        PrinterSurface surface(std::move(printer));
        if (UnitPrint(model, surface) != 12) state.SkipWithError("not every sheet printed");
    }
}
BENCHMARK(BM_PrintTwelveMembersToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
