#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <stdexcept>

#include "app/widgets/Startup.h"
#include "app/widgets/frmSplash.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/widgets/Twips.h"
#include "rules/BVData.h"
#include "rules/Credits.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"
#include "ui/main/frmMain.h"

namespace {

const QRegularExpression kFirstLine(
    "^Logging initialized for Oskerwynde's The Quorvalindrex on [^ ]+ \\d\\d,\\d{4} at "
    "\\d\\d:\\d\\d:\\d\\d$");
// The test screen: the offscreen platform's one screen, 800 x 800 pixels at 96 dots per
// inch (15 twips to the pixel), all of it free. The positions the tests expect are worked
// out by hand for this screen. The main window is wider than it (its least width, the
// status bar's panels side by side, is 847 pixels with the frame in the test fonts), so it
// always starts at the screen's left edge; its height (623 pixels with the frame) depends
// on the fonts too, so where it meets the bottom edge it is checked against that edge.
constexpr int kTestScreenSide = 800;

void ExpectTheTestScreen(const frmMain& window) {
    ASSERT_TRUE(window.screen());
    ASSERT_EQ(window.screen()->availableGeometry(), QRect(0, 0, kTestScreenSide, kTestScreenSide));
    ASSERT_EQ(window.screen()->logicalDotsPerInchX(), 96);
    ASSERT_EQ(window.screen()->logicalDotsPerInchY(), 96);
    ASSERT_GT(window.frameGeometry().width(), kTestScreenSide);
}

const QRegularExpression kClosingLine("^Logging closed on [^ ]+ \\d\\d,\\d{4} at \\d\\d:\\d\\d:\\d\\d$");

// Runs start-up in a temporary program folder holding the built data files, with an
// empty settings store and scripted dialogs.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"wpndata.bin", "ArmrPlt.Bin", "IntrnPlt.Bin", "bvdata.bin", "credits.dat"}) {
            QFile source(BuiltBinFolder() + "/" + name);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
            ASSERT_TRUE(folder.write(name, source.readAll())) << name;
        }
        gSettings = IniSettings();
        gRecentFiles.clear();
        gCreditsLoaded = false;
    }

    void TearDown() override {
        // Whatever start-up left open goes without running the close handling.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<frmMain*>(w)) main->Tag = "TempForm";
            if (w->isWindow()) w->close();
        }
        flushDeletes();
    }

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList logLines() const {
        QString text = QString::fromLatin1(folder.read("velkor.log"));
        EXPECT_TRUE(text.endsWith("\r\n"));
        text.chop(2);
        return text.split("\r\n");
    }

    QStringList visibleRecentCaptions(frmMain& window) const {
        QStringList captions;
        for (QAction* a : window.mnuFile->actions())
            if (a->isVisible() && window.mnuFileRecent.contains(a)) captions.append(a->text());
        return captions;
    }

    TempAppFolder folder;
    TempSettingsStore settings;
    ScriptedServicesFixture ui;
};

TEST_F(StartupTest, StartsWithLogSplashAndMainWindow) {
    // A log of an earlier run is replaced.
    ASSERT_TRUE(folder.write("velkor.log", "old line\r\n"));
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_EQ(started.outcome, StartupResult::Running);
    ASSERT_TRUE(started.mainWindow);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(kFirstLine.match(lines.first()).hasMatch()) << lines.first().toStdString();

    frmMain& window = *started.mainWindow;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "The Quorvalindrex");
    // Placed at the default position, 9240 x 7365 twips, kept on the screen: the default
    // top, 2000 twips, is pixel 133, where the whole window fits above the bottom edge; the
    // default left, 1000 twips (pixel 67), would run the window past the right edge, so it
    // stands at the screen's left.
    ASSERT_NO_FATAL_FAILURE(ExpectTheTestScreen(window));
    ASSERT_LE(133 + window.frameGeometry().height(), kTestScreenSide);
    EXPECT_EQ(window.pos(), QPoint(0, 133));
    // (widened where a Linux font needs more room for the window's texts, and enlarged, as
    // far as the screen allows, until every pane shows all its controls)
    const QSize least =
        QSize(TwipsToPixelsX(9240), TwipsToPixelsY(7365)).expandedTo(window.minimumSizeHint());
    EXPECT_GE(window.width(), least.width());
    EXPECT_GE(window.height(), least.height());
    EXPECT_EQ(gLastDir, folder.path() + "/");

    // The data loaded, the splash gone.
    EXPECT_TRUE(gCreditsLoaded);
    EXPECT_TRUE(gBVEnabled);
    flushDeletes();
    EXPECT_FALSE(started.splash);
    EXPECT_TRUE(AnyWindowOpen());
}

