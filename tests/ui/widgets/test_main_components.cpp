// Engine, gyro, cockpit and turrets in the main window (offscreen): the user's choices on
// the setup pane and the turret boxes of "Allocate Equipment" reach the design; a refused
// engine is shown through the services and the combo returns to the previous engine.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "MainWindowFixture.h"

namespace {
class MainComponentsTest : public MainWindowTest {
protected:
    static QString current(frmMain& w, const char* name) {
        auto* combo = w.findChild<QComboBox*>(QString::fromLatin1(name));
        return combo ? combo->currentText() : QStringLiteral("<no combo>");
    }
    // Level 3 through its combo widget.
    static void toLevel3(frmMain& w) { ASSERT_TRUE(pick(w, "cmboTechLevel", "3")); }
};

TEST_F(MainComponentsTest, ARefusedEngineIsShownAndTheComboReturnsToFusion) {
    frmMain& w = makeWindow();
    w.show();
    toLevel3(w);
    DesignEditor& ed = w.Editor();
    // Two unlocked slots left in the right torso: no room for an XL engine's three.
    for (int i = 2; i < ed.Slots(4).SlotCount(); ++i)
        ed.Slots(4).ChangeCrit("Fixed", i, false, false, true, true, false, kNoItemID);
    ed.SetSaved(true);
    QCoreApplication::processEvents();
    ui.services.shown.clear();

    ASSERT_TRUE(pick(w, "cmboEngType", "Fusion XL"));
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.last().message.title, "Unable to install system");
    EXPECT_EQ(ui.services.shown.last().message.text,
              "There was not enough room to allocate a Fusion XL engine, reverting back to a Fusion engine.");
    EXPECT_EQ(current(w, "cmboEngType"), "Fusion");
    EXPECT_EQ(ed.CurrentMech().EngineType(), 0);
    EXPECT_EQ(ed.Slots(6).GetItemTypeCritCount("cEng"), 6);
    EXPECT_EQ(w.lblSaved->text(), "Not Saved");

    // An engine that fits is taken.
    ASSERT_TRUE(pick(w, "cmboEngType", "Large Fusion"));
    EXPECT_EQ(current(w, "cmboEngType"), "Large Fusion");
    EXPECT_EQ(ed.Slots(6).GetItemTypeCritCount("cEng"), 8);
    EXPECT_EQ(ui.services.shown.size(), 1);
}

TEST_F(MainComponentsTest, GyroCockpitAndTurretsActInTheWindow) {
    frmMain& w = makeWindow();
    w.show();
    toLevel3(w);
    DesignEditor& ed = w.Editor();

    ASSERT_TRUE(pick(w, "cmboGyroType", "Compact"));
    EXPECT_EQ(ed.CurrentMech().GyroType(), 1);
    EXPECT_EQ(current(w, "cmboGyroType"), "Compact");

    auto* headTurret = w.findChild<QCheckBox*>("CBoxHTurret");
    auto* leftTurret = w.findChild<QCheckBox*>("CBoxLTTurret");
    ASSERT_NE(headTurret, nullptr);
    ASSERT_NE(leftTurret, nullptr);
    EXPECT_TRUE(headTurret->isHidden());

    ASSERT_TRUE(pick(w, "cmboCockpitType", "Torso-Mounted"));
    EXPECT_EQ(ed.CurrentMech().CockpitType(), 3);
    // The turret boxes are on "Allocate Equipment".
    w.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(headTurret->isVisibleTo(&w));
    EXPECT_FALSE(headTurret->isChecked());

    headTurret->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ed.CurrentMech().HTurret());
    EXPECT_TRUE(headTurret->isChecked());
    EXPECT_EQ(headTurret->text(), ed.Armor().CBoxHTurret.caption);

    // A torso turret beside the head turret is refused and its box stays clear.
    ui.services.shown.clear();
    leftTurret->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.last().message.title, "Unable to mount turret");
    EXPECT_FALSE(leftTurret->isChecked());
    EXPECT_FALSE(ed.CurrentMech().LTTurret());

    // A look at both panes: QX_SNAPSHOT_DIR names a folder for their pictures.
    const QString snapshots = qEnvironmentVariable("QX_SNAPSHOT_DIR");
    if (!snapshots.isEmpty()) {
        w.resize(w.size().expandedTo(QSize(1100, 800)));
        QCoreApplication::processEvents();
        w.SSTab1->currentWidget()->grab().save(snapshots + "/allocate_turrets.png");
        w.SSTab1->setCurrentIndex(0);
        QCoreApplication::processEvents();
        w.SSTab1->currentWidget()->grab().save(snapshots + "/setup_components.png");
    }

    // Back to the standard cockpit: the head turret goes and its box hides.
    ASSERT_TRUE(pick(w, "cmboCockpitType", "Standard"));
    EXPECT_FALSE(ed.CurrentMech().HTurret());
    EXPECT_FALSE(headTurret->isChecked());
    EXPECT_FALSE(headTurret->isVisibleTo(&w));
    EXPECT_TRUE(headTurret->isHidden());
}

}  // namespace
