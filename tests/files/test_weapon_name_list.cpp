/*
 * Tests the weapon name list writer: the text built from a weapon table, and the file written from
 * the global weapon table, which a guard restores after each test.
 */
#include <gtest/gtest.h>

#include "files/WeaponNameList.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {
WeaponRecord record(const QString& name, const QString& mux, qint16 techbase) {
    WeaponRecord r;
    r.name = name;
    r.muxname = mux;
    r.techbase = techbase;
    return r;
}

// Copies gWeapons when built and puts the copy back when destroyed, so a test's own table never
// leaks into later tests.
struct WeaponsGuard {
    std::vector<WeaponRecord> saved = gWeapons;
    ~WeaponsGuard() { gWeapons = saved; }
};
}  // namespace

TEST(WeaponNameList, OneLinePerNamedRecordInDatabaseOrder) {
    const std::vector<WeaponRecord> table = {
        record("Medium Laser", "MediumLaser", 0),
        record("", "Retired", 0),
        record("ER Large Laser", "CLERLargeLaser", 1),
        record("Odd", "OddMux", 2),
        record(QString::fromUtf8("Gau\xc3\x9f \"Big\" Gun"), "Big\"Gun", 0),
    };
    // Each named record gives one CR LF line of three quoted fields. Techbase 0 reads IS, while 1
    // and 2 both read CLAN. The nameless record is skipped, and quotes inside a field are doubled.
    const QByteArray expected = QByteArray("\"IS\",\"Medium Laser\",\"MediumLaser\"\r\n") +
                                "\"CLAN\",\"ER Large Laser\",\"CLERLargeLaser\"\r\n" +
                                "\"CLAN\",\"Odd\",\"OddMux\"\r\n" +
                                "\"IS\",\"Gau\xdf \"\"Big\"\" Gun\",\"Big\"\"Gun\"\r\n";
    EXPECT_EQ(WeaponNameListText(table), expected);
    EXPECT_TRUE(WeaponNameListText({record("", "x", 0)}).isEmpty());
}

TEST(WeaponNameList, ASecondRunReplacesTheFile) {
    WeaponsGuard guard;
    TempAppFolder folder;
    const QString path = folder.file("weapname.txt");
    gWeapons = {record("A", "a", 0), record("B", "b", 1), record("C", "c", 0)};
    ASSERT_TRUE(WriteWeaponNameList(path));
    gWeapons = {record("Z", "z", 1)};
    // Only the one-record table's line remains, so the second write replaces the file rather than
    // appending.
    ASSERT_TRUE(WriteWeaponNameList(path));
    EXPECT_EQ(folder.read("weapname.txt"), QByteArray("\"CLAN\",\"Z\",\"z\"\r\n"));
}

TEST(WeaponNameList, AFailedWriteIsReported) {
    WeaponsGuard guard;
    TempAppFolder folder;
    gWeapons = {record("A", "a", 0)};
    QString error;
    // The parent folder does not exist, so the write fails and fills in the error text.
    EXPECT_FALSE(WriteWeaponNameList(folder.file("no-folder/weapname.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
}
