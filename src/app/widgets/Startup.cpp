#include "app/widgets/Startup.h"

#include <QApplication>
#include <QWidget>
#include <exception>

#include "app/widgets/frmSplash.h"
#include "campaign/widgets/frmUnit.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/SubscriptError.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/Twips.h"
#include "print/widgets/SearchPrinting.h"
#include "print/widgets/frmMultiPrint.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/Credits.h"
#include "rules/Pilots.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"
#include "search/widgets/frmOpenMech.h"
#include "ui/main/frmMain.h"
#include "valuation/widgets/frmBVCalc.h"
#include "valuation/widgets/frmSummary.h"

namespace {

// Opens the file named on the command line into the main window.
bool OpenCommandLineMech(frmMain& window, const QString& path) {
    QString reason;
    return window.OpenMech(path, false, reason);
}

// Keeps the application from quitting while start-up opens and closes its windows (the
// splash may be clicked away before the main window exists); restores the setting after.
class QuitOnLastWindowGuard {
public:
    QuitOnLastWindowGuard() : previous_(QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~QuitOnLastWindowGuard() { QGuiApplication::setQuitOnLastWindowClosed(previous_); }

private:
    bool previous_;
};

// Ending at once after a required data file failed: the loader has shown its message;
// no window's unload handling runs and nothing more is written.
StartupResult endAtOnce(QPointer<frmSplash>& splash) {
    if (splash) delete splash.data();
    StartupResult result;
    result.outcome = StartupResult::Ended;
    result.exitCode = 1;
    return result;
}

}  // namespace

void InstallSubsystemWindows() {
    InstallSearchWindow(PrintHostSearchResult);
    InstallMultiPrintWindow();
    InstallSummaryWindow();
    InstallUnitWindow();
    InstallBVCalcWindow();
}

bool AnyWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() &&
            !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            return true;
    return false;
}

StartupResult Main() { return Main(QCoreApplication::arguments()); }

StartupResult Main(const QStringList& arguments) {
    StartupResult result;

    // 1. The log, recreated with its first line.
    if (!StartLog()) {
        // Without a log the program cannot keep its records; say where it failed and end.
        Services().message(QStringLiteral("Unable to create the log file \"") + gLogFile +
                               QStringLiteral("\". The program will now end."),
                           AppTitle(), MsgButtons::Ok, MsgIcon::Critical);
        result.outcome = StartupResult::Ended;
        result.exitCode = 1;
        return result;
    }

    QuitOnLastWindowGuard quitGuard;
    QPointer<frmSplash> splash;
    // 2. From here on a failure that a step does not handle itself is reported as "Main"
    //    and ends the sequence; the program lives on while a window is open.
    try {
        // 3. The splash window, given the chance to paint.
        splash = new frmSplash();
        splash->show();
        Services().processEvents();
        Services().processEvents();

        // 4. Settings.
        ReadINI(ScreenSizeTwips());

        // 5-7. The files without which the program cannot work.
        WeaponLoadProgress progress;
        if (splash) progress = splash->ProgressCallback();
        if (!LoadWeaponData(gWeapons, progress)) return endAtOnce(splash);
        if (!LoadArmorPlot()) return endAtOnce(splash);
        if (!LoadInternalPlot()) return endAtOnce(splash);

        // 8-11. The files whose failure only switches a feature off.
        gCreditsLoaded = TLoadCredits();
        LoadBVData();
        PilotList pilots;
        pilots.Load();
        InitCostConstants();

        // 12. The splash window goes (unless the user clicked it away already).
        if (splash) splash->close();

        // 13. Switches.
        gVerboseLog = TParamPresent(QStringLiteral("VerboseLog"));

        // 14. Recent files.
        LoadRecentFiles();

        // 15-17. The main window, placed, its recent-files menu built, shown.
        result.mainWindow = new frmMain();
        result.mainWindow->Pilots() = std::move(pilots);
        result.mainWindow->Move(gSettings.Left, gSettings.Top, kMainWindowWidthTwips, kMainWindowHeightTwips);
        result.mainWindow->UpdateMRU();
        result.mainWindow->show();

        // 18. The file named on the command line, taken as it stands.
        const QString commandLine = arguments.size() > 1 ? arguments.at(1) : QString();
        if (!commandLine.isEmpty()) {
            Services().message(QStringLiteral("Commandline: '") + commandLine + QLatin1Char('\''),
                               AppTitle());
            if (TFileExists(commandLine) && result.mainWindow &&
                OpenCommandLineMech(*result.mainWindow, commandLine)) {
                gLastDir = zGetPathFromFile(commandLine);
                result.mainWindow->AddToMRU(commandLine);
                result.mainWindow->UpdateMRU();
            }
        }
    } catch (const SubscriptError& e) {
        ReportError(QStringLiteral("Main"), true, true, ErrorInfo{e.number(), QString::fromUtf8(e.what())});
    } catch (const std::bad_alloc&) {
        ReportError(QStringLiteral("Main"), true, true, ErrorInfo{7, QStringLiteral("Out of memory")});
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Main"), true, true, ErrorInfo{kErrFileIO, QString::fromUtf8(e.what())});
    }
    result.splash = splash;
    return result;
}
