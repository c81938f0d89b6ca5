#pragma once
// "Search": the window of File > Open > Search. The user lists the folders to search, makes,
// edits, loads or saves the criteria, runs the search and opens, prints or previews a design
// found. Its state and commands without widgets are a SearchSession; the rows found are a
// SearchResultsModel behind a sorting proxy.
//
// While a search runs the folder and criteria buttons, Search and the result commands
// (double click, popup) are disabled and Cancel reads "S&top"; closing the window then
// stops the walk first and closes when it has returned.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/Progress.h"
#include "search/SearchSession.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class Prog;
class SearchResultsModel;
class SearchResultsProxy;
class DesignHost;

// Print (preview false) or Print Preview (true) of a result's file, with the given window as
// the dialogs' parent. The printing windows sit above the search, so the search window is
// given this by whoever shows it; without one the popup's print entries do nothing.
using SearchResultPrinter = std::function<bool(const QString& path, bool preview, QWidget* window)>;

class frmOpenMech : public QDialog {
    Q_OBJECT
public:
    explicit frmOpenMech(DesignHost* owner, QWidget* parent = nullptr, SearchResultPrinter printResult = {});
    ~frmOpenMech() override;

    // The main window into which a found design is opened.
    DesignHost* OwnerForm = nullptr;

    SearchSession& session() { return session_; }
    SearchResultsModel& results() { return *results_; }
    SearchResultsProxy& sortedResults() { return *proxy_; }
    bool isSearching() const { return searching_; }
    // The progress helper of the search walk; its stop flag stops the walk.
    const Progress& walkProgress() const { return walk_; }

    // The commands of the buttons.
    void NewCriteria();
    void EditCriteria();
    void AddFolder();
    void RemoveFolder();
    void SaveSearch();
    void LoadSearch();
    void StartSearch();
    void CancelOrStop();
    // Opens the file of a result row into the owner and closes the window.
    void OpenResult(const QString& path);
    // Print and Print Preview of a result's file.
    void PrintResult(const QString& path, bool preview);
    // The popup for the row of the sorted list; returns false without a row.
    bool PreparePopup(int proxyRow);


    void reject() override;

    QLabel* Label1 = nullptr;
    QListWidget* lboxDirSearch = nullptr;
    QPushButton* PButAddDir = nullptr;
    QPushButton* PButRemoveDir = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtSearchCriteria = nullptr;
    QPushButton* PButNewCriteria = nullptr;
    QPushButton* PButEditCriteria = nullptr;
    QPushButton* PButLoadSearch = nullptr;
    QPushButton* PButSaveSearch = nullptr;
    QPushButton* PButStartSearch = nullptr;
    QPushButton* PButCancel = nullptr;
    Prog* Prog1 = nullptr;
    QLabel* Label3 = nullptr;
    QTreeView* lvwSearchResults = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuPopOpen = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* mnuPopPrintPrev = nullptr;
    // The path of the row the popup was opened for.
    QString mnuPopFileStore;

    // Heights of the window before and after the first search, in twips. The first search
    // grows a lower window to the second height; later searches keep the window's size.
    static constexpr int kIdleHeightTwips = 3225;
    static constexpr int kSearchHeightTwips = 6135;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetSearchingState(bool idle);
    void ShowFolders();
    void ShowDescription();
    void ShowPopupAt(const QPoint& position);
    // True (and the close put off until the walk returns) while a search runs.
    bool DeferWhileSearching();
    void MakeRoomForResults();

    SearchSession session_;
    SearchResultPrinter printResult_;
    SearchResultsModel* results_ = nullptr;
    SearchResultsProxy* proxy_ = nullptr;
    bool searching_ = false;
    Progress walk_;
    bool closeAfterSearch_ = false;
    bool grownForResults_ = false;
};

// Shows the search window modally over the owner.
void ShowSearchWindow(DesignHost& owner, const SearchResultPrinter& printResult);
// A printer of results for the main window the search window is opened from.
using HostSearchResultPrinter =
    std::function<bool(DesignHost& owner, const QString& path, bool preview, QWidget* window)>;
// Registers the search window as File > Open > Search of every main window; its results
// print through printResult with that main window.
void InstallSearchWindow(HostSearchResultPrinter printResult);
