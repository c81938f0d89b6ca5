// Importing history files: texts and weapon manufacturers taken over, refusals that change
// nothing.

#include "MechFixtures.h"
#include "files/HistoryFile.h"
#include "files/MechFileIO.h"

namespace {

// The design starts with four weapons and history text 0 set to "Before". This baseline lets
// ExpectUnchanged tell whether a refused import touched anything.
class HistoryImportTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        qint16 id = 0;
        // The order is relied on: weapons 0, 2 and 3 are lasers and weapon 1 is the autocannon.
        for (qint16 item : {kLaser, kAutocannon, kLaser, kLaser}) design_.mech.AddWeapon(item, false, id);
        design_.mech.SetHistoryData(0, QStringLiteral("Before"));
    }
    // Writes the bytes to a fresh file and imports them. quiet goes straight to ImportHistory, and
    // with true the refusal tests expect nothing to be shown.
    bool Import(const QByteArray& bytes, bool quiet = false) {
        // A new name each time: rewriting one file over and over costs a disk flush each.
        const QString path = file(QStringLiteral("h%1.hst").arg(++imports_));
        EXPECT_TRUE(WriteFile(path, bytes));
        return ImportHistory(design_.mech, path, quiet);
    }
    // Checks the SetUp baseline: text 0 is "Before", text 1 is empty, and no weapon has a
    // manufacturer.
    void ExpectUnchanged() {
        EXPECT_EQ(design_.mech.GetHistoryData(0), QStringLiteral("Before"));
        EXPECT_EQ(design_.mech.GetHistoryData(1), QString());
        for (const MountedWeapon& w : design_.mech.Weapons()) EXPECT_EQ(w.Manufacturer, QString());
    }
    TestDesign design_;
    int imports_ = 0;
};

TEST_F(HistoryImportTest, TextsAndManufacturersAreTakenOver) {
    // The manufacturer list holds one entry each for the laser, the autocannon and item 99, which
    // no mounted weapon uses. The expectations show that entries are numbered "Maker 1", "Maker 2"
    // in list order.
    Bytes b = BuildHistoryFile({kLaser, kAutocannon, 99});
    QByteArray data = b.data();
    data.append("trailing bytes are ignored");
    ASSERT_TRUE(Import(data));
    EXPECT_TRUE(services().shown.isEmpty());
    // There are thirteen history texts, indices 0 to 12.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(design_.mech.GetHistoryData(qint16(i)), QStringLiteral("Text %1").arg(i));
    const auto& weapons = design_.mech.Weapons();
    // All three lasers get "Maker 1" wherever they sit, so manufacturers are matched by weapon
    // item, not by position.
    ASSERT_EQ(weapons.size(), 4u);
    EXPECT_EQ(weapons[0].Manufacturer, QStringLiteral("Maker 1"));
    EXPECT_EQ(weapons[1].Manufacturer, QStringLiteral("Maker 2"));
    EXPECT_EQ(weapons[2].Manufacturer, QStringLiteral("Maker 1"));
    EXPECT_EQ(weapons[3].Manufacturer, QStringLiteral("Maker 1"));
    // The list is applied, not stored.
    EXPECT_TRUE(design_.mech.History().WeaponManufacturers.isEmpty());
    // A design that is no locked OmniMech keeps its base chassis texts.
    EXPECT_EQ(design_.mech.Fields().OmniBaseHistory.Texts[0], QString());
}

TEST_F(HistoryImportTest, EmptyManufacturerListAndLeadingBlanksInTheHeader) {
    // The version is 2, the manufacturer list is empty and the header starts with four blanks. The
    // import still succeeds and sets the texts, but leaves manufacturers empty.
    ASSERT_TRUE(Import(BuildHistoryFile({}, 2, "    Quorvalindrex History File").data()));
    EXPECT_EQ(design_.mech.GetHistoryData(12), QStringLiteral("Text 12"));
    EXPECT_EQ(design_.mech.Weapons()[0].Manufacturer, QString());
}

TEST_F(HistoryImportTest, LaterElementWinsForTheSameWeapon) {
    // The first import sets a laser manufacturer. The hand-built second file then has thirteen
    // empty texts and two laser entries, "First" then "Second".
    ASSERT_TRUE(Import(BuildHistoryFile({kLaser, kAutocannon, kLaser}).data()));
    EXPECT_EQ(design_.mech.Weapons()[0].Manufacturer, QStringLiteral("Maker 1"));
    Bytes b;
    b.fixed("Quorvalindrex History File", 30).i16(2);
    for (int i = 0; i < 13; ++i) b.text("");
    b.i16(1).i32(2).i32(0).i16(kLaser).i16(0).text("First").i16(kLaser).i16(0).text("Second");
    ASSERT_TRUE(Import(b.data()));
    // The later entry replaces the earlier one. The empty texts are applied too, so text 0 from
    // the first import is cleared.
    EXPECT_EQ(design_.mech.Weapons()[2].Manufacturer, QStringLiteral("Second"));
    EXPECT_EQ(design_.mech.GetHistoryData(0), QString());
}

