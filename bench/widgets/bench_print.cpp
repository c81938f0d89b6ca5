// The record sheet of the 75-ton OmniMech of the record sheet benchmarks (20 weapons, a
// command console): written to a real PDF file through the Qt PDF writer (after the first document), target
// under 100 ms; and its print preview window shown, drawing included, target under 150 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "../RecordSheetDesign.h"
#include "common/ScriptedUiServices.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/frmPrintPrev.h"

namespace {

// Members initialise in declaration order, so the scripted services are installed before the
// editor is built. The weapons copy is taken before Build runs, and the destructor restores it. ok
// is true only when the built design has exactly 20 weapons.
struct SheetSample {
    ScriptedUiServices services;
    ScopedServices installed{services};
    DesignEditor ed;
    std::vector<WeaponRecord> saved = gWeapons;
    bool ok = false;

    SheetSample() {
        sheetbench::Build(ed);
        ok = ed.CurrentMech().WeaponCount() == 20;
    }
    ~SheetSample() { gWeapons = saved; }

    // Pilot and console crew are both filled in, and adjustBV is on, so the sheet prints both
    // crews and the BV adjusted for their skills.
    static PrintJobSettings settings() {
        PrintJobSettings s;
        s.pilotName = QStringLiteral("Kai");
        s.pilotGunnery = QStringLiteral("3");
        s.pilotPiloting = QStringLiteral("4");
        s.consoleName = QStringLiteral("Mira");
        s.consoleGunnery = QStringLiteral("3");
        s.consolePiloting = QStringLiteral("4");
        s.adjustBV = true;
        return s;
    }
};

void BM_RecordSheetToPdf(benchmark::State& state) {
    SheetSample sample;
    QTemporaryDir dir;
    if (!sample.ok || !dir.isValid()) {
        state.SkipWithError("no design");
        return;
    }
    // The printer writes a Letter page at high resolution to a file in the temporary folder. The
    // surface takes ownership of it.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    PrinterSurface surface(std::move(printer));
    PrintJobSettings s = SheetSample::settings();
    s.target = &surface;
    // The first document loads the fonts and the PDF writer's tables.
    PrintRecordSheet(sample.ed.CurrentMech(), s);
    for (auto _ : state) {
        // The first failed sheet ends the loop and marks the run as skipped, so no time is
        // reported for a broken sheet.
        if (!PrintRecordSheet(sample.ed.CurrentMech(), s)) {
            state.SkipWithError("the sheet failed");
            break;
        }
    }
}
BENCHMARK(BM_RecordSheetToPdf)->Unit(benchmark::kMillisecond);

void BM_PrintPreviewShown(benchmark::State& state) {
    SheetSample sample;
    if (!sample.ok) {
        state.SkipWithError("no design");
        return;
    }
    // This printer is used only to obtain a Letter page layout for the image surface; nothing is
    // printed through it.
    QPrinter letter(QPrinter::HighResolution);
    letter.setOutputFormat(QPrinter::PdfFormat);
    letter.setPageSize(QPageSize(QPageSize::Letter));
    const QPageLayout layout = letter.pageLayout();
    for (auto _ : state) {
        // Each iteration draws onto a new image surface, with toPrinter off, as a preview draws.
        ImageSurface page(layout);
        PrintJobSettings s = SheetSample::settings();
        s.target = &page;
        s.toPrinter = false;
        if (!PrintRecordSheet(sample.ed.CurrentMech(), s)) {
            state.SkipWithError("the sheet failed");
            break;
        }
        // EndDoc is called before the first page's image is taken for the preview window.
        page.EndDoc();
        frmPrintPrev preview(page.PageImage(0));
        preview.show();
        // Processing events lets the preview lay out and paint before it is closed, which puts the
        // drawing inside the timed work.
        QApplication::processEvents();
        preview.close();
    }
}
BENCHMARK(BM_PrintPreviewShown)->Unit(benchmark::kMillisecond);

}  // namespace
