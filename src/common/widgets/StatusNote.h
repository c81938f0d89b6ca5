#pragma once
// A status bar's message that is read whole: a text wider than the bar's message area is cut
// in its middle ("…"), so that its start and its end (the name of a file) stay in sight, and
// is cut anew from the whole text whenever the bar changes width; while a cut text shows,
// the whole text is the bar's tool tip. The note lasts until it is replaced or cleared (by
// the note, or by anything else that changes the bar's message).

#include <QObject>
#include <QString>

class QStatusBar;

class StatusNote : public QObject {
public:
    // The note of a bar; it belongs to the bar.
    explicit StatusNote(QStatusBar& bar);

    // Shows the text as the bar's message; an empty text takes the note away (a message that
    // someone else has put in its place is left as it is).
    void Show(const QString& text);
    // The whole text of the note the bar shows; empty when it shows none.
    QString Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the whole text, cut to the bar's message area.
    void fit();
    void messageChanged(const QString& message);

    QStatusBar& bar_;
    QString text_;   // as given
    QString shown_;  // as the bar shows it
};
