#pragma once
// Text boxes whose text goes into one of the program's files. Those files keep their texts
// in the 8-bit code page (common/Win1252.h), which holds the Western European characters
// only. A guarded box never takes a character outside it: typed, pasted or dropped, the
// character is left out, and a note under the caret names it and says why, at the moment
// it happens (with a beep), so that no text is changed on its way to the file unseen.
//
// A line edit (also the one of an input dialog) gets the guard installed; a multi-line box
// is made as a CodePageTextEdit.

#include <QPlainTextEdit>
#include <QStringList>

class QLineEdit;

// Installs the guard on a line edit (replacing any validator it had). An edit that puts in
// nothing the code page holds (a refused character typed, or pasted alone) is undone as a
// whole, so that a selected text it would have replaced stays; from a longer edit (a pasted
// text) only the refused characters are left out.
void GuardCodePage(QLineEdit* box);

// A multi-line text box that refuses the characters the code page lacks: typed, committed
// by an input method, pasted (keys, menu or middle button) or dropped. Text the program sets
// (setPlainText) is not filtered.
class CodePageTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodePageTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// Shows the note (object name "codePageNote", a child of the box in a tooltip window) just
// below the box's caret, for a few seconds or until the box loses the focus or hides; a
// second refusal replaces its text and starts its time again. Nothing for a hidden box.
void ShowCodePageNote(QWidget* box, const QStringList& refused);
