// Saving the design: the checks before a save, the file name a save dialog offers, the
// write itself, and the recent-files list that a good write or open updates.

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <utility>

#include "common/RecentFiles.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/DocumentCommands.h"
#include "editor/EditNotes.h"
#include "editor/MechFileAccess.h"
#include "editor/PaneModels.h"

DocumentCommands::DocumentCommands(DesignWorkspace& workspace, const SetupPaneModel& setup,
                                   const WeaponListModel& unplaced, EditNotes& notes, DocumentLinks links)
    : ws_(workspace), setup_(setup), unplaced_(unplaced), notes_(notes), links_(std::move(links)) {}

// Writes the list as the menu shows it: the non-empty entries under "Recent0", "Recent1",
// ... without gaps, the rest of the list's positions empty. Every other stored "Recent"
// value goes, so that an emptied or shortened list reads back the same after a restart.
void DocumentCommands::StoreRecentFiles() {
    const QStringList& list = gRecentFiles;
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

QString DocumentCommands::DefaultSaveName() const {
    const Mech& mech = ws_.CurrentMech();
    QString name = mech.MechModel() == mech.MechName()
                       ? mech.MechName()
                       : mech.MechModel() + QStringLiteral(" ") + mech.MechName();
    // The name is offered as a file name in the chosen folder: a separator inside the
    // design's texts must not turn it into a path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

bool DocumentCommands::CheckSaveable() {
    auto refuse = [](const QString& text) {
        Services().message(text, QStringLiteral("Unable to save"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    };
    if (unplaced_.Count() != 0)
        return refuse(QStringLiteral("You cannot save a mech that has unallocated weapons."));
    if (ws_.UnallocatedItems().RowCount() > 0)
        return refuse(QStringLiteral("You cannot save a mech that has unallocated items."));
    Mech& mech = ws_.CurrentMech();
    if (mech.FreeTonnage() < 0.0)
        return refuse(QStringLiteral("This mech is overweight and cannot be saved."));
    if (setup_.txtName.text.isEmpty())
        return refuse(QStringLiteral("You cannot save a mech that does not have a name."));
    if (!mech.ValidAmmo())
        Services().message(
            QStringLiteral("Some of the weapons mounted on this mech require ammunition, but not all of "
                           "them have ammunition mounted. This message is only a warning and will not "
                           "stop this mech from being saved."),
            QStringLiteral("Not enough ammunition"), MsgButtons::Ok, MsgIcon::Information);
    return true;
}

bool DocumentCommands::WriteMechFile(const QString& fileName) {
    // Nothing is marked saved or remembered unless the file was written.
    if (!WriteDesignFile(ws_.CurrentMech(), fileName, false)) return false;
    notes_.SetSaved(true);
    links_.setCaption(AppTitle() + QStringLiteral(" - ") + ws_.CurrentMech().SaveFilename());
    gLastDir = zGetPathFromFile(fileName);
    AddToMRU(fileName);
    return true;
}

void DocumentCommands::AddToMRU(const QString& path) {
    AddToRecentList(gRecentFiles, path);
    StoreRecentFiles();
    links_.recentFilesChanged();
}

void DocumentCommands::RefreshMRU() {
    QStringList entries;
    for (const QString& entry : gRecentFiles)
        if (!entry.isEmpty()) entries.append(entry);
    const int size = std::max<int>(0, gSettings.RecentSize);
    gRecentFiles = QStringList();
    for (int i = 0; i < size; ++i) gRecentFiles.append(i < entries.size() ? entries.at(i) : QString());
    StoreRecentFiles();
    links_.recentFilesChanged();
}
