#pragma once
// The state of the open-by-search window apart from its widgets: its criteria, the
// remembered criteria file, the folder list, and the commands that work on them (new and
// edited criteria, Save and Load of criteria files, the checks before a search). Messages
// go through Services().

#include <QList>
#include <QString>
#include <QStringList>

#include "search/SearchCriteria.h"

class SearchSession {
public:
    SearchSession();

    // The window's criteria: no criteria (TonnageMode -1) until New or Load.
    SearchCriteria criteria;
    // The criteria file that the criteria were loaded from or last saved to; "" after New.
    QString criteriaFilePath;
    // The folder list: each entry a path, followed directly by "(*)" when its sub-folders
    // are searched too.
    QStringList folders;

    // The folder list as record entries and back.
    static QList<SearchFolderEntry> DirsFromFolderList(const QStringList& folders);
    static QStringList FolderListFromDirs(const QList<SearchFolderEntry>& dirs);

    // Criteria accepted in the editor after New: the description and the remembered file
    // are forgotten. After Edit they stay. The folders of the record are never taken from
    // the editor.
    void AcceptNewCriteria(const SearchCriteria& fromEditor);
    void AcceptEditedCriteria(const SearchCriteria& fromEditor);

    // The description text of the criteria (the window's criteria box).
    QString description() const { return criteria.IsActive() ? DescribeCriteria(criteria) : QString(); }

    // Edit: false, with "There is no active search criteria to edit.", without criteria.
    bool CheckEditable() const;
    // Search: false, with its message, without criteria or without folders. When true,
    // criteria holds the folder list, ready for the walk.
    bool PrepareSearch();

    enum class SaveOutcome { Saved, NothingToSave, KeptBack, NoDescription, NoFreeNumber, WriteFailed };
    // Save: the folder list goes into the record; without a remembered file a description
    // is asked and the smallest free number is taken. The file is written through a
    // temporary file; only a good write sets the description and the remembered file. A
    // failed write and a full numbering are reported. A folder name that the file's code
    // page cannot hold is named first, and the user may keep back the save (KeptBack).
    SaveOutcome Save();

    // Load of the file the browser chose: the record replaces the criteria whole, the
    // folder list is refilled from its folders and the file is remembered. False, nothing
    // changed, when the file is not an acceptable criteria file (ReadChosenCriteriaFile
    // has said why).
    bool LoadFrom(const QString& path);

private:
    // True when every folder name fits the criteria file, or the user saves anyway.
    bool FolderNamesFitTheFile() const;
};

// The message of Load when no criteria file can be listed.
void ShowNoCriteriaFilesMessage();
// Reads the criteria file chosen in the browser. When it cannot be read (gone since it
// was listed, changed, damaged) a message names the file and the reader's reason, and the
// result is false with criteria unchanged.
bool ReadChosenCriteriaFile(const QString& path, SearchCriteria& criteria);
