// The batch printing window offscreen: its captions and the enabled state of its controls
// in each state, Add through the dialog for several files, Remove, the configuration popup,
// and an export run with Stop, a close and a failure in the middle.

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <stdexcept>

#include "common/AppPaths.h"
#include "print/BatchFixture.h"
#include "print/BatchRun.h"
#include "print/QtGtestPrinters.h"
#include "print/widgets/frmMultiPrint.h"
#include "ui/allocation/frmSelect.h"

namespace {

class MultiPrintWindowTest : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        frmMultiPrint::SetAddStartFolder(QString());
    }
    // The controls' state: enabled flags of Add, Remove, Use Search, MUX and Print, the
    // Cancel caption, whether the status label shows and the header takes clicks.
    static QString State(const frmMultiPrint& w) {
        QString s;
        for (const QPushButton* b : {w.cmdAdd, w.cmdDelMech, w.cmdSearch, w.cmdMUXExport, w.cmdPrint})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        s += QLatin1Char(' ') + w.cmdCancel->text();
        s += w.lblPrintStatus->isVisibleTo(&w) ? QStringLiteral(" status") : QString();
        s += w.lvwMultiPrint->header()->sectionsClickable() ? QStringLiteral(" sort") : QString();
        return s;
    }
    static void Select(frmMultiPrint& w, int row) {
        w.lvwMultiPrint->selectionModel()->select(
            w.List().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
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
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    EXPECT_FALSE(w.cmdMUXExport->isVisibleTo(&w));
    QStringList titles;
    for (int c = 0; c < w.List().columnCount(); ++c)
        titles.append(w.List().headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{"Filename", "Name", "Model", "Tonnage", "Speed", "Tech Base", "Tech Level",
                                   "Omni Config", "Available Configs"}));
    EXPECT_EQ(w.mnuOmniPopChange->text(), "Change Current Config");

    ASSERT_TRUE(folder.write("parm.txt", "VerboseLog\r\nmux saving\r\n"));
    frmMultiPrint withSwitch;
    EXPECT_TRUE(withSwitch.cmdMUXExport->isVisibleTo(&withSwitch));
}

TEST_F(MultiPrintWindowTest, AddOneSeveralAndUnreadableFilesThenRemove) {
    const QString a = WritePlain("a.zqm");
    const QString omni = WriteOmni("omni.zqm");
    ASSERT_TRUE(folder.write("mechs/junk.zqm", "junk"));
    ui().clear();
    frmMultiPrint w;

    ui().filesAnswers.push_back({a});
    w.cmdAdd_Click();
    ASSERT_EQ(ui().shown.size(), 1);
    EXPECT_EQ(ui().shown.first().kind, ScriptedUiServices::Shown::OpenFiles);
    EXPECT_EQ(ui().shown.first().file.title, "Add Mechs");
    EXPECT_EQ(ui().shown.first().file.folder, AppPaths::programFolder());
    EXPECT_EQ(ui().shown.first().file.filter, "Quorvalindrex Mechs (*.zqm)");
    EXPECT_EQ(Paths(w), QStringList{a});
    // The start folder follows the picked files and outlives the window.
    EXPECT_EQ(frmMultiPrint::AddStartFolder(), QFileInfo(a).absolutePath());

    ui().clear();
    ui().filesAnswers.push_back({omni, MechPath("junk.zqm"), a});
    w.cmdAdd_Click();
    EXPECT_EQ(Paths(w), (QStringList{a, omni, a}));
    EXPECT_EQ(ui().messages().size(), 0);

    ui().clear();
    w.cmdAdd_Click();  // cancelled: nothing changes
    EXPECT_EQ(Paths(w), (QStringList{a, omni, a}));
    {
        frmMultiPrint later;
        ui().clear();
        later.cmdAdd_Click();
        EXPECT_EQ(ui().shown.first().file.folder, QFileInfo(a).absolutePath());
    }

    w.lvwMultiPrint->selectionModel()->clearSelection();
    w.cmdDelMech_Click();
    EXPECT_EQ(w.List().Count(), 3);
    Select(w, 1);
    w.cmdDelMech_Click();
    EXPECT_EQ(Paths(w), (QStringList{a, a}));
}

TEST_F(MultiPrintWindowTest, EmptyListAtPrintAndMux) {
    frmMultiPrint w;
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
    EXPECT_TRUE(w.OfferOmniPopup(QPoint()));  // "Base": offered, but the command does nothing
    w.mnuOmniPop->hide();
    w.mnuOmniPopChange_Click();
    EXPECT_EQ(w.List().Row(1).omniConfig(), "Base");

    Select(w, 0);
    ASSERT_TRUE(w.OfferOmniPopup(QPoint()));
    w.mnuOmniPop->hide();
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
            dialog->lboxSearch->setCurrentRow(static_cast<int>(offered->indexOf(pick)));
            dialog->PButSelect->click();
        });
    };
    QStringList offered;
    answer(QString(), &offered);
    w.mnuOmniPopChange_Click();
    EXPECT_EQ(offered, (QStringList{"Beta", "Gamma, Two", "Prime"}));
    EXPECT_EQ(w.List().Row(0).omniConfig(), "Beta");

    offered.clear();
    answer("Gamma, Two", &offered);
    w.mnuOmniPopChange_Click();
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
    w.lvwMultiPrint_ColumnClick(BatchListModel::ColFilename);
    ASSERT_EQ(Paths(w), (QStringList{b, a}));

    QStringList seen;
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
    EXPECT_TRUE(SummaryLines().first().startsWith("XR-4C "));
    EXPECT_TRUE(SummaryLines().last().startsWith("AL-1 "));
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(State(w), "11111 &Cancel sort");
}

TEST_F(MultiPrintWindowTest, StopOrCloseDuringARunEndsItAfterTheCurrentDesign) {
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
            EXPECT_TRUE(w.isVisible());  // the run closes it, not the click
        };
        w.cmdMUXExport_Click();
        ui().onEvents = nullptr;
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
    ui().onEvents = [] { throw std::runtime_error("broken"); };
    w.cmdMUXExport_Click();
    ui().onEvents = nullptr;
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_TRUE(ui().messages().first().text.contains("Function: MultiPrint"));
    EXPECT_EQ(ui().busyDepth, 0);
    EXPECT_EQ(State(w), "11111 &Cancel sort");
    EXPECT_EQ(SummaryLines().size(), 1);
    EXPECT_EQ(w.List().Count(), 0);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
