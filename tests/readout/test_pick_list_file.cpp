// Reading and writing the pick-list files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "readout/PickListFile.h"
#include "support/TestSupport.h"

// One parse case: a name used for the test's name, the file's raw bytes and the entries expected
// from them.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    QStringList entries;
};

class PickListParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PickListParse, ReadsEveryLineAsAnEntry) {
    EXPECT_EQ(ParsePickList(GetParam().bytes), GetParam().entries);
}

// Both CRLF and bare LF end a line, and a last line without an ending is still an entry. Empty
// lines, blanks and duplicates are kept as they stand. A lone CR does not end a line, and the
// bytes are decoded as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Files, PickListParse,
    ::testing::Values(ParseCase{"Empty", "", {}}, ParseCase{"CrLf", "B\r\nA\r\n", {"B", "A"}},
                      ParseCase{"LfOnly", "B\nA\n", {"B", "A"}},
                      ParseCase{"LastLineWithoutEnd", "A\r\nB", {"A", "B"}},
                      ParseCase{"EmptyLinesAndBlanksKept", "\r\n  A \r\n\r\n", {"", "  A ", ""}},
                      ParseCase{"DuplicatesKept", "A\r\nA\r\n", {"A", "A"}},
                      ParseCase{"LoneCrStaysInTheEntry", "A\rB\r\n", {QStringLiteral("A\rB")}},
                      ParseCase{"Windows1252",
                                "Caf\xe9\r\n\x80uro\r\n",
                                {QStringLiteral("Caf\u00e9"), QStringLiteral("\u20acuro")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The write keeps the given order, with CRLF line ends and Windows-1252 bytes ("é" becomes one
// byte). The read sorts without regard to case, with the empty entry first and "Alpha" ahead of
// "alpha".
TEST(PickListFile, WritesCrLfWindows1252AndReadsBackSorted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.dat");
    const QStringList entries = {"zeta", "Caf\u00e9", "", "alpha", "Alpha"};
    ASSERT_TRUE(WritePickList(path, entries));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("zeta\r\nCaf\xe9\r\n\r\nalpha\r\nAlpha\r\n"));
    const PickListRead read = ReadPickList(path);
    EXPECT_TRUE(read.exists);
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_EQ(read.entries, QStringList({"", "Alpha", "alpha", "Caf\u00e9", "zeta"}));
}

// A missing file is not an error: it reads as an empty list with exists false.
TEST(PickListFile, MissingFileIsAnEmptyListWithoutError) {
    QTemporaryDir dir;
    const PickListRead read = ReadPickList(dir.filePath("none.dat"));
    EXPECT_FALSE(read.exists);
    EXPECT_TRUE(read.entries.isEmpty());
    EXPECT_TRUE(read.error.isEmpty());
}

TEST(PickListFile, FailedWriteReportsAndLeavesWhatIsThere) {
    QTemporaryDir dir;
    // A folder where the file should be: nothing can replace it.
    const QString path = dir.filePath("list.dat");
    // A folder blocks the file's path. The write fails with an error text and the folder stays in
    // place. A path whose parent folder is missing also fails.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    QString error;
    EXPECT_FALSE(WritePickList(path, {"New"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
    EXPECT_FALSE(WritePickList(dir.filePath("missing/list.dat"), {"New"}, &error));
}

// Each shipped list ends with CRLF and uses CRLF for every line break (as many "\n" as "\r\n").
// Each holds "Unknown" and at least three entries. Its file order is already sorted, since parsing
// the raw bytes gives the same list as the sorting read.
TEST(PickListFile, ShippedListsHoldUnknownInTheirFileForm) {
    for (const char* name : {"manufact.dat", "location.dat", "engines.dat", "armor.dat", "chassis.dat",
                             "comsys.dat", "jumpjet.dat", "targsys.dat"}) {
        const QString path = BuiltBinFolder() + "/" + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name;
        const PickListRead read = ReadPickList(path);
        EXPECT_TRUE(read.entries.contains("Unknown")) << name;
        EXPECT_GE(read.entries.size(), 3) << name;
        EXPECT_EQ(ParsePickList(bytes), read.entries) << name << ": written sorted";
    }
}
