// The main window's own part: its load, the saved label, closing, the status bar, menus.

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "MainWindowFixture.h"
#include "common/Numbers.h"
#include "common/widgets/Twips.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "ui/allocation/MechCritLocationWidget.h"

TEST_F(MainWindowTest, StartsWithTheDefaultTwentyTonDesign) {
    frmMain& w = makeWindow();
    // The window shows its editor's new design (the design itself is the editor suite's).
    EXPECT_EQ(w.Editor().CurrentMech().Tonnage(), 20);
    EXPECT_TRUE(w.Editor().IsSaved());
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

    // The status bar shows the editor's totals.
    for (const QString& key : StatusPanels::Keys())
        EXPECT_EQ(w.StatusPanelText(key), w.Editor().Status().Text(key)) << key.toStdString();
    EXPECT_NE(w.StatusPanelText("colCost"), "Cost: 0 ");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
}
TEST_F(MainWindowTest, TheSavedLabelIsGreenWhenSavedAndRedOtherwise) {
    frmMain& w = makeWindow();
    struct Case {
        bool saved;
        const char* text;
        const char* style;
    };
    for (const Case& c :
         {Case{false, "Not Saved", "color: #ff0000;"}, Case{true, "Saved", "color: #00ff00;"}}) {
        w.Editor().SetSaved(c.saved);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.lblSaved->text(), c.text);
        EXPECT_EQ(w.lblSaved->styleSheet(), c.style) << c.text;
    }
}
TEST_F(MainWindowTest, SwitchesCreditsAndArmorDisplayAtLoad) {
    {
        gCreditsLoaded = true;
        gSettings.UseHTAL = false;
        frmMain& w = makeWindow();
        EXPECT_FALSE(w.mnuFileSaveMux->isVisible());
        EXPECT_FALSE(w.mnuTools->menuAction()->isVisible());
        EXPECT_TRUE(w.mnuAboutCredits->isEnabled());
        EXPECT_FALSE(w.Editor().Armor().showHTAL);
        EXPECT_EQ(w.Editor().ArmorView().Outline(), ArmorOutline::BipedWithArms);
        w.Tag = "TempForm";
        w.close();
        flush();
    }
    ASSERT_TRUE(folder.write("parm.txt", "sHoW tOoLs\r\nMux Saving\r\n"));
    gCreditsLoaded = false;
    gSettings.UseHTAL = true;
    frmMain& w = makeWindow();
    EXPECT_TRUE(w.mnuFileSaveMux->isVisible());
    EXPECT_TRUE(w.mnuTools->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuAboutCredits->isEnabled());
    EXPECT_TRUE(w.Editor().Armor().showHTAL);
}

TEST_F(MainWindowTest, SavedFlagAndItsLabel) {
    frmMain& w = makeWindow();
    w.Editor().SetSaved(false);
    EXPECT_FALSE(w.Editor().IsSaved());
    EXPECT_EQ(w.lblSaved->text(), "Not Saved");
    EXPECT_TRUE(w.lblSaved->styleSheet().contains("#ff0000"));
    w.Editor().SetSaved(true);
    EXPECT_EQ(w.lblSaved->text(), "Saved");
    EXPECT_TRUE(w.lblSaved->styleSheet().contains("#00ff00"));
    // Every accepted change ends in the tonnage refresh, which clears the flag; typing a
    // name clears it at once.
    w.Editor().UpdateAllTonnages(false);
    EXPECT_FALSE(w.Editor().IsSaved());
    w.Editor().SetSaved(true);
    w.Editor().SetText(w.Editor().Setup().txtName, "Brim");
    EXPECT_FALSE(w.Editor().IsSaved());
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Brim");
    // While a file is applied the refresh changes nothing.
    w.Editor().SetSaved(true);
    w.Editor().SetIsLoadingFile(true);
    w.Editor().UpdateAllTonnages(true);
    EXPECT_TRUE(w.Editor().IsSaved());
    w.Editor().SetIsLoadingFile(false);
}

