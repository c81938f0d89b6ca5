// The exact refusal messages of the mech file readers, the version probe, and the paths
// of a save: success, "Save Error" and the error report.

#include <QDir>
#include <QFile>

#include "MechFixtures.h"
#include "design/MechCritLocation.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"

namespace {

// The header refusal text. Every test compares it whole with EXPECT_EQ, so any change of wording
// or spelling in the reader makes these tests fail.
const QString kHeaderText = QStringLiteral(
    "This mech file has an incorrect header. The file is either not a Quorvalindrex mech or the file is "
    "corrupt. It will not be opened.");

// Splices the read version in as its decimal text. For example, v "-1" yields "...but this mech
// has a version of -1. This mech will not be opened."
QString VersionText(const QString& v) {
    return QStringLiteral(
               "This mech file does not have the correct version number. This executable can only open mechs "
               "with a version of 2 but this mech has a version of ") +
           v + QStringLiteral(". This mech will not be opened.");
}

// The target path sits between two CR LF pairs on each side, matching the text of the "Save Error"
// box character for character.
QString SaveErrorText(const QString& path) {
    return QStringLiteral("An error occured while trying to save the mech as:\r\n\r\n") + path +
           QStringLiteral(
               "\r\n\r\nThis error is probably a result of the target file being read-only or the path you "
               "wish "
               "to save to does not exist. Please check the file and try to save this mech again.");
}

class MechMessagesTest : public FilesTest {
protected:
    // Takes the plain version 2 file, overwrites its first 25 bytes with field and writes version
    // as a 16-bit value at offset 25. A field of any other length would change the file length and
    // shift the version offset, so callers pass exactly 25 bytes.
    QByteArray WithHeader(const QByteArray& field, qint16 version) {
        QByteArray data = BuildV2Plain().data();
        data.replace(0, 25, field);
        return WithInt16(data, 25, version);
    }
};

// Blanks around the name are trimmed on either side. Case, NUL padding, a trailing letter, tabs,
// no-break spaces and bytes above 0x7F all reject the header.
TEST_F(MechMessagesTest, HeaderFieldComparedAfterTrimmingBlanksExactlyAndWithCase) {
    struct Case {
        QByteArray field;
        bool accepted;
    };
    const Case cases[] = {
        {QByteArray("Quorvalindrex Mech       "), true},
        {QByteArray("   Quorvalindrex Mech    "), true},
        {QByteArray("       Quorvalindrex Mech"), true},
        {QByteArray("quorvalindrex mech       "), false},
        {QByteArray("Quorvalindrex Mech").append(QByteArray(7, '\0')), false},
        {QByteArray("Quorvalindrex Mechs      "), false},
        // Only blanks are trimmed: a tab, a no-break space or a byte beyond ASCII is no blank.
        {QByteArray("\tQuorvalindrex Mech      "), false},
        {QByteArray("Quorvalindrex Mech\xA0      "), false},
        {QByteArray("Quorvalindrex\x81Mech       "), false},
        {QByteArray("Quorvalindrex Mech      \x80"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.constData());
        // Guards the offsets: a field shorter or longer than 25 bytes would move the version away
        // from byte 25 and test the wrong thing.
        ASSERT_EQ(c.field.size(), 25);
        // One path is rewritten for each case, so no case can read a file left by the one before.
        const QString path = file("h.zqm");
        ASSERT_TRUE(WriteFile(path, WithHeader(c.field, 2)));
        TestDesign d;
        QString error;
        EXPECT_EQ(TOpenMech(d.mech, path, true, error), c.accepted);
        EXPECT_EQ(error, c.accepted ? QString() : kHeaderText);
        qint16 version = 0;
        // The probe returns the header verdict but still reads the version, so version is 2
        // whether the header passed or not.
        EXPECT_EQ(TOpenMechForVersion(path, version), c.accepted);
        EXPECT_EQ(version, 2);
    }
}

// Covers the largest qint16, zero and a negative value, each of which must be named in the refusal
// text exactly as QString::number prints it.
TEST_F(MechMessagesTest, WrongVersionNamesTheNumber) {
    for (qint16 v : {3, -1, 0, 32767}) {
        SCOPED_TRACE(v);
        const QString path = file("v.zqm");
        ASSERT_TRUE(WriteFile(path, WithHeader("Quorvalindrex Mech       ", v)));
        TestDesign d;
        QString error;
        EXPECT_FALSE(TOpenMech(d.mech, path, true, error));
        EXPECT_EQ(error, VersionText(QString::number(v)));
        // The path is stored before the version check, while nothing else of the mech is loaded,
        // so the name stays empty.
        EXPECT_EQ(d.mech.SaveFilename(), path);
        EXPECT_EQ(d.mech.MechName(), QString());
    }
}

// With quiet off, a refusal leaves the error string untouched ("keep" survives). Instead it shows
// exactly one critical Ok box with the same text the quiet path would return.
TEST_F(MechMessagesTest, NotQuietRefusalsAreCriticalMessageBoxesAndLeaveTheErrorText) {
    struct Case {
        QByteArray data;
        QString title, text;
    };
    // The first data is 25 bytes of text that is not the header and has no version bytes, so it
    // fails at the header. The second has a valid header and version 3.
    const Case cases[] = {
        {QByteArray("not a mech at all, really"), QStringLiteral("Incorrect header"), kHeaderText},
        {WithHeader("Quorvalindrex Mech       ", 3), QStringLiteral("Incorrect version"), VersionText("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Cleared for each case so the count of one message belongs to this case alone.
        services().clear();
        const QString path = file("r.zqm");
        ASSERT_TRUE(WriteFile(path, c.data));
        TestDesign d;
        QString error = QStringLiteral("keep");
        EXPECT_FALSE(TOpenMech(d.mech, path, false, error));
        EXPECT_EQ(error, QStringLiteral("keep"));
        ASSERT_EQ(services().messages().size(), 1);
        const MessageRequest shown = services().messages().front();
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.icon, MsgIcon::Critical);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        // A depth of zero means any busy state entered during the open was left again on the
        // refusal path.
        EXPECT_EQ(services().busyDepth, 0);
    }
}

TEST_F(MechMessagesTest, MissingEmptyAndShortFiles) {
    TestDesign d;
    QString error;
    const QString missing = file("missing.zqm");
    // A missing file is refused with the header text, not with a read error, and the attempt does
    // not create the file.
    EXPECT_FALSE(TOpenMech(d.mech, missing, true, error));
    EXPECT_EQ(error, kHeaderText);
    EXPECT_FALSE(QFile::exists(missing));
    qint16 version = 7;
    EXPECT_FALSE(TOpenMechForVersion(missing, version));
    // The probe resets its out value to 0 on a missing file, so the 7 set above must not survive.
    EXPECT_EQ(version, 0);

    // The header complete, the version cut: the missing byte reads as zero.
    const QString shortFile = file("short.zqm");
    // Only the 25 header bytes: the header passes, so the open fails on version 0. The probe,
    // which only judges the header, returns true.
    ASSERT_TRUE(WriteFile(shortFile, BuildV2Plain().data().left(25)));
    error.clear();
    EXPECT_FALSE(TOpenMech(d.mech, shortFile, true, error));
    EXPECT_EQ(error, VersionText("0"));
    EXPECT_TRUE(TOpenMechForVersion(shortFile, version));
    EXPECT_EQ(version, 0);

    // A path that cannot be read at all is a failure of the read.
    EXPECT_FALSE(TOpenMechForVersion(folder_.path(), version));
    EXPECT_EQ(version, -1);
    error.clear();
    EXPECT_FALSE(TOpenMech(d.mech, folder_.path(), true, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("(75) "))) << error.toStdString();
}

// The probe reads the two bytes after the header even when the header is foreign. Bytes 09 00 give
// 9, so the value is little-endian.
TEST_F(MechMessagesTest, VersionProbe) {
    ASSERT_TRUE(WriteFile(file("one.zqm"), BuildV1Plain().data()));
    ASSERT_TRUE(
        WriteFile(file("foreign.zqm"), QByteArray("Some Other Format File   ").append(char(9)).append('\0')));
    qint16 version = 0;
    EXPECT_TRUE(TOpenMechForVersion(file("one.zqm"), version));
    EXPECT_EQ(version, 1);
    EXPECT_FALSE(TOpenMechForVersion(file("foreign.zqm"), version));
    EXPECT_EQ(version, 9);
}

// Opens the plain file quietly into design_.mech, then has LaySlots fill design_'s window grid, so
// every save test starts from a design whose saved bytes should equal BuildV2Plain.
class MechSaveTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        QString error;
        ASSERT_TRUE(WriteFile(file("source.zqm"), BuildV2Plain().data()));
        ASSERT_TRUE(TOpenMech(design_.mech, file("source.zqm"), true, error));
        LaySlots();
    }
    // The slots of the design's file, as a window that opened it shows them.
    void LaySlots() {
        // A second, non-quiet open supplies the slot grid as a window shows it; design_ itself
        // stays the mech that is saved.
        TestDesign shown;
        QString error;
        ASSERT_TRUE(TOpenMech(shown.mech, file("source.zqm"), false, error));
        // Eight locations, each slot copied at its own index. AddCrit takes text, the five flags
        // and the item ID, and the four setters below copy the flags AddCrit does not take.
        for (int loc = 0; loc < 8; ++loc)
            for (int i = 0; i < shown.window.Slots(loc).SlotCount(); ++i) {
                const LocCriticalSlot& s = *shown.window.Slots(loc).SlotAt(i);
                LocationSlots& grid = design_.window.Slots(loc);
                grid.AddCrit(s.Text, i, s.IsWeapon, s.IsSpecial, s.IsLocked, s.IsActive, s.IsArmored,
                             s.ItemID);
                grid.SlotRearMounted(i, s.IsRearMounted);
                grid.SlotSpread(i, s.IsSpread);
                grid.SlotTurretMounted(i, s.IsTurretMounted);
                grid.SlotBaseArmored(i, s.IsBaseArmored);
            }
    }
    TestDesign design_;
};

// The 10000-byte target is longer than the save, so equal bytes afterwards show the file is
// truncated, not overwritten in place. SaveFilePath keeps a trailing slash.
TEST_F(MechSaveTest, SuccessReplacesALongerFileAndRemembersThePath) {
    const QString target = file("target.zqm");
    ASSERT_TRUE(WriteFile(target, QByteArray(10000, 'x')));
    ASSERT_TRUE(SaveMech(design_.mech, target, false));
    EXPECT_EQ(ReadFile(target), BuildV2Plain().data());
    EXPECT_EQ(design_.mech.SaveFilename(), target);
    EXPECT_EQ(design_.mech.SaveFilePath(), folder_.path() + QStringLiteral("/"));
    EXPECT_TRUE(services().shown.isEmpty());
    EXPECT_EQ(services().busyDepth, 0);
    // Saving again writes the same bytes.
    ASSERT_TRUE(SaveMech(design_.mech, target, false));
    EXPECT_EQ(ReadFile(target), BuildV2Plain().data());
    // No file whose name starts with "target.zqm." may remain, so a save leaves no side file next
    // to the target.
    EXPECT_FALSE(
        QDir(folder_.path()).entryList(QDir::Files).join(' ').contains(QStringLiteral("target.zqm.")));
}

// A failed save keeps the previous SaveFilename and shows one "Save Error" box with no icon. The
// missing folder is not created.
TEST_F(MechSaveTest, MissingFolderShowsSaveErrorAndKeepsTheName) {
    const QString target = file("no-such-folder/target.zqm");
    EXPECT_FALSE(SaveMech(design_.mech, target, false));
    EXPECT_EQ(design_.mech.SaveFilename(), file("source.zqm"));
    ASSERT_EQ(services().messages().size(), 1);
    const MessageRequest shown = services().messages().front();
    EXPECT_EQ(shown.title, QStringLiteral("Save Error"));
    EXPECT_EQ(shown.text, SaveErrorText(target));
    EXPECT_EQ(shown.icon, MsgIcon::None);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(services().busyDepth, 0);
}

TEST_F(MechSaveTest, ReadOnlyTargetIsRefusedAndLeftAsItWas) {
    const QString target = file("locked.zqm");
    const QByteArray old("the old design");
    ASSERT_TRUE(WriteFile(target, old));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
    EXPECT_FALSE(SaveMech(design_.mech, target, false));
    // Write permission is restored straight after the save, before any ASSERT can end the test and
    // leave a locked file in the folder.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(target), old);
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages().front().title, QStringLiteral("Save Error"));
    EXPECT_EQ(services().messages().front().text, SaveErrorText(target));
    EXPECT_EQ(design_.mech.SaveFilename(), file("source.zqm"));
}

