// Opening a design: what RefreshAllData shows of the design read from the file.

#include <QFileInfo>

#include "MainWindowFixture.h"
#include "app/widgets/Startup.h"
#include "rules/Vocabulary.h"

class OpenDesignTest : public MainWindowTest {
protected:
    // Saves the window's design (made saveable) to a file and starts a new design.
    QString saveAndReset(frmMain& w, const QString& name) {
        makeSaveable(w, name);
        w.CurrentMech().Fields().FreeTonnage = 0.0;
        const QString path = folder.file(name + ".zqm");
        ui.services.fileAnswers = {path};
        w.mnuFileSaveAs->trigger();
        EXPECT_TRUE(QFileInfo::exists(path)) << ui.services.messageTexts().join("\n").toStdString();
        w.mnuFileNew->trigger();
        ui.services.clear();
        return path;
    }

    void open(frmMain& w, const QString& path) {
        QString reason;
        ASSERT_TRUE(w.OpenMech(path, false, reason));
        EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    }
};

TEST_F(OpenDesignTest, AQuadShowsItsFrontLegs) {
    gSettings.DefaultMechType = "Quad";
    frmMain& w = makeWindow();
    ASSERT_EQ(w.CurrentMech().MechMoveType(), 1);
    const QString path = saveAndReset(w, "Quad");
    gSettings.DefaultMechType = "Biped";
    w.mnuFileNew->trigger();
    ASSERT_EQ(w.crits.titles[0], "Left Arm");
    open(w, path);
    EXPECT_EQ(w.crits.titles[0], "Front Left Leg");
    EXPECT_EQ(w.crits.titles[5], "Front Right Leg");
    EXPECT_EQ(w.crits.titles[2], "Rear Left Leg");
    EXPECT_EQ(w.crits.titles[3], "Rear Right Leg");
    const QStringList legs = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"};
    for (int loc : {0, 5}) {
        EXPECT_EQ(w.CritLocation(loc).MaxSlots(), 6);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.CritLocation(loc).SlotAt(i)->Text, legs.at(i));
            EXPECT_TRUE(w.CritLocation(loc).TSlotLocked(i));
        }
    }
    const QStringList boxes = {"Hip", "Upper Leg", "Lower Leg", "Foot"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.setup.CBoxLAActs[i].caption, boxes.at(i));
        EXPECT_FALSE(w.setup.CBoxLAActs[i].enabled);
        EXPECT_FALSE(w.setup.CBoxRAActs[i].enabled);
    }
    EXPECT_FALSE(w.setup.cmboPhysicals.enabled);
    EXPECT_FALSE(w.setup.CBoxPhysicals[0].enabled);
}

TEST_F(OpenDesignTest, WalkingLimitFollowsTheLargestEngineRating) {
    struct Case {
        qint16 tonnage, techBase, engine, walking;
        int max;
    };
    const Case cases[] = {
        {100, 0, 3, 3, 5},  // Large Fusion: 500 / 100
        {100, 3, 9, 3, 4},  // (C) Large Fusion XL: 400 / 100
        {30, 0, 0, 4, 13},  // Fusion: 400 / 30
    };
    for (const Case& c : cases) {
        frmMain& w = makeWindow();
        Mech& mech = w.CurrentMech();
        mech.SetTechLevel(3);
        mech.SetTechBase(c.techBase);
        mech.SetTonnage(c.tonnage);
        mech.SetEngineType(c.engine);
        mech.SetWalking(c.walking);
        const QString path = saveAndReset(w, QString("E%1").arg(c.engine));
        open(w, path);
        EXPECT_EQ(w.setup.spinWalking.max, c.max) << c.engine;
        EXPECT_EQ(w.setup.spinWalking.value, c.walking);
        EXPECT_EQ(w.setup.cmboEngType.Text(), gGetEngineName(c.engine));
        EXPECT_EQ(w.setup.cmboTonnage.Text(), QString::number(c.tonnage));
        EXPECT_EQ(w.setup.lblRunning.caption, QString::number(w.CurrentMech().Running()));
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}

TEST_F(OpenDesignTest, ImprovedJumpJetsAndClanCase) {
    frmMain& w = makeWindow();
    Mech& mech = w.CurrentMech();
    mech.SetTechBase(1);
    mech.SetTechLevel(2);
    mech.SetTonnage(50);
    mech.SetWalking(5);
    mech.SetJumpJetType(1);
    mech.SetJumping(3);
    const QString path = saveAndReset(w, "Jumper");
    open(w, path);
    EXPECT_TRUE(w.setup.CBoxImpJJs.value);
    EXPECT_EQ(w.setup.spinJumping.max, w.CurrentMech().Running());
    EXPECT_EQ(w.setup.spinJumping.value, 3);
    EXPECT_EQ(w.setup.lblJumping.caption, "3");
    // A Clan design below level 3: every CASE list is disabled.
    for (const auto& c : w.armor.cmboCASE) EXPECT_FALSE(c.enabled);
    EXPECT_EQ(w.setup.cmboTechBase.Text(), "Clan");
    EXPECT_EQ(w.setup.lblWeightClass.caption, "Medium Mech");
}

TEST_F(OpenDesignTest, AQuietOpenOnAHiddenWindowShowsNothingAndLaysNoSlots) {
    frmMain& w = makeWindow();
    w.CritLocation(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
    const QString path = saveAndReset(w, "Quiet");
    frmMain& hidden = *new frmMain();
    hidden.Tag = "TempForm";
    const int charts = hidden.chart.generations;
    QString reason;
    ASSERT_TRUE(hidden.OpenMech(path, true, reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_EQ(hidden.CurrentMech().MechName(), "Quiet");
    EXPECT_EQ(hidden.CritLocation(1).SlotText(0), "Roll Again");
    EXPECT_EQ(hidden.chart.generations, charts);
    EXPECT_TRUE(hidden.IsSaved());
    EXPECT_TRUE(hidden.IsQuietLoad());
    hidden.close();
    flush();
}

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
    EXPECT_EQ(main.CurrentMech().MechName(), "Commanded");
    EXPECT_EQ(main.windowTitle(), "The Quorvalindrex - " + path);
    EXPECT_TRUE(main.IsSaved());
    EXPECT_EQ(gRecentFiles.first(), path);
    EXPECT_EQ(gLastDir, folder.path() + "/");
}
