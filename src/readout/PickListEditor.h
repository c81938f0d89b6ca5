#pragma once
// The pick-list editor of one list-backed history field: the entries of its file, sorted
// without regard to case, with Add, Delete, Save and Done. Questions and messages go
// through Services(); the dialog (frmHistoryEdit) draws this model and forwards clicks.
//
// The list is read from the readable copy of the file and saved to the writable folder,
// through a temporary file: a failed save names the file, leaves the old file as it was
// and keeps Save enabled.

#include <QString>
#include <QStringList>
#include <functional>

class PickListEditor {
public:
    // Empties the list and clears the selection (path, title and Save stay).
    void ResetData();
    // Stores the paths and the title and reads the list from readPath (a missing file is
    // an empty list; a file that exists but cannot be read is reported).
    void SetupList(const QString& readPath, const QString& writePath, const QString& title);

    const QString& Title() const { return title_; }
    const QStringList& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    void Select(int position);
    bool SaveEnabled() const { return saveEnabled_; }
    // True once Done has run: the dialog closes.
    bool Closed() const { return closed_; }

    // The commands of the four buttons.
    void Add();
    void Delete();
    bool Save();
    void Done();

    // Runs after every change of the list, the selection or the Save state (the view).
    std::function<void()> changed;

private:
    void notify() {
        if (changed) changed();
    }

    QString readPath_;
    QString writePath_;
    QString title_;
    QStringList entries_;
    int selected_ = -1;
    bool saveEnabled_ = false;
    bool closed_ = false;
};
