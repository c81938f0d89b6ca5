// The Qt services: the message box's fixed dialog frame (no minimise, no maximise) and the
// dialog for several files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/widgets/QtUiServices.h"
#include "common/widgets/WindowFrames.h"
#include "support/CodePageTexts.h"
#include "support/widgets/CodePageTyping.h"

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

// Every typed answer is stored in a file (a variant's, a pilot's or a manufacturer's name,
// a criteria description) or read as a number: the input box keeps what the files' code
// page holds, typed or pasted, and says under its box what it left out.
TEST(QtInputBox, KeepsWhatTheFilesHoldAndSaysWhatItLeftOut) {
    QtUiServices services;
    for (TextWay way : {TextWay::Typed, TextWay::Pasted}) {
        for (const CodePageText& t : CodePageTexts()) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + t.text.toStdString());
            QString shown;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                auto* box = dialog->findChild<QLineEdit*>();
                ASSERT_NE(box, nullptr);
                box->setFocus();
                PutText(box, t.text, way);
                if (QLabel* note = CodePageNote(box); note && note->isVisible()) shown = note->text();
                dialog->accept();
            });
            EXPECT_EQ(services.inputBox(QStringLiteral("Please enter the name of the new pilot."),
                                        QStringLiteral("New Pilot"), QString()),
                      t.kept);
            EXPECT_EQ(shown, t.refused.isEmpty() ? QString() : NoteAfter(t, way));
        }
    }
}

// The dialog for several files: existing files only, all picked files returned in full, an
// empty list after Cancel.
TEST(QtFilesDialog, ReturnsEveryPickedFileOrNothing) {
    QTemporaryDir dir;
    for (const char* name : {"a.zqm", "b.zqm"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtUiServices services;
    FileDialogRequest request;
    request.title = QStringLiteral("Add Mechs");
    request.folder = dir.path();
    request.filter = QStringLiteral("Quorvalindrex Mechs (*.zqm)");
    for (const bool accept : {true, false}) {
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            mode = dialog->fileMode();
            title = dialog->windowTitle();
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QStringLiteral("\"a.zqm\" \"b.zqm\""));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        QStringList picked = services.openFilesDialog(request);
        picked.sort();
        EXPECT_EQ(mode, QFileDialog::ExistingFiles);
        EXPECT_EQ(title, "Add Mechs");
        const QStringList expected =
            accept ? QStringList{dir.filePath("a.zqm"), dir.filePath("b.zqm")} : QStringList();
        EXPECT_EQ(picked, expected);
    }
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
