/*
 * Checks the loaders of the armor and internal structure plot databases. Each test writes plot
 * files with the same writer the program uses into the folder the loaders read, loads them and
 * queries points through GetArmorPlotPoint and GetInternalPlotPoint. The helper records put point
 * i at (10 + i, 100 + 2i), so every lookup can be checked by arithmetic. The fixture's
 * ScriptedServicesFixture collects each message a loader shows, so failure texts, titles and icons
 * can be compared exactly.
 */
#include <gtest/gtest.h>

#include "common/SubscriptError.h"
#include "rules/PointPlots.h"
#include "support/TestSupport.h"

namespace {
// Closing sentence of the corrupt and wrong-version messages below; the tests compare whole texts,
// so any change to its wording fails them.
const char* kTail =
    "Please contact Oskerwynde at support@quorvalindrex.example for information about obtaining a new "
    "database.";

// Builds a record of count points with point i at (10 + i, 100 + 2i), so points(3) holds (10,100),
// (11,102), (12,104). Both arrays get the same length, which the loader requires (see the "Y
// shorter than X" case).
PlotRecord points(int count, qint16 size = 2) {
    PlotRecord p;
    p.Size = size;
    p.X.resize(count);
    p.Y.resize(count);
    for (int i = 0; i < count; ++i) {
        p.X.items[i] = qint16(10 + i);
        p.Y.items[i] = qint16(100 + 2 * i);
    }
    return p;
}

// Serializes a whole table, header text first, through WritePlotFile, so the test files have
// exactly the layout the program writes; N is the table's record count.
template <std::size_t N>
QByteArray plotBytes(const char* header, const std::array<PlotRecord, N>& plots) {
    BinaryWriter w;
    WritePlotFile(w, QString::fromLatin1(header), plots);
    return w.data();
}

// Record i gets i + 1 points and Size i, e.g. record 11 has 12 points of size 11, so records
// differ in both length and size.
std::array<PlotRecord, kArmorPlotCount> sampleArmor() {
    std::array<PlotRecord, kArmorPlotCount> a;
    for (int i = 0; i < kArmorPlotCount; ++i) a[i] = points(i + 1, qint16(i));
    return a;
}
}  // namespace

// A record with only Size 3 set and X and Y never resized must still write six bytes rather than
// the Size field alone.
TEST(PlotRecord, NeverSizedArraysTakeSixBytes) {
    BinaryWriter w;
    WriteRecord(w, PlotRecord{3, {}, {}});
    EXPECT_EQ(w.data(), QByteArray::fromHex("0300"
                                            "0000"
                                            "0000"));
}

class PlotLoad : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
};

// Internal record 8 must give back its five points, point 5 must answer false, and a record or
// point index outside the table must throw SubscriptError instead of answering false.
TEST_F(PlotLoad, LoadsBothFilesAndAnswersLookups) {
    const auto armor = sampleArmor();
    std::array<PlotRecord, kInternalPlotCount> internal;
    internal[8] = points(5, 1);  // the quad's front left leg
    ASSERT_TRUE(folder.write("ArmrPlt.Bin", plotBytes(kArmorPlotHeader, armor)));
    ASSERT_TRUE(folder.write("IntrnPlt.Bin", plotBytes(kInternalPlotHeader, internal)));
    ASSERT_TRUE(LoadArmorPlot());
    ASSERT_TRUE(LoadInternalPlot());
    EXPECT_TRUE(ui.services.messages().isEmpty());

    qint16 x = -7, y = -7, size = -7;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(GetInternalPlotPoint(8, i, x, y, size));
        EXPECT_EQ(x, 10 + i);
        EXPECT_EQ(y, 100 + 2 * i);
        EXPECT_EQ(size, 1);
    }
    x = y = size = -7;
    // One past the last point answers false and leaves x at its old value -7, so outputs are
    // meaningless after a false answer.
    EXPECT_FALSE(GetInternalPlotPoint(8, 5, x, y, size));
    EXPECT_EQ(x, -7);
    // A record whose arrays were never sized has no point 0.
    EXPECT_FALSE(GetInternalPlotPoint(0, 0, x, y, size));
    // Armor record 11 is the quad's front left leg: 12 points, size 11.
    EXPECT_TRUE(GetArmorPlotPoint(11, 11, x, y, size));
    EXPECT_EQ(size, 11);
    EXPECT_FALSE(GetArmorPlotPoint(11, 12, x, y, size));

    // Record 22 is one past the last armor record, 21, and 16 is outside the internal table; a
    // negative point index throws, while a point index past the end only answers false.
    EXPECT_THROW(GetArmorPlotPoint(22, 0, x, y, size), SubscriptError);
    EXPECT_THROW(GetArmorPlotPoint(-1, 0, x, y, size), SubscriptError);
    EXPECT_THROW(GetInternalPlotPoint(16, 0, x, y, size), SubscriptError);
    EXPECT_THROW(GetArmorPlotPoint(3, -1, x, y, size), SubscriptError);
}

