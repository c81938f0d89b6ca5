// The main window's boxes whose text goes into the design file: the chassis name and model
// and the history texts keep only what the file's code page holds, typed or pasted, tell
// the user under the caret what was left out, and the text comes back from the file the same.

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "support/CodePageTexts.h"
#include "support/widgets/CodePageTyping.h"
#include "ui/history/HistoryPaneView.h"

class TextCodePageTest : public MainWindowTest {
protected:
    // Saves the design (its name as typed), starts a new one and opens the file again.
    void saveAndReopen(frmMain& w, const QString& fileName) {
        w.Editor().UnallocatedItems().Clear();
        EditorModelAccess::Crits(w.Editor()).lboxUnallocatedEQ.Clear();
        w.Editor().CurrentMech().CalcTotalTonnage();
        const QString path = folder.file(fileName);
        ui.services.fileAnswers = {path};
        w.mnuFileSaveAs->trigger();
        ASSERT_TRUE(QFileInfo::exists(path)) << ui.services.messageTexts().join("\n").toStdString();
        w.mnuFileNew->trigger();
        EXPECT_EQ(w.Editor().CurrentMech().MechName(), "");
        ui.services.fileAnswers = {path};
        w.mnuFileOpenNormal->trigger();
        EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
        ui.services.clear();
    }

    static void expectNote(QWidget* box, const CodePageText& t, TextWay way) {
        QLabel* note = CodePageNote(box);
        if (t.refused.isEmpty()) {
            EXPECT_TRUE(!note || note->isHidden());
            return;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), NoteAfter(t, way));
    }
};

TEST_F(TextCodePageTest, NameAndModelKeepWhatTheDesignFileHoldsThroughASave) {
    frmMain& w = makeWindow();
    w.show();
    auto* name = w.findChild<QLineEdit*>("txtName");
    auto* model = w.findChild<QLineEdit*>("txtRef");
    ASSERT_TRUE(name && model);
    int file = 0;
    for (TextWay way : {TextWay::Typed, TextWay::Pasted}) {
        for (const CodePageText& t : CodePageTexts()) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + t.text.toStdString());
            w.mnuFileNew->trigger();
            DismissCodePageNote(name);
            DismissCodePageNote(model);
            // The name around the text, so that every design has one to be saved with.
            name->setFocus();
            PutText(name, QStringLiteral("N "), TextWay::Typed);
            PutText(name, t.text, way);
            PutText(name, QStringLiteral(" N"), TextWay::Typed);
            const QString keptName = QStringLiteral("N ") + t.kept + QStringLiteral(" N");
            EXPECT_EQ(name->text(), keptName);
            expectNote(name, t, way);
            model->setFocus();
            PutText(model, t.text, way);
            EXPECT_EQ(model->text(), t.kept);
            expectNote(model, t, way);
            EXPECT_EQ(w.Editor().Setup().txtName.text, keptName);
            EXPECT_EQ(w.Editor().Setup().txtRef.text, t.kept);

            saveAndReopen(w, QStringLiteral("name%1.zqm").arg(file++));
            EXPECT_EQ(w.Editor().CurrentMech().MechName(), keptName);
            EXPECT_EQ(w.Editor().CurrentMech().MechModel(), t.kept);
            EXPECT_EQ(name->text(), keptName);
            EXPECT_EQ(model->text(), t.kept);
        }
    }
}

TEST_F(TextCodePageTest, HistoryTextsKeepWhatTheDesignFileHoldsThroughASave) {
    frmMain& w = makeWindow();
    w.SSTab1->setCurrentIndex(5);
    w.show();
    auto* pane = qobject_cast<HistoryPaneView*>(w.SSTab1->widget(5));
    ASSERT_NE(pane, nullptr);
    int file = 0;
    for (TextWay way : {TextWay::Typed, TextWay::Pasted}) {
        for (const CodePageText& t : CodePageTexts()) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + t.text.toStdString());
            w.mnuFileNew->trigger();
            w.Editor().SetText(w.Editor().Setup().txtName, QStringLiteral("Skitra"));
            pane->sstabHistory->setCurrentIndex(0);
            QPlainTextEdit* box = pane->txtHistoryData[0];
            DismissCodePageNote(box);
            box->setFocus();
            PutText(box, QStringLiteral("Line one\n"), TextWay::Typed);
            PutText(box, t.text, way);
            const QString kept = QStringLiteral("Line one\n") + t.kept;
            EXPECT_EQ(box->toPlainText(), kept);
            expectNote(box, t, way);
            EXPECT_EQ(w.Editor().CurrentMech().GetHistoryData(8), QStringLiteral("Line one\r\n") + t.kept);

            saveAndReopen(w, QStringLiteral("history%1.zqm").arg(file++));
            EXPECT_EQ(w.Editor().CurrentMech().GetHistoryData(8), QStringLiteral("Line one\r\n") + t.kept);
            EXPECT_EQ(box->toPlainText(), kept);
        }
    }
    const QByteArray dir = qgetenv("QX_SHOT_DIR");
    if (!dir.isEmpty()) {
        PutText(pane->txtHistoryData[0], QStringLiteral("Ωmega"), TextWay::Typed);
        // The screen, so that the note's own window shows over the main window.
        QApplication::processEvents();
        w.screen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/main-history-code-page.png");
    }
}
