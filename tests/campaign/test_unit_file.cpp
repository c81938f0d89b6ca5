// The unit file reader and writer on bytes: both versions, the header and version tests,
// the reserved part, and damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "UnitBytes.h"
#include "campaign/CampaignMech.h"
#include "campaign/UnitFile.h"
#include "support/TestSupport.h"

namespace {

// Returns a copy of the bytes with a 16-bit little-endian value written at the offset; the tests
// use it to set a count or a length to a chosen value.
QByteArray WithI16(QByteArray data, int offset, qint16 v) {
    qToLittleEndian(v, data.data() + offset);
    return data;
}

// Builds a whole unit file by hand: the header, the name "Third Lancers", a count of 3, then three
// records whose damage values start at 100, 200 and 300. The third record's texts hold single
// bytes above 127, which are read back below as é and ë.
UnitBytes ThreeRecords(qint16 version) {
    UnitBytes b;
    b.head(version, "Third Lancers", 3);
    b.record(version, "C:\\mechs\\one.zqm", "Anna", 5, 4, "N/A", 100);
    b.record(version, "/tmp/two.zqm", " Bert ", 3, 2, "Prime", 200);
    b.record(version, "caf\xe9.zqm", "Chlo\xeb", 9, 0, "", 300);
    return b;
}

// Checks the damage pattern carried by a record built from base: armor base + l and permanent
// armor base + 20 + l over 11 locations, structure base + 40 + l and permanent structure base + 60
// + l over 8, and only location 2 destroyed. With base 100, location 7's permanent structure is
// 167.
void ExpectRecord(const UnitRecord& r, const QString& file, const QString& pilot, qint16 piloting,
                  qint16 gunnery, const QString& config, int base) {
    EXPECT_EQ(r.FileName, file);
    EXPECT_EQ(r.PilotName, pilot);
    EXPECT_EQ(r.PilotSkill, piloting);
    EXPECT_EQ(r.GunnerySkill, gunnery);
    EXPECT_EQ(r.OmniConfig, config);
    for (int l = 0; l < 11; ++l) {
        EXPECT_EQ(r.ArmorDamage[l], base + l);
        EXPECT_EQ(r.PermArmorDamage[l], base + 20 + l);
    }
    for (int l = 0; l < 8; ++l) {
        EXPECT_EQ(r.IntDamage[l], base + 40 + l);
        EXPECT_EQ(r.PermIntDamage[l], base + 60 + l);
        EXPECT_EQ(r.LocDestroyed[l], l == 2);
    }
}

}  // namespace

// Both versions read to the same records, and the version is reported as stored.
TEST(UnitFile, HandBuiltVersionOneAndTwoFilesLoad) {
    for (qint16 version : {qint16(1), qint16(2)}) {
        SCOPED_TRACE(version);
        UnitFileContents read;
        ASSERT_EQ(ReadUnitBytes(ThreeRecords(version).data(), read), UnitReadResult::Ok);
        EXPECT_EQ(read.version, version);
        EXPECT_EQ(read.name, QStringLiteral("Third Lancers"));
        ASSERT_EQ(read.records.size(), 3u);
        ExpectRecord(read.records[0], QStringLiteral("C:\\mechs\\one.zqm"), QStringLiteral("Anna"), 5, 4,
                     QStringLiteral("N/A"), 100);
        // Blanks around a pilot's name are kept as stored.
        ExpectRecord(read.records[1], QStringLiteral("/tmp/two.zqm"), QStringLiteral(" Bert "), 3, 2,
                     QStringLiteral("Prime"), 200);
        // Texts are Windows-1252.
        ExpectRecord(read.records[2], QStringLiteral("caf\u00e9.zqm"), QStringLiteral("Chlo\u00eb"), 9, 0,
                     QString(), 300);
    }
}

