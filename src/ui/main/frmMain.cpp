#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/Twips.h"
#include "design/HeadlessMechWindow.h"
#include "design/Mech.h"
#include "rules/Credits.h"
#include "rules/Vocabulary.h"
#include "ui/main/MainMenuCommands.h"
#include "ui/main/frmMainView.h"

bool gBatchMode = false;

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    for (int loc = 0; loc < kLocationCount; ++loc)
        grids_[loc] = std::make_unique<MechCritLocation>(loc, HeadlessMechWindow::SlotCountOf(loc));
    buildMenus();
    InstallMainMenuCommands(*this);
    buildStatusBar();
    buildPanes();
    ConnectSetupHandlers();
    Form_Load();
}

frmMain::~frmMain() = default;

// ---- building the window ---------------------------------------------------------------

void frmMain::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto addEntry = [this](QMenu* menu, const QString& caption, const char* name, void (frmMain::*slot)()) {
        auto* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (slot) {
            const QString command = QString::fromLatin1(name) + QStringLiteral("_Click");
            connect(action, &QAction::triggered, this,
                    [this, command, slot] { RunCommand(command, [this, slot] { (this->*slot)(); }); });
        }
        return action;
    };
    mnuFileNew = addEntry(mnuFile, QStringLiteral("&New"), "mnuFileNew", &frmMain::mnuFileNew_Click);
    mnuFileOpen = mnuFile->addMenu(QStringLiteral("&Open"));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileOpenNormal = addEntry(mnuFileOpen, QStringLiteral("Standard Open"), "mnuFileOpenNormal",
                                 &frmMain::mnuFileOpenNormal_Click);
    mnuFileOpenSearch = addEntry(mnuFileOpen, QStringLiteral("S&earch"), "mnuFileOpenSearch",
                                 &frmMain::mnuFileOpenSearch_Click);
    // Search stays unavailable until the search window is installed.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFileOpenSearch->setEnabled(HasSearchWindow()); });
    mnuFileSave = addEntry(mnuFile, QStringLiteral("&Save"), "mnuFileSave", &frmMain::mnuFileSave_Click);
    mnuFileSaveAs =
        addEntry(mnuFile, QStringLiteral("Save &As"), "mnuFileSaveAs", &frmMain::mnuFileSaveAs_Click);
    // The game-server export: shown with the "Mux Saving" switch; its command comes with
    // the export commands.
    mnuFileSaveMux = addEntry(mnuFile, QStringLiteral("Save &MUX File"), "mnuFileSaveMux", nullptr);
    mnuFileSaveMux->setVisible(false);
    mnuFile->addSeparator();
    mnuFileExit = addEntry(mnuFile, QStringLiteral("Exit"), "mnuFileExit", &frmMain::mnuFileExit_Click);
    // Element 0 of the recent entries exists from the start, hidden, with an empty caption.
    mnuFileRecent.append(createRecentEntry());

    mnuTools = menuBar()->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuTools->menuAction()->setVisible(false);
    mnuAbout = menuBar()->addMenu(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAboutApp = addEntry(mnuAbout, QStringLiteral("The App"), "mnuAboutApp", nullptr);
    mnuAboutCredits = addEntry(mnuAbout, QStringLiteral("Credits"), "mnuAboutCredits", nullptr);
}

QAction* frmMain::createRecentEntry() {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("mnuFileRecent"));
    action->setVisible(false);
    connect(action, &QAction::triggered, this, [this, action] {
        const int index = mnuFileRecent.indexOf(action);
        if (index >= 0)
            RunCommand(QStringLiteral("mnuFileRecent_Click"), [this, index] { mnuFileRecent_Click(index); });
    });
    // The entries stand directly above Exit.
    mnuFile->insertAction(mnuFileExit, action);
    return action;
}

