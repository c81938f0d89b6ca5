// The lists of what waits for slots beside the grids: the item rows with their columns,
// the row menu's captions and commands, a press on a row starting the item drag, the
// weapon list's drag start, and the two buttons.

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "../MainWindowFixture.h"
#include "editor/SelAllocModel.h"
#include "support/ScriptedEditorDialogs.h"
#include "support/widgets/ListClicks.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/allocation/UnallocatedItemsPane.h"

namespace {

class UnallocatedPaneTest : public MainWindowTest {
protected:
    // Switches to tab 3 before showing the window, then runs pending events so the pane is built
    // and filled before the test reaches into it. Every test calls this first, because it is what
    // records the pane that pressRow needs.
    frmMain& openTab() {
        frmMain& w = makeWindow();
        w.SSTab1->setCurrentIndex(3);
        w.resize(1100, 700);
        w.show();
        QApplication::processEvents();
        pane = w.findChild<UnallocatedItemsPane*>();
        EXPECT_TRUE(pane);
        return w;
    }

    // A press on a row of the item list, as the user's mouse makes it.
    void pressRow(int row, Qt::MouseButton button) { PressListRow(pane->itemList(), row, button); }

    // Stays null until openTab looks it up by type.
    UnallocatedItemsPane* pane = nullptr;
};

// The model's rows are 1-based while the tree's are 0-based: SetCount(1, 3) sets the heat sink
// row, which the tree shows as topLevelItem(0), and pressRow(1) presses that same first tree row.
TEST_F(UnallocatedPaneTest, RowMenuNamesTheItemAndCountAndLacksSelectionForOneUnit) {
    frmMain& w = openTab();
    DesignEditor& ed = w.Editor();
    ed.UnallocatedItems().SetCount(1, 3);
    ed.UnallocatedItems().AddRow(UnallocatedItemRow{1, "Jump Jet", 1, "cJJ"});
    pane->refresh();
    QTreeWidget* list = pane->itemList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), "#");
    EXPECT_EQ(list->headerItem()->text(1), "Item");
    EXPECT_EQ(list->headerItem()->text(2), "Crits");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "3");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Heat Sink");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "1");
    EXPECT_EQ(pane->weaponList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The pane's captions of its two lists, as the window shows them.
    for (QLabel* l : {pane->weaponCaption(), pane->itemCaption()}) {
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->isVisibleTo(&w)) << l->objectName().toStdString();
    }
    EXPECT_EQ(pane->weaponCaption()->text(), "Weapons ");
    EXPECT_EQ(pane->weaponCaption(), w.findChild<QLabel*>("lblUnallocatedEQ"));
    EXPECT_EQ(pane->itemCaption()->text(), "Non-Weapon Items");
    EXPECT_EQ(pane->itemCaption(), w.findChild<QLabel*>("lblUnallocatedItems"));

    QStringList shown;
    QAction* choose = nullptr;
    // Replaces the menu's exec with a stub that records the visible captions and returns `choose`.
    // No menu ever opens, and while `choose` is null no command runs.
    pane->execMenu = [&](QMenu& menu, const QPoint&) -> QAction* {
        shown.clear();
        for (QAction* a : menu.actions())
            if (a->isVisible()) shown.append(a->text());
        return choose;
    };
    pressRow(1, Qt::RightButton);
    EXPECT_EQ(shown, QStringList({"Auto-Allocate Heat Sink (3)", "Selective Allocate"}));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "the row is selected";
    // Row 2 is the Jump Jet row added above with a count of 1, so the menu has only the
    // auto-allocate entry.
    pressRow(2, Qt::RightButton);
    EXPECT_EQ(shown, QStringList({"Auto-Allocate Jump Jet (1)"})) << "no Selective Allocate for a count of 1";

    // Choosing the entry places the row's units.
    choose = pane->autoAllocateAction();
    // With the stub now returning the auto-allocate action, the press places all three heat sinks.
    // Their tree row disappears, Jump Jet moves up to row 0, and the first sink lands in slot 4 of
    // location 0 as "cHS0".
    pressRow(1, Qt::RightButton);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Jump Jet");
    EXPECT_EQ(ed.Slots(0).SlotItemID(4), "cHS0");
    EXPECT_FALSE(ed.IsSaved());

    // Selective allocation reaches the window's dialog for the menu's row.
    ed.UnallocatedItems().SetCount(1, 2);
    // After the placement the row has to be refreshed back into the tree, here with a count of 2,
    // so that Selective Allocate is offered again.
    pane->refresh();
    int asked = 0;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    // The scripted dialog records the row index that the menu hands to the selective dialog. The
    // result is 1, the same 1-based row that was pressed.
    dialogs.selAlloc = [&](SelAllocModel& dialog) { asked = dialog.ItemListIndex(); };
    choose = pane->selectiveAllocateAction();
    pressRow(1, Qt::RightButton);
    EXPECT_EQ(asked, 1);
}