TEST_F(StartupTest, ClosingStoresThePositionAndAppendsTheClosingLine) {
    settings.set("Boot/Main/Top", "3000");
    settings.set("Boot/Main/Left", "1500");
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_TRUE(started.mainWindow);
    // Stored at 1500, 3000 twips: pixel 100, 200. The window is wider than the screen, so it
    // stands at the screen's left; at 200 it would run past the bottom edge, so it is moved up
    // until its bottom is the screen's (to pixel 177, 2655 twips, in the test fonts).
    ASSERT_NO_FATAL_FAILURE(ExpectTheTestScreen(*started.mainWindow));
    const int height = started.mainWindow->frameGeometry().height();
    ASSERT_GT(200 + height, kTestScreenSide);
    const QPoint stood(0, kTestScreenSide - height);
    EXPECT_EQ(started.mainWindow->pos(), stood);
    gLastDir = "/mechs/";
    // Other open windows go with the main window.
    QPointer<QWidget> other = new QWidget();
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    started.mainWindow->mnuFileExit->trigger();
    flushDeletes();
    EXPECT_FALSE(started.mainWindow);
    EXPECT_FALSE(other);

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(kClosingLine.match(lines.at(1)).hasMatch()) << lines.at(1).toStdString();
    // Whole-number twips of where the window stood, 15 twips to the pixel.
    EXPECT_EQ(settings.get("Boot/Main/Top").toString(), QString::number(stood.y() * 15));
    EXPECT_EQ(settings.get("Boot/Main/Left").toString(), "0");
    EXPECT_EQ(settings.get("Boot/Main/LastDir").toString(), "/mechs/");
}

TEST_F(StartupTest, OffScreenPositionIsResetAgainstTheScreen) {
    const QSize screen = ScreenSizeTwips();
    ASSERT_FALSE(screen.isEmpty());
    settings.set("Boot/Main/Top", QString::number(screen.height() + 1));
    settings.set("Boot/Main/Left", QString::number(screen.width() + 1));
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_TRUE(started.mainWindow);
    // Back at the default position, as at a first start: the screen's left, pixel 133.
    ASSERT_NO_FATAL_FAILURE(ExpectTheTestScreen(*started.mainWindow));
    ASSERT_LE(133 + started.mainWindow->frameGeometry().height(), kTestScreenSide);
    EXPECT_EQ(started.mainWindow->pos(), QPoint(0, 133));
}

TEST_F(StartupTest, AMissingRequiredFileEndsTheProgramAtOnce) {
    for (const char* name : {"wpndata.bin", "ArmrPlt.Bin", "IntrnPlt.Bin"}) {
        SCOPED_TRACE(name);
        const QByteArray kept = folder.read(name);
        ASSERT_TRUE(QFile::remove(folder.file(name)));
        ui.services.clear();
        const StartupResult started = Main(QStringList{"quorvalindrex"});
        EXPECT_EQ(started.outcome, StartupResult::Ended);
        EXPECT_NE(started.exitCode, 0);
        EXPECT_FALSE(started.mainWindow);
        flushDeletes();
        EXPECT_FALSE(AnyWindowOpen());
        // The loader's own message, and the log keeps only its first line.
        ASSERT_EQ(ui.services.messages().size(), 1);
        EXPECT_TRUE(ui.services.messages().first().text.contains("missing"));
        EXPECT_EQ(logLines().size(), 1);
        ASSERT_TRUE(folder.write(name, kept));
    }
}

