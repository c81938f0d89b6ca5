// The Qt surfaces: a small page printed to a PDF file through the printer surface, and
// the same page drawn into preview images.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "support/PdfTools.h"
#include "support/widgets/PdfPrinter.h"

namespace {

// A page with the parts every printout uses: heading, right-aligned values, rules, a
// box, circles (ring, filled dot), and a second page.
void drawSamplePage(DrawingSurface& s) {
    // The heading is printed at 14 points bold, then the font goes back to 10 points regular so
    // that only the heading uses the larger type.
    s.SetFontSize(14);
    s.SetFontBold(true);
    s.Print("Cost breakdown for Test Mech TST-1 - Level 2 Inner Sphere");
    s.SetFontBold(false);
    s.SetFontSize(10);
    s.Print();
    const char* rows[][2] = {
        {"Structure", "400,000 C-Bills"}, {"Engine", "1,250,000 C-Bills"}, {"Gyro", "300,000 C-Bills"}};
    // Each row puts the value's right edge 1000 twips inside the right edge. With ScaleWidth 10800
    // and a value 1500 twips wide, CurrentX becomes 8300.
    for (const auto& row : rows) {
        const double y = s.CurrentY();
        s.SetCurrentX(s.ScaleWidth() - s.TextWidth(row[1]) - 1000);
        s.Print(row[1]);
        // Print moves down a line, so restoring the saved Y puts the name on the same line as its
        // value.
        s.SetCurrentY(y);
        s.Print(QStringLiteral("          ") + row[0]);
    }
    s.SetFontItalic(true);
    s.Print("An italic line");
    s.SetFontItalic(false);
    s.SetFontStrikethru(true);
    s.Print("A destroyed item");
    s.SetFontStrikethru(false);
    // A full-width rule sits 60 twips below the current line, so it does not touch the
    // struck-through text above it.
    s.Line(0, s.CurrentY() + 60, s.ScaleWidth(), s.CurrentY() + 60);
    s.Box(200, 2400, 3000, 3600);
    // The ring is drawn with a draw width of 2, and the width is reset to 1 so the dot and any
    // later shapes keep the thin line.
    s.SetDrawWidth(2);
    s.Circle(1000, 4200, 210);
    s.SetDrawWidth(1);
    // Fill colour 0 with a solid style makes the second circle a filled dot. The image test
    // expects this dot to be dark at its centre.
    s.SetFillColor(0);
    s.SetFillStyle(FillStyles::Solid);
    s.Circle(1600, 4200, 210);
    // Resetting to transparent keeps later shapes unfilled, and that includes the second page.
    s.SetFillStyle(FillStyles::Transparent);
    // The page break is what gives the document its second page. Both the PDF test and the image
    // test count two pages.
    s.NewPage();
    s.Print("Second page");
}

// A gray level under 128 out of 255 counts as ink, so antialiased edges at mid gray can fall
// either way.
bool isDark(QRgb rgb) { return qGray(rgb) < 128; }

}  // namespace

TEST(QtSurfaces, LiberationSansIsUsedAndMeasuresLikeAPrintFont) {
    SurfaceFont font;
    // QFontInfo reports the family Qt actually resolved. If Liberation Sans is missing and another
    // font is substituted, this check fails.
    const QFont qt = PainterSurface::QtFont(font);
    EXPECT_EQ(QFontInfo(qt).family(), "Liberation Sans");
    // 12240 by 15840 twips is a Letter page: 8.5 and 11 inches at 1440 twips an inch.
    ImageSurface s(12240, 15840);
    // Liberation Sans at 10 points: a line is about 11.5 points, a digit 5.56 points.
    EXPECT_NEAR(s.TextHeight(), 230, 15);
    // Ten digits at 5.56 points each make 55.6 points, which is 1112 twips at 20 twips a point.
    EXPECT_NEAR(s.TextWidth("0000000000"), 1112, 15);
    const double regular = s.TextWidth("Battle Value");
    s.SetFontBold(true);
    EXPECT_GT(s.TextWidth("Battle Value"), regular);
    s.SetFontBold(false);
    s.SetFontSize(20);
    // Going from 10 to 20 points should double the width, within 2 twips.
    EXPECT_NEAR(s.TextWidth("Battle Value"), 2 * regular, 2);
}

