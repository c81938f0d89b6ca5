/*
 * The Multi Print dialog keeps a list of mechs in model_, filled from files picked with Add Mech
 * or from a search walk, then prints them all as one batch or exports them for MUX. A search or a
 * run happens inside the dialog under ScopedWindowState, which disables everything that could
 * change the rows and turns Cancel into Stop. Stop requests go to run_, the Progress shared with
 * the walk and the batch. A finished print, or an export whose summary file was made, clears the
 * list and accepts. ShowMultiPrintWindow then hands PrintNote to the owner.
 */
#include "print/widgets/frmMultiPrint.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/PickListModel.h"
#include "common/Progress.h"
#include "common/Settings.h"
#include "common/UiServices.h"
#include "common/widgets/ListHelpers.h"
#include "common/widgets/frmSelect.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"
#include "print/BatchRun.h"
#include "print/PrinterChoice.h"
#include "search/SearchCriteria.h"
#include "search/SearchSession.h"
#include "search/SearchWalk.h"
#include "search/widgets/SearchModal.h"
#include "search/widgets/frmLoadCriteria.h"

namespace {
// The same message serves Print and MUX when the list is empty.
const QString kNoMechs = QStringLiteral("There are no mechs to print.");
}  // namespace

// Puts the window in a busy state for the guard's lifetime and back to idle on every way
// out, a failure inside the loop included.
class ScopedWindowState {
public:
    ScopedWindowState(frmMultiPrint& window, frmMultiPrint::State state) : window_(window) {
        window_.applyState(state);
    }
    ~ScopedWindowState() {
        // A fresh Progress replaces run_, so a stop requested during this run does not stop the
        // next one.
        window_.run_ = Progress();
        window_.applyState(frmMultiPrint::State::Idle);
    }
    // Copies are deleted so that only one guard restores the window to Idle.
    ScopedWindowState(const ScopedWindowState&) = delete;
    ScopedWindowState& operator=(const ScopedWindowState&) = delete;

private:
    frmMultiPrint& window_;
};

frmMultiPrint::frmMultiPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMultiPrint"));
    setWindowTitle(QStringLiteral("Multi Print"));

    Label1 = new QLabel(QStringLiteral("Current mechs to print:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblPrintStatus = new QLabel(QStringLiteral("Printing..."), this);
    lblPrintStatus->setObjectName(QStringLiteral("lblPrintStatus"));
    lblPrintStatus->setVisible(false);

    lvwMultiPrint = new QTreeView(this);
    lvwMultiPrint->setObjectName(QStringLiteral("lvwMultiPrint"));
    lvwMultiPrint->setRootIsDecorated(false);
    lvwMultiPrint->setItemsExpandable(false);
    lvwMultiPrint->setUniformRowHeights(true);
    lvwMultiPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwMultiPrint->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwMultiPrint->setModel(&model_);
    SetListViewFullRowSelect(lvwMultiPrint);
    lvwMultiPrint->header()->setSectionsClickable(true);
    lvwMultiPrint->header()->setSortIndicatorShown(false);
    // The filter catches right-button releases in the list's viewport to offer the omni popup.
    lvwMultiPrint->viewport()->installEventFilter(this);
    connect(lvwMultiPrint->header(), &QHeaderView::sectionClicked, this,
            &frmMultiPrint::lvwMultiPrint_ColumnClick);

    // The buttons are not auto-default, so Enter never presses one just because it has focus.
    auto button = [this](const QString& name, const QString& caption, void (frmMultiPrint::*handler)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("&Add Mech"), &frmMultiPrint::cmdAdd_Click);
    cmdDelMech = button(QStringLiteral("cmdDelMech"), QStringLiteral("&Remove Mech"),
                        &frmMultiPrint::cmdDelMech_Click);
    cmdSearch =
        button(QStringLiteral("cmdSearch"), QStringLiteral("&Use Search"), &frmMultiPrint::cmdSearch_Click);
    cmdMUXExport =
        button(QStringLiteral("cmdMUXExport"), QStringLiteral("&MUX"), &frmMultiPrint::cmdMUXExport_Click);
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), &frmMultiPrint::cmdPrint_Click);
    cmdCancel =
        button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), &frmMultiPrint::cmdCancel_Click);
    // The MUX button is shown only when the "Mux Saving" parameter is present.
    cmdMUXExport->setVisible(TParamPresent(QStringLiteral("Mux Saving")));

    mnuOmniPop = new QMenu(QStringLiteral("Omni Popup"), this);
    mnuOmniPop->setObjectName(QStringLiteral("mnuOmniPop"));
    mnuOmniPopChange = mnuOmniPop->addAction(QStringLiteral("Change Current Config"));
    mnuOmniPopChange->setObjectName(QStringLiteral("mnuOmniPopChange"));
    connect(mnuOmniPopChange, &QAction::triggered, this, &frmMultiPrint::mnuOmniPopChange_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch(1);
    top->addWidget(lblPrintStatus);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelMech, cmdSearch, cmdMUXExport, cmdPrint}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvwMultiPrint, 1);
    layout->addLayout(buttons);
    resize(720, 300);
    // This sets the buttons, the Cancel caption and the status label to their idle form from the
    // start.
    applyState(State::Idle);
}