void frmMain::buildStatusBar() {
    struct Panel {
        const char* key;
        const char* text;
        const char* tip;
    };
    static const Panel kPanels[] = {
        {"colTotalTonnage", "Tons: 0", "Total designed tonnage"},
        {"colFreeTonnage", "Free Tons: 0", "Free tonnage"},
        {"colMaxHeat", "Max Heat: 0", "Maximum heat generated (including movement)"},
        {"colHeatDissipate", "Heat Dissipation: 0", "Total heat dissipation"},
        {"colFreeSlots", "Crits Free: 0", "Free critical slots"},
        {"colBV", "BV: 0", "Battle Value"},
        {"colCost", "Cost: 0", "Total cost in C-Bills"},
    };
    sbarMain = statusBar();
    sbarMain->setObjectName(QStringLiteral("sbarMain"));
    sbarMain->setSizeGripEnabled(false);
    for (const Panel& p : kPanels) {
        auto* label = new QLabel(QString::fromLatin1(p.text), sbarMain);
        label->setObjectName(QString::fromLatin1(p.key));
        label->setToolTip(QString::fromLatin1(p.tip));
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(label->sizeHint().width());
        // Panels size to their text so that no total is cut off.
        sbarMain->addWidget(label);
        panels_.insert(QString::fromLatin1(p.key), label);
    }
    timerWeight = new QTimer(this);
    timerWeight->setObjectName(QStringLiteral("timerWeight"));
    timerWeight->setInterval(750);
    connect(timerWeight, &QTimer::timeout, this, &frmMain::timerWeight_Timer);
}

void frmMain::buildPanes() {
    view_ = new frmMainView(*this);
    setCentralWidget(view_);
    SSTab1 = view_->tabs();
    lblSaved = view_->savedLabel();
    lblOverweight = view_->overweightLabel();
    connect(this, &frmMain::modelsChanged, view_, &frmMainView::refresh);
    for (int loc = 0; loc < kLocationCount; ++loc)
        grids_[loc]->SetChangeHandler([this](CritGridEvent, int) { view_->gridsChanged(); });
}

void frmMain::Move(double left, double top, double width, double height) {
    const QScreen* s = screen();
    move(TwipsToPixelsX(left, s), TwipsToPixelsY(top, s));
    // The client area is the twips size at the screen's resolution, but never smaller than
    // what the panes, menus and status bar need to show their texts whole.
    QSize wanted(TwipsToPixelsX(width, s), TwipsToPixelsY(height, s));
    resize(wanted.expandedTo(minimumSizeHint()));
}

void frmMain::FitToContents() {
    const QSize needed = minimumSizeHint();
    if (width() < needed.width() || height() < needed.height()) resize(size().expandedTo(needed));
}

// ---- document state --------------------------------------------------------------------

Mech& frmMain::CurrentMech() {
    if (!currentMech_) {
        currentMech_ = std::make_unique<Mech>();
        currentMech_->SetParentWindow(this);
    }
    return *currentMech_;
}

Mech& frmMain::PlaceNewMech() {
    currentMech_.reset();
    return CurrentMech();
}

void frmMain::SetNewDesignDefaults() {
    Mech& mech = CurrentMech();
    mech.SetTechBase(0);
    mech.SetTechLevel(1);
    mech.SetTonnage(20);
    mech.SetWalking(1);
    mech.SetCockpitType(0);
}

void frmMain::SetSaved(bool saved) {
    isSaved_ = saved;
    if (lblSaved) {
        lblSaved->setText(saved ? QStringLiteral("Saved") : QStringLiteral("Not Saved"));
        // 0x00FF00 green, 0x0000FF red (stored as 0x00BBGGRR).
        lblSaved->setStyleSheet(saved ? QStringLiteral("color: #00ff00;")
                                      : QStringLiteral("color: #ff0000;"));
    }
}

MechCritLocation& frmMain::CritLocation(int index) {
    if (index < 0 || index >= kLocationCount)
        throw std::out_of_range("CritLocation: body location outside 0-7");
    return *grids_[index];
}

void frmMain::ShowOmniControlValues(const OmniControlValues& v) {
    {
        ScopedFlag<bool> busy(isBusy_, true);
        setup.spinHS.value = v.heatSinks;
        setup.lblNumHS.caption = QString::number(v.heatSinks);
        setup.spinJumping.value = v.jumpMP;
        setup.lblJumping.caption = QString::number(v.jumpMP);
        for (int i = 0; i < 7; ++i)
            armor.cmboCASE[i].index =
                ComboIndexOrFirst(gGetCASEName(qint16(v.caseTypes[i]), false), armor.cmboCASE[i].items);
        setup.cmboPhysicals.index =
            ComboIndexOrFirst(gGetPhysicalName(qint16(v.physicalType)), setup.cmboPhysicals.items);
        setup.CBoxPhysicals[0].value = v.laPhysical;
        setup.CBoxPhysicals[1].value = v.raPhysical;
        setup.cmboTargSystemType.index =
            ComboIndexOrFirst(gGetTargSysName(qint16(v.targSysType)), setup.cmboTargSystemType.items);
        setup.cmboArtemisLRM.index =
            ComboIndexOrFirst(gGetArtemisName(qint16(v.artemisLRM)), setup.cmboArtemisLRM.items);
        setup.cmboArtemisSRM.index =
            ComboIndexOrFirst(gGetArtemisName(qint16(v.artemisSRM)), setup.cmboArtemisSRM.items);
    }
    {
        ScopedFlag<bool> busy(isBusy_, true);
        for (int i = 0; i < 4; ++i) {
            setup.CBoxLAActs[i].value = v.laActuators[i];
            setup.CBoxRAActs[i].value = v.raActuators[i];
        }
    }
    emit modelsChanged();
}

