/*
 * Adds the File exports, the conversion, the Options menu and the Tools entries to the main
 * window's menus, and handles them along with the window's Save Mux and About entries. One
 * MainMenuCommands object, a child of the window, serves each window. It records itself in a
 * window property, which Of reads and InstallMainMenuCommands checks, so a second install does
 * nothing. The handlers work on the window's editor and current mech and run their dialogs
 * modally. The export dialogs start in the global last folder, which a successful XML export
 * updates.
 */
#include "ui/main/MainMenuCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/FileDialogs.h"
#include "common/Log.h"
#include "common/Progress.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/ScopedDisabled.h"
#include "design/Mech.h"
#include "design/widgets/WindowOpeners.h"
#include "files/BVListing.h"
#include "files/ExportNames.h"
#include "files/MechListingReader.h"
#include "files/MechMux.h"
#include "files/MechXml.h"
#include "files/WeaponNameList.h"
#include "files/widgets/frmConvertLog.h"
#include "files/widgets/frmConvertV1.h"
#include "rules/BVData.h"
#include "rules/BVGenerator.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmCredits.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmPref.h"

namespace {

// An action owned by owner, with its object name set.
QAction* entry(QObject* owner, const QString& caption, const char* name) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A separator action, named like the other entries.
QAction* separator(QObject* owner, const char* name) {
    QAction* action = entry(owner, QString(), name);
    action->setSeparator(true);
    return action;
}

// The folder part of a path without its final separator.
QString folderOf(const QString& path) {
    // A returned "C:\Mechs\" becomes "C:\Mechs"; a one-character folder such as "/" is kept.
    QString folder = zGetPathFromFile(path);
    while (folder.size() > 1 && zIsPathSeparator(folder.back())) folder.chop(1);
    return folder;
}

// The window property that holds this object's pointer.
const char* const kCommandsProperty = "mainMenuCommands";

}  // namespace

