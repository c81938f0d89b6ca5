// The search windows offscreen: the search window's refusals, criteria commands, folder
// list, search and results; the criteria editor's defaults, lists and validation; the
// folder picker; the saved-criteria browser. Dialogs inside the window are worked by a
// modal runner; messages are answered by scripted services.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "common/Progress.h"
#include "common/Settings.h"
#include "common/widgets/Prog.h"
#include "common/widgets/Twips.h"
#include "design/widgets/WindowOpeners.h"
#include "editor/DesignEditor.h"
#include "files/MechFileIO.h"
#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/SearchPrinting.h"
#include "print/widgets/frmPrinter.h"
#include "rules/Pilots.h"
#include "rules/WeaponDatabase.h"
#include "search/CriteriaFile.h"
#include "search/SearchWalk.h"
#include "search/widgets/SearchModal.h"
#include "search/widgets/SearchResultsModel.h"
#include "search/widgets/frmCriteria.h"
#include "search/widgets/frmDirSearch.h"
#include "search/widgets/frmLoadCriteria.h"
#include "search/widgets/frmOpenMech.h"
#include "support/PrintFileError.h"
#include "support/TestSupport.h"
#include "support/widgets/PdfPrinter.h"
#include "ui/main/frmMain.h"

namespace {

// Scripted services that also run a hook whenever the walk lets events in.
class HookedServices : public ScriptedUiServices {
public:
    // Runs after every event pump that the walk makes. A test sets it just before starting a
    // search and clears it right after, so that a later walk in the same test does not run stale
    // checks against locals that are gone.
    std::function<void()> onEvents;
    // Calls the base first so the scripted services still record the pump, then runs the hook.
    // Because the walk pumps events while it runs, the hook is where a test acts in the middle of
    // a search: it checks the disabled commands, clicks Stop or closes the window.
    void processEvents() override {
        ScriptedUiServices::processEvents();
        if (onEvents) onEvents();
    }
};

// Each test gets its own temporary application folder with the built rules data installed, fresh
// settings, a started log and scripted services. The services are installed for the whole life of
// the fixture, so every message box and prompt is recorded and answered by the script.
class SearchWindowTest : public ::testing::Test {
protected:
    // Steps run in this order: the rules data goes into the temporary folder first, then the
    // settings and log start, and the picker's last use is forgotten. The last step keeps a
    // remembered folder from an earlier test out of PickerDuplicatesAndLastUse.
    void SetUp() override {
        QString missing;
        // On failure, missing names what could not be installed, and that text goes into the
        // assertion message.
        ASSERT_TRUE(InstallBuiltRulesData(folder, missing)) << missing.toStdString();
        gSettings = IniSettings();
        ASSERT_TRUE(StartLog());
        frmDirSearch::ForgetLastUse();
    }
    void TearDown() override {
        // Clears the modal runner so that a dialog in a later test does not reach a lambda that
        // captured this test's locals.
        SetSearchModalRunner({});
        gLogFile.clear();
    }
    // A version-2 mech file written by the program's writer.
    QString writeMech(const QString& relative, qint16 tonnage, const QString& name) {
        // The design comes from a fresh DesignEditor, so it carries the editor's defaults apart
        // from the tonnage, tech level and name set here. BuildMechData then serialises it with
        // the program's own writer.
        DesignEditor editor;
        Mech& m = editor.CurrentMech();
        m.SetTonnage(tonnage);
        m.SetTechLevel(2);
        m.SetMechName(name);
        QByteArray bytes;
        ErrorInfo failure;
        EXPECT_TRUE(BuildMechData(m, bytes, failure));
        const QString path = folder.file(relative);
        // Creates the parent folder first so that nested relative paths such as M/sub/c.zqm can be
        // written.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(folder.write(relative, bytes));
        return path;
    }
    // Runs the criteria editor of the next New or Edit through work.
    void onCriteriaEditor(std::function<void(frmCriteria&)> work) {
        // The runner receives every modal dialog the window opens. A dialog of another kind fails
        // the cast and is recorded as a test failure. Returning dialog.result() lets whatever the
        // work did (Done, reject or close) decide what the window sees.
        SetSearchModalRunner([work](QDialog& dialog) {
            auto* editor = qobject_cast<frmCriteria*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (editor) work(*editor);
            return dialog.result();
        });
    }
    static void pick(QComboBox* combo, int position) { combo->setCurrentIndex(position); }
    // A search of the folders with the editor's default criteria (every design).
    static void searchAll(frmOpenMech& w, const QStringList& folders) {
        // The editor's default criteria match every design. The click runs the whole walk before
        // it returns, so the rows can be checked straight after it.
        w.session().AcceptNewCriteria(EditorDefaultCriteria());
        w.session().folders = folders;
        w.PButStartSearch->click();
    }

