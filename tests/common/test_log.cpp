/*
 * Checks the logging helpers: the fixed opening and closing lines, StartLog replacing the log file
 * and WriteLog appending lines ending in CR LF, the verbose switch, the eight-bit encoding, the
 * parm.txt switches read by TParamPresent, and the text and destinations of error reports. LogTest
 * clears the shared globals gLogFile and gVerboseLog before and after each test and pins the
 * default locale to C. ScriptedServicesFixture supplies `services`, which records requested
 * message boxes and event yields. StartLog has to run before WriteLog can land a line, because
 * WriteLog fails while gLogFile is empty.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "support/TestSupport.h"

namespace {
// Each test gets a fresh folder, the C (English) locale and a clean log state.
class LogTest : public ::testing::Test, public ScriptedServicesFixture {
protected:
    // Both globals outlive a test, so each test starts with no log file and verbose off; the C
    // locale keeps the month names in LogStartLine's text independent of the machine's language.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        gLogFile.clear();
        gVerboseLog = false;
    }
    // Sets the default locale to the system one rather than to whatever it was before SetUp ran.
    void TearDown() override {
        gLogFile.clear();
        gVerboseLog = false;
        QLocale::setDefault(QLocale::system());
    }
    // Each test gets its own folder; the log and parm.txt are looked up inside it, as the expected
    // path folder.file("velkor.log") in the start test shows.
    TempAppFolder folder;
};

// Day, hour, minute and second are all below ten, so the expected text proves each is padded to
// two digits.
const QDateTime kMorning(QDate(2026, 3, 4), QTime(8, 5, 9));
const QDateTime kEvening(QDate(2026, 12, 14), QTime(17, 30, 0));

// The date is the full month name, a two-digit day, a comma with no following space and the year,
// then "at" and a 24-hour time, as the evening value's 17:30:00 shows.
TEST_F(LogTest, FirstAndClosingLines) {
    EXPECT_EQ(LogStartLine(kMorning),
              QStringLiteral(
                  "Logging initialized for Oskerwynde's The Quorvalindrex on March 04,2026 at 08:05:09"));
    EXPECT_EQ(LogCloseLine(kEvening), QStringLiteral("Logging closed on December 14,2026 at 17:30:00"));
}

// A log left by an earlier run is replaced, not appended to; a CR LF inside one WriteLog call
// yields two lines, every line ends in CR LF, and CloseLog appends the closing line last.
TEST_F(LogTest, StartRecreatesTheLogAndLinesAreAppended) {
    ASSERT_TRUE(folder.write("velkor.log", "old run\r\n"));
    ASSERT_TRUE(StartLog(kMorning));
    EXPECT_EQ(gLogFile, folder.file("velkor.log"));
    EXPECT_TRUE(WriteLog("one"));
    EXPECT_TRUE(WriteLog("two\r\nthree"));
    EXPECT_TRUE(CloseLog(kEvening));
    EXPECT_EQ(
        folder.read("velkor.log"),
        QByteArray("Logging initialized for Oskerwynde's The Quorvalindrex on March 04,2026 at 08:05:09\r\n"
                   "one\r\ntwo\r\nthree\r\n"
                   "Logging closed on December 14,2026 at 17:30:00\r\n"));
}

// WriteLog returns false before StartLog; VerboseLog writes only while gVerboseLog is set, and
// DebugTrace leaves the log file unchanged.
TEST_F(LogTest, NothingIsWrittenWithoutALogOrWithoutTheVerboseSwitch) {
    EXPECT_FALSE(WriteLog("before start"));
    ASSERT_TRUE(StartLog(kMorning));
    VerboseLog("hidden");
    gVerboseLog = true;
    VerboseLog("shown");
    const QByteArray log = folder.read("velkor.log");
    EXPECT_FALSE(log.contains("hidden"));
    EXPECT_TRUE(log.endsWith("shown\r\n"));
    DebugTrace("Processing: Form_Load");
    EXPECT_EQ(folder.read("velkor.log"), log);
    EXPECT_EQ(services.eventYields, 0);  // neither the writers nor the trace pump events
}

// The euro sign must come out as the single byte 0x80 and the accented e as 0xE9, so the text is
// not written as UTF-8, which would use several bytes for each.
TEST_F(LogTest, TextsAreWrittenInTheEightBitCodePage) {
    ASSERT_TRUE(StartLog(kMorning));
    WriteLog(QStringLiteral("caf\u00e9 \u20ac"));
    EXPECT_TRUE(folder.read("velkor.log").endsWith(QByteArray("caf\xe9 \x80\r\n")));
}

// A path inside a folder that does not exist makes the write fail, and WriteLog reports that by
// returning false.
TEST_F(LogTest, UnwritableLogReportsFailure) {
    gLogFile = folder.file("no-such-folder/velkor.log");
    EXPECT_FALSE(WriteLog("x"));
    // The reporter passes over a log it cannot write and does not report again.
    ReportError("Main", false, true, {kErrFileIO, "File I/O error"});
    EXPECT_TRUE(services.shown.isEmpty());
}

// Lines of parm.txt may end in CR LF or a bare LF, and the last line counts without an ending; a
// switch matches only a whole line, case ignored but blanks kept, so "Verbose" misses "verboselog"
// and the empty name matches nothing.
TEST_F(LogTest, SwitchesFileComparesWholeLinesWithoutCase) {
    EXPECT_FALSE(TParamPresent("VerboseLog"));  // no file: every switch is off
    ASSERT_TRUE(folder.write("parm.txt", "verboselog\r\nMux Saving \r\n Show Tools\nLast"));
    EXPECT_TRUE(TParamPresent("VerboseLog"));
    EXPECT_TRUE(TParamPresent("VERBOSELOG"));
    EXPECT_FALSE(TParamPresent("Mux Saving"));  // trailing blank in the file
    EXPECT_TRUE(TParamPresent("Mux Saving "));
    EXPECT_FALSE(TParamPresent("Show Tools"));  // leading blank in the file
    EXPECT_TRUE(TParamPresent("last"));
    EXPECT_FALSE(TParamPresent("Verbose"));
    EXPECT_FALSE(TParamPresent(""));
}

// Once the writable folder has a parm.txt, only that copy is read; the program folder's copy is
// used only while the writable folder has none.
TEST_F(LogTest, SwitchesFileIsFoundInTheProgramFolderToo) {
    TempAppFolder writable;  // a second folder as the writable one
    AppPaths::setProgramFolder(folder.path());
    AppPaths::setWritableFolder(writable.path());
    ASSERT_TRUE(folder.write("parm.txt", "Show Tools\r\n"));
    EXPECT_TRUE(TParamPresent("show tools"));
    ASSERT_TRUE(writable.write("parm.txt", "Mux Saving\r\n"));
    EXPECT_FALSE(TParamPresent("show tools"));  // the writable folder's copy wins
    EXPECT_TRUE(TParamPresent("mux saving"));
}

// ErrorReportText joins a fixed paragraph, a blank line and three tab-indented lines with CR LF;
// its third argument switches to the alternate contact sentence. ReportError's two flags choose a
// message box and a log write independently.
TEST_F(LogTest, ErrorReportTextAndWhereItGoes) {
    const ErrorInfo error{kErrSubscriptOutOfRange, "Subscript out of range"};
    const QString expected = QStringLiteral(
        "A problem has occurred. Your application may now be unstable. Please contact Oskerwynde by sending "
        "email "
        "to: support@quorvalindrex.example. Please include the following information:\r\n\r\n"
        "\tFunction: Main\r\n\tError Number: 9\r\n\tError Description: Subscript out of range");
    EXPECT_EQ(ErrorReportText("Main", error), expected);
    const QString alt = ErrorReportText("zReplace", error, true);
    EXPECT_TRUE(
        alt.contains("Please contact Velkor Software by sending email to: support@velkor-software.example."));

    ASSERT_TRUE(StartLog(kMorning));
    const QByteArray started = folder.read("velkor.log");

    ReportError("Main", false, false, error);  // nothing visible
    EXPECT_TRUE(services.shown.isEmpty());
    EXPECT_EQ(folder.read("velkor.log"), started);

    ReportError("Main", true, false, error);
    ASSERT_EQ(services.shown.size(), 1);
    const MessageRequest& box = services.shown.at(0).message;
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(folder.read("velkor.log"), started);

    ReportError("Main", false, true, error);  // five lines in the log, no box
    EXPECT_EQ(services.shown.size(), 1);
    const QList<QByteArray> lines = folder.read("velkor.log").mid(started.size()).split('\n');
    ASSERT_EQ(lines.size(), 6);  // five lines and the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].startsWith("A problem has occurred."));
    EXPECT_EQ(lines[1], QByteArray("\r"));
    EXPECT_EQ(lines[2], QByteArray("\tFunction: Main\r"));
    EXPECT_EQ(lines[3], QByteArray("\tError Number: 9\r"));
    EXPECT_EQ(lines[4], QByteArray("\tError Description: Subscript out of range\r"));

    // ReportErrorAlt shows the alternate contact text in the box and still names its function in
    // the log.
    ReportErrorAlt("MakeBV", true, true, error);
    EXPECT_TRUE(services.shown.last().message.text.contains("Velkor Software"));
    EXPECT_TRUE(folder.read("velkor.log").contains("Function: MakeBV"));
}

}  // namespace