TEST_F(MainWindowTest, ClosingAnUnsavedDesignAsksAndKeepsTheWindowUnlessTheUserAgrees) {
    frmMain& w = makeWindow();
    w.show();
    w.Editor().SetSaved(false);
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
    EXPECT_TRUE(w.Editor().CurrentMech().MechName() == "Skitra");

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
    w.Editor().SetSaved(false);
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
    w.Editor().UpdateAllTonnages(true);
    EXPECT_EQ(w.StatusPanelText("colTotalTonnage"), "Tons: 6.5 ");
    EXPECT_EQ(w.StatusPanelText("colFreeTonnage"), "Free Tons: 13.5 ");
    EXPECT_EQ(w.StatusPanelText("colMaxHeat"), "Max Heat: 2 ");
    EXPECT_EQ(w.StatusPanelText("colHeatDissipate"), "Heat Dissipation: 10 ");
    EXPECT_EQ(w.StatusPanelText("colCost"), "Cost: 825,440 ");
    EXPECT_EQ(w.StatusPanelText("colBV"), "BV: 70 ");
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 (37) ");
    w.Editor().UnallocatedItems().Clear();
    w.Editor().Book().CountFreeSlots();
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 ");
}

TEST_F(MainWindowTest, OverweightBlinksUntilTheDesignIsLightEnough) {
    frmMain& w = makeWindow();
    w.show();
    Mech& mech = w.Editor().CurrentMech();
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
    w.Editor().UpdateAllTonnages(true);
    ASSERT_LT(mech.FreeTonnage(), 0.0);
    EXPECT_TRUE(w.timerWeight->isActive());
    EXPECT_EQ(w.timerWeight->interval(), 750);
    EXPECT_TRUE(w.lblOverweight->isVisible());
    EXPECT_EQ(w.lblOverweight->text(), "OVERWEIGHT");
    w.timerWeight_Timer();
    EXPECT_FALSE(w.lblOverweight->isVisible());
    // Light enough again: stopped and hidden whatever the phase.
    w.timerWeight_Timer();
    w.Editor().Weapons().ClearWeapons(true);
    EXPECT_GE(mech.FreeTonnage(), 0.0);
    EXPECT_FALSE(w.timerWeight->isActive());
    EXPECT_FALSE(w.lblOverweight->isVisible());
}

TEST_F(MainWindowTest, NoPanelOrTabTextIsCutOff) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    // Long totals: a heavy, expensive design.
    w.Editor().CurrentMech().SetTonnage(100);
    w.Editor().CurrentMech().SetWalking(4);
    w.Editor().UpdateAllTonnages(true);
    QCoreApplication::processEvents();
    for (QLabel* panel : w.sbarMain->findChildren<QLabel*>()) {
        if (!panel->objectName().startsWith("col")) continue;
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
    }
    QTabBar* bar = w.SSTab1->tabBar();
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
    EXPECT_GE(w.width(), TwipsToPixelsX(9240));
}

TEST_F(MainWindowTest, StatusPanelsNeverOverlapAtTheDefaultWidth) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    // A 100-ton design with two-digit heat figures and a long cost.
    Mech& mech = w.Editor().CurrentMech();
    mech.SetTonnage(100);
    mech.SetWalking(4);
    mech.SetHSCount(24);
    const int laser = [] {
        for (int i = 0; i < gGetWeaponCount(); ++i)
            if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == "Large Laser") return i;
        return -1;
    }();
    ASSERT_GE(laser, 0);
    for (int i = 0; i < 3; ++i) {
        qint16 id = 0;
        mech.AddWeapon(qint16(laser), true, id);
    }
    w.Editor().UpdateAllTonnages(true);
    QCoreApplication::processEvents();
    ASSERT_GE(mech.MaxHeat(), 10);
    ASSERT_GE(mech.HeatDissipation(), 10);
    QList<QLabel*> panels;
    for (const QString& key : StatusPanels::Keys()) {
        auto* panel = w.sbarMain->findChild<QLabel*>(key);
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
        EXPECT_LE(panel->geometry().right(), w.sbarMain->width()) << panel->text().toStdString();
        panels.append(panel);
    }
    for (int i = 0; i < panels.size(); ++i)
        for (int j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i]->geometry().intersects(panels[j]->geometry()))
                << panels[i]->text().toStdString() << " / " << panels[j]->text().toStdString();
    // The window cannot be made so narrow that the panels would overlap.
    EXPECT_GE(w.minimumWidth(), w.sbarMain->minimumSizeHint().width());
}

