// The conversion windows offscreen: the choice dialog's defaults, a run through the status
// window (list, tree with pictures, Stop and Done, the hidden windows), and the close box.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

#include "common/BinaryRecord.h"
#include "common/Progress.h"
#include "design/Mech.h"
#include "files/MechFileIO.h"
#include "files/widgets/frmConvertLog.h"
#include "files/widgets/frmConvertV1.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {

// A small version-1 mech file written from the layout: no weapons, no slot records.
QByteArray SmallV1File() {
    BinaryWriter w;
    w.writeFixedText(QStringLiteral("Quorvalindrex Mech"), 25);
    w.writeInt16(1);
    for (const char* text : {"Tiny", "TN-1", "", ""}) w.writeText(QString::fromLatin1(text));
    w.writeInt16(20);
    w.writeDouble(20);
    w.writeDouble(0);
    for (int i = 0; i < 17; ++i) w.writeInt16(i == 0 ? 1 : (i == 5 ? 1 : 0));  // walking .. spare words
    for (int i = 0; i < 4; ++i) w.writeFlag(false);
    for (qint16 v : {0, 0, 0, 10}) w.writeInt16(v);
    w.writeFlag(false);
    w.writeInt16(6);
    w.writeInt16(0);
    w.writeFlag(false);
    w.writeFlag(false);
    for (int i = 0; i < 4; ++i) w.writeInt16(0);
    w.writeInt32(100000);
    w.writeInt16(100);
    w.writeInt16(20);
    for (int i = 0; i < 16; ++i) w.writeDouble(0);
    w.writeFlag(false);
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeDouble(0);
    w.writeFlag(false);
    w.writeFlag(false);
    w.writeDouble(0);
    w.writeDouble(0);
    w.writeFlag(false);
    w.writeFlag(false);
    for (int i = 0; i < 8; ++i) w.writeFlag(true);
    w.writeInt16(-1);  // no weapons
    for (int i = 0; i < 11; ++i) w.writeInt16(2);
    w.writeInt16(-1);  // no slot records
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    return w.data();
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qint16 VersionOf(const QString& path) {
    qint16 version = -1;
    return TOpenMechForVersion(path, version) ? version : qint16(-1);
}

class ConvertWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = gWeapons;
        gWeapons.assign(10, WeaponRecord{});
        root_ = app_.file(QStringLiteral("mechs"));
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/sub")));
        ASSERT_TRUE(Put(root_ + QStringLiteral("/tiny.zqm"), SmallV1File()));
        ASSERT_TRUE(Put(root_ + QStringLiteral("/broken.zqm"), "nothing"));
        ASSERT_TRUE(Put(root_ + QStringLiteral("/sub/other.zqm"), SmallV1File()));
    }
    void TearDown() override { gWeapons = saved_; }

    TempAppFolder app_;
    ScriptedServicesFixture ui_;
    QString root_;
    std::vector<WeaponRecord> saved_;
};

