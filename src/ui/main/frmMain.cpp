#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/WindowPlacement.h"
#include "common/widgets/ColorMapping.h"
#include "common/widgets/ScopedDisabled.h"
#include "common/widgets/StatusNote.h"
#include "common/widgets/Twips.h"
#include "design/Mech.h"
#include "design/widgets/WindowOpeners.h"
#include "rules/Credits.h"
#include "rules/Vocabulary.h"
#include "ui/main/MainMenuCommands.h"
#include "ui/main/QtEditorDialogs.h"
#include "ui/main/frmMainView.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();
    InstallMainMenuCommands(*this);
    buildStatusBar();
    buildPanes();
    connect(&editor_, &DesignEditor::paneChanged, this, &frmMain::editorChanged);
    connect(&editor_, &DesignEditor::captionChanged, this, &QWidget::setWindowTitle);
    connect(&editor_, &DesignEditor::recentFilesChanged, this, &frmMain::UpdateMRU);
    Form_Load();
}

frmMain::~frmMain() {
    // The grid widgets of the view draw the editor's grids: they go before the editor.
    delete view_;
}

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
    // Search and Multi-Print are available while their windows are registered.
    WindowOpeners::BindEntry(mnuFileOpenSearch, SubsystemWindow::Search);
    mnuFileSave = addEntry(mnuFile, QStringLiteral("&Save"), "mnuFileSave", &frmMain::mnuFileSave_Click);
    mnuFileSaveAs =
        addEntry(mnuFile, QStringLiteral("Save &As"), "mnuFileSaveAs", &frmMain::mnuFileSaveAs_Click);
    // The game-server export: shown with the "Mux Saving" switch; its command comes with
    // the export commands.
    mnuFileSaveMux = addEntry(mnuFile, QStringLiteral("Save &MUX File"), "mnuFileSaveMux", nullptr);
    mnuFileSaveMux->setVisible(false);
    // The print commands stand above the separator over the recent files; the export
    // commands add "&Convert V1 Mechs" and the hidden "WriteBVs" above them.
    mnuFilePrint = addEntry(mnuFile, QStringLiteral("Print"), "mnuFilePrint", &frmMain::mnuFilePrint_Click);
    mnuFilePrintPrev = addEntry(mnuFile, QStringLiteral("Print Preview"), "mnuFilePrintPrev",
                                &frmMain::mnuFilePrintPrev_Click);
    mnuFilePrintSetup = addEntry(mnuFile, QStringLiteral("Print Setup"), "mnuFilePrintSetup",
                                 &frmMain::mnuFilePrintSetup_Click);
    mnuFilePrintBlankSheet = addEntry(mnuFile, QStringLiteral("Print Blank Sheet"), "mnuFilePrintBlankSheet",
                                      &frmMain::mnuFilePrintBlankSheet_Click);
    mnuFileMultiPrint = addEntry(mnuFile, QStringLiteral("Multi-Print"), "mnuFileMultiPrint",
                                 &frmMain::mnuFileMultiPrint_Click);
    WindowOpeners::BindEntry(mnuFileMultiPrint, SubsystemWindow::MultiPrint);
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
    sbarMain = statusBar();
    sbarMain->setObjectName(QStringLiteral("sbarMain"));
    sbarMain->setSizeGripEnabled(false);
    for (const QString& key : StatusPanels::Keys()) {
        // Each panel is sized once for the widest text it is expected to show, so that the
        // bar, and the window, keep their width as the totals change.
        auto* label = new QLabel(editor_.Status().Text(key), sbarMain);
        label->setObjectName(key);
        label->setToolTip(StatusPanels::ToolTip(key));
        label->setFrameShape(QFrame::StyledPanel);
        sbarMain->addWidget(label);
        panels_.insert(key, label);
    }
    // The note of a job stands after the panels, in a room of its own.
    jobNote_ = new StatusNote(*sbarMain);
    sizeStatusPanels();
    timerWeight = new QTimer(this);
    timerWeight->setObjectName(QStringLiteral("timerWeight"));
    timerWeight->setInterval(750);
    connect(timerWeight, &QTimer::timeout, this, &frmMain::timerWeight_Timer);
}

void frmMain::buildPanes() {
    view_ = new frmMainView(editor_, this);
    setCentralWidget(view_);
    SSTab1 = view_->tabs();
    lblSaved = view_->savedLabel();
    lblOverweight = view_->overweightLabel();
    // The editor's dialogs: the grids' own over the panes, the others over the window.
    dialogs_ = std::make_unique<QtEditorDialogs>(this, view_);
    editor_.SetDialogs(dialogs_.get());
}

void frmMain::Move(double left, double top, double width, double height) {
    const QScreen* s = screen();
    Move(left, top, width, height, s != nullptr ? s->availableGeometry() : QRect());
}

void frmMain::Move(double left, double top, double width, double height, const QRect& available) {
    const QScreen* s = screen();
    // The frame's margins are known once the window exists on the platform.
    create();
    const QSize frame = frameGeometry().size() - size();
    // The client area is the twips size at the screen's resolution, but never smaller than
    // what the panes, menus and status bar need to show their texts whole.
    const QSize wanted(TwipsToPixelsX(width, s), TwipsToPixelsY(height, s));
    // Nor smaller than what shows every pane's controls without scrolling, at any rules
    // level, as far as the screen allows.
    QSize whole = WholePanesSize();
    if (available.isValid()) whole = whole.boundedTo(available.size() - frame);
    const QSize client = wanted.expandedTo(minimumSizeHint()).expandedTo(whole);
    // The whole window, its status bar included, on the screen's free area where it fits.
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    const QRect desired(QPoint(TwipsToPixelsX(left, s), TwipsToPixelsY(top, s)), client + frame);
    const QRect placed = PlaceWindowOnScreen(desired, least + frame, available);
    move(placed.topLeft());
    resize(placed.size() - frame);
}