frmMultiPrint::~frmMultiPrint() = default;

void frmMultiPrint::applyState(State state) {
    state_ = state;
    const bool idle = state == State::Idle;
    // Nothing that could start a second walk or loop, or change the rows a loop reads,
    // is offered while one runs.
    for (QPushButton* b : {cmdAdd, cmdDelMech, cmdSearch, cmdPrint, cmdMUXExport}) b->setEnabled(idle);
    // Sorting is closed while busy because it would reorder the rows a walk or loop is working on.
    // Cancel stays enabled so it can act as Stop.
    lvwMultiPrint->header()->setSectionsClickable(idle);
    cmdCancel->setText(idle ? QStringLiteral("&Cancel") : QStringLiteral("&Stop"));
    lblPrintStatus->setVisible(state == State::Running);
    if (state == State::Running) lblPrintStatus->setText(QStringLiteral("Printing..."));
}

void frmMultiPrint::requestStop() { run_.requestStop(); }

int frmMultiPrint::selectedRow() const {
    const QModelIndexList rows = lvwMultiPrint->selectionModel()->selectedRows();
    // Selection is single, so the first selected row is the only one; -1 means nothing is
    // selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void frmMultiPrint::cmdAdd_Click() {
    // Besides the disabled button, each command returns at once unless the window is idle.
    if (state_ != State::Idle) return;
    // addStartFolder_ is the string given to KeepAddFolderIn. The folder of the first picked file
    // is stored there, so the next Add starts in it, even in a later window.
    QString& startFolder = *addStartFolder_;
    if (startFolder.isEmpty()) startFolder = AppPaths::programFolder();
    FileDialogRequest request;
    request.title = QStringLiteral("Add Mechs");
    request.folder = startFolder;
    request.filter = QStringLiteral("Quorvalindrex Mechs (*.zqm)");
    const QStringList files = Services().openFilesDialog(request);
    if (files.isEmpty()) return;
    startFolder = QFileInfo(files.first()).absolutePath();
    // A file that does not read is left out without a message; a file picked twice is
    // listed twice.
    for (const QString& path : files) model_.AddFile(path);
}

void frmMultiPrint::cmdDelMech_Click() {
    if (state_ != State::Idle) return;
    // -1 is passed when no row is selected.
    model_.RemoveRow(selectedRow());
}

void frmMultiPrint::lvwMultiPrint_ColumnClick(int column) {
    if (state_ != State::Idle) return;
    model_.SortByColumn(column);
}

bool frmMultiPrint::OfferOmniPopup(const QPoint& globalPos) {
    const int row = selectedRow();
    // Rows whose config reads "N/A" get no popup. The row is remembered because the selection may
    // change while the menu is open.
    if (row < 0 || model_.Row(row).omniConfig() == QLatin1String("N/A")) return false;
    popupRow_ = row;
    mnuOmniPop->popup(globalPos);
    return true;
}

void frmMultiPrint::mnuOmniPopChange_Click() {
    const int row = popupRow_;
    // This rechecks the row, since the list may have changed after the menu opened.
    if (row < 0 || row >= model_.Count()) return;
    // The names kept with the row, whole: the column shows them joined by ",".
    const QStringList names = model_.ConfigChoices(row);
    if (names.isEmpty()) return;
    PickListModel pick;
    pick.ResetList();
    // Each item's data is its index into names, so the chosen item maps back through names.value,
    // which gives an empty string for an index out of range.
    for (int i = 0; i < names.size(); ++i) pick.AddItem(names.at(i), i);
    pick.BeginShow();
    {
        frmSelect dialog(pick, this);
        dialog.exec();
    }
    // A cancel or no chosen item leaves the row's config as it was.
    if (pick.Cancel() || pick.ListIndex() < 0) return;
    model_.SetOmniConfig(row, names.value(pick.CurrentItemData()));
}

