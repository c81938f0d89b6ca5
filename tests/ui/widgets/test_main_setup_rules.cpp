// The setup rules in the main window (offscreen): the user's changes on the setup pane's
// widgets reach the design and the status bar; a refusal is shown through the services.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>

#include "MainWindowFixture.h"
#include "rules/SaveCodes.h"
#include "rules/WeaponDatabase.h"
#include "support/EditorWeapons.h"

namespace {
class MainSetupRulesTest : public MainWindowTest {
protected:
    static bool choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index < 0) return false;
        editor.Choose(combo, index);
        return true;
    }
    static QString panel(frmMain& w, const QString& key) {
        QLabel* label = w.sbarMain->findChild<QLabel*>(key);
        return label ? label->text() : QStringLiteral("<no panel>");
    }
};

TEST_F(MainSetupRulesTest, TonnageWalkingAndAnActuatorChangeTheDesignAndTheStatusBar) {
    frmMain& w = makeWindow();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    QCoreApplication::processEvents();
    const QString tonsBefore = panel(w, "colTotalTonnage");

    ASSERT_TRUE(pick(w, "cmboTonnage", "50"));
    EXPECT_EQ(ed.CurrentMech().Tonnage(), 50);
    auto* weightClass = w.findChild<QLabel*>("Size_Indicator");
    ASSERT_NE(weightClass, nullptr);
    EXPECT_EQ(weightClass->text(), "Medium Mech");
    EXPECT_NE(panel(w, "colTotalTonnage"), tonsBefore);
    EXPECT_EQ(panel(w, "colTotalTonnage"), ed.Status().Text("colTotalTonnage"));
    EXPECT_EQ(w.lblSaved->text(), "Not Saved");

    const QString tonsAt50 = panel(w, "colTotalTonnage");
    auto* walking = w.findChild<QSpinBox*>("spinWalking");
    ASSERT_NE(walking, nullptr);
    EXPECT_EQ(walking->maximum(), 8);
    walking->setValue(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(ed.CurrentMech().Walking(), 5);
    EXPECT_NE(panel(w, "colTotalTonnage"), tonsAt50);  // the 250 engine weighs more

    const QString freeBefore = panel(w, "colFreeSlots");
    auto* lowerArm = w.findChild<QCheckBox*>("CBoxLAActs2");
    ASSERT_NE(lowerArm, nullptr);
    ASSERT_TRUE(lowerArm->isChecked());
    lowerArm->click();  // lower arm and hand out: two more free slots
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.findChild<QCheckBox*>("CBoxLAActs3")->isChecked());
    EXPECT_FALSE(ed.CurrentMech().GetLAActuator(3));
    EXPECT_NE(panel(w, "colFreeSlots"), freeBefore);
    EXPECT_EQ(panel(w, "colFreeSlots"), ed.Status().Text("colFreeSlots"));
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
}

TEST_F(MainSetupRulesTest, ARefusalComesThroughTheServices) {
    frmMain& w = makeWindow();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    ed.CurrentMech().Fields().IsLAM = true;
    ui.services.shown.clear();
    ASSERT_TRUE(pick(w, "cmboTonnage", "60"));
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown[0].message.text, "LAMs cannot be over 55 tons.");
    EXPECT_EQ(ui.services.shown[0].message.title, "Unable to change tonnage");
    EXPECT_EQ(ed.Setup().cmboTonnage.Text(), "20");
    EXPECT_EQ(ed.CurrentMech().Tonnage(), 20);
    EXPECT_EQ(w.findChild<QComboBox*>("cmboTonnage")->currentText(), "20");
}

// The status bar's "Crits Free" after a weapon that a targeting computer served is deleted:
// the slots of the grids, the computer's given-back slot among them.
TEST_F(MainSetupRulesTest, CritsFreeShowsTheGridsAfterTheComputerShrinks) {
    frmMain& w = makeWindow();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, "Clan"));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "75"));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTargSystemType, "Targeting Computer"));
    // An ER PPC (right torso 0-1), an ER Large Laser and an ER Medium Laser (11 tons): a Clan
    // computer of three slots; without the PPC it takes one.
    int slot = 0;
    for (const char* name : {"ER PPC", "ER Large Laser", "ER Medium Laser"}) {
        const int index = WeaponRecordIndex(name, TechClan);
        ASSERT_GE(index, 0) << name;
        PlaceWeapon(ed, index, LocRightTorso, slot);
        slot += gGetWeaponRecord(index).crits;
    }
    ed.Weapons().RefreshSelectedWeapons();
    ed.UpdateAllTonnages(true);
    const std::optional<int> row = ed.UnallocatedItems().FindRowByCode(kCodeTargetingComputer);
    ASSERT_TRUE(row.has_value());
    ASSERT_EQ(ed.Book().AutoAllocateRow(*row), 1);
    ASSERT_EQ(ed.CurrentMech().TCSize(), 3);

    ed.SlotMenu().mnuCritPopDelete_Click(LocRightTorso, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(ed.CurrentMech().TCSize(), 1);
    const int free = FreeSlotsOfGrids(ed);
    EXPECT_TRUE(panel(w, "colFreeSlots").startsWith(QString("Crits Free: %1 ").arg(free)))
        << panel(w, "colFreeSlots").toStdString() << " " << free;
}

}  // namespace
