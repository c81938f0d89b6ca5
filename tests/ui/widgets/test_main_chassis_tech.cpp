// Chassis type, modification, OmniMech configuration, tech base and rules level in the main
// window (offscreen): the user's choices on the setup pane reach the design, refusals are
// shown through the services and the combo widgets follow the models.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "ui/setup/SetupPane.h"

namespace {
// The helpers look widgets up by object name through findChild, which searches the whole window. A
// misspelled or renamed widget makes combo and box return null, so a test that dereferences the
// result crashes instead of failing. The entries helper returns an empty list instead, so its
// comparisons simply fail.
class MainChassisTechTest : public MainWindowTest {
protected:
    static QComboBox* combo(frmMain& w, const char* name) {
        return w.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // Item texts come back in display order, so a test can compare the whole list, as with {"2",
    // "3"} for the Clan rules levels.
    static QStringList entries(frmMain& w, const char* name) {
        QStringList out;
        if (QComboBox* c = combo(w, name))
            for (int i = 0; i < c->count(); ++i) out.append(c->itemText(i));
        return out;
    }
    static QCheckBox* box(frmMain& w, const char* name) {
        return w.findChild<QCheckBox*>(QString::fromLatin1(name));
    }

    // Every shown text widget of the pane at least as wide as its text needs.
    static QStringList clippedTexts(QWidget& pane) {
        QStringList clipped;
        // findChildren searches recursively, so widgets inside nested layouts and group boxes of
        // the pane are checked as well.
        for (QWidget* wd : pane.findChildren<QWidget*>()) {
            // Hidden widgets are skipped so that only what the user can see counts.
            if (!wd->isVisible()) continue;
            if (!qobject_cast<QLabel*>(wd) && !qobject_cast<QCheckBox*>(wd) &&
                !qobject_cast<QComboBox*>(wd) && !qobject_cast<QPushButton*>(wd))
                continue;
            // Only width is compared, against both hints. For example, a label 80 wide whose size
            // hint asks for 95 is listed by its object name, even when its minimum hint is
            // smaller.
            if (wd->width() < wd->minimumSizeHint().width() || wd->width() < wd->sizeHint().width())
                clipped.append(wd->objectName());
        }
        return clipped;
    }
};

TEST_F(MainChassisTechTest, TechBaseAndRulesLevelActInTheWindow) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    EXPECT_EQ(ed.CurrentMech().TechLevel(), 3);
    EXPECT_EQ(combo(w, "cmboHeatsinkType")->currentText(), "Double");
    EXPECT_TRUE(entries(w, "cmboGyroType").contains("Extra-Light"));
    EXPECT_FALSE(box(w, "CBoxMASC")->isHidden());
    EXPECT_FALSE(box(w, "CBoxTSM")->isHidden());

    // The level chosen before stays at 3 when the base changes, but the level list narrows to 2
    // and 3. Boxes such as TSM and the null-signature system hide.
    ASSERT_TRUE(pick(w, "cmboTechBase", "Clan"));
    EXPECT_EQ(ed.CurrentMech().TechBase(), 1);
    EXPECT_EQ(entries(w, "cmboTechLevel"), QStringList({"2", "3"}));
    EXPECT_EQ(combo(w, "cmboTechLevel")->currentText(), "3");
    EXPECT_TRUE(box(w, "CBoxTSM")->isHidden());
    EXPECT_TRUE(box(w, "CBoxNullSigSys")->isHidden());
    EXPECT_FALSE(entries(w, "cmboEngType").contains("Light"));

    // Lowering the level also resets choices the level no longer offers: the gyro falls back to
    // Standard, which is then the only entry.
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    EXPECT_EQ(ed.CurrentMech().TechLevel(), 2);
    EXPECT_EQ(combo(w, "cmboGyroType")->currentText(), "Standard");
    EXPECT_EQ(entries(w, "cmboGyroType"), QStringList({"Standard"}));
    EXPECT_TRUE(box(w, "CBoxSupercharger")->isHidden());
    // On failure, the stream prints every collected message text, one per line, to show which step
    // raised it.
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
}

TEST_F(MainChassisTechTest, ChassisTypeActsInTheWindowAndARefusalPutsTheComboBack) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    // The actuator boxes of the left arm follow the chassis type: the first is relabelled Hip, the
    // fourth is disabled, and the physicals combo is disabled.
    ASSERT_TRUE(pick(w, "cmboMechType", "Quad"));
    EXPECT_EQ(ed.CurrentMech().MechMoveType(), 1);
    EXPECT_EQ(box(w, "CBoxLAActs0")->text(), "Hip");
    EXPECT_FALSE(box(w, "CBoxLAActs3")->isEnabled());
    EXPECT_FALSE(combo(w, "cmboPhysicals")->isEnabled());

    // Going back to Biped restores the label and re-enables both widgets, so the switch works in
    // both directions.
    ASSERT_TRUE(pick(w, "cmboMechType", "Biped"));
    EXPECT_EQ(box(w, "CBoxLAActs0")->text(), "Shoulder");
    EXPECT_TRUE(box(w, "CBoxLAActs3")->isEnabled());
    EXPECT_TRUE(combo(w, "cmboPhysicals")->isEnabled());

