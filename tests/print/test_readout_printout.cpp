// The technical readout printout on the recording surface: two whole printouts against
// hand-checked dumps, the line helpers, a cancelled print dialog and a failing printer.

#include <QFile>

#include "print/PrinterChoice.h"
#include "print/ReadoutPrintout.h"
#include "print/RecordingSurface.h"
#include "support/Golden.h"
#include "support/ReadoutFixture.h"

using namespace ReadoutPrint;

namespace {
// Turns a recording into the bytes compared with a hand-checked file: the recorded text as UTF-8
// with one closing newline added.
QByteArray Dump(const RecordingSurface& s) { return s.Text().toUtf8() + '\n'; }
}  // namespace

class ReadoutPrintoutTest : public ReadoutFixture {};

TEST_F(ReadoutPrintoutTest, LabelledLinesAndColumnsSitWhereTheyShould) {
    RecordingSurface s;
    // With an empty indent the bold label starts at x 0, and the value starts 100 twips after the
    // label's bold width.
    PrintLabelledLine(s, QString(), "Armor:", "Stonehide");
    // The indent is drawn in the label's bold font, so three blanks of 110 move the label to x
    // 330.
    PrintLabelledLine(s, "   ", "Primary Factory:", "Port Ashen");
    s.SetFontBold(true);
    // All three columns share one line (y 480), one line below the labelled lines, and take the
    // bold flag that was set just before.
    PrintColumns(s, "Head", 2500, "3", 4000, "9");
    EXPECT_EQ(s.Lines(), QStringList({"text 0,0 10 bold \"Armor:\"",                // 6 x 110 = 660
                                      "text 760,0 10 \"Stonehide\"",                // 660 + 100
                                      "text 330,240 10 bold \"Primary Factory:\"",  // three bold blanks
                                      "text 2190,240 10 \"Port Ashen\"",            // 330 + 1760 + 100
                                      "text 0,480 10 bold \"Head\"", "text 2500,480 10 bold \"3\"",
                                      "text 4000,480 10 bold \"9\""}));
    EXPECT_TRUE(s.FontBold());  // PrintColumns leaves the bold flag alone
}

TEST_F(ReadoutPrintoutTest, ALineThatStartsANewPageKeepsItsColumnsTogether) {
    RecordingSurface s(11520, 700);  // two lines to a page
    s.Print("one");
    s.Print("two");
    // The third line does not fit, so the page break comes before the first column and all three
    // columns land together at y 0 of page 2.
    PrintColumns(s, "R/L Arm", 2504, "12", 4040, "22/20");
    // "Chassis:" is 8 bold characters, 8 x 110 = 880, plus the 100 gap puts the value at 980, one
    // line down on the new page.
    PrintLabelledLine(s, QString(), "Chassis:", "Unknown");
    EXPECT_EQ(s.Lines(),
              QStringList({"text 0,0 10 \"one\"", "text 0,240 10 \"two\"", "newpage 2",
                           "text 0,0 10 \"R/L Arm\"", "text 2504,0 10 \"12\"", "text 4040,0 10 \"22/20\"",
                           "text 0,240 10 bold \"Chassis:\"", "text 980,240 10 \"Unknown\""}));
}

