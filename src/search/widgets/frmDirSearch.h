#pragma once
// "Select Directory": the folder picker of the search window. A tree of the folders of the
// mounted volumes (all of them stand under the root "/" here) takes the place of a drive
// list and a folder list; the check box says whether sub-folders are searched too. Select
// adds the chosen folder to the search window's folder list, with "(*)" when the box is
// ticked, unless the folder is listed already; folders are compared as cleaned absolute
// paths, exactly (letter case counts: two spellings are two folders).
//
// The picker opens again on the folder and tick of its last use within one run of the
// program. Cancel, Escape and the frame's close add nothing.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

class frmDirSearch : public QDialog {
    Q_OBJECT
public:
    // folderList: the search window's folder list, to which Select adds.
    explicit frmDirSearch(QStringList& folderList, QWidget* parent = nullptr);

    // The highlighted folder, or the open folder when none is highlighted.
    QString choice() const;
    // Highlights a folder (the start of a use, and tests).
    void setChoice(const QString& folder);

    // Adds the choice unless it is listed, remembers folder and tick, and closes.
    void Select();
    // Cancel: nothing added; the folder and tick are kept for the next use.
    void reject() override;

    QTreeView* dirSelect = nullptr;
    QCheckBox* CBoxSearchSubDirs = nullptr;
    QPushButton* PButSelect = nullptr;
    QPushButton* PButCancel = nullptr;

    // The folder list entry of a folder ("(*)" appended for sub-folders).
    static QString FolderListEntry(const QString& folder, bool subFolders);
    // True when the list holds the folder, with or without the mark.
    static bool IsListed(const QStringList& folderList, const QString& folder);
    // Forgets the remembered folder and tick (tests).
    static void ForgetLastUse();

private:
    QStringList& folderList_;
    QFileSystemModel* model_ = nullptr;
    QString openFolder_;
};