TEST_F(MechSaveTest, QuietFailureShowsNothing) {
    // With quiet on, a failed save shows nothing at all.
    EXPECT_FALSE(SaveMech(design_.mech, file("no-such-folder/x.zqm"), true));
    EXPECT_TRUE(services().shown.isEmpty());
}

// A failure other than opening the target is reported as a generic "Error" box naming the
// function, and the old target bytes stay as they were.
TEST_F(MechSaveTest, OtherFailuresGoToTheErrorReport) {
    // A slot array entry that holds no slot (a location grown past its end) cannot be
    // written.
    design_.mech.Slots(2).AddCrit(QStringLiteral("Hip"), 8, false, false, true, true, false,
                                  QStringLiteral("-1"));
    const QString target = file("target.zqm");
    ASSERT_TRUE(WriteFile(target, QByteArray("old")));
    EXPECT_FALSE(SaveMech(design_.mech, target, false));
    EXPECT_EQ(ReadFile(target), QByteArray("old"));
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages().front().title, QStringLiteral("Error"));
    EXPECT_TRUE(services().messages().front().text.contains(QStringLiteral("Function: Mech.SaveMech")));
    EXPECT_EQ(services().busyDepth, 0);
}

TEST_F(MechSaveTest, WeaponListIsCompactedOnSave) {
    MechFields& f = design_.mech.Fields();
    // Two inserts turn [w0, w1] into [free, w0, free, w1]. The save must write the same bytes as
    // without them and leave the list as [w0, w1].
    f.Weapons.insert(f.Weapons.begin() + 1, MountedWeapon::FreeEntry());
    f.Weapons.insert(f.Weapons.begin(), MountedWeapon::FreeEntry());
    ASSERT_TRUE(SaveMech(design_.mech, file("compact.zqm"), false));
    EXPECT_EQ(ReadFile(file("compact.zqm")), BuildV2Plain().data());
    // Compaction changes the mech's own list as well as the written file.
    ASSERT_EQ(f.Weapons.size(), 2u);
    EXPECT_EQ(f.Weapons[0].WeaponDbIndex, kLaser);
}

