/*
 * Tests the battle-value listing. WriteBVListing walks a folder tree through a supplied reader,
 * writing a "Dir:" line for each folder and one BVListingLine for each file read into the log
 * started in SetUp. readFake replaces the mech reader, so the fixtures are plain text. The tests
 * check the log, the running-count callback, the messages shown and a stop request.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/Log.h"
#include "common/Progress.h"
#include "files/BVListing.h"
#include "support/TestSupport.h"

namespace {
// A stand-in reader: a file holds "name|model|bv", or anything else for an unreadable file.
bool readFake(const QString& path, MechListingEntry& entry, QString& reason) {
    // A file that cannot be opened fails without a reason. One that opens but does not split into
    // exactly three parts fails with "bad header". The BV part goes through toInt, so a non-number
    // becomes 0.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QStringList parts = QString::fromLatin1(f.readAll()).split(QLatin1Char('|'));
    if (parts.size() != 3) {
        reason = QStringLiteral("bad header");
        return false;
    }
    entry = MechListingEntry{parts[0], parts[1], qint16(parts[2].toInt())};
    return true;
}

class BVListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartLog());
        root = folder.path() + "/Mechs";
        for (const char* sub : {"Mechs", "Mechs/Empty", "Mechs/Sub", "Mechs/Sub/Deep"})
            ASSERT_TRUE(QDir(folder.path()).mkpath(sub));
    }
    void TearDown() override { gLogFile.clear(); }
    void put(const QString& relative, const QByteArray& bytes) { ASSERT_TRUE(folder.write(relative, bytes)); }
    // The log's lines after its first one.
    QStringList logLines() const {
        // A log ending in CRLF splits into a trailing empty element, which is dropped after the
        // first line.
        QStringList lines = QString::fromLatin1(folder.read("velkor.log")).split(QStringLiteral("\r\n"));
        lines.removeFirst();
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    TempAppFolder folder;
    ScriptedServicesFixture ui;
    QString root;
};

TEST(BVListingLine, WithAndWithoutModel) {
    EXPECT_EQ(BVListingLine({"Hallowrex", "HLW-6R", 1299}), "\tHLW-6R Hallowrex 1299");
    EXPECT_EQ(BVListingLine({"Skitra", "", 432}), "\tSkitra 432");
    EXPECT_EQ(BVListingLine({"Odd", "X", -5}), "\tX Odd -5");
}

TEST_F(BVListingTest, ListsAFolderTreeAndCountsOnlyFilesThatWereRead) {
    put("Mechs/a.zqm", "Alpha|MODEL-A|1000");
    put("Mechs/B.ZQM", "Beta||500");
    put("Mechs/notes.txt", "Gamma|G|1");
    put("Mechs/Empty/readme.txt", "x");
    put("Mechs/Sub/c.zqm", "broken");
    put("Mechs/Sub/d.zqm", "Delta|D|700");
    put("Mechs/Sub/Deep/e.zqm", "Echo|E|10");
    put("Mechs/Sub/Deep/f.zqm", "broken too");

    QList<qint32> counts;
    const qint32 total = WriteBVListing(root, readFake, nullptr, [&](qint32 c) { counts.append(c); });

    // Four files are read: a.zqm, B.ZQM (its extension matched regardless of case), d.zqm and
    // e.zqm. Neither broken file nor notes.txt is counted.
    EXPECT_EQ(total, 4);
    // The callback receives the running total after each folder holding mech files: 2, 3, 4. The
    // folder Empty gets no call and no Dir line.
    EXPECT_EQ(counts, (QList<qint32>{2, 3, 4}));
    EXPECT_EQ(logLines(), (QStringList{
                              "Dir: " + root,
                              "\tMODEL-A Alpha 1000",
                              "\tBeta 500",
                              "Dir: " + root + "/Sub",
                              "\tD Delta 700",
                              "Dir: " + root + "/Sub/Deep",
                              "\tE Echo 10",
                          }));
    // Only the unreadable first file of a folder is reported.
    ASSERT_EQ(ui.services.messages().size(), 1);
    const MessageRequest shown = ui.services.messages().first();
    EXPECT_EQ(shown.text, "Unable to open file: " + root + "/Sub/c.zqm\r\n\r\nReason: bad header");
    EXPECT_EQ(shown.title, AppTitle());
    EXPECT_EQ(shown.icon, MsgIcon::None);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
}

TEST_F(BVListingTest, AFolderWithoutMechFilesWritesNothing) {
    put("Mechs/notes.txt", "x");
    int calls = 0;
    EXPECT_EQ(WriteBVListing(root, readFake, nullptr, [&](qint32) { ++calls; }), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(BVListingTest, AStopRequestEndsTheListing) {
    put("Mechs/a.zqm", "Alpha|A|1");
    put("Mechs/b.zqm", "Beta|B|2");
    put("Mechs/Sub/c.zqm", "Gamma|C|3");
    Progress progress;
    // The stop is requested inside the first read, so that file is still listed but nothing after
    // it, not even b.zqm in the same folder.
    const MechListingReader stopAfterFirst = [&](const QString& p, MechListingEntry& e, QString& r) {
        progress.requestStop();
        return readFake(p, e, r);
    };
    EXPECT_EQ(WriteBVListing(root, stopAfterFirst, &progress), 1);
    EXPECT_EQ(logLines(), (QStringList{"Dir: " + root, "\tA Alpha 1"}));
}

}  // namespace
