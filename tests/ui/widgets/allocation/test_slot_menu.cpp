// The slot menu of the "Allocate Equipment" grids in the main window: a right press on a
// slot pops the menu up as the editor set it up, and a chosen item reaches the design.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>

#include "../MainWindowFixture.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/allocation/SlotMenu.h"

namespace {

class SlotMenuWindow : public MainWindowTest {
protected:
    // Mounts a weapon and writes its slots as a drop does.
    qint16 Place(DesignEditor& ed, const char* name, int loc, int start) {
        qint16 index = -1;
        for (size_t i = 0; i < gWeapons.size() && index < 0; ++i)
            if (gWeapons[i].name == QLatin1String(name)) index = static_cast<qint16>(i);
        EXPECT_GE(index, 0) << name;
        qint16 id = 0;
        ed.CurrentMech().AddWeapon(index, true, id);
        ed.CurrentMech().AlterWeapon(id, qint16(loc), qint16(start), true);
        for (int s = 0; s < gWeapons[size_t(index)].crits; ++s)
            ed.Slots(loc).ChangeCrit(gWeapons[size_t(index)].name, start + s, true, false, false, true, false,
                                     QString::number(id));
        ed.CritLocation(loc).RefreshCrits(true);
        ed.Weapons().RefreshSelectedWeapons();
        return id;
    }

    // A right press on a slot label of a grid widget.
    static void RightPress(MechCritLocationWidget* grid, int slot) {
        const QPointF at = QRectF(grid->SlotPixelRect(slot)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
    }

    static QStringList VisibleTexts(const QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->isVisible()) out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
};

TEST_F(SlotMenuWindow, ARightPressOpensTheMenuAndItsCommandsReachTheDesign) {
    std::optional<MountedWeapon> fetched;
    frmMain& w = makeWindow();
    w.resize(1000, 700);
    w.show();
    DesignEditor& ed = w.Editor();
    w.SSTab1->setCurrentIndex(3);
    const qint16 laser = Place(ed, "Large Laser", 0, 4);
    QApplication::processEvents();
    auto* pane = w.findChild<CritLocationsPane*>();
    auto* slotMenu = w.findChild<SlotMenu*>();
    ASSERT_TRUE(pane && slotMenu);
    QMenu* menu = slotMenu->Menu();

    // An empty slot opens nothing.
    RightPress(pane->GridWidget(0), 8);
    EXPECT_FALSE(menu->isVisible());

    RightPress(pane->GridWidget(0), 5);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(ed.SlotMenu().Menu().Location(), 0);
    EXPECT_EQ(ed.SlotMenu().Menu().Slot(), 5);
    EXPECT_EQ(VisibleTexts(menu),
              QStringList({"Delete Large Laser", "Remove Large Laser", "Info on Large Laser", "-",
                           "Duplicate Large Laser", "Mount Rear", "-", "Move To...", "-", "Clear Location"}));
    QStringList targets;
    for (QAction* a : slotMenu->MoveToMenu()->actions()) targets.append(a->text());
    EXPECT_EQ(targets, QStringList({"Left Torso", "Left Leg", "Right Leg", "Right Torso", "Right Arm",
                                    "Center Torso"}));

    // A screenshot of the menu open over the grids.
    menu->adjustSize();
    QImage shot = w.grab().toImage();
    {
        QPainter p(&shot);
        const QPoint at =
            w.mapFromGlobal(pane->GridWidget(0)->mapToGlobal(pane->GridWidget(0)->SlotPixelRect(5).center()));
        p.drawPixmap(at, menu->grab());
    }
    shot.save(BuiltBinFolder() + "/slot_menu.png");

    // Move To "Right Torso": the laser leaves the arm for the first free run there.
    QAction* rightTorso = slotMenu->MoveToMenu()->actions().at(3);
    rightTorso->trigger();
    menu->hide();
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(laser)));
    EXPECT_EQ(fetched->FirstLocation(), 4);
    EXPECT_EQ(fetched->StartCrit, 0);
    EXPECT_EQ(ed.Slots(0).SlotItemID(4), "-1");
    EXPECT_EQ(ed.Slots(4).SlotItemID(1), QString::number(laser));
    // Both grids show the move, the menu's highlight gone with the laser.
    EXPECT_EQ(ed.CritLocation(0).SlotText(4), "Roll Again");
    EXPECT_FALSE(ed.CritLocation(0).Label(4)->highlighted);
    EXPECT_EQ(ed.CritLocation(4).SlotText(1), "Large Laser");
    QApplication::processEvents();
    w.grab().toImage().save(BuiltBinFolder() + "/slot_menu_after_move.png");

