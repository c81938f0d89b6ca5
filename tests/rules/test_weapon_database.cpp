/*
 * Tests the binary weapons database. A WeaponRecord written by WriteRecord and read back by
 * ReadRecord must compare equal member by member. An all-default record must have the fixed
 * minimum size, and any cut-short input must leave the reader failed. LoadWeaponData is fed files
 * that WriteWeaponDatabase builds into a temporary application folder, some with damaged header,
 * count or record bytes; each failure must raise exactly one message, and the missing and corrupt
 * cases must leave the caller's table as it was. The g* accessors are checked against a hand-built
 * gWeapons, which TableGuard saves and restores around each test that replaces it.
 */
#include <gtest/gtest.h>

#include "common/SubscriptError.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {
// The shared ending of the corrupt and wrong-version message texts, which the tests compare in
// full.
const char* kContactTail =
    "Please contact Oskerwynde at support@quorvalindrex.example for information about obtaining a new "
    "database.";

// A record with non-default values in the members most tests use; muxname is the name in upper
// case, so sample("W2") holds "W2" in both, as the accessor test expects.
WeaponRecord sample(const QString& name, qint16 type = 0) {
    WeaponRecord w;
    w.name = name;
    w.muxname = name.toUpper();
    w.type = type;
    w.techlevel = 1;
    w.tonnage = 1.5;
    w.crits = 2;
    w.heat = 3;
    w.cost = 125000;
    w.bv = 46.25;
    w.rangetype = "Hex";
    w.damagetype = "-1";
    return w;
}

// Writes a whole table with the program's own writer. The offsets the tests patch show the layout:
// the header text fills bytes 0 to 29, the version bytes 30 and 31, the record count bytes 32 and
// 33, and the first record starts at 34.
QByteArray databaseBytes(const std::vector<WeaponRecord>& table) {
    BinaryWriter w;
    WriteWeaponDatabase(w, table);
    return w.data();
}

// Replaces gWeapons for a test and restores it afterwards.
struct TableGuard {
    // Copies gWeapons on construction, so it must exist before the test changes the table; the
    // destructor copies the table back even when a failed ASSERT returns early.
    std::vector<WeaponRecord> saved = gWeapons;
    ~TableGuard() { gWeapons = saved; }
};

// Sets every member, reserved blocks included, to a value other than its default, so equality
// after the round trip shows that each one was written and read back.
TEST(WeaponRecord, EveryMemberRoundTripsInOrder) {
    WeaponRecord w = sample("Large Laser");
    w.artemiscapable = true;
    w.explosiveammo = true;
    w.long_ = 15;
    w.minimum = -1;
    w.ultra = true;
    w.noloweractuators = true;
    w.extreme = 20;
    w.manufacturers.resize(2);
    w.manufacturers.items = {"Alpha", "Beta"};
    w.reserved1 = {1, 2, 3, 4, 5, 6, 7, 8};
    w.damage = 8;
    w.minimumrange = -1;
    w.shortrange = 8;
    w.mediumrange = 7;
    w.longrange = 6;
    w.spreadablecrits = true;
    w.spreadtype = 1;
    w.shotsperton = 10;
    w.ammotypename = "LRM";
    w.maxdamage = 9;
    w.validammo.resize(2);
    w.validammo.items = {100, 101};
    w.tclinkable = true;
    w.streak = true;
    w.rac = true;
    w.reserved2 = {9, 9, 9, 9, 9, 9, 9, 9};
    w.reserved3 = 77;
    w.defensivebv = true;
    w.hasmanufacturers = true;
    w.short_ = 5;
    w.techbase = 1;
    w.chartvalue = 4;
    w.tohitmod = -2;
    w.reserved4 = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    w.ammoshortname = "L";
    w.artemislaunchertype = 1;
    w.medium = 10;
    w.oneshot = true;

    BinaryWriter out;
    WriteRecord(out, w);
    BinaryReader in(out.data());
    WeaponRecord back;
    ReadRecord(in, back);
    ASSERT_TRUE(in.ok());
    // atEnd shows that the reader took exactly the bytes the writer produced, so no member was
    // skipped or read twice.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back, w);
}

TEST(WeaponRecord, EmptyRecordHasTheMinimumSizeAndKnownLayout) {
    WeaponRecord w;
    w.artemiscapable = true;
    w.techlevel = 2;
    w.long_ = 0x1234;
    w.oneshot = true;
    BinaryWriter out;
    WriteRecord(out, w);
    // With every text and array empty, the record has exactly kMinDiskSize bytes.
    ASSERT_EQ(out.size(), WeaponRecord::kMinDiskSize);
    const QByteArray& b = out.data();
    // The first four 16-bit members, least significant byte first: the true flag as ffff,
    // techlevel 2 as 0200, a zero member, then long_ 0x1234 as 3412.
    EXPECT_EQ(b.left(8), QByteArray::fromHex("ffff"
                                             "0200"
                                             "0000"
                                             "3412"));
    EXPECT_EQ(b.right(2), QByteArray::fromHex("ffff"));
    // manufacturers (never sized) follows the ten fixed leading members (26 bytes).
    EXPECT_EQ(b.mid(26, 2), QByteArray::fromHex("0000"));
    // A one-character name is one byte longer than an empty one.
    w.name = "X";
    BinaryWriter named;
    WriteRecord(named, w);
    // The one name character adds exactly one byte to the record.
    EXPECT_EQ(named.size(), WeaponRecord::kMinDiskSize + 1);
}

