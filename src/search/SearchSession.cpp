/*
 * Holds the search window's state: the active criteria record, the folder list as the window shows
 * it, and the path of the criteria file the record belongs to. Folder strings carry a "(*)" suffix
 * for sub-folder searches, and they are converted into the record's Dirs only when a search starts
 * or the criteria are saved. Editor results replace the record while keeping its folders. Save and
 * LoadFrom keep the record, the folders and the file path in step with a criteria file.
 */
#include "search/SearchSession.h"

#include "common/UiServices.h"
#include "common/Win1252.h"
#include "search/CriteriaFile.h"

namespace {
const QString kSubFolderMark = QStringLiteral("(*)");
}

// Starts with the no-weapons marker; the record stays inactive because TonnageMode keeps its -1.
SearchSession::SearchSession() { criteria.Weapons = {-1}; }

QList<SearchFolderEntry> SearchSession::DirsFromFolderList(const QStringList& folders) {
    QList<SearchFolderEntry> dirs;
    for (const QString& entry : folders) {
        // Example: "Mechs(*)" becomes the path "Mechs" with SubFolders set, and "Mechs" stays as
        // it is with SubFolders clear.
        if (entry.endsWith(kSubFolderMark))
            dirs.append({entry.left(entry.size() - kSubFolderMark.size()), true});
        else
            dirs.append({entry, false});
    }
    // An empty list is stored as the single "-1" entry used by criteria files.
    if (dirs.isEmpty()) dirs.append({QStringLiteral("-1"), false});
    return dirs;
}

QStringList SearchSession::FolderListFromDirs(const QList<SearchFolderEntry>& dirs) {
    QStringList folders;
    // A leading "-1" entry means no folders, so the window gets an empty list.
    if (dirs.isEmpty() || dirs.front().Path == QLatin1String("-1")) return folders;
    for (const SearchFolderEntry& e : dirs)
        folders.append(e.Path + (e.SubFolders ? kSubFolderMark : QString()));
    return folders;
}

// A new record has no description or file yet, so clearing them makes the next Save ask for a
// description and write a new file. The window's folders are kept.
void SearchSession::AcceptNewCriteria(const SearchCriteria& fromEditor) {
    const QList<SearchFolderEntry> dirs = criteria.Dirs;
    criteria = fromEditor;
    criteria.Dirs = dirs;
    criteria.Description.clear();
    criteriaFilePath.clear();
}

// The folders and description are kept, and the file path is left alone, so the next Save
// overwrites the same file.
void SearchSession::AcceptEditedCriteria(const SearchCriteria& fromEditor) {
    const QList<SearchFolderEntry> dirs = criteria.Dirs;
    const QString description = criteria.Description;
    criteria = fromEditor;
    criteria.Dirs = dirs;
    criteria.Description = description;
}

bool SearchSession::CheckEditable() const {
    if (criteria.IsActive()) return true;
    Services().message(QStringLiteral("There is no active search criteria to edit."),
                       QStringLiteral("No active criteria"), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

bool SearchSession::PrepareSearch() {
    if (!criteria.IsActive()) {
        Services().message(QStringLiteral("There is no active criteria to search with."),
                           QStringLiteral("No active criteria"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    if (folders.isEmpty()) {
        Services().message(QStringLiteral("There are no directories selected to search in."),
                           QStringLiteral("No search directories"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // Refreshes Dirs from the displayed folders so the folder walk sees the current list.
    criteria.Dirs = DirsFromFolderList(folders);
    return true;
}

SearchSession::SaveOutcome SearchSession::Save() {
    if (!criteria.IsActive()) {
        Services().message(QStringLiteral("There is no active search criteria to save."),
                           QStringLiteral("Nothing to save"), MsgButtons::Ok, MsgIcon::Information);
        criteriaFilePath.clear();
        return SaveOutcome::NothingToSave;
    }
    // If the user declines the encoding warning, nothing is written or changed.
    if (!FolderNamesFitTheFile()) return SaveOutcome::KeptBack;
    criteria.Dirs = DirsFromFolderList(folders);
    // Writes from a copy so the session's description changes only after the write succeeds; on
    // failure the record keeps its old description and path.
    SearchCriteria toWrite = criteria;
    QString path = criteriaFilePath;
    if (path.isEmpty()) {
        const auto answer =
            Services().inputBox(QStringLiteral("Please enter a description for this criteria."),
                                QStringLiteral("Description"), QString());
        const QString description = answer ? answer->trimmed() : QString();
        // A cancelled or blank description stops the save before a file number is taken.
        if (description.isEmpty()) return SaveOutcome::NoDescription;
        const auto newPath = NewCriteriaFilePath();
        if (!newPath) {
            Services().message(
                QStringLiteral("Unable to save the search criteria: every criteria file number "
                               "from 0 to 32767 is in use. Delete some saved criteria first."),
                QStringLiteral("Unable to save"), MsgButtons::Ok, MsgIcon::Critical);
            return SaveOutcome::NoFreeNumber;
        }
        toWrite.Description = description;
        path = *newPath;
    }
    QString error;
    if (!WriteCriteriaFile(path, toWrite, &error)) {
        ShowUnableToSave(QStringLiteral("the search criteria"), path, error);
        return SaveOutcome::WriteFailed;
    }
    // After a successful write, the file path is remembered so later saves overwrite this file
    // without asking again.
    criteria = toWrite;
    criteriaFilePath = path;
    return SaveOutcome::Saved;
}

bool SearchSession::FolderNamesFitTheFile() const {
    QStringList changed;
    // Collects the folder names that Windows-1252 cannot represent, so the warning can list them.
    for (const QString& folder : folders)
        if (!CanEncodeWin1252(folder)) changed.append(folder);
    if (changed.isEmpty()) return true;
    const MsgResult answer = Services().message(
        QStringLiteral("The criteria file keeps its folders in the program's 8-bit code page, which "
                       "lacks characters of these folder names; they would be saved with \"?\" in "
                       "their place and not be found when the criteria are loaded again:\n\n%1\n\n"
                       "Save the search criteria anyway?")
            .arg(changed.join(QLatin1Char('\n'))),
        QStringLiteral("Save search criteria"), MsgButtons::YesNo, MsgIcon::Exclamation, MsgDefault::Second);
    return answer == MsgResult::Yes;
}

bool SearchSession::LoadFrom(const QString& path) {
    SearchCriteria loaded;
    // Reads into a local record so a failed read leaves the session untouched.
    if (!ReadChosenCriteriaFile(path, loaded)) return false;
    criteria = loaded;
    // Rebuilds the displayed folders from the loaded Dirs, turning the "-1" marker into an empty
    // list.
    folders = FolderListFromDirs(criteria.Dirs);
    criteriaFilePath = path;
    return true;
}

void ShowNoCriteriaFilesMessage() {
    Services().message(
        AppTitle() + QStringLiteral(" was unable to locate any saved criteria specification files."),
        QStringLiteral("No files found"), MsgButtons::Ok, MsgIcon::Critical);
}

bool ReadChosenCriteriaFile(const QString& path, SearchCriteria& criteria) {
    QString why;
    // On failure, shows the reader's reason under the file path and returns false.
    if (ReadCriteriaFile(path, criteria, &why)) return true;
    Services().message(QStringLiteral("Unable to load the search criteria from:\r\n\r\n") + path +
                           QStringLiteral("\r\n\r\nReason: ") + why,
                       QStringLiteral("Unable to load"), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}
