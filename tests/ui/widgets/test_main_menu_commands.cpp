// The main window's export, Options, Tools, About and conversion commands: the entries and
// their visibility, the checks and dialogs of the two exports, the tools' files and the
// windows they show.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "MainWindowFixture.h"
#include "app/widgets/Startup.h"
#include "common/AppPaths.h"
#include "files/WeaponNameList.h"
#include "files/widgets/frmConvertLog.h"
#include "files/widgets/frmConvertV1.h"
#include "rules/BVBuiltins.h"
#include "ui/main/MainMenuCommands.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmCredits.h"
#include "ui/main/frmPref.h"

namespace {

// Runs inspect on the next modal window once it is shown, then closes it.
void whenModalShown(std::function<void(QWidget*)> inspect) {
    // The zero-delay timer fires from inside the modal window's own event loop, so this must be
    // called before the action that opens the window; if no modal window is active by then,
    // inspect receives null.
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        inspect(modal);
        // The check on visibility is needed because inspect may already have closed the window
        // through its Done or Cancel button.
        if (modal && modal->isVisible()) modal->close();
    });
}

// Copies the current tables when constructed and makes that copy current again when destroyed, so
// a test that swaps in other tables with makeCurrent leaves the global tables as it found them.
struct BVTablesGuard {
    BVTables saved = BVTables::current();
    ~BVTablesGuard() { saved.makeCurrent(); }
};

}  // namespace

