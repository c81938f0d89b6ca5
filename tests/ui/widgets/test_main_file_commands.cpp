// File > New, Open, Search, Save, Save As: the checks, the messages, the dialogs, the
// save question and what a successful or failed command leaves behind.

#include <QFileInfo>
#include <QLabel>

#include "MainWindowFixture.h"
#include "common/Numbers.h"
#include "common/RecentFiles.h"
#include "common/TextHelpers.h"

namespace {

// The scan covers indexes 0 up to gGetWeaponCount and skips missing or unnamed records. It returns
// the first index that match accepts, or -1 when none does, which callers catch with ASSERT_GE.
int findWeapon(const std::function<bool(const WeaponRecord&)>& match) {
    for (int i = 0; i < gGetWeaponCount(); ++i)
        if (const WeaponRecord* r = gFindWeaponRecord(i); r && !r->name.isEmpty() && match(*r)) return i;
    return -1;
}

// Mounts a weapon in the left torso's first slots (or leaves it unplaced).
qint16 mountWeapon(frmMain& w, int index, bool place) {
    Mech& mech = w.Editor().CurrentMech();
    // AddWeapon writes the new weapon's id into id; the slot tags and AlterWeapon use that id.
    qint16 id = 0;
    mech.AddWeapon(qint16(index), true, id);
    if (place) {
        const WeaponRecord& rec = gGetWeaponRecord(index);
        // A record with 0 crits still gets one slot. A three-slot weapon fills slots 0, 1 and 2 of
        // location 1, each tagged with the id as text.
        for (int s = 0; s < std::max<int>(1, rec.crits); ++s)
            w.Editor().Slots(1).ChangeCrit(rec.name, s, true, false, false, true, false, QString::number(id));
        mech.AlterWeapon(id, 1, 0, true);
    }
    // The weapon list is refreshed so the window's lists include the new weapon.
    w.Editor().Weapons().RefreshSelectedWeapons();
    return id;
}

}  // namespace

// saveDesign writes a real file through Save As using the scripted file answer. It then clears the
// services log, so checks that follow start from an empty record.
class FileCommandsTest : public MainWindowTest {
protected:
    // A saved design file: name, model and one heat sink in slot 0 of the left torso.
    QString saveDesign(frmMain& w, const QString& fileName, const QString& name, const QString& model) {
        w.Editor().SetText(w.Editor().Setup().txtRef, model);
        makeSaveable(w, name);
        // The heat sink in slot 0 gives a later open something to verify: the open test expects it
        // back in CritLocation(1).
        w.Editor().Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
        const QString path = folder.file(fileName);
        ui.services.fileAnswers.push_back(path);
        w.mnuFileSaveAs->trigger();
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; a failed write is reported and the path still comes back.
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        ui.services.clear();
        return path;
    }
};

