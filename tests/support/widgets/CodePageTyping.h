#pragma once
// A text put into a box as the user does, in each of the ways a text arrives: typed key by
// key, pasted with the paste key, or committed by an input method. For the tests of the
// boxes that keep a file's text within the code page (support/CodePageTexts.h).

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

#include "support/CodePageTexts.h"

enum class TextWay { Typed, Pasted, Committed };

inline const char* TextWayName(TextWay way) {
    return way == TextWay::Typed ? "typed" : way == TextWay::Pasted ? "pasted" : "committed";
}

// The characters of a text one by one (a character written as a surrogate pair is one).
inline QStringList Characters(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return characters;
}

inline void PutText(QWidget* box, const QString& text, TextWay way) {
    switch (way) {
        case TextWay::Typed:
            // One key a character, with the character's text, as the window system sends it.
            for (const QString& c : Characters(text)) {
                if (c == QStringLiteral("\n"))
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, c, Qt::NoModifier);
            }
            break;
        case TextWay::Pasted:
            QApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
            break;
        case TextWay::Committed: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
    }
}

// The note a guarded box shows under its caret, or nullptr when it never showed one.
inline QLabel* CodePageNote(QWidget* box) {
    return box->findChild<QLabel*>(QStringLiteral("codePageNote"), Qt::FindDirectChildrenOnly);
}

// Takes away a note still up from an earlier text (as its time running out does).
inline void DismissCodePageNote(QWidget* box) {
    if (QLabel* note = CodePageNote(box)) note->hide();
}

// The note a box shows after the text came in that way: typed, it names the refused key
// typed last; pasted or committed, every character left out.
inline QString NoteAfter(const CodePageText& t, TextWay way) {
    if (way != TextWay::Typed) return t.note + kCodePageNoteReason;
    QString last;
    for (const QString& c : Characters(t.text))
        if (t.refused.contains(c)) last = c;
    return QStringLiteral("\u201C") + last + QStringLiteral("\u201D was") + kCodePageNoteReason;
}