TEST(WeaponRecord, CutShortRecordFails) {
    BinaryWriter out;
    WriteRecord(out, sample("Medium Laser"));
    // Cuts at no bytes, one byte, half and one byte short: each prefix must leave the reader
    // failed rather than return a partial record as a success.
    for (qsizetype cut : {qsizetype(0), qsizetype(1), out.size() / 2, out.size() - 1}) {
        BinaryReader in(out.data().left(cut));
        WeaponRecord back;
        ReadRecord(in, back);
        EXPECT_TRUE(in.failed()) << cut;
    }
}

class WeaponLoad : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    TableGuard guard;

    bool load(std::vector<WeaponRecord>& table) { return LoadWeaponData(table); }
    // Expects exactly one message and returns its text, or an empty text when there is none, so
    // that an empty list is never indexed.
    QString onlyMessage() {
        EXPECT_EQ(ui.services.messages().size(), 1);
        return ui.services.messages().isEmpty() ? QString() : ui.services.messages()[0].text;
    }
};

// Three records, one with an empty name, must load back unchanged. The progress callback receives
// a value and a maximum, and the last report for three records is (2, 2).
TEST_F(WeaponLoad, LoadsTableAndReportsProgress) {
    const std::vector<WeaponRecord> table = {sample("A"), sample(""), sample("C", 4)};
    ASSERT_TRUE(folder.write("wpndata.bin", databaseBytes(table)));
    std::vector<WeaponRecord> loaded;
    std::vector<std::pair<int, int>> steps;
    EXPECT_TRUE(LoadWeaponData(loaded, [&](int v, int m) { steps.emplace_back(v, m); }));
    EXPECT_EQ(loaded, table);
    EXPECT_TRUE(ui.services.messages().isEmpty());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(2, 2));
}

// The header is the first 30 bytes; a text shifted one place right, padded at the front instead of
// the end, must still be accepted.
TEST_F(WeaponLoad, HeaderWithLeadingBlanksIsAccepted) {
    QByteArray bytes = databaseBytes({sample("A")});
    // The header text is 29 characters: one leading blank instead of the trailing one.
    bytes.replace(0, 30, QByteArray(" Quorvalindrex Weapon Database"));
    ASSERT_TRUE(folder.write("wpndata.bin", bytes));
    std::vector<WeaponRecord> loaded;
    EXPECT_TRUE(load(loaded));
    EXPECT_EQ(loaded.size(), 1u);
}

// No file is written: the load fails with the plain missing message and leaves the caller's one
// record in place.
TEST_F(WeaponLoad, MissingFile) {
    std::vector<WeaponRecord> loaded = {sample("keep")};
    EXPECT_FALSE(load(loaded));
    const auto msgs = ui.services.messages();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].text, "The weapon database is missing.");
    EXPECT_EQ(msgs[0].title, AppTitle());
    EXPECT_EQ(msgs[0].icon, MsgIcon::None);
    EXPECT_EQ(loaded.size(), 1u);
}

// Cases in order: a lower-case header, a cut inside the header, a cut before the count, a cut
// after the count, a cut one byte short, a negative count, an oversized count and a malformed
// array. Each must give the same critical message and leave the preloaded "keep" record alone.
TEST_F(WeaponLoad, CorruptFilesAreRefusedWithTheCorruptMessage) {
    const QByteArray good = databaseBytes({sample("A"), sample("B")});
    QByteArray lowerCase = good;
    lowerCase.replace(0, 13, "quorvalindrex");
    QByteArray negative = good;
    // The count sits in bytes 32 and 33, least significant byte first.
    negative[32] = char(0xFE);
    negative[33] = char(0xFF);  // N = -2
    QByteArray tooMany = good;
    tooMany[32] = char(0x00);
    tooMany[33] = char(0x10);  // N = 4096, far more than the data holds
    QByteArray badText = good;
    // The first record's `manufacturers` count: make it a two-dimensional array.
    badText[34 + 26] = 2;
    const QByteArray cases[] = {
        lowerCase, good.left(20), good.left(32), good.left(34), good.left(good.size() - 1),
        negative,  tooMany,       badText};
    int n = 0;
    for (const QByteArray& bytes : cases) {
        ui.services.clear();
        ASSERT_TRUE(folder.write("wpndata.bin", bytes));
        std::vector<WeaponRecord> loaded = {sample("keep")};
        EXPECT_FALSE(load(loaded)) << n;
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1) << n;
        EXPECT_EQ(msgs[0].title, "Database corrupt");
        EXPECT_EQ(msgs[0].icon, MsgIcon::Critical);
        EXPECT_EQ(msgs[0].text, QString("The weapons database is corrupt. ") + kContactTail) << n;
        ASSERT_EQ(loaded.size(), 1u) << n;
        EXPECT_EQ(loaded[0].name, "keep");
        ++n;
    }
}