TEST(QtSurfaces, PrinterSurfaceWritesPdfFilesAndNumbersLaterDocuments) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("page.pdf");

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    // 36 points is half an inch, which is 720 twips on each side.
    printer->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    PrinterSurface surface(std::move(printer));
    // Letter less half-inch margins, in twips.
    EXPECT_NEAR(surface.ScaleWidth(), 10800, 1);
    // Height: 15840 less 720 twice gives 14400. Width: 12240 less 1440 gives 10800.
    EXPECT_NEAR(surface.ScaleHeight(), 14400, 1);

    drawSamplePage(surface);
    EXPECT_FALSE(QFile::exists(pdf));  // nothing replaces the file before the end
    surface.EndDoc();
    ASSERT_FALSE(surface.HasError()) << surface.ErrorText().toStdString();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 3000);
    // Page objects may be followed by a newline or a space, so both forms are counted. Neither
    // form matches the "/Type /Pages" tree node.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
    // The font name appears in the PDF's font resources.
    EXPECT_TRUE(bytes.contains("LiberationSans"));

    // A second document goes to a numbered file beside the first.
    surface.Print("Second document");
    surface.EndDoc();
    ASSERT_FALSE(surface.HasError());
    // The second EndDoc writes "page (2).pdf", and PdfFileName reports the file that job went to.
    EXPECT_EQ(surface.PdfFileName(), dir.filePath("page (2).pdf"));
    // A killed document leaves the files as they were and adds none.
    surface.Print("Half a document");
    surface.KillDoc();
    QFile again(pdf);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The first file's bytes are unchanged after the killed document.
    EXPECT_EQ(again.readAll(), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"page (2).pdf", "page.pdf"}));
}

// The numbered name keeps the chosen name as it is, whatever characters it holds.
TEST(QtSurfaces, ALaterDocumentsNumberedNameKeepsTheChosenName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first two names hold percent sequences that must come through literally. "no suffix" has
    // no extension, so the number goes at the very end.
    for (const char* name : {"sheet %2 %1.pdf", "100%.pdf", "no suffix"}) {
        SCOPED_TRACE(name);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(QString::fromUtf8(name)));
        PrinterSurface surface(std::move(printer));
        // Two jobs per name: the first takes the chosen name and the second gets the numbered one.
        for (int job = 0; job < 2; ++job) {
            surface.Print("A document");
            surface.EndDoc();
            ASSERT_FALSE(surface.HasError()) << surface.ErrorText().toStdString();
        }
        const QFileInfo chosen(QString::fromUtf8(name));
        // For example, "100%.pdf" becomes "100% (2).pdf" and "no suffix" becomes "no suffix (2)".
        const QString expected = chosen.suffix().isEmpty()
                                     ? chosen.fileName() + " (2)"
                                     : chosen.completeBaseName() + " (2)." + chosen.suffix();
        EXPECT_EQ(surface.PdfFileName(), dir.filePath(expected));
        EXPECT_TRUE(QFile::exists(dir.filePath(expected)));
    }
}

