// Dragging onto the grid widgets offscreen: a synthetic drag over a grid highlights what
// the hover verdict says and a drop places the item; the spread dialog (the window's dialogs
// installed on the editor) opens modally over the grids, is answered here, and closing it by
// its frame cancels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <memory>

#include "editor/EditorFixture.h"
#include "editor/SpreadModel.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/GridDragDrop.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/allocation/frmSpread.h"
#include "ui/main/QtEditorDialogs.h"

namespace {

// Grid indices in the pane's location order: left arm, left torso and right torso.
constexpr int LA = 0, LT = 1, RT = 4;

// Each test gets a fresh editor holding a new design, the pane over it, the drag controller and
// the Qt dialogs, shown at 900x700 so slot rectangles have real sizes.
class GridDragDropWidgets : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ed = std::make_unique<DesignEditor>();
        ed->LoadNewDesign();
        pane = std::make_unique<CritLocationsPane>(*ed);
        controller = new GridDragDrop(*pane, *ed);
        dialogs = std::make_unique<QtEditorDialogs>(pane.get(), pane.get());
        // With these dialogs installed, a drop that needs the spread dialog opens a real modal
        // frmSpread over the pane instead of a scripted answer.
        ed->SetDialogs(dialogs.get());
        pane->resize(900, 700);
        pane->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The pane goes first: it was built over *ed and its widgets refer to the editor's grids.
        pane.reset();
        ed.reset();
        EditorTest::TearDown();
    }

    // Takes the first weapon record with this name whose techbase is not 1, adds it to the current
    // mech and refreshes the selected-weapons list; returns the instance id AddWeapon wrote, or
    // records a failure and returns -1 when no record matches.
    int Mount(const char* name) {
        for (int i = 0; i < gGetWeaponCount(); ++i)
            if (gGetWeaponRecord(i).name == QLatin1String(name) && gGetWeaponRecord(i).techbase != 1) {
                qint16 id = -1;
                ed->CurrentMech().AddWeapon(qint16(i), true, id);
                ed->Weapons().RefreshSelectedWeapons();
                return id;
            }
        ADD_FAILURE() << name;
        return -1;
    }

    // The mime data carries only the drag-source format with the source name in UTF-8; what is
    // dragged comes from the editor's drag state, not from the data.
    static std::unique_ptr<QMimeData> Data(const QString& source) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(MechCritLocationWidget::kDragSourceMime), source.toUtf8());
        return data;
    }
    QPoint Centre(int loc, int slot) const { return pane->GridWidget(loc)->SlotPixelRect(slot).center(); }

    // Sends enter then move at the slot's centre, as a real drag would before a drop; each event
    // updates the hover verdict and the highlighted labels.
    void Over(int loc, int slot, const QMimeData& data) {
        QDragEnterEvent enter(Centre(loc, slot), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->GridWidget(loc), &enter);
        QDragMoveEvent over(Centre(loc, slot), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->GridWidget(loc), &over);
    }
    void DropAt(int loc, int slot, const QMimeData& data) {
        QDropEvent drop(QPointF(Centre(loc, slot)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->GridWidget(loc), &drop);
    }
    // Indices of the labels in grid `loc` whose highlighted flag is set, in slot order.
    QList<int> Lit(int loc) const {
        QList<int> out;
        const MechCritLocation& g = ed->CritLocation(loc);
        for (int i = 0; i < g.LabelCount(); ++i)
            if (g.Label(i)->highlighted) out.append(i);
        return out;
    }

    std::unique_ptr<DesignEditor> ed;
    std::unique_ptr<CritLocationsPane> pane;
    GridDragDrop* controller = nullptr;
    std::unique_ptr<QtEditorDialogs> dialogs;
};

