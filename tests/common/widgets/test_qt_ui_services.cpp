// The message box of the Qt services: a fixed dialog frame (no minimise, no maximise).

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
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

// The input box of a long prompt (the first variant's name) wraps the prompt instead of
// stretching across the screen; OK answers the typed text, Cancel nothing.
TEST(QtInputBox, WrapsALongPromptInABoxOfSensibleWidth) {
    QtUiServices services;
    const QString prompt = QStringLiteral(
        "Please enter the designation of the first variant. For example, the first variant is customarily "
        "named "
        "Primary, second Alpha, etc.");
    int width = 0;
    int promptWidth = 0;
    bool wraps = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        width = dialog->width();
        auto* label = dialog->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        wraps = label->wordWrap();
        promptWidth = label->fontMetrics().horizontalAdvance(prompt);
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Prime"));
        dialog->accept();
    });
    EXPECT_EQ(services.inputBox(prompt, QStringLiteral("First Variant"), QString()), QString("Prime"));
    EXPECT_TRUE(wraps);
    EXPECT_LT(width, promptWidth * 2 / 3) << "the box is narrower than the prompt on one line";

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(services.inputBox(prompt, QStringLiteral("First Variant"), QStringLiteral("A")).has_value());
}