TEST(QtSurfaces, ABatchToAPdfFileIsOneFileWithEachDocumentOnPagesOfItsOwn) {
    // The page count and the page texts are read with the external poppler tools, so the test is
    // skipped without them.
    if (!PdfToolsInstalled()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("batch.pdf");
    PrinterSurface surface(PdfPrinter(pdf));

    // Within a batch, each EndDoc adds its pages to one file, and that file is written only when
    // EndBatch is called.
    surface.BeginBatch();
    EXPECT_TRUE(surface.InBatch());
    for (const char* name : {"First", "Second", "Broken", "Third"}) {
        surface.Print(QStringLiteral("Document %1").arg(QLatin1String(name)));
        // Only "Second" has two pages, which makes the four pages expected below.
        if (QLatin1String(name) == QLatin1String("Second")) {
            surface.NewPage();  // a document of two pages
            surface.Print("Second, page two");
        }
        if (QLatin1String(name) == QLatin1String("Broken")) {
            // A document that fails halfway is abandoned and leaves nothing in the file.
            surface.PaintPicture(dir.filePath("no-such-picture.png"), 0, 0, 100, 100);
            EXPECT_TRUE(surface.HasError());
            surface.KillDoc();
            continue;
        }
        surface.EndDoc();
        ASSERT_FALSE(surface.HasError()) << surface.ErrorText().toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << "the file is finished with the batch";
    }
    // EndBatch returns true when the collected pages were written.
    ASSERT_TRUE(surface.EndBatch()) << surface.ErrorText().toStdString();
    EXPECT_FALSE(surface.InBatch());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"batch.pdf"});
    // First (1) plus Second (2) plus Third (1) makes 4 pages. The killed document adds none.
    EXPECT_EQ(PdfPageCount(pdf), 4);
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[0].trimmed(), "Document First");
    EXPECT_EQ(pages[1].trimmed(), "Document Second");
    EXPECT_EQ(pages[2].trimmed(), "Second, page two");
    EXPECT_EQ(pages[3].trimmed(), "Document Third");

    // The next job goes to a file of its own; a batch that ends no document writes none.
    surface.BeginBatch();
    surface.Print("Started, never ended");
    // Only an unended document was in this batch, so EndBatch still succeeds and creates no file;
    // the listing below still has just two files.
    EXPECT_TRUE(surface.EndBatch());
    surface.BeginBatch();
    surface.Print("Alone");
    surface.EndDoc();
    EXPECT_TRUE(surface.EndBatch());
    // batch.pdf already exists from the first batch, so this one is numbered.
    EXPECT_EQ(surface.PdfFileName(), dir.filePath("batch (2).pdf"));
    EXPECT_EQ(PdfPageCount(dir.filePath("batch (2).pdf")), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"batch (2).pdf", "batch.pdf"}));
}

TEST(QtSurfaces, ABatchWhoseFileCannotBeWrittenFailsEachDocument) {
    PrinterSurface surface(PdfPrinter("/nonexistent-folder/for/sure/batch.pdf"));
    surface.BeginBatch();
    for (int i = 0; i < 2; ++i) {
        surface.Print("text");
        surface.EndDoc();
        // The prefix stops at the stem "batch", so it matches the chosen name or a numbered one.
        EXPECT_TRUE(surface.ErrorText().startsWith("Unable to write /nonexistent-folder/for/sure/batch"))
            << surface.ErrorText().toStdString();
        // KillDoc clears the error before the second round, as the last test also shows.
        surface.KillDoc();
    }
    EXPECT_TRUE(surface.EndBatch());
    // A failed batch still ends cleanly, with no error left.
    EXPECT_FALSE(surface.HasError());
}

TEST(QtSurfaces, AKilledPdfDocumentLeavesAnExistingFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("old.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    PrinterSurface surface(std::move(printer));
    drawSamplePage(surface);
    surface.KillDoc();
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous contents"));
    // No temporary or numbered file is left beside the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.pdf"}));
}

TEST(QtSurfaces, ASurfaceDroppedBeforeTheEndWritesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("never.pdf"));
        PrinterSurface surface(std::move(printer));
        drawSamplePage(surface);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(QtSurfaces, PrinterSurfaceReportsAnUnwritablePdfFile) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName("/nonexistent-folder/for/sure/page.pdf");
    PrinterSurface surface(std::move(printer));
    // The unwritable path is reported as soon as drawing starts, not only at EndDoc.
    surface.Print("text");
    EXPECT_TRUE(surface.HasError());
    EXPECT_TRUE(surface.ErrorText().startsWith("Unable to write /nonexistent-folder/for/sure/page.pdf"))
        << surface.ErrorText().toStdString();
    surface.KillDoc();
    EXPECT_FALSE(surface.HasError());
}

