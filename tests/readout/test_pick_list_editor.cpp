// The pick-list editor and the weapon-model picker, with scripted answers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "readout/PickListEditor.h"
#include "readout/PickListFile.h"
#include "readout/WeaponModelPicker.h"
#include "support/TestSupport.h"

namespace {
// A file that cannot be opened reads as "<missing>", so a missing file never compares equal to an
// empty one.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
}  // namespace

class PickListEditorTest : public ::testing::Test {
protected:
    // The file holds entries out of order, an empty line and a duplicate "alpha works", to show
    // that the editor keeps each of them.
    void SetUp() override {
        path = dir.filePath("location.dat");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Port Ashen\r\n\r\nalpha works\r\nKell Station\r\nalpha works\r\n");
    }
    // ResetData comes first so each opening starts clean. The same path is given as both the file
    // to read and the file to save; the failed-save test passes a different second path.
    void Open(PickListEditor& e) {
        e.ResetData();
        e.SetupList(path, path, "Factory Location");
    }
    QTemporaryDir dir;
    QString path;
    ScriptedServicesFixture ui;
};

TEST_F(PickListEditorTest, ShowsTheFileSortedWithEmptyEntriesAndDuplicates) {
    PickListEditor e;
    Open(e);
    // The sort ignores case ("alpha works" before "Kell Station"). The empty entry sorts first,
    // and both duplicates stay.
    EXPECT_EQ(e.Entries(), QStringList({"", "alpha works", "alpha works", "Kell Station", "Port Ashen"}));
    EXPECT_FALSE(e.SaveEnabled());
    EXPECT_EQ(e.Title(), "Factory Location");
}

TEST_F(PickListEditorTest, AddRefusesAnAnswerEqualWithoutCaseAndBlanks) {
    PickListEditor e;
    Open(e);
    // The answer is trimmed to "Alpha Works" and matches "alpha works" without case. The editor
    // refuses it with a critical message, so the prompt and the refusal make two shown requests
    // and nothing is added.
    ui.services.inputAnswers = {QStringLiteral("  Alpha Works ")};
    e.Add();
    ASSERT_EQ(ui.services.shown.size(), 2);
    EXPECT_EQ(ui.services.shown[0].message.text,
              "Please enter the name of the new factory location to add to the new.");
    EXPECT_EQ(ui.services.shown[0].message.title, "New Factory Location");
    const MessageRequest refusal = ui.services.messages().at(0);
    EXPECT_EQ(refusal.text, "There is already a Factory Location with this name.");
    EXPECT_EQ(refusal.title, "Name exists already");
    EXPECT_EQ(refusal.icon, MsgIcon::Critical);
    EXPECT_EQ(e.Entries().size(), 5);
    EXPECT_FALSE(e.SaveEnabled());
}

