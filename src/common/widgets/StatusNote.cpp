#include "common/widgets/StatusNote.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QStatusBar>
#include <algorithm>

StatusNote::StatusNote(QStatusBar& bar) : QLabel(&bar) {
    setObjectName(QStringLiteral("lblStatusNote"));
    setFrameShape(QFrame::StyledPanel);
    // The room the other widgets leave, however long the text: its length never widens the
    // bar or the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setHidden(true);
    bar.addWidget(this, 1);
}

void StatusNote::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Another font measures the text anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fit();
}

void StatusNote::Show(const QString& text) {
    text_ = text;
    setHidden(text_.isEmpty());
    fit();
}

void StatusNote::fit() {
    // The framed label indents its text by half an "x"; as much is kept free at its end.
    const int room = std::max(0, contentsRect().width() - fontMetrics().horizontalAdvance(QLatin1Char('x')));
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, room);
    setText(shown);
    setToolTip(shown == text_ ? QString() : text_);
}

void StatusNote::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}
