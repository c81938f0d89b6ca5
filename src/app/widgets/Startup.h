#pragma once
// The start-up sequence: log, splash window, settings, the rules data files in their
// order, recent files, the main window placed and shown, and the file named on the
// command line. main() calls Main and then runs the event loop while a window is open.

#include <QPointer>
#include <QStringList>

class frmMain;
class frmSplash;

struct StartupResult {
    enum Outcome {
        Running,  // start-up went through (or failed after its report): run while a window is open
        Ended,    // a required data file failed, or the log could not be created: end at once
    };
    Outcome outcome = Running;
    int exitCode = 0;
    QPointer<frmMain> mainWindow;
    QPointer<frmSplash> splash;  // still open only when a failure left it up
};

// The main window's placement in twips (its left and top come from the settings).
inline constexpr int kMainWindowWidthTwips = 9240;
inline constexpr int kMainWindowHeightTwips = 7365;

// Runs the sequence with the program's own arguments.
StartupResult Main();
// The same with given arguments (the first after the program's name is the file to open).
StartupResult Main(const QStringList& arguments);

// Registers the windows of other subsystems that the main window's menus show: Search,
// Multi-Print, the cost and Battle Value breakdown, Unit Management and the Battle Value
// calculator (main() does it before Main).
void InstallSubsystemWindows();

// True while a visible top-level window is open (the event loop has something to run for).
bool AnyWindowOpen();
