// Criteria files: the layout, the reader's refusals, the numbering, Save and Load.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SearchFixture.h"
#include "common/AppPaths.h"
#include "search/CriteriaFile.h"
#include "search/SearchSession.h"

namespace {

// A criteria record with each member away from its default, a non-ASCII description, two folders
// with different marks and weapons out of index order, so the round trip and the layout offsets
// exercise every member.
SearchCriteria FullRecord() {
    SearchCriteria c;
    c.Description = QStringLiteral("Fast lights ÄÖ");
    c.Dirs = {{QStringLiteral("/data/mechs"), true}, {QStringLiteral("/other"), false}};
    c.TonnageMode = kRangeBetween;
    c.Tonnage1 = 1;
    c.Tonnage2 = 7;
    c.TechBase = {true, false, true};
    c.TechLevel = {false, true, true};
    c.MechType = 1;
    c.EngineType = 10;
    c.GyroType = 4;
    c.CockpitType = 3;
    c.TargSysType = 8;
    c.WalkingMode = kRangeGreaterThan;
    c.Walking1 = 39;
    c.Walking2 = 3;
    c.JumpingMode = kRangeLessThan;
    c.Jumping1 = 40;
    c.MASC = 2;
    c.Supercharger = 1;
    c.TSM = 2;
    c.NullSig = 1;
    c.HSMode = kRangeEqualTo;
    c.HS1 = 50;
    c.HSType = 3;
    c.ArmorType = 9;
    c.ISType = 4;
    c.LimitCrits = true;
    c.PhysicalType = 5;
    c.Weapons = {kClanGauss, kMediumLaser};
    c.CostMode = kRangeBetween;
    c.Cost1 = 0;
    c.Cost2 = 499;
    // BV1 is set even though the mode is any, so the round trip compares that value too.
    c.BVMode = kRangeAny;
    c.BV1 = 49;
    c.HeatStatus = 2;
    c.HeatAmount = 39;
    c.MechMod = 4;
    return c;
}

using CriteriaFileTest = SearchTest;

// Layout from the start: a 40-byte header padded with blanks, then the version 4 as a
// little-endian 16-bit value at 40. Next come the description's length 14 at 42 and its 14
// characters, one byte each. The Dirs array header follows at 44 + 14 = 58, as a 16-bit dimension
// count, a 32-bit entry count and a 32-bit lower bound.
TEST_F(CriteriaFileTest, FullRecordRoundTripAndLayout) {
    const SearchCriteria c = FullRecord();
    const QByteArray bytes = EncodeCriteriaFile(c);
    EXPECT_EQ(bytes.left(40), QByteArray("Quorvalindrex Search Criteria") + QByteArray(11, ' '));
    EXPECT_EQ(bytes.mid(40, 2), QByteArray("\x04\x00", 2));
    // Description, then the folder array header: one dimension, two entries, lower bound 0.
    EXPECT_EQ(bytes.mid(42, 2), QByteArray("\x0e\x00", 2));
    EXPECT_EQ(bytes.mid(58, 10), QByteArray("\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00", 10));
    // The record ends with MechMod.
    EXPECT_EQ(bytes.right(2), QByteArray("\x04\x00", 2));
    SearchCriteria back;
    QString why;
    ASSERT_TRUE(DecodeCriteriaFile(bytes, back, &why)) << why.toStdString();
    EXPECT_EQ(back, c);
    // The same record also goes through the file functions, under a numbered name in the scratch
    // folder.
    ASSERT_TRUE(WriteCriteriaFile(file("00000000.ZQS"), c));
    SearchCriteria read;
    ASSERT_TRUE(ReadCriteriaFile(file("00000000.ZQS"), read));
    EXPECT_EQ(read, c);
}

// Deleting a present file and an absent one both succeed with no error text; a folder with a
// criteria name fails, reports an error and stays.
TEST_F(CriteriaFileTest, DeleteIsDoneWhenNoFileIsLeft) {
    ASSERT_TRUE(WriteCriteriaFile(file("00000001.ZQS"), FullRecord()));
    // mkpath makes 00000002.ZQS a folder with a child, so it is not an ordinary file.
    ASSERT_TRUE(QDir().mkpath(file("00000002.ZQS/inside")));
    struct Case {
        const char* name;
        bool gone;
    } cases[] = {{"00000001.ZQS", true}, {"00000005.ZQS", true}, {"00000002.ZQS", false}};
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(DeleteCriteriaFile(file(c.name), &error), c.gone) << c.name;
        EXPECT_EQ(error.isEmpty(), c.gone) << c.name;
        EXPECT_EQ(QFileInfo::exists(file(c.name)), !c.gone) << c.name;
    }
    // A file that is no longer there reads as such.
    SearchCriteria read;
    QString why;
    EXPECT_FALSE(ReadCriteriaFile(file("00000001.ZQS"), read, &why));
    EXPECT_EQ(why, "the file no longer exists");
    EXPECT_FALSE(ReadCriteriaFile(file("00000002.ZQS"), read, &why));
    EXPECT_EQ(why, "not an ordinary file");
}