TEST_F(FileCommandsTest, SaveOffersModelAndNameAndRemembersTheFileOnlyAfterWriting) {
    frmMain& w = makeWindow();
    // gLastDir keeps a trailing slash; the dialog folder and the value after saving are both
    // compared in that form.
    gLastDir = folder.path() + "/";
    w.Editor().SetText(w.Editor().Setup().txtRef, "SKT-1V");
    makeSaveable(w, "Skitra");
    const QString path = folder.file("SKT-1V Skitra.zqm");
    ui.services.fileAnswers = {path};
    w.mnuFileSave->trigger();
    ASSERT_EQ(ui.services.shown.size(), 1);
    const FileDialogRequest& dialog = ui.services.shown.first().file;
    EXPECT_EQ(ui.services.shown.first().kind, ScriptedUiServices::Shown::SaveFile);
    EXPECT_EQ(dialog.title, "Save Mech");
    // The offered name is the model, a space, then the name: "SKT-1V" and "Skitra" give "SKT-1V
    // Skitra".
    EXPECT_EQ(dialog.fileName, "SKT-1V Skitra");
    EXPECT_EQ(dialog.folder, folder.path() + "/");
    EXPECT_TRUE(dialog.filter.contains("*.zqm"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(w.Editor().IsSaved());
    EXPECT_EQ(w.lblSaved->text(), "Saved");
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex - " + path);
    // The recent list holds the path only once the file exists. The first menu caption is prefixed
    // "&1. " and shortened by RecentShownText to 30.
    EXPECT_EQ(gRecentFiles.first(), path);
    EXPECT_EQ(visibleRecentCaptions(w).first(), "&1. " + RecentShownText(path, 1, 30));
    EXPECT_EQ(gLastDir, folder.path() + "/");

    // The next save writes there without a dialog or a question ("Save Prompt" off) ...
    ui.services.clear();
    // Marking the design unsaved gives Save something to do. With a known file and SavePrompt off,
    // it writes at once and shows nothing.
    w.Editor().SetSaved(false);
    w.mnuFileSave->trigger();
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_TRUE(w.Editor().IsSaved());
    // ... and asks before overwriting with "Save Prompt" on; No leaves everything.
    gSettings.SavePrompt = true;
    w.Editor().SetSaved(false);
    const QByteArray before = folder.read("SKT-1V Skitra.zqm");
    // The name change would alter the file if it were written. The byte comparison with before
    // shows that No left the file as it was.
    w.Editor().SetText(w.Editor().Setup().txtName, "Skitra II");
    ui.services.messageAnswers = {MsgResult::No};
    w.mnuFileSave->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text, "Overwrite existing mech?");
    EXPECT_EQ(ui.services.messages().first().title, "Overwrite?");
    EXPECT_EQ(ui.services.messages().first().buttons, MsgButtons::YesNo);
    EXPECT_FALSE(w.Editor().IsSaved());
    EXPECT_EQ(folder.read("SKT-1V Skitra.zqm"), before);
}

TEST_F(FileCommandsTest, ProposedFileNames) {
    struct Case {
        QString name, model, offered;
    };
    const Case cases[] = {
        {"Skitra", "Skitra", "Skitra"},
        {"Skitra", "", " Skitra"},
        {"Skitra", "SKT-1V", "SKT-1V Skitra"},
        // A separator in the texts never makes the offered name a path.
        {"Orvik/Prime", "OR7\\D", "OR7-D Orvik-Prime"},
    };
    frmMain& w = makeWindow();
    for (const Case& c : cases) {
        ui.services.clear();
        w.Editor().SetText(w.Editor().Setup().txtRef, c.model);
        makeSaveable(w, c.name);
        w.mnuFileSaveAs->trigger();  // the dialog is cancelled
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(ui.services.shown.first().file.fileName, c.offered) << c.name.toStdString();
        // zGetFileFromPath must find a non-empty file part after the folder, which holds only if
        // no separator ends the offered name.
        EXPECT_FALSE(zGetFileFromPath(folder.path() + "/" + c.offered).isEmpty());
        EXPECT_FALSE(c.offered.contains('/') || c.offered.contains('\\'));
    }
}

TEST_F(FileCommandsTest, EachRefusalStopsSaveAndSaveAs) {
    const int laser = findWeapon([](const WeaponRecord& r) { return r.name == "Medium Laser"; });
    ASSERT_GE(laser, 0);
    struct Case {
        const char* what;
        std::function<void(frmMain&)> make;
        QString text;
    };
    // Each case breaks one save condition on an otherwise saveable design. Every case runs under
    // both Save and Save As, each in a fresh window.
    const Case cases[] = {
        {"unplaced weapon", [&](frmMain& w) { mountWeapon(w, laser, false); },
         "You cannot save a mech that has unallocated weapons."},
        {"unplaced item",
         [](frmMain& w) {
             w.Editor().UnallocatedItems().AddRow(UnallocatedItemRow{2, "Heat Sink", 1, "cHS"});
         },
         "You cannot save a mech that has unallocated items."},
        {"overweight", [](frmMain& w) { w.Editor().CurrentMech().Fields().FreeTonnage = -0.5; },
         "This mech is overweight and cannot be saved."},
        {"no name", [](frmMain& w) { w.Editor().SetText(w.Editor().Setup().txtName, ""); },
         "You cannot save a mech that does not have a name."},
    };
    for (const Case& c : cases) {
        for (bool saveAs : {false, true}) {
            frmMain& w = makeWindow();
            makeSaveable(w);
            c.make(w);
            // The design is marked unsaved after the breaking step, so the check below shows that
            // the refusal leaves it unsaved.
            w.Editor().SetSaved(false);
            ui.services.clear();
            // A file answer is queued anyway: if a check let the command through, refused.zqm
            // would be written and the existence check would fail.
            ui.services.fileAnswers = {folder.file("refused.zqm")};
            (saveAs ? w.mnuFileSaveAs : w.mnuFileSave)->trigger();
            // Exactly one shown item means the refusal came before any file dialog.
            ASSERT_EQ(ui.services.shown.size(), 1) << c.what;
            EXPECT_EQ(ui.services.messages().first().text, c.text) << c.what;
            EXPECT_EQ(ui.services.messages().first().title, "Unable to save");
            EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Critical);
            EXPECT_FALSE(QFileInfo::exists(folder.file("refused.zqm"))) << c.what;
            EXPECT_FALSE(w.Editor().IsSaved());
            // Each window the test closes itself gets the TempForm tag before close. flush then
            // processes pending work before the next window is made.
            w.Tag = "TempForm";
            w.close();
            flush();
        }
    }
    // A name of blanks and a free tonnage of exactly 0 pass.
    frmMain& w = makeWindow();
    // A name of two blanks passes the name check, and a free tonnage of 0.0 passes where -0.5 was
    // refused.
    makeSaveable(w, "  ");
    w.Editor().CurrentMech().Fields().FreeTonnage = 0.0;
    ui.services.clear();
    ui.services.fileAnswers = {folder.file("blank.zqm")};
    w.mnuFileSave->trigger();
    EXPECT_TRUE(QFileInfo::exists(folder.file("blank.zqm")));
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(FileCommandsTest, MissingAmmunitionWarnsAndStillSaves) {
    // The weapon is light, is not of type 4, and has a valid ammo entry. Mounted without
    // ammunition, it must leave ValidAmmo false, which the ASSERT below verifies.
    const int gun = findWeapon([](const WeaponRecord& r) {
        return r.type != 4 && r.tonnage <= 1.0 && !r.validammo.items.isEmpty() &&
               r.validammo.items.front() != -1;
    });
    ASSERT_GE(gun, 0);
    frmMain& w = makeWindow();
    makeSaveable(w);
    mountWeapon(w, gun, true);
    // Placing the weapon leaves the unallocated list empty, so the unallocated-item refusal cannot
    // be what fires.
    ASSERT_EQ(w.Editor().Crits().lboxUnallocatedEQ.Count(), 0);
    ASSERT_FALSE(w.Editor().CurrentMech().ValidAmmo());
    // A positive free tonnage keeps the overweight refusal quiet. The ammunition message is
    // informational, and the save still writes the file.
    w.Editor().CurrentMech().Fields().FreeTonnage = 1.0;
    ui.services.fileAnswers = {folder.file("ammo.zqm")};
    w.mnuFileSave->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().title, "Not enough ammunition");
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Information);
    EXPECT_TRUE(ui.services.messages().first().text.startsWith(
        "Some of the weapons mounted on this mech require ammunition"));
    EXPECT_TRUE(QFileInfo::exists(folder.file("ammo.zqm")));
    EXPECT_TRUE(w.Editor().IsSaved());
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeOverwritingWhateverThePreference) {
    frmMain& w = makeWindow();
    // The first save gives the design a SaveFilename, which each refused overwrite must leave
    // unchanged.
    const QString first = saveDesign(w, "First.zqm", "Skitra", "Skitra");
    ASSERT_TRUE(folder.write("Other.zqm", "keep me"));
    // With either value of SavePrompt, Save As onto an existing file asks; No keeps the file's
    // content and the design's file name.
    for (bool prompt : {false, true}) {
        gSettings.SavePrompt = prompt;
        ui.services.clear();
        ui.services.fileAnswers = {folder.file("Other.zqm")};
        ui.services.messageAnswers = {MsgResult::No};
        w.mnuFileSaveAs->trigger();
        ASSERT_EQ(ui.services.messages().size(), 1);
        EXPECT_EQ(ui.services.messages().first().text, "Overwrite existing mech?");
        EXPECT_EQ(folder.read("Other.zqm"), "keep me");
        EXPECT_EQ(w.Editor().CurrentMech().SaveFilename(), first);
    }
    // Yes writes the new file, which the next Save uses.
    ui.services.clear();
    ui.services.fileAnswers = {folder.file("Other.zqm")};
    ui.services.messageAnswers = {MsgResult::Yes};
    w.mnuFileSaveAs->trigger();
    // Yes replaces the content, and the save filename, window title and first recent entry all
    // move to the new file.
    EXPECT_NE(folder.read("Other.zqm"), "keep me");
    EXPECT_EQ(w.Editor().CurrentMech().SaveFilename(), folder.file("Other.zqm"));
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex - " + folder.file("Other.zqm"));
    EXPECT_EQ(gRecentFiles.first(), folder.file("Other.zqm"));
    // A new file: no question; a name without extension gets the mech extension.
    ui.services.clear();
    // "Third" has no extension, so the file is written as Third.zqm; because it does not exist
    // yet, no question comes.
    ui.services.fileAnswers = {folder.file("Third")};
    w.mnuFileSaveAs->trigger();
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.file("Third.zqm")));
}

