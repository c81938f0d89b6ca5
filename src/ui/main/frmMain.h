#pragma once
// The main window. It owns the current design (CurrentMech) and the eight critical-slot
// grid models in which that design's slot layout lives, and implements the window
// services (MechWindow) through which the design reaches those grids. The state of every
// design control is kept in the pane models (PaneModels.h); the tab control shows one
// pane per tab, in the order "Setup Mech", "Armor and Internals", "Select Equipment",
// "Allocate Equipment", "Charts", "History and Usage".
//
// The implementation is split by concern:
//   frmMain.cpp          load, close, document state, window services, tabs
//   frmMainOpen.cpp      OpenMech and RefreshAllData
//   frmMainReset.cpp     ResetAllData, ResetLocationMechs, ResetControls and the
//                        new-design helpers of the setup code
//   frmMainSetup.cpp     the design-attribute handlers, UpdateAvailableTech and the slot
//                        layout helpers the document operations call
//   frmMainFile.cpp      New, Open, Search, Save, Save As, Exit and the save question
//   frmMainRecent.cpp    the recent-files menu
//   frmMainOmniLock.cpp  the OmniMech control locking
//   frmMainStatus.cpp    status bar, totals, overweight blinker and combo helpers
//   frmMainView.cpp      the tab control and the panes' read-only views of the models

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "design/MechCritLocation.h"
#include "design/MechWindow.h"
#include "ui/main/PaneModels.h"

class Mech;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTimer;
class frmMainView;

// True while a batch window drives hidden main windows; their load leaves the armor
// picture unpainted.
extern bool gBatchMode;

class frmMain : public QMainWindow, public MechWindow {
    Q_OBJECT
public:
    // Creating the window runs its load (Form_Load).
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Places the window; all four values in twips at the resolution of its screen. Left
    // and top place the frame, width and height the client area.
    void Move(double left, double top, double width, double height);

    // ---- document state ----
    // The current design; reading it while none is held creates a new one first.
    Mech& CurrentMech();
    bool IsBusy() const override { return isBusy_; }
    void SetIsBusy(bool busy) override { isBusy_ = busy; }
    bool IsLoadingFile() const { return isLoadingFile_; }
    void SetIsLoadingFile(bool loading) { isLoadingFile_ = loading; }
    bool IsSaved() const { return isSaved_; }
    // The only writer of the saved flag; also sets lblSaved ("Saved" green, "Not Saved" red).
    void SetSaved(bool saved);
    bool IsQuietLoad() const { return isQuietLoad_; }

    // ---- window services of the design ----
    MechCritLocation& CritLocation(int index) override;
    void ShowOmniControlValues(const OmniControlValues& values) override;
    // The central refresh of an accepted design change (with the component tonnages
    // recomputed).
    void UpdateAllTonnages() override { UpdateAllTonnages(true); }
    void UpdateAllTonnages(bool recalc);
    void UpdateHeatData();

    // ---- opening, new design, grid binding ----
    bool OpenMech(const QString& fileName, bool quiet, QString& reason);
    void RefreshAllData() override;
    void ResetLocationMechs();
    // The design each grid reads its captions from (set by ResetLocationMechs).
    const Mech* GridMech(int location) const { return gridMechs_.at(location); }

    // ---- recent files ----
    void AddToMRU(const QString& path);
    void RefreshMRU();
    void UpdateMRU();
    void mnuFileRecent_Click(int index);

    // ---- OmniMech control locking ----
    void LockOmniControls();
    void LockOmniControls2();
    void UnLockOmniControls();
    void SetCritsOmniLocked(bool locked);

    // ---- file commands ----
    void mnuFileNew_Click();
    void mnuFileOpenNormal_Click();
    void mnuFileOpenSearch_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    // The window that File > Search shows, given this window as its owner. Until the
    // search window is installed the Search entry stays disabled.
    static void SetSearchWindowOpener(std::function<void(frmMain&)> opener);
    static bool HasSearchWindow();

