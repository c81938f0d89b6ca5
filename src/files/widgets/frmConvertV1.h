#pragma once
// The choice dialog of the bulk conversion ("Convert Mechs"): the folder to convert (a
// list of start folders and a folder tree), "Do subdirectories as well", "Save old
// templates?", Convert and Cancel. Convert hands the folder list to a fresh status window
// (frmConvertLog) and hides this dialog, which keeps its choices for the next opening.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;
class frmConvertLog;

// The entries of the drive list: the user's home folder first (the dialog opens on it, so
// that the whole file system is converted only when chosen on purpose), then the mounted
// volumes, then the root folder "/".
QStringList ConvertStartFolders();

class frmConvertV1 : public QDialog {
public:
    // mainWindow is hidden while a run goes on.
    explicit frmConvertV1(QWidget* mainWindow = nullptr);
    ~frmConvertV1() override;

    QLabel* Label1 = nullptr;
    QComboBox* drvCurrent = nullptr;
    QTreeView* ftvTree = nullptr;
    QCheckBox* cboxRecurse = nullptr;
    QCheckBox* cboxSaveTemplates = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The folder selected in the tree (empty when none) and selecting one.
    QString SelectedFolder() const;
    bool SetSelectedFolder(const QString& path);

    // The status window of the last run (null before the first run).
    frmConvertLog* StatusWindow() const { return statusWindow_; }
    // Called with each fresh status window before its run starts (tests fix its clock).
    std::function<void(frmConvertLog&)> onStatusWindow;

    void drvCurrent_Change();
    void cmdConvert_Click();
    void cmdCancel_Click();

private:
    QPointer<QWidget> mainWindow_;
    QFileSystemModel* folders_ = nullptr;
    QPointer<frmConvertLog> statusWindow_;
};