    // Without the right hand a quad is refused; the combo shows "Biped" again.
    box(w, "CBoxRAActs3")->click();
    // The model must have lost the right hand before the log is cleared, so that the single
    // message counted afterwards is the quad refusal.
    ASSERT_FALSE(ed.CurrentMech().GetRAActuator(3));
    ui.services.shown.clear();
    // The pick itself goes through; the refusal follows it, so the checks are the one message, the
    // combo showing Biped again and the move type still 0.
    ASSERT_TRUE(pick(w, "cmboMechType", "Quad"));
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.last().message.title, "Unable to create quad");
    EXPECT_EQ(combo(w, "cmboMechType")->currentText(), "Biped");
    EXPECT_EQ(ed.CurrentMech().MechMoveType(), 0);
}

TEST_F(MainChassisTechTest, ModificationAndConfigurationActInTheWindow) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    // Becoming an OmniMech enables chassis locking and leaves the lower arm and hand boxes clear.
    ASSERT_TRUE(pick(w, "cmboMechMod", "Omni-Mech"));
    EXPECT_TRUE(ed.CurrentMech().IsOmniMech());
    EXPECT_TRUE(w.findChild<QPushButton*>("PButLockChassis")->isEnabled());
    EXPECT_FALSE(box(w, "CBoxLAActs2")->isChecked());
    EXPECT_FALSE(box(w, "CBoxRAActs3")->isChecked());

    // Two configurations; switching through the combo keeps the design saved.
    makeSaveable(w);
    // The answers are taken in order: Prime for the base configuration named on locking, and A for
    // the variant added next.
    ui.services.inputAnswers = {QStringLiteral("Prime"), QStringLiteral("A")};
    w.findChild<QPushButton*>("PButLockChassis")->click();
    w.findChild<QPushButton*>("PButAddVariant")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(entries(w, "cmboOmniVariant"), QStringList({"Prime", "A"}));
    // The design is marked saved after the additions, so the later lblSaved check shows that the
    // configuration switch itself keeps it saved.
    ed.SetSaved(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pick(w, "cmboOmniVariant", "A"));
    EXPECT_EQ(ed.CurrentMech().CurrentConfig(), "A");
    EXPECT_EQ(combo(w, "cmboOmniVariant")->currentText(), "A");
    EXPECT_EQ(w.lblSaved->text(), "Saved");

    // A refusal: something waits for slots; the combo shows "A" again.
    ed.UnallocatedItems().AddRow(UnallocatedItemRow{1, "Heat Sink", 1, "cHS"});
    ui.services.shown.clear();
    // The unallocated heat sink row makes the switch refused, so both the combo and the current
    // configuration stay at A.
    ASSERT_TRUE(pick(w, "cmboOmniVariant", "Prime"));
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.last().message.title, "Unable to change variants");
    EXPECT_EQ(combo(w, "cmboOmniVariant")->currentText(), "A");
    EXPECT_EQ(ed.CurrentMech().CurrentConfig(), "A");
}

// The pane at level 3 with every option shown: nothing is clipped. QX_SNAPSHOT_DIR names a
// folder for its picture.
TEST_F(MainChassisTechTest, TheLevelThreePaneShowsEveryControlUnclipped) {
    frmMain& w = makeWindow();
    // The window is made at least 1100 by 800 so that a small window cannot be the cause of
    // clipping.
    w.resize(w.size().expandedTo(QSize(1100, 800)));
    w.show();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    ASSERT_TRUE(pick(w, "cmboTechBase", "Mixed (Clan Chassis)"));
    ASSERT_TRUE(pick(w, "cmboEngType", "(C) Large Fusion XL"));
    ASSERT_TRUE(pick(w, "cmboTargSystemType", "Multi-Trac II"));
    ASSERT_TRUE(pick(w, "cmboMechMod", "Land-Air Mech"));
    SetupPane* pane = w.findChild<SetupPane*>();
    ASSERT_NE(pane, nullptr);
    // Letting events run after the picks gives the layout its final sizes and visibility before
    // they are read.
    QCoreApplication::processEvents();
    for (const char* name : {"cmboTechBase", "cmboTechLevel", "cmboMechType", "cmboMechMod", "cmboEngType",
                             "cmboGyroType", "cmboCockpitType", "cmboTargSystemType", "cmboHeatsinkType"})
        EXPECT_TRUE(combo(w, name)->isVisible()) << name;
    for (const char* name : {"CBoxMASC", "CBoxSupercharger", "CBoxLimitCrits", "CBoxUseFA", "CBoxImpJJs"})
        EXPECT_TRUE(box(w, name)->isVisible()) << name;
    // On failure, the object names of the clipped widgets are printed, one per line.
    EXPECT_TRUE(clippedTexts(*pane).isEmpty()) << clippedTexts(*pane).join("\n").toStdString();
    const QString snapshots = qEnvironmentVariable("QX_SNAPSHOT_DIR");
    // The picture is written only when the variable is set, so ordinary runs create no file.
    if (!snapshots.isEmpty()) pane->grab().save(QDir(snapshots).filePath("setup_pane_level3.png"));
}

}  // namespace