TEST(QtSurfaces, ImageSurfaceDrawsEachPageIntoItsOwnImage) {
    // 1440 / 96 is 15 twips a pixel, so 11520 / 15 is 768 and 14400 / 15 is 960.
    ImageSurface s(11520, 14400, 96);  // 768 x 960 pixels
    drawSamplePage(s);
    s.EndDoc();
    ASSERT_FALSE(s.HasError());
    ASSERT_EQ(s.PageCount(), 2);
    const QImage& page = s.PageImage(0);
    EXPECT_EQ(page.size(), QSize(768, 960));
    // The filled dot is black at its centre (1600, 4200 twips), the ring is white there.
    EXPECT_TRUE(isDark(page.pixel(1600 / 15, 4200 / 15)));
    EXPECT_FALSE(isDark(page.pixel(1000 / 15, 4200 / 15)));
    // The ring's outline 210 twips left of its centre is drawn.
    bool ring = false;
    // (1000 - 210) / 15 truncates to 52. Scanning two pixels either side allows for rounding, the
    // two-pixel draw width and antialiasing.
    for (int dx = -2; dx <= 2; ++dx) ring = ring || isDark(page.pixel((1000 - 210) / 15 + dx, 4200 / 15));
    EXPECT_TRUE(ring);
    // Text lands at the top left; the bottom right corner stays white.
    int darkTop = 0;
    // The 14-point heading fills part of the top 20 rows and the first 300 columns, so more than
    // 50 dark pixels are expected.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x) darkTop += isDark(page.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(darkTop, 50);
    EXPECT_FALSE(isDark(page.pixel(760, 950)));
    // The second page holds only its line.
    const QImage& second = s.PageImage(1);
    int darkSecond = 0;
    // Rows below 20 skip the single printed line. Everything under it on the second page must be
    // light.
    for (int y = 20; y < 960; ++y)
        for (int x = 0; x < 768; ++x) darkSecond += isDark(second.pixel(x, y)) ? 1 : 0;
    EXPECT_EQ(darkSecond, 0);

    // After EndDoc, printing starts a new document with one page, and KillDoc then discards its
    // pages.
    s.Print("next document");
    EXPECT_EQ(s.PageCount(), 1);  // a new document starts with a fresh page
    s.KillDoc();
    EXPECT_EQ(s.PageCount(), 0);
}

TEST(QtSurfaces, ImageSurfaceTakesThePrintableAreaOfAPageLayout) {
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                             QPageLayout::Point);
    // Letter is 612 by 792 points. Less 36 and 72 points of margin, that leaves 576 by 720 points,
    // or 11520 by 14400 twips.
    ImageSurface s(letter, 144);
    EXPECT_NEAR(s.ScaleWidth(), 11520, 0.5);
    EXPECT_NEAR(s.ScaleHeight(), 14400, 0.5);
    s.Print("x");
    s.EndDoc();
    ASSERT_EQ(s.PageCount(), 1);
    // At 144 dpi a pixel is 10 twips, giving 1152 by 1440 pixels.
    EXPECT_EQ(s.PageImage(0).size(), QSize(1152, 1440));
}

TEST(QtSurfaces, ImageSurfaceReportsAPictureThatCannotBeRead) {
    ImageSurface s(2000, 2000);
    s.PaintPicture("/nonexistent/picture.png", 0, 0, 100, 100);
    EXPECT_EQ(s.ErrorText(), "The picture could not be read: /nonexistent/picture.png");
    // KillDoc clears the error, so the image painted next is judged on its own.
    s.KillDoc();
    // A 4 by 4 red PNG is encoded in memory, so PaintPictureData is tested without any file.
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
    }
    s.PaintPictureData(png, 150, 150, 300, 300);
    s.EndDoc();
    ASSERT_FALSE(s.HasError());
    // The picture is scaled into its rectangle. (20, 20) lies inside it, while (5, 5) lies above
    // and left of its corner and stays white.
    EXPECT_EQ(QColor(s.PageImage(0).pixel(20, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(s.PageImage(0).pixel(5, 5)), QColor(Qt::white));
}

// A printout keeps a quarter of an inch from the paper's edge (Qt's own default is 10
// points): the surface's printable area is the page less those margins.
TEST(QtSurfaces, PrintersGetQuarterInchMargins) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    // 18 points on each side is a quarter inch, replacing Qt's default of 10 points.
    PrinterSurface::SetPrintMargins(*printer);
    const QMarginsF m = printer->pageLayout().margins(QPageLayout::Point);
    EXPECT_DOUBLE_EQ(m.left(), 18.0);
    EXPECT_DOUBLE_EQ(m.top(), 18.0);
    EXPECT_DOUBLE_EQ(m.right(), 18.0);
    EXPECT_DOUBLE_EQ(m.bottom(), 18.0);
    const PrinterSurface surface(std::move(printer));
    // Letter: 8.5 by 11 inches, 1440 twips an inch, less half an inch each way.
    EXPECT_NEAR(surface.ScaleWidth(), 8.0 * 1440, 1.0);
    // 10.5 times 1440 is 15120 twips, and 8.0 times 1440 is 11520.
    EXPECT_NEAR(surface.ScaleHeight(), 10.5 * 1440, 1.0);
}