TEST_F(FileCommandsTest, AFailedWriteMarksNothing) {
    frmMain& w = makeWindow();
    makeSaveable(w);
    w.Editor().SetSaved(false);
    // gLastDir gets a marker value, so the check can show that it keeps its value after the failed
    // write.
    gLastDir = "/before/";
    // The folder in the path does not exist, so the write fails under both commands.
    const QString path = folder.file("no such folder/x.zqm");
    for (QAction* command : {w.mnuFileSave, w.mnuFileSaveAs}) {
        ui.services.clear();
        ui.services.fileAnswers = {path};
        command->trigger();
        EXPECT_FALSE(ui.services.messages().isEmpty());
        EXPECT_FALSE(w.Editor().IsSaved());
        EXPECT_EQ(w.windowTitle(), "The Quorvalindrex");
        EXPECT_EQ(gLastDir, "/before/");
        EXPECT_TRUE(gRecentFiles.first().isEmpty());
        EXPECT_TRUE(w.Editor().CurrentMech().SaveFilename().isEmpty());
    }
    // The save question before New counts the failed save as a cancel.
    ui.services.clear();
    // Yes to the question before New leads to the same failing write, so New stops and the design
    // keeps its name.
    ui.services.messageAnswers = {MsgResult::Yes};
    ui.services.fileAnswers = {path};
    w.mnuFileNew->trigger();
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Skitra");
}

