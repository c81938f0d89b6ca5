// The recent-files menu: the entries of gRecentFiles above Exit, most recent first,
// written back to the settings store after every change.

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>

#include "common/RecentFiles.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "ui/main/frmMain.h"

namespace {

// Writes the list as the menu shows it: the non-empty entries under "Recent0", "Recent1",
// ... without gaps, the rest of the list's positions empty. Every other stored "Recent"
// value goes, so that an emptied or shortened list reads back the same after a restart.
void StoreRecentList(const QStringList& list) {
    auto store = OpenSettingsStore();
    store->beginGroup(QString::fromLatin1(kSettingsMainGroup));
    static const QRegularExpression recentKey(QStringLiteral("^Recent\\d+$"));
    const QStringList keys = store->childKeys();
    for (const QString& key : keys)
        if (recentKey.match(key).hasMatch()) store->remove(key);
    int k = 0;
    for (const QString& entry : list) {
        if (entry.isEmpty()) continue;
        store->setValue(QStringLiteral("Recent") + QString::number(k), entry);
        ++k;
    }
    for (int i = k; i < list.size(); ++i)
        store->setValue(QStringLiteral("Recent") + QString::number(i), QString());
    store->endGroup();
    store->sync();
}

}  // namespace

void frmMain::AddToMRU(const QString& path) {
    AddToRecentList(gRecentFiles, path);
    UpdateMRU();
}

void frmMain::RefreshMRU() {
    QStringList entries;
    for (const QString& entry : gRecentFiles)
        if (!entry.isEmpty()) entries.append(entry);
    const int size = std::max<int>(0, gSettings.RecentSize);
    gRecentFiles = QStringList();
    for (int i = 0; i < size; ++i) gRecentFiles.append(i < entries.size() ? entries.at(i) : QString());
    UpdateMRU();
}

void frmMain::UpdateMRU() {
    while (mnuFileRecent.size() > 1) delete mnuFileRecent.takeLast();
    QAction* first = mnuFileRecent.first();
    first->setVisible(false);
    first->setText(QString());
    first->setData(QString());
    StoreRecentList(gRecentFiles);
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
        UpdateMRU();
        return;
    }
    if (TFileExists(path)) {
        // Opening drops the design in the window: the save question comes first.
        if (!AskSaveBeforeDropping()) return;
        QString reason;
        if (OpenMech(path, false, reason)) {
            gLastDir = zGetPathFromFile(path);
            AddToMRU(path);
            UpdateMRU();
        }
        return;
    }
    Services().message(QStringLiteral("Unable to find '") + path + QStringLiteral("'"),
                       QStringLiteral("Can't find file"), MsgButtons::Ok, MsgIcon::Information);
    for (QString& entry : gRecentFiles)
        if (entry.compare(path, Qt::CaseInsensitive) == 0) entry.clear();
    RefreshMRU();
    UpdateMRU();
}
