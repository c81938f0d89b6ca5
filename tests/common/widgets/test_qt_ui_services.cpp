// The message box of the Qt services: a fixed dialog frame (no minimise, no maximise).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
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

// The Qt save dialog adds the suffix of the filter entry in force to a name typed without
// one: the preselected entry's, then that of the entry the user picks.
TEST(QtSaveDialog, ANameTypedWithoutASuffixGetsTheFiltersSuffix) {
    struct Case {
        const char* pick;  // the entry the user picks, or nullptr
        const char* typed;
        const char* name;
    };
    const Case cases[] = {{nullptr, "Hunter", "Hunter.xml"},
                          {nullptr, "Hunter.dat", "Hunter.dat"},
                          {"Text (*.txt *.TXT)", "Hunter", "Hunter.txt"},
                          {"All Files (*)", "Hunter", "Hunter"}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QtUiServices services;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (c.pick) {
                dialog->selectNameFilter(c.pick);
                emit dialog->filterSelected(c.pick);
            }
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(c.typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Save");
        request.folder = folder.path();
        request.filter = QStringLiteral("XML Files (*.xml *.XML);;Text (*.txt *.TXT);;All Files (*)");
        request.selectedFilter = QStringLiteral("XML Files (*.xml *.XML)");
        request.defaultSuffix = QStringLiteral("xml");
        const QString chosen = services.saveFileDialog(request);
        EXPECT_EQ(QFileInfo(chosen).fileName(), QString(c.name));
    }
}
