// The recording surface: fixed metrics, the lines it records, the current position that
// printing advances, page breaks, document end and errors.
#include <gtest/gtest.h>

#include <functional>

#include "QtGtestPrinters.h"
#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"

TEST(RecordingSurfaceMetrics, WidthAndHeightFollowTheFixedRule) {
    RecordingSurface s;
    EXPECT_EQ(s.FontName(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(s.FontSize(), 10);
    EXPECT_DOUBLE_EQ(s.TextWidth("abcd"), 400);
    EXPECT_DOUBLE_EQ(s.TextWidth(""), 0);
    EXPECT_DOUBLE_EQ(s.TextHeight("x"), 240);
    s.SetFontBold(true);
    EXPECT_DOUBLE_EQ(s.TextWidth("abcd"), 440);
    s.SetFontSize(8);
    s.SetFontBold(false);
    s.SetFontItalic(true);  // italic does not change the metrics
    EXPECT_DOUBLE_EQ(s.TextWidth("abcd"), 320);
    EXPECT_DOUBLE_EQ(s.TextHeight(), 192);
    s.SetFontName("Liberation Serif");  // neither does the name
    EXPECT_DOUBLE_EQ(s.TextWidth("abcd"), 320);
}

TEST(RecordingSurfacePrint, LinesAdvanceTheCurrentPosition) {
    RecordingSurface s;
    s.SetFontBold(true);
    s.Print("Title");
    s.SetFontBold(false);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 240);
    // A bare Print advances one line height without recording anything.
    s.Print();  // empty line: moves only
    EXPECT_DOUBLE_EQ(s.CurrentY(), 480);
    // A right-aligned value and a description on the same line.
    const double y = s.CurrentY();
    // ScaleWidth is 11520 by default, so 11520 − 500 − 1000 puts the value at 10020, as the
    // recorded line shows.
    s.SetCurrentX(s.ScaleWidth() - s.TextWidth("1,000") - 1000);
    s.Print("1,000");
    // Print has moved to the next line; going back to the saved Y puts the description on the
    // value's line, and the next Print advances from there to 720.
    s.SetCurrentY(y);
    s.Print("          Engine");
    EXPECT_DOUBLE_EQ(s.CurrentY(), 720);
    s.SetFontItalic(true);
    s.SetFontStrikethru(true);
    s.SetFontName("Other Face");
    s.SetForeColor(0x0000FF);
    // Only settings that differ from the defaults appear in the record: italic, strike, a font
    // other than the default and a non-black colour.
    s.Print("x");
    EXPECT_EQ(s.Lines(), QStringList({
                             "text 0,0 10 bold \"Title\"",
                             "text 10020,480 10 \"1,000\"",
                             "text 0,480 10 \"          Engine\"",
                             "text 0,720 10 italic strike font=\"Other Face\" color=0000FF \"x\"",
                         }));
}

TEST(RecordingSurfacePrint, ALineThatNoLongerFitsStartsANewPage) {
    // Room for exactly three lines of 240 twips.
    RecordingSurface s(5000, 720);
    s.Print("one");
    s.Print("two");
    s.SetCurrentX(300);
    s.Print("three");
    EXPECT_EQ(s.Page(), 1);
    s.SetCurrentX(500);
    // After "three" the position is 720, and 720 + 240 = 960 passes the page height, so the page
    // breaks first; the line prints at Y 0 and keeps the X set before it.
    s.Print("four");  // would end at 960 > 720
    EXPECT_EQ(s.Page(), 2);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 240);
    s.Print();
    s.Print();
    // The position reaches 960 without a break. The next text line finds that 960 + 240 > 720 and
    // opens page 3.
    s.Print();  // empty lines pass the bottom without a page of their own
    EXPECT_EQ(s.Page(), 2);
    s.Print("five");
    s.EndDoc();
    EXPECT_EQ(s.Lines(), QStringList({
                             "text 0,0 10 \"one\"",
                             "text 0,240 10 \"two\"",
                             "text 300,480 10 \"three\"",
                             "newpage 2",
                             "text 500,0 10 \"four\"",
                             "newpage 3",
                             "text 0,0 10 \"five\"",
                             "enddoc",
                         }));
    // EndDoc records "enddoc" and resets the page number and position for the next document.
    EXPECT_EQ(s.Page(), 1);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
}

TEST(RecordingSurfacePrint, ALineTallerThanThePageIsPrintedOnceAtTheTop) {
    // The 240-high line is taller than the 100-twip page, so it is printed at the top without a
    // break. The next line then starts page 2.
    RecordingSurface s(5000, 100);
    s.Print("tall");
    s.Print("again");
    EXPECT_EQ(s.Lines(), QStringList({"text 0,0 10 \"tall\"", "newpage 2", "text 0,0 10 \"again\""}));
}