    TempAppFolder folder;
    // ui is declared before installed on purpose: installed holds a reference to ui, and because
    // members are destroyed in reverse order, installed goes first and uninstalls the services
    // before ui is gone.
    HookedServices ui;
    ScopedServices installed{ui};
};

// ---- The search window ----------------------------------------------------------------------

TEST_F(SearchWindowTest, OpensIdleAtItsFirstHeight) {
    frmOpenMech w(nullptr);
    EXPECT_EQ(w.windowTitle(), "Search");
    // The idle height is given in twips and converted for this window's screen, so the expected
    // pixel count depends on the screen it opens on.
    EXPECT_EQ(w.height(), TwipsToPixelsY(frmOpenMech::kIdleHeightTwips, w.screen()));
    EXPECT_TRUE(w.Prog1->isHidden());
    EXPECT_EQ(w.PButCancel->text(), "&Cancel");
    EXPECT_TRUE(w.txtSearchCriteria->toPlainText().isEmpty());
    // Nine columns, the same ones SearchResultColumnTitles lists.
    EXPECT_EQ(w.lvwSearchResults->model()->columnCount(), 9);
    EXPECT_EQ(w.lvwSearchResults->model()->headerData(2, Qt::Horizontal).toString(), "Mech Ref");
}

TEST_F(SearchWindowTest, TheThreeRefusals) {
    // Three refusals in a row. Start fails because there are no criteria. Edit fails for the same
    // reason. Then New is accepted, so criteria exist, but Start now fails because no folders are
    // listed.
    frmOpenMech w(nullptr);
    w.PButStartSearch->click();
    w.PButEditCriteria->click();
    // The runner is set only after the Edit click, because Edit refuses before it opens any
    // dialog.
    onCriteriaEditor([](frmCriteria& e) { e.Done(); });
    w.PButNewCriteria->click();
    w.PButStartSearch->click();
    ASSERT_EQ(ui.messages().size(), 3);
    EXPECT_EQ(ui.messages()[0].text, "There is no active criteria to search with.");
    EXPECT_EQ(ui.messages()[0].title, "No active criteria");
    EXPECT_EQ(ui.messages()[1].text, "There is no active search criteria to edit.");
    EXPECT_EQ(ui.messages()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages()[2].text, "There are no directories selected to search in.");
    EXPECT_EQ(ui.messages()[2].title, "No search directories");
    EXPECT_EQ(w.results().rowCount(), 0);
}

TEST_F(SearchWindowTest, NewThenCancelKeepsEverything) {
    frmOpenMech w(nullptr);
    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    w.session().criteria.Description = "Saved";
    w.session().criteriaFilePath = "/x/00000001.ZQS";
    const SearchCriteria before = w.session().criteria;
    onCriteriaEditor([](frmCriteria& e) {
        // kRangeEqualTo here is the position in the mode list, since the combo is set by index.
        e.Tonnage.mode->setCurrentIndex(kRangeEqualTo);
        e.close();  // the frame's close is Cancel
    });
    w.PButNewCriteria->click();
    EXPECT_EQ(w.session().criteria, before);
    EXPECT_EQ(w.session().criteriaFilePath, "/x/00000001.ZQS");

    onCriteriaEditor([](frmCriteria& e) {
        e.Tonnage.mode->setCurrentIndex(kRangeBetween);
        // Tonnage indices 2 and 6 show as 20 and 40, the five-ton steps that also make index 8
        // stand for 50 tons in the walk tests.
        e.Tonnage.value[0]->setCurrentIndex(2);
        e.Tonnage.value[1]->setCurrentIndex(6);
        e.CBoxLimit->setChecked(true);
        e.Done();
    });
    w.PButNewCriteria->click();
    // An accepted New counts as unsaved criteria, so the saved file path and the description are
    // both cleared.
    EXPECT_EQ(w.session().criteriaFilePath, "");
    EXPECT_EQ(w.session().criteria.Description, "");
    const QString text = w.txtSearchCriteria->toPlainText();
    EXPECT_TRUE(text.startsWith("Tonnage: Between 20 and 40\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nLimit Crits: Yes\n"));

    // Edit opens the editor on the criteria, the box ticked.
    bool ticked = false;
    // Edit opens the editor on the current criteria. Rejecting it leaves them as they were.
    onCriteriaEditor([&](frmCriteria& e) {
        ticked = e.CBoxLimit->isChecked();
        EXPECT_EQ(e.Tonnage.value[1]->currentText(), "40");
        e.reject();
    });
    w.PButEditCriteria->click();
    EXPECT_TRUE(ticked);
}

TEST_F(SearchWindowTest, SearchFillsTheResultsAndSortsThemAsTheyArrive) {
    writeMech("M/b.zqm", 50, "Bravo");
    writeMech("M/A.zqm", 60, "alpha");
    writeMech("M/sub/c.zqm", 70, "Charlie");
    frmOpenMech w(nullptr);
    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    // The "(*)" suffix marks a folder to be searched together with its sub-folders. A folder
    // without it is searched alone.
    w.session().folders = {folder.file("M") + "(*)"};
    w.PButStartSearch->click();
    ASSERT_EQ(w.results().rowCount(), 3);
    // Before any header is clicked, the proxy orders rows by path with case ignored, so A.zqm
    // comes before b.zqm, and the sub-folder's file comes last.
    EXPECT_EQ(w.sortedResults().pathAt(0), folder.file("M/A.zqm"));
    EXPECT_EQ(w.sortedResults().pathAt(2), folder.file("M/sub/c.zqm"));
    EXPECT_EQ(w.height(), TwipsToPixelsY(frmOpenMech::kSearchHeightTwips, w.screen()));
    EXPECT_TRUE(w.Prog1->isHidden());
    EXPECT_TRUE(w.PButStartSearch->isEnabled());
    // Sorted by "Mech Name" (text, case ignored); a row found later takes its place.
    emit w.lvwSearchResults->header()->sectionClicked(1);
    EXPECT_EQ(w.sortedResults().data(w.sortedResults().index(0, 1)).toString(), "alpha");
    EXPECT_EQ(w.sortedResults().data(w.sortedResults().index(2, 1)).toString(), "Charlie");
    // The proxy re-sorts as rows arrive. Baker lands between alpha and Charlie because the
    // comparison ignores case.
    w.results().append(SearchResultRow{"/z.zqm", "Baker"});
    EXPECT_EQ(w.sortedResults().data(w.sortedResults().index(1, 1)).toString(), "Baker");
    // A new search starts from an empty list.
    w.session().folders = {folder.file("M/sub")};
    // A new search empties the results before walking, so only the one file in sub is listed.
    w.PButStartSearch->click();
    EXPECT_EQ(w.results().rowCount(), 1);
}

// As text, "100" would sort before "25". This checks that the figure columns compare as numbers.
TEST_F(SearchWindowTest, FigureColumnsSortByValue) {
    writeMech("M/a.zqm", 100, "Assault");
    writeMech("M/b.zqm", 90, "Heavy");
    writeMech("M/c.zqm", 25, "Light");
    frmOpenMech w(nullptr);
    searchAll(w, {folder.file("M")});
    ASSERT_EQ(w.results().rowCount(), 3);
    const SearchResultsProxy& sorted = w.sortedResults();
    auto column = [&sorted](int c) {
        QStringList texts;
        for (int row = 0; row < sorted.rowCount(); ++row)
            texts.append(sorted.index(row, c).data().toString());
        return texts;
    };
    // Column 3 is Tonnage.
    emit w.lvwSearchResults->header()->sectionClicked(3);
    EXPECT_EQ(column(3), (QStringList{"25", "90", "100"}));
    // A row found later takes its place by value too.
    w.results().append(SearchResultRow{"/z.zqm", "Medium", "MD-1", "55"});
    EXPECT_EQ(column(3), (QStringList{"25", "55", "90", "100"}));
    // A text column still sorts as text.
    emit w.lvwSearchResults->header()->sectionClicked(1);
    EXPECT_EQ(column(1), (QStringList{"Assault", "Heavy", "Light", "Medium"}));
}

TEST_F(SearchWindowTest, OnlyTheFirstSearchGrowsTheWindowLaterOnesKeepItsSize) {
    writeMech("M/a.zqm", 50, "Alpha");
    // The probe window gives the search height in pixels on the screen that the windows below will
    // use.
    const int searchHeight = [] {
        frmOpenMech probe(nullptr);
        return TwipsToPixelsY(frmOpenMech::kSearchHeightTwips, probe.screen());
    }();
    {
        frmOpenMech w(nullptr);
        searchAll(w, {folder.file("M")});
        EXPECT_EQ(w.height(), searchHeight);
        // The user's size, taller or shorter, stays through the next searches.
        for (int height : {searchHeight + 150, searchHeight - 60}) {
            // The width changes as well, so that comparing sizes checks that both dimensions are
            // kept.
            w.resize(w.width() + 40, height);
            const QSize given = w.size();
            w.PButStartSearch->click();
            EXPECT_EQ(w.results().rowCount(), 1);
            EXPECT_EQ(w.size(), given) << height;
        }
    }
    // A window made taller than that before its first search keeps its height.
    frmOpenMech w(nullptr);
    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    w.session().folders = {folder.file("M")};
    // A window already taller than the search height is not shrunk by its first search.
    w.resize(w.width(), searchHeight + 200);
    w.PButStartSearch->click();
    EXPECT_EQ(w.height(), searchHeight + 200);
}

TEST_F(SearchWindowTest, DuringTheWalkCommandsAreOffAndClosingStopsItFirst) {
    // Five files give the walk enough events to act between rows.
    for (int i = 0; i < 5; ++i) writeMech(QString("M/m%1.zqm").arg(i), 50, "Mech");
    frmOpenMech w(nullptr);
    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    w.session().folders = {folder.file("M")};
    w.show();
    bool checked = false;
    // The hook fires on many pumps. The checked flag makes the checks run only on the first one,
    // while the walk is under way.
    ui.onEvents = [&] {
        if (checked) return;
        checked = true;
        EXPECT_TRUE(w.isSearching());
        EXPECT_FALSE(w.PButStartSearch->isEnabled());
        EXPECT_FALSE(w.PButNewCriteria->isEnabled());
        EXPECT_FALSE(w.mnuPopOpen->isEnabled());
        EXPECT_EQ(w.PButCancel->text(), "S&top");
        EXPECT_FALSE(w.Prog1->isHidden());
        // A second search, the popup and an open are refused while the walk runs.
        w.StartSearch();
        EXPECT_FALSE(w.PreparePopup(0));
        w.OpenResult(folder.file("M/m0.zqm"));
        EXPECT_TRUE(w.isVisible());
        // During a walk, close only asks the walk to stop. The window hides once the click's walk
        // has returned, as the check after the click shows.
        w.close();
        EXPECT_TRUE(w.isVisible()) << "the close waits for the walk";
    };
    w.PButStartSearch->click();
    ui.onEvents = {};
    EXPECT_TRUE(checked);
    EXPECT_FALSE(w.isVisible());
    EXPECT_LT(w.results().rowCount(), 5) << "the close stopped the walk";
    // The stop request is reset after the walk ends, so the window's next search would not start
    // already stopped.
    EXPECT_FALSE(w.walkProgress().stopRequested());
}

TEST_F(SearchWindowTest, StopEndsTheWalkAndTheWindowStays) {
    for (int i = 0; i < 5; ++i) writeMech(QString("M/m%1.zqm").arg(i), 50, "Mech");
    frmOpenMech w(nullptr);
    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    w.session().folders = {folder.file("M")};
    w.show();
    ui.onEvents = [&] {
        // While a walk runs, the Cancel button acts as Stop. Here it is clicked as soon as the
        // first row is in.
        if (w.results().rowCount() == 1) w.PButCancel->click();
    };
    w.PButStartSearch->click();
    ui.onEvents = {};
    EXPECT_EQ(w.results().rowCount(), 1);
    EXPECT_TRUE(w.isVisible());
    // Once the walk is over, the button's label goes back to &Cancel.
    EXPECT_EQ(w.PButCancel->text(), "&Cancel");
}

TEST_F(SearchWindowTest, FoldersAddRemoveAndSaveLoadRoundTrip) {
    frmOpenMech w(nullptr);
    QDir().mkpath(folder.file("Designs"));
    // The picker is given the folder and the sub-folder tick, then Select accepts it, so the
    // window adds the entry with the "(*)" mark.
    SetSearchModalRunner([&](QDialog& dialog) {
        auto* picker = qobject_cast<frmDirSearch*>(&dialog);
        EXPECT_NE(picker, nullptr);
        picker->setChoice(folder.file("Designs"));
        picker->CBoxSearchSubDirs->setChecked(true);
        picker->Select();
        return dialog.result();
    });
    w.PButAddDir->click();
    ASSERT_EQ(w.lboxDirSearch->count(), 1);
    EXPECT_EQ(w.lboxDirSearch->item(0)->text(), folder.file("Designs") + "(*)");

    w.session().AcceptNewCriteria(EditorDefaultCriteria());
    // Scripts the answer to the description prompt that Save asks.
    ui.inputAnswers = {QString("Mine")};
    w.PButSaveSearch->click();
    // Save writes a numbered file into the application folder. The first such file is
    // 00000000.ZQS.
    EXPECT_EQ(w.session().criteriaFilePath, folder.file("00000000.ZQS"));

    w.lboxDirSearch->setCurrentRow(0);
    w.PButRemoveDir->click();
    EXPECT_EQ(w.lboxDirSearch->count(), 0);
    // With nothing selected, Remove leaves the list as it is.
    w.PButRemoveDir->click();  // nothing selected: nothing happens

    // Loading the file just saved restores its folder list and its criteria. The criteria text
    // begins "Tonnage: Any" because the defaults were saved.
    SetSearchModalRunner([](QDialog& dialog) {
        auto* browser = qobject_cast<frmLoadCriteria*>(&dialog);
        EXPECT_NE(browser, nullptr);
        browser->lvwCriteria->setCurrentItem(browser->lvwCriteria->topLevelItem(0));
        browser->Open();
        return dialog.result();
    });
    w.PButLoadSearch->click();
    ASSERT_EQ(w.lboxDirSearch->count(), 1);
    EXPECT_EQ(w.lboxDirSearch->item(0)->text(), folder.file("Designs") + "(*)");
    EXPECT_TRUE(w.txtSearchCriteria->toPlainText().startsWith("Tonnage: Any"));
}

TEST_F(SearchWindowTest, LoadWithoutFilesSaysSo) {
    frmOpenMech w(nullptr);
    // The runner fails the test if any dialog appears: with no saved files, Load shows a message
    // instead of the browser.
    SetSearchModalRunner([](QDialog&) {
        ADD_FAILURE() << "the browser is not shown";
        return 0;
    });
    w.PButLoadSearch->click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text,
              "The Quorvalindrex was unable to locate any saved criteria specification files.");
    EXPECT_EQ(ui.messages()[0].title, "No files found");
}