// Fixture for the menu-command tests: adds lookup of the window's MainMenuCommands, a way to write
// the switches file and a way to save a design to disk through Save As.
class MenuCommandsTest : public MainWindowTest {
protected:
    MainMenuCommands& commands(frmMain& w) {
        MainMenuCommands* c = MainMenuCommands::Of(w);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Writes parm.txt into the test folder; the switches test calls it before makeWindow.
    void writeSwitches(const QByteArray& lines) { ASSERT_TRUE(folder.write("parm.txt", lines)); }
    // A design that passes the save checks, saved to a mech file in a sub-folder.
    QString saveMech(frmMain& w, const QString& relative, const QString& name, const QString& model) {
        // The model is entered through the setup text field, the same way a user types it.
        w.Editor().SetText(w.Editor().Setup().txtRef, model);
        makeSaveable(w, name);
        const QString path = folder.file(relative);
        QDir().mkpath(QFileInfo(path).path());
        // The queued path answers the Save As dialog that the trigger below opens.
        ui.services.fileAnswers.push_back(path);
        w.mnuFileSaveAs->trigger();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        // Clearing here means later checks on shown requests and messages see only what the
        // calling test itself causes.
        ui.services.clear();
        return path;
    }
};

TEST_F(MenuCommandsTest, EntriesAndTheirVisibility) {
    frmMain& w = makeWindow();
    MainMenuCommands& c = commands(w);
    QStringList bar;
    // Collects the top-level menu captions in the order they appear on the bar.
    for (QAction* a : w.menuBar()->actions()) bar.append(a->text());
    EXPECT_EQ(bar, (QStringList{"&File", "&Options", "Tools", "About"}));
    EXPECT_EQ(MenuCaptions(c.mnuOptions->actions()),
              (QStringList{"&Cost/BV Breakdown", "&Unit Management", "-", "&Battle Value Calculator", "-",
                           "&Preferences", "Show &Info Box"}));
    EXPECT_EQ(c.mnuOptionsUnit->shortcut(), QKeySequence("Ctrl+U"));
    EXPECT_TRUE(c.mnuOptionsPref->isVisible());
    // Show Info Box is an entry of the menu but stays hidden.
    EXPECT_FALSE(c.mnuOptionsShowInfo->isVisible());
    EXPECT_EQ(MenuCaptions(w.mnuTools->actions()),
              (QStringList{"Battle Value Generator", "Export Weapon Names"}));
    EXPECT_EQ(MenuCaptions(w.mnuAbout->actions()), (QStringList{"The Quorvalindrex", "Credits"}));
    EXPECT_TRUE(w.mnuAboutCredits->isEnabled());

    const QList<QAction*> file = w.mnuFile->actions();
    // The XML export must sit directly after Save As, and the game-server export directly after
    // the XML export.
    EXPECT_EQ(file.indexOf(c.mnuFileSaveXML), file.indexOf(w.mnuFileSaveAs) + 1);
    EXPECT_EQ(file.indexOf(w.mnuFileSaveMux), file.indexOf(c.mnuFileSaveXML) + 1);
    EXPECT_LT(file.indexOf(c.mnuFileConvert), file.indexOf(w.mnuFileExit));
    EXPECT_TRUE(c.mnuFileSaveXML->isVisible());
    EXPECT_TRUE(c.mnuFileConvert->isVisible());
    // The folder-listing command is hidden by default; BattleValueListingOfAFolderTree still
    // triggers it directly.
    EXPECT_FALSE(c.mnuFileWriteBVs->isVisible());
    // Without the switches file the game-server export and the Tools menu stay hidden.
    EXPECT_FALSE(w.mnuFileSaveMux->isVisible());
    EXPECT_FALSE(w.mnuTools->menuAction()->isVisible());
}

TEST_F(MenuCommandsTest, SwitchesShowTheGameServerExportAndTheToolsAndCreditsNeedTheirText) {
    // Mixed case and CRLF line ends: both switches still take effect, so they are matched
    // regardless of case.
    writeSwitches("sHoW tOoLs\r\nMux Saving\r\n");
    // With the credits text marked as not loaded, the Credits entry is disabled.
    gCreditsLoaded = false;
    frmMain& w = makeWindow();
    EXPECT_TRUE(w.mnuFileSaveMux->isVisible());
    EXPECT_TRUE(w.mnuTools->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuAboutCredits->isEnabled());
}

TEST_F(MenuCommandsTest, WindowsOfOtherSubsystemsOpenThroughTheirOpeners) {
    // The breakdown window, the unit window and the calculator as the program registers
    // them at start-up.
    InstallSubsystemWindows();
    frmMain& w = makeWindow();
    MainMenuCommands& c = commands(w);
    EXPECT_TRUE(c.mnuOptionsSummary->isEnabled());
    EXPECT_TRUE(c.mnuOptionsUnit->isEnabled());
    EXPECT_TRUE(c.mnuOptionsBVCalc->isEnabled());

    QStringList opened;
    using W = SubsystemWindow;
    // Each opener is replaced by a recorder; the Summary one also checks that the host handed over
    // is the main window itself.
    WindowOpeners::Set(W::Summary, [&](DesignHost& m) {
        EXPECT_EQ(&m, &w);
        opened.append("summary");
    });
    WindowOpeners::Set(W::Unit, [&](DesignHost&) { opened.append("unit"); });
    WindowOpeners::Set(W::BVCalc, [&](DesignHost&) { opened.append("bvcalc"); });
    // Emitting aboutToShow runs the refresh the menu does before it opens; the Summary entry must
    // still be enabled afterwards.
    emit c.mnuOptions->aboutToShow();
    EXPECT_TRUE(c.mnuOptionsSummary->isEnabled());
    c.mnuOptionsSummary->trigger();
    c.mnuOptionsUnit->trigger();
    // Triggered twice, and the expected list holds "unit" twice: every trigger reaches the opener
    // again.
    c.mnuOptionsUnit->trigger();
    c.mnuOptionsBVCalc->trigger();
    c.mnuOptionsShowInfo->trigger();  // does nothing
    EXPECT_EQ(opened, (QStringList{"summary", "unit", "unit", "bvcalc"}));
    // None of the openings went through the scripted dialog services or changed the saved flag.
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_TRUE(w.Editor().IsSaved());
}

TEST_F(MenuCommandsTest, ConversionDialogIsKeptBetweenOpenings) {
    frmMain& w = makeWindow();
    MainMenuCommands& c = commands(w);
    // QPointer turns null if the dialog is deleted, so the ASSERT below proves the dialog outlives
    // its closing.
    QPointer<QWidget> first;
    whenModalShown([&](QWidget* modal) {
        first = modal;
        ASSERT_NE(dynamic_cast<frmConvertV1*>(modal), nullptr);
        EXPECT_EQ(modal->windowTitle(), "Convert Mechs");
        // The box checked here, before Cancel, is read again at the second opening to show that
        // the same instance keeps its state.
        static_cast<frmConvertV1*>(modal)->cboxRecurse->setChecked(true);
        static_cast<frmConvertV1*>(modal)->cmdCancel->click();
    });
    c.mnuFileConvert->trigger();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.data(), c.ConvertWindow());
    bool kept = false;
    whenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, first.data());
        kept = static_cast<frmConvertV1*>(modal)->cboxRecurse->isChecked();
    });
    c.mnuFileConvert->trigger();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

