// End to end: a record sheet printed through the Qt PDF writer, rendered back with
// pdftoppm, matches the preview's drawing of the same sheet at the same resolution.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/DesignEditor.h"
#include "files/ExportFixture.h"
#include "print/RecordSheetPrinter.h"
#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrinterSurface.h"

namespace {

constexpr int kDpi = 96;

// The share of pixels of a that no pixel of b within one pixel matches (grey values
// within a quarter of the scale): the two renderers place and smooth edges a little
// differently, so a strict pixel comparison would fail on every glyph. Also the ink
// (dark pixels) of each.
struct Difference {
    double ofAll = 0;
    int inkA = 0;
    int inkB = 0;
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    const int w = std::min(ga.width(), gb.width());
    const int h = std::min(ga.height(), gb.height());
    qint64 differing = 0;
    for (int y = 0; y < h; ++y) {
        const uchar* rowA = ga.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int va = rowA[x];
            if (va < 128) ++d.inkA;
            if (gb.constScanLine(y)[x] < 128) ++d.inkB;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                if (y + dy < 0 || y + dy >= h) continue;
                const uchar* rowB = gb.constScanLine(y + dy);
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    if (x + dx >= 0 && x + dx < w && std::abs(va - rowB[x + dx]) <= 64) matched = true;
            }
            if (!matched) ++differing;
        }
    }
    d.ofAll = double(differing) / (double(w) * h);
    return d;
}

}  // namespace

class PrintPdfTest : public ExportFixture {};

TEST_F(PrintPdfTest, ThePdfFileShowsTheSheetThePreviewShows) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    DesignEditor editor;
    BuildBiped(editor);
    PrintJobSettings settings;
    settings.pilotName = "Kai";
    settings.pilotGunnery = "3";
    settings.pilotPiloting = "4";

    auto qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qprinter->setOutputFormat(QPrinter::PdfFormat);
    qprinter->setOutputFileName(dir.filePath("sheet.pdf"));
    qprinter->setPageSize(QPageSize(QPageSize::Letter));
    const QPageLayout layout = qprinter->pageLayout();
    PrinterSurface printer(std::move(qprinter));
    settings.target = &printer;
    settings.toPrinter = true;
    ASSERT_TRUE(PrintRecordSheet(editor.CurrentMech(), settings))
        << ui_.services.messageTexts().join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("sheet.pdf")));

    ImageSurface preview(layout, kDpi);
    settings.target = &preview;
    settings.toPrinter = false;
    ASSERT_TRUE(PrintRecordSheet(editor.CurrentMech(), settings));
    preview.EndDoc();
    ASSERT_EQ(preview.PageCount(), 1);
    const QImage drawn = preview.PageImage(0);

    QProcess render;
    render.start(pdftoppm, {"-r", QString::number(kDpi), "-png", "-singlefile", dir.filePath("sheet.pdf"),
                            dir.filePath("rendered")});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QImage page(dir.filePath("rendered.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), layout.fullRectPixels(kDpi).size());
    // The preview holds the printable area; the PDF page has the margins around it.
    const QImage printable = page.copy(layout.paintRectPixels(kDpi));
    if (qEnvironmentVariableIsSet("QX_KEEP_PDF_RENDER")) {
        printable.save(QDir(qEnvironmentVariable("QX_KEEP_PDF_RENDER")).filePath("pdf.png"));
        drawn.save(QDir(qEnvironmentVariable("QX_KEEP_PDF_RENDER")).filePath("preview.png"));
    }

    const Difference d = compare(printable, drawn);
    // Both show a sheet: ink in about the same amount, in the same places (the two
    // renderers smooth edges differently, so a small share of pixels differs).
    EXPECT_GT(d.inkA, 5000);
    EXPECT_NEAR(double(d.inkB) / d.inkA, 1.0, 0.15);
    EXPECT_LT(d.ofAll, 0.01) << d.ofAll;
    // The measure sees a sheet drawn a few pixels off.
    const QImage shifted = drawn.copy(8, 8, drawn.width(), drawn.height());
    const double off = compare(printable, shifted).ofAll;
    EXPECT_GT(off, 0.03) << off;
}
