// The recent-files menu: the entries of gRecentFiles above Exit, most recent first. The
// editor keeps the list and stores it after every change; the menu follows its notice.

#include <QAction>
#include <QMenu>

#include "common/RecentFiles.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "ui/main/frmMain.h"

void frmMain::AddToMRU(const QString& path) { editor_.Document().AddToMRU(path); }

void frmMain::RefreshMRU() { editor_.Document().RefreshMRU(); }

void frmMain::UpdateMRU() {
    while (mnuFileRecent.size() > 1) delete mnuFileRecent.takeLast();
    QAction* first = mnuFileRecent.first();
    first->setVisible(false);
    first->setText(QString());
    first->setData(QString());
    DocumentCommands::StoreRecentFiles();
    if (gRecentFiles.isEmpty() || gRecentFiles.first().isEmpty()) return;
    int k = 0;
    for (const QString& entry : gRecentFiles) {
        if (entry.isEmpty()) continue;
        QAction* action = first;
        if (k > 0) {
            action = createRecentEntry();
            mnuFileRecent.append(action);
        }
        action->setVisible(gSettings.UseRecent);
        action->setText(
            RecentMenuCaption(k, RecentShownText(entry, gSettings.RecentType, gSettings.RecentLen)));
        action->setData(entry);
        ++k;
    }
}

void frmMain::mnuFileRecent_Click(int index) {
    if (index < 0 || index >= mnuFileRecent.size()) return;
    const QString path = mnuFileRecent.at(index)->data().toString();
    if (path.isEmpty()) {
        RefreshMRU();
        return;
    }
    if (TFileExists(path)) {
        // Opening drops the design in the window: the save question comes first.
        if (!AskSaveBeforeDropping()) return;
        QString reason;
        if (OpenMech(path, false, reason)) {
            gLastDir = zGetPathFromFile(path);
            AddToMRU(path);
        }
        return;
    }
    Services().message(QStringLiteral("Unable to find '") + path + QStringLiteral("'"),
                       QStringLiteral("Can't find file"), MsgButtons::Ok, MsgIcon::Information);
    for (QString& entry : gRecentFiles)
        if (entry.compare(path, Qt::CaseInsensitive) == 0) entry.clear();
    RefreshMRU();
}
