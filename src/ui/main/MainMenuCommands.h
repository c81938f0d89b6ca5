#pragma once
// The main window's menu commands that export the design, open another window or run a
// tool: File > "Save as XM&L file", the game-server export "Save &MUX File",
// "&Convert V1 Mechs" and the hidden "WriteBVs" listing; the Options menu (cost and Battle
// Value breakdown, unit management, Battle Value calculator, preferences and the hidden
// info-box entry); Tools > "Battle Value Generator" and "Export Weapon Names"; About >
// the application and "Credits". None of them asks the save question or changes the
// design.
//
// The window installs them once at its load (InstallMainMenuCommands); the entries of
// the window's own menus (Save MUX, Tools, About) are taken over, the others are added.
// The cost breakdown, unit and Battle Value calculator windows of other subsystems are
// shown through the window registry (WindowOpeners); an entry whose window has no opener
// is disabled.

#include <QDialog>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class frmMain;

class MainMenuCommands : public QObject {
    Q_OBJECT
public:
    explicit MainMenuCommands(frmMain& window);

    // The commands of the given window (nullptr before InstallMainMenuCommands).
    static MainMenuCommands* Of(const frmMain& window);

    void mnuFileSaveXML_Click();
    void mnuFileSaveMux_Click();
    void mnuFileConvert_Click();
    void mnuFileWriteBVs_Click();
    void mnuOptionsSummary_Click();
    void mnuOptionsUnit_Click();
    void mnuOptionsBVCalc_Click();
    void mnuOptionsPref_Click();
    void mnuToolsBVGen_Click();
    void mnuToolsWeapNames_Click();
    void mnuAboutApp_Click();
    void mnuAboutCredits_Click();

    // What the preferences dialog's Done refreshes in the main window: the recent-files
    // menu, the slot colours, the design's weapon heat, the heat panels and the chart.
    static void RefreshAfterPreferences(frmMain& window);

    QAction* mnuFileSaveXML = nullptr;
    QAction* mnuFileConvert = nullptr;
    QAction* mnuFileWriteBVs = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionsSummary = nullptr;
    QAction* mnuOptionsUnit = nullptr;
    QAction* mnuOptionsSep1 = nullptr;
    QAction* mnuOptionsBVCalc = nullptr;
    QAction* mnuOptionsSep2 = nullptr;
    QAction* mnuOptionsPref = nullptr;
    QAction* mnuOptionsShowInfo = nullptr;
    QAction* mnuToolsBVGen = nullptr;
    QAction* mnuToolsWeapNames = nullptr;

    // The conversion dialog: created at its first showing and kept (hidden) afterwards,
    // so that it reopens with its last choices.
    QDialog* ConvertWindow() const { return convertWindow_; }

private:
    frmMain& window_;
    QPointer<QDialog> convertWindow_;
};

// Builds the commands into the window's menus (once per window).
void InstallMainMenuCommands(frmMain& window);
