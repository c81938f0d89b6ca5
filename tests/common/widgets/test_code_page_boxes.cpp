// The boxes whose text goes into a file: a guarded line edit and the multi-line box keep
// only what the code page holds, whether a text is typed, pasted or committed by an input
// method; the note under the caret names what was left out; a refused edit leaves the
// box's selection and undo history alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "common/widgets/CodePageBoxes.h"
#include "support/CodePageTexts.h"
#include "support/widgets/CodePageTyping.h"

namespace {

enum class BoxKind { Line, MultiLine };

// A shown window with the guarded box of its kind and a plain button to take the focus.
struct BoxWindow {
    explicit BoxWindow(BoxKind kind) {
        auto* layout = new QVBoxLayout(&window);
        if (kind == BoxKind::Line) {
            line = new QLineEdit(&window);
            GuardCodePage(line);
            box = line;
        } else {
            multi = new CodePageTextEdit(&window);
            box = multi;
        }
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.resize(400, 200);
        window.show();
        box->setFocus();
        QApplication::processEvents();
    }

    QString text() const { return line ? line->text() : multi->toPlainText(); }
    QString selected() const { return line ? line->selectedText() : multi->textCursor().selectedText(); }
    void setText(const QString& t) { line ? line->setText(t) : multi->setPlainText(t); }
    void selectFirst(int count) {
        if (line) {
            line->setSelection(0, count);
            return;
        }
        QTextCursor c = multi->textCursor();
        c.setPosition(0);
        c.setPosition(count, QTextCursor::KeepAnchor);
        multi->setTextCursor(c);
    }
    void undo() { line ? line->undo() : multi->undo(); }

    QWidget window;
    QLineEdit* line = nullptr;
    CodePageTextEdit* multi = nullptr;
    QWidget* box = nullptr;
    QLineEdit* other = nullptr;
};

const char* KindName(BoxKind kind) { return kind == BoxKind::Line ? "line edit" : "multi-line box"; }

}  // namespace

TEST(CodePageBoxes, EachWayInKeepsWhatTheCodePageHoldsAndNamesWhatItLeftOut) {
    for (BoxKind kind : {BoxKind::Line, BoxKind::MultiLine}) {
        for (TextWay way : {TextWay::Typed, TextWay::Pasted, TextWay::Committed}) {
            for (const CodePageText& t : CodePageTexts()) {
                SCOPED_TRACE(std::string(KindName(kind)) + ", " + TextWayName(way) + ": " +
                             t.text.toStdString());
                BoxWindow w(kind);
                PutText(w.box, t.text, way);
                EXPECT_EQ(w.text(), t.kept);
                QLabel* note = CodePageNote(w.box);
                if (t.refused.isEmpty()) {
                    EXPECT_TRUE(!note || note->isHidden());
                    continue;
                }
                ASSERT_NE(note, nullptr);
                EXPECT_TRUE(note->isVisible());
                EXPECT_EQ(note->text(), NoteAfter(t, way));
            }
        }
    }
}

// A pasted letter with a combining accent is the accented letter of the code page, taken
// without a note.
TEST(CodePageBoxes, APastedCombiningAccentIsTakenAsTheAccentedLetter) {
    for (BoxKind kind : {BoxKind::Line, BoxKind::MultiLine}) {
        SCOPED_TRACE(KindName(kind));
        BoxWindow w(kind);
        PutText(w.box, QStringLiteral("Cafe\u0301 A\u030A"), TextWay::Pasted);
        EXPECT_EQ(w.text(), QStringLiteral("Café Å"));
        EXPECT_EQ(CodePageNote(w.box), nullptr);
    }
}

// A refused key or a paste of refused characters only over a selection changes nothing: the
// selected text stays selected, and Undo still takes back the edit before it.
TEST(CodePageBoxes, ARefusedEditLeavesTheSelectionAndTheUndoHistory) {
    for (BoxKind kind : {BoxKind::Line, BoxKind::MultiLine}) {
        for (TextWay way : {TextWay::Typed, TextWay::Pasted}) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + TextWayName(way));
            BoxWindow w(kind);
            PutText(w.box, QStringLiteral("hello world"), TextWay::Typed);
            w.selectFirst(5);
            PutText(w.box, QStringLiteral("日本"), way);
            EXPECT_EQ(w.text(), QStringLiteral("hello world"));
            EXPECT_EQ(w.selected(), QStringLiteral("hello"));
            ASSERT_NE(CodePageNote(w.box), nullptr);
            EXPECT_TRUE(CodePageNote(w.box)->isVisible());
            w.undo();
            EXPECT_NE(w.text(), QStringLiteral("hello world")) << "the typing before is undone";
        }
    }
}

// The note stands just under the caret, inside the screen, and reads whole; it goes when
// the box loses the focus, and a text the program sets is not filtered or noted in the
// multi-line box.
TEST(CodePageBoxes, TheNoteStandsUnderTheCaretAndGoesWithTheFocus) {
    for (BoxKind kind : {BoxKind::Line, BoxKind::MultiLine}) {
        SCOPED_TRACE(KindName(kind));
        BoxWindow w(kind);
        PutText(w.box, QStringLiteral("Skitra "), TextWay::Typed);
        PutText(w.box, QStringLiteral("Ωmega"), TextWay::Pasted);
        QApplication::processEvents();
        QLabel* note = CodePageNote(w.box);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->isVisible());
        EXPECT_TRUE(note->isWindow());
        QRect caret = w.box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (w.multi) caret = w.multi->cursorRect().translated(w.multi->viewport()->pos());
        const QRect caretOnScreen(w.box->mapToGlobal(caret.topLeft()), caret.size());
        const QRect noteOnScreen = note->frameGeometry();
        EXPECT_GT(noteOnScreen.top(), caretOnScreen.bottom());
        EXPECT_LE(noteOnScreen.top(), caretOnScreen.bottom() + 6);
        EXPECT_NEAR(noteOnScreen.left(), caretOnScreen.left(), 2);
        EXPECT_TRUE(w.box->screen()->availableGeometry().contains(noteOnScreen));
        // Every line of the note's text fits its width: no word is cut off.
        const QRect needed =
            note->fontMetrics().boundingRect(note->contentsRect(), Qt::TextWordWrap, note->text());
        EXPECT_LE(needed.width(), note->contentsRect().width());
        EXPECT_LE(needed.height(), note->contentsRect().height());

        w.other->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(note->isVisible());
    }
    BoxWindow w(BoxKind::MultiLine);
    w.setText(QStringLiteral("Ωmega"));
    EXPECT_EQ(w.text(), QStringLiteral("Ωmega"));
    EXPECT_EQ(CodePageNote(w.box), nullptr);
}