TEST_F(ReadoutPrintoutTest, WrappedLinesCutAtTheLastBlankBeforeTheLimit) {
    RecordingSurface s(3000);  // limit 2000 twips: 20 plain characters
    EXPECT_EQ(GetWrappedLine(s, "short text"), "short text");
    // The first 20 characters reach the limit; the line ends at their last blank.
    EXPECT_EQ(GetWrappedLine(s, "aaaa bbbb cccc dddd eeee"), "aaaa bbbb cccc dddd ");
    // The first 20 characters end inside "ddddd", so the line ends at the blank after "cccc"
    // (index 14).
    EXPECT_EQ(GetWrappedLine(s, "aaaa bbbb cccc ddddd eeee"), "aaaa bbbb cccc ");
    // 19 characters take 1900 twips, under the 2000 limit.
    EXPECT_EQ(GetWrappedLine(s, QString(19, 'x')), QString(19, 'x'));  // narrower than the limit
    // No blank falls inside the first 20 characters, so the whole string comes back, the later "
    // x" included.
    EXPECT_EQ(GetWrappedLine(s, QString(30, 'w') + " x"), QString(30, 'w') + " x");  // no blank: whole
    // A hard-return marker ends the line: at the start it is returned on its own, and after text
    // (next check) it is left out.
    EXPECT_EQ(GetWrappedLine(s, "[HARD RETURN]abc"), "[HARD RETURN]");
    EXPECT_EQ(GetWrappedLine(s, "ab[HARD RETURN]cd"), "ab");
    // At 5 points a character takes 50 twips, so 40 fit in 2000; the 40th is the blank after
    // "hhhh".
    s.SetFontSize(5);  // a narrower font gives longer lines
    EXPECT_EQ(GetWrappedLine(s, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"),
              "aaaa bbbb cccc dddd eeee ffff gggg hhhh ");
}

// One hand-checked case: the dump's file name, a builder that fills the workspace and a function
// giving the readout inputs.
struct PrintGolden {
    const char* file;
    void (*build)(DesignWorkspace&);
    ReadoutInputs (*inputs)();
};

class ReadoutPrintoutGolden : public ReadoutFixture, public ::testing::WithParamInterface<PrintGolden> {};

TEST_P(ReadoutPrintoutGolden, DumpMatchesTheHandCheckedFile) {
    WindowlessWorkspace ws;
    GetParam().build(ws);
    auto surface = std::make_shared<RecordingSurface>();
    // For any request the chooser hands back the shared recording surface, so PrintHistory draws
    // there instead of on a printer.
    ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
    PrintHistory(ws, GetParam().inputs());
    EXPECT_TRUE(ui_.services.shown.isEmpty());
    const QByteArray dump = Dump(*surface);
    WriteGoldenIfAsked(dump, QString::fromLatin1(GetParam().file));
    ExpectSameText(dump, Golden(QString::fromLatin1(GetParam().file), "print"));
}

// Instance names follow the order of the values: index 0 is the worked example, any other index
// the mixed OmniMech.
INSTANTIATE_TEST_SUITE_P(
    Designs, ReadoutPrintoutGolden,
    ::testing::Values(PrintGolden{"readout-worked-example.txt", &ReadoutFixture::BuildWorkedExample,
                                  &ReadoutFixture::WorkedExampleInputs},
                      PrintGolden{"readout-mixed-omni.txt", &ReadoutFixture::BuildMixedOmni,
                                  &ReadoutFixture::MixedOmniInputs}),
    [](const auto& info) { return info.index == 0 ? "WorkedExample" : "MixedOmni"; });

TEST_F(ReadoutPrintoutTest, CancelledDialogPrintsNothingAndSaysNothing) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    int asked = 0;
    ScopedPrinterSurfaceChooser chooser([&](const QString&) {
        ++asked;
        // Returning no surface is what a cancelled print dialog gives: the chooser is asked once,
        // then nothing is drawn and no message is shown.
        return std::shared_ptr<DrawingSurface>();
    });
    PrintHistory(ws, WorkedExampleInputs());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ui_.services.shown.isEmpty());
}

TEST_F(ReadoutPrintoutTest, FailingPrinterKillsTheJobAndReports) {
    WindowlessWorkspace ws;
    BuildMixedOmni(ws);
    auto surface = std::make_shared<RecordingSurface>();
    // The twelfth drawing operation fails with the text "Out of paper", which the report must
    // carry.
    surface->FailAtOperation(12, "Out of paper");
    ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
    PrintHistory(ws, MixedOmniInputs());
    ASSERT_EQ(surface->Lines().size(), 12);  // eleven texts, then the job is killed
    EXPECT_EQ(surface->Lines().last(), "killdoc");
    EXPECT_FALSE(surface->Lines().contains("enddoc"));
    // Exactly one error message, titled "Error" and naming PrintHistory as the function.
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_EQ(ui_.services.messages().at(0).title, "Error");
    EXPECT_TRUE(ui_.services.messages().at(0).text.contains("Function: PrintHistory"));
    EXPECT_TRUE(ui_.services.messages().at(0).text.contains("Out of paper"));
}

