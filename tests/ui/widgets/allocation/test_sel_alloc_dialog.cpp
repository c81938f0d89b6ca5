// The "Selective Allocation" dialog as the main window shows it: modal over the editor's
// model, its counters held to their maxima, Done writing the units, Cancel and the frame
// placing nothing; the outline with and without arms.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "../MainWindowFixture.h"
#include "ui/allocation/frmSelAlloc.h"

namespace {

class SelAllocDialog : public MainWindowTest {
protected:
    // Queues `answer` to run once ShowSelAlloc's modal loop is running; if the active modal widget
    // is not a frmSelAlloc, a failure is recorded and the answer is skipped.
    static void WhenShown(std::function<void(frmSelAlloc&)> answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<frmSelAlloc*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no modal selective allocation";
                return;
            }
            answer(*dialog);
        });
    }
    // A row of three single-slot heat sinks; the left torso has twelve empty slots.
    int HeatSinkRow(DesignEditor& ed) {
        // Cleared so the heat-sink row added next is the only unallocated row; its index is
        // returned for ShowSelAlloc.
        ed.UnallocatedItems().Clear();
        return ed.UnallocatedItems().AddRow({3, "Heat Sink", 1, "cHS"});
    }
    // The count SearchInstances returns for "cHS" in location loc, which the tests compare with
    // the counts chosen in the dialog.
    static int Placed(DesignEditor& ed, int loc) { return ed.Slots(loc).SearchInstances("cHS", 1); }
};

TEST_F(SelAllocDialog, CountersAreHeldToTheirMaximaAndDonePlaces) {
    DesignEditor& ed = makeWindow().Editor();
    const int row = HeatSinkRow(ed);
    // Saved beforehand, so the unsaved flag checked at the end comes from Done.
    ed.SetSaved(true);
    WhenShown([&](frmSelAlloc& d) {
        EXPECT_EQ(d.windowTitle(), "Selective Allocation");
        EXPECT_TRUE(d.isModal());
        EXPECT_TRUE(
            d.lblInfo->text().startsWith("Select the locations and the number of Heat Sink critical slots"));
        // The maxima shown in parentheses: twelve for the left torso (index 1), one for the head
        // (index 7).
        EXPECT_EQ(d.lblMax[1]->text(), "(12)");
        EXPECT_EQ(d.lblMax[7]->text(), "(1)");
        EXPECT_EQ(d.lblTotalAlloc->text(), "0 of 3");
        EXPECT_EQ(d.lblTotalAllocDesc->text(), "Total allocated so far:");
        // The bars hold the counts negated (their upper arrow counts up).
        d.scrlAlloc[7]->setValue(-4);  // held at the head's maximum
        // -4 is held at the head's maximum of 1, stored as -1.
        EXPECT_EQ(d.scrlAlloc[7]->value(), -1);
        EXPECT_EQ(d.lblAlloc[7]->text(), "1");
        // Left torso 3 plus head 1 gives 4 of 3; Done is disabled while the total exceeds the
        // row's count.
        d.scrlAlloc[1]->setValue(-3);
        EXPECT_EQ(d.lblTotalAlloc->text(), "4 of 3");
        EXPECT_FALSE(d.PButDone->isEnabled());
        // Left torso 2 plus head 1 gives exactly 3 of 3, which enables Done.
        d.scrlAlloc[1]->setValue(-2);
        EXPECT_EQ(d.lblAlloc[1]->text(), "2");
        EXPECT_EQ(d.lblTotalAlloc->text(), "3 of 3");
        EXPECT_TRUE(d.PButDone->isEnabled());
        d.PButDone->click();
    });
    // ShowSelAlloc returns true once the dialog has closed; the row is then gone from the
    // unallocated list.
    EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Placed(ed, 1), 2);
    EXPECT_EQ(Placed(ed, 7), 1);
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), 0);
    EXPECT_FALSE(ed.IsSaved());
}

