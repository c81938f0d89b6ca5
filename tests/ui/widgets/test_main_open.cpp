// Opening a design from the window: the file named on the command line. What an open
// shows of the design is the editor's (tests/editor).

#include <QFileInfo>

#include "MainWindowFixture.h"
#include "app/widgets/Startup.h"

class OpenDesignTest : public MainWindowTest {
protected:
    // Saves the window's design (made saveable) to a file and starts a new design.
    QString saveAndReset(frmMain& w, const QString& name) {
        makeSaveable(w, name);
        w.Editor().CurrentMech().Fields().FreeTonnage = 0.0;
        const QString path = folder.file(name + ".zqm");
        ui.services.fileAnswers = {path};
        w.mnuFileSaveAs->trigger();
        EXPECT_TRUE(QFileInfo::exists(path)) << ui.services.messageTexts().join("\n").toStdString();
        w.mnuFileNew->trigger();
        ui.services.clear();
        return path;
    }
};

TEST_F(OpenDesignTest, TheFileNamedOnTheCommandLineIsOpenedAtStartUp) {
    frmMain& w = makeWindow();
    const QString path = saveAndReset(w, "Commanded");
    w.Tag = "TempForm";
    w.close();
    flush();
    for (const char* name : {"ArmrPlt.Bin", "IntrnPlt.Bin", "credits.dat"}) {
        QFile source(BuiltBinFolder() + "/" + name);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(folder.write(name, source.readAll())) << name;
    }
    gRecentFiles.clear();
    const StartupResult started = Main(QStringList{"quorvalindrex", path});
    ASSERT_TRUE(started.mainWindow);
    frmMain& main = *started.mainWindow;
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text, "Commandline: '" + path + "'");
    EXPECT_EQ(main.Editor().CurrentMech().MechName(), "Commanded");
    EXPECT_EQ(main.windowTitle(), "The Quorvalindrex - " + path);
    EXPECT_TRUE(main.Editor().IsSaved());
    EXPECT_EQ(gRecentFiles.first(), path);
    EXPECT_EQ(gLastDir, folder.path() + "/");
}
