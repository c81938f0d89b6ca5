#pragma once
// Saving the design and the recent-files list: the checks before a save, the file name a
// save dialog offers, the write itself, and the list that a good write or open updates and
// stores (EditorSave.cpp).
//
// It works on the workspace (the design and its waiting rows), the setup pane model (the
// name a save needs), the unplaced weapons and the edit notes (the saved flag); the window
// caption and the notice of a changed list come in as DocumentLinks.

#include <QString>
#include <functional>

class DesignWorkspace;
class EditNotes;
class WeaponListModel;
struct SetupPaneModel;

// What saving tells the editor beyond the edit notes.
struct DocumentLinks {
    // The window caption becomes the text.
    std::function<void(const QString& caption)> setCaption;
    // The recent-files list changed (the menu follows).
    std::function<void()> recentFilesChanged;
};

class DocumentCommands {
public:
    DocumentCommands(DesignWorkspace& workspace, const SetupPaneModel& setup, const WeaponListModel& unplaced,
                     EditNotes& notes, DocumentLinks links);
    DocumentCommands(const DocumentCommands&) = delete;
    DocumentCommands& operator=(const DocumentCommands&) = delete;

    // Checks 1 to 5 of a save (unplaced weapons and items, overweight, no name; a warning
    // for missing ammunition): false after a refusal shown through the services.
    bool CheckSaveable();
    // The file name a save dialog offers: model and name, no path separators.
    QString DefaultSaveName() const;
    // Writes the design to fileName; on success marks it saved, captions it and records
    // the file's folder as the last folder and the file as the most recent one.
    bool WriteMechFile(const QString& fileName);
    // Adds a file to the recent-files list and stores the list.
    void AddToMRU(const QString& path);
    // The recent-files list brought to the preferred size (emptied entries dropped) and
    // stored.
    void RefreshMRU();
    // Writes the recent-files list to the settings store as the menu shows it.
    static void StoreRecentFiles();

private:
    DesignWorkspace& ws_;
    const SetupPaneModel& setup_;
    const WeaponListModel& unplaced_;
    EditNotes& notes_;
    DocumentLinks links_;
};
