// The batch printing window offscreen: its captions and the enabled state of its controls
// in each state, Add through the dialog for several files, Remove, the configuration popup,
// and an export run with Stop, a close and a failure in the middle.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <stdexcept>

#include "common/AppPaths.h"
#include "common/Progress.h"
#include "common/widgets/frmSelect.h"
#include "design/widgets/WindowOpeners.h"
#include "print/BatchFixture.h"
#include "print/BatchRun.h"
#include "print/PrintJobSettings.h"
#include "print/PrinterChoice.h"
#include "print/QtGtestPrinters.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/frmMultiPrint.h"
#include "search/CriteriaFile.h"
#include "search/SearchCriteria.h"
#include "search/SearchWalk.h"
#include "search/widgets/SearchModal.h"
#include "search/widgets/frmLoadCriteria.h"
#include "support/PdfTools.h"
#include "support/PrintFileError.h"
#include "support/widgets/PdfPrinter.h"
#include "ui/main/frmMain.h"

namespace {

// The batch fixture supplies the scratch folder, design writers such as WritePlain and WriteOmni,
// the scripted ui(), and SummaryLines, which reads what an export wrote.
class MultiPrintWindowTest : public BatchFixture {
protected:
    void SetUp() override { BatchFixture::SetUp(); }
    // The controls' state: enabled flags of Add, Remove, Use Search, MUX and Print, the
    // Cancel caption, whether the status label shows and the header takes clicks.
    static QString State(const frmMultiPrint& w) {
        // Worked state strings: "11111 &Cancel sort" means all five buttons are enabled, the
        // caption is Cancel, the status label is hidden and the header sorts; a running export
        // reads "00000 &Stop status".
        QString s;
        for (const QPushButton* b : {w.cmdAdd, w.cmdDelMech, w.cmdSearch, w.cmdMUXExport, w.cmdPrint})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        s += QLatin1Char(' ') + w.cmdCancel->text();
        // isVisibleTo(&w) measures visibility relative to the window, so the check also works on a
        // window that was never shown.
        s += w.lblPrintStatus->isVisibleTo(&w) ? QStringLiteral(" status") : QString();
        // Sorting by header click is allowed only while idle, so this flag shows whether a run or
        // walk is under way.
        s += w.lvwMultiPrint->header()->sectionsClickable() ? QStringLiteral(" sort") : QString();
        return s;
    }
    // Remove and the configuration popup act on the selection; ClearAndSelect with Rows leaves
    // exactly one whole row selected.
    static void Select(frmMultiPrint& w, int row) {
        w.lvwMultiPrint->selectionModel()->select(
            w.List().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Three plain designs named Charlie, Alpha and Bravo (models C-1, A-1, B-1), in that
    // order.
    QStringList WriteCharlieAlphaBravo() {
        QStringList paths;
        for (const char* name : {"Charlie", "Alpha", "Bravo"}) {
            Plain p;
            p.name = name;
            // The model is the name's first letter plus "-1", giving C-1, A-1 and B-1. NameLines
            // below relies on that "-1 ".
            p.model = QString(name).left(1) + "-1";
            paths.append(WritePlain(QString(name) + ".zqm", p));
        }
        return paths;
    }
    // The paths in display order, as held by the list model's snapshot, so a sort shows up here.
    QStringList Paths(frmMultiPrint& w) {
        QStringList out;
        for (const BatchJob& job : w.List().Snapshot()) out.append(job.path);
        return out;
    }
};

TEST_F(MultiPrintWindowTest, CaptionsAndTheIdleState) {
    frmMultiPrint w;
    EXPECT_EQ(w.windowTitle(), "Multi Print");
    EXPECT_EQ(w.Label1->text(), "Current mechs to print:");
    EXPECT_EQ(w.lblPrintStatus->text(), "Printing...");
    const QStringList captions{w.cmdAdd->text(),       w.cmdDelMech->text(), w.cmdSearch->text(),
                               w.cmdMUXExport->text(), w.cmdPrint->text(),   w.cmdCancel->text()};
    EXPECT_EQ(captions,
              (QStringList{"&Add Mech", "&Remove Mech", "&Use Search", "&MUX", "&Print", "&Cancel"}));
    // The MUX button is enabled while idle yet hidden by default.
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    EXPECT_FALSE(w.cmdMUXExport->isVisibleTo(&w));
    QStringList titles;
    for (int c = 0; c < w.List().columnCount(); ++c)
        titles.append(w.List().headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{"Filename", "Name", "Model", "Tonnage", "Speed", "Tech Base", "Tech Level",
                                   "Omni Config", "Available Configs"}));
    EXPECT_EQ(w.mnuOmniPopChange->text(), "Change Current Config");

    // A "mux saving" line in parm.txt is read when a window is built: the window above was built
    // without it and keeps its button hidden, while the one built next shows it.
    ASSERT_TRUE(folder.write("parm.txt", "VerboseLog\r\nmux saving\r\n"));
    frmMultiPrint withSwitch;
    EXPECT_TRUE(withSwitch.cmdMUXExport->isVisibleTo(&withSwitch));
}

TEST_F(MultiPrintWindowTest, AddOneSeveralAndUnreadableFilesThenRemove) {
    const QString a = WritePlain("a.zqm");
    const QString omni = WriteOmni("omni.zqm");
    // A file under the design folder that cannot be read as a design.
    ASSERT_TRUE(folder.write("mechs/junk.zqm", "junk"));
    ui().clear();
    QString keptFolder;
    frmMultiPrint w;
    // Links the window's Add start folder to keptFolder, so the folder chosen survives the window.
    w.KeepAddFolderIn(keptFolder);

    ui().filesAnswers.push_back({a});
    w.cmdAdd_Click();
    ASSERT_EQ(ui().shown.size(), 1);
    EXPECT_EQ(ui().shown.first().kind, ScriptedUiServices::Shown::OpenFiles);
    EXPECT_EQ(ui().shown.first().file.title, "Add Mechs");
    // Before any pick, Add starts in the program folder.
    EXPECT_EQ(ui().shown.first().file.folder, AppPaths::programFolder());
    EXPECT_EQ(ui().shown.first().file.filter, "Quorvalindrex Mechs (*.zqm)");
    EXPECT_EQ(Paths(w), QStringList{a});
    // The start folder follows the picked files and outlives the window.
    EXPECT_EQ(w.AddStartFolder(), QFileInfo(a).absolutePath());
    EXPECT_EQ(keptFolder, QFileInfo(a).absolutePath());

    ui().clear();
    // The unreadable junk file is skipped without a message, and a path already listed is added
    // again, as the result {a, omni, a} shows.
    ui().filesAnswers.push_back({omni, MechPath("junk.zqm"), a});
    w.cmdAdd_Click();
    EXPECT_EQ(Paths(w), (QStringList{a, omni, a}));
    EXPECT_EQ(ui().messages().size(), 0);

    ui().clear();
    // With no answer queued, the scripted file dialog counts as cancelled.
    w.cmdAdd_Click();  // cancelled: nothing changes
    EXPECT_EQ(Paths(w), (QStringList{a, omni, a}));
    {
        frmMultiPrint later;
        later.KeepAddFolderIn(keptFolder);
        ui().clear();
        later.cmdAdd_Click();
        EXPECT_EQ(ui().shown.first().file.folder, QFileInfo(a).absolutePath());
        // A window that keeps its own folder starts in the program folder.
        frmMultiPrint own;
        ui().clear();
        own.cmdAdd_Click();
        EXPECT_EQ(ui().shown.first().file.folder, AppPaths::programFolder());
    }

    // With nothing selected, Remove does nothing and all three rows stay.
    w.lvwMultiPrint->selectionModel()->clearSelection();
    w.cmdDelMech_Click();
    EXPECT_EQ(w.List().Count(), 3);
    // Removes the omni row, leaving both copies of a.
    Select(w, 1);
    w.cmdDelMech_Click();
    EXPECT_EQ(Paths(w), (QStringList{a, a}));
}

TEST_F(MultiPrintWindowTest, EmptyListAtPrintAndMux) {
    frmMultiPrint w;
    // Both commands refuse an empty list with the same critical message and leave the controls
    // idle.
    w.cmdPrint_Click();
    w.cmdMUXExport_Click();
    ASSERT_EQ(ui().messages().size(), 2);
    for (const MessageRequest& m : ui().messages()) {
        EXPECT_EQ(m.text, "There are no mechs to print.");
        EXPECT_EQ(m.title, "No mechs");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

// The popup is offered only for a row whose design has configurations to switch between.
TEST_F(MultiPrintWindowTest, ThePopupOffersTheNamesKeptWithTheRow) {
    const QString omni = WriteOmni("omni.zqm");
    const QString base = WriteUnlockedOmni("base.zqm");
    const QString plain = WritePlain("plain.zqm");
    frmMultiPrint w;
    ui().filesAnswers.push_back({omni, base, plain});
    w.cmdAdd_Click();
    ASSERT_EQ(w.List().Count(), 3);

    EXPECT_FALSE(w.OfferOmniPopup(QPoint()));  // no row selected
    Select(w, 2);
    EXPECT_FALSE(w.OfferOmniPopup(QPoint()));  // "N/A"
    Select(w, 1);
    // An unlocked omni shows "Base": the popup opens, but choosing from it changes nothing.
    EXPECT_TRUE(w.OfferOmniPopup(QPoint()));  // "Base": offered, but the command does nothing
    w.mnuOmniPop->hide();
    w.mnuOmniPopChange_Click();
    EXPECT_EQ(w.List().Row(1).omniConfig(), "Base");

    Select(w, 0);
    ASSERT_TRUE(w.OfferOmniPopup(QPoint()));
    w.mnuOmniPop->hide();
    // frmSelect runs modally, so the answer is queued with a zero timer and acts from inside the
    // dialog's own event loop once it has opened.
    auto answer = [](const QString& pick, QStringList* offered) {
        QTimer::singleShot(0, [pick, offered] {
            auto* dialog = qobject_cast<frmSelect*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->lboxSearch->count(); ++i)
                offered->append(dialog->lboxSearch->item(i)->text());
            if (pick.isEmpty()) {
                dialog->PButCancel->click();
                return;
            }
            // The pick is located in the list that was just read, since the dialog orders its
            // names differently from the file.
            dialog->lboxSearch->setCurrentRow(static_cast<int>(offered->indexOf(pick)));
            dialog->PButSelect->click();
        });
    };
    QStringList offered;
    answer(QString(), &offered);
    w.mnuOmniPopChange_Click();
    // The dialog lists the names sorted, "Prime" last, while column 8 keeps the design's order
    // "Prime,Beta,Gamma, Two". The current config is Beta, and the cancel leaves it unchanged.
    EXPECT_EQ(offered, (QStringList{"Beta", "Gamma, Two", "Prime"}));
    EXPECT_EQ(w.List().Row(0).omniConfig(), "Beta");

    offered.clear();
    answer("Gamma, Two", &offered);
    w.mnuOmniPopChange_Click();
    // "Gamma, Two" is kept whole as one choice even though column 8 joins the names with commas.
    EXPECT_EQ(w.List().Row(0).omniConfig(), "Gamma, Two");
    EXPECT_EQ(w.List().Row(0).texts.at(8), "Prime,Beta,Gamma, Two");
}

TEST_F(MultiPrintWindowTest, AnExportRunsOnTheSortedSnapshotAndClosesTheWindow) {
    Plain p;
    p.name = "Alpha";
    p.model = "AL-1";
    const QString a = WritePlain("z.zqm", p);
    const QString b = WritePlain("a.zqm");
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back({a, b});
    w.cmdAdd_Click();
    // Sorting by file name puts a.zqm (b) before z.zqm (a).
    w.lvwMultiPrint_ColumnClick(BatchListModel::ColFilename);
    ASSERT_EQ(Paths(w), (QStringList{b, a}));

    QStringList seen;
    // onEvents is called while the run processes events. Every command tried from here must be
    // ignored, and the state must read the same each time.
    ui().onEvents = [&] {
        seen.append(State(w));
        // A sort, Remove, Add or a second run now changes nothing.
        w.lvwMultiPrint_ColumnClick(BatchListModel::ColName);
        Select(w, 0);
        w.cmdDelMech_Click();
        w.cmdAdd_Click();
        w.cmdMUXExport_Click();
    };
    w.cmdMUXExport_Click();
    ui().onEvents = nullptr;
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "00000 &Stop status");
    EXPECT_EQ(seen.count(seen.first()), seen.size());
    // The export follows the order of the sorted snapshot taken at the start: b first, Alpha's
    // AL-1 last, despite the name sort tried during the run.
    EXPECT_TRUE(SummaryLines().first().startsWith("XR-4C "));
    EXPECT_TRUE(SummaryLines().last().startsWith("AL-1 "));
    // After the run the list is emptied, the window hidden and the controls restored.
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

// Files listed that can no longer be read or written (a design deleted since it was added, a
// model too long for a file name): the export writes the others and lists only them, tells
// both once when the run has ended, with the window still up and no fault box, and the
// window closes as after any run.
TEST_F(MultiPrintWindowTest, AnExportTellsTheFilesItCouldNotReadOrWriteOnceThenCloses) {
    Plain tooLong;
    // A 256-character model is too long to serve as a file name, so the export cannot write this
    // design.
    tooLong.model = QString(256, QLatin1Char('M'));
    const QString longName = WritePlain("long.zqm", tooLong);
    const QString deleted = WritePlain("deleted.zqm");
    Plain good;
    good.model = "GD-1";
    const QString kept = WritePlain("kept.zqm", good);
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back({longName, deleted, kept});
    w.cmdAdd_Click();
    ASSERT_EQ(w.List().Count(), 3);
    // The file is deleted after it was listed, so the run finds it missing.
    ASSERT_TRUE(QFile::remove(deleted));
    ui().clear();
    QStringList statesWhenTold;
    // Records the state at the moment the message is told; it must still be the running state,
    // which means the message is shown before the controls are restored.
    ui().onMessage = [&](const MessageRequest&) { statesWhenTold.append(State(w)); };
    w.cmdMUXExport_Click();
    ui().onMessage = nullptr;
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    const QString told = ui().messages().first().text;
    EXPECT_EQ(ui().messages().first().title, "Multi Print");
    // Each failing file is told on its own line as tab, native path, CRLF, then two tabs and the
    // reason.
    EXPECT_TRUE(told.contains("\t" + QDir::toNativeSeparators(deleted) + "\r\n\t\tThe file does not exist."))
        << told.toStdString();
    EXPECT_TRUE(told.contains("\t" + QDir::toNativeSeparators(longName) + "\r\n\t\t" +
                              QDir::toNativeSeparators(MechPath(tooLong.model)) + ": "))
        << told.toStdString();
    // A plain report, not the fault box that names a function.
    EXPECT_FALSE(told.contains("Function:"));
    EXPECT_EQ(statesWhenTold, QStringList{"00000 &Stop status"}) << "told as the run ends";
    // Only the good design is written and listed.
    EXPECT_EQ(SummaryLines().size(), 1);
    EXPECT_TRUE(SummaryLines().first().startsWith("GD-1 "));
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

TEST_F(MultiPrintWindowTest, StopOrCloseDuringARunEndsItAfterTheCurrentDesign) {
    // Stop and a close of the window end the run the same way; the loop checks both.
    for (const bool byClose : {false, true}) {
        const QString a = WritePlain("a.zqm");
        const QString b = WritePlain("b.zqm");
        frmMultiPrint w;
        w.show();
        ui().filesAnswers.push_back({a, b});
        w.cmdAdd_Click();
        int steps = 0;
        ui().onEvents = [&] {
            ++steps;
            if (byClose)
                w.close();
            else
                w.cmdCancel->click();
            // Neither Stop nor the close hides the window at once; the run hides it when it ends.
            EXPECT_TRUE(w.isVisible());  // the run closes it, not the click
        };
        w.cmdMUXExport_Click();
        ui().onEvents = nullptr;
        // onEvents runs once: the stop is honoured after the first design, so only one summary
        // line is written.
        EXPECT_EQ(steps, 1) << byClose;
        EXPECT_EQ(SummaryLines().size(), 1) << byClose;
        EXPECT_EQ(w.List().Count(), 0);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(State(w), "11111 &Cancel sort");
    }
}

TEST_F(MultiPrintWindowTest, AFailureMidRunRestoresEveryControl) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back({a, b});
    w.cmdAdd_Click();
    ui().clear();
    // A throw from inside the run's event processing stands for an unexpected failure.
    ui().onEvents = [] { throw std::runtime_error("broken"); };
    w.cmdMUXExport_Click();
    ui().onEvents = nullptr;
    ASSERT_EQ(ui().messages().size(), 1);
    // The failure is reported as a fault naming MultiPrint.
    EXPECT_TRUE(ui().messages().first().text.contains("Function: MultiPrint"));
    // The busy indicator is balanced back to zero despite the exception.
    EXPECT_EQ(ui().busyDepth, 0);
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    // The first design was already written before the failure; the list is still emptied and the
    // window closed as after any run.
    EXPECT_EQ(SummaryLines().size(), 1);
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

namespace {

// Use Search: a criteria file that takes every design of the fixture's folder, and the
// browser worked by a runner that picks its first row (or cancels).
class MultiPrintSearchTest : public MultiPrintWindowTest {
protected:
    // The criteria match everything: every range is set to any, and all three tech bases and
    // levels are on, so the walk takes each design in the folder.
    void SetUp() override {
        MultiPrintWindowTest::SetUp();
        SearchCriteria all;
        all.Description = "Everything";
        all.Dirs = {SearchFolderEntry{folder.path() + "/mechs", false}};
        all.TonnageMode = kRangeAny;
        all.TechBase = {true, true, true};
        all.TechLevel = {true, true, true};
        all.WalkingMode = all.JumpingMode = all.HSMode = all.CostMode = all.BVMode = kRangeAny;
        ASSERT_TRUE(WriteCriteriaFile(folder.file(CriteriaFileName(0)), all));
        // Takes the place of the browser's modal run: it picks the first criteria file and calls
        // Open, whose result becomes the dialog's, or it returns Rejected to stand for a cancel.
        SetSearchModalRunner([this](QDialog& dialog) {
            auto* browser = qobject_cast<frmLoadCriteria*>(&dialog);
            EXPECT_NE(browser, nullptr);
            ++browsed;
            if (!browser || !pickInBrowser) return int(QDialog::Rejected);
            browser->lvwCriteria->setCurrentItem(browser->lvwCriteria->topLevelItem(0));
            if (beforeOpen) beforeOpen();
            browser->Open();
            return dialog.result();
        });
    }
    void TearDown() override {
        // Restores the normal modal run for other tests.
        SetSearchModalRunner({});
        MultiPrintWindowTest::TearDown();
    }
    bool pickInBrowser = true;
    // How many times the browser was run; the tests check whether the browser was reached at all.
    int browsed = 0;
    // Runs in the browser after the row is chosen, before Open.
    std::function<void()> beforeOpen;
};

TEST_F(MultiPrintSearchTest, YesClearsNoAppendsAndTheOmniRowKeepsItsNames) {
    const QString omni = WriteOmni("b-omni.zqm");
    const QString plain = WritePlain("a-plain.zqm");
    const QString kept = WritePlain("c-kept.zqm");
    frmMultiPrint w;
    // The first pass clears the list and the second appends to it. Each pass starts from a list
    // holding only kept, so the question is always asked.
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        w.List().Clear();
        ui().filesAnswers.push_back({kept});
        w.cmdAdd_Click();
        ui().clear();
        ui().messageAnswers.push_back(answer);
        w.cmdSearch_Click();
        ASSERT_EQ(ui().messages().size(), 1);
        EXPECT_EQ(ui().messages().first().text,
                  "There are already items listed, would you like to clear them out first?");
        EXPECT_EQ(ui().messages().first().title, "Clear existing list?");
        EXPECT_EQ(ui().messages().first().buttons, MsgButtons::YesNo);
        EXPECT_EQ(ui().messages().first().icon, MsgIcon::Question);
        const QStringList found{plain, omni, kept};
        // The walk finds the files in name order, a-, b-, c-, so kept shows up again among the
        // found designs.
        EXPECT_EQ(Paths(w), answer == MsgResult::Yes ? found : QStringList{kept} + found);
        EXPECT_EQ(State(w), "11111 &Cancel sort");
    }
    const int omniRow = static_cast<int>(Paths(w).indexOf(omni));
    // A row found by search carries the same config columns as one added by hand: current Beta,
    // and all names in file order.
    EXPECT_EQ(w.List().Row(omniRow).texts.mid(7), (QStringList{"Beta", "Prime,Beta,Gamma, Two"}));
    EXPECT_EQ(w.List().ConfigChoices(omniRow), (QStringList{"Prime", "Beta", "Gamma, Two"}));
}

TEST_F(MultiPrintSearchTest, ACancelledBrowserEndsTheCommand) {
    const QString plain = WritePlain("a-plain.zqm");
    frmMultiPrint w;
    pickInBrowser = false;
    // With an empty list the clear question is skipped and the browser opens directly.
    w.cmdSearch_Click();  // an empty list: no question
    EXPECT_TRUE(ui().messages().isEmpty());
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(w.List().Count(), 0);

    ui().filesAnswers.push_back({plain});
    w.cmdAdd_Click();
    ui().messageAnswers.push_back(MsgResult::Yes);
    // Answering Yes clears the list before the browser runs, so cancelling afterwards leaves it
    // empty.
    w.cmdSearch_Click();  // Yes to the question, then cancelled: the list stays empty
    EXPECT_EQ(w.List().Count(), 0);
    ui().filesAnswers.push_back({plain});
    w.cmdAdd_Click();
    ui().messageAnswers.push_back(MsgResult::No);
    w.cmdSearch_Click();
    EXPECT_EQ(Paths(w), QStringList{plain});
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

TEST_F(MultiPrintSearchTest, AChosenFileThatNoLongerReadsIsSaid) {
    WritePlain("a-plain.zqm");
    const QString criteria = folder.file(CriteriaFileName(0));
    // Removes the chosen criteria file between the choice and Open, so loading fails.
    beforeOpen = [&] { ASSERT_TRUE(QFile::remove(criteria)); };
    frmMultiPrint w;
    w.cmdSearch_Click();
    EXPECT_EQ(browsed, 1);
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_EQ(ui().messages().first().title, "Unable to load");
    EXPECT_TRUE(ui().messages().first().text.contains(criteria));
    EXPECT_TRUE(ui().messages().first().text.endsWith("Reason: the file no longer exists"))
        << ui().messages().first().text.toStdString();
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

TEST_F(MultiPrintSearchTest, NoCriteriaFilesIsSaid) {
    // Without any criteria file the command stops before running the browser, as browsed == 0
    // shows.
    ASSERT_TRUE(QFile::remove(folder.file(CriteriaFileName(0))));
    frmMultiPrint w;
    w.cmdSearch_Click();
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_EQ(ui().messages().first().text,
              "The Quorvalindrex was unable to locate any saved criteria specification files.");
    EXPECT_EQ(ui().messages().first().title, "No files found");
    EXPECT_EQ(ui().messages().first().icon, MsgIcon::Critical);
    EXPECT_EQ(browsed, 0);
}

TEST_F(MultiPrintSearchTest, StopAndCloseDuringTheWalk) {
    for (const char* name : {"a.zqm", "b.zqm", "c.zqm"}) WritePlain(name);
    for (const bool byClose : {false, true}) {
        frmMultiPrint w;
        w.show();
        QStringList seen;
        ui().onEvents = [&] {
            seen.append(State(w));
            if (byClose)
                w.close();
            else
                w.cmdCancel->click();
            // During the walk Stop shows, but no status label, and export or sort must not start.
            w.cmdMUXExport_Click();  // nothing may start during the walk
            w.lvwMultiPrint_ColumnClick(0);
        };
        w.cmdSearch_Click();
        ui().onEvents = nullptr;
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), "00000 &Stop");
        // The walk stops after the current file, before all three are listed.
        EXPECT_LT(w.List().Count(), 3);  // stopped before the last file
        EXPECT_EQ(State(w), "11111 &Cancel sort");
        // Unlike an export run, a close during the walk does close the window, and Stop leaves it
        // open; either way the stop flag is cleared afterwards.
        EXPECT_EQ(w.isVisible(), !byClose);
        EXPECT_FALSE(w.runProgress().stopRequested());
    }
}

}  // namespace

namespace {

// Print from the window on a recording session printer.
class MultiPrintPrintTest : public MultiPrintWindowTest {
protected:
    // Each finished sheet ends with enddoc, so the count gives the number of documents.
    static int Documents(const RecordingSurface& printer) {
        return static_cast<int>(printer.Lines().count("enddoc"));
    }
    // The name line of each sheet: the first bold text of each document.
    static QStringList NameLines(const RecordingSurface& printer) {
        // wanted starts true and is raised again at each enddoc, so only the first bold name line
        // of each sheet is taken; the "-1 " filter matches the models written by
        // WriteCharlieAlphaBravo.
        QStringList names;
        bool wanted = true;
        for (const QString& line : printer.Lines()) {
            if (line == "enddoc") wanted = true;
            if (wanted && line.contains(" bold ") && line.contains("-1 ")) {
                names.append(line.mid(line.indexOf('"')));
                wanted = false;
            }
        }
        return names;
    }
    // printer is declared before session, so it is built first and handed to the guard. The
    // session printer keeps Print from opening Print Setup.
    std::shared_ptr<RecordingSurface> printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session{printer};
};

TEST_F(MultiPrintPrintTest, PrintsInTheOrderShownThenEmptiesAndCloses) {
    const QStringList paths = WriteCharlieAlphaBravo();
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back(paths);
    w.cmdAdd_Click();
    // Sorting by model puts Alpha, Bravo, Charlie, and printing follows that order.
    w.lvwMultiPrint_ColumnClick(BatchListModel::ColModel);
    QStringList seen;
    // Keeps only the first word of the status label, which reads "Printing" during the run.
    ui().onEvents = [&] { seen.append(State(w) + " " + w.lblPrintStatus->text().section(' ', 0, 0)); };
    w.cmdPrint_Click();
    ui().onEvents = nullptr;
    EXPECT_EQ(NameLines(*printer), (QStringList{"\"A-1 Alpha\"", "\"B-1 Bravo\"", "\"C-1 Charlie\""}));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "00000 &Stop status Printing");
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

// A design listed whose file was cut short since it was added prints nothing and shows
// nothing while the others print; one message names it with the reader's reason when the run
// has ended, and the window closes as after any run.
TEST_F(MultiPrintPrintTest, AFileCutShortSinceItWasListedIsNamedOnceWhenTheRunEnds) {
    const QStringList paths = WriteCharlieAlphaBravo();
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back(paths);
    w.cmdAdd_Click();
    ASSERT_EQ(w.List().Count(), 3);
    const QString alpha = QFileInfo(paths.at(1)).fileName();
    const QByteArray whole = folder.read("mechs/" + alpha);
    // Dropping the last byte makes Alpha's file unreadable, though it was listed while whole.
    ASSERT_TRUE(folder.write("mechs/" + alpha, whole.left(whole.size() - 1)));
    ui().clear();
    w.cmdPrint_Click();
    // Without a sort the sheets print in the order added, with Alpha skipped.
    EXPECT_EQ(NameLines(*printer), (QStringList{"\"C-1 Charlie\"", "\"B-1 Bravo\""}));
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(ui().messages().first().title, "Multi Print");
    EXPECT_TRUE(ui().messages().first().text.contains(
        "\t" + QDir::toNativeSeparators(paths.at(1)) +
        "\r\n\t\t(321) This mech file is damaged and will not be opened: "))
        << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

TEST_F(MultiPrintPrintTest, StopFinishesTheCurrentSheetThenTheWindowCloses) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back({a, b});
    w.cmdAdd_Click();
    ui().onEvents = [&] { w.cmdCancel->click(); };
    w.cmdPrint_Click();
    ui().onEvents = nullptr;
    // Stop lets the current sheet finish, so exactly one document is completed.
    EXPECT_EQ(Documents(*printer), 1);
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.runProgress().stopRequested());
}

TEST_F(MultiPrintPrintTest, MultiPrintTypeSelectsTheTextDiagram) {
    const QString a = WriteOmni("omni.zqm");  // with a weapon: the range chart follows the diagram
    QList<QStringList> recorded;
    for (const bool textSheet : {false, true}) {
        // false prints the standard sheet and true the text sheet; printer->Clear separates the
        // two recordings.
        gSettings.MultiPrintType = textSheet;
        printer->Clear();
        frmMultiPrint w;
        ui().filesAnswers.push_back({a});
        w.cmdAdd_Click();
        w.cmdPrint_Click();
        recorded.append(printer->Lines());
    }
    DesignEditor ed;
    QString reason;
    ASSERT_TRUE(ed.OpenMech(a, false, reason));
    // Each recording must equal a direct print of the same design with adjustBV on and the
    // matching sheet type.
    for (const bool standard : {true, false}) {
        RecordingSurface expected;
        PrintJobSettings settings;
        settings.adjustBV = true;
        settings.standardSheet = standard;
        settings.target = &expected;
        ASSERT_TRUE(PrintRecordSheet(ed.CurrentMech(), settings));
        EXPECT_EQ(recorded.at(standard ? 0 : 1), expected.Lines()) << standard;
    }
    EXPECT_NE(recorded.at(0), recorded.at(1));
}

TEST_F(MultiPrintPrintTest, AFailureMidRunRestoresEveryControlAndFlag) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back({a, b});
    w.cmdAdd_Click();
    ui().clear();
    ui().onEvents = [&] {
        // The stop flag is raised just before the failure; afterwards it must be cleared as well.
        w.cmdCancel->click();  // the stop flag is up when the failure comes
        throw std::runtime_error("broken");
    };
    w.cmdPrint_Click();
    ui().onEvents = nullptr;
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_TRUE(ui().messages().first().text.contains("Function: MultiPrint"));
    // The first sheet was completed before the failure.
    EXPECT_EQ(Documents(*printer), 1);
    EXPECT_EQ(ui().busyDepth, 0);
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    EXPECT_FALSE(w.runProgress().stopRequested());
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

namespace {

class MultiPrintPdfTest : public MultiPrintWindowTest {
protected:
    // Multi-Print opened from the main window (its opener installed): the designs added and
    // printed; the window closes when the run ends.
    void PrintFromMainWindow(frmMain& host, const QStringList& designs) {
        // Open blocks while the modal window runs, so the adding and printing are queued with a
        // zero timer and act once the window is up. The window closes itself when the run ends,
        // which lets Open return.
        QTimer::singleShot(0, [this, designs] {
            auto* w = qobject_cast<frmMultiPrint*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            ui().filesAnswers.push_back(designs);
            w->cmdAdd_Click();
            w->cmdPrint->click();
        });
        WindowOpeners::Open(SubsystemWindow::MultiPrint, host);
    }
};

TEST_F(MultiPrintPdfTest, ThreeDesignsToAPdfFileGiveOneFileOfThreePages) {
    // PdfPageCount and PdfPageTexts depend on poppler's tools.
    if (!PdfToolsInstalled()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const QStringList paths = WriteCharlieAlphaBravo();
    const QString pdf = folder.file("sheets.pdf");
    // Every sheet of the run goes to this one file through a PDF-backed session printer.
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));

    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back(paths);
    w.cmdAdd_Click();
    w.lvwMultiPrint_ColumnClick(BatchListModel::ColModel);
    w.cmdPrint_Click();
    EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();

    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"sheets.pdf"});
    EXPECT_EQ(PdfPageCount(pdf), 3);
    // One sheet a page, in the order shown.
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    const char* names[] = {"A-1 Alpha", "B-1 Bravo", "C-1 Charlie"};
    // Each page holds only its own design's name, which proves one sheet per page in the order
    // shown.
    for (int page = 0; page < 3; ++page)
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(pages[page].contains(names[other]), page == other) << page << " " << names[other];
}

// Opened from the main window, the window closes when its run ends: the main window's status
// bar names the file each run wrote, the second run's numbered so as not to replace the first.
TEST_F(MultiPrintPdfTest, EachRunToOnePdfFileIsNamedInTheMainWindowsStatusBar) {
    const QStringList paths = WriteCharlieAlphaBravo();
    const QString pdf = folder.file("sheets.pdf");
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    InstallMultiPrintWindow();
    frmMain host;
    host.Tag = "TempForm";
    host.show();
    // The second run goes to the same file name and is numbered "(2)". It has one design, so the
    // note says "sheet" rather than "sheets".
    const QStringList lists[] = {paths, paths.mid(0, 1)};
    for (const QStringList& list : lists) PrintFromMainWindow(host, list);
    // Clears the installed opener so later tests do not reach this window.
    WindowOpeners::Set(SubsystemWindow::MultiPrint, {});
    EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files),
              (QStringList{"sheets (2).pdf", "sheets.pdf"}));
    EXPECT_EQ(host.StatusNoteText(),
              "Saved the record sheet to " + QDir::toNativeSeparators(folder.file("sheets (2).pdf")));
    EXPECT_TRUE(host.findChild<QLabel*>("colBV")->isVisible()) << "the totals stay in sight beside the note";

    // A window closed without a run says nothing and leaves the note.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    InstallMultiPrintWindow();
    WindowOpeners::Open(SubsystemWindow::MultiPrint, host);
    WindowOpeners::Set(SubsystemWindow::MultiPrint, {});
    EXPECT_TRUE(host.StatusNoteText().endsWith("sheets (2).pdf"));
}

