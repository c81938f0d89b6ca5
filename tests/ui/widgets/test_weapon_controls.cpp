// The CASE selectors and the setup pane's null signature and targeting controls act on the
// design through their models: a choice in a selector lays its slot in the grid the window
// shows, a refusal reaches the user through the services.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "MainWindowFixture.h"

namespace {

// Uses MainWindowTest's makeWindow and its ui.services recorder.
class WeaponControlsTest : public MainWindowTest {};

TEST_F(WeaponControlsTest, ChoosingStandardCaseShowsTheSlotAndNotSaved) {
    frmMain& w = makeWindow();
    w.Editor().Choose(w.Editor().Setup().cmboTechLevel, 2);
    w.SSTab1->setCurrentIndex(3);
    w.show();
    // Marked saved first, so "Not Saved" afterwards proves the CASE choice changed the design.
    w.Editor().SetSaved(true);
    QApplication::processEvents();
    auto* combo = w.findChild<QComboBox*>("cmboCASE1");
    auto* grid = w.findChild<QWidget*>("CritLocation1");
    auto* saved = w.findChild<QLabel*>("lblSaved");
    ASSERT_TRUE(combo && grid && saved);
    EXPECT_TRUE(combo->isVisible());
    const int standard = combo->findText("Standard CASE");
    ASSERT_GE(standard, 0);
    combo->setCurrentIndex(standard);
    // setCurrentIndex does not emit activated, the signal the window acts on for user choices, so
    // it is emitted by hand.
    emit combo->activated(standard);
    QApplication::processEvents();
    EXPECT_TRUE(grid->isVisible());
    ASSERT_EQ(w.Editor().Slots(1).SlotCount(), 12);
    // Slot 11 is the last of location 1's 12 slots, where the chosen CASE is placed.
    EXPECT_EQ(w.Editor().CritLocation(1).SlotText(11), "CASE");
    EXPECT_EQ(saved->text(), "Not Saved");
    EXPECT_EQ(w.Editor().CurrentMech().GetCASE(1), 1);
    // The grabbed tab is saved to the temp folder as a picture; nothing checks it.
    w.SSTab1->currentWidget()->grab().save(QDir::temp().filePath("qx_case_grid.png"));
}

TEST_F(WeaponControlsTest, TargetingRefusalIsShownAndTheComboGoesBack) {
    frmMain& w = makeWindow();
    w.Editor().Choose(w.Editor().Setup().cmboTechLevel, 2);
    w.SSTab1->setCurrentIndex(0);
    w.show();
    QApplication::processEvents();
    auto* nss = w.findChild<QCheckBox*>("CBoxNullSigSys");
    auto* targeting = w.findChild<QComboBox*>("cmboTargSystemType");
    ASSERT_TRUE(nss && targeting);
    // The null signature system goes on first; with it on, Multi-Trac II is refused.
    nss->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.Editor().CurrentMech().NullSigSys());
    // Cleared so only the refusal's message is counted.
    ui.services.clear();
    const int multiTrac = targeting->findText("Multi-Trac II");
    ASSERT_GE(multiTrac, 0);
    targeting->setCurrentIndex(multiTrac);
    emit targeting->activated(multiTrac);
    QApplication::processEvents();
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to install system");
    // After the refusal the combo goes back to Standard and the design keeps targeting type 0.
    EXPECT_EQ(targeting->currentText(), "Standard");
    EXPECT_EQ(w.Editor().CurrentMech().TargSysType(), 0);
}

}  // namespace
