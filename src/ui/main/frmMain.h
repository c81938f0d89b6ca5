#pragma once
// The main window: a view of one design editor (DesignEditor), which owns the design, its
// grids and the state of every design control. The window keeps what is a window's: the
// menus, the dialogs, the status bar, the tab control with its panes, the overweight
// blinker, closing and geometry. It draws the editor's models and forwards the user's
// choices to the editor; the tab control shows one pane per tab, in the order "Setup Mech",
// "Armor and Internals", "Select Equipment", "Allocate Equipment", "Charts",
// "History and Usage". The windows of other subsystems see it as their DesignHost and are
// shown through the window registry (WindowOpeners).
//
// The implementation is split by concern:
//   frmMain.cpp          building the window, load, close, the editor's notifications
//   frmMainFile.cpp      New, Open, Search, Save, Save As, Exit and the save question
//   frmMainRecent.cpp    the recent-files menu
//   frmMainPrint.cpp     Print, Print Preview, Print Setup, Print Blank Sheet, Multi-Print,
//                        and the note of where a printout went
//   frmMainView.cpp      the tab control and the panes' views of the models

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

#include "design/widgets/DesignHost.h"
#include "editor/DesignEditor.h"
#include "rules/Pilots.h"

class QAction;
class QLabel;
class QMenu;
class QRect;
class QStatusBar;
class QTabWidget;
class QTimer;
class QtEditorDialogs;
class StatusNote;
class frmMainView;

class frmMain : public QMainWindow, public DesignHost {
    Q_OBJECT
public:
    // Creating the window runs its load (Form_Load).
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Places the window; all four values in twips at the resolution of its screen. Left
    // and top place the frame, width and height the client area. The window stands wholly
    // on its screen's free area where it fits (PlaceWindowOnScreen): moved up or left, and
    // made smaller, down to its least size, when the screen is too small.
    void Move(double left, double top, double width, double height);
    // The same on a free area given in global pixels (the screen's, in the first form).
    void Move(double left, double top, double width, double height, const QRect& available);
    // The least window size at which every pane shows all its controls without scrolling,
    // at every rules level (Move gives the window this size where the screen allows).
    QSize WholePanesSize();

    // The design editor the window shows.
    DesignEditor& Editor() { return editor_; }
    const DesignEditor& Editor() const { return editor_; }

    // Opens a file into the editor with the window disabled while it reads. It records
    // nothing else: File > Open and the recent-files menu remember the folder and the
    // recent file themselves; the search window's open remembers neither.
    bool OpenMech(const QString& fileName, bool quiet, QString& reason);

    // ---- the host of the windows of other subsystems ----
    QWidget* HostWidget() override { return this; }
    const Mech& CurrentDesign() const override { return editor_.CurrentMech(); }
    // OpenMech, not quiet.
    bool OpenDesignFile(const QString& path) override;
    // The pilot list of the program run (start-up reads it from the pilot file).
    PilotList& Pilots() override { return pilots_; }
    // The note takes the status bar's place (over the panels) until the next change of the
    // design, a later note or an empty one.
    void ShowJobNote(const QString& note) override;

    // ---- recent files ----
    void AddToMRU(const QString& path);
    void RefreshMRU();
    void UpdateMRU();
    void mnuFileRecent_Click(int index);

    // ---- file commands ----
    void mnuFileNew_Click();
    void mnuFileOpenNormal_Click();
    void mnuFileOpenSearch_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();

    // ---- print commands (record sheets of the window's design) ----
    void mnuFilePrint_Click();
    void mnuFilePrintPrev_Click();
    void mnuFilePrintSetup_Click();
    void mnuFilePrintBlankSheet_Click();
    // Shows the batch printing window through its opener.
    void mnuFileMultiPrint_Click();

    // ---- status bar ----
    // The text and tip a status panel shows.
    QString StatusPanelText(const QString& key) const;
    QString StatusPanelToolTip(const QString& key) const;
    // The whole text of the note the status bar shows (ShowJobNote); empty when none.
    QString StatusNoteText() const;
    void timerWeight_Timer();

    // "TempForm" marks a hidden instance: its close skips the save question and all
    // shutdown work.
    QString Tag;

    QTabWidget* SSTab1 = nullptr;
    QLabel* lblSaved = nullptr;
    QLabel* lblOverweight = nullptr;
    QTimer* timerWeight = nullptr;
    QStatusBar* sbarMain = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QMenu* mnuFileOpen = nullptr;
    QAction* mnuFileOpenNormal = nullptr;
    QAction* mnuFileOpenSearch = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileSaveMux = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintPrev = nullptr;
    QAction* mnuFilePrintSetup = nullptr;
    QAction* mnuFilePrintBlankSheet = nullptr;
    QAction* mnuFileMultiPrint = nullptr;
    // The recent-file entries; element 0 always exists (hidden when the list is empty).
    // Each entry's data() holds its full path (the entry's Tag).
    QList<QAction*> mnuFileRecent;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuAbout = nullptr;
    QAction* mnuAboutApp = nullptr;
    QAction* mnuAboutCredits = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Form_Load and Form_Unload.
    void Form_Load();
    bool Form_Unload();
    void buildMenus();
    void buildStatusBar();
    void buildPanes();
    QAction* createRecentEntry();
    // Runs a command; a failure that reaches it is reported under the command's name.
    void RunCommand(const QString& name, const std::function<void()>& command);
    // The editor's notifications.
    void editorChanged(EditorPane pane);
    void showStatus();

    // The save question before New, Open and Search: true when the command may go on.
    bool AskSaveBeforeDropping();
    bool SaveMechFile();
    // Writes the design to fileName with the window disabled.
    bool WriteMechFile(const QString& fileName);
    // Widens or heightens the window when its texts need more room than it has.
    void FitToContents();
    // Sizes each status panel for the widest text it is expected to show (or its present
    // text, when that is wider) in the font it has now; FitToContents when a width changed.
    void sizeStatusPanels();
    // The least width of the status bar: the seven panels side by side.
    int statusBarWidth() const;

    DesignEditor editor_;
    PilotList pilots_;
    QMap<QString, QLabel*> panels_;
    // What a finished job tells the user (where a printout went), in a room of its own after
    // the panels.
    StatusNote* jobNote_ = nullptr;
    frmMainView* view_ = nullptr;
    // The dialogs installed on the editor (after it: they go first).
    std::unique_ptr<QtEditorDialogs> dialogs_;
};
