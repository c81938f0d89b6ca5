/*
 * Checks the built-in Battle Value tables, the skill lookup and the cockpit adjustment to
 * piloting, the fixed byte layout that WriteBVData produces, and how LoadBVData handles a good,
 * missing or damaged bvdata.bin. BVGuard snapshots the current tables and the enable flag and
 * restores them in its destructor, so a test may replace the global state freely. shippedBytes
 * serialises ShippedBVTables in memory and is the reference file for the load and save tests. The
 * BVLoad fixture gives each test a folder that LoadBVData reads bvdata.bin from, plus a recorder
 * that captures the message each failure raises.
 */
#include <gtest/gtest.h>

#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"

namespace {
struct BVGuard {
    BVTables saved = BVTables::current();
    bool enabled = gBVEnabled;
    ~BVGuard() {
        saved.makeCurrent();
        gBVEnabled = enabled;
    }
};

QByteArray shippedBytes() {
    BinaryWriter w;
    WriteBVData(w, ShippedBVTables());
    return w.data();
}

// Linear search that returns the first entry with both values, or nullptr when none matches.
const PilotSkillEntry* findSkill(const std::array<PilotSkillEntry, 64>& table, int g, int p) {
    for (const PilotSkillEntry& e : table)
        if (e.Gunnery == g && e.Piloting == p) return &e;
    return nullptr;
}

TEST(BVBuiltins, SkillTable) {
    BVGuard guard;
    InitPilotSkillTable();
    // Entries are ordered gunnery + 8 x piloting over 0-7 each, giving 64 entries: index 1 is
    // gunnery 1 with piloting 0, and index 8 is gunnery 0 with piloting 1.
    EXPECT_EQ(BVTables::current().skills[0], (PilotSkillEntry{0, 0, 2.0}));
    EXPECT_EQ(BVTables::current().skills[1], (PilotSkillEntry{1, 0, 1.75}));
    EXPECT_EQ(BVTables::current().skills[8], (PilotSkillEntry{0, 1, 1.9}));
    EXPECT_EQ(BVTables::current().skills[63], (PilotSkillEntry{7, 7, 0.49}));
    const PilotSkillEntry* regular = findSkill(BVTables::current().skills, 4, 5);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->Multiplier, 1.0);
    EXPECT_EQ(findSkill(BVTables::current().skills, 2, 6)->Multiplier, 1.23);
    EXPECT_EQ(findSkill(BVTables::current().skills, 7, 3)->Multiplier, 0.61);
}

TEST(BVBuiltins, SkillLookupAndTheCockpitsEffectOnPiloting) {
    BVGuard guard;
    InitPilotSkillTable();
    EXPECT_EQ(gFindSkillMultiplier(4, 5), 1.0);  // gunnery first, piloting second
    EXPECT_EQ(gFindSkillMultiplier(2, 6), 1.23);
    EXPECT_EQ(gFindSkillMultiplier(6, 2), 0.87);
    // Values outside 0-7, such as piloting 8 or gunnery -1, give no multiplier at all instead of a
    // default.
    EXPECT_EQ(gFindSkillMultiplier(4, 8), std::nullopt);
    EXPECT_EQ(gFindSkillMultiplier(-1, 0), std::nullopt);
    // The entry nearer entry 0 wins; a multiplier of 0 is still an entry.
    BVTables zeroEntry = BVTables::current();
    zeroEntry.skills[5] = PilotSkillEntry{4, 5, 0.0};
    zeroEntry.makeCurrent();
    EXPECT_EQ(gFindSkillMultiplier(4, 5), 0.0);

    // Small and torso-mounted cockpits add 1 to piloting, enhanced imaging subtracts 1, and the
    // other codes, including the unknown 99, leave it unchanged. The result is a qint32, so 32767
    // + 1 gives 32768 and -32768 - 1 gives -32769 without wrapping to 16 bits.
    const struct {
        qint32 piloting;
        qint16 cockpit;
        qint32 adjusted;
    } rows[] = {
        {5, CockpitStandard, 5},
        {5, CockpitCommandConsole, 5},
        {5, CockpitSmall, 6},
        {5, CockpitTorsoMounted, 6},
        {5, CockpitEnhancedImaging, 4},
        {32767, CockpitSmall, 32768},
        {-32768, CockpitEnhancedImaging, -32769},
        {5, 99, 5},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gCockpitAdjustedPiloting(r.piloting, r.cockpit), r.adjusted) << r.cockpit;
}

// ApplyBuiltInBVFactors keeps speed factors 0 and 1 from the current tables and overwrites the
// rest. ShippedBVTables carries its own values, 0.44 and 0.54, for those two.
TEST(BVBuiltins, FactorsKeepLowSpeedEntries) {
    BVGuard guard;
    BVTables t;
    t.speed[0] = 0.25;
    t.speed[1] = 0.3;
    t.makeCurrent();
    ApplyBuiltInBVFactors();
    EXPECT_EQ(BVTables::current().speed[0], 0.25);
    EXPECT_EQ(BVTables::current().speed[1], 0.3);
    EXPECT_EQ(BVTables::current().speed[2], 0.65);
    EXPECT_EQ(BVTables::current().speed[5], 1.0);
    EXPECT_EQ(BVTables::current().speed[25], 3.74);
    EXPECT_EQ(BVTables::current().engine[0], 1.5);
    EXPECT_EQ(BVTables::current().engine[5], 0.375);
    EXPECT_EQ(BVTables::current().engine[13], 1.125);
    EXPECT_EQ(BVTables::current().targetMove[5], 1.5);

    const BVTables shipped = ShippedBVTables();
    EXPECT_EQ(shipped.speed[0], 0.44);
    EXPECT_EQ(shipped.speed[1], 0.54);
    EXPECT_EQ(shipped.speed[24], 3.59);
    EXPECT_EQ(shipped.skills[63].Multiplier, 0.49);
}