TEST_F(FileCommandsTest, OpenReplacesTheDesignAndRemembersTheFile) {
    frmMain& w = makeWindow();
    const QString path = saveDesign(w, "Brim.zqm", "Brim", "BRM-1A");
    // New comes first so that the open has visible effects to check: an empty name and slot 0 back
    // to Roll Again.
    w.mnuFileNew->trigger();
    ASSERT_EQ(w.Editor().CurrentMech().MechName(), "");
    ASSERT_EQ(w.Editor().CritLocation(1).SlotText(0), "Roll Again");
    // Four empty recent entries and a different gLastDir let the checks below show that a
    // successful open updates both.
    gRecentFiles = {QString(), QString(), QString(), QString()};
    gLastDir = "/elsewhere/";

    // A cancelled dialog changes nothing.
    w.mnuFileOpenNormal->trigger();
    // No file answer is queued here, so the only shown item is the open dialog, and the design is
    // unchanged.
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.first().kind, ScriptedUiServices::Shown::OpenFile);
    EXPECT_EQ(ui.services.shown.first().file.title, "Open Mech");
    EXPECT_EQ(ui.services.shown.first().file.folder, "/elsewhere/");
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "");

    ui.services.clear();
    ui.services.fileAnswers = {path};
    w.mnuFileOpenNormal->trigger();
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    Mech& mech = w.Editor().CurrentMech();
    EXPECT_EQ(mech.MechName(), "Brim");
    // The loaded mech is parented to the editor, and the grid at index 3 holds the same object.
    EXPECT_EQ(mech.ParentWindow(), static_cast<MechWindow*>(&w.Editor()));
    EXPECT_EQ(w.Editor().GridMech(3), &mech);
    EXPECT_EQ(w.Editor().Setup().txtName.text, "Brim");
    EXPECT_EQ(w.Editor().Setup().txtRef.text, "BRM-1A");
    EXPECT_EQ(w.Editor().Setup().cmboTonnage.Text(), "20");
    EXPECT_EQ(w.Editor().CritLocation(1).SlotText(0), "Heat Sink");
    EXPECT_TRUE(w.Editor().IsSaved());
    EXPECT_FALSE(w.Editor().IsBusy());
    EXPECT_FALSE(w.Editor().IsLoadingFile());
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex - " + path);
    EXPECT_EQ(gRecentFiles.first(), path);
    EXPECT_EQ(gLastDir, folder.path() + "/");
    // The status panel shows NumberText of the total tonnage between "Tons: " and a trailing
    // space.
    EXPECT_EQ(w.StatusPanelText("colTotalTonnage"), "Tons: " + NumberText(mech.TotalTonnage()) + " ");
    // The history pane shows the opened design: its overview in the first text box.
    EXPECT_EQ(w.Editor().History().texts[0], mech.GetHistoryData(8));
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesACleanDefaultDesign) {
    frmMain& w = makeWindow();
    ASSERT_TRUE(folder.write("broken.zqm", "this is no mech file at all, not even close to one"));
    // An unsaved design with a slot laid: the user drops it (No), the file fails.
    w.Editor().SetText(w.Editor().Setup().txtName, "Dropped");
    w.Editor().Slots(4).ChangeCrit("Heat Sink", 2, false, true, false, true, false, "cHS1");
    w.Editor().UpdateAllTonnages(true);
    // A throwaway window supplies the free-slots text of a fresh design. It is closed with
    // TempForm right away, so only w remains.
    const QString freshTons = [&] {
        frmMain& fresh = *new frmMain();
        const QString t = fresh.StatusPanelText("colFreeSlots");
        fresh.Tag = "TempForm";
        fresh.close();
        return t;
    }();
    ui.services.clear();
    // No drops the unsaved design. After the failed read, the window holds a default design: no
    // name, slot 2 of location 4 back to Roll Again, 20 tons, and free slots equal to the fresh
    // window's.
    ui.services.messageAnswers = {MsgResult::No};
    ui.services.fileAnswers = {folder.file("broken.zqm")};
    w.mnuFileOpenNormal->trigger();
    // The question, then the reader's own message.
    ASSERT_EQ(ui.services.messages().size(), 2);
    EXPECT_EQ(ui.services.messages().at(1).title, "Incorrect header");
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "");
    EXPECT_EQ(w.Editor().Setup().txtName.text, "");
    EXPECT_EQ(w.Editor().CritLocation(4).SlotText(2), "Roll Again");
    EXPECT_EQ(w.Editor().CurrentMech().Tonnage(), 20);
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), freshTons);
    EXPECT_FALSE(w.Editor().IsBusy());
    EXPECT_FALSE(w.Editor().IsLoadingFile());
    EXPECT_TRUE(w.Editor().IsSaved());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex");
    EXPECT_TRUE(gRecentFiles.first().isEmpty());

    // Quiet (a hidden window): the reason comes back, nothing is shown.
    ui.services.clear();
    QString reason;
    // With the quiet flag, OpenMech returns false and fills reason, and the services record
    // nothing.
    EXPECT_FALSE(w.OpenMech(folder.file("broken.zqm"), true, reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_FALSE(w.Editor().IsBusy());
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesASavedDesignAsItWas) {
    frmMain& w = makeWindow();
    const QString path = saveDesign(w, "Kept.zqm", "Kept", "KPT-1");
    ASSERT_TRUE(w.Editor().IsSaved());
    ASSERT_TRUE(folder.write("broken.zqm", "this is no mech file at all, not even close to one"));
    // The recent list is set by hand, so the check below shows that a failed read leaves it
    // exactly as it was.
    gRecentFiles = {path, QString(), QString(), QString()};
    ui.services.fileAnswers = {folder.file("broken.zqm")};
    // The design was just saved, so no save question comes; the only message is the reader's own.
    w.mnuFileOpenNormal->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().title, "Incorrect header");
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Kept");
    EXPECT_EQ(w.Editor().CritLocation(1).SlotText(0), "Heat Sink");
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex - " + path);
    EXPECT_TRUE(w.Editor().IsSaved());
    EXPECT_EQ(gRecentFiles, (QStringList{path, QString(), QString(), QString()}));
}

