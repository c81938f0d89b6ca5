#pragma once
// "Unit Management": a view of a UnitWindowModel. The list of members with their print
// ticks, Add, Delete, Edit and Done, the File menu (load, save, print the ticked members),
// the "Stats" frame with the unit's name and totals, and the status bar. Done and the
// close box ask before a changed unit is discarded.

#include <QDialog>

#include "campaign/UnitWindowModel.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class frmUnit : public QDialog {
    Q_OBJECT
public:
    explicit frmUnit(QWidget* parent = nullptr);

    UnitWindowModel& model() { return model_; }
    // Draws the model: rows, name box, totals.
    void Refresh();
    // The selected row's position in the list; -1 for none.
    int SelectedRow() const;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileLoad = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFilePrint = nullptr;
    QTreeWidget* lvwUnit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDone = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtUnitName = nullptr;
    QLabel* lblInfo = nullptr;
    QStatusBar* sbarInfo = nullptr;

    void done(int result) override;

private:
    UnitWindowModel model_;
    bool refreshing_ = false;
};

// The Options menu's "&Unit Management": a new window, shown modally. memberFolder keeps
// the member editor's "Mech File" folder between windows.
void ShowUnitWindow(QWidget* owner, QString& memberFolder);
// Registers the unit window as the Options menu's "&Unit Management" (start-up).
void InstallUnitWindow();