    // ---- status bar and helpers ----
    QString StatusPanelText(const QString& key) const;
    QString StatusPanelToolTip(const QString& key) const;
    bool TSearchCombo(const QString& text, const ComboModel& combo, int& index) const;
    void SelectComboText(const QString& text, ComboModel& combo);
    void GenTotalCostAndBV();
    void timerWeight_Timer();
    void RefreshAllCrits();
    void RefreshAllCritStatus(bool on);
    // The two text-box helpers of the window: a text box's contents made numeric, and a
    // text box kept within an up-down control's limits.
    static void CheckValidText(TextModel& box);
    static void ClampTextToSpin(TextModel& box, SpinModel& spin);

    // ---- operations of the neighbouring panes that the document operations call ----
    void RefreshSelectedWeapons();
    void RefreshWeapons();
    void ClearWeapons(bool refresh);
    void CountFreeSlots();
    void DisplayWeightClass();
    void UpdateAvailableTech();
    void UpdateCritColors(bool repaint);
    void PaintCorrectPicture(bool flag = false);
    void ResetArmorLocSelection();
    void GenerateChart();
    void CalcChartData();
    void RedrawChart();
    void FreeChartRegions();
    void RefreshHistoryData();
    void ResetHistoryData();
    void LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount);
    QList<int> GetSuperchargerLocations() const;
    void CheckCASE();
    void CheckCorrectHSCount();

    // ---- the pane models ----
    SetupPaneModel setup;
    ArmorPaneModel armor;
    EquipmentPaneModel equipment;
    CritPaneModel crits;
    ChartPaneModel chart;
    HistoryPaneModel history;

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
    // The recent-file entries; element 0 always exists (hidden when the list is empty).
    // Each entry's data() holds its full path (the entry's Tag).
    QList<QAction*> mnuFileRecent;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuAbout = nullptr;
    QAction* mnuAboutApp = nullptr;
    QAction* mnuAboutCredits = nullptr;

signals:
    // The models changed; the pane views redraw.
    void modelsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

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

    // A new design in CurrentMech with the window as its owner (the old one released).
    Mech& PlaceNewMech();
    // TechBase 0, TechLevel 1, Tonnage 20, Walking 1, CockpitType 0.
    void SetNewDesignDefaults();
    // The preferred tech base, level and chassis type (and "No mods" when asked) selected
    // in their combos, so that their handlers apply them.
    void SelectPreferredValues(bool withMod);

    void ResetAllData();
    void ResetControls();
    void SetupCritDiagram();
    void ResetArmActuators();
    void ResetSupercharger();
    void ResetArmor();
    void ResetCockpit();
    void ResetHS();
    void ResetIS();
    void ResetTargSys();
    void ClearJJs();
    void ClearNSS(bool recount);
    void ClearTSM();
    void ResetArtemisSRM();
    void ResetArtemisLRM();
    // Takes every unit of a generic item off the grids and out of the unallocated rows.
    void removeGenericItemRows(const QString& code);
    void CaptionActuatorBoxes();
    // The attribute handlers of the setup pane.
    void ConnectSetupHandlers();
    void cmboTechBase_Click();
    void cmboTechLevel_Click();
    void cmboMechType_Click();
    void cmboMechMod_Click();

    // The save question before New, Open and Search: true when the command may go on.
    bool AskSaveBeforeDropping();
    bool SaveMechFile();
    // Checks 1 to 5 of a save; false after a refusal.
    bool CheckSaveable();
    // Writes the design to fileName; on success marks it saved, captions the window and
    // records the file as last folder and recent file.
    bool WriteMechFile(const QString& fileName);
    QString DefaultSaveName() const;
    void SetStatusPanel(const QString& key, const QString& text);
    // Widens or heightens the window when its texts need more room than it has.
    void FitToContents();

    std::unique_ptr<Mech> currentMech_;
    std::array<std::unique_ptr<MechCritLocation>, kLocationCount> grids_;
    std::array<const Mech*, kLocationCount> gridMechs_{};
    bool isBusy_ = false;
    bool isLoadingFile_ = false;
    bool isSaved_ = false;
    bool isQuietLoad_ = false;
    // Raised by UpdateAvailableTech: the tonnage refresh and the free-slot count hold back.
    bool suspendTonnages_ = false;
    bool suspendSlotCount_ = false;
    // Set when the last RefreshAllData ended in a reported failure.
    bool refreshFailed_ = false;
    QMap<QString, QLabel*> panels_;
    frmMainView* view_ = nullptr;
    // The chart's hit regions (one entry per drawn bar).
    QList<QPair<qint32, QString>> chartRegions_;
};