// ---- XML export ------------------------------------------------------------------------------

TEST_F(MenuCommandsTest, XmlExportRefusesAnUnsavedDesign) {
    frmMain& w = makeWindow();
    // An unsaved design is refused before any file dialog: the single shown request is the
    // message.
    w.Editor().SetSaved(false);
    commands(w).mnuFileSaveXML->trigger();
    ASSERT_EQ(ui.services.shown.size(), 1);
    const MessageRequest m = ui.services.messages().first();
    EXPECT_EQ(m.text, "You can not export an unsaved mech.");
    EXPECT_EQ(m.title, "Unable to export");
    EXPECT_EQ(m.icon, MsgIcon::Information);
}

TEST_F(MenuCommandsTest, XmlExportOfAFreshDesignWithItsDialogAndMessage) {
    frmMain& w = makeWindow();
    // gLastDir seeds the dialog's folder; after a successful export it becomes the chosen file's
    // folder, here going from ".../start/" to folder.path() + "/".
    gLastDir = folder.path() + "/start/";
    w.Editor().CurrentMech().SetMechName("Hallowrex");
    w.Editor().CurrentMech().SetMechModel("HLW-6R");
    const QString path = folder.file("out.xml");
    ui.services.fileAnswers = {path};
    commands(w).mnuFileSaveXML->trigger();

    ASSERT_GE(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.first().kind, ScriptedUiServices::Shown::SaveFile);
    const FileDialogRequest& d = ui.services.shown.first().file;
    EXPECT_EQ(d.title, "Save XML Mech");
    // The proposed name is the model, a space, then the name: "HLW-6R" and "Hallowrex" give
    // "HLW-6R Hallowrex".
    EXPECT_EQ(d.fileName, "HLW-6R Hallowrex");
    EXPECT_EQ(d.folder, folder.path() + "/start/");
    EXPECT_TRUE(d.filter.startsWith("XML Files (*.xml"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Mech exported to " + path});
    EXPECT_EQ(ui.services.messages().first().title, AppTitle());
    EXPECT_EQ(gLastDir, folder.path() + "/");
    EXPECT_TRUE(w.Editor().IsSaved());
}

TEST_F(MenuCommandsTest, XmlExportCancelOverwriteAndFailure) {
    frmMain& w = makeWindow();
    gLastDir = folder.path() + "/";
    // Cancelled dialog: nothing.
    commands(w).mnuFileSaveXML->trigger();
    EXPECT_EQ(ui.services.shown.size(), 1);
    EXPECT_TRUE(ui.services.messages().isEmpty());

    // An existing file and No: left alone.
    ui.services.clear();
    ASSERT_TRUE(folder.write("old.xml", "keep"));
    ui.services.fileAnswers = {folder.file("old.xml")};
    // Answering No to the overwrite question leaves the old content "keep" in place.
    ui.services.messageAnswers = {MsgResult::No};
    commands(w).mnuFileSaveXML->trigger();
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Overwrite existing file?"});
    EXPECT_EQ(ui.services.messages().first().title, "Overwrite?");
    EXPECT_EQ(ui.services.messages().first().buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Question);
    EXPECT_EQ(folder.read("old.xml"), QByteArray("keep"));

    // Yes replaces it.
    ui.services.clear();
    ui.services.fileAnswers = {folder.file("old.xml")};
    ui.services.messageAnswers = {MsgResult::Yes};
    commands(w).mnuFileSaveXML->trigger();
    EXPECT_NE(folder.read("old.xml"), QByteArray("keep"));

    // A write that fails is reported as a failure, and the folder is not remembered.
    ui.services.clear();
    // A sentinel value, so the check below can show that a failed export leaves gLastDir
    // unchanged.
    gLastDir = "/remembered/";
    // The parent folders do not exist, which makes the write fail.
    const QString bad = folder.file("missing/sub/x.xml");
    ui.services.fileAnswers = {bad};
    commands(w).mnuFileSaveXML->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(ui.services.messages().first().text.startsWith("The mech could not be exported to " + bad));
    EXPECT_EQ(ui.services.messages().first().title, "Unable to export");
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Critical);
    EXPECT_EQ(gLastDir, "/remembered/");
    EXPECT_FALSE(QFileInfo::exists(bad));
}

// ---- game-server export --------------------------------------------------------------------

TEST_F(MenuCommandsTest, GameServerExportChecksComeBeforeTheDialog) {
    frmMain& w = makeWindow();
    MainMenuCommands& c = commands(w);
    // Indexed by check number: pass k must produce refused[k].
    const QString refused[] = {
        "You cannot save a mech that has unallocated weapons.",
        "You cannot save a mech that has unallocated items.",
        "This mech is overweight and cannot be saved.",
        "You cannot save a mech that does not have a name.",
    };
    QList<qint16> added;
    for (int check = 0; check < 4; ++check) {
        // Check 2 makes the design overweight: it picks the heaviest record with a non-empty name
        // and a type below 3, and adds it three times, keeping the ids so the weapons can be
        // removed again.
        if (check == 2) {
            // Three of the heaviest weapon on a 20-ton design.
            int heaviest = -1;
            for (int i = 0; i < gGetWeaponCount(); ++i) {
                const WeaponRecord* r = gFindWeaponRecord(i);
                if (r && !r->name.isEmpty() && r->type < 3 &&
                    (heaviest < 0 || r->tonnage > gGetWeaponRecord(heaviest).tonnage))
                    heaviest = i;
            }
            ASSERT_GE(heaviest, 0);
            for (int k = 0; k < 3; ++k) {
                qint16 id = 0;
                w.Editor().CurrentMech().AddWeapon(qint16(heaviest), true, id);
                added.append(id);
            }
        }
        // Check 3 leaves the design without a name; the other passes name it "Skitra".
        makeSaveable(w, check == 3 ? "" : "Skitra");
        if (check == 0)
            EditorModelAccess::Crits(w.Editor()).lboxUnallocatedEQ.Add({"Medium Laser [1 crits]", 0, 1});
        if (check == 1) w.Editor().UnallocatedItems().AddRow({1, "Heat Sink", 1, "cHS"});
        if (check == 2) {
            // Confirms the overweight setup actually went below zero free tonnage, else check 2
            // would test nothing.
            ASSERT_LT(w.Editor().CurrentMech().FreeTonnage(), 0.0);
        }
        ui.services.clear();
        // The queued answer is never used: one shown request and no never.txt prove the refusal
        // comes before the save dialog.
        ui.services.fileAnswers = {folder.file("never.txt")};
        c.mnuFileSaveMux_Click();
        ASSERT_EQ(ui.services.shown.size(), 1) << check;
        const MessageRequest m = ui.services.messages().first();
        EXPECT_EQ(m.text, refused[check]);
        EXPECT_EQ(m.title, "Unable to save");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_FALSE(QFileInfo::exists(folder.file("never.txt")));
        // Removing the added weapons keeps the overweight case from reaching check 3, which must
        // fail only for the missing name.
        if (check == 2)
            for (qint16 id : added) w.Editor().CurrentMech().RemoveWeapon(id);
    }
}

TEST_F(MenuCommandsTest, GameServerExportWritesTheFileSilently) {
    frmMain& w = makeWindow();
    makeSaveable(w, "Skitra");
    w.Editor().SetText(w.Editor().Setup().txtRef, "SKT-1V");
    w.Editor().CurrentMech().SetMechName("Skitra");
    w.Editor().CurrentMech().SetMechModel("SKT-1V");
    gLastDir = folder.path() + "/start/";
    const QString path = folder.file("skitra.mux");
    ui.services.fileAnswers = {path};
    commands(w).mnuFileSaveMux_Click();
    ASSERT_FALSE(ui.services.shown.isEmpty());
    EXPECT_EQ(ui.services.shown.first().kind, ScriptedUiServices::Shown::SaveFile);
    const FileDialogRequest& d = ui.services.shown.first().file;
    EXPECT_EQ(d.title, "Save Mech");
    // With a model different from the name, only the model is proposed as the file name, unlike
    // the XML export's "model name".
    EXPECT_EQ(d.fileName, "SKT-1V");
    EXPECT_EQ(d.folder, folder.path() + "/start/");
    EXPECT_TRUE(QFileInfo::exists(path));
    // A successful game-server export shows no message and leaves gLastDir at ".../start/",
    // whereas the XML export moves it.
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_EQ(gLastDir, folder.path() + "/start/");
    EXPECT_TRUE(w.isEnabled());

    // The model equal to the name proposes the name; No to the overwrite keeps the file.
    w.Editor().CurrentMech().SetMechModel("Skitra");
    const QByteArray before = folder.read("skitra.mux");
    ui.services.clear();
    ui.services.fileAnswers = {path};
    ui.services.messageAnswers = {MsgResult::No};
    commands(w).mnuFileSaveMux_Click();
    EXPECT_EQ(ui.services.shown.first().file.fileName, "Skitra");
    // The wording of the overwrite question differs from the XML export's "Overwrite existing
    // file?".
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Overwrite existing mech?"});
    EXPECT_EQ(folder.read("skitra.mux"), before);
}

// ---- preferences, about, credits --------------------------------------------------------------

TEST_F(MenuCommandsTest, PreferencesDoneRefreshesTheMainWindow) {
    frmMain& w = makeWindow();
    bool shown = false;
    // The scripted color answers the color picker that PButBackground_Click opens.
    ui.services.colorAnswers = {RgbValue(9, 8, 7)};
    whenModalShown([&](QWidget* modal) {
        auto* pref = qobject_cast<frmPref*>(modal);
        ASSERT_NE(pref, nullptr);
        shown = true;
        // Button index 0 is the one whose color ends up in Normal, as the checks below show.
        pref->PButBackground_Click(0);
        pref->PButDone->click();
    });
    commands(w).mnuOptionsPref->trigger();
    EXPECT_TRUE(shown);
    // Done spreads the color to three places: the global settings, the editor's crit colors and
    // the stored settings, where it is kept as the number's text.
    EXPECT_EQ(gSettings.Normal, RgbValue(9, 8, 7));
    EXPECT_EQ(w.Editor().Crits().colors.normal, RgbValue(9, 8, 7));
    EXPECT_EQ(settings.get("Boot/Colors/Normal").toString(), QString::number(RgbValue(9, 8, 7)));
}

TEST_F(MenuCommandsTest, PreferencesCancelChangesNothing) {
    frmMain& w = makeWindow();
    ui.services.colorAnswers = {RgbValue(9, 8, 7)};
    whenModalShown([&](QWidget* modal) {
        auto* pref = qobject_cast<frmPref*>(modal);
        ASSERT_NE(pref, nullptr);
        pref->PButBackground_Click(0);
        pref->PButCancel->click();
    });
    commands(w).mnuOptionsPref->trigger();
    // After Cancel all three places still hold the defaults of a fresh IniSettings, and the stored
    // key is absent.
    EXPECT_EQ(gSettings.Normal, IniSettings().Normal);
    EXPECT_EQ(w.Editor().Crits().colors.normal, IniSettings().Normal);
    EXPECT_FALSE(settings.get("Boot/Colors/Normal").isValid());
}

TEST_F(MenuCommandsTest, AboutAndCreditsShowTheirWindows) {
    // The global credit pages are saved here and restored at the end of the test.
    const QStringList savedPages = CreditPages();
    SetCreditPages({"First page", "Second page"});
    frmMain& w = makeWindow();
    QString aboutTitle;
    whenModalShown([&](QWidget* modal) {
        // Inspect does not close the About window; whenModalShown closes it afterwards.
        ASSERT_NE(qobject_cast<frmAbout*>(modal), nullptr);
        aboutTitle = modal->windowTitle();
    });
    w.mnuAboutApp->trigger();
    EXPECT_EQ(aboutTitle, "About The Quorvalindrex");

    QString page;
    whenModalShown([&](QWidget* modal) {
        auto* credits = qobject_cast<frmCredits*>(modal);
        ASSERT_NE(credits, nullptr);
        page = credits->lblInfo->text();
        credits->PButDone->click();
    });
    w.mnuAboutCredits->trigger();
    // The credits window opens on the first page.
    EXPECT_EQ(page, "First page");
    SetCreditPages(savedPages);
}

// ---- tools ---------------------------------------------------------------------------------

TEST_F(MenuCommandsTest, BattleValueGeneratorWritesTheFileAndTheTables) {
    // The test replaces the global tables several times; the guard restores them when it ends.
    BVTablesGuard guard;
    frmMain& w = makeWindow();
    MainMenuCommands& c = commands(w);
    // Cancel: nothing changes.
    BVTables zero;
    zero.makeCurrent();
    // No queued file answer, so the dialog is cancelled.
    c.mnuToolsBVGen->trigger();
    ASSERT_EQ(ui.services.shown.size(), 1);
    const FileDialogRequest& d = ui.services.shown.first().file;
    EXPECT_EQ(ui.services.shown.first().kind, ScriptedUiServices::Shown::SaveFile);
    EXPECT_EQ(d.fileName, "bvdata.bin");
    // The proposed folder is the test folder, which stands in for the program's folder here.
    EXPECT_EQ(d.folder, folder.path() + "/");
    EXPECT_TRUE(d.filter.startsWith("Bin files (*.bin"));
    EXPECT_EQ(BVTables::current().engine[0], 0.0);

    ui.services.clear();
    const QString path = folder.file("new-bv.bin");
    ui.services.fileAnswers = {path};
    c.mnuToolsBVGen->trigger();
    // A successful run writes a file of 1168 bytes and also makes the newly built tables current.
    EXPECT_EQ(folder.read("new-bv.bin").size(), 1168);
    EXPECT_EQ(BVTables::current().engine[0], 1.5);
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Done"});
    EXPECT_EQ(ui.services.messages().first().title, AppTitle());

    // A failed write: the common error report under "MakeBV", the tables untouched.
    zero.makeCurrent();
    ui.services.clear();
    // The parent folder does not exist, which makes the write fail.
    ui.services.fileAnswers = {folder.file("missing/bvdata.bin")};
    c.mnuToolsBVGen->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().title, "Error");
    EXPECT_TRUE(ui.services.messages().first().text.contains("Function: MakeBV"));
    EXPECT_EQ(BVTables::current().engine[0], 0.0);
}

