// The entries of the main window that show the windows of other subsystems: with the
// windows registered as start-up registers them, before or after the main window was
// built, each entry is enabled at once and shows its window modally over the main window.

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "MainWindowFixture.h"
#include "app/widgets/Startup.h"
#include "ui/main/MainMenuCommands.h"
#include "valuation/widgets/frmSummary.h"

namespace {

struct WindowEntry {
    const char* window;  // the class of the window shown
    const char* title;
    QAction* (*entry)(frmMain&);
};

const WindowEntry kEntries[] = {
    {"frmOpenMech", "Search", [](frmMain& w) { return w.mnuFileOpenSearch; }},
    {"frmMultiPrint", "Multi Print", [](frmMain& w) { return w.mnuFileMultiPrint; }},
    {"frmSummary", "Summary", [](frmMain& w) { return MainMenuCommands::Of(w)->mnuOptionsSummary; }},
    {"frmUnit", "Unit Management", [](frmMain& w) { return MainMenuCommands::Of(w)->mnuOptionsUnit; }},
    {"frmBVCalc", "Battle Value Calculator",
     [](frmMain& w) { return MainMenuCommands::Of(w)->mnuOptionsBVCalc; }},
};

struct ShownWindow {
    QString className;
    QString title;
    QWidget* parent = nullptr;
};

class SubsystemWindowsTest : public MainWindowTest {
protected:
    // Triggers the entry and closes the modal window it shows, as the user would.
    static ShownWindow open(QAction* entry) {
        ShownWindow shown;
        QTimer::singleShot(0, [&shown] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr) return;
            shown = {QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                     window->parentWidget()};
            window->close();
        });
        entry->trigger();
        // A timer that found no window is not left for the next entry.
        QApplication::processEvents();
        return shown;
    }
};

TEST_F(SubsystemWindowsTest, EachEntryShowsItsWindowWhetherRegisteredBeforeOrAfterTheMainWindow) {
    for (const bool registeredFirst : {true, false}) {
        SCOPED_TRACE(registeredFirst ? "registered before the main window" : "registered after it");
        if (registeredFirst) InstallSubsystemWindows();
        frmMain& w = makeWindow();
        if (!registeredFirst) {
            for (const WindowEntry& e : kEntries) EXPECT_FALSE(e.entry(w)->isEnabled()) << e.window;
            InstallSubsystemWindows();
        }
        for (const WindowEntry& e : kEntries) {
            SCOPED_TRACE(e.window);
            // Enabled without the menu being opened first (the Ctrl+U shortcut works).
            ASSERT_TRUE(e.entry(w)->isEnabled());
            const ShownWindow shown = open(e.entry(w));
            EXPECT_EQ(shown.className, e.window);
            EXPECT_EQ(shown.title, e.title);
            EXPECT_EQ(shown.parent, &w);
        }
        EXPECT_TRUE(ui.services.shown.isEmpty());
        TearDown();
    }
}

TEST_F(SubsystemWindowsTest, TheBreakdownShowsTheMainWindowsDesign) {
    InstallSubsystemWindows();
    frmMain& w = makeWindow();
    ASSERT_TRUE(pick(w, "cmboTonnage", "50"));
    QString tonnage;
    QTimer::singleShot(0, [&tonnage] {
        auto* window = qobject_cast<frmSummary*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        tonnage = window->lblSummarySelTonnage->text();
        window->close();
    });
    MainMenuCommands::Of(w)->mnuOptionsSummary->trigger();
    EXPECT_EQ(tonnage, "50 tons");
}

}  // namespace