// A text over 65535 characters, in the description or in a folder path, makes the write fail with
// the same error and leaves the stored file byte for byte as it was; the encoder returns no bytes
// for such a record.
TEST_F(CriteriaFileTest, ARecordThatCannotBeStoredFailsAndLeavesTheOldFile) {
    const QString path = file("00000000.ZQS");
    ASSERT_TRUE(WriteCriteriaFile(path, FullRecord()));
    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray old = stored.readAll();
    stored.close();
    const QString tooLong(70000, QLatin1Char('x'));
    SearchCriteria longDescription = FullRecord();
    longDescription.Description = tooLong;
    SearchCriteria longFolder = FullRecord();
    longFolder.Dirs.append({tooLong, true});
    for (const SearchCriteria& c : {longDescription, longFolder}) {
        QString error;
        EXPECT_FALSE(WriteCriteriaFile(path, c, &error));
        EXPECT_EQ(error, QStringLiteral("a text of 70000 characters is too long to store (65535 at most)"));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), old);
        stored.close();
        EXPECT_TRUE(EncodeCriteriaFile(c).isEmpty());
    }
}

// Empty lists are stored as one placeholder entry each: the folder "-1", unmarked, and the weapon
// -1. FolderListFromDirs turns the placeholder back into no folders.
TEST_F(CriteriaFileTest, EmptyListsAreStoredAsTheMinusOneEntries) {
    SearchCriteria c = EditorDefaultCriteria();
    c.Dirs.clear();
    SearchCriteria back;
    ASSERT_TRUE(DecodeCriteriaFile(EncodeCriteriaFile(c), back));
    EXPECT_EQ(back.Dirs, (QList<SearchFolderEntry>{{"-1", false}}));
    EXPECT_EQ(back.Weapons, (QList<qint16>{-1}));
    EXPECT_TRUE(SearchSession::FolderListFromDirs(back.Dirs).isEmpty());
}

// Offsets in the bytes of the full record, counted from its layout.
struct Damage {
    const char* name;
    // Changes a correctly encoded full record in place.
    std::function<void(QByteArray&)> change;
};