TEST_F(GridDragDropWidgets, ADropOnTheGridWidgetPlacesTheWeaponsItsHoverLit) {
    const int ll = Mount("Large Laser");
    const int ml = Mount("Medium Laser");
    // Puts both instances into the editor's drag state as if dragged from the weapons list; the
    // mime data then only names that source.
    ed->Allocation().StartListWeaponDrag({ll, ml});
    const auto data = Data(kDragSourceWeapons);
    QDragEnterEvent enter(Centre(RT, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane->GridWidget(RT), &enter);
    EXPECT_TRUE(ed->Allocation().Drag().DropAllowed);
    // The Large Laser takes two slots and the Medium Laser one, so a hover at slot 2 lights 2 to
    // 4; the drop below confirms the laser at 2 and the medium laser at 4.
    EXPECT_EQ(Lit(RT), QList<int>({2, 3, 4})) << "the run the three slots would take";
    const QImage shot = pane->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (!qEnvironmentVariableIsEmpty("QX_SHOT_DIR"))
        shot.save(qEnvironmentVariable("QX_SHOT_DIR") + "/drag_hover.png");

    // From slot 11 only one of the twelve slots remains, so the three-slot run does not fit: the
    // drop is refused and just the pointed slot is lit.
    Over(RT, 11, *data);
    EXPECT_FALSE(ed->Allocation().Drag().DropAllowed);
    EXPECT_EQ(Lit(RT), QList<int>({11})) << "only the slot under the pointer";

    // Moves back to slot 2 so the verdict the drop uses is the allowed one, not the refusal left
    // at slot 11.
    Over(RT, 2, *data);
    DropAt(RT, 2, *data);
    EXPECT_EQ(ed->Slots(RT).SlotItemID(2), QString::number(ll));
    EXPECT_EQ(ed->Slots(RT).SlotItemID(4), QString::number(ml));
    // Each placed weapon appears in the selected-equipment list prefixed with its location.
    EXPECT_EQ(ed->Equipment().LBoxSelEQ.Texts(), QStringList({"(RT) Large Laser", "(RT) Medium Laser"}));
    // A successful drop marks the design unsaved.
    EXPECT_FALSE(ed->IsSaved());
}

// The grid widget's labels follow what a drop and a double-click on it wrote: the dropped
// weapons' captions without the hover highlight, then the emptied slot, each grid repainted
// once for the gesture.
TEST_F(GridDragDropWidgets, TheGridShowsWhatADropAndADoubleClickOnItWrote) {
    const int ll = Mount("Large Laser");
    ed->Allocation().StartListWeaponDrag({ll});
    const auto data = Data(kDragSourceWeapons);
    // The Large Laser's two slots from slot 5 are 5 and 6.
    Over(RT, 5, *data);
    ASSERT_EQ(Lit(RT), QList<int>({5, 6}));
    int repaints = 0;
    // Registered after the hover, so only refreshes caused by the drop and the double click are
    // counted.
    const int listener = ed->CritLocation(RT).AddChangeListener([&repaints](CritGridEvent e, int) {
        if (e == CritGridEvent::SlotsRefreshed) ++repaints;
    });
    DropAt(RT, 5, *data);
    // One refresh for the whole drop, not one per slot written.
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(ed->CritLocation(RT).SlotText(5), "Large Laser");
    EXPECT_EQ(ed->CritLocation(RT).SlotText(6), "Large Laser");
    // The drop clears the hover highlight, and the grid is left with no pending change.
    EXPECT_TRUE(Lit(RT).isEmpty());
    EXPECT_FALSE(ed->CritLocation(RT).IsChanged());
    QApplication::processEvents();
    const QImage shot = pane->GridWidget(RT)->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (!qEnvironmentVariableIsEmpty("QX_SHOT_DIR"))
        shot.save(qEnvironmentVariable("QX_SHOT_DIR") + "/grid_after_drop.png");

    MechCritLocationWidget* w = pane->GridWidget(RT);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(Centre(RT, 5)),
                    w->mapToGlobal(QPointF(Centre(RT, 5))), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    // The double click empties both slots with a single further refresh.
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(ed->CritLocation(RT).SlotText(5), "Roll Again");
    EXPECT_EQ(ed->CritLocation(RT).SlotText(6), "Roll Again");
    // The listener's lambda refers to the local `repaints`, so it is removed before that variable
    // goes away.
    ed->CritLocation(RT).RemoveChangeListener(listener);
}

TEST_F(GridDragDropWidgets, ADropFromAnUnknownSourceDoesNothing) {
    const int ml = Mount("Medium Laser");
    ed->Allocation().StartListWeaponDrag({ml});
    // A source name the grid does not know: enter, move and drop are all ignored and slot 0 stays
    // inactive.
    const auto data = Data("SomeOtherList");
    Over(RT, 0, *data);
    DropAt(RT, 0, *data);
    EXPECT_FALSE(ed->Slots(RT).TSlotActive(0));
}

TEST_F(GridDragDropWidgets, TheSpreadDialogIsShownModallyAndAnswered) {
    const int ac = Mount("Autocannon/10");
    ed->Allocation().StartListWeaponDrag({ac});
    const auto data = Data(kDragSourceWeapons);
    // Slot 8 leaves four slots, 8 to 11, in the left torso, which is the count the dialog starts
    // with; the rest goes to the secondary location.
    Over(LT, 8, *data);
    ASSERT_TRUE(ed->Allocation().Drag().DropAllowed);
    bool seen = false;
    // Queued before the drop: the modal dialog runs its own event loop inside DropAt, and this
    // zero-delay timer fires within that loop while the dialog is showing.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmSpread*>(QApplication::activeModalWidget());
        // A failed ASSERT only leaves the lambda; `seen` then stays false and the check after the
        // drop reports it.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Spread Crits");
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->lblLoc->text(), "Left Torso");
        EXPECT_EQ(dialog->scrlCount->value(), 4);
        EXPECT_EQ(dialog->cmboSecLoc->currentText(), "Left Arm");
        // Done stays disabled until the secondary count is set; with 3 in the left arm it becomes
        // enabled.
        EXPECT_FALSE(dialog->PButDone->isEnabled());
        dialog->scrlSecLocCount->setValue(3);
        EXPECT_EQ(dialog->lblSecLocCount->text(), "3");
        EXPECT_TRUE(dialog->PButDone->isEnabled());
        const QImage shot = dialog->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        if (!qEnvironmentVariableIsEmpty("QX_SHOT_DIR"))
            shot.save(qEnvironmentVariable("QX_SHOT_DIR") + "/spread_dialog.png");
        // Done closes the dialog and ends its loop, so DropAt returns and the placement is
        // checked.
        dialog->PButDone->click();
    });
    DropAt(LT, 8, *data);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ed->Slots(LA).SlotItemID(4), QString::number(ac));
    EXPECT_EQ(ed->Equipment().LBoxSelEQ.Texts(), QStringList({"(LT/LA) Autocannon/10"}));
}

