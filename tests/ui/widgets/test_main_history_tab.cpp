// The "History and Usage" tab inside the main window: the pane's own widgets on the
// editor's pane model, the shipped pick lists, and an edit that clears the saved flag.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "ui/history/HistoryPaneView.h"

TEST_F(MainWindowTest, HistoryTabShowsThePaneOnTheEditorsModel) {
    for (const char* name : {"manufact.dat", "location.dat"}) {
        QFile source(BuiltBinFolder() + "/" + name);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(folder.write(name, source.readAll())) << name;
    }
    frmMain& w = makeWindow();
    auto* tabs = w.findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->tabText(5), "History and Usage");
    auto* pane = qobject_cast<HistoryPaneView*>(tabs->widget(5));
    ASSERT_NE(pane, nullptr);
    EXPECT_GT(pane->cmboHistory[0]->count(), 2);
    EXPECT_EQ(pane->cmboHistory[0]->currentText(), "Unknown");
    EXPECT_EQ(pane->cmboHistory[2]->count(), 0);  // no engines.dat here
    EXPECT_FALSE(pane->cmboHistory[6]->isVisibleTo(pane));
    EXPECT_TRUE(w.Editor().IsSaved());

    tabs->setCurrentIndex(5);
    w.show();
    pane->txtHistoryData[0]->setPlainText("Line one\nLine two");
    EXPECT_EQ(w.Editor().CurrentMech().GetHistoryData(8), "Line one\r\nLine two");
    EXPECT_FALSE(w.Editor().IsSaved());
    pane->sstabHistory->setCurrentIndex(5);
    EXPECT_EQ(w.Editor().History().subTab, 5);

    // A refresh of the editor reaches the widgets.
    w.Editor().CurrentMech().Fields().Jumping = 2;
    w.Editor().UpdateAllTonnages(false);
    EXPECT_TRUE(pane->cmboHistory[6]->isVisibleTo(pane));
    const QByteArray dir = qgetenv("QX_SHOT_DIR");
    if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/main-history-tab.png");
}

// At the window's default size every sub-tab of the history pane shows its whole caption:
// the tab bar neither cuts a caption short nor scrolls, and each tab lies inside the bar.
TEST_F(MainWindowTest, EveryHistorySubTabCaptionShowsWholeAtTheDefaultSize) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.SSTab1->setCurrentIndex(5);
    w.show();
    QCoreApplication::processEvents();
    auto* pane = qobject_cast<HistoryPaneView*>(w.SSTab1->widget(5));
    ASSERT_NE(pane, nullptr);
    QTabBar* bar = pane->sstabHistory->tabBar();
    ASSERT_EQ(bar->count(), 6);
    EXPECT_EQ(bar->tabText(5), "Weapon Manufacturers/Models");
    EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        SCOPED_TRACE(bar->tabText(i).toStdString());
        const QRect tab = bar->tabRect(i);
        EXPECT_GE(tab.width(), metrics.horizontalAdvance(bar->tabText(i)));
        EXPECT_GE(tab.left(), 0);
        EXPECT_LE(tab.right(), bar->width() - 1);
    }
    // The bar lies whole inside the pane, and the pane inside the window's tab page.
    EXPECT_LE(pane->sstabHistory->geometry().right(), pane->width() - 1);
    EXPECT_GE(w.SSTab1->currentWidget()->width(), pane->minimumWidth());
    pane->grab().save(QDir::temp().filePath("qx_history_pane.png"));
}
