#pragma once
// A note in a status bar, in a label of its own after the bar's other widgets: it takes the
// room they leave and none of theirs, so that the note and whatever the bar shows beside it
// (the main window's totals) are seen together. The label asks for no room of its own: its
// size policy ignores its width, so that the bar's layout gives it only what is left and
// its window's least width is what the bar's other widgets need, whether a note shows or
// not. A text wider than its room is cut in its middle ("…"), so that its start and its
// end (the name of a file) stay in sight, and is cut anew from the whole text whenever the
// room changes; while a cut text shows, the whole text is the label's tool tip. The label
// is hidden while there is no note; the note lasts until it is replaced or taken away.

#include <QLabel>
#include <QString>

class QStatusBar;

class StatusNote : public QLabel {
    Q_OBJECT

public:
    // Adds the note to the bar, which owns it; its object name is "lblStatusNote".
    explicit StatusNote(QStatusBar& bar);

    // Shows the text as the note; an empty text takes the note away.
    void Show(const QString& text);
    // The whole text of the note; empty when there is none.
    QString Text() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the whole text, cut to the label's room.
    void fit();

    QString text_;
};