TEST_F(GridDragDropWidgets, ClosingTheSpreadDialogByItsFrameCancels) {
    const int ac = Mount("Autocannon/10");
    ed->Allocation().StartListWeaponDrag({ac});
    const auto data = Data(kDragSourceWeapons);
    Over(LT, 8, *data);
    // close() stands for a close by the frame, which counts as cancelling the spread.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->close();
    });
    DropAt(LT, 8, *data);
    EXPECT_FALSE(ed->Slots(LT).TSlotActive(8));
    // Nothing is placed and the cannon remains as the single unallocated item.
    EXPECT_EQ(ed->Crits().lboxUnallocatedEQ.Count(), 1);
}

TEST_F(GridDragDropWidgets, ADoubleClickOnTheWidgetTakesTheItemOut) {
    const int ml = Mount("Medium Laser");
    ed->Allocation().StartListWeaponDrag({ml});
    const auto data = Data(kDragSourceWeapons);
    Over(RT, 0, *data);
    DropAt(RT, 0, *data);
    ASSERT_TRUE(ed->Slots(RT).TSlotActive(0));
    // Marked saved after the drop, so the unsaved flag seen afterwards comes from the double click
    // alone.
    ed->SetSaved(true);
    MechCritLocationWidget* w = pane->GridWidget(RT);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(Centre(RT, 0)),
                    w->mapToGlobal(QPointF(Centre(RT, 0))), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    EXPECT_FALSE(ed->Slots(RT).TSlotActive(0));
    EXPECT_FALSE(ed->IsSaved());
}

TEST_F(GridDragDropWidgets, ControlWithTheLeftButtonPicksUpAndAGivenUpDragPutsItBack) {
    // Filled by the assignment inside the ASSERT near the end of the test.
    std::optional<MountedWeapon> fetched;
    const int ml = Mount("Medium Laser");
    ed->Allocation().StartListWeaponDrag({ml});
    const auto data = Data(kDragSourceWeapons);
    Over(RT, 3, *data);
    DropAt(RT, 3, *data);
    ASSERT_EQ(ed->Slots(RT).SlotItemID(3), QString::number(ml));
    // Should the platform run the drag loop, the drag is given up at once.
    QTimer::singleShot(0, [] { QDrag::cancel(); });
    MechCritLocationWidget* w = pane->GridWidget(RT);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(Centre(RT, 3)),
                      w->mapToGlobal(QPointF(Centre(RT, 3))), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    // The press handler starts the drag and only returns once that drag is over, so the checks
    // below see both the pick-up state and the put-back.
    QApplication::sendEvent(w, &press);
    // The press picked the laser up from its grid ...
    EXPECT_TRUE(ed->Allocation().Drag().DragFromGrid);
    EXPECT_EQ(ed->Allocation().Drag().DragSourceLoc, RT);
    EXPECT_EQ(ed->Allocation().Drag().DragWeaponIDs, QList<int>({ml}));
    // ... and the drag that ended without a drop put it back.
    EXPECT_EQ(ed->Slots(RT).SlotItemID(3), QString::number(ml));
    // Nothing is left outside the grid once the dropless drag ends.
    EXPECT_FALSE(ed->Allocation().Drag().GridItemOut);
    ASSERT_TRUE((fetched = ed->CurrentMech().WeaponByInstance(qint16(ml))));
    // The instance is still marked allocated, so the pick-up and put-back left the mech's record
    // unchanged.
    EXPECT_TRUE(fetched->Allocated);
}

}  // namespace