TEST_F(SearchWindowTest, OpenCallsTheOwnersOpenAndCloses) {
    const QString path = writeMech("M/x.zqm", 65, "Opened");
    // Four empty entries, so that an open that recorded itself would show up at position 0.
    gRecentFiles = QStringList{QString(), QString(), QString(), QString()};
    frmMain owner;
    owner.Tag = "TempForm";
    frmOpenMech w(&owner);
    w.show();
    w.results().append(SearchResultRow{path, "Opened"});
    // PreparePopup readies the popup for row 0 and stores that row's path in mnuPopFileStore,
    // which the popup's commands then act on.
    ASSERT_TRUE(w.PreparePopup(0));
    EXPECT_EQ(w.mnuPopFileStore, path);
    // Open loads the file into the owner's editor and then closes the search window as accepted.
    w.mnuPopOpen->trigger();
    EXPECT_EQ(owner.Editor().CurrentMech().MechName(), "Opened");
    EXPECT_EQ(owner.Editor().CurrentMech().Tonnage(), 65);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The search window's open records nothing in the recent files.
    EXPECT_EQ(gRecentFiles.value(0), QString());
}

TEST_F(SearchWindowTest, PrintOfAResultPrintsItsSheetOnAnEditorOfItsOwn) {
    const QString path = writeMech("M/p.zqm", 55, "Printed");
    auto printer = std::make_shared<RecordingSurface>();
    // For the length of this scope, printing goes to the recording surface, so the printed sheet's
    // text can be read back.
    ScopedSessionPrinterSurface session(printer);
    PilotList pilots;
    // The third constructor argument is the print callback. It receives the file, the preview flag
    // and the window. Here it prints through PrintSearchResult with a local pilot list.
    frmOpenMech w(nullptr, nullptr, [&pilots](const QString& file, bool preview, QWidget* window) {
        return PrintSearchResult(pilots, file, preview, window);
    });
    w.show();
    w.results().append(SearchResultRow{path, "Printed"});
    ASSERT_TRUE(w.PreparePopup(0));
    bool dialogShown = false;
    // Queued before the trigger, because the trigger blocks inside the printer dialog's modal
    // loop. Once that loop handles events, this finds the active frmPrinter and clicks Print.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
        dialogShown = dialog != nullptr;
        if (dialog) dialog->PButPrint->click();
    });
    w.mnuPopPrint->trigger();
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(printer->Text().contains("Printed")) << "the sheet names the design";
    // Printing a result leaves the search window open, unlike Open.
    EXPECT_TRUE(w.isVisible()) << "the search window stays open";
}