// The save question before the commands that drop the design: Yes saves first (a failed
// save counts as a cancel), No drops the design, Cancel ends the command.
TEST_F(FileCommandsTest, TheSaveQuestionsThreeAnswers) {
    // When saveWorks is false, the case adds an unallocated heat sink, so Yes leads to a refused
    // save. goesOn says whether the command should then carry on.
    enum Command { New, Open, Recent, Close };
    struct Case {
        Command command;
        MsgResult answer;
        bool saveWorks;
        bool goesOn;
    };
    const Case cases[] = {
        {New, MsgResult::Yes, true, true},    {New, MsgResult::Yes, false, false},
        {New, MsgResult::No, false, true},    {New, MsgResult::Cancel, false, false},
        {Open, MsgResult::Yes, true, true},   {Open, MsgResult::Yes, false, false},
        {Open, MsgResult::No, false, true},   {Open, MsgResult::Cancel, false, false},
        {Recent, MsgResult::Yes, true, true}, {Recent, MsgResult::Yes, false, false},
        {Recent, MsgResult::No, false, true}, {Recent, MsgResult::Cancel, false, false},
        {Close, MsgResult::Yes, true, true},  {Close, MsgResult::Yes, false, false},
        {Close, MsgResult::No, false, true},  {Close, MsgResult::Cancel, false, false},
    };
    // A design saved from a separate window gives Open and Recent a readable file. That window is
    // closed before the cases start, so each case begins with one window.
    frmMain& source = makeWindow();
    const QString other = saveDesign(source, "Other.zqm", "Other", "OTH-1");
    source.Tag = "TempForm";
    source.close();
    flush();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        frmMain& w = makeWindow();
        w.show();
        makeSaveable(w, "Current");
        if (!c.saveWorks) w.Editor().UnallocatedItems().AddRow(UnallocatedItemRow{1, "Heat Sink", 1, "cHS"});
        w.Editor().SetSaved(false);
        gRecentFiles = {other, QString(), QString(), QString()};
        // UpdateMRU rebuilds the menu, so the first Recent entry loads Other.
        w.UpdateMRU();
        const QString target = folder.file(QString("current%1.zqm").arg(n));
        ui.services.clear();
        ui.services.messageAnswers = {c.answer};
        // The save dialog comes only when the save gets past its checks.
        if (c.answer == MsgResult::Yes && c.saveWorks) ui.services.fileAnswers.push_back(target);
        // The file answers are taken in order, so the answer for Open's dialog follows any answer
        // for the save dialog.
        if (c.command == Open) ui.services.fileAnswers.push_back(other);
        bool closed = false;
        switch (c.command) {
            case New:
                w.mnuFileNew->trigger();
                break;
            case Open:
                w.mnuFileOpenNormal->trigger();
                break;
            case Recent:
                w.mnuFileRecent.first()->trigger();
                break;
            case Close:
                // close reports whether the window actually closed: Cancel and a failed save keep
                // it open.
                closed = w.close();
                break;
        }
        ASSERT_FALSE(ui.services.messages().isEmpty());
        EXPECT_EQ(ui.services.messages().first().title, "Save?");
        EXPECT_EQ(ui.services.messages().first().text,
                  c.command == Close
                      ? "This mech is unsaved, would you like to save it before exiting?"
                      : "This mech is unsaved, would you like to save it before making a new mech?");
        EXPECT_EQ(QFileInfo::exists(target), c.answer == MsgResult::Yes && c.saveWorks);
        if (c.command == Close) {
            EXPECT_EQ(closed, c.goesOn);
            flush();
            // If the fixture still holds a window pointer after flushing, that window is also
            // closed with TempForm, so the next case starts alone.
            if (window) {
                window->Tag = "TempForm";
                window->close();
                flush();
            }
            continue;
        }
        // A stopped command keeps "Current", New leaves an empty name, and Open and Recent load
        // "Other".
        const QString expected = !c.goesOn ? "Current" : (c.command == New ? "" : "Other");
        EXPECT_EQ(w.Editor().CurrentMech().MechName(), expected);
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}

TEST_F(FileCommandsTest, SearchAsksFirstThenShowsTheSearchWindowForThisWindow) {
    frmMain& w = makeWindow();
    // Without the search window the entry is unavailable.
    emit w.mnuFile->aboutToShow();
    EXPECT_FALSE(w.mnuFileOpenSearch->isEnabled());
    DesignHost* owner = nullptr;
    // The registered opener records the host it is called with, so the test can tell which window
    // asked.
    WindowOpeners::Set(SubsystemWindow::Search, [&](DesignHost& owning) { owner = &owning; });
    emit w.mnuFile->aboutToShow();
    EXPECT_TRUE(w.mnuFileOpenSearch->isEnabled());
    w.Editor().SetSaved(false);
    // Cancel at the save question stops before the opener runs; No lets it run with this window as
    // the owner.
    ui.services.messageAnswers = {MsgResult::Cancel};
    w.mnuFileOpenSearch->trigger();
    EXPECT_EQ(owner, nullptr);
    ui.services.messageAnswers = {MsgResult::No};
    w.mnuFileOpenSearch->trigger();
    EXPECT_EQ(owner, &w);
}