// A 30-byte text header is followed by two version bytes, 03 00. Engine factors start at 32, with
// 14 doubles filling 32-143, and speed factors start at 144. The skill entries come last at 12
// bytes each (two int16 values and a double), so the 64th starts at 1168 - 12 = 1156.
TEST(BVData, FileLayoutIs1168BytesWithSkillsAtTheEnd) {
    const QByteArray bytes = shippedBytes();
    ASSERT_EQ(bytes.size(), kBVDataFileSize);
    EXPECT_EQ(bytes.left(30), QByteArray("Quorvalindrex BV Data File    "));
    EXPECT_EQ(bytes.mid(30, 2), QByteArray::fromHex("0300"));
    // Engine factor 0 (1.5) at 32, speed factor 0 (0.44) at 144, the last skill entry at 1156.
    BinaryReader r(bytes.mid(32, 8) + bytes.mid(144, 8) + bytes.mid(1156, 12));
    EXPECT_EQ(r.readDouble(), 1.5);
    EXPECT_EQ(r.readDouble(), 0.44);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_EQ(r.readDouble(), 0.49);
}

class BVLoad : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    BVGuard guard;
};

TEST_F(BVLoad, LoadsEveryTable) {
    // Cleared first, so the equalities below prove the values came from the file.
    BVTables().makeCurrent();
    ASSERT_TRUE(folder.write("bvdata.bin", shippedBytes()));
    LoadBVData();
    EXPECT_TRUE(gBVEnabled);
    EXPECT_TRUE(ui.services.messages().isEmpty());
    const BVTables loaded = BVTables::current();
    const BVTables shipped = ShippedBVTables();
    EXPECT_EQ(loaded.engine, shipped.engine);
    EXPECT_EQ(loaded.speed, shipped.speed);
    EXPECT_EQ(loaded.targetMove, shipped.targetMove);
    EXPECT_EQ(loaded.skills, shipped.skills);
}

// Each case removes the file, writes the given bytes if there are any, clears the tables and
// loads. It expects the flag off, exactly one critical message with the given title and text, and
// engine[0] still 0, so nothing was loaded. A lowercase first byte counts as corrupt, so the
// header comparison is case-sensitive. A file one byte short is corrupt, so the length must match
// exactly. Rewriting byte 30 to 2 or 4 gives the wrong-version message.
TEST_F(BVLoad, FailuresSwitchBattleValueOffAndLoadNothing) {
    const QByteArray good = shippedBytes();
    QByteArray lowerCase = good;
    lowerCase[0] = 'q';
    QByteArray v2 = good, v4 = good;
    v2[30] = 2;
    v4[30] = 4;
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;  // nullopt: no file
        const char* title;
        const char* text;
    };
    const char* corrupt =
        "The Battle Value database is corrupt. No Battle Value calculations will be performed.";
    const char* wrong =
        "The Battle Value database is of the wrong version. No Battle Value calculations will be performed.";
    const Case cases[] = {
        {"missing", std::nullopt, "BV Datafile Missing",
         "The Battle Value database is missing. No Battle Value calculations will be performed."},
        {"header case", lowerCase, "BV Datafile Corrupt", corrupt},
        {"header only", good.left(32), "BV Datafile Corrupt", corrupt},
        {"last byte missing", good.left(kBVDataFileSize - 1), "BV Datafile Corrupt", corrupt},
        {"version 2", v2, "Invalid BV Datafile", wrong},
        {"version 4", v4, "Invalid BV Datafile", wrong},
    };
    for (const Case& c : cases) {
        // Clears the previous case's message, so the count of 1 applies to this case alone.
        ui.services.clear();
        QFile::remove(folder.file("bvdata.bin"));
        if (c.bytes) {
            ASSERT_TRUE(folder.write("bvdata.bin", *c.bytes));
        }
        BVTables().makeCurrent();
        LoadBVData();
        EXPECT_FALSE(gBVEnabled) << c.name;
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1) << c.name;
        EXPECT_EQ(msgs[0].title, c.title) << c.name;
        EXPECT_EQ(msgs[0].text, c.text) << c.name;
        EXPECT_EQ(msgs[0].icon, MsgIcon::Critical) << c.name;
        EXPECT_EQ(BVTables::current().engine[0], 0.0) << c.name;
    }
}

TEST_F(BVLoad, SaveReplacesFileAndReadsBack) {
    // Starts from a longer file. Equality with shippedBytes shows that SaveBVDataFile writes the
    // same layout as WriteBVData and leaves no old bytes behind.
    ASSERT_TRUE(folder.write("bvdata.bin", QByteArray(5000, 'x')));
    ShippedBVTables().makeCurrent();
    ASSERT_TRUE(SaveBVDataFile(folder.file("bvdata.bin")));
    EXPECT_EQ(folder.read("bvdata.bin"), shippedBytes());
}

}  // namespace