TEST_F(SearchWindowTest, PrintOfAResultThatDoesNotOpenPrintsNothing) {
    ASSERT_TRUE(QDir().mkpath(folder.file("M")));
    ASSERT_TRUE(folder.write("M/bad.zqm", "not a mech file"));
    auto printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session(printer);
    PilotList pilots;
    frmOpenMech w(nullptr, nullptr, [&pilots](const QString& file, bool preview, QWidget* window) {
        return PrintSearchResult(pilots, file, preview, window);
    });
    w.show();
    w.results().append(SearchResultRow{folder.file("M/bad.zqm"), "Bad"});
    ASSERT_TRUE(w.PreparePopup(0));
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        // Would close any modal dialog other than the search window. None appears, because opening
        // the file fails before the printer dialog is shown.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &w) {
            dialogShown = true;
            modal->close();
        }
    });
    // Both Print and Print Preview try to open the file. Each fails and says why, which gives two
    // messages.
    for (QAction* command : {w.mnuPopPrint, w.mnuPopPrintPrev}) command->trigger();
    // Flushes the queued single-shot so that dialogShown is settled before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(printer->Lines().isEmpty());
    // The open said why, once for each command.
    ASSERT_EQ(ui.messages().size(), 2);
    // The file starts with plain text, so the open refuses it at its header.
    EXPECT_EQ(ui.messages()[0].title, "Incorrect header");
}