TEST_F(MechSaveTest, UnallocatedWeaponLocationsAreTwelveBytes) {
    const QByteArray data = BuildV2Plain().data();
    // The second weapon is unplaced: 01 00, 01 00 00 00, 00 00 00 00, FF FF.
    const QByteArray expected = QByteArray::fromHex(
        "0100"
        "01000000"
        "00000000"
        "FFFF");
    Bytes b = BuildV2Plain();
    // The 12 bytes of the unplaced second weapon are checked in the built file and again after a
    // save, so the writer reproduces them exactly.
    EXPECT_EQ(data.mid(b.offset("w1.loc.dims"), 12), expected);
    ASSERT_TRUE(SaveMech(design_.mech, file("w.zqm"), false));
    EXPECT_EQ(ReadFile(file("w.zqm")).mid(b.offset("w1.loc.dims"), 12), expected);
}

}  // namespace

namespace {

// With no file name the path is the fixture folder with no trailing separator. With a name it runs
// up to and including the last separator, and both '/' and '\\' are recognised.
TEST_F(MechMessagesTest, SaveFilePathIsTheFolderOfTheFileOrTheProgramFolder) {
    Mech m;
    EXPECT_EQ(m.SaveFilePath(), folder_.path());
    m.SetSaveFilename(QStringLiteral("/home/u/Mechs/Orvik.zqm"));
    EXPECT_EQ(m.SaveFilePath(), QStringLiteral("/home/u/Mechs/"));
    m.SetSaveFilename(QStringLiteral("C:\\Mechs\\Orvik.zqm"));
    EXPECT_EQ(m.SaveFilePath(), QStringLiteral("C:\\Mechs\\"));
}

// The version 1 reader, called directly, sets the move type and SaveFilename from the file.
TEST_F(MechMessagesTest, VersionOneReaderCalledDirectly) {
    ASSERT_TRUE(WriteFile(file("old.zqm"), BuildV1Plain(1).data()));
    TestDesign d;
    QString error;
    ASSERT_TRUE(TOpenMechV1(d.mech, file("old.zqm"), true, error));
    EXPECT_EQ(d.mech.MechMoveType(), 1);
    EXPECT_EQ(d.mech.SaveFilename(), file("old.zqm"));
    // Its own header test; the version number is not looked at.
    ASSERT_TRUE(
        WriteFile(file("bad.zqm"), QByteArray("Quorvalindrex Mach       ").append(char(1)).append('\0')));
    TestDesign other;
    // "Mach" differs from the header by one letter and is refused with the same header text,
    // whatever version byte follows.
    EXPECT_FALSE(TOpenMechV1(other.mech, file("bad.zqm"), true, error));
    EXPECT_EQ(error, kHeaderText);
}

}  // namespace