void frmMultiPrint::cmdSearch_Click() {
    if (state_ != State::Idle) return;
    // The question is asked only when rows exist; answering No keeps them and appends the search
    // results.
    if (model_.Count() > 0 &&
        Services().message(
            QStringLiteral("There are already items listed, would you like to clear them out first?"),
            QStringLiteral("Clear existing list?"), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes)
        model_.Clear();
    SearchCriteria criteria;
    {
        frmLoadCriteria browser(this);
        bool found = false;
        browser.LoadFiles(found);
        // With no criteria files, a message is shown and nothing is searched.
        if (!found) {
            ShowNoCriteriaFilesMessage();
            return;
        }
        RunSearchModal(browser);
        // Cancel, the frame's close or no chosen row end the command; so does a file that
        // no longer reads as criteria, after a message saying why.
        const QString path = browser.chosenPath();
        if (browser.Cancel || path.isEmpty() || !ReadChosenCriteriaFile(path, criteria)) return;
    }
    {
        // The guard ends before closeAfterWalk_ is checked, so the window is Idle again when a
        // close requested during the walk is carried out.
        ScopedWindowState searching(*this, State::Searching);
        ScopedBusyCursor busy;
        SearchFolders(
            criteria,
            [this](const SearchResultRow& row) {
                // Each result is appended as the walk finds it, read through ReadSearchedMechFile.
                model_.AppendRow(BatchListModel::RowFromSearch(row, ReadSearchedMechFile));
            },
            run_);
    }
    if (closeAfterWalk_) {
        closeAfterWalk_ = false;
        QDialog::reject();
    }
}

void frmMultiPrint::cmdPrint_Click() {
    if (state_ != State::Idle) return;
    if (model_.Count() == 0) {
        Services().message(kNoMechs, QStringLiteral("No mechs"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // The session printer; with none Print Setup comes first, and a cancel prints nothing.
    const std::shared_ptr<DrawingSurface> printer = SessionPrinterOrSetup();
    if (!printer) return;
    {
        ScopedWindowState running(*this, State::Running);
        BatchRun run(run_);
        run.onStatus = [this](const QString& text) { lblPrintStatus->setText(text); };
        run.PrintAll(model_.Snapshot(), *printer, !gSettings.MultiPrintType);
        // The note is taken while the run is still alive, before the guard resets run_.
        printNote_ = run.JobNote();
    }
    // A stopped or partly failed run still clears the list and closes the dialog as Accepted.
    finishRun();
}

void frmMultiPrint::cmdMUXExport_Click() {
    if (state_ != State::Idle) return;
    if (model_.Count() == 0) {
        Services().message(kNoMechs, QStringLiteral("No mechs"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    bool made = true;
    {
        ScopedWindowState running(*this, State::Running);
        BatchRun run(run_);
        run.onStatus = [this](const QString& text) { lblPrintStatus->setText(text); };
        // The export's result decides whether the window closes.
        made = run.ExportAll(model_.Snapshot());
    }
    // A summary file that could not be made exported nothing: the list stays.
    if (made) finishRun();
}

void frmMultiPrint::finishRun() {
    model_.Clear();
    // done is used rather than accept; the caller reads PrintNote whatever the result.
    QDialog::done(QDialog::Accepted);
}

void frmMultiPrint::cmdCancel_Click() {
    // While busy, the button reads Stop and only requests a stop.
    if (state_ != State::Idle) {
        requestStop();
        return;
    }
    QDialog::reject();
}

// QDialog calls reject on Escape. While busy this only requests a stop: a walk closes the window
// when it returns, and a print loop closes it through finishRun.
void frmMultiPrint::reject() {
    if (state_ != State::Idle) {
        requestStop();
        if (state_ == State::Searching) closeAfterWalk_ = true;
        return;
    }
    QDialog::reject();
}

void frmMultiPrint::closeEvent(QCloseEvent* event) {
    if (state_ != State::Idle) {
        // Stop, then close: a loop closes the window when it ends, a walk below.
        requestStop();
        if (state_ == State::Searching) closeAfterWalk_ = true;
        // The close is ignored now; it happens once the walk or loop has ended.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmMultiPrint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwMultiPrint->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) OfferOmniPopup(mouse->globalPosition().toPoint());
    }
    // The event is passed on, so the view still handles the release.
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> ShowMultiPrintWindow(QWidget* parent, QString& addStartFolder) {
    frmMultiPrint window(parent);
    window.KeepAddFolderIn(addStartFolder);
    // The dialog runs modally; the folder string belongs to the caller and outlives the window.
    window.exec();
    return window.PrintNote();
}

void InstallMultiPrintWindow() {
    // One string is shared by every opening in the session, so Add remembers its folder between
    // windows.
    auto addStartFolder = std::make_shared<QString>();
    WindowOpeners::Set(SubsystemWindow::MultiPrint, [addStartFolder](DesignHost& owner) {
        const std::optional<QString> note = ShowMultiPrintWindow(owner.HostWidget(), *addStartFolder);
        // Only when the window hands back a note does the owner show it.
        if (note) owner.ShowJobNote(*note);
    });
}
