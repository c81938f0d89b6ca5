#pragma once
// "Multi Print": a list of mech files whose record sheets are printed one after another
// (or, with the "Mux Saving" switch, exported as game-server files), without touching the
// design of the main window. The list is a BatchListModel; the loops are BatchRun's. The
// window keeps its controls in one of three states: idle, searching (a folder walk fills
// the list) and running (a print or export loop). "&Cancel" reads "&Stop" while a walk or
// a loop runs and then raises the stop flag; closing the window during one is Stop, then
// close. The window closes when a print run ends, so where the run's sheets were written
// (a PDF file) is said by its opener in the main window's status bar.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/Progress.h"
#include "print/BatchList.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeView;

class frmMultiPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmMultiPrint(QWidget* parent = nullptr);
    ~frmMultiPrint() override;

    enum class State { Idle, Searching, Running };
    // The progress helper of the running search walk, print or export; its stop flag
    // stops the run.
    const Progress& runProgress() const { return run_; }

    BatchListModel& List() { return model_; }
    // What the last print run tells the user when it has ended (BatchRun::JobNote): the
    // file its sheets were written to, or empty; none until a print run has ended.
    const std::optional<QString>& PrintNote() const { return printNote_; }

    QLabel* Label1 = nullptr;
    QLabel* lblPrintStatus = nullptr;
    QTreeView* lvwMultiPrint = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelMech = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdMUXExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenu* mnuOmniPop = nullptr;
    QAction* mnuOmniPopChange = nullptr;

    void cmdAdd_Click();
    void cmdDelMech_Click();
    void cmdSearch_Click();
    void cmdPrint_Click();
    void cmdMUXExport_Click();
    void cmdCancel_Click();
    // A header click: sorts the list by that column (not while a walk or a loop runs).
    void lvwMultiPrint_ColumnClick(int column);
    // The right button released over the list: the popup for a selected OmniMech row.
    // Returns whether the popup was offered (the row is remembered for its command).
    bool OfferOmniPopup(const QPoint& globalPos);
    // "Change Current Config" for the remembered row.
    void mnuOmniPopChange_Click();

    // The folder the Add dialog starts in (empty until the first Add). It is kept where the
    // window is told to keep it, so that a later window starts there too; without this the
    // window keeps its own.
    QString AddStartFolder() const { return *addStartFolder_; }
    void KeepAddFolderIn(QString& folder) { addStartFolder_ = &folder; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ScopedWindowState;
    void applyState(State state);
    void requestStop();
    int selectedRow() const;
    // Ends a print or export run: the list emptied and the window closed.
    void finishRun();

    BatchListModel model_;
    State state_ = State::Idle;
    int popupRow_ = -1;
    bool closeAfterWalk_ = false;
    Progress run_;
    std::optional<QString> printNote_;
    QString ownAddStartFolder_;
    QString* addStartFolder_ = &ownAddStartFolder_;
};

// Shows the window modally over the main window; addStartFolder keeps the Add dialog's
// folder between windows. Returns the window's PrintNote.
std::optional<QString> ShowMultiPrintWindow(QWidget* parent, QString& addStartFolder);
// Registers the window as the File menu's "Multi-Print" (start-up); the registration keeps
// the Add dialog's folder for the program run. After a print run the main window's status
// bar says where the sheets were written (DesignHost::ShowJobNote).
void InstallMultiPrintWindow();
