#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "common/RecentFiles.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/Twips.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    DebugTrace(QString());
    DebugTrace(QStringLiteral("***Loading main form***"));
    DebugTrace(QString());

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = new QAction(QStringLiteral("E&xit"), this);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    mnuFile->addAction(mnuFileExit);
    // Element 0 of the recent entries exists from the start, hidden, with an empty caption.
    mnuFileRecent.append(createRecentEntry());

    gLastDir = ReadLastDir(zAddBackslash(AppPaths::programFolder()));
    setWindowTitle(AppTitle());
}

QAction* frmMain::createRecentEntry() {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("mnuFileRecent"));
    action->setVisible(false);
    connect(action, &QAction::triggered, this,
            [this, action] { emit recentFileChosen(action->data().toString()); });
    // The entries stand directly above Exit.
    mnuFile->insertAction(mnuFileExit, action);
    return action;
}

void frmMain::Move(double left, double top, double width, double height) {
    const QScreen* s = screen();
    move(TwipsToPixelsX(left, s), TwipsToPixelsY(top, s));
    resize(TwipsToPixelsX(width, s), TwipsToPixelsY(height, s));
}

void frmMain::UpdateMRU() {
    // Remove the entries an earlier rebuild created, hide element 0.
    while (mnuFileRecent.size() > 1) delete mnuFileRecent.takeLast();
    QAction* first = mnuFileRecent.first();
    first->setVisible(false);
    first->setText(QString());
    first->setData(QString());
    if (gRecentFiles.isEmpty() || gRecentFiles.first().isEmpty()) return;

    StoreRecentFiles(gRecentFiles);
    int k = 0;
    for (const QString& entry : gRecentFiles) {
        if (entry.isEmpty()) continue;
        QAction* action = k == 0 ? first : createRecentEntry();
        if (k > 0) mnuFileRecent.append(action);
        const QString shown = RecentShownText(entry, gSettings.RecentType, gSettings.RecentLen);
        action->setVisible(gSettings.UseRecent);
        action->setText(RecentMenuCaption(k, shown));
        action->setData(entry);
        ++k;
    }
}

void frmMain::AddToMRU(const QString& path) {
    AddToRecentList(gRecentFiles, path);
    UpdateMRU();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (Tag == QLatin1String("TempForm")) {
        QMainWindow::closeEvent(event);
        return;
    }
    // Every other window goes first, the last opened first; hidden main-window instances
    // belong to the windows that made them and are left alone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = *it;
        if (w == this || qobject_cast<frmMain*>(w) || !w->isVisible()) continue;
        w->close();
    }
    const QScreen* s = screen();
    const QPoint position = pos();
    StoreMainWindowSettings(qint32(std::lround(PixelsToTwipsY(position.y(), s))),
                            qint32(std::lround(PixelsToTwipsX(position.x(), s))), gLastDir);
    CloseLog();
    QMainWindow::closeEvent(event);
}