QSize frmMain::WholePanesSize() {
    return view_->measureWithWholePanes([this] { return minimumSizeHint(); });
}

void frmMain::sizeStatusPanels() {
    // A hidden label made like the panels measures the texts (a panel's own size hint
    // cannot serve: it never falls below the minimum set here).
    QLabel measure(sbarMain);
    measure.setVisible(false);
    measure.setFrameShape(QFrame::StyledPanel);
    bool changed = false;
    for (auto it = panels_.cbegin(); it != panels_.cend(); ++it) {
        QLabel* panel = it.value();
        measure.setFont(panel->font());
        measure.ensurePolished();
        measure.setText(StatusPanels::WidestText(it.key()));
        const int widest = measure.sizeHint().width();
        measure.setText(panel->text());
        // A text beyond the widest expected one still shows whole.
        const int wanted = std::max(widest, measure.sizeHint().width());
        if (panel->minimumWidth() == wanted) continue;
        panel->setMinimumWidth(wanted);
        changed = true;
    }
    if (changed || minimumWidth() != statusBarWidth()) FitToContents();
}

int frmMain::statusBarWidth() const {
    // The status bar lays its panels out later, so their widths are added up here: the
    // bar's 2-pixel lead, 6 pixels before each panel and after the last. A job's note asks
    // for no room of its own: it takes what the window's width leaves beside the panels.
    int width = 2 + 6;
    for (const QLabel* panel : std::as_const(panels_)) width += panel->minimumWidth() + 6;
    return width;
}

void frmMain::showEvent(QShowEvent* event) {
    // The panels' font is settled once the window is shown.
    sizeStatusPanels();
    QMainWindow::showEvent(event);
}

void frmMain::FitToContents() {
    // The status bar's panels each need the width of their text in the running font; the
    // window is never narrower than all seven side by side (below that they would overlap).
    const int barWidth = statusBarWidth();
    setMinimumWidth(barWidth);
    const QSize needed = minimumSizeHint().expandedTo(QSize(barWidth, 0));
    if (width() < needed.width() || height() < needed.height()) resize(size().expandedTo(needed));
}

// ---- the editor's notifications -----------------------------------------------------------

void frmMain::editorChanged(EditorPane pane) {
    if (pane == EditorPane::Status || pane == EditorPane::All) {
        // A job's note names a sheet of the design as it was: a change takes it away.
        jobNote_->Show(QString());
        showStatus();
    }
    view_->refresh(pane);
}

void frmMain::showStatus() {
    for (auto it = panels_.cbegin(); it != panels_.cend(); ++it) {
        QLabel* panel = it.value();
        const QString text = editor_.Status().Text(it.key());
        if (panel->text() == text) continue;
        panel->setText(text);
    }
    sizeStatusPanels();
    lblSaved->setText(editor_.Status().SavedText());
    lblSaved->setStyleSheet(
        QStringLiteral("color: %1;").arg(ColorFromValue(qint32(editor_.Status().SavedColor())).name()));
    if (editor_.Status().IsOverweight()) {
        if (!timerWeight->isActive()) {
            timerWeight->start();
            lblOverweight->setVisible(true);
        }
    } else {
        timerWeight->stop();
        lblOverweight->setVisible(false);
    }
}

QString frmMain::StatusPanelText(const QString& key) const {
    const QLabel* panel = panels_.value(key);
    return panel ? panel->text() : QString();
}

QString frmMain::StatusPanelToolTip(const QString& key) const {
    const QLabel* panel = panels_.value(key);
    return panel ? panel->toolTip() : QString();
}

void frmMain::timerWeight_Timer() { lblOverweight->setVisible(!lblOverweight->isVisible()); }

bool frmMain::OpenMech(const QString& fileName, bool quiet, QString& reason) {
    ScopedDisabled disabled(*this);
    return editor_.OpenMech(fileName, quiet, reason);
}

// ---- load and unload -------------------------------------------------------------------

void frmMain::Form_Load() {
    DebugTrace(QString());
    DebugTrace(QStringLiteral("***Loading main form***"));
    DebugTrace(QString());
    editor_.LoadNewDesign();
    SSTab1->setCurrentIndex(0);
    mnuAboutApp->setText(AppTitle());
    gLastDir = ReadLastDir(zAddBackslash(AppPaths::programFolder()));
    setWindowTitle(editor_.Caption());
    editor_.PaintArmorPicture();
    if (!gCreditsLoaded) mnuAboutCredits->setEnabled(false);
    mnuFileSaveMux->setVisible(TParamPresent(QStringLiteral("Mux Saving")));
    mnuTools->menuAction()->setVisible(TParamPresent(QStringLiteral("Show Tools")));
    editorChanged(EditorPane::All);
}

bool frmMain::Form_Unload() {
    if (Tag != QLatin1String("TempForm")) {
        if (!editor_.IsSaved()) {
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
        editor_.FreeChartRegions();
        CloseLog();
    }
    return true;
}

void frmMain::RunCommand(const QString& name, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // A failure inside a rules calculation ends the command; the window stays usable.
        editor_.SetIsLoadingFile(false);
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