// The panels are sized once for their widest expected texts: a new light design and an
// overweight, expensive assault design show in a window of the same width, every text whole.
TEST_F(MainWindowTest, TheStatusBarKeepsItsWidthAsTheTotalsGrow) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    QCoreApplication::processEvents();
    const int width = w.width();
    QMap<QString, int> widths;
    for (const QString& key : StatusPanels::Keys())
        widths.insert(key, w.sbarMain->findChild<QLabel*>(key)->width());

    Mech& mech = w.Editor().CurrentMech();
    mech.SetTonnage(100);
    mech.SetWalking(3);
    mech.SetHSCount(40);
    int laser = -1;
    for (int i = 0; i < gGetWeaponCount() && laser < 0; ++i)
        if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == "Large Laser") laser = i;
    ASSERT_GE(laser, 0);
    for (int i = 0; i < 20; ++i) {
        qint16 id = 0;
        mech.AddWeapon(qint16(laser), true, id);
    }
    w.Editor().UpdateAllTonnages(true);
    QCoreApplication::processEvents();
    ASSERT_LT(mech.FreeTonnage(), -10.0);
    ASSERT_GE(mech.MaxHeat(), 100);
    ASSERT_GE(mech.TotalCost(), 10'000'000.0);
    EXPECT_EQ(w.width(), width);
    for (const QString& key : StatusPanels::Keys()) {
        const QLabel* panel = w.sbarMain->findChild<QLabel*>(key);
        EXPECT_EQ(panel->width(), widths.value(key)) << panel->text().toStdString();
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
    }
}

// At the size the window takes where the screen allows, the panes that would scroll
// ("Setup Mech", "Armor and Internals", "Allocate Equipment") show all their controls at
// every rules level and tech base. (The test screen is smaller than a desktop's, so the
// window is given that size itself.)
TEST_F(MainWindowTest, TheDefaultSizeShowsEveryPaneWithoutScrolling) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    const QSize whole = w.WholePanesSize();
    EXPECT_GE(w.width(), std::min(whole.width(), w.screen()->availableGeometry().width()));
    EXPECT_GE(w.height(), std::min(whole.height(), w.screen()->availableGeometry().height()));
    w.resize(w.size().expandedTo(whole));
    w.show();
    QCoreApplication::processEvents();
    const QSize size = w.size();
    for (const char* techBase : {"Inner Sphere", "Clan", "Mixed (IS Chassis)"}) {
        for (const char* level : {"1", "2", "3"}) {
            if (!pick(w, "cmboTechBase", techBase)) continue;
            if (!pick(w, "cmboTechLevel", level)) continue;  // level 1 is offered for the Inner Sphere only
            for (int tab : {0, 1, 3}) {
                w.SSTab1->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                auto* area = qobject_cast<QScrollArea*>(w.SSTab1->currentWidget());
                ASSERT_NE(area, nullptr) << tab;
                EXPECT_FALSE(area->verticalScrollBar()->isVisible())
                    << techBase << " level " << level << " tab " << tab;
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                    << techBase << " level " << level << " tab " << tab;
            }
        }
    }
    EXPECT_EQ(w.size(), size) << "the window keeps its size";
}

// Every item name of the shipped weapons database shows whole in a slot of every grid, as
// a slot captions it (a blank before the name), plain and with the tech mark of a mixed-tech
// design, at the default size and in the narrowest window too.
TEST_F(MainWindowTest, TheSlotGridsShowEveryItemNameWhole) {
    QStringList captions;
    for (const WeaponRecord& record : gWeapons) {
        if (record.name.isEmpty()) continue;
        captions << " " + record.name << (record.techbase == 1 ? " (C) " : " (IS) ") + record.name;
    }
    ASSERT_TRUE(captions.contains(" Anti-Missile System Ammo"));
    ASSERT_TRUE(captions.contains(" Machine Gun Ammo"));
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.SSTab1->setCurrentIndex(3);
    w.show();
    QCoreApplication::processEvents();
    for (const QSize& size : {w.size(), QSize(w.minimumWidth(), w.height())}) {
        w.resize(size);
        QCoreApplication::processEvents();
        const QList<MechCritLocationWidget*> grids = w.findChildren<MechCritLocationWidget*>();
        ASSERT_EQ(grids.size(), 8);
        for (MechCritLocationWidget* grid : grids) {
            const QFontMetrics metrics(MechCritLocationWidget::ToQFont(grid->Grid().SlotFont()));
            // The caption is drawn 1 pixel in from the slot's left edge and 2 from its right.
            const int room = grid->SlotPixelRect(0).width() - 3;
            QStringList cut;
            for (const QString& caption : captions)
                if (metrics.horizontalAdvance(caption) > room) cut << caption;
            EXPECT_TRUE(cut.isEmpty()) << grid->objectName().toStdString() << " at width " << size.width()
                                       << " cuts" << cut.join(",").toStdString();
        }
    }
}