    // Mount Rear on its new slot, then Delete.
    RightPress(pane->GridWidget(4), 1);
    ASSERT_TRUE(menu->isVisible());
    slotMenu->Action("mnuCritPopMount")->trigger();
    menu->hide();
    EXPECT_TRUE(ed.Slots(4).TSlotArmored(0) == false && ed.Slots(4).SlotAt(0)->IsRearMounted);
    RightPress(pane->GridWidget(4), 0);
    EXPECT_EQ(slotMenu->Action("mnuCritPopMount")->text(), "Mount Front");
    slotMenu->Action("mnuCritPopDelete")->trigger();
    menu->hide();
    EXPECT_FALSE(ed.CurrentMech().WeaponByInstance(laser));
    EXPECT_EQ(ed.Slots(4).SlotItemID(0), "-1");
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 0);
}

TEST_F(SlotMenuWindow, AFixedPartOffersOnlyWhatItAllows) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    w.SSTab1->setCurrentIndex(3);
    QApplication::processEvents();
    auto* pane = w.findChild<CritLocationsPane*>();
    auto* slotMenu = w.findChild<SlotMenu*>();
    ASSERT_TRUE(pane && slotMenu);
    // The engine of the centre torso: locked, so Remove is disabled and Move To hidden;
    // Normalize is offered here.
    RightPress(pane->GridWidget(6), 0);
    QMenu* menu = slotMenu->Menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(slotMenu->Action("mnuCritPopRemove")->isEnabled());
    EXPECT_FALSE(slotMenu->Action("mnuCritPopMoveTo")->isVisible());
    EXPECT_FALSE(slotMenu->Action("mnuCritPopAdjustPos")->isVisible());
    ASSERT_TRUE(slotMenu->Action("mnuCritPopNormalizeCT")->isVisible());
    // Clear Location on the centre torso keeps its fixed parts.
    slotMenu->Action("mnuCritPopClearLoc")->trigger();
    menu->hide();
    EXPECT_EQ(ed.Slots(6).SlotItemID(0), "cEng");
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SlotMenuWindow, ALeftPressHighlightsTheItemAndClearsTheOtherGridsHighlight) {
    frmMain& w = makeWindow();
    w.resize(1000, 700);
    w.show();
    DesignEditor& ed = w.Editor();
    w.SSTab1->setCurrentIndex(3);
    Place(ed, "Large Laser", 0, 4);
    Place(ed, "Medium Laser", 5, 4);
    QApplication::processEvents();
    auto* pane = w.findChild<CritLocationsPane*>();
    auto* slotMenu = w.findChild<SlotMenu*>();
    ASSERT_TRUE(pane && slotMenu);
    const auto leftPress = [](MechCritLocationWidget* grid, int slot) {
        const QPointF at = QRectF(grid->SlotPixelRect(slot)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
    };
    leftPress(pane->GridWidget(5), 4);
    ASSERT_TRUE(ed.CritLocation(5).Label(4));
    EXPECT_TRUE(ed.CritLocation(5).Label(4)->highlighted);

    leftPress(pane->GridWidget(0), 5);
    EXPECT_FALSE(slotMenu->Menu()->isVisible());
    // Both slots of the large laser are lit, the slot below is not, and the medium laser
    // of the other arm is no longer lit.
    const MechCritLocation& g = ed.CritLocation(0);
    ASSERT_TRUE(g.Label(4) && g.Label(5) && g.Label(6));
    EXPECT_TRUE(g.Label(4)->highlighted);
    EXPECT_TRUE(g.Label(5)->highlighted);
    EXPECT_FALSE(g.Label(6)->highlighted);
    EXPECT_FALSE(ed.CritLocation(5).Label(4)->highlighted);
}

}  // namespace
