// The Battle Value calculator dialog: presets, the adjusted value for skills, cockpits and
// typed bases, and the text box behaviour.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/widgets/WindowFrames.h"
#include "print/QtGtestPrinters.h"
#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "valuation/widgets/frmBVCalc.h"

namespace {

// Tests the Battle Value calculator dialog by setting its cockpit and skill lists and its base
// text box, then reading the adjusted-value caption, which the dialog recomputes on each change
// once SetupData has run. The fixture captures the current BV tables before initialising the pilot
// skill table and setting the dialog up. TearDown makes those captured tables current again, so
// nothing a test does carries into the next. Choose picks the cockpit by its text and each skill
// by index, and the index equals the skill because the lists hold "0" to "7" in order.
class BVCalcDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BVTables::current();
        InitPilotSkillTable();
        dialog.SetupData();
    }
    void TearDown() override { saved_.makeCurrent(); }

    // A cockpit name missing from the list makes findText return -1, which clears the selection
    // instead of picking a cockpit.
    void Choose(const QString& cockpit, int piloting, int gunnery) {
        dialog.cmboCockpitType->setCurrentIndex(dialog.cmboCockpitType->findText(cockpit));
        dialog.cmboPilotSkill->setCurrentIndex(piloting);
        dialog.cmboGunSkill->setCurrentIndex(gunnery);
    }

    frmBVCalc dialog;

private:
    BVTables saved_;
};

// Copies the item texts in list order so a whole list compares in one expectation.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

