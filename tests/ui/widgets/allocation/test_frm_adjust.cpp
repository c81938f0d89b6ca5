// The "Adjust Position" dialog over its model: what it shows, its layout below the
// explanation, and the Cancel flag after Done, Cancel and a close by the frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "support/TestSupport.h"
#include "ui/allocation/frmAdjust.h"

namespace {

// Three positions with the last one current; Cancel keeps the model's default, which the first
// test expects to be true.
AdjustPositionModel Filled() {
    AdjustPositionModel m;
    m.info =
        "Pick the critical slot, from the list below, that you want the Medium Laser to start in. "
        "The Medium Laser needs 1 critical slot.";
    m.positions = {"4 - Roll Again", "5 - Heat Sink", "6 - Medium Laser"};
    m.current = 2;
    return m;
}

}  // namespace

TEST(FrmAdjust, ShowsTheModelAndLaysTheControlsOutBelowTheExplanation) {
    AdjustPositionModel model = Filled();
    // The dialog writes its result back into this same `model`, as the checks after the button
    // clicks in the next test show.
    frmAdjust dialog(model);
    EXPECT_EQ(dialog.windowTitle(), "Adjust Position");
    EXPECT_EQ(dialog.lblInfo()->text(), model.info);
    ASSERT_EQ(dialog.cmboPos()->count(), 3);
    EXPECT_EQ(dialog.cmboPos()->itemText(1), "5 - Heat Sink");
    EXPECT_EQ(dialog.cmboPos()->currentIndex(), 2);
    EXPECT_EQ(dialog.cmdDone()->text(), "Done");
    EXPECT_EQ(dialog.cmdCancel()->text(), "Cancel");
    // 120 twips (8 pixels) between the explanation, the list and the buttons.
    const QLabel* info = dialog.lblInfo();
    EXPECT_EQ(dialog.cmboPos()->y(), info->y() + info->height() + 8);
    EXPECT_EQ(dialog.cmdCancel()->y(), dialog.cmboPos()->y() + dialog.cmboPos()->height() + 8);
    EXPECT_EQ(dialog.cmdDone()->y(), dialog.cmdCancel()->y());
    // The dialog reaches below the buttons, leaving a margin under them.
    EXPECT_GT(dialog.height(), dialog.cmdCancel()->y() + dialog.cmdCancel()->height());
    EXPECT_TRUE(model.Cancel) << "cancelled until a button decides";
    dialog.grab().save(BuiltBinFolder() + "/frm_adjust.png");
}

TEST(FrmAdjust, DoneKeepsTheChoiceAndCancelOrTheFrameRaiseTheFlag) {
    AdjustPositionModel model = Filled();
    {
        frmAdjust dialog(model);
        dialog.show();
        // Index 0 differs from the model's starting 2, so model.current being 0 afterwards proves
        // Done copied the combo's choice.
        dialog.cmboPos()->setCurrentIndex(0);
        dialog.cmdDone()->click();
        EXPECT_FALSE(model.Cancel);
        EXPECT_EQ(model.current, 0);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        frmAdjust dialog(model);
        dialog.show();
        // Index 1 is chosen and then cancelled, so the model must still hold the 0 written by the
        // previous block.
        dialog.cmboPos()->setCurrentIndex(1);
        dialog.cmdCancel()->click();
        EXPECT_TRUE(model.Cancel);
        EXPECT_EQ(model.current, 0) << "a cancel leaves the choice as it was";
    }
    {
        frmAdjust dialog(model);
        dialog.show();
        // Done clears the flag first, so the close below is seen to raise it again rather than
        // leave an earlier value.
        dialog.cmdDone()->click();
        ASSERT_FALSE(model.Cancel);
        // Done hid the dialog, so it is shown again for close() to act as a close by the frame.
        dialog.show();
        dialog.close();
        EXPECT_TRUE(model.Cancel);
    }
}