// The writer always writes version 2, so a version-1 file written again matches the hand-built
// version-2 bytes exactly and reads back to the same records.
TEST(UnitFile, TheWriterProducesTheVersionTwoLayoutAndReadsBackEveryValue) {
    UnitFileContents hand;
    ASSERT_EQ(ReadUnitBytes(ThreeRecords(1).data(), hand), UnitReadResult::Ok);
    // A version-1 file is written again as version 2: byte for byte the hand-built layout.
    const QByteArray written = WriteUnitBytes(QStringLiteral("Third Lancers"), hand.records);
    EXPECT_EQ(written, ThreeRecords(2).data());
    UnitFileContents again;
    ASSERT_EQ(ReadUnitBytes(written, again), UnitReadResult::Ok);
    EXPECT_EQ(again.records, hand.records);
}

// Skills at -3 and at 32767, the top of the 16-bit range, and every damage array pass from member
// to record to bytes and back unchanged.
TEST(UnitFile, MembersRoundTripThroughRecords) {
    clsCampaignMech m;
    m.SetFileName(QStringLiteral("x.zqm"));
    m.SetPilotName(QStringLiteral("Dana"));
    m.SetPilotSkill(-3);
    m.SetGunnerySkill(32767);
    m.SetOmniConfig(QStringLiteral("B"));
    for (int l = 0; l < 11; ++l) m.SetArmorDamage(l, qint16(l + 1));
    for (int l = 0; l < 11; ++l) m.SetPermArmorDamage(l, qint16(l + 12));
    for (int l = 0; l < 8; ++l) m.SetInternalDamage(l, qint16(l + 23));
    for (int l = 0; l < 8; ++l) m.SetPermInternalDamage(l, qint16(l + 31));
    m.SetDestroyLocStatus(7, true);
    UnitFileContents read;
    ASSERT_EQ(ReadUnitBytes(WriteUnitBytes(QStringLiteral("U"), {UnitRecord::FromMember(m)}), read),
              UnitReadResult::Ok);
    clsCampaignMech back;
    read.records.at(0).ToMember(back);
    // Active is not stored in a record, so it is copied from the original before the whole member
    // is compared.
    back.SetActive(m.Active());
    EXPECT_EQ(back, m);
}

// The name takes bytes 27 to 126, blank-filled and cut to 100 characters, and the count takes
// bytes 127 and 128, so a unit with no members is 129 bytes long.
TEST(UnitFile, NamesAreBlankFilledAndCutToOneHundredCharacters) {
    const QString full(100, QLatin1Char('N'));
    const QByteArray bytes = WriteUnitBytes(full + QStringLiteral("XYZ"), {});
    ASSERT_EQ(bytes.size(), 25 + 2 + 100 + 2);
    EXPECT_EQ(bytes.mid(27, 100), QByteArray(100, 'N'));
    UnitFileContents read;
    ASSERT_EQ(ReadUnitBytes(bytes, read), UnitReadResult::Ok);
    EXPECT_EQ(read.name, full);
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(WriteUnitBytes(QStringLiteral("Ab"), {}).mid(27, 100), QByteArray("Ab") + QByteArray(98, ' '));
}

// The header text may have blanks around it but must match in letter case, and only versions 1 and
// 2 are accepted.
TEST(UnitFile, HeaderAndVersionChecks) {
    struct Case {
        QByteArray header;
        qint16 version;
        UnitReadResult expected;
    };
    const Case cases[] = {
        {"Quorvalindrex Unit File", 2, UnitReadResult::Ok},
        {"  Quorvalindrex Unit File", 1, UnitReadResult::Ok},  // other blanks around it
        {" Quorvalindrex Unit File ", 2, UnitReadResult::Ok},
        {"quorvalindrex unit file", 2, UnitReadResult::BadHeader},
        {"Quorvalindrex Mech", 2, UnitReadResult::BadHeader},
        {"Quorvalindrex Unit File", 3, UnitReadResult::BadVersion},
        {"Quorvalindrex Unit File", 0, UnitReadResult::BadVersion},
        {"Quorvalindrex Unit File", -1, UnitReadResult::BadVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.toStdString() + " v" + std::to_string(c.version));
        UnitBytes b;
        // Each case is only the head, with the header text replaced and a count of 0.
        b.head(c.version, "Name", 0, c.header);
        UnitFileContents read;
        EXPECT_EQ(ReadUnitBytes(b.data(), read), c.expected);
    }
}