// Registered with start-up's printer, the search window prints a result with the pilot list
// of the main window it was opened from.
TEST_F(SearchWindowTest, AResultPrintsWithTheOwnersPilotList) {
    const QString path = writeMech("M/p.zqm", 55, "Printed");
    auto printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session(printer);
    // Registers the search window's opener with the host's print callback. WindowOpeners::Open
    // then shows the window modally, so all the test's work has to run in queued single-shots
    // inside that loop.
    InstallSearchWindow(PrintHostSearchResult);
    frmMain owner;
    // The owner gets exactly one pilot, Kai.
    owner.Pilots().Records() = {{"Kai", 3, 4}};
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* search = qobject_cast<frmOpenMech*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        search->results().append(SearchResultRow{path, "Printed"});
        ASSERT_TRUE(search->PreparePopup(0));
        // Queued again inside the search window's loop, for the printer dialog that the trigger
        // opens.
        QTimer::singleShot(0, [&offered] {
            auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->cmboPilot->count(); ++i)
                offered.append(dialog->cmboPilot->itemText(i));
            dialog->PButPrint->click();
        });
        search->mnuPopPrint->trigger();
        // Rejecting ends the search window's modal loop, which lets WindowOpeners::Open return.
        search->reject();
    });
    WindowOpeners::Open(SubsystemWindow::Search, owner);
    // Removes the registration so a later test starts without a search opener.
    WindowOpeners::Set(SubsystemWindow::Search, {});
    // The pilot list offers an empty entry first, then the owner's pilots.
    EXPECT_EQ(offered, (QStringList{QString(), "Kai"}));
    EXPECT_TRUE(printer->Text().contains("Printed"));
}

// The search window has no status line: where a result's sheet was written to a PDF file
// is said in the status bar of the main window it was opened from, the second print's
// numbered file as well; a numbered file already there keeps its bytes and the second
// print goes past it.
TEST_F(SearchWindowTest, AResultPrintedTwiceToOnePdfFileIsNamedInTheOwnersStatusBar) {
    const QString path = writeMech("M/p.zqm", 55, "Printed");
    struct Case {
        const char* name;
        QString folderName;
        bool numberedThere;  // "result (2).pdf" is there before the prints
        QString second;      // the file of the second print
    } cases[] = {
        {"an empty folder", "empty", false, "result (2).pdf"},
        {"a numbered file already there", "taken", true, "result (3).pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded messages left by the previous case.
        ui.clear();
        const QString out = folder.file(c.folderName);
        ASSERT_TRUE(QDir().mkpath(out));
        // Content for a numbered file that already exists, checked afterwards to be unchanged.
        const QByteArray someoneElses = "someone else's numbered file";
        if (c.numberedThere) {
            ASSERT_TRUE(folder.write(c.folderName + "/result (2).pdf", someoneElses));
        }
        const QString pdf = out + "/result.pdf";
        // Every print goes to result.pdf or, when that name is taken, to the next free numbered
        // name. With result (2).pdf already there, the second print goes to result (3).pdf.
        ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
        InstallSearchWindow(PrintHostSearchResult);
        frmMain owner;
        owner.Tag = "TempForm";
        owner.show();
        QStringList notes;
        QTimer::singleShot(0, [&] {
            auto* search = qobject_cast<frmOpenMech*>(QApplication::activeModalWidget());
            ASSERT_NE(search, nullptr);
            search->results().append(SearchResultRow{path, "Printed"});
            for (int job = 0; job < 2; ++job) {
                ASSERT_TRUE(search->PreparePopup(0));
                QTimer::singleShot(0, [] {
                    auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
                    ASSERT_NE(dialog, nullptr);
                    dialog->PButPrint->click();
                });
                search->mnuPopPrint->trigger();
                // The note is read straight after each trigger, because the print finishes inside
                // the trigger's modal dialog.
                notes.append(owner.StatusNoteText());
            }
            search->reject();
        });
        WindowOpeners::Open(SubsystemWindow::Search, owner);
        WindowOpeners::Set(SubsystemWindow::Search, {});
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messageTexts().join("\n").toStdString();
        QStringList files{"result.pdf", c.second};
        if (c.numberedThere) files.append("result (2).pdf");
        files.sort();
        // Only the expected PDFs exist: the file of the first print, the numbered file of the
        // second, and the file that was there before.
        EXPECT_EQ(QDir(out).entryList({"*.pdf"}, QDir::Files), files);
        if (c.numberedThere) {
            EXPECT_EQ(folder.read(c.folderName + "/result (2).pdf"), someoneElses);
        }
        EXPECT_EQ(notes, (QStringList{
                             "Saved the record sheet to " + QDir::toNativeSeparators(pdf),
                             "Saved the record sheet to " + QDir::toNativeSeparators(out + "/" + c.second)}));
        // The owner's totals stay in sight beside the note.
        EXPECT_TRUE(owner.findChild<QLabel*>("colBV")->isVisible());
    }
}

// A result printed to a PDF file in a folder that is gone: the file is named with why it
// could not be written, as no fault of the program, and the owner's status bar names no file.
TEST_F(SearchWindowTest, AResultPrintedToAPdfFileThatCannotBeWrittenIsToldAsAPrintError) {
    const QString path = writeMech("M/p.zqm", 55, "Printed");
    const QString pdf = folder.file("gone") + "/result.pdf";
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    InstallSearchWindow(PrintHostSearchResult);
    frmMain owner;
    owner.Tag = "TempForm";
    owner.show();
    // Clears the messages before the window opens, so only the print's own message is counted.
    ui.clear();
    QTimer::singleShot(0, [&] {
        auto* search = qobject_cast<frmOpenMech*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        search->results().append(SearchResultRow{path, "Printed"});
        ASSERT_TRUE(search->PreparePopup(0));
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->PButPrint->click();
        });
        search->mnuPopPrint->trigger();
        search->reject();
    });
    WindowOpeners::Open(SubsystemWindow::Search, owner);
    WindowOpeners::Set(SubsystemWindow::Search, {});
    EXPECT_EQ(ui.messages().size(), 1);
    // ToldFileNotWritten checks that the one message names the PDF path as a file that could not
    // be written.
    EXPECT_TRUE(ToldFileNotWritten(ui, pdf));
    EXPECT_TRUE(owner.StatusNoteText().isEmpty());
    // Printing does not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file("gone")));
}