MainMenuCommands::MainMenuCommands(frmMain& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("MainMenuCommands"));
    // Stored as a QObject pointer so that Of can qobject_cast it back.
    window.setProperty(kCommandsProperty, QVariant::fromValue(static_cast<QObject*>(this)));

    // File: the exports stand after "Save As", the conversion and the listing after them.
    QMenu* file = window.mnuFile;
    mnuFileSaveXML = entry(&window, QStringLiteral("Save as XM&L file"), "mnuFileSaveXML");
    // insertAction places the entry before Save Mux.
    file->insertAction(window.mnuFileSaveMux, mnuFileSaveXML);
    const QList<QAction*> fileActions = file->actions();
    const int muxAt = fileActions.indexOf(window.mnuFileSaveMux);
    // The entry after Save Mux, or null when Save Mux is last, in which case insertAction appends.
    QAction* afterMux = muxAt >= 0 && muxAt + 1 < fileActions.size() ? fileActions.at(muxAt + 1) : nullptr;
    mnuFileConvert = entry(&window, QStringLiteral("&Convert V1 Mechs"), "mnuFileConvert");
    mnuFileWriteBVs = entry(&window, QStringLiteral("WriteBVs"), "mnuFileWriteBVs");
    mnuFileWriteBVs->setVisible(false);  // nothing shows it
    // Both go before afterMux, so they follow Save Mux in the order Convert, WriteBVs.
    file->insertAction(afterMux, mnuFileConvert);
    file->insertAction(afterMux, mnuFileWriteBVs);

    // Options, between File and Tools.
    mnuOptions = new QMenu(QStringLiteral("&Options"), &window);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // Inserting before the Tools menu's action places Options directly before Tools.
    window.menuBar()->insertMenu(window.mnuTools->menuAction(), mnuOptions);
    mnuOptionsSummary = entry(&window, QStringLiteral("&Cost/BV Breakdown"), "mnuOptionsSummary");
    mnuOptionsUnit = entry(&window, QStringLiteral("&Unit Management"), "mnuOptionsUnit");
    mnuOptionsUnit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuOptionsSep1 = separator(&window, "mnuOptionsSep1");
    mnuOptionsBVCalc = entry(&window, QStringLiteral("&Battle Value Calculator"), "mnuOptionsBVCalc");
    mnuOptionsSep2 = separator(&window, "mnuOptionsSep2");
    mnuOptionsPref = entry(&window, QStringLiteral("&Preferences"), "mnuOptionsPref");
    mnuOptionsShowInfo = entry(&window, QStringLiteral("Show &Info Box"), "mnuOptionsShowInfo");
    mnuOptionsShowInfo->setVisible(false);  // nothing shows it
    mnuOptions->addActions({mnuOptionsSummary, mnuOptionsUnit, mnuOptionsSep1, mnuOptionsBVCalc,
                            mnuOptionsSep2, mnuOptionsPref, mnuOptionsShowInfo});
    // The shortcut works while the menu is closed.
    window.addAction(mnuOptionsUnit);

    // Tools (visible with the "Show Tools" switch, set by the window's load).
    mnuToolsBVGen = entry(&window, QStringLiteral("Battle Value Generator"), "mnuToolsBVGen");
    mnuToolsWeapNames = entry(&window, QStringLiteral("Export Weapon Names"), "mnuToolsWeapNames");
    window.mnuTools->addActions({mnuToolsBVGen, mnuToolsWeapNames});

    // Connects an action's triggered signal to a member handler of this object.
    auto on = [this](QAction* action, void (MainMenuCommands::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(mnuFileSaveXML, &MainMenuCommands::mnuFileSaveXML_Click);
    on(window.mnuFileSaveMux, &MainMenuCommands::mnuFileSaveMux_Click);
    on(mnuFileConvert, &MainMenuCommands::mnuFileConvert_Click);
    on(mnuFileWriteBVs, &MainMenuCommands::mnuFileWriteBVs_Click);
    on(mnuOptionsSummary, &MainMenuCommands::mnuOptionsSummary_Click);
    on(mnuOptionsUnit, &MainMenuCommands::mnuOptionsUnit_Click);
    on(mnuOptionsBVCalc, &MainMenuCommands::mnuOptionsBVCalc_Click);
    on(mnuOptionsPref, &MainMenuCommands::mnuOptionsPref_Click);
    on(mnuToolsBVGen, &MainMenuCommands::mnuToolsBVGen_Click);
    on(mnuToolsWeapNames, &MainMenuCommands::mnuToolsWeapNames_Click);
    on(window.mnuAboutApp, &MainMenuCommands::mnuAboutApp_Click);
    on(window.mnuAboutCredits, &MainMenuCommands::mnuAboutCredits_Click);

    WindowOpeners::BindEntry(mnuOptionsSummary, SubsystemWindow::Summary);
    WindowOpeners::BindEntry(mnuOptionsUnit, SubsystemWindow::Unit);
    WindowOpeners::BindEntry(mnuOptionsBVCalc, SubsystemWindow::BVCalc);
}

MainMenuCommands* MainMenuCommands::Of(const frmMain& window) {
    // Null when no commands object has been installed on the window.
    return qobject_cast<MainMenuCommands*>(window.property(kCommandsProperty).value<QObject*>());
}

// ---- File ----------------------------------------------------------------------------------

void MainMenuCommands::mnuFileSaveXML_Click() {
    // Only a saved mech may be exported.
    if (!window_.Editor().IsSaved()) {
        Services().message(QStringLiteral("You can not export an unsaved mech."),
                           QStringLiteral("Unable to export"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    Mech& mech = window_.Editor().CurrentMech();
    const QString defaultName =
        XmlExportDefaultName(mech.MechModel(), mech.MechName(), mech.IsOmniMech(), mech.CurrentConfig());
    CommonDialog dialog;
    const QString path =
        zShowSaveDialog(dialog, QStringLiteral("Save XML Mech"), QStringLiteral("XML Files (*.xml)|*.xml"),
                        std::nullopt, defaultName, gLastDir, kDlgHideReadOnly);
    if (path.isEmpty()) return;
    // An existing file is overwritten only after a Yes.
    if (TFileExists(path) &&
        Services().message(QStringLiteral("Overwrite existing file?"), QStringLiteral("Overwrite?"),
                           MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    QString error;
    if (!SaveMechXML(mech, path, &error)) {
        Services().message(
            QStringLiteral("The mech could not be exported to ") + path + QStringLiteral(".\r\n\r\n") + error,
            QStringLiteral("Unable to export"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // The folder is remembered only after a successful export.
    gLastDir = zGetPathFromFile(path);
    Services().message(QStringLiteral("Mech exported to ") + path, AppTitle());
}

void MainMenuCommands::mnuFileSaveMux_Click() {
    // The game-server file is refused for the same reasons as a mech file.
    if (!window_.Editor().Document().CheckSaveable()) return;
    Mech& mech = window_.Editor().CurrentMech();
    CommonDialog dialog;
    const QString path = zShowSaveDialog(
        dialog, QStringLiteral("Save Mech"), QStringLiteral("All Files (*.*)|*.*"), std::nullopt,
        MuxExportDefaultName(mech.MechModel(), mech.MechName()), gLastDir, kDlgHideReadOnly);
    if (path.isEmpty()) return;
    if (TFileExists(path) &&
        Services().message(QStringLiteral("Overwrite existing mech?"), QStringLiteral("Overwrite?"),
                           MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    // The window stays disabled while the file is written.
    ScopedDisabled disabled(window_);
    SaveMUXFile(mech, path);
}

void MainMenuCommands::mnuFileConvert_Click() {
    // Created once as a child of the window and reused on later clicks, so the same dialog object
    // comes back each time.
    if (!convertWindow_) convertWindow_ = new frmConvertV1(&window_);
    convertWindow_->exec();
}

void MainMenuCommands::mnuFileWriteBVs_Click() {
    CommonDialog dialog;
    // Any file may be chosen; only its folder is used.
    const QString chosen =
        zShowOpenDialog(dialog, QStringLiteral("Open"), std::nullopt, std::nullopt, std::nullopt, gLastDir);
    if (chosen.isEmpty()) return;
    const QString folder = folderOf(chosen);
    // An empty folder stops the run.
    if (folder.isEmpty()) return;
    {
        // This block ends before the message, so the window is enabled again and the cursor
        // restored first.
        ScopedDisabled disabled(window_);
        ScopedBusyCursor busy;
        Progress progress;
        // Each reported count is shown in the window title.
        WriteBVListing(folder, ReadMechListingEntry, &progress, [this](qint32 count) {
            window_.setWindowTitle(QString::number(count) + QStringLiteral(" done..."));
        });
    }
    Services().message(QStringLiteral("Done"), AppTitle());
}

// ---- Options -------------------------------------------------------------------------------

void MainMenuCommands::mnuOptionsSummary_Click() { WindowOpeners::Open(SubsystemWindow::Summary, window_); }
void MainMenuCommands::mnuOptionsUnit_Click() { WindowOpeners::Open(SubsystemWindow::Unit, window_); }
void MainMenuCommands::mnuOptionsBVCalc_Click() { WindowOpeners::Open(SubsystemWindow::BVCalc, window_); }

// Redraws what the preferences affect: the recent-file list and the critical colours, then
// recomputes the weapon heat before the heat data and the chart are drawn. The value written into
// heat is not used here.
void MainMenuCommands::RefreshAfterPreferences(frmMain& window) {
    DesignEditor& editor = window.Editor();
    editor.Document().RefreshMRU();
    editor.UpdateCritColors(true);
    qint16 heat = 0;
    editor.CurrentMech().CalcWeaponHeat(true, true, heat);
    editor.UpdateHeatData();
    editor.GenerateChart();
}

void MainMenuCommands::mnuOptionsPref_Click() {
    frmPref pref(&window_);
    frmMain& main = window_;
    // The callback holds the window by reference and runs only while the dialog is open.
    pref.MainFormRefresh = [&main] { RefreshAfterPreferences(main); };
    pref.exec();
}

// ---- Tools ---------------------------------------------------------------------------------

void MainMenuCommands::mnuToolsBVGen_Click() {
    CommonDialog dialog;
    const QString path = zShowSaveDialog(
        dialog, QStringLiteral("Save"), QStringLiteral("Bin files (*.bin)|*.bin"), std::nullopt,
        QString::fromLatin1(kBVDataFileName), zAddBackslash(AppPaths::writableFolder()), kDlgHideReadOnly);
    if (path.isEmpty()) return;
    QString error;
    if (!MakeBVDataFile(path, &error)) {
        // A failure is reported with MakeBVDataFile's message, and Done is not shown.
        ReportErrorAlt(QStringLiteral("MakeBV"), true, true, ErrorInfo{kErrPathFileAccess, error});
        return;
    }
    Services().message(QStringLiteral("Done"), AppTitle());
}

void MainMenuCommands::mnuToolsWeapNames_Click() {
    QString error;
    // Writes to a fixed name in the writable folder without asking.
    if (!WriteWeaponNameList(AppPaths::writablePath(QString::fromLatin1(kWeaponNameListFileName)), &error)) {
        ReportError(QStringLiteral("mnuToolsWeapNames_Click"), true, true,
                    ErrorInfo{kErrPathFileAccess, error});
        return;
    }
    Services().message(QStringLiteral("Done"), AppTitle());
}

// ---- About ---------------------------------------------------------------------------------

void MainMenuCommands::mnuAboutApp_Click() {
    frmAbout about(&window_);
    about.exec();
}

void MainMenuCommands::mnuAboutCredits_Click() {
    frmCredits credits(&window_);
    // The credits are started before the dialog runs modally.
    credits.StartCredits();
    credits.exec();
}

void InstallMainMenuCommands(frmMain& window) {
    // Installs at most once per window; the new object is owned by the window.
    if (!MainMenuCommands::Of(window)) new MainMenuCommands(window);
}
