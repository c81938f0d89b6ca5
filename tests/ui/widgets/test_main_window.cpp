// The main window's load, document state, close, status bar and small helpers.

#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "MainWindowFixture.h"
#include "common/Numbers.h"
#include "common/widgets/Twips.h"
#include "rules/Vocabulary.h"

TEST_F(MainWindowTest, StartsWithTheDefaultTwentyTonDesign) {
    frmMain& w = makeWindow();
    Mech& mech = w.CurrentMech();
    EXPECT_EQ(mech.Tonnage(), 20);
    EXPECT_EQ(mech.TechBase(), 0);
    EXPECT_EQ(mech.TechLevel(), 1);
    EXPECT_EQ(mech.MechMoveType(), 0);
    EXPECT_EQ(mech.Walking(), 1);
    EXPECT_EQ(mech.CockpitType(), 0);
    EXPECT_EQ(mech.ParentWindow(), static_cast<MechWindow*>(&w));
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(w.GridMech(loc), &mech) << loc;
        EXPECT_EQ(w.CritLocation(loc).MyLoc(), loc);
    }
    EXPECT_EQ(w.setup.cmboTonnage.Text(), "20");
    EXPECT_EQ(w.setup.cmboTechBase.Text(), "Inner Sphere");
    EXPECT_EQ(w.setup.cmboTechLevel.Text(), "1");
    EXPECT_EQ(w.setup.cmboMechType.Text(), "Biped");
    EXPECT_EQ(w.chart.cmboGunSkill.Text(), "4");
    EXPECT_FALSE(w.IsBusy());
    EXPECT_FALSE(w.IsLoadingFile());
    EXPECT_TRUE(w.IsSaved());
    EXPECT_EQ(w.lblSaved->text(), "Saved");
    EXPECT_EQ(w.windowTitle(), "The Quorvalindrex");
    EXPECT_EQ(w.mnuAboutApp->text(), "The Quorvalindrex");
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(gLastDir, folder.path() + "/");

    // The six panes in their order.
    const QStringList tabs = {"Setup Mech", "Armor and Internals", "Select Equipment", "Allocate Equipment",
                              "Charts",     "History and Usage"};
    ASSERT_EQ(w.SSTab1->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(w.SSTab1->tabText(i), tabs.at(i));

    // The default slot layout.
    const MechCritLocation& head = w.CritLocation(7);
    const QStringList headSlots = {"Life Support", "Sensors", "Cockpit",
                                   "Roll Again",   "Sensors", "Life Support"};
    ASSERT_EQ(head.MaxSlots(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(head.SlotAt(i)->Text, headSlots.at(i));
    EXPECT_EQ(w.CritLocation(6).SlotItemID(0), "cEng");
    EXPECT_EQ(w.CritLocation(6).SlotItemID(3), "cG");
    EXPECT_EQ(w.CritLocation(0).SlotAt(3)->Text, "Hand Actuator");
    EXPECT_EQ(w.CritLocation(0).MaxSlots(), 12);

    // The totals of the design are shown; its heat sinks wait for slots.
    EXPECT_TRUE(w.StatusPanelText("colTotalTonnage").startsWith("Tons: "));
    EXPECT_TRUE(w.StatusPanelText("colCost").startsWith("Cost: "));
    EXPECT_NE(w.StatusPanelText("colCost"), "Cost: 0 ");
    ASSERT_EQ(w.crits.lvUnallocatedItems.RowCount(), 1);
    EXPECT_EQ(w.crits.lvUnallocatedItems.Row(1).code, "cHS");
    EXPECT_EQ(w.crits.lvUnallocatedItems.Row(1).count, mech.HSCount() - mech.HSInEngine());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
}

TEST_F(MainWindowTest, PreferredTechBaseLevelAndChassisAreApplied) {
    gSettings.DefaultTechBase = "Clan";
    gSettings.DefaultTechLevel = 2;
    gSettings.DefaultMechType = "Quad";
    frmMain& w = makeWindow();
    EXPECT_EQ(w.CurrentMech().TechBase(), 1);
    EXPECT_EQ(w.CurrentMech().TechLevel(), 2);
    EXPECT_EQ(w.CurrentMech().MechMoveType(), 1);
    EXPECT_EQ(w.setup.cmboTechBase.Text(), "Clan");
    EXPECT_EQ(w.setup.cmboTechLevel.Text(), "2");
    EXPECT_EQ(w.setup.cmboMechType.Text(), "Quad");
    EXPECT_TRUE(w.IsSaved());
    // A quad's front legs.
    EXPECT_EQ(w.crits.titles[0], "Front Left Leg");
    EXPECT_EQ(w.crits.titles[5], "Front Right Leg");
    EXPECT_EQ(w.CritLocation(0).MaxSlots(), 6);
    EXPECT_EQ(w.CritLocation(5).SlotAt(0)->Text, "Hip");

    // New keeps to the preferences: a quad again, its boxes captioned as legs.
    w.mnuFileNew->trigger();
    EXPECT_EQ(w.CurrentMech().MechMoveType(), 1);
    EXPECT_EQ(w.CritLocation(0).SlotAt(3)->Text, "Foot Actuator");
    EXPECT_EQ(w.setup.CBoxLAActs[0].caption, "Hip");
    EXPECT_EQ(w.setup.CBoxRAActs[3].caption, "Foot");
    EXPECT_EQ(w.CritLocation(0).MaxSlots(), 6);
}

TEST_F(MainWindowTest, APreferenceMissingFromItsListIsReportedAndLeftAlone) {
    gSettings.DefaultMechType = "Tripod";
    frmMain& w = makeWindow();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text,
              "Unable to find string 'Tripod' in combo box 'cmboMechType'.");
    EXPECT_EQ(ui.services.messages().first().title, "Error");
    EXPECT_EQ(w.CurrentMech().MechMoveType(), 0);
    EXPECT_EQ(w.setup.cmboMechType.Text(), "Biped");
}

TEST_F(MainWindowTest, SwitchesCreditsAndArmorDisplayAtLoad) {
    {
        gCreditsLoaded = true;
        gSettings.UseHTAL = false;
        frmMain& w = makeWindow();
        EXPECT_FALSE(w.mnuFileSaveMux->isVisible());
        EXPECT_FALSE(w.mnuTools->menuAction()->isVisible());
        EXPECT_TRUE(w.mnuAboutCredits->isEnabled());
        EXPECT_FALSE(w.armor.showHTAL);
        EXPECT_EQ(w.armor.diagramPaints, 1);
        w.Tag = "TempForm";
        w.close();
        flush();
    }
    ASSERT_TRUE(folder.write("parm.txt", "sHoW tOoLs\r\nMux Saving\r\n"));
    gCreditsLoaded = false;
    gSettings.UseHTAL = true;
    gBatchMode = true;
    frmMain& w = makeWindow();
    EXPECT_TRUE(w.mnuFileSaveMux->isVisible());
    EXPECT_TRUE(w.mnuTools->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuAboutCredits->isEnabled());
    EXPECT_TRUE(w.armor.showHTAL);
    // Batch work leaves the armor picture unpainted.
    EXPECT_EQ(w.armor.diagramPaints, 0);
}

TEST_F(MainWindowTest, SavedFlagAndItsLabel) {
    frmMain& w = makeWindow();
    w.SetSaved(false);
    EXPECT_FALSE(w.IsSaved());
    EXPECT_EQ(w.lblSaved->text(), "Not Saved");
    EXPECT_TRUE(w.lblSaved->styleSheet().contains("#ff0000"));
    w.SetSaved(true);
    EXPECT_EQ(w.lblSaved->text(), "Saved");
    EXPECT_TRUE(w.lblSaved->styleSheet().contains("#00ff00"));
    // Every accepted change ends in the tonnage refresh, which clears the flag; typing a
    // name clears it at once.
    w.UpdateAllTonnages(false);
    EXPECT_FALSE(w.IsSaved());
    w.SetSaved(true);
    w.setup.txtName.SetText("Wasp");
    EXPECT_FALSE(w.IsSaved());
    EXPECT_EQ(w.CurrentMech().MechName(), "Wasp");
    // While a file is applied the refresh changes nothing.
    w.SetSaved(true);
    w.SetIsLoadingFile(true);
    w.UpdateAllTonnages(true);
    EXPECT_TRUE(w.IsSaved());
    w.SetIsLoadingFile(false);
}

TEST_F(MainWindowTest, ClosingAnUnsavedDesignAsksAndKeepsTheWindowUnlessTheUserAgrees) {
    frmMain& w = makeWindow();
    w.show();
    w.SetSaved(false);
    // Yes, and the save is refused (the heat sinks wait for slots): the window stays.
    ui.services.messageAnswers = {MsgResult::Yes};
    EXPECT_FALSE(w.close());
    ASSERT_GE(ui.services.messages().size(), 2);
    const MessageRequest question = ui.services.messages().at(0);
    EXPECT_EQ(question.text, "This mech is unsaved, would you like to save it before exiting?");
    EXPECT_EQ(question.title, "Save?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(ui.services.messages().at(1).text, "You cannot save a mech that has unallocated items.");
    // Yes with a saveable design, the save dialog cancelled: the window stays.
    makeSaveable(w);
    ui.services.clear();
    ui.services.messageAnswers = {MsgResult::Yes};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(ui.services.shown.last().kind, ScriptedUiServices::Shown::SaveFile);
    // Cancel: the window stays; nothing is stored or logged.
    ui.services.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(settings.get("Boot/Main/Top").isValid());
    EXPECT_EQ(logLines().size(), 1);
    EXPECT_TRUE(w.CurrentMech().MechName() == "Locust");

    // No: the position and the last folder are stored and the log is closed.
    gLastDir = "/mechs/";
    ui.services.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(w.close());
    flush();
    EXPECT_FALSE(window);
    EXPECT_TRUE(settings.get("Boot/Main/Top").isValid());
    EXPECT_EQ(settings.get("Boot/Main/LastDir").toString(), "/mechs/");
    ASSERT_EQ(logLines().size(), 2);
    EXPECT_TRUE(logLines().last().startsWith("Logging closed on "));
}

TEST_F(MainWindowTest, AHiddenInstanceClosesWithoutQuestionOrShutdownWork) {
    frmMain& w = makeWindow();
    w.Tag = "TempForm";
    w.SetSaved(false);
    EXPECT_TRUE(w.close());
    flush();
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_FALSE(settings.get("Boot/Main/Top").isValid());
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(MainWindowTest, StatusPanelsStartWithTheirTextsAndTips) {
    frmMain& w = makeWindow();
    const QList<QPair<QString, QString>> tips = {
        {"colTotalTonnage", "Total designed tonnage"},
        {"colFreeTonnage", "Free tonnage"},
        {"colMaxHeat", "Maximum heat generated (including movement)"},
        {"colHeatDissipate", "Total heat dissipation"},
        {"colFreeSlots", "Free critical slots"},
        {"colBV", "Battle Value"},
        {"colCost", "Total cost in C-Bills"}};
    for (const auto& [key, tip] : tips) EXPECT_EQ(w.StatusPanelToolTip(key), tip) << key.toStdString();
    // The panels are in that order, left to right.
    const QList<QLabel*> panels = w.sbarMain->findChildren<QLabel*>();
    QStringList order;
    for (QLabel* p : panels)
        if (p->objectName().startsWith("col")) order.append(p->objectName());
    EXPECT_EQ(order, (QStringList{"colTotalTonnage", "colFreeTonnage", "colMaxHeat", "colHeatDissipate",
                                  "colFreeSlots", "colBV", "colCost"}));

    // The totals of the new design (20 tons, walking 1, ten heat sinks): engine 0.5, gyro 1,
    // cockpit 3 and structure 2 tons; running heat 2; 47 free slots, 37 once the ten heat
    // sinks that wait are placed.
    w.UpdateAllTonnages(true);
    EXPECT_EQ(w.StatusPanelText("colTotalTonnage"), "Tons: 6.5 ");
    EXPECT_EQ(w.StatusPanelText("colFreeTonnage"), "Free Tons: 13.5 ");
    EXPECT_EQ(w.StatusPanelText("colMaxHeat"), "Max Heat: 2 ");
    EXPECT_EQ(w.StatusPanelText("colHeatDissipate"), "Heat Dissipation: 10 ");
    EXPECT_EQ(w.StatusPanelText("colCost"), "Cost: 825,440 ");
    EXPECT_EQ(w.StatusPanelText("colBV"), "BV: 70 ");
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 (37) ");
    w.crits.lvUnallocatedItems.Clear();
    w.CountFreeSlots();
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 ");
}

TEST_F(MainWindowTest, OverweightBlinksUntilTheDesignIsLightEnough) {
    frmMain& w = makeWindow();
    w.show();
    Mech& mech = w.CurrentMech();
    // Twenty medium lasers on a 20-ton design.
    const int laser = [] {
        for (int i = 0; i < gGetWeaponCount(); ++i)
            if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == "Medium Laser") return i;
        return -1;
    }();
    ASSERT_GE(laser, 0);
    for (int i = 0; i < 20; ++i) {
        qint16 id = 0;
        mech.AddWeapon(qint16(laser), true, id);
    }
    w.UpdateAllTonnages(true);
    ASSERT_LT(mech.FreeTonnage(), 0.0);
    EXPECT_TRUE(w.timerWeight->isActive());
    EXPECT_EQ(w.timerWeight->interval(), 750);
    EXPECT_TRUE(w.lblOverweight->isVisible());
    EXPECT_EQ(w.lblOverweight->text(), "OVERWEIGHT");
    w.timerWeight_Timer();
    EXPECT_FALSE(w.lblOverweight->isVisible());
    // Light enough again: stopped and hidden whatever the phase.
    w.timerWeight_Timer();
    w.ClearWeapons(true);
    EXPECT_GE(mech.FreeTonnage(), 0.0);
    EXPECT_FALSE(w.timerWeight->isActive());
    EXPECT_FALSE(w.lblOverweight->isVisible());
}

TEST_F(MainWindowTest, ComboSearchIsExactAndSelectionRunsTheHandler) {
    frmMain& w = makeWindow();
    ComboModel combo;
    combo.name = "cmboTest";
    combo.items = {"CLAN", "Clan"};
    int index = 7;
    EXPECT_TRUE(w.TSearchCombo("Clan", combo, index));
    EXPECT_EQ(index, 1);
    index = 7;
    EXPECT_FALSE(w.TSearchCombo("clan", combo, index));
    EXPECT_EQ(index, 7);

    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    combo.index = 0;
    w.SelectComboText("Clan", combo);
    EXPECT_EQ(combo.index, 1);
    EXPECT_EQ(clicks, 1);
    w.SelectComboText("Mixed", combo);
    EXPECT_EQ(combo.index, 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text, "Unable to find string 'Mixed' in combo box 'cmboTest'.");
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Critical);

    // The design's own handlers stay silent while the window is busy.
    w.SetIsBusy(true);
    w.SelectComboText("Clan", w.setup.cmboTechBase);
    EXPECT_EQ(w.CurrentMech().TechBase(), 0);
    w.SetIsBusy(false);
    w.SelectComboText("Clan", w.setup.cmboTechBase);
    EXPECT_EQ(w.CurrentMech().TechBase(), 1);
}

TEST_F(MainWindowTest, TextBoxHelpers) {
    struct Case {
        QString in, out;
    };
    for (const Case& c :
         {Case{"", "0"}, Case{"12", "12"}, Case{"12abc", "12"}, Case{"abc", "0"}, Case{"1.5x", "1.5"}}) {
        TextModel box;
        box.text = c.in;
        frmMain::CheckValidText(box);
        EXPECT_EQ(box.text, c.out) << c.in.toStdString();
    }
    SpinModel spin;
    spin.min = 0;
    spin.max = 10;
    spin.value = 3;
    TextModel box;
    box.text = "12";
    frmMain::ClampTextToSpin(box, spin);
    EXPECT_EQ(box.text, "10");
    EXPECT_EQ(spin.value, 3);
    box.text = "-2";
    frmMain::ClampTextToSpin(box, spin);
    EXPECT_EQ(box.text, "0");
    box.text = "4.5";
    frmMain::ClampTextToSpin(box, spin);
    EXPECT_EQ(spin.value, 4);
}

TEST_F(MainWindowTest, RepaintOfAllGridsCanBeHeldBack) {
    frmMain& w = makeWindow();
    w.RefreshAllCritStatus(false);
    w.CritLocation(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
    w.RefreshAllCrits();
    EXPECT_EQ(w.CritLocation(1).SlotText(0), "Roll Again");
    w.RefreshAllCritStatus(true);
    w.RefreshAllCrits();
    EXPECT_EQ(w.CritLocation(1).SlotText(0), "Heat Sink");
}

TEST_F(MainWindowTest, NoPanelOrTabTextIsCutOff) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    // Long totals: a heavy, expensive design.
    w.CurrentMech().SetTonnage(100);
    w.CurrentMech().SetWalking(4);
    w.UpdateAllTonnages(true);
    QCoreApplication::processEvents();
    for (QLabel* panel : w.sbarMain->findChildren<QLabel*>()) {
        if (!panel->objectName().startsWith("col")) continue;
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
    }
    QTabBar* bar = w.SSTab1->tabBar();
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
    EXPECT_GE(w.width(), TwipsToPixelsX(9240));
}
