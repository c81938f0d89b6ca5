/*
 * Builds and runs the search window. Its parts are a folder list and a criteria text, both drawn
 * from session_, a progress bar, and a results view over a sorting proxy. Each criteria and folder
 * button runs a modal helper (frmCriteria, frmDirSearch or frmLoadCriteria) through
 * RunSearchModal, updates session_ when the helper is not cancelled, and redraws from session_.
 * StartSearch runs SearchFolders with searching_ set and appends each result row to results_.
 * While searching_ is true, results cannot be opened or printed, Cancel becomes Stop and asks
 * walk_ to end, and reject or close record a request that StartSearch carries out after the walk
 * returns. Opening a result passes its path to OwnerForm and accepts the dialog; printing goes
 * through printResult_ and keeps the window open.
 */
#include "search/widgets/frmOpenMech.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "common/BusyGuards.h"
#include "common/Progress.h"
#include "common/UiServices.h"
#include "common/widgets/ListHelpers.h"
#include "common/widgets/Prog.h"
#include "common/widgets/Twips.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"
#include "search/CriteriaFile.h"
#include "search/SearchWalk.h"
#include "search/widgets/SearchModal.h"
#include "search/widgets/SearchResultsModel.h"
#include "search/widgets/frmCriteria.h"
#include "search/widgets/frmDirSearch.h"
#include "search/widgets/frmLoadCriteria.h"