namespace {

const QString kLongNote =
    "Saved the record sheet to /home/someone/Documents/Record sheets/Campaign three/Second company/"
    "Skitra SK-1 as printed for the campaign (2).pdf";

// The status bar's figure panels in their order.
QList<QLabel*> FigurePanels(frmMain& w) {
    QList<QLabel*> panels;
    for (const QString& key : StatusPanels::Keys()) panels.append(w.sbarMain->findChild<QLabel*>(key));
    return panels;
}

// A widget's rectangle on the screen.
QRect GlobalRect(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

}  // namespace

// The window's least width is what its figure panels need side by side (the panes need less):
// a job's note asks for none of it. In the narrowest window a long note takes the room the
// panels leave, cut in its middle with the whole text on hover, and covers or pushes no panel.
TEST_F(MainWindowTest, TheLeastWidthIsThePanelsAndALongNoteTakesTheRoomLeft) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    flush();
    const int least = w.minimumWidth();
    w.resize(least, w.height());
    flush();
    ASSERT_EQ(w.width(), least);
    const QList<QLabel*> panels = FigurePanels(w);
    ASSERT_EQ(panels.size(), 7);
    // The panels end where the last one does; after it the bar keeps its two gaps of 6
    // pixels (after the last panel, before a note) and no more.
    const int panelsEnd = panels.last()->geometry().right() + 1;
    EXPECT_LE(least, std::max(w.minimumSizeHint().width(), panelsEnd + 2 * 6));

    w.ShowJobNote(kLongNote);
    flush();
    EXPECT_EQ(w.minimumWidth(), least) << "a note never widens the window";
    EXPECT_EQ(w.width(), least);
    auto* note = w.sbarMain->findChild<QLabel*>("lblStatusNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    for (int i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i]->objectName().toStdString());
        EXPECT_TRUE(panels[i]->isVisible());
        EXPECT_GE(panels[i]->width(), panels[i]->sizeHint().width()) << panels[i]->text().toStdString();
        EXPECT_LE(panels[i]->geometry().right(), w.sbarMain->width() - 1);
        EXPECT_FALSE(panels[i]->geometry().intersects(note->geometry()));
        if (i > 0) {
            EXPECT_LT(panels[i - 1]->geometry().right(), panels[i]->geometry().left());
        }
    }
    EXPECT_GT(note->geometry().left(), panels.last()->geometry().right());
    EXPECT_LE(note->geometry().right(), w.sbarMain->width() - 1);
    EXPECT_NE(note->text(), kLongNote);
    EXPECT_EQ(note->toolTip(), kLongNote);
    EXPECT_EQ(w.StatusNoteText(), kLongNote);
}

// On a 1024x768 and a 1280x720 screen (a task bar of 40 pixels along the bottom) the window
// starts wholly on the free area, its status bar in sight. The free area is handed to the
// placement, as the test screen has a size of its own.
TEST_F(MainWindowTest, OnASmallScreenTheWholeWindowAndItsStatusBarShowAtStart) {
    for (const QSize& screen : {QSize(1024, 768), QSize(1280, 720)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        const QRect available(QPoint(0, 0), screen - QSize(0, 40));
        frmMain& w = makeWindow();
        w.Move(1000, 2000, 9240, 7365, available);
        w.show();
        flush();
        EXPECT_TRUE(available.contains(w.frameGeometry()))
            << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
            << "x" << w.frameGeometry().height();
        EXPECT_TRUE(w.sbarMain->isVisible());
        EXPECT_GT(w.sbarMain->height(), 0);
        EXPECT_TRUE(available.contains(GlobalRect(*w.sbarMain)));
        for (QLabel* panel : FigurePanels(w)) EXPECT_TRUE(available.contains(GlobalRect(*panel)));
        EXPECT_GE(w.width(), w.minimumWidth());
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}