TEST_F(UnallocatedPaneTest, LeftPressesFillTheDragStateAndTheButtonsRunTheirCommands) {
    frmMain& w = openTab();
    DesignEditor& ed = w.Editor();
    // A left press on a row does not open a menu. It fills the drag state with the source list,
    // the row's base item ID and its 1-based index.
    pressRow(1, Qt::LeftButton);
    EXPECT_EQ(ed.Allocation().Drag().source, DragSource::UnallocatedItems);
    EXPECT_EQ(ed.Allocation().Drag().DragItemBaseID, "cHS");
    EXPECT_EQ(ed.Allocation().Drag().DragListIndex, 1);

    // Two weapons waiting; both picked with Ctrl, then pressed.
    for (int index : {3, 2}) {
        ed.ClickEntry(ed.Equipment().LBoxAvailEQ, index);
        ed.Weapons().AddWeaponItems();
    }
    QApplication::processEvents();
    QListWidget* weapons = pane->weaponList();
    ASSERT_EQ(weapons->count(), 2);
    weapons->item(0)->setSelected(true);
    weapons->item(1)->setSelected(true);
    // NoUpdate moves the current row without touching the selection, so both weapons stay
    // selected, as after a Ctrl-click.
    weapons->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // With Ctrl held the drag carries every selected weapon: two IDs here.
    pane->pressWeaponList(Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(ed.Allocation().Drag().source, DragSource::UnallocatedWeapons);
    EXPECT_EQ(ed.Allocation().Drag().DragWeaponIDs.size(), 2);
    ui.services.clear();
    // A Shift press starts no drag and gives a single "Use control key" message instead. The
    // message log was cleared just before, so the count is exactly 1.
    pane->pressWeaponList(Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Use control key");

    // Auto-allocate the heat sinks, then clear everything again (answered Yes).
    ed.Book().AutoAllocateRow(1);
    QApplication::processEvents();
    EXPECT_EQ(pane->itemList()->topLevelItemCount(), 0);
    w.SSTab1->currentWidget()->grab().save(QDir::temp().filePath("qx_allocate_lists.png"));
    ui.services.clear();
    // The queued Yes answers the "Clear all crits?" prompt. Clearing returns all 10 heat sinks to
    // the list as one row.
    ui.services.messageAnswers = {MsgResult::Yes};
    w.findChild<QPushButton*>("PButClearCrits")->click();
    QApplication::processEvents();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Clear all crits?");
    ASSERT_EQ(pane->itemList()->topLevelItemCount(), 1);
    EXPECT_EQ(pane->itemList()->topLevelItem(0)->text(0), "10");

    // Puts a heat sink in slot 11 of location 0 and marks the design saved. Compact then moves it
    // up to slot 4, the first free slot, and clears the saved flag.
    ed.Slots(0).ChangeCrit("Heat Sink", 11, false, false, false, true, false, "cHS0");
    ed.SetSaved(true);
    w.findChild<QPushButton*>("PButCompactCrits")->click();
    QApplication::processEvents();
    EXPECT_EQ(ed.Slots(0).SlotItemID(4), "cHS0");
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(UnallocatedPaneTest, ARowPressedAndDroppedOnAGridPlacesOneUnit) {
    frmMain& w = openTab();
    DesignEditor& ed = w.Editor();
    ASSERT_EQ(ed.UnallocatedItems().Row(1).count, 10);
    pressRow(1, Qt::LeftButton);
    auto* grid = w.findChild<MechCritLocationWidget*>("CritLocation1");
    ASSERT_TRUE(grid);
    // The unique_ptr keeps ownership of the mime data, because the enter and drop events only
    // borrow the pointer. The data names the item list as the source, and the drag state filled by
    // the press says which item it carries.
    std::unique_ptr<QMimeData> data(UnallocatedItemsPane::DragData("lvUnallocatedItems"));
    const QPoint at = grid->SlotPixelRect(2).center();
    // The enter is sent first and must be accepted, as in a real drag, before the drop is
    // delivered to slot 2 of the grid named "CritLocation1", which shows ed.Slots(1).
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the grid takes a drag from the list";
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &drop);
    QApplication::processEvents();
    EXPECT_EQ(ed.Slots(1).SlotBaseItemID(2), "cHS");
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, 9);
    EXPECT_EQ(pane->itemList()->topLevelItem(0)->text(0), "9") << "the row shows the rest";
}

// Raising "Jumping MP" lists the jets at once and they are dragged from the list onto a
// torso: the list follows every change of what waits.
TEST_F(UnallocatedPaneTest, JumpJetsReachTheListAsSoonAsTheJumpMPIsRaised) {
    frmMain& w = openTab();
    DesignEditor& ed = w.Editor();
    // Walking MP is set to 4 before the jumping values below are tried.
    ed.SetValue(ed.Setup().spinWalking, 4);
    QApplication::processEvents();
    auto* jumping = w.findChild<QSpinBox*>("spinJumping");
    ASSERT_TRUE(jumping);
    QTreeWidget* list = pane->itemList();
    // Finds the jet row by the base ID kept in the UserRole data, not by its position. It returns
    // null when no jets wait.
    const auto jetRow = [list]() -> QTreeWidgetItem* {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == "cJJ")
                return list->topLevelItem(i);
        return nullptr;
    };
    // Includes a lowering from 3 to 1, so the count column has to follow changes both up and down.
    for (int mp : {2, 3, 1}) {
        jumping->setValue(mp);
        QApplication::processEvents();
        QTreeWidgetItem* row = jetRow();
        ASSERT_TRUE(row) << mp;
        EXPECT_EQ(row->text(0), QString::number(mp));
        EXPECT_EQ(row->text(1), "Jump Jet");
    }
    jumping->setValue(2);
    QApplication::processEvents();
    // indexOfTopLevelItem is 0-based, and pressRow takes the model's 1-based row, hence the +1.
    const int row = list->indexOfTopLevelItem(jetRow()) + 1;
    pressRow(row, Qt::LeftButton);
    EXPECT_EQ(ed.Allocation().Drag().DragItemBaseID, "cJJ");
    auto* grid = w.findChild<MechCritLocationWidget*>("CritLocation1");
    ASSERT_TRUE(grid);
    std::unique_ptr<QMimeData> data(UnallocatedItemsPane::DragData("lvUnallocatedItems"));
    const QPoint at = grid->SlotPixelRect(0).center();
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &enter);
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &drop);
    QApplication::processEvents();
    EXPECT_EQ(ed.Slots(1).SlotBaseItemID(0), "cJJ");
    ASSERT_TRUE(jetRow());
    EXPECT_EQ(jetRow()->text(0), "1");
    // One of the two jets is already placed, so lowering jumping MP to 1 leaves none waiting and
    // the row goes.
    jumping->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(jetRow(), nullptr) << "the one jet is placed: nothing waits";
}

}  // namespace
