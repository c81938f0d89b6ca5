/*
 * Drives the preferences dialog frmPref against the globals gSettings and gRecentFiles and a
 * temporary settings store. It checks what the dialog shows when it opens, which values its
 * validators refuse and with which message, and what Done and Cancel leave behind. The fixture
 * resets gSettings to default IniSettings before each test and restores both globals afterwards.
 * Messages and colour picks go through the ui fixture's scripted services: tests queue answers in
 * colorAnswers or messageAnswers and read back each request's text, title, icon and buttons. A
 * refused Done shows as an empty store and a main window that was never refreshed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

#include "common/PreferencesStore.h"
#include "common/Settings.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"
#include "ui/main/frmPref.h"

namespace {
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies are taken before the reset so TearDown can restore what the process held.
        // gRecentFiles is not reset, so a test that needs a recent list sets it itself.
        savedSettings = gSettings;
        savedRecent = gRecentFiles;
        // Tests that need other stored values assign gSettings fields before building frmPref,
        // because the dialog takes its values from gSettings when it is constructed.
        gSettings = IniSettings();
    }
    void TearDown() override {
        gSettings = savedSettings;
        gRecentFiles = savedRecent;
    }
    // Texts of every message requested through the scripted services since the last clear.
    QStringList messageTexts() const { return ui.services.messageTexts(); }
    // Counts the keys in the store that OpenSettingsStore returns. The tests expect 0 after a
    // refused Done or a Cancel, and 36 after a Done that passes.
    int storedKeyCount() const { return OpenSettingsStore()->allKeys().size(); }

    // Temporary settings store that lives as long as the test; store.get reads back the keys Done
    // wrote.
    TempSettingsStore store;
    ScriptedServicesFixture ui;
    IniSettings savedSettings;
    QStringList savedRecent;
};

// Expected texts of the five placeholder complaints. kRow1 to kRow3 are for the specialty text
// missing %0, %1 or %2; kRow4 and kRow5 are for the standard text missing %0 or %2. The standard
// text has no rule for %1.
const QString kRow1 =
    "The custom ammo print text in the specialty ammo box does not contain the name of the ammo. This must "
    "be present "
    "to have a legal printout.";
const QString kRow2 =
    "The custom ammo print text in the specialty ammo box does not contain the type of the ammo. This must "
    "be present "
    "to have a legal printout.";
const QString kRow3 =
    "The custom ammo print text in the specialty ammo box does not contain the number of shots. This must be "
    "present "
    "to have a legal printout.";
const QString kRow4 =
    "The custom ammo print text in the standard ammo box does not contain the name of the ammo. This must be "
    "present "
    "to have a legal printout.";
const QString kRow5 =
    "The custom ammo print text in the standard ammo box does not contain the number of shots. This must be "
    "present "
    "to have a legal printout.";

// Each stored value that is not a default must select its matching entry: for example, RACMulti 4
// shows as "Four Shot" and HeatScale 2 checks the third heat-scale radio button.
TEST_F(PreferencesTest, OpensWithTheStoredValues) {
    gSettings.DefaultTechBase = "Mixed (IS Chassis)";
    gSettings.DefaultTechLevel = 3;
    gSettings.DefaultMechType = "Quad";
    gSettings.RACMulti = 4;
    gSettings.HeatScale = 2;
    gSettings.MovementHeat = 0;
    gSettings.FullStreaks = false;
    gSettings.RecentType = 0;
    gSettings.RecentSize = 7;
    gSettings.RecentLen = 44;
    // With the miniature scale in use, the scale radio buttons start enabled; with it off, they
    // start disabled (see the enabling test).
    gSettings.UseMiniScale = true;
    gSettings.MiniScaleType = 1;
    gSettings.Hilited = RgbValue(1, 2, 3);
    frmPref dlg;
    EXPECT_EQ(dlg.windowTitle(), "Preferences");
    EXPECT_EQ(dlg.SSTab1->currentIndex(), 0);
    EXPECT_EQ(dlg.SSTab1->tabText(0), "Misc");
    EXPECT_EQ(dlg.SSTab1->tabText(1), "Printing");
    EXPECT_EQ(dlg.SSTab1->tabText(2), "Default Mech Data");
    EXPECT_EQ(dlg.cmboDefBase->count(), 5);
    EXPECT_EQ(dlg.cmboDefBase->currentText(), "Mixed (IS Chassis)");
    EXPECT_EQ(dlg.cmboDefLevel->currentText(), "3");
    EXPECT_EQ(dlg.cmboDefType->currentText(), "Quad");
    EXPECT_EQ(dlg.cmboRAC->currentText(), "Four Shot");
    EXPECT_TRUE(dlg.rbutHeatScale[2]->isChecked());
    EXPECT_TRUE(dlg.rbutMoveHeat[0]->isChecked());
    EXPECT_TRUE(dlg.rbutStreak[1]->isChecked());
    EXPECT_TRUE(dlg.optRecent[0]->isChecked());
    EXPECT_EQ(dlg.txtRecentSize->text(), "7");
    EXPECT_EQ(dlg.txtRecentLen->text(), "44");
    EXPECT_TRUE(dlg.rbutMiniScale[1]->isChecked());
    EXPECT_TRUE(dlg.rbutMiniScale[0]->isEnabled());
    EXPECT_EQ(dlg.SlotBackColor(4), RgbValue(1, 2, 3));
    // Slot 0's foreground colour keeps its default, compared as the raw qint32 it is held as.
    EXPECT_EQ(dlg.SlotForeColor(0), qint32(0x80000008));
    EXPECT_EQ(dlg.lblSlot[4]->palette().color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_EQ(dlg.lblAmmoPrintPreview[0]->text(), "@LRM-20 [Swarm I] (6)");
    EXPECT_EQ(dlg.lblAmmoPrintPreview[1]->text(), "@LRM-20 (6)");
    // Opening with texts that pass the placeholder rule raises no message.
    EXPECT_TRUE(messageTexts().isEmpty());
}

// A stored value that matches no list entry or button selects that control's default, and Done
// then writes the default back. For example, RACMulti 3 is not offered, so "One Shot" is shown and
// "1" is stored.
TEST_F(PreferencesTest, StoredValuesOutsideTheListsFallBackToTheDefaults) {
    gSettings.DefaultTechBase = "Periphery";
    gSettings.DefaultTechLevel = 9;
    gSettings.DefaultMechType = "Tripod";
    gSettings.RACMulti = 3;
    gSettings.HeatScale = 7;
    gSettings.MovementHeat = -1;
    gSettings.RecentType = 5;
    gSettings.MiniScaleType = 9;
    frmPref dlg;
    EXPECT_EQ(dlg.cmboDefBase->currentText(), "Inner Sphere");
    EXPECT_EQ(dlg.cmboDefLevel->currentText(), "1");
    EXPECT_EQ(dlg.cmboDefType->currentText(), "Biped");
    EXPECT_EQ(dlg.cmboRAC->currentText(), "One Shot");
    EXPECT_TRUE(dlg.rbutHeatScale[1]->isChecked());
    EXPECT_TRUE(dlg.rbutMoveHeat[2]->isChecked());
    EXPECT_TRUE(dlg.optRecent[1]->isChecked());
    EXPECT_TRUE(dlg.rbutMiniScale[0]->isChecked());
    // The fallback pair, Inner Sphere at level 1, passes the tech-level rule, so Done goes on to
    // store every key.
    dlg.PButDone_Click();
    EXPECT_EQ(store.get("Boot/Preferences/Default TechBase").toString(), "Inner Sphere");
    EXPECT_EQ(store.get("Boot/Preferences/Default TechLevel").toString(), "1");
    EXPECT_EQ(store.get("Boot/Preferences/Default MechType").toString(), "Biped");
    EXPECT_EQ(store.get("Boot/Preferences/RAC Multi").toString(), "1");
    EXPECT_EQ(store.get("Boot/Preferences/Heat Scale").toString(), "1");
    EXPECT_EQ(store.get("Boot/Preferences/Movement Heat").toString(), "2");
    EXPECT_EQ(store.get("Boot/Preferences/Recent Type").toString(), "1");
    EXPECT_EQ(store.get("Boot/Preferences/MiniScale Type").toString(), "0");
}

// Walks all 5 x 3 index pairs. Only tech-level index 0 combined with a base index above 0 is
// refused: base 1 with level 0 gives one critical message naming the base's text, while base 0
// accepts all three levels.
TEST_F(PreferencesTest, TechLevelRuleOfTheNewDesignDefaults) {
    frmPref dlg;
    for (int base = 0; base < 5; ++base) {
        for (int level = 0; level < 3; ++level) {
            // Clearing for each pair keeps every check's message count at 0 or 1.
            ui.services.clear();
            dlg.cmboDefBase->setCurrentIndex(base);
            dlg.cmboDefLevel->setCurrentIndex(level);
            const bool refused = base > 0 && level == 0;
            EXPECT_EQ(dlg.ValidateDefaultMechData(), !refused) << base << " " << level;
            if (!refused) {
                EXPECT_TRUE(ui.services.messages().isEmpty());
                continue;
            }
            ASSERT_EQ(ui.services.messages().size(), 1);
            const MessageRequest m = ui.services.messages().first();
            EXPECT_EQ(m.text, "A mech that is classified as " + dlg.cmboDefBase->currentText() +
                                  " can not be tech level 1.");
            EXPECT_EQ(m.title, "Illegal default settings");
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
    }
}

// Clan at level 1 is refused before anything is written: no key is stored, the refresh callback
// never runs, the dialog is not accepted, and gSettings keeps its default tech base.
TEST_F(PreferencesTest, DoneRefusesIllegalDefaultsAndStoresNothing) {
    frmPref dlg;
    bool refreshed = false;
    dlg.MainFormRefresh = [&] { refreshed = true; };
    dlg.cmboDefBase->setCurrentText("Clan");
    dlg.cmboDefLevel->setCurrentText("1");
    dlg.PButDone_Click();
    EXPECT_EQ(messageTexts(), QStringList{"A mech that is classified as Clan can not be tech level 1."});
    EXPECT_EQ(storedKeyCount(), 0);
    EXPECT_FALSE(refreshed);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(gSettings.DefaultTechBase, "Inner Sphere");
}

// The specialty text must contain %0, %1 and %2; the standard text must contain %0 and %2.
// Standard "%0 [%1] %2" still passes with the extra %1, and "%0%1%2" passes with no separators.
TEST_F(PreferencesTest, PlaceholderRuleOfThePrintTexts) {
    struct Case {
        const char* special;
        const char* standard;
        QString message;  // empty: accepted
    } cases[] = {
        {"@%0 [%1] (%2)", "@%0 (%2)", ""}, {"@%0 (%2)", "@%0 (%2)", kRow2}, {"(%2)", "@%0 (%2)", kRow1},
        {"%0 %1", "@%0 (%2)", kRow3},      {"%0%1%2", "(%2)", kRow4},       {"%0%1%2", "%0 %1", kRow5},
        {"%0%1%2", "%0 [%1] %2", ""},
    };
    frmPref dlg;
    for (const Case& c : cases) {
        ui.services.clear();
        dlg.txtAmmoPrintHeader[0]->setText(c.special);
        dlg.txtAmmoPrintHeader[1]->setText(c.standard);
        // ValidateAmmoPrintTexts returns true exactly for the cases that expect no message.
        EXPECT_EQ(dlg.ValidateAmmoPrintTexts(), c.message.isEmpty()) << c.special << " / " << c.standard;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.services.messages().isEmpty());
        } else {
            ASSERT_EQ(ui.services.messages().size(), 1);
            EXPECT_EQ(ui.services.messages().first().text, c.message);
            EXPECT_EQ(ui.services.messages().first().title, "Illegal text");
            EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Critical);
        }
    }
}

// Preview replaces every occurrence of each placeholder, so "%0/%0" yields the name twice. In the
// standard preview, %1 is left as typed.
TEST_F(PreferencesTest, PreviewAndDefaultTexts) {
    frmPref dlg;
    dlg.txtAmmoPrintHeader[0]->setText("%0/%0 <%1> %2");
    dlg.txtAmmoPrintHeader[1]->setText("%0 %1 x%2");
    dlg.PButPreviewAmmo_Click();
    EXPECT_EQ(dlg.lblAmmoPrintPreview[0]->text(), "LRM-20/LRM-20 <Swarm I> 6");
    EXPECT_EQ(dlg.lblAmmoPrintPreview[1]->text(), "LRM-20 %1 x6");

    // A refused text leaves the previews alone.
    dlg.txtAmmoPrintHeader[0]->setText("%0 %2");
    // Preview validates first: the refused specialty text yields kRow2, and the earlier preview
    // text stays in place.
    dlg.PButPreviewAmmo_Click();
    EXPECT_EQ(messageTexts(), QStringList{kRow2});
    EXPECT_EQ(dlg.lblAmmoPrintPreview[0]->text(), "LRM-20/LRM-20 <Swarm I> 6");

    // Use Default restores both default texts and redraws both previews straight away.
    dlg.PButUseDefaultAmmo_Click();
    EXPECT_EQ(dlg.txtAmmoPrintHeader[0]->text(), "@%0 [%1] (%2)");
    EXPECT_EQ(dlg.txtAmmoPrintHeader[1]->text(), "@%0 (%2)");
    EXPECT_EQ(dlg.lblAmmoPrintPreview[0]->text(), "@LRM-20 [Swarm I] (6)");
    EXPECT_EQ(dlg.lblAmmoPrintPreview[1]->text(), "@LRM-20 (6)");
}

// A stored specialty text lacking %1 is reported when the dialog opens, yet the previews show the
// default rendering. Done stays refused while the field holds that text, so nothing is stored.
TEST_F(PreferencesTest, AStoredTextWithoutItsPlaceholdersIsReportedAtOpening) {
    gSettings.DefaultAmmoSpecialHeader = "@%0 (%2)";
    frmPref dlg;
    EXPECT_EQ(messageTexts(), QStringList{kRow2});
    EXPECT_EQ(dlg.lblAmmoPrintPreview[0]->text(), "@LRM-20 [Swarm I] (6)");
    EXPECT_EQ(dlg.lblAmmoPrintPreview[1]->text(), "@LRM-20 (6)");
    dlg.PButDone_Click();
    EXPECT_EQ(storedKeyCount(), 0);
}

// The length box needs at least 10 and the size box at least 1, both below 32768. The text is
// first rewritten to its number rounded down: "9.9" becomes "9" and is refused, "12.7" becomes
// "12" and passes, and "-3.2" becomes "-4". Surrounding spaces are dropped, while non-numeric or
// empty text is left as typed and refused.
TEST_F(PreferencesTest, NumberBoxChecks) {
    const QString lenMessage = "Please enter a valid numeric value greater than 10.";
    const QString sizeMessage = "Please enter a valid numeric value greater than 0.";
    struct Case {
        bool len;
        const char* typed;
        const char* after;
        QString message;
    } cases[] = {
        {true, "10", "10", ""},
        {true, "9.9", "9", lenMessage},
        {true, "abc", "abc", lenMessage},
        {true, "", "", lenMessage},
        {true, "12.7", "12", ""},
        {true, " 15 ", "15", ""},
        {true, "-3.2", "-4", lenMessage},
        {true, "40000", "40000", "Please enter a valid numeric value less than 32768."},
        {false, "0.5", "0", sizeMessage},
        {false, "1", "1", ""},
        {false, "32767", "32767", ""},
    };
    frmPref dlg;
    for (const Case& c : cases) {
        ui.services.clear();
        QLineEdit* box = c.len ? dlg.txtRecentLen : dlg.txtRecentSize;
        box->setText(c.typed);
        EXPECT_EQ(dlg.ValidateNumberBox(box), c.message.isEmpty()) << c.typed;
        EXPECT_EQ(box->text(), c.after) << c.typed;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.services.messages().isEmpty()) << c.typed;
        } else {
            ASSERT_EQ(ui.services.messages().size(), 1) << c.typed;
            EXPECT_EQ(ui.services.messages().first().text, c.message);
            EXPECT_EQ(ui.services.messages().first().title, "Invalid value");
            EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Information);
        }
    }
}

// A refused number box blocks the whole Done. Once the box is corrected, the rounded value reaches
// both the store and gSettings.
TEST_F(PreferencesTest, DoneChecksTheNumberBoxesAndStoresTheRoundedValue) {
    frmPref dlg;
    dlg.txtRecentLen->setText("9.9");
    dlg.PButDone_Click();
    EXPECT_EQ(messageTexts(), QStringList{"Please enter a valid numeric value greater than 10."});
    EXPECT_EQ(storedKeyCount(), 0);
    ui.services.clear();
    dlg.txtRecentLen->setText("12.7");
    dlg.PButDone_Click();
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(store.get("Boot/Preferences/Recent Len").toString(), "12");
    EXPECT_EQ(gSettings.RecentLen, 12);
}

// Moving focus from a number box to another control checks the box and sends focus back to it on
// refusal. Moving focus to Cancel does not check it.
TEST_F(PreferencesTest, LeavingANumberBoxForAnotherControlChecksIt) {
    frmPref dlg;
    // Focus changes need the dialog shown and active. Where the platform gives no keyboard focus,
    // the test is skipped rather than failed.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.txtRecentSize->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != dlg.txtRecentSize)
        GTEST_SKIP() << "no keyboard focus on this platform";
    dlg.txtRecentSize->setText("0");
    dlg.cboxUseRecent->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(messageTexts(), QStringList{"Please enter a valid numeric value greater than 0."});
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtRecentSize);
    ui.services.clear();
    // Going to Cancel does not check.
    dlg.PButCancel->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(messageTexts().isEmpty());
}

// Colour answers are used in order, one per picker click. The std::nullopt answer leaves that
// slot's colour unchanged, so FLocLocked is written with its default.
TEST_F(PreferencesTest, DoneTakesEveryControlWritesAllKeysAndRefreshesTheMainWindow) {
    frmPref dlg;
    int refreshes = 0;
    IniSettings seenByRefresh;
    // The callback copies gSettings so the test can show the new values were applied before the
    // single refresh ran.
    dlg.MainFormRefresh = [&] {
        ++refreshes;
        seenByRefresh = gSettings;
    };
    ui.services.colorAnswers = {RgbValue(10, 20, 30), std::nullopt, RgbValue(1, 1, 1), RgbValue(0, 0, 255)};
    dlg.PButBackground_Click(0);    // Normal
    dlg.PButForeground_Click(5);    // FLocLocked: cancelled
    dlg.PButForeground_Click(2);    // FLocked
    dlg.PButLocBackground_Click();  // LocationBackground
    EXPECT_EQ(dlg.lblSlot[0]->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(dlg.shpMain->fillColor(), QColor(0, 0, 255));
    dlg.cmboDefBase->setCurrentText("Clan");
    dlg.cmboDefLevel->setCurrentText("2");
    dlg.cmboDefType->setCurrentText("Quad");
    dlg.cmboRAC->setCurrentIndex(3);
    dlg.rbutHeatScale[0]->setChecked(true);
    dlg.rbutMoveHeat[1]->setChecked(true);
    dlg.rbutStreak[1]->setChecked(true);
    dlg.cboxUltra->setChecked(false);
    dlg.cboxMoveHeat->setChecked(false);
    dlg.cboxDefArmorDisplay->setChecked(false);
    dlg.CBoxSavePrompt->setChecked(true);
    dlg.CBoxPrintLocRolls->setChecked(true);
    dlg.CBoxMultiPrintAlternate->setChecked(true);
    dlg.cboxPrintThickCircles->setChecked(true);
    dlg.cboxUseMini->setChecked(true);
    dlg.rbutMiniScale[1]->setChecked(true);
    dlg.optRecent[0]->setChecked(true);
    dlg.txtRecentSize->setText("6");
    dlg.txtAmmoPrintHeader[1]->setText("%0 x%2");
    dlg.PButDone_Click();

    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(seenByRefresh.DefaultTechBase, "Clan");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // All 36 keys are written, and each matches PreferenceEntries of the updated gSettings. The
    // checks below pin single encodings, such as booleans written as "True"/"False" and colours as
    // decimal numbers.
    EXPECT_EQ(storedKeyCount(), 36);
    const auto expected = PreferenceEntries(gSettings);
    for (const auto& e : expected)
        EXPECT_EQ(store.get(e.first).toString(), e.second) << e.first.toStdString();
    auto stored = [&](const char* key) { return store.get(QString::fromLatin1(key)).toString(); };
    EXPECT_EQ(stored("Boot/Colors/Normal"), QString::number(RgbValue(10, 20, 30)));
    EXPECT_EQ(stored("Boot/Colors/FLocLocked"), "-2147483640");
    EXPECT_EQ(stored("Boot/Colors/FLocked"), QString::number(RgbValue(1, 1, 1)));
    EXPECT_EQ(stored("Boot/Colors/LocationBackground"), QString::number(RgbValue(0, 0, 255)));
    // Inactive was never picked and is written with its default value.
    EXPECT_EQ(stored("Boot/Colors/Inactive"), "8454016");
    EXPECT_EQ(stored("Boot/Preferences/Default TechBase"), "Clan");
    EXPECT_EQ(stored("Boot/Preferences/Default TechLevel"), "2");
    EXPECT_EQ(stored("Boot/Preferences/Default MechType"), "Quad");
    // RAC index 3 is written as "6", the stored value, not the index.
    EXPECT_EQ(stored("Boot/Preferences/RAC Multi"), "6");
    EXPECT_EQ(stored("Boot/Preferences/Heat Scale"), "0");
    EXPECT_EQ(stored("Boot/Preferences/Movement Heat"), "1");
    EXPECT_EQ(stored("Boot/Preferences/Full Streaks"), "False");
    EXPECT_EQ(stored("Boot/Preferences/Full Ultra"), "False");
    EXPECT_EQ(stored("Boot/Preferences/Heat Limit Weapons"), "False");
    EXPECT_EQ(stored("Boot/Preferences/Use HTAL"), "False");
    EXPECT_EQ(stored("Boot/Preferences/Save Prompt"), "True");
    EXPECT_EQ(stored("Boot/Preferences/Print Loc Rolls"), "True");
    EXPECT_EQ(stored("Boot/Preferences/MultiPrint Type"), "True");
    EXPECT_EQ(stored("Boot/Preferences/Thick Circles"), "True");
    EXPECT_EQ(stored("Boot/Preferences/Use MiniScale"), "True");
    EXPECT_EQ(stored("Boot/Preferences/MiniScale Type"), "1");
    EXPECT_EQ(stored("Boot/Preferences/Recent Type"), "0");
    EXPECT_EQ(stored("Boot/Preferences/Recent Size"), "6");
    EXPECT_EQ(stored("Boot/Preferences/Default AmmoStandardHeader"), "%0 x%2");
}

// Done with untouched controls still writes the full set of 36 keys, each matching the default
// entries.
TEST_F(PreferencesTest, DoneWithoutChangesRewritesEveryKeyWithTheSameValues) {
    frmPref dlg;
    dlg.PButDone_Click();
    EXPECT_EQ(storedKeyCount(), 36);
    for (const auto& e : PreferenceEntries(IniSettings()))
        EXPECT_EQ(store.get(e.first).toString(), e.second) << e.first.toStdString();
}

// Clearing the recent list asks first. The No answer keeps the list; Yes blanks each entry while
// keeping the length of 3. The clear takes effect at once, so it survives Cancel, even though
// Cancel drops the unchecked box and the picked colour and writes no key.
TEST_F(PreferencesTest, CancelKeepsEverythingButAClearedRecentList) {
    gRecentFiles = {"/m/a.zqm", "/m/b.zqm", ""};
    frmPref dlg;
    ui.services.messageAnswers = {MsgResult::No, MsgResult::Yes};
    dlg.cmdClearRecent_Click();
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/a.zqm", "/m/b.zqm", ""}));
    dlg.cmdClearRecent_Click();
    EXPECT_EQ(gRecentFiles, (QStringList{"", "", ""}));
    const MessageRequest q = ui.services.messages().first();
    EXPECT_EQ(q.text, "Are you sure you want to clear the recent menu?");
    EXPECT_EQ(q.title, "Clear menu?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Question);

    dlg.cboxUltra->setChecked(false);
    ui.services.colorAnswers = {RgbValue(1, 2, 3)};
    // Background button 1 sets the Inactive colour, which Cancel must leave at its default.
    dlg.PButBackground_Click(1);
    dlg.PButCancel_Click();
    EXPECT_EQ(storedKeyCount(), 0);
    EXPECT_TRUE(gSettings.FullUltra);
    EXPECT_EQ(gSettings.Inactive, IniSettings().Inactive);
    EXPECT_EQ(gRecentFiles, (QStringList{"", "", ""}));
}

// The size box is enabled while the recent list is on; the length box and its label also need
// recent option 1. Turning the list off disables all six recent controls, and turning it back on
// re-enables the length box because option 1 is still chosen. The miniature scale buttons follow
// cboxUseMini, which is off by default.
TEST_F(PreferencesTest, EnablingOfTheRecentAndMiniatureControls) {
    gSettings.UseRecent = true;
    gSettings.RecentType = 0;
    frmPref dlg;
    EXPECT_TRUE(dlg.txtRecentSize->isEnabled());
    EXPECT_FALSE(dlg.txtRecentLen->isEnabled());
    EXPECT_FALSE(dlg.lblRecentLenDesc->isEnabled());
    dlg.optRecent[1]->click();
    EXPECT_TRUE(dlg.txtRecentLen->isEnabled());
    EXPECT_TRUE(dlg.lblRecentLenDesc->isEnabled());
    dlg.cboxUseRecent->click();
    for (QWidget* w :
         std::initializer_list<QWidget*>{dlg.optRecent[0], dlg.optRecent[1], dlg.lblRecentSizeDesc,
                                         dlg.txtRecentSize, dlg.txtRecentLen, dlg.lblRecentLenDesc})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    dlg.cboxUseRecent->click();
    EXPECT_TRUE(dlg.txtRecentLen->isEnabled());

    EXPECT_FALSE(dlg.rbutMiniScale[0]->isEnabled());
    EXPECT_FALSE(dlg.rbutMiniScale[1]->isEnabled());
    dlg.cboxUseMini->click();
    EXPECT_TRUE(dlg.rbutMiniScale[0]->isEnabled());
    EXPECT_TRUE(dlg.rbutMiniScale[1]->isEnabled());
}

}  // namespace