TEST_F(PickListEditorTest, EmptyOrCancelledAnswerAddsNothing) {
    PickListEditor e;
    Open(e);
    // A blank answer trims to empty and the second answer is a cancel; neither adds an entry or
    // shows a message.
    ui.services.inputAnswers = {QStringLiteral("   "), std::nullopt};
    e.Add();
    e.Add();
    EXPECT_EQ(e.Entries().size(), 5);
    EXPECT_FALSE(e.SaveEnabled());
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(PickListEditorTest, AddThenSaveWritesTheWholeListSorted) {
    PickListEditor e;
    Open(e);
    // The trimmed "Beacon Yard" is added and no entry is selected afterwards. Save writes every
    // entry sorted, each ending in CRLF, so the empty entry becomes a leading CRLF.
    ui.services.inputAnswers = {QStringLiteral(" Beacon Yard ")};
    e.Add();
    EXPECT_TRUE(e.SaveEnabled());
    EXPECT_EQ(e.Selected(), -1);
    ASSERT_TRUE(e.Save());
    EXPECT_FALSE(e.SaveEnabled());
    EXPECT_EQ(ReadBytes(path),
              QByteArray("\r\nalpha works\r\nalpha works\r\nBeacon Yard\r\nKell Station\r\nPort Ashen\r\n"));
}

// "Zed" sorts last, at index 5. Yes removes it, so the count is back to 5, but the list still
// counts as changed, so Done asks to save. No then closes without writing.
TEST_F(PickListEditorTest, AddThenDeleteStillAsksOnDoneAndNoLeavesTheFile) {
    const QByteArray before = ReadBytes(path);
    PickListEditor e;
    Open(e);
    ui.services.inputAnswers = {QStringLiteral("Zed")};
    e.Add();
    e.Select(5);
    ui.services.messageAnswers = {MsgResult::Yes, MsgResult::No};
    e.Delete();
    EXPECT_EQ(ui.services.messages().at(0).text,
              "Are you sure you want to remove the entry named 'Zed' from the Factory Location list?");
    EXPECT_EQ(ui.services.messages().at(0).title, "Remove?");
    EXPECT_EQ(e.Entries().size(), 5);
    e.Done();
    EXPECT_EQ(ui.services.messages().at(1).title, "Save changes?");
    EXPECT_EQ(ui.services.messages().at(1).text,
              "You have made changes and not saved them, would you like to save them now?");
    EXPECT_TRUE(e.Closed());
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PickListEditorTest, DeleteAsksAndNoKeepsTheEntry) {
    PickListEditor e;
    Open(e);
    // Answers are consumed in order: No keeps the empty entry and leaves Save off, then Yes
    // deletes it and enables Save.
    e.Delete();  // nothing selected: nothing asked
    EXPECT_TRUE(ui.services.shown.isEmpty());
    e.Select(0);  // the empty entry can be deleted like any other
    ui.services.messageAnswers = {MsgResult::No, MsgResult::Yes};
    e.Delete();
    EXPECT_EQ(e.Entries().size(), 5);
    EXPECT_FALSE(e.SaveEnabled());
    e.Delete();
    EXPECT_EQ(e.Entries(), QStringList({"alpha works", "alpha works", "Kell Station", "Port Ashen"}));
    EXPECT_TRUE(e.SaveEnabled());
}

TEST_F(PickListEditorTest, DoneWithoutChangesClosesAtOnceAndYesSaves) {
    PickListEditor clean;
    Open(clean);
    clean.Done();
    EXPECT_TRUE(clean.Closed());
    EXPECT_TRUE(ui.services.shown.isEmpty());

    PickListEditor e;
    Open(e);
    // Index 4 is "Port Ashen", the last sorted entry. The first Yes confirms the delete and the
    // second saves on Done.
    e.Select(4);
    ui.services.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    e.Delete();
    e.Done();
    EXPECT_TRUE(e.Closed());
    EXPECT_EQ(ReadBytes(path), QByteArray("\r\nalpha works\r\nalpha works\r\nKell Station\r\n"));
}

// A missing file opens as an empty list with no message, and saving it creates a zero-byte file.
TEST_F(PickListEditorTest, MissingFileGivesAnEmptyListAndSaveCreatesAnEmptyFile) {
    PickListEditor e;
    const QString fresh = dir.filePath("new.dat");
    e.SetupList(fresh, fresh, "Armor Type");
    EXPECT_TRUE(e.Entries().isEmpty());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    ASSERT_TRUE(e.Save());
    EXPECT_EQ(ReadBytes(fresh), QByteArray());
}

TEST_F(PickListEditorTest, FailedSaveNamesTheFileKeepsSaveEnabledAndDoneStaysOpen) {
    PickListEditor e;
    const QString blocked = dir.filePath("blocked.dat");
    // A folder sits where the save file should go, so the write fails while the list is still read
    // from path. On Done, Yes tries to save again and Ok dismisses the error. The editor stays
    // open and the original file is untouched.
    ASSERT_TRUE(QDir().mkpath(blocked + "/x"));  // a folder in the file's place
    e.SetupList(path, blocked, "Factory Location");
    ui.services.inputAnswers = {QStringLiteral("Zed")};
    e.Add();
    EXPECT_FALSE(e.Save());
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().at(0).title, "Unable to save");
    EXPECT_TRUE(ui.services.messages().at(0).text.contains(blocked));
    EXPECT_TRUE(e.SaveEnabled());
    ui.services.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    e.Done();
    EXPECT_FALSE(e.Closed());
    EXPECT_EQ(ReadBytes(path).left(12), QByteArray("Port Ashen\r\n"));
}

TEST(WeaponModelPicker, AddSelectAndCancel) {
    ScriptedServicesFixture ui;
    WeaponModelPicker p;
    p.AddItem("Brightline Optics");
    p.AddItem("unknown");
    // With nothing selected, SelectCommand leaves the picker open.
    p.SelectCommand();  // nothing selected: stays open
    EXPECT_FALSE(p.Finished());

    // " Unknown " trims to a match for "unknown" without case. The picker shows an information
    // message and selects the existing item 1 instead of adding it. The second answer is trimmed
    // and appended unsorted at the end, then selected.
    ui.services.inputAnswers = {QStringLiteral(" Unknown "), QStringLiteral("  Corvane Arms ")};
    p.Add();
    EXPECT_EQ(p.Items().size(), 2);
    EXPECT_EQ(p.Selected(), 1);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().at(0).text, "This item already exists in the list.");
    EXPECT_EQ(ui.services.messages().at(0).title, "Item exists.");
    EXPECT_EQ(ui.services.messages().at(0).icon, MsgIcon::Information);
    EXPECT_EQ(ui.services.shown.at(0).message.text,
              "Please enter the name of the manufacturer/model for this weapon.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Custom model");

    p.Add();
    EXPECT_EQ(p.Items(), QStringList({"Brightline Optics", "unknown", "Corvane Arms"}));
    EXPECT_EQ(p.SelectedText(), "Corvane Arms");
    p.SelectCommand();
    EXPECT_TRUE(p.Finished());
    EXPECT_FALSE(p.Cancelled());

    WeaponModelPicker q;
    q.AddItem("unknown");
    q.Select(0);
    // Cancelling after a selection still ends as cancelled.
    q.CancelCommand();
    EXPECT_TRUE(q.Cancelled());
}
