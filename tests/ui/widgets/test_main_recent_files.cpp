// The recent-files menu of the main window: order, move to top, truncation, shortened
// captions, a missing file removed, and what the settings store keeps across a restart.

#include <QFileInfo>

#include "MainWindowFixture.h"

class RecentFilesTest : public MainWindowTest {
protected:
    // The stored values "Recent0" ... as LoadRecentFiles would read them at the next start.
    QStringList storedAfterRestart() {
        LoadRecentFiles();
        return gRecentFiles;
    }
};

TEST_F(RecentFilesTest, OrderMoveToTopAndTruncation) {
    frmMain& w = makeWindow();
    for (const char* p : {"/m/a.zqm", "/m/b.zqm", "/m/c.zqm"}) w.AddToMRU(p);
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/c.zqm", "/m/b.zqm", "/m/a.zqm", ""}));
    EXPECT_EQ(visibleRecentCaptions(w), (QStringList{"&1. /m/c.zqm", "&2. /m/b.zqm", "&3. /m/a.zqm"}));
    // The entries stand directly above Exit, each with its full path.
    const QList<QAction*> actions = w.mnuFile->actions();
    EXPECT_EQ(actions.indexOf(w.mnuFileExit), actions.indexOf(w.mnuFileRecent.last()) + 1);
    EXPECT_EQ(w.mnuFileRecent.at(2)->data().toString(), "/m/a.zqm");

    // Present in another letter case: moves up, takes the new case, the list keeps its length.
    w.AddToMRU("/M/A.zqm");
    EXPECT_EQ(gRecentFiles, (QStringList{"/M/A.zqm", "/m/c.zqm", "/m/b.zqm", ""}));
    // A full list drops its last entry.
    w.AddToMRU("/m/d.zqm");
    w.AddToMRU("/m/e.zqm");
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/e.zqm", "/m/d.zqm", "/M/A.zqm", "/m/c.zqm"}));
    EXPECT_EQ(settings.get("Boot/Main/Recent0").toString(), "/m/e.zqm");
    EXPECT_EQ(settings.get("Boot/Main/Recent3").toString(), "/m/c.zqm");
    EXPECT_EQ(storedAfterRestart(), gRecentFiles);
}

TEST_F(RecentFilesTest, CaptionsShortenLongPathsByThePreferences) {
    frmMain& w = makeWindow();
    const QString forty = "/" + QString("x").repeated(35) + ".zqm";  // 40 characters
    const QString thirty = "/" + QString("y").repeated(25) + ".zqm";
    ASSERT_EQ(forty.size(), 40);
    ASSERT_EQ(thirty.size(), 30);
    w.AddToMRU(thirty);
    w.AddToMRU(forty);
    EXPECT_EQ(w.mnuFileRecent.at(0)->text(), "&1. " + forty.left(14) + "..." + forty.right(14));
    EXPECT_EQ(w.mnuFileRecent.at(1)->text(), "&2. " + thirty);
    EXPECT_EQ(w.mnuFileRecent.at(0)->data().toString(), forty);
    gSettings.RecentType = 0;
    w.UpdateMRU();
    EXPECT_EQ(w.mnuFileRecent.at(0)->text(), "&1. " + forty);
    // Without "Use Recent" nothing shows, but the list is kept and stored.
    gSettings.UseRecent = false;
    w.AddToMRU("/m/z.zqm");
    EXPECT_TRUE(visibleRecentCaptions(w).isEmpty());
    EXPECT_EQ(settings.get("Boot/Main/Recent0").toString(), "/m/z.zqm");
}

TEST_F(RecentFilesTest, AMissingFileIsReportedAndRemoved) {
    frmMain& w = makeWindow();
    for (const char* p : {"/m/a.zqm", "/gone/b.zqm", "/m/c.zqm"}) w.AddToMRU(p);
    gRecentFiles[2] = "/GONE/B.zqm";  // the same file in another letter case
    w.UpdateMRU();
    w.Editor().SetSaved(false);
    w.mnuFileRecent.at(1)->trigger();  // "/gone/b.zqm"
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text, "Unable to find '/gone/b.zqm'");
    EXPECT_EQ(ui.services.messages().first().title, "Can't find file");
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Information);
    // Both spellings go; the rest closes up and is renumbered.
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/c.zqm", "", "", ""}));
    EXPECT_EQ(visibleRecentCaptions(w), (QStringList{"&1. /m/c.zqm"}));
    EXPECT_EQ(storedAfterRestart(), (QStringList{"/m/c.zqm", "", "", ""}));
}

TEST_F(RecentFilesTest, OpeningAnEntryAsksTheSaveQuestionFirst) {
    frmMain& w = makeWindow();
    makeSaveable(w, "Stored");
    ui.services.fileAnswers = {folder.file("Stored.zqm")};
    w.mnuFileSaveAs->trigger();
    const QString stored = folder.file("Stored.zqm");
    ASSERT_TRUE(QFileInfo::exists(stored));
    w.mnuFileNew->trigger();
    w.Editor().SetText(w.Editor().Setup().txtName, "Unsaved work");
    ASSERT_FALSE(w.Editor().IsSaved());
    gLastDir = "/elsewhere/";
    ui.services.clear();
    ui.services.messageAnswers = {MsgResult::Cancel};
    w.mnuFileRecent.first()->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().title, "Save?");
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Unsaved work");
    ui.services.messageAnswers = {MsgResult::No};
    w.mnuFileRecent.first()->trigger();
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Stored");
    EXPECT_EQ(gLastDir, folder.path() + "/");
    EXPECT_EQ(gRecentFiles.first(), stored);
    // A saved design opens without a question.
    ui.services.clear();
    w.mnuFileRecent.first()->trigger();
    EXPECT_TRUE(ui.services.messages().isEmpty());
}

TEST_F(RecentFilesTest, AFileThatFailsToOpenStaysInTheList) {
    frmMain& w = makeWindow();
    ASSERT_TRUE(folder.write("bad.zqm", "not a mech"));
    w.AddToMRU(folder.file("bad.zqm"));
    w.AddToMRU("/m/a.zqm");
    w.mnuFileRecent.at(1)->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().title, "Incorrect header");
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/a.zqm", folder.file("bad.zqm"), "", ""}));
}

TEST_F(RecentFilesTest, ClearedAndShortenedListsStaySoAfterARestart) {
    frmMain& w = makeWindow();
    gSettings.RecentSize = 8;
    gRecentFiles = QStringList(8, QString());
    for (int i = 0; i < 8; ++i) w.AddToMRU(QString("/m/%1.zqm").arg(i));
    EXPECT_EQ(storedAfterRestart().size(), 8);

    // A smaller list keeps the most recent entries; the others are gone from the store
    // too, so a larger size later brings nothing stale back.
    gSettings.RecentSize = 4;
    w.RefreshMRU();
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/7.zqm", "/m/6.zqm", "/m/5.zqm", "/m/4.zqm"}));
    EXPECT_EQ(visibleRecentCaptions(w).size(), 4);
    gSettings.RecentSize = 8;
    EXPECT_EQ(storedAfterRestart(),
              (QStringList{"/m/7.zqm", "/m/6.zqm", "/m/5.zqm", "/m/4.zqm", "", "", "", ""}));

    // "Clear recent menu" empties every entry: nothing comes back at the next start.
    for (QString& entry : gRecentFiles) entry.clear();
    w.RefreshMRU();
    EXPECT_TRUE(visibleRecentCaptions(w).isEmpty());
    EXPECT_EQ(storedAfterRestart(), QStringList(8, QString()));
}