TEST_F(BVCalcDialogTest, SetupFillsTheListsWithTheirPresetsAndLeavesTheResultBlank) {
    EXPECT_EQ(dialog.windowTitle(), "Battle Value Calculator");
    EXPECT_EQ(Items(dialog.cmboCockpitType),
              QStringList({"Standard", "Command Console", "Small", "Torso-Mounted", "Enhanced Imaging"}));
    const QStringList skills = {"0", "1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(Items(dialog.cmboPilotSkill), skills);
    EXPECT_EQ(Items(dialog.cmboGunSkill), skills);
    EXPECT_EQ(dialog.cmboCockpitType->currentText(), "Standard");
    EXPECT_EQ(dialog.cmboPilotSkill->currentText(), "6");
    EXPECT_EQ(dialog.cmboGunSkill->currentText(), "5");
    EXPECT_EQ(dialog.txtBaseBV->text(), "0");
    EXPECT_EQ(dialog.lblAdjBV->text(), "The adjusted BV would be");
}

TEST_F(BVCalcDialogTest, AdjustedValuesForSkillsCockpitsAndBases) {
    struct Case {
        const char* base;
        const char* cockpit;
        int piloting;
        int gunnery;
        const char* caption;
    };
    const Case cases[] = {
        {"1000", "Standard", 6, 5, "The adjusted BV would be 880"},  // the presets: 0.88
        {"1000", "Small", 4, 3, "The adjusted BV would be 1100"},    // piloting 5 used: 1.10
        {"1000", "Torso-Mounted", 4, 3, "The adjusted BV would be 1100"},
        {"1000", "Enhanced Imaging", 5, 4, "The adjusted BV would be 1020"},  // piloting 4 used
        {"1000", "Command Console", 5, 4, "The adjusted BV would be 1000"},
        {"1000", "Standard", 5, 4, "The adjusted BV would be 1000"},
        {"1000", "Torso-Mounted", 7, 4, "The adjusted BV would be 0"},     // piloting 8: no entry
        {"1000", "Enhanced Imaging", 0, 4, "The adjusted BV would be 0"},  // piloting -1
        {"-500", "Small", 4, 3, "The adjusted BV would be -550"},
        {"1000.5", "Standard", 5, 4, "The adjusted BV would be 1000"},  // halves to even
        {"1001.5", "Standard", 5, 4, "The adjusted BV would be 1002"},
        {"abc", "Standard", 5, 4, "The adjusted BV would be 0"},
        {"", "Standard", 5, 4, "The adjusted BV would be 0"},
        {"99999999999", "Standard", 5, 4, "The adjusted BV would be 0"},  // beyond 32 bits
        {"1e3", "Standard", 5, 4, "The adjusted BV would be 1000"},
        {"1,000", "Standard", 6, 5, "The adjusted BV would be 880"},  // digit grouping
        {"+1,000", "Small", 4, 3, "The adjusted BV would be 1100"},
    };
    // The lists are set before the text, so the caption checked is the one recomputed from all of
    // the case's inputs. For example, 1000 at Small 4/3 reads piloting 5, a factor of 1.10, giving
    // 1100; -500 gives -550 the same way.
    for (const Case& c : cases) {
        Choose(c.cockpit, c.piloting, c.gunnery);
        dialog.txtBaseBV->setText(c.base);
        // The streamed inputs name the failing case, since every case shares this one expectation.
        EXPECT_EQ(dialog.lblAdjBV->text(), QString(c.caption))
            << c.base << " " << c.cockpit << " " << c.piloting << "/" << c.gunnery;
    }
}

// Each control alone changes the caption. 1000 at 6/5 is 880; moving piloting to 5 changes it;
// gunnery 4 then gives the 1.00 factor and so 1000; Small then reads piloting 6 instead of 5.
TEST_F(BVCalcDialogTest, EveryListIsReadOnChange) {
    dialog.txtBaseBV->setText("1000");
    EXPECT_EQ(dialog.lblAdjBV->text(), "The adjusted BV would be 880");
    dialog.cmboPilotSkill->setCurrentIndex(5);  // 5/5
    const QString afterPiloting = dialog.lblAdjBV->text();
    EXPECT_NE(afterPiloting, "The adjusted BV would be 880");
    dialog.cmboGunSkill->setCurrentIndex(4);  // 5/4
    EXPECT_EQ(dialog.lblAdjBV->text(), "The adjusted BV would be 1000");
    dialog.cmboCockpitType->setCurrentIndex(dialog.cmboCockpitType->findText("Small"));  // 6/4
    EXPECT_NE(dialog.lblAdjBV->text(), "The adjusted BV would be 1000");
}

// The box itself is rewritten without the blanks, and the trimmed 1000 at the preset 6/5 gives
// 880.
TEST_F(BVCalcDialogTest, BlanksAroundTheBaseAreTrimmedAndTheNumberUsed) {
    dialog.txtBaseBV->setText("  1000  ");
    EXPECT_EQ(dialog.txtBaseBV->text(), "1000");
    EXPECT_EQ(dialog.lblAdjBV->text(), "The adjusted BV would be 880");
}

// Without the fixture SetupData never runs, so a text change leaves the caption as its bare
// template.
TEST(BVCalcDialogBeforeSetup, ChangesDoNothingUntilSetup) {
    frmBVCalc dialog;
    dialog.txtBaseBV->setText("1000");
    EXPECT_EQ(dialog.lblAdjBV->text(), "The adjusted BV would be");
}

// Focus moves to Done first so that the tab-focus entry really enters the box. The extra event
// pass lets any selection queued by that entry run before it is read.
TEST_F(BVCalcDialogTest, EnteringTheBaseSelectsItsText) {
    dialog.show();
    dialog.txtBaseBV->setText("1234");
    dialog.cmdDone->setFocus();
    QApplication::processEvents();
    dialog.txtBaseBV->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    if (!dialog.txtBaseBV->hasFocus()) GTEST_SKIP() << "no focus on this platform";
    EXPECT_EQ(dialog.txtBaseBV->selectedText(), "1234");
}

TEST_F(BVCalcDialogTest, FixedDialogFrameWithoutMinimiseOrMaximise) {
    dialog.show();
    EXPECT_TRUE(HasFixedDialogFrame(&dialog));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

// The zero-delay timer fires inside the event loop that exec starts, so Done is clicked while the
// dialog is modal and exec can return its result.
TEST_F(BVCalcDialogTest, DoneClosesTheDialog) {
    QTimer::singleShot(0, &dialog, [this] { dialog.cmdDone->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
