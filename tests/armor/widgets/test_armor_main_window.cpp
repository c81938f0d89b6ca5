// The armor tab of the main window: its widgets draw the editor's armor pane, and the
// tab control's choice resets or drops the location selection; a patchwork choice reaches the editor.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "rules/Vocabulary.h"
#include "ui/armor/ArmorPaneParts.h"
#include "ui/armor/ArmorPaneWidget.h"
#include "ui/main/frmMainView.h"
#include "ui/widgets/MainWindowFixture.h"

namespace {

class ArmorMainWindowTest : public MainWindowTest {};

TEST_F(ArmorMainWindowTest, TheArmorTabDrawsTheEditorsPane) {
    frmMain& w = makeWindow();
    w.show();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(w.SSTab1->tabText(1), "Armor and Internals");
    EXPECT_EQ(pane->picArmor->outline(), ArmorOutline::BipedWithArms);

    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(pane->lblArmorTotal->text(), "0 of 69 total armor points carried");
    pane->PButMaxArmor->click();
    EXPECT_EQ(pane->lblArmorLoc[6]->text(), "9");
    EXPECT_EQ(pane->lblArmorTotal->text(), "69 (3) of 69 total armor points carried");
    EXPECT_FALSE(w.Editor().IsSaved());

    // The chart tab keeps the selection, any other tab drops it, the armor tab starts anew.
    w.Editor().ArmorInput().lblArmorLoc_Click(2);
    w.SSTab1->setCurrentIndex(4);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), 2);
    w.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), -1);
    w.Editor().ArmorInput().lblArmorLoc_Click(2);
    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), -1);
    EXPECT_EQ(pane->lblArmorLoc[2]->backColor(), 0xFFFFFFu);
}

// A patchwork combo's choice reaches the editor as the user's change of that location's
// combo: the design takes the type and its slots (a rear torso's in its front torso).
TEST_F(ArmorMainWindowTest, APatchworkChoiceReachesTheEditorForItsLocation) {
    struct Case {
        int location;
        int grid;  // the grid that takes the slots
    };
    for (const Case c : {Case{0, 0}, Case{8, 1}}) {
        frmMain& w = makeWindow();
        ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
        // The armor type as the user chooses it (the tab has no widget for it yet).
        const ComboModel& type = w.Editor().Armor().cmboArmorType;
        ASSERT_GE(type.items.indexOf(gGetArmorName(7)), 0);
        w.Editor().Choose(type, int(type.items.indexOf(gGetArmorName(7))));
        QCoreApplication::processEvents();
        const QString combo = QStringLiteral("cmboPatchwork%1").arg(c.location);
        ASSERT_TRUE(pick(w, combo.toLatin1().constData(), gGetArmorName(1))) << c.location;
        const Mech& mech = w.Editor().CurrentMech();
        for (int loc = 0; loc < 11; ++loc)
            EXPECT_EQ(mech.GetPatchworkArmorType(qint16(loc)), loc == c.location ? 1 : 0)
                << c.location << " " << loc;
        for (int loc = 0; loc < 8; ++loc)
            EXPECT_EQ(mech.Slots(loc).GetItemTypeCritCount("cArm"), loc == c.grid ? 3 : 0)
                << c.location << " " << loc;
        EXPECT_EQ(w.Editor().Armor().cmboPatchwork[c.location].Text(), gGetArmorName(1));
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}

TEST_F(ArmorMainWindowTest, APatchworkComboChoiceReachesTheEditorsArmor) {
    frmMain& w = makeWindow();
    w.show();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    DesignEditor& editor = w.Editor();
    editor.SelectComboText("3", editor.Setup().cmboTechLevel);
    editor.SelectComboText(gGetArmorName(7), editor.Armor().cmboArmorType);
    ASSERT_EQ(editor.CurrentMech().ArmorType(), 7);
    QComboBox* leftArm = pane->cmboPatchwork[0];
    const int ferro = leftArm->findText(gGetArmorName(1));
    ASSERT_GE(ferro, 0);
    leftArm->setCurrentIndex(ferro);
    emit leftArm->activated(ferro);
    EXPECT_EQ(editor.CurrentMech().GetPatchworkArmorType(0), 1);
    EXPECT_EQ(editor.Armor().cmboPatchwork[0].Text(), gGetArmorName(1));
    EXPECT_FALSE(editor.IsSaved());
}

TEST_F(ArmorMainWindowTest, ALockedOmniChassisDisablesTheArmorControls) {
    frmMain& w = makeWindow();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    w.Editor().Omni().LockOmniControls();
    w.Editor().ArmorInput().RefreshArmorDiagram();
    EXPECT_FALSE(pane->PButMaxArmor->isEnabled());
    EXPECT_FALSE(pane->PButArmorAddPoints->isEnabled());
    EXPECT_FALSE(pane->PButArmorAddTonnage->isEnabled());
    EXPECT_FALSE(pane->lblArmorLoc[0]->isEnabled());
}

}  // namespace
