/*
 * Tests the pilot file. WriteRecord and WritePilotFile produce the binary layout, and PilotList
 * reads and writes it as PiltData.Bin in the temporary app folder. Write drops nameless records,
 * deletes the file when none remain and reports failures in a message box. Load accepts versions 2
 * and 3, and on a missing, corrupt or wrong-version file leaves a single nameless record. The
 * PilotFile fixture gives each test its own folder, scripted UI services and list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "rules/Pilots.h"
#include "support/TestSupport.h"

namespace {
// Builds expected file bytes with the same writer the list uses. The version defaults to 3, the
// one Write produces.
QByteArray pilotBytes(const std::vector<PilotRecord>& pilots, qint16 version = 3) {
    BinaryWriter w;
    WritePilotFile(w, pilots, version);
    return w.data();
}

class PilotFile : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    PilotList pilots;
};

// Two named pilots, the list expected after compacting out the nameless record.
const std::vector<PilotRecord> kTwo = {{"P", 3, 4}, {"Q", 2, 5}};

TEST(PilotRecord, OneCharacterNameLayout) {
    BinaryWriter w;
    WriteRecord(w, PilotRecord{"A", 3, 4});
    // A record is a 16-bit little-endian name length, the name bytes, then two 16-bit
    // little-endian numbers. For "A", 3, 4 that gives 01 00, 41, 03 00, 04 00.
    EXPECT_EQ(w.data(), QByteArray::fromHex("0100"
                                            "41"
                                            "0300"
                                            "0400"));
}

TEST_F(PilotFile, CompactKeepsOrderAndWritesVersion3) {
    // Compact drops the nameless record and keeps the others in their order.
    pilots.Records() = {{"P", 3, 4}, {"", 1, 1}, {"Q", 2, 5}};
    pilots.Compact();
    EXPECT_EQ(pilots.Records(), kTwo);
    ASSERT_TRUE(pilots.Write());
    const QByteArray bytes = folder.read("PiltData.Bin");
    // A 30-byte header padded with blanks comes first, then version 3 and an upper bound of 1 as
    // 16-bit values. Two records give upper bound 1, the last index.
    EXPECT_EQ(bytes.left(30), QByteArray("Quorvalindrex Pilot File      "));
    EXPECT_EQ(bytes.mid(30, 4), QByteArray::fromHex("0300"
                                                    "0100"));
    EXPECT_EQ(bytes, pilotBytes(kTwo));
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(PilotFile, RoundTripReadsVersions2And3) {
    pilots.Records() = {{"", 0, 0}, {"Irmelin", 1, 2}, {"", 0, 0}, {"Torve", 4, 5}, {"Oss", 0, 1}};
    ASSERT_TRUE(pilots.Write());
    pilots.Records().clear();
    // Only the named records come back, since the nameless ones were dropped on write.
    pilots.Load();
    const std::vector<PilotRecord> expected = {{"Irmelin", 1, 2}, {"Torve", 4, 5}, {"Oss", 0, 1}};
    EXPECT_EQ(pilots.Records(), expected);

    // A version 2 file with the same records loads the same list.
    ASSERT_TRUE(folder.write("PiltData.Bin", pilotBytes(kTwo, 2)));
    pilots.Load();
    EXPECT_EQ(pilots.Records(), kTwo);
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(PilotFile, NoPilotsDeletesTheFileAndWritesNone) {
    ASSERT_TRUE(folder.write("PiltData.Bin", pilotBytes(kTwo)));
    // With only nameless records, Write deletes the existing file and still returns true. The list
    // becomes one empty record, the state Load gives with no file.
    pilots.Records() = {{"", 3, 3}, {"", 0, 0}};
    EXPECT_TRUE(pilots.Write());
    EXPECT_FALSE(QFile::exists(folder.file("PiltData.Bin")));
    ASSERT_EQ(pilots.Records().size(), 1u);
    pilots.Load();
    ASSERT_EQ(pilots.Records().size(), 1u);
    EXPECT_TRUE(pilots.Records()[0].Name.isEmpty());
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(PilotFile, UpperBoundMinusOneIsTheEmptyList) {
    // An empty record list is written with upper bound -1, which Load reads as no pilots.
    ASSERT_TRUE(folder.write("PiltData.Bin", pilotBytes({})));
    pilots.Records() = kTwo;
    pilots.Load();
    ASSERT_EQ(pilots.Records().size(), 1u);
    EXPECT_TRUE(pilots.Records()[0].Name.isEmpty());
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(PilotFile, BadFilesGiveTheirMessageAndAnEmptyList) {
    const QByteArray good = pilotBytes(kTwo);
    QByteArray minusTwo = good;
    // Bytes 32 and 33 hold the upper bound little-endian, so FE FF is -2 and FF 7F is 32767, and
    // both are refused. Byte 34 is the first record's name length.
    minusTwo[32] = char(0xFE);
    minusTwo[33] = char(0xFF);
    QByteArray huge = good;
    huge[32] = char(0xFF);
    huge[33] = char(0x7F);
    QByteArray longName = good;
    longName[34] = char(0x40);  // first name length 64, far past the end
    const char* corrupt = "The Pilot Data database is corrupt. Pilot data will not be read.";
    const char* wrong = "The Pilot Data database is of the wrong version. Pilot data will not be read.";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* title;
        const char* text;
    };
    // A bad header, a short file, a bad bound or an overlong name counts as corrupt. A well-formed
    // file of version 1 or 4 gets the wrong-version message instead. Each case starts from a stale
    // list to show that Load replaces it.
    const Case cases[] = {
        {"header case", QByteArray(good).replace("Pilot File", "pilot file"), "Pilot Datafile Corrupt",
         corrupt},
        {"cut after header", good.left(32), "Pilot Datafile Corrupt", corrupt},
        {"cut in last record", good.left(good.size() - 1), "Pilot Datafile Corrupt", corrupt},
        {"upper bound -2", minusTwo, "Pilot Datafile Corrupt", corrupt},
        {"upper bound 32767", huge, "Pilot Datafile Corrupt", corrupt},
        {"name past the end", longName, "Pilot Datafile Corrupt", corrupt},
        {"version 1", pilotBytes(kTwo, 1), "Invalid Pilot Datafile", wrong},
        {"version 4", pilotBytes(kTwo, 4), "Invalid Pilot Datafile", wrong},
    };
    for (const Case& c : cases) {
        // Messages are cleared per case, so each case must raise exactly one.
        ui.services.clear();
        ASSERT_TRUE(folder.write("PiltData.Bin", c.bytes));
        pilots.Records() = {{"stale", 1, 1}};
        pilots.Load();
        ASSERT_EQ(pilots.Records().size(), 1u) << c.name;
        EXPECT_TRUE(pilots.Records()[0].Name.isEmpty()) << c.name;
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1) << c.name;
        EXPECT_EQ(msgs[0].title, c.title) << c.name;
        EXPECT_EQ(msgs[0].text, c.text) << c.name;
        EXPECT_EQ(msgs[0].icon, MsgIcon::Critical) << c.name;
    }
}

// No file at all is not an error: there is no message and the list becomes one empty record.
TEST_F(PilotFile, MissingFileIsSilent) {
    pilots.Records() = kTwo;
    pilots.Load();
    ASSERT_EQ(pilots.Records().size(), 1u);
    EXPECT_TRUE(pilots.Records()[0].Name.isEmpty());
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

// A writable folder that cannot take the file (also for root, whom permissions do not stop):
// the failure is told in plain words with the path and the reason, the old file stays as it
// was and the list stays in memory (compacted).
TEST_F(PilotFile, AFolderThatCannotBeWrittenSaysSoAndKeepsTheList) {
    ASSERT_TRUE(folder.write("PiltData.Bin", pilotBytes(kTwo)));
    ASSERT_TRUE(folder.write("blocker", "a file, not a folder"));
    // With no pilots left the pilot file is deleted: here a folder stands in its place, in a
    // program folder of its own (whose pilot file would otherwise be written over).
    ASSERT_TRUE(QDir().mkpath(folder.file("stuck/PiltData.Bin/inside")));
    struct Case {
        const char* name;
        QString program, writable;
        std::vector<PilotRecord> pilots;  // the list to write
        std::vector<PilotRecord> kept;    // the list in memory afterwards
    } cases[] = {
        {"a folder inside a file",
         folder.path(),
         folder.file("blocker/pilots"),
         {{"New", 0, 0}, {"", 0, 0}, {"Old", 1, 2}},
         {{"New", 0, 0}, {"Old", 1, 2}}},
        {"a folder that does not exist",
         folder.path(),
         folder.file("no/such/folder"),
         {{"New", 0, 0}},
         {{"New", 0, 0}}},
        {"a pilot file that cannot be deleted",
         folder.file("stuck"),
         folder.file("stuck"),
         {{"", 0, 0}},
         {{"", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.services.clear();
        AppPaths::setProgramFolder(c.program);
        AppPaths::setWritableFolder(c.writable);
        pilots.Records() = c.pilots;
        const bool written = pilots.Write();
        // Folders are restored before any check, so a failed assertion leaves the fixture's folder
        // in place for what follows.
        AppPaths::setProgramFolder(folder.path());
        AppPaths::setWritableFolder(folder.path());
        EXPECT_FALSE(written);
        // The original file must still hold the two pilots, and the blocking folder must still
        // stand.
        EXPECT_EQ(folder.read("PiltData.Bin"), pilotBytes(kTwo));
        EXPECT_TRUE(QFileInfo(folder.file("stuck/PiltData.Bin")).isDir());
        EXPECT_EQ(pilots.Records(), c.kept);
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_EQ(msgs[0].title, "Unable to save");
        EXPECT_EQ(msgs[0].icon, MsgIcon::Critical);
        // The expected opening is the text, a blank line, the path in the writable folder, a blank
        // line, then "Reason: ". The next checks require some reason text after it and no "Error
        // Number".
        const QString opening = "Unable to save the pilot list to:\r\n\r\n" +
                                QDir(c.writable).filePath("PiltData.Bin") + "\r\n\r\nReason: ";
        EXPECT_TRUE(msgs[0].text.startsWith(opening)) << msgs[0].text.toStdString();
        EXPECT_GT(msgs[0].text.size(), opening.size()) << "a reason is given";
        EXPECT_FALSE(msgs[0].text.contains("Error Number")) << msgs[0].text.toStdString();
    }
}

}  // namespace