TEST_F(SearchWindowTest, RegisteredAsTheMainWindowsSearch) {
    // Starts from no registration so that Has reflects only InstallSearchWindow.
    WindowOpeners::Set(SubsystemWindow::Search, {});
    EXPECT_FALSE(WindowOpeners::Has(SubsystemWindow::Search));
    InstallSearchWindow(PrintHostSearchResult);
    EXPECT_TRUE(WindowOpeners::Has(SubsystemWindow::Search));
    WindowOpeners::Set(SubsystemWindow::Search, {});
}

// ---- The criteria editor -------------------------------------------------------------------

TEST_F(SearchWindowTest, EditorDefaults) {
    frmCriteria e;
    EXPECT_EQ(e.windowTitle(), "Search Criteria");
    EXPECT_EQ(e.SSTab1->count(), 4);
    EXPECT_EQ(e.SSTab1->tabText(3), "Special");
    EXPECT_EQ(e.SSTab1->currentIndex(), 0);
    // Each range has a mode list, two value lists and a label between them. In the Any mode all
    // three are hidden.
    for (const frmCriteria::Range* r : {&e.Tonnage, &e.Walking, &e.Jumping, &e.HS, &e.Cost, &e.BV}) {
        EXPECT_EQ(r->mode->currentText(), "Any");
        EXPECT_TRUE(r->value[0]->isHidden());
        EXPECT_TRUE(r->value[1]->isHidden());
        EXPECT_TRUE(r->mid->isHidden());
    }
    EXPECT_EQ(e.Tonnage.value[0]->currentText(), "20");
    EXPECT_EQ(e.Tonnage.value[1]->currentText(), "20");
    // The upper cost list holds 500 entries.
    EXPECT_EQ(e.Cost.value[1]->count(), 500);
    for (QCheckBox* box : e.CBoxTechBase) EXPECT_TRUE(box->isChecked());
    for (QCheckBox* box : e.CBoxTechLevel) EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(e.CBoxLimit->isChecked());
    EXPECT_EQ(e.cmboEngType->itemText(3), "Light");
    EXPECT_EQ(e.cmboHeatStatus->currentText(), "Don't Care");
    EXPECT_TRUE(e.cmboHeatAmount->isHidden());
    EXPECT_TRUE(e.lblHeatStatusMid->isHidden());
    EXPECT_EQ(e.LBoxSelectedWeapons->count(), 0);
    ASSERT_GT(e.LBoxAvailWeapons->count(), 0);
    for (int i = 0; i < e.LBoxAvailWeapons->count(); ++i) {
        // UserRole holds the weapon's index. With the default display, no weapon whose tech base
        // is 1 is listed, and each entry shows the weapon's bare name.
        const qint16 index = qint16(e.LBoxAvailWeapons->item(i)->data(Qt::UserRole).toInt());
        EXPECT_NE(gGetWeaponTechBase(index), 1);
        EXPECT_EQ(e.LBoxAvailWeapons->item(i)->text(), gGetWeaponName(index));
    }
    // An untouched editor gives exactly the default criteria.
    EXPECT_EQ(e.Criteria(), EditorDefaultCriteria());
    // The mode lists show and hide their value lists.
    e.Tonnage.mode->setCurrentIndex(kRangeBetween);
    EXPECT_FALSE(e.Tonnage.value[1]->isHidden());
    // Less Than needs one bound only, so the first value list shows and the second stays hidden.
    e.Tonnage.mode->setCurrentIndex(kRangeLessThan);
    EXPECT_FALSE(e.Tonnage.value[0]->isHidden());
    EXPECT_TRUE(e.Tonnage.value[1]->isHidden());
    // Heat status index 1 needs an amount, so the amount list appears.
    e.cmboHeatStatus->setCurrentIndex(1);
    EXPECT_FALSE(e.cmboHeatAmount->isHidden());
    // Reset restores the defaults and keeps the tab.
    e.SSTab1->setCurrentIndex(2);
    e.CBoxLimit->setChecked(true);
    // Reset restores the defaults but keeps the tab at index 2.
    e.ResetCriteria();
    EXPECT_EQ(e.Criteria(), EditorDefaultCriteria());
    EXPECT_EQ(e.SSTab1->currentIndex(), 2);
}