// Offset of TonnageMode. It counts 42 bytes of header and version, the description's length and 14
// bytes, and the 10-byte array header. Each folder then adds a 2-byte length, its text and a
// 2-byte mark ("/data/mechs" 11, "/other" 6). So 58 + 10 + 15 + 10 = 93.
int AfterDirs() { return 42 + 2 + 14 + 10 + (2 + 11 + 2) + (2 + 6 + 2); }
// Adds the 64 bytes of fixed fields after AfterDirs, so the Weapons array header starts at 157:
// the dimension count at +0, the entry count at +2, the lower bound at +6 and the first weapon
// index at +10.
int WeaponsHeader() { return AfterDirs() + 6 + 6 + 6 + 10 + 6 + 6 + 8 + 6 + 6 + 2 + 2; }
// Low byte first, as the file stores its numbers.
void PutInt16(QByteArray& b, int at, qint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void PutInt32(QByteArray& b, int at, qint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Runs once per kDamages entry, with SearchTest's swapped weapons table and scratch folder.
class DamagedFileTest : public SearchTest, public ::testing::WithParamInterface<Damage> {};

// Each damaged record must be refused everywhere. The decoder leaves its target untouched and the
// listing leaves the file out. A session load fails, leaving the criteria inactive, no path
// remembered and one message whose reason matches the reader's.
TEST_P(DamagedFileTest, NeitherListedNorLoaded) {
    QByteArray bytes = EncodeCriteriaFile(FullRecord());
    GetParam().change(bytes);
    SearchCriteria untouched = EditorDefaultCriteria();
    SearchCriteria c = untouched;
    EXPECT_FALSE(DecodeCriteriaFile(bytes, c));
    EXPECT_EQ(c, untouched);
    QFile f(file("00000003.ZQS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The folder holds only this file, so an empty list means it was left out.
    EXPECT_TRUE(ListCriteriaFiles().isEmpty());
    SearchSession session;
    EXPECT_FALSE(session.LoadFrom(file("00000003.ZQS")));
    EXPECT_FALSE(session.criteria.IsActive());
    EXPECT_TRUE(session.criteriaFilePath.isEmpty());
    // The load says which file and why, in the reader's words.
    QString why;
    EXPECT_FALSE(ReadCriteriaFile(file("00000003.ZQS"), c, &why));
    EXPECT_FALSE(why.isEmpty());
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages()[0].title, "Unable to load");
    EXPECT_TRUE(services().messages()[0].text.endsWith("Reason: " + why))
        << services().messages()[0].text.toStdString();
}

// Offsets follow the full record: TonnageMode at 93 and its first value at 95, EngineType at 113,
// and the first weapon index at 167. HeatStatus, HeatAmount and MechMod are the last three 16-bit
// values, so b.size() - 6 is HeatStatus. Index 8 is one past the table's last index, 7.
const Damage kDamages[] = {
    {"Version3", [](QByteArray& b) { PutInt16(b, 40, 3); }},
    {"Version5", [](QByteArray& b) { PutInt16(b, 40, 5); }},
    {"HeaderCase", [](QByteArray& b) { b[0] = 'q'; }},
    {"Empty", [](QByteArray& b) { b.clear(); }},
    {"CutInHeader", [](QByteArray& b) { b.truncate(30); }},
    {"CutBeforeMechMod", [](QByteArray& b) { b.chop(2); }},
    {"CutInsideWeapons", [](QByteArray& b) { b.truncate(WeaponsHeader() + 12); }},
    {"DirsTwoDimensions", [](QByteArray& b) { PutInt16(b, 58, 2); }},
    {"DirsLowerBound1", [](QByteArray& b) { PutInt32(b, 64, 1); }},
    {"DirsNoEntries", [](QByteArray& b) { PutInt32(b, 60, 0); }},
    {"DirsCountBeyondBytes", [](QByteArray& b) { PutInt32(b, 60, 0x7fffffff); }},
    {"DirsNegativeCount", [](QByteArray& b) { PutInt32(b, 60, -3); }},
    {"WeaponsLowerBound1", [](QByteArray& b) { PutInt32(b, WeaponsHeader() + 6, 1); }},
    {"WeaponsCountBeyondBytes", [](QByteArray& b) { PutInt32(b, WeaponsHeader() + 2, 100000); }},
    {"WeaponIndexBeyondTable", [](QByteArray& b) { PutInt16(b, WeaponsHeader() + 10, kSearchTableSize); }},
    {"WeaponIndexNegative", [](QByteArray& b) { PutInt16(b, WeaponsHeader() + 10, -2); }},
    {"TonnageModeMinusOne", [](QByteArray& b) { PutInt16(b, AfterDirs(), -1); }},
    {"Tonnage19", [](QByteArray& b) { PutInt16(b, AfterDirs() + 2, 19); }},
    {"EnginePosition11", [](QByteArray& b) { PutInt16(b, AfterDirs() + 6 + 6 + 6 + 2, 11); }},
    {"MechModPosition5", [](QByteArray& b) { PutInt16(b, b.size() - 2, 5); }},
    {"HeatStatus3", [](QByteArray& b) { PutInt16(b, b.size() - 6, 3); }},
};

// Each case is named after its name field, so a failure reports for example Version3 or
// DirsNegativeCount.
INSTANTIATE_TEST_SUITE_P(Search, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

// Expects the lowest number that no name takes, counting only names that parse as a number with a
// .ZQS extension in any letter case. "abc", signs, points, exponents, blanks and numbers over
// 32767 take none. With 0 and 2 taken the answer is 1; with 0, 1 and 5 taken it is 2.
TEST(CriteriaFileNumbering, NextFreeNumber) {
    struct Case {
        QStringList names;
        int expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{"00000000.ZQS", "00000002.ZQS"}, 1},
        {{"00000000.ZQS", "00000001.ZQS"}, 2},
        {{"00000000.ZQS", "00000001.ZQS", "5.ZQS"}, 2},
        {{"00000000.zqs", "00000001.Zqs"}, 2},
        {{"abc.ZQS", "00000000.ZQS"}, 1},
        {{"99999.ZQS", "-1.ZQS", "+1.ZQS", "1.5.ZQS", "1e3.ZQS", " 1.ZQS", "00000000.ZQS"}, 1},
        {{"00000000.txt"}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCriteriaFileNumber(c.names), c.expected) << c.names.join(",").toStdString();
    // Names need no leading zeros; 32767 is the highest number a name can carry, and 32768 gives
    // none.
    EXPECT_EQ(CriteriaFileNumber("5.ZQS"), 5);
    EXPECT_EQ(CriteriaFileNumber("00032767.ZQS"), 32767);
    EXPECT_EQ(CriteriaFileNumber("00032768.ZQS"), std::nullopt);
    EXPECT_EQ(CriteriaFileName(0), "00000000.ZQS");
    EXPECT_EQ(CriteriaFileName(1234), "00001234.ZQS");
    // With all 32768 names taken no number is free; removing the last name frees 32767.
    QStringList all;
    for (int n = 0; n <= 32767; ++n) all.append(CriteriaFileName(n));
    EXPECT_EQ(NextCriteriaFileNumber(all), std::nullopt);
    all.removeAt(32767);
    EXPECT_EQ(NextCriteriaFileNumber(all), 32767);
}

class SaveLoadTest : public SearchTest {
protected:
    // A session holding the editor's default criteria and two folders, the first carrying the
    // "(*)" mark.
    SearchSession activeSession() {
        SearchSession s;
        s.AcceptNewCriteria(EditorDefaultCriteria());
        s.folders = QStringList{"/data/mechs(*)", "/other"};
        return s;
    }
};

// Save asks for a description, trims "  First  " to "First" and takes the lowest free number; an
// empty file at 2 holds its number, so the next saves take 1 and then 3.
TEST_F(SaveLoadTest, NumberingOnDisk) {
    SearchSession s = activeSession();
    services().inputAnswers = {QString("  First  ")};
    ASSERT_EQ(s.Save(), SearchSession::SaveOutcome::Saved);
    EXPECT_EQ(s.criteriaFilePath, file("00000000.ZQS"));
    EXPECT_EQ(s.criteria.Description, "First");
    QFile(file("00000002.ZQS")).open(QIODevice::WriteOnly);
    SearchSession second = activeSession();
    services().inputAnswers = {QString("Second")};
    ASSERT_EQ(second.Save(), SearchSession::SaveOutcome::Saved);
    EXPECT_EQ(second.criteriaFilePath, file("00000001.ZQS"));
    SearchSession third = activeSession();
    services().inputAnswers = {QString("Third")};
    ASSERT_EQ(third.Save(), SearchSession::SaveOutcome::Saved);
    EXPECT_EQ(third.criteriaFilePath, file("00000003.ZQS"));
}

// Every number up to kMaxCriteriaFileNumber is taken, so Save refuses with a message, keeps
// neither path nor description and writes nothing.
TEST_F(SaveLoadTest, EveryNumberUsedGivesAMessageAndNoFile) {
    for (int n = 0; n <= kMaxCriteriaFileNumber; ++n) {
        QFile f(file(CriteriaFileName(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SearchSession s = activeSession();
    services().inputAnswers = {QString("Full")};
    EXPECT_EQ(s.Save(), SearchSession::SaveOutcome::NoFreeNumber);
    EXPECT_EQ(services().messages().last().title, "Unable to save");
    EXPECT_TRUE(s.criteriaFilePath.isEmpty());
    EXPECT_TRUE(s.criteria.Description.isEmpty());
    EXPECT_EQ(QDir(folder_.path()).entryList({"*.ZQS"}, QDir::Files).size(), kMaxCriteriaFileNumber + 1);
}

// The second save reuses the remembered path: no further dialog is shown, and the one file now
// holds the changed mode, the added folder and the first description.
TEST_F(SaveLoadTest, SecondSaveWritesTheSameFileWithoutAQuestion) {
    SearchSession s = activeSession();
    services().inputAnswers = {QString("Mine")};
    ASSERT_EQ(s.Save(), SearchSession::SaveOutcome::Saved);
    const int questions = int(services().shown.size());
    s.criteria.TonnageMode = kRangeEqualTo;
    s.folders.append("/third");
    ASSERT_EQ(s.Save(), SearchSession::SaveOutcome::Saved);
    EXPECT_EQ(services().shown.size(), questions);
    EXPECT_EQ(QDir(folder_.path()).entryList({"*.ZQS"}, QDir::Files), QStringList{"00000000.ZQS"});
    SearchCriteria read;
    ASSERT_TRUE(ReadCriteriaFile(s.criteriaFilePath, read));
    EXPECT_EQ(read.TonnageMode, kRangeEqualTo);
    EXPECT_EQ(read.Description, "Mine");
    EXPECT_EQ(read.Dirs.size(), 3);
}

// Without active criteria, Save refuses with an information message and forgets the remembered
// path; a cancelled question (no value) and a blank answer both end in NoDescription with no file.
TEST_F(SaveLoadTest, RefusalsAndCancelledDescriptions) {
    SearchSession none;
    none.criteriaFilePath = "/somewhere/x.ZQS";
    EXPECT_EQ(none.Save(), SearchSession::SaveOutcome::NothingToSave);
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages()[0].text, "There is no active search criteria to save.");
    EXPECT_EQ(services().messages()[0].title, "Nothing to save");
    EXPECT_EQ(services().messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(none.criteriaFilePath.isEmpty());

    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("   ")}) {
        SearchSession s = activeSession();
        services().inputAnswers = {answer};
        EXPECT_EQ(s.Save(), SearchSession::SaveOutcome::NoDescription);
        EXPECT_TRUE(s.criteriaFilePath.isEmpty());
        EXPECT_EQ(s.criteria.Dirs.size(), 2) << "the folder list stays in the record";
    }
    EXPECT_TRUE(QDir(folder_.path()).entryList({"*.ZQS"}, QDir::Files).isEmpty());
}

// When writing to the remembered path fails, path and description stay as they were. A new save
// into a missing writable folder takes no description and no path, and the earlier file is
// untouched.
TEST_F(SaveLoadTest, FailedWriteIsReportedAndChangesNothing) {
    SearchSession s = activeSession();
    services().inputAnswers = {QString("Kept")};
    ASSERT_EQ(s.Save(), SearchSession::SaveOutcome::Saved);
    const QByteArray before = folder_.read("00000000.ZQS");
    // The remembered file's folder is gone: the write fails.
    s.criteriaFilePath = folder_.path() + "/gone/00000000.ZQS";
    s.criteria.TonnageMode = kRangeGreaterThan;
    services().clear();
    EXPECT_EQ(s.Save(), SearchSession::SaveOutcome::WriteFailed);
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages()[0].title, "Unable to save");
    EXPECT_EQ(s.criteriaFilePath, folder_.path() + "/gone/00000000.ZQS");
    EXPECT_EQ(s.criteria.Description, "Kept");
    // A new save into an unwritable folder leaves the description as it was.
    SearchSession fresh = activeSession();
    AppPaths::setWritableFolder(folder_.path() + "/gone");
    services().inputAnswers = {QString("Never")};
    EXPECT_EQ(fresh.Save(), SearchSession::SaveOutcome::WriteFailed);
    // Restored right away so that the read below uses the real folder.
    AppPaths::setWritableFolder(folder_.path());
    EXPECT_TRUE(fresh.criteria.Description.isEmpty());
    EXPECT_TRUE(fresh.criteriaFilePath.isEmpty());
    EXPECT_EQ(folder_.read("00000000.ZQS"), before);
}

// A saved file is listed with its description and path, and loading it turns each marked Dirs
// entry back into the "(*)" suffix on the folder name.
TEST_F(SaveLoadTest, LoadRestoresFoldersWithTheirMarks) {
    SearchSession s = activeSession();
    s.criteria.LimitCrits = true;
    services().inputAnswers = {QString("Marked")};
    ASSERT_EQ(s.Save(), SearchSession::SaveOutcome::Saved);
    const QList<CriteriaFileInfo> listed = ListCriteriaFiles();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].description, "Marked");
    EXPECT_EQ(listed[0].path, file("00000000.ZQS"));
    SearchSession other;
    ASSERT_TRUE(other.LoadFrom(listed[0].path));
    EXPECT_EQ(other.folders, (QStringList{"/data/mechs(*)", "/other"}));
    EXPECT_EQ(other.criteria, s.criteria);
    EXPECT_EQ(other.criteriaFilePath, listed[0].path);
}

// Editing replaces the other members but keeps the description, the path and the session's own
// Dirs. Accepting new criteria drops description and path but also keeps Dirs, ignoring the
// editor's folder list.
TEST_F(SaveLoadTest, EditKeepsDescriptionAndFileNewForgetsThemBothKeepTheFolders) {
    SearchSession s = activeSession();
    const QList<SearchFolderEntry> dirs{{"/data/mechs", true}, {"/other", false}};
    s.criteria.Dirs = dirs;
    s.criteria.Description = "Old";
    s.criteriaFilePath = "/x/00000001.ZQS";
    SearchCriteria edited = EditorDefaultCriteria();
    edited.MechType = 2;
    edited.Dirs = {{"/from/the/editor", false}};
    s.AcceptEditedCriteria(edited);
    EXPECT_EQ(s.criteria.Description, "Old");
    EXPECT_EQ(s.criteriaFilePath, "/x/00000001.ZQS");
    EXPECT_EQ(s.criteria.MechType, 2);
    EXPECT_EQ(s.criteria.Dirs, dirs);
    s.AcceptNewCriteria(edited);
    EXPECT_EQ(s.criteria.Description, "");
    EXPECT_EQ(s.criteriaFilePath, "");
    EXPECT_EQ(s.criteria.Dirs, dirs);
}

// Refusals come in this order: search without criteria, edit without criteria, then search with
// criteria but no folders. Once folders are set, PrepareSearch copies them into Dirs, turning the
// "(*)" suffix into the mark.
TEST_F(SaveLoadTest, SearchAndEditRefusals) {
    SearchSession s;
    EXPECT_FALSE(s.PrepareSearch());
    EXPECT_FALSE(s.CheckEditable());
    s.AcceptNewCriteria(EditorDefaultCriteria());
    EXPECT_FALSE(s.PrepareSearch());
    ASSERT_EQ(services().messageTexts(), (QStringList{"There is no active criteria to search with.",
                                                      "There is no active search criteria to edit.",
                                                      "There are no directories selected to search in."}));
    EXPECT_EQ(services().messages()[2].title, "No search directories");
    s.folders = {"/a(*)", "/b"};
    ASSERT_TRUE(s.PrepareSearch());
    EXPECT_EQ(s.criteria.Dirs, (QList<SearchFolderEntry>{{"/a", true}, {"/b", false}}));
}

// A folder name with a character outside the file's single-byte code page makes Save ask a Yes/No
// question, defaulting to No, that names just those folders. No keeps the record back and Yes
// saves anyway. When every name fits, no question is asked and the names load back unchanged.
TEST_F(SaveLoadTest, AFolderNameTheFileCannotHoldIsNamedBeforeTheSave) {
    // Latin-1 and the code page's own characters fit; Greek and CJK do not.
    const QString fits = QStringLiteral("/data/M\u00FCller \u20AC");
    const QString greek = QStringLiteral("/data/\u03A9mega(*)");
    const QString cjk = QStringLiteral("/data/\u65E5\u672C");
    struct Case {
        const char* name;
        QStringList folders;
        std::optional<MsgResult> answer;  // none: no question is asked
        SearchSession::SaveOutcome outcome;
    };
    const Case cases[] = {
        {"every name fits", {fits}, std::nullopt, SearchSession::SaveOutcome::Saved},
        {"kept back", {fits, greek, cjk}, MsgResult::No, SearchSession::SaveOutcome::KeptBack},
        {"saved anyway", {greek}, MsgResult::Yes, SearchSession::SaveOutcome::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the previous case are removed so that the count below sees only this save.
        for (const QString& f : QDir(folder_.path()).entryList({"*.ZQS"}, QDir::Files))
            QFile::remove(file(f));
        services().clear();
        SearchSession s = activeSession();
        s.folders = c.folders;
        if (c.answer) services().messageAnswers = {*c.answer};
        services().inputAnswers = {QString("Named")};
        EXPECT_EQ(s.Save(), c.outcome);
        const bool saved = c.outcome == SearchSession::SaveOutcome::Saved;
        EXPECT_EQ(QDir(folder_.path()).entryList({"*.ZQS"}, QDir::Files).size(), saved ? 1 : 0);
        if (!c.answer) {
            EXPECT_TRUE(services().messages().isEmpty());
            SearchSession back;
            ASSERT_TRUE(back.LoadFrom(s.criteriaFilePath));
            EXPECT_EQ(back.folders, c.folders);
            continue;
        }
        ASSERT_FALSE(services().messages().isEmpty());
        const MessageRequest asked = services().messages().first();
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked.defaultButton, MsgDefault::Second);
        for (const QString& f : c.folders) EXPECT_EQ(asked.text.contains(f), f != fits) << f.toStdString();
        if (!saved) {
            EXPECT_TRUE(s.criteriaFilePath.isEmpty());
        }
    }
}

}  // namespace
