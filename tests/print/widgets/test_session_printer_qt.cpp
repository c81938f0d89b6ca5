// The Qt side of the session printer: Print Setup's dialog starts from the session
// printer's choices, and a preview page has the size of the session printer's page.
#include <gtest/gtest.h>

#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

#include "common/widgets/ScopedDisabled.h"
#include "common/widgets/Twips.h"
#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"
#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrintSheetCommand.h"
#include "print/widgets/PrinterSurface.h"

namespace {

// The copy count is set to 2 rather than QPrinter's default of 1, so copying it can be seen.
std::unique_ptr<QPrinter> pdfPrinter(const QString& file, QPageSize::PageSizeId size,
                                     QPageLayout::Orientation o) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(size));
    printer->setPageOrientation(o);
    printer->setCopyCount(2);
    return printer;
}

}  // namespace

TEST(QtSessionPrinter, PrintSetupStartsFromTheSessionPrintersChoices) {
    const auto from = pdfPrinter("/tmp/sheet.pdf", QPageSize::A5, QPageLayout::Landscape);
    QPrinter to(QPrinter::HighResolution);
    // CopySettings is checked on four things: output format, file name, page layout and copy
    // count.
    PrinterSurface::CopySettings(*from, to);
    EXPECT_EQ(to.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(to.outputFileName(), "/tmp/sheet.pdf");
    // isEquivalentTo compares page size, orientation and margins, so both layouts need not be the
    // same object.
    EXPECT_TRUE(to.pageLayout().isEquivalentTo(from->pageLayout()));
    EXPECT_EQ(to.copyCount(), 2);
}

TEST(QtSessionPrinter, APreviewPageIsTheSessionPrintersPrintableArea) {
    // The preview's dpi follows the screen's twips per pixel: 15 twips a pixel gives 96 dpi.
    const double dpi = 1440.0 / TwipsPerPixelX();
    {
        auto printer = pdfPrinter("/tmp/sheet.pdf", QPageSize::A4, QPageLayout::Portrait);
        const QPageLayout layout = printer->pageLayout();
        // While this scope runs, a real printer surface is the session printer, and the preview
        // page must match its printable area exactly.
        ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(std::move(printer)));
        const std::unique_ptr<ImageSurface> page = NewPreviewSurface();
        const QSizeF twips = PainterSurface::PrintableTwips(layout);
        EXPECT_DOUBLE_EQ(page->ScaleWidth(), twips.width());
        EXPECT_DOUBLE_EQ(page->ScaleHeight(), twips.height());
        EXPECT_DOUBLE_EQ(page->Dpi(), dpi);
    }
    {
        // A surface that is not a printer lends its own scale size, here 9000 by 12000 twips.
        ScopedSessionPrinterSurface session(std::make_shared<RecordingSurface>(9000, 12000));
        const std::unique_ptr<ImageSurface> page = NewPreviewSurface();
        EXPECT_DOUBLE_EQ(page->ScaleWidth(), 9000);
        EXPECT_DOUBLE_EQ(page->ScaleHeight(), 12000);
    }
    {
        // No printer: the paper of the locale, less the PDF writer's margins.
        ScopedSessionPrinterSurface none(nullptr);
        const std::unique_ptr<ImageSurface> page = NewPreviewSurface();
        // Letter is chosen for the US measurement system, Canada and Mexico; every other locale
        // gets A4.
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ||
                            QLocale::system().territory() == QLocale::Canada ||
                            QLocale::system().territory() == QLocale::Mexico;
        const QSizeF paper =
            QPageSize(letter ? QPageSize::Letter : QPageSize::A4).size(QPageSize::Inch) * 1440;
        // The PDF writer's margins are not fixed here, so the page only has to be smaller than the
        // paper but more than 85% of it.
        EXPECT_GT(page->ScaleWidth(), paper.width() * 0.85);
        EXPECT_LE(page->ScaleWidth(), paper.width());
        EXPECT_GT(page->ScaleHeight(), paper.height() * 0.85);
        EXPECT_LE(page->ScaleHeight(), paper.height());
    }
}

TEST(QtSessionPrinter, TheDisablingGuardRestoresTheWindowsState) {
    QWidget window;
    {
        // The outer guard takes the widget by reference and the inner one by pointer, so both
        // forms are covered.
        ScopedDisabled outer(window);
        EXPECT_FALSE(window.isEnabled());
        {
            ScopedDisabled inner(&window);
            EXPECT_FALSE(window.isEnabled());
        }
        // The inner guard found it disabled and leaves it so.
        EXPECT_FALSE(window.isEnabled());
    }
    EXPECT_TRUE(window.isEnabled());
    // A window that goes away under the guard is left alone.
    auto* gone = new QPushButton;
    {
        ScopedDisabled guard(gone);
        delete gone;
    }
    // The only check is that destroying the guard after the delete does not crash.
    SUCCEED();
}
