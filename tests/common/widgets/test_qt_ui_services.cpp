// The message box of the Qt services: a fixed dialog frame (no minimise, no maximise).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "common/widgets/QtUiServices.h"
#include "common/widgets/WindowFrames.h"

TEST(QtMessageBox, HasAFixedDialogFrameAndAnswersWithItsButton) {
    QtUiServices services;
    bool fixedFrame = false;
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        fixedFrame = HasFixedDialogFrame(box);
        flags = box->windowFlags();
        box->button(QMessageBox::No)->click();
    });
    const MsgResult answer = services.message(QStringLiteral("Save the design?"), QStringLiteral("Question"),
                                              MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_TRUE(fixedFrame);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
}