TEST_F(ReadoutPrintoutTest, EquipmentTableFailureKillsTheJobAndReports) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    // A medium laser mounted through MountPlacedWithoutSlots at the rear right torso makes the
    // equipment table fail.
    MountPlacedWithoutSlots(ws, kMediumLaser, 9, LocRightTorsoRear);
    auto surface = std::make_shared<RecordingSurface>();
    ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
    PrintHistory(ws, WorkedExampleInputs());
    EXPECT_EQ(surface->Lines().last(), "killdoc");
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_TRUE(ui_.services.messages().at(0).text.contains("Function: PrintHistory"));
}

// A weapon waiting for slots is printed with the location "U" after the placed items, and
// the job ends.
TEST_F(ReadoutPrintoutTest, AWaitingWeaponIsPrintedWithoutALocation) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    MountWaiting(ws, kLRM10, 9, true);
    auto surface = std::make_shared<RecordingSurface>();
    ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
    PrintHistory(ws, WorkedExampleInputs());
    const QStringList lines = surface->Lines();
    EXPECT_EQ(lines.last(), "enddoc");
    EXPECT_TRUE(ui_.services.messages().isEmpty());
    // The texts of the table's last two rows: the placed laser, then the waiting launcher.
    QStringList texts;
    // Keeps each text's quoted part, from its first quote on, so rows can be compared without
    // positions.
    for (const QString& line : lines)
        if (line.startsWith("text ")) texts << line.mid(line.indexOf('"'));
    // The last medium laser row is the placed one just before the waiting launcher.
    const qsizetype laser = texts.lastIndexOf("\"Medium Laser\"");
    ASSERT_GE(laser, 0) << texts.join("\n").toStdString();
    // Eight texts: the laser's name, location, slots and tons, then the launcher with "U" and its
    // slots and tons from the weapon tables, each number padded with blanks.
    EXPECT_EQ(texts.mid(laser, 8),
              QStringList({"\"Medium Laser\"", "\"RA\"", "\" 1 \"", "\" 1 \"", "\"LRM-10\"", "\"U\"",
                           "\" " + QString::number(gGetWeaponCrits(kLRM10)) + " \"",
                           "\" " + QString::number(gGetWeaponTonnage(kLRM10)) + " \""}));
}

// A design without arms prints no arm structure row; every other row of the table stays.
TEST_F(ReadoutPrintoutTest, AnArmlessDesignPrintsNoArmStructure) {
    // Prints the worked example with the armless flag set as asked and returns every recorded
    // line.
    const auto printed = [](bool armless) {
        WindowlessWorkspace ws;
        BuildWorkedExample(ws);
        ws.CurrentMech().SetArmless(armless);
        auto surface = std::make_shared<RecordingSurface>();
        ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
        PrintHistory(ws, WorkedExampleInputs());
        return surface->Lines();
    };
    const auto rows = [](const QStringList& lines, const char* label) {
        // Counts the plain 10-point texts equal to the label; a bold text does not match, because
        // "bold" sits between the size and the quote.
        return lines.filter(QStringLiteral("10 \"%1\"").arg(QLatin1String(label))).size();
    };
    const QStringList withArms = printed(false), armless = printed(true);
    EXPECT_EQ(rows(withArms, "R/L Arm"), 1);
    EXPECT_EQ(rows(armless, "R/L Arm"), 0);
    // The other structure rows each still appear once.
    for (const char* label : {"Head", "R/L Torso", "R/L Leg"}) EXPECT_EQ(rows(armless, label), 1) << label;
    EXPECT_EQ(armless.last(), "enddoc");
}
