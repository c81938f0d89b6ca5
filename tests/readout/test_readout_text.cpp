// The readout text: the fitting and wrapping helpers, the number forms and the whole text of
// three designs against files written by hand.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/FileDialogs.h"
#include "readout/ReadoutExport.h"
#include "readout/ReadoutText.h"
#include "support/Golden.h"
#include "support/ReadoutFixture.h"

using namespace Readout;

struct FitCase {
    const char* text;
    int width;
    const char* expected;
};

class FitToWidthTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToWidthTest, StretchesOrShrinksTheRightmostGap) {
    EXPECT_EQ(FitToWidth(QString::fromLatin1(GetParam().text), GetParam().width),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FitToWidthTest,
                         ::testing::Values(FitCase{"Weapons and Ammo Location", 45,
                                                   "Weapons and Ammo                     Location"},
                                           FitCase{"abc def", 7, "abc def"},  // exact width
                                           FitCase{"a b  c", 4, "a bc"},      // rightmost blanks go first
                                           FitCase{"a b", 6, "a    b"},       // pad after the rightmost blank
                                           FitCase{"abcdef", 3, "abcdef"},  // longer, no blank: as it stands
                                           FitCase{"a b", 1, "ab"},         // longer, blanks run out
                                           FitCase{"word", 8, "word"},      // shorter, no blank
                                           FitCase{"", 3, ""}, FitCase{"trail ", 8, "trail   "}));

struct SplitCase {
    QString text;
    int width;
    QString expected;
};

class SplitAtHardReturnTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtHardReturnTest, TakesTheNextLine) {
    EXPECT_EQ(SplitAtHardReturn(GetParam().text, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitAtHardReturnTest,
    ::testing::Values(SplitCase{"[HARD RETURN]rest", 10, "[HARD RETURN]"},
                      SplitCase{"short", 10, "short"},                      // shorter than the width
                      SplitCase{"aaaa bbbb c", 10, "aaaa bbbb "},           // cut after the rightmost blank
                      SplitCase{"aaaa bbbbb", 10, "aaaa "},                 // exactly the width: still cut
                      SplitCase{"aaaaaaaaaaaa bb", 10, "aaaaaaaaaaaa bb"},  // no blank within the width
                      SplitCase{"ab[HARD RETURN]cd", 20, "ab"},             // cut before the marker
                      SplitCase{"a b c d e f[HARD RETURN]", 10, "a b c d e "}));

TEST(ReadoutWrapping, ParagraphsIndentsAndBreaks) {
    const QString blanks7 = QString(7, ' ');
    // One short line.
    EXPECT_EQ(WrapHistoryText("  Short."), QStringList({blanks7 + "Short."}));
    // A typed empty line between paragraphs gives no empty line; two give a line of seven blanks.
    EXPECT_EQ(WrapHistoryText("One.\r\n\r\nTwo."), QStringList({blanks7 + "One.", blanks7 + "Two."}));
    EXPECT_EQ(WrapHistoryText("One.\r\n\r\n\r\n\r\nTwo."),
              QStringList({blanks7 + "One.", blanks7, blanks7 + "Two."}));
    // A single line break reaches the line unchanged.
    EXPECT_EQ(WrapHistoryText("One\r\nTwo"), QStringList({blanks7 + "One\r\nTwo"}));
    // A text ending with a double line break ends with a line of blanks.
    EXPECT_EQ(WrapHistoryText("End.\r\n\r\n"), QStringList({blanks7 + "End.", blanks7}));
    // A first word longer than the line: a line of the indent, then the rest as one line.
    const QString word(75, 'w');
    EXPECT_EQ(WrapHistoryText(word + " and more"), QStringList({blanks7, "   " + word + " and more"}));
    // A last single character is written as its own line.
    const QString text = QString(65, 'x') + " z";  // 4 + 65 + 2 = 71 characters
    EXPECT_EQ(WrapHistoryText(text), QStringList({blanks7 + QString(65, 'x') + " ", "   z"}));
}

TEST(ReadoutNumbers, NumberItemsAndTitles) {
    EXPECT_EQ(NumberItem(5), " 5 ");
    EXPECT_EQ(NumberItem(-2), "-2 ");
    EXPECT_EQ(NumberItem(0.5), " .5 ");
    EXPECT_EQ(NumberItem(12.0), " 12 ");
    EXPECT_EQ(NumberItem(-0.25), "-.25 ");
    EXPECT_EQ(NumberItem(6.5), " 6.5 ");
}

class ReadoutTextTest : public ReadoutFixture {};

TEST_F(ReadoutTextTest, HeaderPartsOfTheDesign) {
    Mech design;
    MechFields& f = design.Fields();
    f.MechName = f.MechModel = "Example";
    EXPECT_EQ(TitleText(design), "Example");
    f.MechModel = "EX-1";
    EXPECT_EQ(TitleText(design), "EX-1 Example");
    f.CASE = {0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(CaseText(design), "");
    f.CASE = {0, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(CaseText(design), "with CASE II");
    f.CASE = {0, 2, 0, 0, 1, 0, 0};
    EXPECT_EQ(CaseText(design), "with CASE and CASE II");
    f.Walking = 4;
    f.MASC = true;
    EXPECT_EQ(WalkingText(design), "4[8]");
    f.Supercharger = true;
    EXPECT_EQ(WalkingText(design), "4[10]");
    f.Walking = 5;
    EXPECT_EQ(WalkingText(design), "5[12]");
    f.Walking = 4;
    f.Running = 6;
    f.ArmorType = 7;
    f.PatchworkHardend = true;
    EXPECT_EQ(PrintedRunning(design), 5);
    f.TechBase = 4;
    f.TechLevel = 3;
    EXPECT_EQ(TechnologyText(design), "Mixed (Clan Chassis) - Level 3");
    EXPECT_EQ(EngineSuffix(13), " Light");
    EXPECT_EQ(ArmamentLine({"1", "Medium Laser", "UnKnown", 1}), "   1 Medium Laser");
    EXPECT_EQ(ArmamentLine({"2", "Medium Laser", "unknown", 1}), "   2 Medium Lasers");
    EXPECT_EQ(ArmamentLine({"3", "AC/10", "Brask", 2}), "   3 Brask AC/10s");
}

struct GoldenCase {
    const char* file;
    void (*build)(DesignWorkspace&);
    ReadoutInputs (*inputs)();
};

class ReadoutGoldenTest : public ReadoutFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ReadoutGoldenTest, TextMatchesTheHandCheckedFile) {
    WindowlessWorkspace ws;
    GetParam().build(ws);
    QString error;
    const QByteArray text = ReadoutFileBytes(ReadoutLines(ws, GetParam().inputs(), &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    WriteGoldenIfAsked(text, QString::fromLatin1(GetParam().file));
    ExpectSameText(text, Golden(QString::fromLatin1(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ReadoutGoldenTest,
    ::testing::Values(GoldenCase{"worked-example.txt", &ReadoutFixture::BuildWorkedExample,
                                 &ReadoutFixture::WorkedExampleInputs},
                      GoldenCase{"mixed-omni.txt", &ReadoutFixture::BuildMixedOmni,
                                 &ReadoutFixture::MixedOmniInputs},
                      GoldenCase{"quad.txt", &ReadoutFixture::BuildQuad, &ReadoutFixture::QuadInputs}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.')) == "worked-example"
                   ? std::string("WorkedExample")
                   : (name[0] == 'm' ? std::string("MixedOmni") : std::string("Quad"));
    });

// A design without arms has no arm structure to list: the worked example made armless lists
// every other location as before and no "R/L Arm" row.
TEST_F(ReadoutTextTest, AnArmlessDesignListsNoArmStructure) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    QString error;
    const QStringList withArms = ReadoutLines(ws, WorkedExampleInputs(), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ws.CurrentMech().SetArmless(true);
    const QStringList armless = ReadoutLines(ws, WorkedExampleInputs(), &error);
    const auto rows = [](const QStringList& lines, const QString& start) {
        return lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(start)))
            .size();
    };
    EXPECT_EQ(rows(withArms, "R/L Arm"), 1);
    EXPECT_EQ(rows(armless, "R/L Arm"), 0);
    for (const char* row : {"Head", "Center Torso", "R/L Torso", "R/L Leg"})
        EXPECT_EQ(rows(armless, row), rows(withArms, row)) << row;
    EXPECT_EQ(armless.size(), withArms.size() - 1);
}

class ReadoutExportTest : public ReadoutFixture {
protected:
    QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    CommonDialog dialog;
};

TEST_F(ReadoutExportTest, UnsavedDesignIsRefusedWithoutADialog) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    ExportHistoryCommand(ws, false, WorkedExampleInputs(), dialog);
    ASSERT_EQ(ui_.services.shown.size(), 1);
    EXPECT_EQ(ui_.services.shown[0].message.text, "You can not export an unsaved mech.");
    EXPECT_EQ(ui_.services.shown[0].message.title, "Unable to export");
    EXPECT_EQ(ui_.services.shown[0].message.icon, MsgIcon::Information);
}

TEST_F(ReadoutExportTest, DialogProposesTheDesignsNameAndCancelWritesNothing) {
    WindowlessWorkspace ws;
    BuildMixedOmni(ws);
    ExportHistoryCommand(ws, true, MixedOmniInputs(), dialog);
    ASSERT_EQ(ui_.services.shown.size(), 1);
    const FileDialogRequest& r = ui_.services.shown[0].file;
    EXPECT_EQ(r.title, "Export");
    EXPECT_EQ(r.fileName, "Warden (Prime).txt");
    EXPECT_EQ(r.folder, "/designs/");
    EXPECT_FALSE(r.confirmOverwrite);  // the program asks its own question

    WindowlessWorkspace fresh;
    EXPECT_EQ(ReadoutDefaultFileName(fresh), "");
}

TEST_F(ReadoutExportTest, ExistingFileIsReplacedOnlyOnYesAndOnlyByAWholeFile) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    const QString path = dir.filePath("Example.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ui_.services.fileAnswers = {"  " + path + " ", path};
    ui_.services.messageAnswers = {MsgResult::No, MsgResult::Yes};
    EXPECT_FALSE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(ui_.services.messages().at(0).text,
              "This file already exists, would you like to overwrite it?");
    EXPECT_EQ(ui_.services.messages().at(0).title, "Overwrite?");
    EXPECT_EQ(ui_.services.messages().at(0).buttons, MsgButtons::YesNo);
    EXPECT_TRUE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    EXPECT_EQ(Read(path), Golden("worked-example.txt"));
}

TEST_F(ReadoutExportTest, FailedWriteIsReportedAndLeavesWhatWasThere) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    const QString path = dir.filePath("Blocked.txt");
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    ui_.services.fileAnswers = {path};
    ui_.services.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    EXPECT_FALSE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    ASSERT_EQ(ui_.services.messages().size(), 2);
    EXPECT_EQ(ui_.services.messages().at(1).title, "Unable to export");
    EXPECT_TRUE(ui_.services.messages().at(1).text.contains(path));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}

// A design with a weapon waiting for slots ahead of placed items in its weapon list (as an
// armless open leaves one): the exported readout lists every item, the waiting weapon with
// the location "U"; the equipment table's lines are the same as without it.
TEST_F(ReadoutExportTest, AWaitingWeaponIsListedAndEveryItemAfterItToo) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    MechFields& f = ws.CurrentMech().Fields();
    MountWaiting(ws, kLRM10, 7, true);
    Mount(ws, kAC10, 8, {{4, 0, 7}});
    f.CASE[4] = 1;
    f.MASC = true;
    f.MASCSize = 2;
    f.MASCTonnage = 2;
    Item(ws, 1, 0, 2, "MASC", "cMASC1");

    const QString path = dir.filePath("Waiting.txt");
    ui_.services.fileAnswers = {path};
    EXPECT_TRUE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    EXPECT_TRUE(ui_.services.messages().isEmpty()) << ui_.services.messageTexts().join("\n").toStdString();
    const QStringList lines = QString::fromLatin1(Read(path)).split("\r\n");
    const auto lineOf = [&lines](const QString& start) {
        for (const QString& l : lines)
            if (l.startsWith(start)) return l.simplified();
        return QString("<no line>");
    };
    EXPECT_EQ(lineOf("Medium Laser"), "Medium Laser RA 1 1");
    EXPECT_EQ(lineOf("AC/10"),
              QString("AC/10 RT %1 %2").arg(gGetWeaponCrits(kAC10)).arg(gGetWeaponTonnage(kAC10)));
    EXPECT_EQ(lineOf("CASE"), "CASE RT 1 0.5");
    EXPECT_EQ(lineOf("MASC"), "MASC LT 2 2");
    EXPECT_EQ(lineOf("LRM-10"),
              QString("LRM-10 U %1 %2").arg(gGetWeaponCrits(kLRM10)).arg(gGetWeaponTonnage(kLRM10)));
    // The waiting weapon's line is the last.
    EXPECT_TRUE(lines.at(lines.size() - 2).startsWith("LRM-10")) << lines.join("\n").toStdString();
}

// A damaged design whose equipment table cannot be filled (a placed weapon outside the body
// locations): the export is reported and writes nothing; a file already there stays.
TEST_F(ReadoutExportTest, AnEquipmentTableThatCannotBeFilledWritesNothing) {
    WindowlessWorkspace ws;
    BuildWorkedExample(ws);
    MountPlacedWithoutSlots(ws, kLRM10, 7, LocRightTorsoRear, true);
    const QString fresh = dir.filePath("Fresh.txt");
    const QString old = dir.filePath("Old.txt");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ui_.services.fileAnswers = {fresh, old};
    ui_.services.messageAnswers = {MsgResult::Ok, MsgResult::Yes, MsgResult::Ok};
    EXPECT_FALSE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(ExportHistory(ws, WorkedExampleInputs(), dialog));
    EXPECT_EQ(Read(old), "old");
    const QStringList told = ui_.services.messageTexts();
    ASSERT_EQ(told.size(), 3) << told.join("\n").toStdString();
    EXPECT_TRUE(told.at(0).contains("Function: ExportHistory")) << told.at(0).toStdString();
    EXPECT_TRUE(told.at(2).contains("Function: ExportHistory")) << told.at(2).toStdString();
}