TEST_F(MenuCommandsTest, WeaponNameListIsWrittenBesideTheProgram) {
    frmMain& w = makeWindow();
    // Writes weapname.txt into the program's folder without a file dialog, then reports "Done".
    commands(w).mnuToolsWeapNames->trigger();
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Done"});
    const QByteArray written = folder.read("weapname.txt");
    EXPECT_EQ(written, WeaponNameListText(gWeapons));
    int named = 0;
    for (const WeaponRecord& r : gWeapons)
        if (!r.name.isEmpty()) ++named;
    // One CRLF per named weapon: records with an empty name produce no line.
    EXPECT_EQ(written.count("\r\n"), named);
}

TEST_F(MenuCommandsTest, BattleValueListingOfAFolderTree) {
    frmMain& w = makeWindow();
    const QString root = folder.file("Mechs");
    saveMech(w, "Mechs/a.zqm", "Skitra", "SKT-1V");
    const qint16 bvA = w.Editor().CurrentMech().BattleValue();
    // An empty model, so this design's listing line holds only its name, "Brim", while the first
    // holds "SKT-1V Skitra".
    saveMech(w, "Mechs/Sub/b.ZQM", "Brim", "");
    const qint16 bvB = w.Editor().CurrentMech().BattleValue();
    // A file that is not a mech: it yields an error message, and the listing goes on.
    ASSERT_TRUE(folder.write("Mechs/Sub/0broken.zqm", "not a mech"));
    // A folder holding no mech files produces no "Dir:" line in the expected output.
    ASSERT_TRUE(QDir(root).mkdir("Empty"));
    ASSERT_TRUE(folder.write("Mechs/Empty/notes.txt", "x"));
    const QString before = w.Editor().CurrentMech().MechName();
    const int logBefore = logLines().size();

    // A cancelled dialog lists nothing.
    commands(w).mnuFileWriteBVs->trigger();
    EXPECT_EQ(logLines().size(), logBefore);
    EXPECT_TRUE(ui.services.messages().isEmpty());

    ui.services.clear();
    // The chosen file only names the folder; its folder is the root of the tree that gets listed.
    ui.services.fileAnswers = {folder.file("Mechs/a.zqm")};
    commands(w).mnuFileWriteBVs->trigger();
    const QStringList lines = logLines().mid(logBefore);
    // Each folder gets a "Dir:" line followed by tab-indented "model name BV" lines; the
    // upper-case ".ZQM" file is listed too.
    EXPECT_EQ(lines, (QStringList{"Dir: " + root, "\tSKT-1V Skitra " + QString::number(bvA),
                                  "Dir: " + root + "/Sub", "\tBrim " + QString::number(bvB)}));
    const QStringList texts = ui.services.messageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(
        texts.first().startsWith("Unable to open file: " + root + "/Sub/0broken.zqm\r\n\r\nReason: "));
    EXPECT_EQ(texts.last(), "Done");
    // The window title counts the designs listed, two here; the broken file is not counted.
    EXPECT_EQ(w.windowTitle(), "2 done...");
    // The main window's design was not touched.
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), before);
    EXPECT_TRUE(w.isEnabled());
}