namespace {
// Search-window buttons are created not auto-default, so none of them becomes the default on
// focus.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

frmOpenMech::frmOpenMech(DesignHost* owner, QWidget* parent, SearchResultPrinter printResult)
    : QDialog(parent), OwnerForm(owner), printResult_(std::move(printResult)) {
    setObjectName(QStringLiteral("frmOpenMech"));
    setWindowTitle(QStringLiteral("Search"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Directories to search in:"), this);
    lboxDirSearch = new QListWidget(this);
    lboxDirSearch->setObjectName(QStringLiteral("lboxDirSearch"));
    PButAddDir = MakeButton(this, QStringLiteral("&Add"), QStringLiteral("PButAddDir"));
    PButRemoveDir = MakeButton(this, QStringLiteral("&Remove"), QStringLiteral("PButRemoveDir"));
    Label2 = new QLabel(QStringLiteral("Search Criteria:"), this);
    txtSearchCriteria = new QPlainTextEdit(this);
    txtSearchCriteria->setObjectName(QStringLiteral("txtSearchCriteria"));
    txtSearchCriteria->setReadOnly(true);
    PButNewCriteria = MakeButton(this, QStringLiteral("&New"), QStringLiteral("PButNewCriteria"));
    PButEditCriteria = MakeButton(this, QStringLiteral("&Edit"), QStringLiteral("PButEditCriteria"));
    PButLoadSearch = MakeButton(this, QStringLiteral("&Load"), QStringLiteral("PButLoadSearch"));
    PButSaveSearch = MakeButton(this, QStringLiteral("Sa&ve"), QStringLiteral("PButSaveSearch"));
    PButStartSearch = MakeButton(this, QStringLiteral("&Search"), QStringLiteral("PButStartSearch"));
    PButCancel = MakeButton(this, QStringLiteral("&Cancel"), QStringLiteral("PButCancel"));
    Prog1 = new Prog(this);
    Prog1->setObjectName(QStringLiteral("Prog1"));
    Prog1->setFixedHeight(16);
    // The progress bar stays hidden until a search runs.
    Prog1->hide();
    Label3 = new QLabel(QStringLiteral("Search Results:"), this);
    results_ = new SearchResultsModel(this);
    proxy_ = new SearchResultsProxy(this);
    proxy_->setSourceModel(results_);
    lvwSearchResults = new QTreeView(this);
    lvwSearchResults->setObjectName(QStringLiteral("lvwSearchResults"));
    lvwSearchResults->setModel(proxy_);
    lvwSearchResults->setRootIsDecorated(false);
    lvwSearchResults->setUniformRowHeights(true);
    lvwSearchResults->setSelectionMode(QAbstractItemView::SingleSelection);
    // A right click emits customContextMenuRequested, which ShowPopupAt handles.
    lvwSearchResults->setContextMenuPolicy(Qt::CustomContextMenu);
    lvwSearchResults->header()->setSectionsClickable(true);
    // Header clicks always sort ascending through the proxy: clicking the same header again does
    // not reverse the order, and no sort indicator is shown.
    lvwSearchResults->header()->setSortIndicatorShown(false);
    lvwSearchResults->setColumnWidth(0, 260);
    SetListViewFullRowSelect(lvwSearchResults);

    mnuPop = new QMenu(QStringLiteral("Popup"), this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuPopOpen = mnuPop->addAction(QStringLiteral("Open Mech"));
    mnuPopPrint = mnuPop->addAction(QStringLiteral("Print Mech"));
    mnuPopPrintPrev = mnuPop->addAction(QStringLiteral("Print Preview"));

    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(PButAddDir);
    folderButtons->addWidget(PButRemoveDir);
    folderButtons->addStretch(1);
    auto* criteriaButtons = new QGridLayout;
    criteriaButtons->addWidget(PButNewCriteria, 0, 0);
    criteriaButtons->addWidget(PButEditCriteria, 0, 1);
    criteriaButtons->addWidget(PButLoadSearch, 1, 0);
    criteriaButtons->addWidget(PButSaveSearch, 1, 1);
    criteriaButtons->setRowStretch(2, 1);
    auto* top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(lboxDirSearch, 1, 0);
    top->addLayout(folderButtons, 1, 1);
    top->addWidget(Label2, 0, 2);
    top->addWidget(txtSearchCriteria, 1, 2);
    top->addLayout(criteriaButtons, 1, 3);
    top->setColumnStretch(0, 1);
    top->setColumnStretch(2, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Prog1, 1);
    commands->addStretch(0);
    commands->addWidget(PButStartSearch);
    commands->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(commands);
    layout->addWidget(Label3);
    layout->addWidget(lvwSearchResults, 1);

    connect(PButAddDir, &QPushButton::clicked, this, [this] { AddFolder(); });
    connect(PButRemoveDir, &QPushButton::clicked, this, [this] { RemoveFolder(); });
    connect(PButNewCriteria, &QPushButton::clicked, this, [this] { NewCriteria(); });
    connect(PButEditCriteria, &QPushButton::clicked, this, [this] { EditCriteria(); });
    connect(PButSaveSearch, &QPushButton::clicked, this, [this] { SaveSearch(); });
    connect(PButLoadSearch, &QPushButton::clicked, this, [this] { LoadSearch(); });
    connect(PButStartSearch, &QPushButton::clicked, this, [this] { StartSearch(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { CancelOrStop(); });
    connect(lvwSearchResults->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { proxy_->sort(column, Qt::AscendingOrder); });
    connect(lvwSearchResults, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // Ignored during a search; the proxy maps the row, so the path matches the sorted row that
        // was clicked.
        if (searching_ || !index.isValid()) return;
        OpenResult(proxy_->pathAt(index.row()));
    });
    connect(lvwSearchResults, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowPopupAt(position); });
    connect(mnuPopOpen, &QAction::triggered, this, [this] {
        // mnuPopFileStore holds the path taken when the menu opened, so each action acts on that
        // row.
        if (!mnuPopFileStore.isEmpty()) OpenResult(mnuPopFileStore);
    });
    connect(mnuPopPrint, &QAction::triggered, this, [this] {
        if (!mnuPopFileStore.isEmpty()) PrintResult(mnuPopFileStore, false);
    });
    connect(mnuPopPrintPrev, &QAction::triggered, this, [this] {
        if (!mnuPopFileStore.isEmpty()) PrintResult(mnuPopFileStore, true);
    });

    // Starts at the idle height; MakeRoomForResults grows the window on the first search.
    resize(TwipsToPixelsX(9000, screen()), TwipsToPixelsY(kIdleHeightTwips, screen()));
    ShowFolders();
    ShowDescription();
}

frmOpenMech::~frmOpenMech() = default;

void frmOpenMech::ShowFolders() {
    // Keeps the current row across the redraw when it still exists; NoUpdate sets it current
    // without selecting it, so RemoveFolder needs a fresh selection after each redraw.
    const int row = lboxDirSearch->currentRow();
    lboxDirSearch->clear();
    lboxDirSearch->addItems(session_.folders);
    if (row >= 0 && row < lboxDirSearch->count())
        lboxDirSearch->setCurrentRow(row, QItemSelectionModel::NoUpdate);
}

void frmOpenMech::ShowDescription() { txtSearchCriteria->setPlainText(session_.description()); }

// idle false disables every command except Cancel, which turns into Stop so a running search can
// be ended.
void frmOpenMech::SetSearchingState(bool idle) {
    for (QPushButton* b : {PButAddDir, PButRemoveDir, PButSaveSearch, PButLoadSearch, PButEditCriteria,
                           PButNewCriteria, PButStartSearch})
        b->setEnabled(idle);
    for (QAction* a : {mnuPopOpen, mnuPopPrint, mnuPopPrintPrev}) a->setEnabled(idle);
    PButCancel->setText(idle ? QStringLiteral("&Cancel") : QStringLiteral("S&top"));
}

void frmOpenMech::NewCriteria() {
    frmCriteria editor(this);
    RunSearchModal(editor);
    // Cancel is true for every way out except Done; the criteria are then left unchanged.
    if (editor.Cancel) return;
    session_.AcceptNewCriteria(editor.Criteria());
    ShowDescription();
}

void frmOpenMech::EditCriteria() {
    // When the session refuses the edit, no editor is shown.
    if (!session_.CheckEditable()) return;
    frmCriteria editor(this);
    editor.SetCriteria(session_.criteria);
    RunSearchModal(editor);
    if (editor.Cancel) return;
    session_.AcceptEditedCriteria(editor.Criteria());
    ShowDescription();
}

void frmOpenMech::AddFolder() {
    // The picker appends straight into session_.folders by reference; ShowFolders redraws whether
    // or not anything was added.
    frmDirSearch picker(session_.folders, this);
    RunSearchModal(picker);
    ShowFolders();
}

void frmOpenMech::RemoveFolder() {
    QListWidgetItem* item = lboxDirSearch->currentItem();
    // A current row that is not selected removes nothing.
    if (!item || !item->isSelected()) return;
    // The list mirrors session_.folders in order, so the row number is the index into it.
    session_.folders.removeAt(lboxDirSearch->row(item));
    ShowFolders();
}

void frmOpenMech::SaveSearch() { session_.Save(); }

void frmOpenMech::LoadSearch() {
    frmLoadCriteria browser(this);
    bool found = false;
    browser.LoadFiles(found);
    // With no criteria files, only a message is shown and the browser never opens.
    if (!found) {
        ShowNoCriteriaFilesMessage();
        return;
    }
    RunSearchModal(browser);
    if (browser.Cancel) return;
    // A failed load leaves the shown description and folders untouched.
    if (!session_.LoadFrom(browser.chosenPath())) return;
    ShowDescription();
    ShowFolders();
}

void frmOpenMech::StartSearch() {
    // A second start during a search, or a refused PrepareSearch, does nothing.
    if (searching_ || !session_.PrepareSearch()) return;
    {
        // searching_ is held true while this block runs; the handlers read it to refuse opening
        // and printing and to defer closing.
        ScopedFlag<bool> running(searching_, true);
        SetSearchingState(false);
        Prog1->show();
        MakeRoomForResults();
        Prog1->StartProg();
        ScopedBusyCursor busy;
        results_->clear();
        // Rows reach the model one by one as the walk finds them; walk_ carries any stop request
        // into the walk.
        SearchFolders(session_.criteria, [this](const SearchResultRow& row) { results_->append(row); }, walk_);
        Prog1->StopProg();
        Prog1->hide();
        // A fresh Progress, so a stop asked for in this search does not end the next one.
        walk_ = Progress();
        SetSearchingState(true);
    }
    // A close requested during the search is carried out only here, after the search block has
    // ended.
    if (closeAfterSearch_) {
        closeAfterSearch_ = false;
        reject();
    }
}

void frmOpenMech::MakeRoomForResults() {
    // Only the first search grows the window; after that it keeps the size the user gave it.
    if (grownForResults_) return;
    grownForResults_ = true;
    const int searchHeight = TwipsToPixelsY(kSearchHeightTwips, screen());
    // Grows the window only; a taller window keeps its height.
    if (height() < searchHeight) resize(width(), searchHeight);
}

bool frmOpenMech::DeferWhileSearching() {
    if (!searching_) return false;
    // The flag makes StartSearch close the window once the walk returns.
    closeAfterSearch_ = true;
    walk_.requestStop();
    return true;
}

void frmOpenMech::CancelOrStop() {
    if (searching_) {
        // During a search, Stop only asks the walk to end; the window stays open.
        walk_.requestStop();
        return;
    }
    reject();
}

void frmOpenMech::reject() {
    if (DeferWhileSearching()) return;
    QDialog::reject();
}

void frmOpenMech::closeEvent(QCloseEvent* event) {
    if (DeferWhileSearching()) {
        // The close is refused for now; StartSearch closes the window after the search.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmOpenMech::OpenResult(const QString& path) {
    if (searching_ || path.isEmpty()) return;
    // The window is hidden before the owner opens the file, then closed as accepted, which ends
    // exec.
    hide();
    if (OwnerForm) OwnerForm->OpenDesignFile(path);
    done(QDialog::Accepted);
}

bool frmOpenMech::PreparePopup(int proxyRow) {
    // Refused during a search or for a row outside the proxy's range; otherwise the row's path is
    // kept for the menu actions.
    if (searching_ || proxyRow < 0 || proxyRow >= proxy_->rowCount()) return false;
    mnuPopFileStore = proxy_->pathAt(proxyRow);
    return true;
}

void frmOpenMech::ShowPopupAt(const QPoint& position) {
    const QModelIndex current = lvwSearchResults->currentIndex();
    // The popup needs a current row that is also selected; a right click elsewhere shows nothing.
    if (!current.isValid() ||
        !lvwSearchResults->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return;
    if (!PreparePopup(current.row())) return;
    // position is in viewport coordinates, hence the mapping to global before showing the menu.
    mnuPop->popup(lvwSearchResults->viewport()->mapToGlobal(position));
}

void frmOpenMech::PrintResult(const QString& path, bool preview) {
    if (searching_ || path.isEmpty()) return;
    // The search window stays open; its design is not touched.
    if (printResult_) printResult_(path, preview, this);
}

// The window takes the owner's host widget as parent, runs modally, and is destroyed when exec
// returns.
void ShowSearchWindow(DesignHost& owner, const SearchResultPrinter& printResult) {
    frmOpenMech window(&owner, owner.HostWidget(), printResult);
    window.exec();
}

void InstallSearchWindow(HostSearchResultPrinter printResult) {
    // Registers the search opener; the host-level printer is moved into the opener and copied into
    // each window's adapter.
    WindowOpeners::Set(SubsystemWindow::Search, [printResult = std::move(printResult)](DesignHost& owner) {
        ShowSearchWindow(owner, [&owner, printResult](const QString& path, bool preview, QWidget* window) {
            // The adapter binds the owner by reference; it returns false when no printer was
            // installed.
            return printResult && printResult(owner, path, preview, window);
        });
    });
}
