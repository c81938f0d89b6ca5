/*
 * Tests that MakeBVDataFile writes a 1168-byte Battle Value file from the built-in factors and
 * updates the running tables on success, while any failure leaves both the tables and the file on
 * disk as they were. Each test saves the global tables and the Battle Value flag in a
 * BVTablesGuard, whose destructor puts them back even when an assertion ends the test early. Round
 * trips go through LoadBVData or ParseBVData, so the generator and the loader must agree on the
 * layout.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/BVGenerator.h"
#include "support/TestSupport.h"

namespace {
struct BVTablesGuard {
    BVTables saved = BVTables::current();
    bool enabled = gBVEnabled;
    ~BVTablesGuard() {
        saved.makeCurrent();
        gBVEnabled = enabled;
    }
};

// Tests rely on every entry of a default BVTables being 0, as the engine[0] check after a failed
// write shows.
BVTables zeroTables() { return BVTables{}; }
}  // namespace

TEST(BVGenerator, WritesTheFileTheLoaderAcceptsAndUpdatesTheTables) {
    BVTablesGuard guard;
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    BVTables start = zeroTables();
    // Speed factors 0 and 1 are set to non-zero values to show that the generator keeps them while
    // it replaces the rest.
    start.speed[0] = 0.3;
    start.speed[1] = 0.4;
    start.engine[0] = 9.0;  // a built-in value replaces it
    start.makeCurrent();
    gBVEnabled = false;

    QString error;
    ASSERT_TRUE(MakeBVDataFile(folder.file("bvdata.bin"), &error)) << error.toStdString();
    const QByteArray bytes = folder.read("bvdata.bin");
    // The same size as kBVDataFileSize, which the loader requires exactly.
    EXPECT_EQ(bytes.size(), 1168);
    EXPECT_EQ(bytes.left(30), QByteArray("Quorvalindrex BV Data File    "));

    // The running tables hold the built-in values, speed 0 and 1 kept.
    EXPECT_EQ(BVTables::current().engine[0], 1.5);
    EXPECT_EQ(BVTables::current().speed[0], 0.3);
    EXPECT_EQ(BVTables::current().speed[1], 0.4);
    EXPECT_EQ(BVTables::current().speed[2], 0.65);
    EXPECT_EQ(BVTables::current().speed[25], 3.74);
    EXPECT_EQ(BVTables::current().targetMove[5], 1.5);
    EXPECT_EQ(BVTables::current().skills[63], (PilotSkillEntry{7, 7, 0.49}));
    EXPECT_FALSE(gBVEnabled);  // the generator does not switch Battle Value on

    // The start-up loader reads exactly these tables back.
    const BVTables written = BVTables::current();
    // The tables are cleared before loading, so matching values can only have come from the file.
    zeroTables().makeCurrent();
    LoadBVData();
    EXPECT_TRUE(gBVEnabled);
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_EQ(BVTables::current().engine, written.engine);
    EXPECT_EQ(BVTables::current().speed, written.speed);
    EXPECT_EQ(BVTables::current().targetMove, written.targetMove);
    EXPECT_EQ(BVTables::current().skills, written.skills);
}

// With zeroed tables, speed factors 0 and 1 are written as 0 while speed[3] still gets the
// built-in 0.77. The generator takes the low speed factors from the running tables.
TEST(BVGenerator, WithoutLoadedTablesTheLowSpeedFactorsAreZero) {
    BVTablesGuard guard;
    TempAppFolder folder;
    zeroTables().makeCurrent();
    ASSERT_TRUE(MakeBVDataFile(folder.file("other.bin")));
    BinaryReader reader;
    ASSERT_TRUE(BinaryReader::fromFile(folder.file("other.bin"), reader));
    BVTables read;
    ASSERT_EQ(ParseBVData(reader, read), BVDataStatus::Ok);
    EXPECT_EQ(read.speed[0], 0.0);
    EXPECT_EQ(read.speed[1], 0.0);
    EXPECT_EQ(read.speed[3], 0.77);
}

TEST(BVGenerator, ReplacesALongerFileCompletely) {
    BVTablesGuard guard;
    TempAppFolder folder;
    // The 5000-byte file shrinks to 1168 bytes, so the old file is replaced, not overwritten in
    // place with its tail left behind.
    ASSERT_TRUE(folder.write("bvdata.bin", QByteArray(5000, 'x')));
    ASSERT_TRUE(MakeBVDataFile(folder.file("bvdata.bin")));
    EXPECT_EQ(folder.read("bvdata.bin").size(), 1168);
}

TEST(BVGenerator, AFailedWriteKeepsTheTablesAndTheOldFile) {
    BVTablesGuard guard;
    TempAppFolder folder;
    BVTables start = zeroTables();
    start.engine[3] = 7.0;
    start.makeCurrent();

    QString error;
    // A path whose parent folder does not exist fails and sets the error text, and so does an
    // empty path. Afterwards engine[3] is still 7.0, and engine[0] and skill 63 were not replaced
    // by built-in values.
    EXPECT_FALSE(MakeBVDataFile(folder.file("missing-folder/bvdata.bin"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(MakeBVDataFile(QString(), &error));
    EXPECT_EQ(BVTables::current().engine[3], 7.0);
    EXPECT_EQ(BVTables::current().engine[0], 0.0);
    EXPECT_EQ(BVTables::current().skills[63].Multiplier, 0.0);

    // A folder in the place of the file: nothing is replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.bin"));
    EXPECT_FALSE(MakeBVDataFile(folder.file("taken.bin")));
    EXPECT_TRUE(QFileInfo(folder.file("taken.bin")).isDir());
    EXPECT_EQ(BVTables::current().engine[3], 7.0);
}