// ---- load and unload -------------------------------------------------------------------

void frmMain::Form_Load() {
    DebugTrace(QString());
    DebugTrace(QStringLiteral("***Loading main form***"));
    DebugTrace(QString());
    armor.CBoxBalanceArmor.value = true;
    isBusy_ = true;
    ResetControls();
    ResetLocationMechs();
    UpdateCritColors(false);
    SSTab1->setCurrentIndex(2);
    SetupCritDiagram();
    PlaceNewMech();
    SetNewDesignDefaults();
    ResetLocationMechs();
    SSTab1->setCurrentIndex(0);
    isBusy_ = false;
    SelectPreferredValues(false);
    RefreshWeapons();
    UpdateAllTonnages(false);
    mnuAboutApp->setText(AppTitle());
    gLastDir = ReadLastDir(zAddBackslash(AppPaths::programFolder()));
    setWindowTitle(AppTitle());
    if (!gBatchMode) PaintCorrectPicture(false);
    if (!gCreditsLoaded) mnuAboutCredits->setEnabled(false);
    mnuFileSaveMux->setVisible(TParamPresent(QStringLiteral("Mux Saving")));
    mnuTools->menuAction()->setVisible(TParamPresent(QStringLiteral("Show Tools")));
    SetSaved(true);
    chartRegions_ = {qMakePair(qint32(0), QString())};
    if (gSettings.UseHTAL) armor.showHTAL = true;
    emit modelsChanged();
}

void frmMain::SelectPreferredValues(bool withMod) {
    SelectComboText(gSettings.DefaultTechBase, setup.cmboTechBase);
    SelectComboText(QString::number(gSettings.DefaultTechLevel), setup.cmboTechLevel);
    SelectComboText(gSettings.DefaultMechType, setup.cmboMechType);
    if (withMod) SelectComboText(QStringLiteral("No mods"), setup.cmboMechMod);
}

bool frmMain::Form_Unload() {
    if (Tag != QLatin1String("TempForm")) {
        if (!isSaved_) {
            const MsgResult answer = Services().message(
                QStringLiteral("This mech is unsaved, would you like to save it before exiting?"),
                QStringLiteral("Save?"), MsgButtons::YesNoCancel, MsgIcon::Question);
            if (answer == MsgResult::Cancel) return false;
            if (answer == MsgResult::Yes && !SaveMechFile()) return false;
        }
        // From here on failures are passed over and the next step runs.
        // Every other window goes first, the last opened first; hidden main-window instances
        // belong to the windows that made them and are left alone.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            QWidget* w = *it;
            if (w == this || qobject_cast<frmMain*>(w) || !w->isVisible()) continue;
            w->close();
        }
        const QScreen* s = screen();
        const QPoint position = pos();
        StoreMainWindowSettings(qint32(std::lround(PixelsToTwipsY(position.y(), s))),
                                qint32(std::lround(PixelsToTwipsX(position.x(), s))), gLastDir);
        FreeChartRegions();
        CloseLog();
    }
    currentMech_.reset();
    gridMechs_.fill(nullptr);
    return true;
}

void frmMain::RunCommand(const QString& name, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // A failure inside a rules calculation ends the command; the window stays usable.
        isLoadingFile_ = false;
        setEnabled(true);
        ReportError(name, true, true, ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    bool unload = false;
    RunCommand(QStringLiteral("Form_Unload"), [this, &unload] { unload = Form_Unload(); });
    if (!unload) {
        event->ignore();
        return;
    }
    timerWeight->stop();
    QMainWindow::closeEvent(event);
}