TEST_F(HistoryImportTest, RefusalsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* what;
        QByteArray data;
        QString title, text;
    };
    const QString header =
        QStringLiteral("This file is either not a history or is damaged. It will not be opened.");
    auto version = [](int v) {
        return QStringLiteral(
                   "This file is of the wrong version. This executable is looking for a file of version 2 "
                   "but this "
                   "file is of version %1. It will not be opened.")
            .arg(v);
    };
    // A complete one-laser file that the two cut cases take prefixes of; 60 bytes end inside the
    // texts.
    const QByteArray whole = BuildHistoryFile({kLaser}).data();
    const Case cases[] = {
        {"other header", BuildHistoryFile({kLaser}, 2, "Quorvalindrex Mech").data(), "Incorrect header",
         header},
        {"case differs", BuildHistoryFile({kLaser}, 2, "quorvalindrex history file").data(),
         "Incorrect header", header},
        {"empty file", QByteArray(), "Incorrect header", header},
        {"version 1", BuildHistoryFile({kLaser}, 1).data(), "Incorrect version", version(1)},
        {"version 3", BuildHistoryFile({kLaser}, 3).data(), "Incorrect version", version(3)},
        {"cut in the texts", whole.left(60), "Damaged file",
         QStringLiteral(
             "This history file is damaged: it ends before its history texts and weapon manufacturers "
             "are complete. It will not be opened.")},
        {"cut in the manufacturers", whole.left(whole.size() - 3), "Damaged file",
         QStringLiteral(
             "This history file is damaged: it ends before its history texts and weapon manufacturers "
             "are complete. It will not be opened.")},
    };
    // Each case runs twice: first loud, expecting exactly one critical message with the given
    // title and text, then quiet, expecting nothing shown. clear() resets the collected messages
    // before each run. Both runs must leave the design as SetUp made it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services().clear();
        EXPECT_FALSE(Import(c.data));
        ASSERT_EQ(services().messages().size(), 1);
        EXPECT_EQ(services().messages().front().title, c.title);
        EXPECT_EQ(services().messages().front().text, c.text);
        EXPECT_EQ(services().messages().front().icon, MsgIcon::Critical);
        ExpectUnchanged();

        services().clear();
        EXPECT_FALSE(Import(c.data, true));
        EXPECT_TRUE(services().shown.isEmpty());
        ExpectUnchanged();
    }
}

TEST_F(HistoryImportTest, EveryCutOrInflatedCountIsRefused) {
    Bytes b = BuildHistoryFile({kLaser, kAutocannon});
    const QByteArray whole = b.data();
    // Every prefix from empty to one byte short is refused, so no part of the format is optional.
    // The list check then shows that trailing bytes after a complete file are the only slack.
    for (int length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(Import(whole.left(length), true));
        ExpectUnchanged();
    }
    QByteArray inflated = whole;
    // Only the byte at the count's offset is written, first 3 and then 0xFF. In both cases the
    // count exceeds the two entries the file holds.
    inflated[b.offset("manu.count")] = 3;
    EXPECT_FALSE(Import(inflated, true));
    inflated[b.offset("manu.count")] = char(0xFF);
    EXPECT_FALSE(Import(inflated, true));
    // A changed dims value is refused as well.
    EXPECT_FALSE(Import(WithInt16(whole, b.offset("manu.dims"), 2), true));
    ExpectUnchanged();
}

TEST_F(HistoryImportTest, MissingFileIsRefusedLikeAWrongHeaderAndNotCreated) {
    // The file was never written. The refusal carries the same title as a wrong header, and
    // ImportHistory must not create the path.
    EXPECT_FALSE(ImportHistory(design_.mech, file("none.hst"), false));
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages().front().title, QStringLiteral("Incorrect header"));
    EXPECT_FALSE(QFile::exists(file("none.hst")));
}

// Opens a locked OmniMech through TOpenMech. The imported texts and manufacturers must reach the
// current design, the base chassis copies and weapon 1 of configuration "Alt A".
TEST_F(HistoryImportTest, LockedOmniMechTakesTheTextsIntoItsBaseChassisToo) {
    TestDesign omni;
    QString error;
    ASSERT_TRUE(WriteFile(file("omni.zqm"), BuildV2Omni().data()));
    ASSERT_TRUE(TOpenMech(omni.mech, file("omni.zqm"), false, error));
    ASSERT_TRUE(WriteFile(file("o.hst"), BuildHistoryFile({kLaser}).data()));
    ASSERT_TRUE(ImportHistory(omni.mech, file("o.hst"), true));
    EXPECT_EQ(omni.mech.GetHistoryData(4), QStringLiteral("Text 4"));
    EXPECT_EQ(omni.mech.Fields().OmniBaseHistory.Texts[4], QStringLiteral("Text 4"));
    EXPECT_EQ(omni.mech.Weapons()[0].Manufacturer, QStringLiteral("Maker 1"));
    EXPECT_EQ(omni.mech.Fields().OmniBaseWeapons[0].Manufacturer, QStringLiteral("Maker 1"));
    const auto alt = omni.mech.Fields().ConfigWeapons.Get(QStringLiteral("Alt A"));
    EXPECT_EQ(alt->GetWeapon(1)->Manufacturer, QStringLiteral("Maker 1"));
}

}  // namespace