TEST_F(StartupTest, OptionalFilesOnlySwitchTheirFeatureOff) {
    ASSERT_TRUE(QFile::remove(folder.file("bvdata.bin")));
    ASSERT_TRUE(QFile::remove(folder.file("credits.dat")));
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_EQ(started.outcome, StartupResult::Running);
    ASSERT_TRUE(started.mainWindow);
    EXPECT_FALSE(gBVEnabled);
    EXPECT_FALSE(gCreditsLoaded);
    // Only the Battle Value file's message; the credits fail silently.
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(ui.services.messages().first().text.contains("missing"));
}

TEST_F(StartupTest, CommandLineTextIsShownAsItStands) {
    const QString existing = folder.file("credits.dat");
    const QString quoted = "\"" + existing + "\"";
    for (const QString& argument : {existing, quoted}) {
        ui.services.clear();
        settings.set("Boot/Main/Recent0", "/m/a.zqm");
        const StartupResult started = Main(QStringList{"quorvalindrex", argument});
        ASSERT_TRUE(started.mainWindow);
        // The command line first; then the mech file reader refuses the file.
        ASSERT_GE(ui.services.messages().size(), 1);
        EXPECT_EQ(ui.services.messages().first().text, "Commandline: '" + argument + "'");
        EXPECT_EQ(ui.services.messages().first().title, "The Quorvalindrex");
        EXPECT_EQ(ui.services.messages().first().buttons, MsgButtons::Ok);
        // No mech could be opened, so the recent files and the last folder stay.
        EXPECT_EQ(gRecentFiles.first(), "/m/a.zqm");
        EXPECT_EQ(gLastDir, folder.path() + "/");
        started.mainWindow->Tag = "TempForm";
        started.mainWindow->close();
        flushDeletes();
    }
}

TEST_F(StartupTest, RecentFilesMenuFollowsTheList) {
    settings.set("Boot/Main/Recent0", "/m/a.zqm");
    settings.set("Boot/Main/Recent1", "/m/b.zqm");
    settings.set("Boot/Main/Recent2", "/m/c.zqm");
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_TRUE(started.mainWindow);
    frmMain& window = *started.mainWindow;
    EXPECT_EQ(visibleRecentCaptions(window), (QStringList{"&1. /m/a.zqm", "&2. /m/b.zqm", "&3. /m/c.zqm"}));
    // The entries stand directly above Exit.
    const QList<QAction*> actions = window.mnuFile->actions();
    EXPECT_EQ(actions.indexOf(window.mnuFileExit), actions.indexOf(window.mnuFileRecent.last()) + 1);

    // An entry already present (in another letter case) moves to the top.
    window.AddToMRU("/M/C.zqm");
    EXPECT_EQ(gRecentFiles, (QStringList{"/M/C.zqm", "/m/a.zqm", "/m/b.zqm", ""}));
    EXPECT_EQ(visibleRecentCaptions(window), (QStringList{"&1. /M/C.zqm", "&2. /m/a.zqm", "&3. /m/b.zqm"}));

    // New entries fill the list; then the oldest drops out.
    window.AddToMRU("/m/d.zqm");
    window.AddToMRU("/m/e.zqm");
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/e.zqm", "/m/d.zqm", "/M/C.zqm", "/m/a.zqm"}));
    EXPECT_EQ(visibleRecentCaptions(window).size(), 4);
    EXPECT_EQ(settings.get("Boot/Main/Recent0").toString(), "/m/e.zqm");
    EXPECT_EQ(settings.get("Boot/Main/Recent3").toString(), "/m/a.zqm");

    // Long paths are shortened in the menu; the entry keeps its full path.
    const QString longPath = "/home/someone/mechs/assault/OR7-D Orvik.zqm";  // 43 characters
    window.AddToMRU(longPath);
    ASSERT_EQ(window.mnuFileRecent.first()->data().toString(), longPath);
    EXPECT_EQ(window.mnuFileRecent.first()->text(), "&1. " + longPath.left(14) + "..." + longPath.right(14));

    // Choosing an entry whose file is gone reports it and takes it out of the list.
    window.mnuFileRecent.at(1)->trigger();
    EXPECT_EQ(ui.services.messageTexts().last(), "Unable to find '/m/e.zqm'");
    EXPECT_FALSE(gRecentFiles.contains("/m/e.zqm"));
}