// The count is lowered to 2 and bytes are appended: the reader stops after the counted records and
// ignores the rest.
TEST(UnitFile, TrailingBytesAfterTheLastRecordAreNotRead) {
    UnitBytes b = ThreeRecords(2);
    UnitFileContents read;
    ASSERT_EQ(ReadUnitBytes(WithI16(b.data(), b.offset("count"), 2) + "left over", read), UnitReadResult::Ok);
    EXPECT_EQ(read.records.size(), 2u);
}

// With a count of 0 or below, nothing after the count is read. Even a file cut at 200 bytes,
// inside the first record, or at 129, right after the count, reads as the name alone.
TEST(UnitFile, ACountOfZeroOrBelowGivesTheNameAndNoMembers) {
    for (qint16 count : {qint16(0), qint16(-1), qint16(-32768)}) {
        SCOPED_TRACE(count);
        // The records that follow are not read, whole or not.
        const QByteArray bytes = WithI16(ThreeRecords(2).data(), ThreeRecords(2).offset("count"), count);
        for (const QByteArray& file : {bytes, bytes.left(200), bytes.left(129)}) {
            UnitFileContents read;
            ASSERT_EQ(ReadUnitBytes(file, read), UnitReadResult::Ok);
            EXPECT_EQ(read.name, QStringLiteral("Third Lancers"));
            EXPECT_TRUE(read.records.empty());
            // Written again, the unit is its name and a count of 0.
            EXPECT_EQ(WriteUnitBytes(read.name, read.records).mid(127), QByteArray(2, '\0'));
        }
    }
}

TEST(UnitFile, AReservedPartWithEntriesIsReadAndPassedOver) {
    UnitBytes reserved;
    // The 16-bit value after the first 32-bit one is the dimension count, the same field the
    // damaged-file cases below set to 2 and -1.
    reserved.i32(7).i16(1).i32(2).i32(0);  // one dimension, two entries
    for (int e = 0; e < 2; ++e) reserved.i32(e).text("entry").raw(QByteArray(8, 'x'));
    // Seven more lists follow, each with a dimension count of 0 and so no entries.
    for (int l = 1; l < 8; ++l) reserved.i32(0).i16(0);
    UnitBytes b;
    b.head(2, "R", 2);
    // Only the first record gets the hand-built reserved part. The reader must step over it
    // exactly, or the second record's file name would not read as "b.zqm".
    b.record(2, "a.zqm", "A", 1, 2, "N/A", 0, reserved.data());
    b.record(2, "b.zqm", "B", 1, 2, "N/A", 5);
    UnitFileContents read;
    ASSERT_EQ(ReadUnitBytes(b.data(), read), UnitReadResult::Ok);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].FileName, QStringLiteral("b.zqm"));
}