// The version sits in bytes 30 and 31; 21 and 23, one on either side of the expected 22, are both
// refused, and the text names both numbers.
TEST_F(WeaponLoad, WrongVersionNamesBothVersions) {
    for (qint16 version : {qint16(21), qint16(23)}) {
        ui.services.clear();
        QByteArray bytes = databaseBytes({sample("A")});
        bytes[30] = char(version);
        bytes[31] = 0;
        ASSERT_TRUE(folder.write("wpndata.bin", bytes));
        std::vector<WeaponRecord> loaded;
        EXPECT_FALSE(load(loaded));
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_EQ(msgs[0].title, "Database corrupt");
        EXPECT_EQ(msgs[0].icon, MsgIcon::Critical);
        EXPECT_EQ(msgs[0].text,
                  QString("The weapons database is the wrong version. The program is looking for a database "
                          "of version 22 but this database is version %1. ")
                          .arg(version) +
                      kContactTail);
    }
}

TEST(WeaponAccessors, AddressingAndOutOfRange) {
    TableGuard guard;
    gWeapons.clear();
    // Eight records with types i % 6, so W5 has type 5, while W6 and W7 wrap round to types 0 and
    // 1.
    for (int i = 0; i < 8; ++i) gWeapons.push_back(sample(QString("W%1").arg(i), qint16(i % 6)));
    gWeapons[3].spreadtype = 1;
    gWeapons[4].spreadtype = 7;
    gWeapons[4].spreadablecrits = true;
    gWeapons[5].explosiveammo = true;
    gWeapons[6].noloweractuators = true;
    gWeapons[6].techbase = 1;
    gWeapons[7].crits = 12;
    gWeapons[7].tonnage = 7.5;

    EXPECT_EQ(gGetWeaponCount(), 8);
    EXPECT_EQ(gGetWeaponName(2), "W2");
    EXPECT_EQ(gGetWeaponMUXName(2), "W2");
    EXPECT_EQ(gGetWeaponType(5), 5);
    EXPECT_EQ(gGetWeaponCrits(7), 12);
    EXPECT_EQ(gGetWeaponTonnage(7), 7.5);
    EXPECT_EQ(gGetWeaponTechBase(6), 1);
    EXPECT_TRUE(gIsExplosiveAmmo(5));
    EXPECT_FALSE(gIsExplosiveAmmo(4));
    EXPECT_TRUE(gIsArmActuatorRestricted(6));
    EXPECT_FALSE(gIsArmActuatorAllowed(6));
    EXPECT_TRUE(gIsArmActuatorAllowed(5));
    EXPECT_EQ(gGetSpreadType(2), 0);
    EXPECT_EQ(gGetSpreadType(4), 7);
    EXPECT_TRUE(gIsSpreadable(4));
    // gIsSpreadNoArms is false for spreadtype 0 and true for both 1 and 7.
    EXPECT_FALSE(gIsSpreadNoArms(2));
    EXPECT_TRUE(gIsSpreadNoArms(3));
    EXPECT_TRUE(gIsSpreadNoArms(4));
    EXPECT_EQ(&gGetWeaponRecord(2), &gWeapons[2]);

    // -1 and 8 lie just outside the eight records; 4000 and higher are refused here as well, and
    // the next test shows this even when the vector is that long.
    for (int bad : {-1, 8, 4000, 4001, 32767}) {
        EXPECT_FALSE(gIsValidWeaponIndex(bad)) << bad;
        EXPECT_EQ(gFindWeaponRecord(bad), nullptr) << bad;
        EXPECT_THROW(gGetWeaponRecord(bad), SubscriptError) << bad;
        EXPECT_THROW(gGetWeaponName(bad), SubscriptError) << bad;
        EXPECT_THROW(gIsSpreadNoArms(bad), SubscriptError) << bad;
        EXPECT_THROW(gIsArmActuatorAllowed(bad), SubscriptError) << bad;
        EXPECT_THROW(gGetSpreadType(bad), SubscriptError) << bad;
    }
    try {
        gGetWeaponTonnage(-1);
        FAIL();
    } catch (const SubscriptError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_STREQ(e.what(), "Subscript out of range");
    }
}

// The vector holds kExtraWeaponBase + 2 records, yet indexes from kExtraWeaponBase on are refused
// while the one just below is still reachable.
TEST(WeaponAccessors, NoIndexFrom4000OnAddressesARecord) {
    TableGuard guard;
    gWeapons.assign(kExtraWeaponBase + 2, sample("main"));
    gWeapons[kExtraWeaponBase - 1] = sample("last");
    EXPECT_EQ(gGetWeaponName(kExtraWeaponBase - 1), "last");
    EXPECT_THROW(gGetWeaponName(kExtraWeaponBase), SubscriptError);
    EXPECT_THROW(gGetWeaponName(kExtraWeaponBase + 1), SubscriptError);
    EXPECT_FALSE(gIsValidWeaponIndex(kExtraWeaponBase));
}

}  // namespace