TEST_F(StartupTest, RecentEntriesStayHiddenWithoutTheRecentMenu) {
    settings.set("Boot/Preferences/Use Recent", "False");
    settings.set("Boot/Preferences/Recent Type", "0");
    settings.set("Boot/Main/Recent0", "/m/a.zqm");
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    ASSERT_TRUE(started.mainWindow);
    EXPECT_TRUE(visibleRecentCaptions(*started.mainWindow).isEmpty());
    const QString longPath = QString("/x").repeated(30);
    started.mainWindow->AddToMRU(longPath);
    EXPECT_TRUE(visibleRecentCaptions(*started.mainWindow).isEmpty());
    // Kept and stored all the same, shown whole with "Recent Type" 0.
    EXPECT_EQ(started.mainWindow->mnuFileRecent.first()->text(), "&1. " + longPath);
    EXPECT_EQ(settings.get("Boot/Main/Recent0").toString(), longPath);
}

TEST(Splash, ShowsTheVersionAndClosesOnAClickOfItsFrame) {
    QPointer<frmSplash> splash = new frmSplash();
    EXPECT_EQ(splash->lblVersion->text(), "Version 1.0.0");
    EXPECT_EQ(splash->lblCompany->text(), "Oskerwynde");
    splash->show();
    auto progress = splash->ProgressCallback();
    progress(0, 40);
    progress(20, 40);
    EXPECT_EQ(splash->PBarProg->maximum(), 40);
    EXPECT_EQ(splash->PBarProg->value(), 20);

    const QPointF inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, splash->Frame1->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, splash->Frame1->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(splash->Frame1, &press);
    QApplication::sendEvent(splash->Frame1, &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    // The loader may go on reporting; nothing shows any more.
    progress(40, 40);
}

namespace {
// Dialog services that fail at a chosen point, to reach start-up's own failure handling.
class FailingServices : public ScriptedUiServices {
public:
    bool failOnYield = false;
    bool failOnCommandLine = false;
    using ScriptedUiServices::message;
    MsgResult message(const MessageRequest& request) override {
        if (failOnCommandLine && request.text.startsWith("Commandline: "))
            throw std::runtime_error("scripted failure");
        return ScriptedUiServices::message(request);
    }
    void processEvents() override {
        if (failOnYield) throw std::runtime_error("scripted failure");
        ScriptedUiServices::processEvents();
    }
};
}  // namespace

TEST_F(StartupTest, AFailureWhileTheSplashIsUpLeavesOnlyTheSplash) {
    FailingServices failing;
    failing.failOnYield = true;
    ScopedServices installed(failing);
    const StartupResult started = Main(QStringList{"quorvalindrex"});
    EXPECT_EQ(started.outcome, StartupResult::Running);
    EXPECT_FALSE(started.mainWindow);
    ASSERT_TRUE(started.splash);
    EXPECT_TRUE(started.splash->isVisible());
    // Reported as "Main", shown and logged.
    ASSERT_EQ(failing.messages().size(), 1);
    EXPECT_EQ(failing.messages().first().title, "Error");
    EXPECT_TRUE(failing.messages().first().text.contains("\tFunction: Main\r\n"));
    EXPECT_TRUE(failing.messages().first().text.contains("scripted failure"));
    EXPECT_TRUE(logLines().contains("\tFunction: Main"));
    // Clicking the splash away leaves nothing open: the program ends.
    started.splash->close();
    flushDeletes();
    EXPECT_FALSE(AnyWindowOpen());
}

TEST_F(StartupTest, AFailureAfterTheMainWindowIsShownKeepsItOpen) {
    FailingServices failing;
    failing.failOnCommandLine = true;
    ScopedServices installed(failing);
    const StartupResult started = Main(QStringList{"quorvalindrex", folder.file("credits.dat")});
    ASSERT_TRUE(started.mainWindow);
    EXPECT_TRUE(started.mainWindow->isVisible());
    ASSERT_EQ(failing.messages().size(), 1);
    EXPECT_TRUE(failing.messages().first().text.contains("\tFunction: Main\r\n"));
}

}  // namespace