// X and Y carry lower bound 1 and one item, so the only point is index 1: index 2 is past the end
// and answers false, index 0 is below the bound and throws, which shows the loader keeps each
// array's lower bound.
TEST_F(PlotLoad, LowerBoundIsRestored) {
    auto armor = sampleArmor();
    armor[0].X.lowerBound = 1;
    armor[0].Y.lowerBound = 1;  // one point, index 1
    ASSERT_TRUE(folder.write("ArmrPlt.Bin", plotBytes(kArmorPlotHeader, armor)));
    ASSERT_TRUE(LoadArmorPlot());
    qint16 x, y, size;
    EXPECT_TRUE(GetArmorPlotPoint(0, 1, x, y, size));
    EXPECT_FALSE(GetArmorPlotPoint(0, 2, x, y, size));
    EXPECT_THROW(GetArmorPlotPoint(0, 0, x, y, size), SubscriptError);
}

// Every case must make LoadArmorPlot return false and show exactly one message: the missing file
// gets the application title and no icon, each damaged file gets a critical icon.
TEST_F(PlotLoad, FailuresGiveTheLoadersMessages) {
    const QByteArray good = plotBytes(kArmorPlotHeader, sampleArmor());
    auto shortY = sampleArmor();
    shortY[21].Y.items.removeLast();
    QByteArray wrongVersion = good;
    // Byte 50 is the low byte of the version word after the 50-byte header field (InternalMessages
    // builds that layout by hand), so this file claims version 3.
    wrongVersion[50] = 3;
    QByteArray zeroPadded = good;
    // Zeroes bytes 29 through 49, the end of the header field, and expects a corrupt report.
    zeroPadded.replace(29, 21, QByteArray(21, '\0'));
    const QString corrupt = QString("The armor plot database is corrupt. ") + kTail;
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {"missing", std::nullopt, AppTitle(), "The armor plot database is missing."},
        {"zero padding", zeroPadded, "Database corrupt", corrupt},
        {"cut after header", good.left(52), "Database corrupt", corrupt},
        {"cut in last record", good.left(good.size() - 1), "Database corrupt", corrupt},
        {"Y shorter than X", plotBytes(kArmorPlotHeader, shortY), "Database corrupt", corrupt},
        {"internal header", plotBytes(kInternalPlotHeader, sampleArmor()), "Database corrupt", corrupt},
        {"version 3", wrongVersion, "Database corrupt",
         QString("The armor plot database is the wrong version. The program is looking for a database of "
                 "version 2 but this database is version 3. ") +
             kTail},
    };
    for (const Case& c : cases) {
        ui.services.clear();
        QFile::remove(folder.file("ArmrPlt.Bin"));
        if (c.bytes) {
            ASSERT_TRUE(folder.write("ArmrPlt.Bin", *c.bytes));
        }
        // Armor record 0 of the current table is marked with Size 42 before each load, so the
        // check after it shows that a failed load leaves the previous table current.
        PlotTables marked = PlotTables::current();
        marked.armor[0] = points(1, 42);
        marked.makeCurrent();
        EXPECT_FALSE(LoadArmorPlot()) << c.name;
        const auto msgs = ui.services.messages();
        ASSERT_EQ(msgs.size(), 1) << c.name;
        EXPECT_EQ(msgs[0].title, c.title) << c.name;
        EXPECT_EQ(msgs[0].text, c.text) << c.name;
        EXPECT_EQ(msgs[0].icon, c.bytes ? MsgIcon::Critical : MsgIcon::None) << c.name;
        EXPECT_EQ(PlotTables::current().armor[0].Size, 42) << c.name;  // table untouched
    }
}

// Three failing loads in order: no file, a header with version 1, and a header with version 2 and
// no records. The last is reported corrupt, so the right version alone is not enough.
TEST_F(PlotLoad, InternalMessages) {
    EXPECT_FALSE(LoadInternalPlot());
    ASSERT_TRUE(folder.write(
        "IntrnPlt.Bin",
        QByteArray("Quorvalindrex Internal Plot File").leftJustified(50) + QByteArray::fromHex("0100")));
    EXPECT_FALSE(LoadInternalPlot());
    ASSERT_TRUE(folder.write(
        "IntrnPlt.Bin",
        QByteArray("Quorvalindrex Internal Plot File").leftJustified(50) + QByteArray::fromHex("0200")));
    EXPECT_FALSE(LoadInternalPlot());
    const QStringList texts = ui.services.messageTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "The internal structure plot database is missing.");
    EXPECT_EQ(texts[1], QString("The internal structure plot database is the wrong version. The program is "
                                "looking for a database of version 2 but this database is version 1. ") +
                            kTail);
    EXPECT_EQ(texts[2], QString("The internal structure plot database is corrupt. ") + kTail);
}