TEST_F(SearchWindowTest, EditorShowsOnlyTheFirstRefusal) {
    frmCriteria e;
    e.Tonnage.mode->setCurrentIndex(kRangeBetween);
    // A lower bound at index 18 above an upper bound at index 2 is illegal. Every tech base is
    // unticked as well, yet only the tonnage message appears.
    e.Tonnage.value[0]->setCurrentIndex(18);
    e.Tonnage.value[1]->setCurrentIndex(2);
    for (QCheckBox* box : e.CBoxTechBase) box->setChecked(false);
    e.PButDone->click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].text.startsWith("The tonnage settings are illegal."));
    EXPECT_EQ(ui.messages()[0].title, "Illegal settings");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
    EXPECT_NE(e.result(), QDialog::Accepted);
    // Once the bounds are put the right way round, the next Done reports the missing tech base.
    e.Tonnage.value[1]->setCurrentIndex(18);
    e.Tonnage.value[0]->setCurrentIndex(2);
    e.PButDone->click();
    EXPECT_EQ(ui.messages().last().text,
              "You have no tech base selected. You need to have atleast one selected.");
    // With one base ticked, Done accepts, clears Cancel and shows no new message.
    e.CBoxTechBase[1]->setChecked(true);
    e.PButDone->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_FALSE(e.Cancel);
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(SearchWindowTest, EditorWeaponLists) {
    frmCriteria e;
    auto find = [](QListWidget* list, const QString& text) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.front();
    };
    const int before = e.LBoxAvailWeapons->count();
    QListWidgetItem* first = e.LBoxAvailWeapons->item(0);
    const QString name = first->text();
    const qint16 index = qint16(first->data(Qt::UserRole).toInt());
    e.LBoxAvailWeapons->setCurrentItem(first);
    e.PButAddWeapon->click();
    EXPECT_EQ(e.LBoxAvailWeapons->count(), before - 1);
    ASSERT_EQ(e.LBoxSelectedWeapons->count(), 1);
    // A selected weapon is shown with its base prefix, while the available list shows it by bare
    // name.
    EXPECT_EQ(e.LBoxSelectedWeapons->item(0)->text(), "(IS) " + name);
    // It stays out of the available list whatever is shown.
    e.cmboShowBase->setCurrentIndex(kShowBoth);
    EXPECT_EQ(find(e.LBoxAvailWeapons, "(IS) " + name), nullptr);
    EXPECT_NE(e.LBoxAvailWeapons->findItems("(C) ", Qt::MatchStartsWith).size(), 0);
    EXPECT_EQ(e.Criteria().Weapons, QList<qint16>{index});
    // "<<" takes the chosen selected weapon out.
    e.LBoxSelectedWeapons->setCurrentRow(0);
    e.PButRemoveWeapon->click();
    EXPECT_EQ(e.LBoxSelectedWeapons->count(), 0);
    EXPECT_NE(find(e.LBoxAvailWeapons, "(IS) " + name), nullptr);
    // An empty selection gives a list holding only -1, not an empty list.
    EXPECT_EQ(e.Criteria().Weapons, QList<qint16>{-1});
    // Clear empties the selection and rebuilds the list once.
    e.cmboShowBase->setCurrentIndex(kShowInnerSphere);
    e.LBoxAvailWeapons->setCurrentRow(0);
    // Calls AddSelectedWeapon directly; it does the same as the button.
    e.AddSelectedWeapon();
    e.PButClearWeapons->click();
    EXPECT_EQ(e.LBoxSelectedWeapons->count(), 0);
    // Clear puts every weapon back, so the available count returns to what it was at the start.
    EXPECT_EQ(e.LBoxAvailWeapons->count(), before);
    // Without a chosen entry the buttons do nothing.
    e.LBoxAvailWeapons->clearSelection();
    e.PButAddWeapon->click();
    EXPECT_EQ(e.LBoxSelectedWeapons->count(), 0);
}

TEST_F(SearchWindowTest, EditorRecordRoundTrip) {
    SearchCriteria c = EditorDefaultCriteria();
    c.TonnageMode = kRangeBetween;
    c.Tonnage1 = 3;
    c.Tonnage2 = 9;
    // The three tech-base flags, with only the second one set.
    c.TechBase = {false, true, false};
    c.EngineType = 10;
    c.HSType = 3;
    c.LimitCrits = true;
    c.Weapons = {1};
    c.CostMode = kRangeEqualTo;
    c.Cost1 = 499;
    c.HeatStatus = kHeatOverheats;
    c.HeatAmount = 39;
    c.MechMod = 4;
    frmCriteria e;
    e.SetCriteria(c);
    EXPECT_EQ(e.Criteria(), c);
    EXPECT_FALSE(e.Tonnage.value[1]->isHidden());
    EXPECT_FALSE(e.cmboHeatAmount->isHidden());
    // The display filter is not part of the criteria, so SetCriteria leaves it at index 0.
    EXPECT_EQ(e.cmboShowBase->currentIndex(), 0);
}

// ---- The folder picker ----------------------------------------------------------------------

TEST_F(SearchWindowTest, PickerDuplicatesAndLastUse) {
    // On a case-sensitive file system, "a" and "A" are different folders.
    for (const char* sub : {"a", "A", "b"}) QDir().mkpath(folder.file(sub));
    // The pickers change this list in place, as the checks after each Select show.
    QStringList list{folder.file("a") + "(*)"};
    {
        frmDirSearch picker(list);
        EXPECT_EQ(picker.windowTitle(), "Select Directory");
        picker.setChoice(folder.file("a"));
        picker.Select();  // listed (with the mark): nothing added, the mark stays
        EXPECT_EQ(list, QStringList{folder.file("a") + "(*)"});
    }
    {
        frmDirSearch picker(list);
        picker.setChoice(folder.file("./a/"));  // another spelling of the same folder
        picker.Select();
        EXPECT_EQ(list.size(), 1);
        picker.setChoice(folder.file("A"));  // letter case makes another folder
        picker.CBoxSearchSubDirs->setChecked(true);
        picker.Select();
        EXPECT_EQ(list.last(), folder.file("A") + "(*)");
    }
    {
        frmDirSearch picker(list);
        // The second use starts on the folder and tick of the first.
        EXPECT_EQ(picker.choice(), folder.file("A"));
        EXPECT_TRUE(picker.CBoxSearchSubDirs->isChecked());
        picker.CBoxSearchSubDirs->setChecked(false);
        picker.setChoice(folder.file("b"));
        // A rejected picker adds nothing to the list, but its folder and unticked box are still
        // remembered for the next picker.
        picker.reject();
        EXPECT_EQ(list.size(), 2);
    }
    frmDirSearch picker(list);
    // Selecting straight away uses the remembered folder b, without the mark.
    picker.Select();
    EXPECT_EQ(list.last(), folder.file("b"));
}