// Three designs to a PDF file whose folder cannot be written (a file stands where it should
// be): the first sheet tells the file and why, and the run ends there, so the user sees one
// message, not one per design; the window ends as after any run.
TEST_F(MultiPrintPdfTest, APdfFileThatCannotBeWrittenIsToldOnceAndEndsTheRun) {
    const QStringList paths = WriteCharlieAlphaBravo();
    // A file in place of the folder means the PDF cannot be created.
    ASSERT_TRUE(folder.write("blocked", "a file where the folder should be"));
    const QString pdf = folder.file("blocked/sheets.pdf");
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    frmMultiPrint w;
    w.show();
    ui().filesAnswers.push_back(paths);
    w.cmdAdd_Click();
    ui().clear();
    w.cmdPrint_Click();
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(ToldFileNotWritten(ui(), pdf));
    // The run has ended and names no file.
    ASSERT_TRUE(w.PrintNote().has_value());
    EXPECT_TRUE(w.PrintNote()->isEmpty());
    EXPECT_EQ(ui().busyDepth, 0);
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    EXPECT_FALSE(w.runProgress().stopRequested());
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
}

// A run whose file could not be written takes no name: the next run writes the chosen file
// itself, and a later one goes past a numbered file already there, which keeps its bytes.
TEST_F(MultiPrintPdfTest, ARunAfterAFailedOneWritesTheChosenFileAndNoRunReplacesAnother) {
    const QStringList paths = WriteCharlieAlphaBravo();
    const QString out = folder.file("out");
    const QString pdf = out + "/gone.pdf";
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    frmMain host;
    host.Tag = "TempForm";
    host.show();
    // The bytes of the numbered file planted in the third step, which must survive untouched.
    const QByteArray someoneElses = "someone else's numbered file";
    auto saved = [&](const QString& name) {
        return "Saved the record sheets to " + QDir::toNativeSeparators(out + "/" + name);
    };
    struct Step {
        const char* name;
        std::function<void()> before;
        // The note after the run; empty means the run fails and exactly one message is expected.
        QString note;  // empty: the run fails
        QStringList files;
    } steps[] = {
        {"no folder: nothing written", [] {}, QString(), {}},
        {"the folder made: the chosen file",
         [&] { ASSERT_TRUE(QDir().mkpath(out)); },
         saved("gone.pdf"),
         {"gone.pdf"}},
        {"a numbered file already there",
         [&] { ASSERT_TRUE(folder.write("out/gone (2).pdf", someoneElses)); },
         saved("gone (3).pdf"),
         {"gone (2).pdf", "gone (3).pdf", "gone.pdf"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step prepares the folder before its run.
        step.before();
        ui().clear();
        InstallMultiPrintWindow();
        PrintFromMainWindow(host, paths);
        WindowOpeners::Set(SubsystemWindow::MultiPrint, {});
        EXPECT_EQ(host.StatusNoteText(), step.note);
        EXPECT_EQ(ui().messages().isEmpty(), !step.note.isEmpty())
            << ui().messageTexts().join("\n").toStdString();
        if (step.note.isEmpty()) {
            EXPECT_TRUE(ToldFileNotWritten(ui(), pdf));
        }
        EXPECT_EQ(QDir(out).entryList({"*.pdf"}, QDir::Files), step.files);
    }
    // The third run went past the planted "(2)" to "(3)", so the planted file keeps its bytes.
    EXPECT_EQ(folder.read("out/gone (2).pdf"), someoneElses);
}

}  // namespace
