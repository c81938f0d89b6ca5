// Opening a design from the window: the file named on the command line. What an open
// shows of the design is the editor's (tests/editor).

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <utility>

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

// What the editor disables stays disabled in the window after an open, which runs with the
// window disabled: the CASE selectors of a level-2 Inner Sphere design's arms and legs (only
// "No CASE") and its shoulder and upper-arm boxes, as while designing; the torsos' CASE
// selectors are enabled.
TEST_F(OpenDesignTest, ControlsTheEditorDisablesStayDisabledAfterAnOpen) {
    frmMain& w = makeWindow();
    w.show();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    const QString path = saveAndReset(w, "Leveltwo");
    QString reason;
    ASSERT_TRUE(w.OpenMech(path, false, reason)) << reason.toStdString();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Editor().CurrentMech().TechLevel(), 2);
    struct Control {
        QString name;
        bool enabled;
    };
    const Control controls[] = {{"cmboCASE0", false}, {"cmboCASE1", true},   {"cmboCASE2", false},
                                {"cmboCASE3", false}, {"cmboCASE4", true},   {"cmboCASE5", false},
                                {"cmboCASE6", true},  {"CBoxLAActs0", false}, {"CBoxRAActs1", false},
                                {"CBoxLAActs2", true}};
    for (const Control& c : controls) {
        auto* widget = w.findChild<QWidget*>(c.name);
        ASSERT_TRUE(widget) << c.name.toStdString();
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.name.toStdString();
    }
}

// A Clan design stored at rules level 1 (which the program offers the Inner Sphere only)
// with double heat sinks and ferro-fibrous armor opens, after the two messages about the
// entries that the level-1 lists lack, into a window that shows the design as it holds it.
TEST_F(OpenDesignTest, AClanLevelOneFileShowsItsOwnHeatSinksLevelAndArmor) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    ASSERT_TRUE(pick(w, "cmboTechBase", "Clan"));
    ASSERT_TRUE(pick(w, "cmboHeatsinkType", "Double"));
    DesignEditor& ed = w.Editor();
    const ComboModel& armor = ed.Armor().cmboArmorType;
    ed.Choose(armor, static_cast<int>(armor.items.indexOf("Ferro-Fibrous")));
    ASSERT_EQ(ed.CurrentMech().ArmorType(), 1);
    ed.CurrentMech().Fields().TechLevel = 1;
    const QString path = saveAndReset(w, "Vesperin");

    QString reason;
    ASSERT_TRUE(w.OpenMech(path, false, reason)) << reason.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.services.messageTexts(),
              QStringList({"Unable to find string 'Double' in combo box 'cmboHeatsinkType'.",
                           "Unable to find string 'Ferro-Fibrous' in combo box 'cmboArmorType'."}));
    const Mech& mech = ed.CurrentMech();
    ASSERT_EQ(mech.TechBase(), 1);
    ASSERT_EQ(mech.TechLevel(), 1);
    ASSERT_EQ(mech.HSType(), 1);
    for (const auto& [name, shown] : {std::pair{"cmboTechBase", "Clan"}, std::pair{"cmboTechLevel", "1"},
                                      std::pair{"cmboHeatsinkType", "Double"}}) {
        auto* combo = w.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_TRUE(combo) << name;
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(shown)) << name;
    }
    EXPECT_EQ(ed.Armor().cmboArmorType.Text(), "Ferro-Fibrous");
    EXPECT_EQ(w.sbarMain->findChild<QLabel*>("colHeatDissipate")->text().trimmed(), "Heat Dissipation: 20");
    EXPECT_EQ(w.lblSaved->text(), "Saved");
    w.grab().save(QDir::temp().filePath("qx_clan_level_one_open.png"));
}