// The counters work as up-down pairs: a click on the upper arrow, the Up key and the wheel
// turned up count up; the lower arrow, the Down key and the wheel turned down count down.
TEST_F(SelAllocDialog, TheUpperArrowCountsUp) {
    DesignEditor& ed = makeWindow().Editor();
    const int row = HeatSinkRow(ed);
    WhenShown([&](frmSelAlloc& d) {
        QScrollBar* bar = d.scrlAlloc[1];
        // Builds a style option from the bar's own state so the current style reports where the
        // arrow is drawn, then presses and releases at its centre rather than at fixed
        // coordinates.
        auto click = [bar](QStyle::SubControl arrow) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            option.upsideDown = bar->invertedAppearance();
            const QPoint at =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &release);
        };
        auto key = [bar](Qt::Key k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
        };
        // A delta of 120 is one wheel notch in Qt's angle-delta units; positive turns up.
        auto wheel = [bar](int delta) {
            const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
            QWheelEvent turn(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &turn);
        };
        struct Step {
            const char* what;
            std::function<void()> act;
            int count;
        };
        // The steps run in order on the left-torso counter and each expected count follows from
        // the previous: 1, 2, 1, 2, 1, 2, 1, then 0.
        const Step steps[] = {
            {"upper arrow", [&] { click(QStyle::SC_ScrollBarSubLine); }, 1},
            {"upper arrow again", [&] { click(QStyle::SC_ScrollBarSubLine); }, 2},
            {"lower arrow", [&] { click(QStyle::SC_ScrollBarAddLine); }, 1},
            {"Up key", [&] { key(Qt::Key_Up); }, 2},
            {"Down key", [&] { key(Qt::Key_Down); }, 1},
            {"wheel up", [&] { wheel(120); }, 2},
            {"wheel down", [&] { wheel(-120); }, 1},
            {"lower arrow at zero",
             [&] {
                 // The second click happens at zero and shows the count is held there rather than
                 // going negative.
                 click(QStyle::SC_ScrollBarAddLine);
                 click(QStyle::SC_ScrollBarAddLine);
             },
             0},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(d.lblAlloc[1]->text(), QString::number(s.count)) << s.what;
            // Only the left-torso counter moves, so the total always equals its count.
            EXPECT_EQ(d.lblTotalAlloc->text(), QString::number(s.count) + " of 3") << s.what;
        }
        // Cancel places nothing; ShowSelAlloc still returns true once the dialog closes.
        d.PButCancel->click();
    });
    EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
}

TEST_F(SelAllocDialog, CancelEscapeAndTheFramePlaceNothing) {
    DesignEditor& ed = makeWindow().Editor();
    const std::vector<std::function<void(frmSelAlloc&)>> ways = {
        [](frmSelAlloc& d) { d.PButCancel->click(); },
        [](frmSelAlloc& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
        },
        [](frmSelAlloc& d) { d.close(); },
    };
    int n = 0;
    for (const auto& leave : ways) {
        // Each pass refills the row, since HeatSinkRow clears the list, and the design is marked
        // saved so any change would show.
        const int row = HeatSinkRow(ed);
        ed.SetSaved(true);
        WhenShown([&](frmSelAlloc& d) {
            // A count of 2 is chosen before leaving, so a placement by any of the three ways would
            // show up in Placed.
            d.scrlAlloc[1]->setValue(-2);
            leave(d);
        });
        EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << n;
        EXPECT_EQ(Placed(ed, 1), 0) << n;
        // All three heat sinks remain unallocated in the row.
        EXPECT_EQ(ed.UnallocatedItems().Row(row).count, 3) << n;
        EXPECT_TRUE(ed.IsSaved()) << n;
        ++n;
    }
}

// The outline is drawn with and without arms; an armless design hides the arm counters.
// The two pictures are written beside the test for a look.
TEST_F(SelAllocDialog, TheOutlineFollowsTheArms) {
    DesignEditor& ed = makeWindow().Editor();
    const int row = HeatSinkRow(ed);
    QImage pictures[2];
    for (bool armless : {false, true}) {
        // Set on the current mech before each showing; the dialog reads it when it opens.
        ed.CurrentMech().SetArmless(armless);
        WhenShown([&](frmSelAlloc& d) {
            EXPECT_EQ(d.outline->Armless(), armless);
            // Locations 0 and 5 are the arms; their counter, count and maximum are hidden
            // together.
            for (int loc : {0, 5}) {
                EXPECT_EQ(d.scrlAlloc[loc]->isVisible(), !armless) << loc;
                EXPECT_EQ(d.lblAlloc[loc]->isVisible(), !armless) << loc;
                EXPECT_EQ(d.lblMax[loc]->isVisible(), !armless) << loc;
            }
            for (int loc : {1, 2, 3, 4, 6, 7}) EXPECT_TRUE(d.scrlAlloc[loc]->isVisible()) << loc;
            // Indexed by the bool: 0 holds the picture with arms, 1 the armless one.
            pictures[armless] = d.grab().toImage();
            d.PButCancel->click();
        });
        EXPECT_TRUE(ed.Allocation().ShowSelAlloc(row));
    }
    ASSERT_FALSE(pictures[0].isNull());
    ASSERT_FALSE(pictures[1].isNull());
    EXPECT_NE(pictures[0], pictures[1]);
    // The pictures are written only when QX_SHOT_DIR is set; the test itself only requires them to
    // differ.
    const QString dir = qEnvironmentVariable("QX_SHOT_DIR");
    if (!dir.isEmpty()) {
        pictures[0].save(dir + "/sel_alloc_arms.png");
        pictures[1].save(dir + "/sel_alloc_armless.png");
    }
}

}  // namespace
