// Saving the design: the checks before a save, the file name a save dialog offers, the
// write itself, and the recent-files list that a good write or open updates.

#include <QRegularExpression>
#include <QSettings>

#include "common/RecentFiles.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/MechFileAccess.h"

// Writes the list as the menu shows it: the non-empty entries under "Recent0", "Recent1",
// ... without gaps, the rest of the list's positions empty. Every other stored "Recent"
// value goes, so that an emptied or shortened list reads back the same after a restart.
void DesignEditor::StoreRecentFiles() {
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

QString DesignEditor::DefaultSaveName() const {
    const Mech& mech = CurrentMech();
    QString name = mech.MechModel() == mech.MechName()
                       ? mech.MechName()
                       : mech.MechModel() + QStringLiteral(" ") + mech.MechName();
    // The name is offered as a file name in the chosen folder: a separator inside the
    // design's texts must not turn it into a path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

bool DesignEditor::CheckSaveable() {
    auto refuse = [](const QString& text) {
        Services().message(text, QStringLiteral("Unable to save"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    };
    if (crits.lboxUnallocatedEQ.Count() != 0)
        return refuse(QStringLiteral("You cannot save a mech that has unallocated weapons."));
    if (UnallocatedItems().RowCount() > 0)
        return refuse(QStringLiteral("You cannot save a mech that has unallocated items."));
    Mech& mech = CurrentMech();
    if (mech.FreeTonnage() < 0.0)
        return refuse(QStringLiteral("This mech is overweight and cannot be saved."));
    if (setup.txtName.text.isEmpty())
        return refuse(QStringLiteral("You cannot save a mech that does not have a name."));
    if (!mech.ValidAmmo())
        Services().message(
            QStringLiteral("Some of the weapons mounted on this mech require ammunition, but not all of "
                           "them have ammunition mounted. This message is only a warning and will not "
                           "stop this mech from being saved."),
            QStringLiteral("Not enough ammunition"), MsgButtons::Ok, MsgIcon::Information);
    return true;
}

bool DesignEditor::WriteMechFile(const QString& fileName) {
    // Nothing is marked saved or remembered unless the file was written.
    if (!WriteDesignFile(CurrentMech(), fileName, false)) return false;
    SetSaved(true);
    SetCaption(AppTitle() + QStringLiteral(" - ") + CurrentMech().SaveFilename());
    gLastDir = zGetPathFromFile(fileName);
    AddToMRU(fileName);
    return true;
}

void DesignEditor::AddToMRU(const QString& path) {
    AddToRecentList(gRecentFiles, path);
    StoreRecentFiles();
    emit recentFilesChanged();
}

void DesignEditor::RefreshMRU() {
    QStringList entries;
    for (const QString& entry : gRecentFiles)
        if (!entry.isEmpty()) entries.append(entry);
    const int size = std::max<int>(0, gSettings.RecentSize);
    gRecentFiles = QStringList();
    for (int i = 0; i < size; ++i) gRecentFiles.append(i < entries.size() ? entries.at(i) : QString());
    StoreRecentFiles();
    emit recentFilesChanged();
}