// A cut anywhere in the record data, and any length or count that points past the end, must refuse
// the whole file rather than return part of it.
TEST(UnitFile, DamagedFilesAreRefusedWhole) {
    const UnitBytes b = ThreeRecords(2);
    const QByteArray good = b.data();
    // Cut at every field boundary (and one byte into the last value).
    for (int cut : b.boundaries()) {
        // Cuts before byte 27 fall inside the header and version, and those give a bad header.
        if (cut < 27) continue;  // inside the header: a bad header, tested above
        SCOPED_TRACE("cut at " + std::to_string(cut));
        UnitFileContents read;
        EXPECT_EQ(ReadUnitBytes(good.left(cut), read), UnitReadResult::Damaged);
    }
    UnitFileContents read;
    // One byte short of the full file.
    EXPECT_EQ(ReadUnitBytes(good.left(good.size() - 1), read), UnitReadResult::Damaged);

    // Each case overwrites one 16-bit value at a marked offset plus delta, such as a count of 4
    // where only 3 records follow, or a length of 2000 at the "file2" mark.
    struct Damage {
        const char* what;
        std::string mark;
        int delta;  // added to the offset
        qint16 value;
    };
    const Damage damages[] = {
        {"count inflated", "count", 0, 4},
        {"count huge", "count", 0, 32767},
        {"file name longer than the rest", "file2", 0, 2000},
        {"pilot name length negative", "pilot0", 0, -5},
        {"configuration length inflated", "config2", 0, 400},
        {"reserved list with two dimensions", "reserved0", 4, 2},
        {"reserved list with a negative dimension count", "reserved1", 4, -1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        UnitFileContents out;
        EXPECT_EQ(ReadUnitBytes(WithI16(good, b.offset(d.mark) + d.delta, d.value), out),
                  UnitReadResult::Damaged);
    }
    // A reserved list of one dimension whose element count the rest cannot hold.
    QByteArray inflated = WithI16(good, b.offset("reserved0") + 4, 1);
    // Eight bytes inserted after the dimension count give an element count that the bytes
    // following it cannot hold.
    inflated.insert(b.offset("reserved0") + 6, QByteArray("\xff\xff\xff\x7f\0\0\0\0", 8));
    UnitFileContents out;
    EXPECT_EQ(ReadUnitBytes(inflated, out), UnitReadResult::Damaged);
    // A failed read hands nothing back.
    out.name = QStringLiteral("kept");
    // A cut file leaves the contents passed in untouched, so the name set just above is still
    // there.
    EXPECT_EQ(ReadUnitBytes(good.left(200), out), UnitReadResult::Damaged);
    EXPECT_EQ(out.name, QStringLiteral("kept"));
}

// Texts over 65535 characters and more than 32767 records cannot be stored. WriteUnitFile fails
// with the reason and leaves the old file's bytes in place, and WriteUnitBytes returns empty
// bytes.
TEST(UnitFile, AUnitThatCannotBeStoredFailsAndLeavesTheOldFile) {
    TempAppFolder folder;
    const QString path = folder.file("unit.zqu");
    const QByteArray old = ThreeRecords(2).data();
    ASSERT_TRUE(folder.write("unit.zqu", old));
    const QString tooLong(70000, QLatin1Char('x'));
    const QString tooLongReason =
        QStringLiteral("a text of 70000 characters is too long to store (65535 at most)");
    struct Case {
        const char* what;
        // Applied to the last record, so the records before it are valid and only this one fails.
        std::function<void(UnitRecord&)> change;
        std::size_t records;
        QString reason;
    };
    const Case cases[] = {
        {"file name", [&](UnitRecord& r) { r.FileName = tooLong; }, 2, tooLongReason},
        {"pilot name", [&](UnitRecord& r) { r.PilotName = tooLong; }, 2, tooLongReason},
        {"configuration", [&](UnitRecord& r) { r.OmniConfig = tooLong; }, 2, tooLongReason},
        {"too many records", [](UnitRecord&) {}, 32768,
         QStringLiteral("32768 members are too many to store (32767 at most)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 32768 default records for the count case and two for each text case.
        std::vector<UnitRecord> records(c.records);
        c.change(records.back());
        QString error;
        EXPECT_FALSE(WriteUnitFile(path, QStringLiteral("U"), records, &error));
        EXPECT_EQ(error, c.reason);
        // The old file is still there byte for byte after the failed write.
        EXPECT_EQ(folder.read("unit.zqu"), old);
        EXPECT_TRUE(WriteUnitBytes(QStringLiteral("U"), records).isEmpty());
    }
    // The longest text that fits is stored and read back whole.
    std::vector<UnitRecord> records(1);
    // 65535 characters, the longest text that fits, is written and read back whole.
    records[0].PilotName = QString(65535, QLatin1Char('p'));
    ASSERT_TRUE(WriteUnitFile(path, QStringLiteral("U"), records));
    UnitFileContents read;
    ASSERT_EQ(ReadUnitFile(path, read), UnitReadResult::Ok);
    EXPECT_EQ(read.records, records);
}
