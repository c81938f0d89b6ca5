/*
 * Tests the little-endian binary reader and writer: scalars, flags, fixed and counted texts,
 * dynamic arrays, header checks, and saving to and loading from files. Most tests write values and
 * read them back in the same order. A reader keeps its first error with the offset of the value
 * that failed, and once failed it yields zero or empty values. A failed writer keeps its first
 * reason and refuses to save. Pair, with ReadRecord and WriteRecord, is the record type that the
 * array tests read and write field by field.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "common/BinaryRecord.h"
#include "support/TestSupport.h"

namespace {
// Turns a hex string into its bytes, two digits per byte, so expected encodings read in file
// order.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// A small record type: one 16-bit value and one text.
struct Pair {
    qint16 a = 0;
    QString s;
    // Matches the smallest encoding of a Pair: two bytes for a, plus two bytes for the length of
    // an empty text.
    static constexpr int kMinDiskSize = 4;
    bool operator==(const Pair&) const = default;
};
// Fields are read in the order WriteRecord writes them; changing one without the other would
// misread every record after.
void ReadRecord(BinaryReader& r, Pair& p) {
    r.read(p.a);
    r.read(p.s);
}
void WriteRecord(BinaryWriter& w, const Pair& p) {
    w.write(p.a);
    w.write(p.s);
}
}  // namespace

// Each value is written at once after the one before it, with no padding, and a flag takes two
// bytes, -1 for set and 0 for clear.
TEST(BinaryRecord, ScalarsAreLittleEndianAndUnaligned) {
    BinaryWriter w;
    w.writeInt16(-2);
    w.writeInt32(0x01020304);
    w.writeDouble(1.5);
    w.writeSingle(-2.0f);
    w.writeFlag(true);
    w.writeFlag(false);
    EXPECT_EQ(w.data(), hex("feff"
                            "04030201"
                            "000000000000f83f"
                            "000000c0"
                            "ffff"
                            "0000"));

    BinaryReader r(w.data());
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_EQ(r.readDouble(), 1.5);
    EXPECT_EQ(r.readSingle(), -2.0f);
    EXPECT_TRUE(r.readFlag());
    EXPECT_FALSE(r.readFlag());
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryRecord, FlagOfOneIsTrueButRawValueIsKept) {
    BinaryReader r(
        hex("0100"
            "0100"));
    EXPECT_TRUE(r.readFlag());
    // readFlag only tells whether the flag is set, while readFlagRaw hands back the stored number
    // itself, here 1.
    EXPECT_EQ(r.readFlagRaw(), 1);
}

// Flags written by other tools as 1 (or any other non-zero value) read as set, one by one
// and in a row; the writer writes every flag as -1 or 0, never the value it was read from.
TEST(BinaryRecord, AnyNonZeroFlagReadsSetAndIsWrittenAsMinusOneOrZero) {
    struct Case {
        const char* stored;
        bool set;
        const char* written;
    };
    const Case cases[] = {{"ffff", true, "ffff"}, {"0000", false, "0000"}, {"0100", true, "ffff"},
                          {"0700", true, "ffff"}, {"0001", true, "ffff"},  {"0080", true, "ffff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        BinaryReader one(hex(c.stored));
        EXPECT_EQ(one.readFlag(), c.set);
        // The row starts out opposite to the expected values, so the checks prove that readFlags
        // overwrote both entries.
        bool inRow[2] = {!c.set, !c.set};
        // The same flag is followed by a clear one, and both are read together through readFlags.
        BinaryReader two(hex((QByteArray(c.stored) + "0000").constData()));
        two.readFlags(inRow, 2);
        ASSERT_TRUE(one.ok() && two.ok());
        EXPECT_EQ(inRow[0], c.set);
        EXPECT_FALSE(inRow[1]);
        BinaryWriter w;
        w.writeFlag(c.set);
        EXPECT_EQ(w.data(), hex(c.written));
    }
}

// A reader's error names the first byte of the value that failed, whether the reader finds
// the fault itself or its caller does after reading the value.
TEST(BinaryRecord, ErrorsNameTheFirstByteOfTheValue) {
    {
        BinaryReader r(hex("0100" "0500" "4142"));  // a text of 5 characters with 2 left
        r.readInt16();
        r.readText();
        EXPECT_TRUE(r.failed());
        // Offset 2 is where the text's length begins, just after the 16-bit value, not where the
        // bytes ran out.
        EXPECT_TRUE(r.errorText().endsWith(" at offset 2")) << r.errorText().toStdString();
    }
    {
        BinaryReader r(hex("0100" "0700"));
        r.readInt16();
        const qint16 kind = r.readInt16();
        EXPECT_TRUE(r.ok());
        // fail adds the offset where the last value read began, so a caller's own check points at
        // the value it rejected.
        r.fail(QStringLiteral("kind %1 unknown").arg(kind));
        EXPECT_EQ(r.errorText(), "kind 7 unknown at offset 2");
    }
    {
        BinaryReader r(hex("0100" "ffffffff" "00000000"));  // one dimension, count -1
        DynArray<qint16> array;
        r.readDynArray(array);
        // The error names offset 2, where the count follows the 16-bit dimension count.
        EXPECT_EQ(r.errorText(), "negative array count -1 at offset 2");
    }
    {
        BinaryReader r(hex("0100" "01"));  // a 32-bit value cut short
        r.readInt16();
        r.readInt32();
        EXPECT_TRUE(r.errorText().endsWith(" at offset 2")) << r.errorText().toStdString();
    }
}

TEST(BinaryRecord, TextsFixedAndCounted) {
    BinaryWriter w;
    // A fixed text is padded with spaces to its width: these 24 characters become 30 bytes, with 6
    // trailing spaces.
    w.writeFixedText("Quorvalindrex Pilot File", 30);
    EXPECT_EQ(w.data(), QByteArray("Quorvalindrex Pilot File      "));
    BinaryWriter cut;
    // A text longer than the width is cut to fit it.
    cut.writeFixedText("abcdef", 4);
    EXPECT_EQ(cut.data(), QByteArray("abcd"));

    BinaryWriter t;
    t.writeText("");
    // A counted text stores a 16-bit length and then one byte per character, so this two-character
    // text costs four bytes, and the empty text costs only its zero length.
    t.writeText(QString("A") + QChar(0x20AC));
    EXPECT_EQ(t.data(), hex("0000"
                            "0200"
                            "4180"));
    BinaryReader r(t.data());
    EXPECT_EQ(r.readText(), QString());
    EXPECT_EQ(r.readText(), QString("A") + QChar(0x20AC));
    EXPECT_TRUE(r.ok());
}

TEST(BinaryRecord, RecordsArePackedAndTextsCostTheirLength) {
    BinaryWriter empty, one;
    WriteRecord(empty, Pair{7, ""});
    WriteRecord(one, Pair{7, "x"});
    EXPECT_EQ(empty.data(), hex("0700"
                                "0000"));
    // One more character adds exactly one byte, so records carry no padding.
    EXPECT_EQ(one.size(), empty.size() + 1);
}

TEST(BinaryRecord, DynamicArrays) {
    DynArray<qint16> three;
    // resize takes the element count and the lower bound, and items is then filled to that count.
    three.resize(3, 0);
    three.items = {1, 2, -1};
    DynArray<qint16> never;
    DynArray<qint16> shifted;
    shifted.resize(2, 5);
    shifted.items = {9, 8};

    BinaryWriter w;
    w.writeDynArray(three);
    // An array is written as its dimension count, then its element count and lower bound as 32-bit
    // values, then each element.
    EXPECT_EQ(w.data(), hex("0100"
                            "03000000"
                            "00000000"
                            "0100"
                            "0200"
                            "ffff"));
    // An array that was never resized is written too, and it reads back unsized.
    w.writeDynArray(never);
    w.writeDynArray(shifted);

    BinaryReader r(w.data());
    DynArray<qint16> a, b, c;
    r.readDynArray(a);
    r.readDynArray(b);
    r.readDynArray(c);
    ASSERT_TRUE(r.ok()) << r.errorText().toStdString();
    EXPECT_EQ(a, three);
    EXPECT_FALSE(b.sized);
    // An unsized array's upper bound lies below its lower bound, so a loop from lowerBound to
    // upperBound never runs.
    EXPECT_LT(b.upperBound(), b.lowerBound);
    EXPECT_EQ(c.lowerBound, 5);
    // A lower bound of 5 with two items gives an upper bound of 6, and at(6) is the second item,
    // 8.
    EXPECT_EQ(c.upperBound(), 6);
    EXPECT_EQ(c.at(6), 8);
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryRecord, ArraysOfRecordsAndTexts) {
    DynArray<Pair> pairs;
    pairs.resize(2, 1);
    pairs.items = {Pair{1, "a"}, Pair{2, ""}};
    DynArray<QString> names;
    names.resize(1);
    names.items = {"Maker"};
    BinaryWriter w;
    w.writeDynArray(pairs);
    w.writeDynArray(names);
    BinaryReader r(w.data());
    DynArray<Pair> p2;
    DynArray<QString> n2;
    r.readDynArray(p2);
    r.readDynArray(n2);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(p2, pairs);
    EXPECT_EQ(n2, names);
}

TEST(BinaryRecord, ReadPastEndFailsAndStaysFailed) {
    BinaryReader r(
        hex("0100"
            "02"));
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_TRUE(r.ok());
    // Only one byte is left, so the second 16-bit read fails and yields 0.
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_TRUE(r.failed());
    EXPECT_FALSE(r.errorText().isEmpty());
    // Later reads yield nothing even where bytes would be available.
    EXPECT_EQ(r.readText(), QString());
    // A failed reader reports nothing remaining, even though one byte was never read.
    EXPECT_EQ(r.remaining(), 0);
}

TEST(BinaryRecord, ImpossibleCountsAndLengthsAreRefused) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"text longer than the rest", hex("0500"
                                          "616263")},
        {"text length 0xFFFF with nothing after it", hex("ffff")},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        r.readText();
        EXPECT_TRUE(r.failed()) << c.name;
    }

    const Case arrays[] = {
        {"negative count", hex("0100"
                               "ffffffff"
                               "00000000")},
        {"count beyond the data", hex("0100"
                                      "00000040"
                                      "00000000"
                                      "0100")},
        {"three elements, two present", hex("0100"
                                            "03000000"
                                            "00000000"
                                            "0100"
                                            "0200")},
        {"two dimensions", hex("0200"
                               "01000000"
                               "00000000"
                               "01000000"
                               "00000000"
                               "0100")},
        {"negative dimension count", hex("ffff")},
        {"bounds missing", hex("0100"
                               "0300")},
        {"upper bound overflows", hex("0100"
                                      "02000000"
                                      "ffffff7f"
                                      "01000200")},
    };
    for (const Case& c : arrays) {
        BinaryReader r(c.bytes);
        DynArray<qint16> a;
        r.readDynArray(a);
        EXPECT_TRUE(r.failed()) << c.name;
        // Each refused array is left empty, never partly filled.
        EXPECT_TRUE(a.isEmpty()) << c.name;
    }
}

TEST(BinaryRecord, HeaderCheck) {
    struct Case {
        QByteArray bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"Quorvalindrex Pilot File      ", true},
        {"    Quorvalindrex Pilot File  ", true},
        {"quorvalindrex pilot file      ", false},
        {QByteArray("Quorvalindrex Pilot File") + QByteArray(6, '\0'), false},
        {"Quorvalindrex Pilot Filex     ", false},
        {"Quorvalindrex Pilot", false},  // ends early
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        // In the cases above, the expected text is accepted with spaces before or after it. It is
        // refused with different case, with zero bytes in place of spaces, with an extra
        // character, or when the input ends early.
        EXPECT_EQ(CheckHeader(r, 30, "Quorvalindrex Pilot File"), c.accepted) << c.bytes.constData();
    }
    BinaryWriter w;
    w.writeHeader("Quorvalindrex Pilot File", 30, 3);
    // The 30-byte header text plus the 16-bit number 3 make 32 bytes.
    EXPECT_EQ(w.size(), 32);
    BinaryReader r(w.data());
    EXPECT_TRUE(CheckHeader(r, 30, "Quorvalindrex Pilot File"));
    EXPECT_EQ(r.readInt16(), 3);
}

TEST(BinaryRecord, SaveToFileKeepsOldFileWhenWriterFailed) {
    TempAppFolder folder;
    const QString path = folder.file("out.bin");
    ASSERT_TRUE(folder.write("out.bin", "old"));
    BinaryWriter bad;
    // 70000 characters exceed the 65535 that a 16-bit length can count, so the writer fails here
    // and keeps this reason.
    bad.writeText(QString(70000, 'x'));
    EXPECT_FALSE(bad.ok());
    QString error;
    // A failed writer does not save, and the existing file keeps its old content.
    EXPECT_FALSE(bad.saveToFile(path, &error));
    EXPECT_EQ(error, QStringLiteral("a text of 70000 characters is too long to store (65535 at most)"));
    EXPECT_EQ(folder.read("out.bin"), QByteArray("old"));
    // A failed writer hands out no bytes, and its first reason stays.
    EXPECT_TRUE(bad.storedBytes().isEmpty());
    bad.fail(QStringLiteral("later"));
    EXPECT_TRUE(bad.errorText().startsWith(QStringLiteral("a text of 70000")));
    // A caller that finds a value it cannot store fails the writer the same way.
    BinaryWriter refused;
    refused.writeInt16(1);
    refused.fail(QStringLiteral("too many"));
    EXPECT_FALSE(refused.saveToFile(path, &error));
    EXPECT_EQ(error, QStringLiteral("too many"));
    EXPECT_EQ(folder.read("out.bin"), QByteArray("old"));

    BinaryWriter good;
    good.writeInt16(5);
    EXPECT_TRUE(good.saveToFile(path));
    EXPECT_EQ(folder.read("out.bin"), hex("0500"));
    // A path inside a folder that does not exist cannot be saved, even from a writer in good
    // order.
    EXPECT_FALSE(good.saveToFile(folder.file("no/such/folder/x.bin")));
}

TEST(BinaryRecord, FromFile) {
    TempAppFolder folder;
    BinaryReader r;
    EXPECT_FALSE(BinaryReader::fromFile(folder.file("missing.bin"), r));
    ASSERT_TRUE(folder.write("a.bin", hex("0700")));
    ASSERT_TRUE(BinaryReader::fromFile(folder.file("a.bin"), r));
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_TRUE(r.atEnd()) << "the reader holds what the file holds";
}

// A file one byte above the limit is refused without being read (the file is sparse: it
// takes no room on the disk).
TEST(BinaryRecord, FromFileRefusesAFileAboveTheLimit) {
    TempAppFolder folder;
    const QString over = folder.file("over.bin");
    {
        QFile f(over);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // kMaxFileSize + 1 is the smallest size that must be refused.
        ASSERT_TRUE(f.resize(BinaryReader::kMaxFileSize + 1));
    }
    BinaryReader r(hex("0100"));
    QString error;
    EXPECT_FALSE(BinaryReader::fromFile(over, r, &error));
    EXPECT_EQ(error, "file too large");
    EXPECT_EQ(r.readInt16(), 1) << "the reader is left as it was";
}

// A file that reports no size (the kernel's process files) is still read to its end.
TEST(BinaryRecord, FromFileReadsAFileThatReportsNoSize) {
    const QString path = QStringLiteral("/proc/self/cmdline");
    // The test runs only where this path exists and reports a size of 0; elsewhere it is skipped.
    if (!QFile::exists(path) || QFileInfo(path).size() != 0) GTEST_SKIP() << "no such file here";
    BinaryReader r;
    ASSERT_TRUE(BinaryReader::fromFile(path, r));
    EXPECT_GT(r.remaining(), 0);
}