TEST(RecordingSurfaceShapes, PenFillAndPositionsAreRecorded) {
    RecordingSurface s;
    s.Line(0, 100, 2000, 100);
    // A line leaves the position at its end point, and a circle leaves it at its centre.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 2000);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 100);
    s.SetDrawWidth(2);
    s.Circle(150, 300, 210);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 150);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 300);
    s.SetFillColor(0);
    s.SetFillStyle(FillStyles::Solid);
    // A fill is recorded as style/colour after the pen width.
    s.Circle(150, 300, 90);
    s.SetFillStyle(FillStyles::Transparent);
    s.SetDrawWidth(1);
    s.SetForeColor(0x123456);
    s.Box(10, 20, 110.5, 220);
    // With the last argument true, the box is filled in the fore colour even though the fill style
    // is back to transparent.
    s.Box(10, 20, 110, 220, true);
    s.PaintPicture(":/sheets/biped.png", 0, 240, 6750, 4680);
    s.PaintPictureData(QByteArray("abc"), 1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 150);  // boxes and pictures leave the position
    EXPECT_EQ(s.Lines(), QStringList({
                             "line 0,100-2000,100 w=1",
                             "circle 150,300 r=210 w=2",
                             "circle 150,300 r=90 w=2 fill=0/000000",
                             "box 10,20-110.5,220 w=1 color=123456",
                             "box 10,20-110,220 w=1 color=123456 fill=0/123456",
                             "picture \":/sheets/biped.png\" 0,240 6750x4680",
                             "picture <3 bytes> 1,2 3x4",
                         }));
}

TEST(RecordingSurfaceErrors, AFailingOperationStopsTheDocumentUntilKilled) {
    RecordingSurface s;
    // The second drawing operation fails, so "first" is recorded and "second" is not.
    s.FailAtOperation(2, "Out of paper");
    s.Print("first");
    s.Print("second");
    EXPECT_TRUE(s.HasError());
    EXPECT_EQ(s.ErrorText(), "Out of paper");
    EXPECT_DOUBLE_EQ(s.CurrentY(), 240);  // the failed line did not advance
    // While an error is held, drawing and EndDoc record nothing.
    s.Print("third");
    s.Line(0, 0, 1, 1);
    s.EndDoc();  // abandons the document and keeps the error for the report
    EXPECT_TRUE(s.HasError());
    // KillDoc clears the error and records "killdoc".
    s.KillDoc();
    EXPECT_FALSE(s.HasError());
    EXPECT_EQ(s.Lines(), QStringList({"text 0,0 10 \"first\"", "killdoc"}));
}

TEST(RecordingSurfaceErrors, InvalidSettingsAreRefusedAndReported) {
    struct Case {
        const char* name;
        std::function<void(RecordingSurface&)> act;
        const char* error;
    };
    const Case cases[] = {
        {"zero font size", [](RecordingSurface& s) { s.SetFontSize(0); }, "Invalid font size"},
        {"negative font size", [](RecordingSurface& s) { s.SetFontSize(-3); }, "Invalid font size"},
        {"draw width 0", [](RecordingSurface& s) { s.SetDrawWidth(0); }, "Invalid draw width"},
        {"negative radius", [](RecordingSurface& s) { s.Circle(1, 1, -1); }, "Invalid circle radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        // Each refused value leaves the earlier setting in place and only sets the error text.
        c.act(s);
        EXPECT_EQ(s.ErrorText(), c.error);
        EXPECT_DOUBLE_EQ(s.FontSize(), 10);
        EXPECT_EQ(s.DrawWidth(), 1);
    }
}

TEST(RecordingSurfaceDocument, EndWithoutDrawingRecordsNothingAndANewDocumentStartsAtPageOne) {
    RecordingSurface s(5000, 240);
    // With nothing drawn, EndDoc leaves no "enddoc" line.
    s.EndDoc();
    EXPECT_TRUE(s.Lines().isEmpty());
    s.Print("a");
    // The page holds a single 240-high line, so "b" opens page 2.
    s.Print("b");
    EXPECT_EQ(s.Page(), 2);
    s.EndDoc();
    // After EndDoc the next line starts again at 0,0 on page one.
    s.Print("c");
    s.KillDoc();
    EXPECT_EQ(s.Lines(), QStringList({"text 0,0 10 \"a\"", "newpage 2", "text 0,0 10 \"b\"", "enddoc",
                                      "text 0,0 10 \"c\"", "killdoc"}));
}

TEST(PrinterChoice, CancelledWithoutAChooserAndScopedChooserIsRestored) {
    // Without a chooser installed, the call returns null, which the caller takes as a cancelled
    // choice.
    EXPECT_EQ(ChoosePrinterSurface("Print"), nullptr);
    auto surface = std::make_shared<RecordingSurface>();
    {
        QString asked;
        // The guard installs the chooser, which is passed the dialog title. Leaving the scope
        // restores the previous state, so the later call returns null again.
        ScopedPrinterSurfaceChooser guard([&](const QString& title) {
            asked = title;
            return surface;
        });
        EXPECT_EQ(ChoosePrinterSurface("Print breakdown"), surface);
        EXPECT_EQ(asked, "Print breakdown");
    }
    EXPECT_EQ(ChoosePrinterSurface("Print"), nullptr);
}