// ---- The saved-criteria browser -------------------------------------------------------------

TEST_F(SearchWindowTest, BrowserListsAcceptedFilesAndDeletes) {
    SearchCriteria c = EditorDefaultCriteria();
    c.Description = "One";
    ASSERT_TRUE(WriteCriteriaFile(folder.file("00000000.ZQS"), c));
    c.Description = "One";
    ASSERT_TRUE(WriteCriteriaFile(folder.file("00000001.ZQS"), c));
    // The same encoded criteria with one byte changed make a file that the browser leaves out, so
    // only two rows are listed.
    QByteArray old = EncodeCriteriaFile(c);
    old[40] = 3;
    ASSERT_TRUE(folder.write("00000002.ZQS", old));

    frmLoadCriteria browser;
    // Cancel is set before any action, so closing without choosing counts as Cancel.
    EXPECT_TRUE(browser.Cancel);
    bool found = false;
    // LoadFiles reports through found whether any file was listed.
    browser.LoadFiles(found);
    EXPECT_TRUE(found);
    ASSERT_EQ(browser.lvwCriteria->topLevelItemCount(), 2);
    EXPECT_EQ(browser.lvwCriteria->headerItem()->text(1), "Date");
    // Open and Delete without a chosen row do nothing.
    browser.Open();
    EXPECT_NE(browser.result(), QDialog::Accepted);
    browser.Delete();
    EXPECT_TRUE(ui.shown.isEmpty());

    browser.lvwCriteria->setCurrentItem(browser.lvwCriteria->topLevelItem(1));
    // The scripted answer No to the confirmation keeps both the row and the file.
    ui.messageAnswers = {MsgResult::No};
    browser.Delete();
    EXPECT_EQ(ui.messages().last().text,
              "Are you sure you want to delete the search criteria entitled 'One'?");
    EXPECT_EQ(ui.messages().last().title, "Delete?");
    EXPECT_EQ(browser.lvwCriteria->topLevelItemCount(), 2);
    EXPECT_TRUE(QFile::exists(folder.file("00000001.ZQS")));
    ui.messageAnswers = {MsgResult::Yes};
    browser.Delete();
    EXPECT_EQ(browser.lvwCriteria->topLevelItemCount(), 1);
    EXPECT_FALSE(QFile::exists(folder.file("00000001.ZQS")));

    // A file that is still there after the delete (here a folder has taken its name) is
    // reported and its row kept.
    ASSERT_TRUE(QFile::remove(folder.file("00000000.ZQS")));
    // A folder with content now stands at the file's name, so the delete cannot remove it.
    ASSERT_TRUE(QDir().mkpath(folder.file("00000000.ZQS/inside")));
    browser.lvwCriteria->setCurrentItem(browser.lvwCriteria->topLevelItem(0));
    ui.messageAnswers = {MsgResult::Yes};
    browser.Delete();
    EXPECT_EQ(ui.messages().last().title, "Unable to delete");
    EXPECT_TRUE(ui.messages().last().text.contains(folder.file("00000000.ZQS")));
    EXPECT_EQ(browser.lvwCriteria->topLevelItemCount(), 1);

    // A file that is gone already leaves the list without a further word.
    ASSERT_TRUE(QDir(folder.file("00000000.ZQS")).removeRecursively());
    const qsizetype shown = ui.messages().size();
    browser.lvwCriteria->setCurrentItem(browser.lvwCriteria->topLevelItem(0));
    ui.messageAnswers = {MsgResult::Yes};
    browser.Delete();
    // Only the confirmation appears; the row leaves the list without an error message.
    ASSERT_EQ(ui.messages().size(), shown + 1);
    EXPECT_EQ(ui.messages().last().title, "Delete?");
    EXPECT_EQ(browser.lvwCriteria->topLevelItemCount(), 0);

    browser.close();  // the frame's close is Cancel
    EXPECT_TRUE(browser.Cancel);
}

TEST_F(SearchWindowTest, LoadingARowWhoseFileIsGoneSaysSoAndLoadsNothing) {
    SearchCriteria c = EditorDefaultCriteria();
    c.Description = "Vanishing";
    c.Dirs = {{"/somewhere", true}};
    ASSERT_TRUE(WriteCriteriaFile(folder.file("00000000.ZQS"), c));
    frmOpenMech w(nullptr);
    w.session().folders = {"/kept"};
    SetSearchModalRunner([&](QDialog& dialog) {
        auto* browser = qobject_cast<frmLoadCriteria*>(&dialog);
        EXPECT_NE(browser, nullptr);
        // Returns Rejected for any other dialog, so the window loads nothing.
        if (!browser) return int(QDialog::Rejected);
        browser->lvwCriteria->setCurrentItem(browser->lvwCriteria->topLevelItem(0));
        // The file is removed after it was listed but before Open reads it.
        EXPECT_TRUE(QFile::remove(folder.file("00000000.ZQS")));  // gone after it was listed
        browser->Open();
        return dialog.result();
    });
    w.PButLoadSearch->click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].title, "Unable to load");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages()[0].text, "Unable to load the search criteria from:\r\n\r\n" +
                                         folder.file("00000000.ZQS") +
                                         "\r\n\r\nReason: the file no longer exists");
    // Nothing is loaded: the criteria stay inactive, the saved path stays empty and the window's
    // own folder list is kept.
    EXPECT_FALSE(w.session().criteria.IsActive());
    EXPECT_EQ(w.session().criteriaFilePath, "");
    EXPECT_EQ(w.session().folders, QStringList{"/kept"});
    EXPECT_TRUE(w.txtSearchCriteria->toPlainText().isEmpty());
}

}  // namespace