TEST_F(ConvertWindowsTest, DialogOpensWithBothBoxesTicked) {
    frmConvertV1 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Convert Mechs"));
    EXPECT_TRUE(dialog.cboxRecurse->isChecked());
    EXPECT_EQ(dialog.cboxRecurse->text(), QStringLiteral("Do subdirectories as well"));
    EXPECT_TRUE(dialog.cboxSaveTemplates->isChecked());
    EXPECT_EQ(dialog.cboxSaveTemplates->text(), QStringLiteral("Save old templates?"));
    EXPECT_TRUE(dialog.Label1->text().startsWith(QStringLiteral("Please select the directory")));
    // The tree opens on the home folder, not on the root of the file system; the root is
    // the last entry of the drive list, chosen only on purpose.
    const QString home = QDir::cleanPath(QDir::homePath());
    ASSERT_GE(dialog.drvCurrent->count(), 1);
    EXPECT_EQ(dialog.drvCurrent->currentText(), home);
    EXPECT_EQ(dialog.drvCurrent->itemText(dialog.drvCurrent->count() - 1), QDir::rootPath());
    EXPECT_EQ(dialog.SelectedFolder(), home);
    EXPECT_TRUE(dialog.SetSelectedFolder(root_));
    EXPECT_EQ(dialog.SelectedFolder(), root_);
    // A drive that is not there is refused and the tree keeps its folder.
    dialog.drvCurrent->addItem(app_.file(QStringLiteral("no-such-drive")));
    dialog.drvCurrent->setCurrentIndex(dialog.drvCurrent->count() - 1);
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_EQ(ui_.services.messages().front().text, QStringLiteral("Drive not available."));
    EXPECT_EQ(ui_.services.messages().front().title, QString());
    EXPECT_EQ(ui_.services.messages().front().icon, MsgIcon::Critical);
    EXPECT_EQ(dialog.SelectedFolder(), root_);
    dialog.show();
    dialog.cmdCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ConvertWindowsTest, RunShowsListTreeAndEndsWithDone) {
    QWidget mainWindow;
    mainWindow.show();
    frmConvertV1 dialog(&mainWindow);
    dialog.cboxSaveTemplates->setChecked(false);
    ASSERT_TRUE(dialog.SetSelectedFolder(root_));
    bool hiddenDuringRun = false;
    dialog.onStatusWindow = [&](frmConvertLog& log) {
        log.SetClock([] { return QDateTime(QDate(2010, 5, 6), QTime(8, 0)); });
        QObject::connect(log.lboxLog->model(), &QAbstractItemModel::rowsInserted, &log, [&] {
            if (log.cmdStop->isEnabled() && !log.cmdDone->isEnabled() && !mainWindow.isVisible() &&
                !dialog.isVisible() && log.isVisible())
                hiddenDuringRun = true;
        });
    };
    dialog.show();
    dialog.cmdConvert->click();

    frmConvertLog* log = dialog.StatusWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(hiddenDuringRun);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Convert Status"));
    EXPECT_EQ(VersionOf(root_ + QStringLiteral("/tiny.zqm")), 2);
    EXPECT_EQ(VersionOf(root_ + QStringLiteral("/sub/other.zqm")), 2);
    EXPECT_FALSE(QDir(root_).exists(QStringLiteral("qxvconv05062010")));

    // The list shows every line with the newest selected.
    ASSERT_EQ(log->lboxLog->count(), log->Status().Lines().size());
    EXPECT_EQ(log->lboxLog->currentRow(), log->lboxLog->count() - 1);
    EXPECT_EQ(
        log->lboxLog->item(0)->text(),
        QStringLiteral("Conversion started at ") +
            QLocale::system().toString(QDateTime(QDate(2010, 5, 6), QTime(8, 0)), QLocale::ShortFormat));
    // The tree: the chosen folder with its error picture, its sub-folder with the check mark.
    ASSERT_GE(log->tvwStatus->topLevelItemCount(), 1);
    QTreeWidgetItem* top = log->tvwStatus->topLevelItem(0);
    EXPECT_EQ(top->text(0), root_ + QLatin1Char('/'));
    EXPECT_EQ(top->data(0, Qt::UserRole).toInt(), kConvertImageError);
    EXPECT_FALSE(top->icon(0).isNull());
    ASSERT_GE(top->childCount(), 1);
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("sub"));
    EXPECT_EQ(top->child(0)->data(0, Qt::UserRole).toInt(), kConvertImageDone);
    EXPECT_EQ(top->child(0)->child(0)->text(0), QStringLiteral("Total mechs: 1"));
    QStringList topTexts;
    for (int i = 0; i < log->tvwStatus->topLevelItemCount(); ++i)
        topTexts << log->tvwStatus->topLevelItem(i)->text(0);
    EXPECT_TRUE(topTexts.contains(QStringLiteral("Total mechs: 2")));
    EXPECT_TRUE(topTexts.contains(QStringLiteral("Failures: 1")));

    // After the run: Stop disabled, Done enabled, the main window still hidden.
    EXPECT_FALSE(log->cmdStop->isEnabled());
    EXPECT_TRUE(log->cmdDone->isEnabled());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(log->isVisible());
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_TRUE(ui_.services.messages().front().text.startsWith(QStringLiteral("Conversion complete.")));

    // The frame's close box does nothing; Done shows the main window and closes.
    EXPECT_FALSE(log->QueryUnload(true));
    EXPECT_TRUE(log->QueryUnload(false));
    log->cmdDone->click();
    EXPECT_TRUE(log->QueryUnload(true));
    EXPECT_FALSE(log->isVisible());
    EXPECT_TRUE(mainWindow.isVisible());

    // A second run gets a fresh status window; the dialog keeps its choices.
    EXPECT_FALSE(dialog.cboxSaveTemplates->isChecked());
    dialog.cmdConvert->click();
    ASSERT_NE(dialog.StatusWindow(), nullptr);
    EXPECT_NE(dialog.StatusWindow()->Status().Lines().size(), 0);
    EXPECT_EQ(dialog.StatusWindow()->tvwStatus->topLevelItem(0)->text(0), root_ + QLatin1Char('/'));
}

TEST_F(ConvertWindowsTest, StopDuringTheRunEndsItBeforeTheNextFile) {
    ASSERT_TRUE(Put(root_ + QStringLiteral("/z1.zqm"), SmallV1File()));
    frmConvertLog log;
    // Stop is pressed while the first file is being converted (the run's yield after it
    // delivers the click).
    QObject::connect(log.lboxLog->model(), &QAbstractItemModel::rowsInserted, &log, [&] {
        if (log.Status().Lines().last().contains(QStringLiteral("Found mech to convert")) &&
            log.cmdStop->isEnabled())
            log.cmdStop->click();
    });
    QStringList folders{root_ + QLatin1Char('/'), root_ + QStringLiteral("/sub")};
    const ConvertCounters counts = log.StartConvert(folders, false);
    EXPECT_EQ(counts.found, 1);
    EXPECT_TRUE(log.Status().Lines().contains(QStringLiteral("!!! Convert stopped by user !!!")));
    EXPECT_EQ(VersionOf(root_ + QStringLiteral("/sub/other.zqm")), 1);
    EXPECT_FALSE(log.cmdStop->isEnabled());
    EXPECT_TRUE(log.cmdDone->isEnabled());
}

}  // namespace
