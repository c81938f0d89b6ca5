#include "common/widgets/StatusNote.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStatusBar>
#include <algorithm>

namespace {

// The bar paints its message from 6 pixels in to 12 pixels before its right edge.
constexpr int kMessageMargins = 18;

}  // namespace

StatusNote::StatusNote(QStatusBar& bar) : QObject(&bar), bar_(bar) {
    bar_.installEventFilter(this);
    connect(&bar_, &QStatusBar::messageChanged, this, &StatusNote::messageChanged);
}

void StatusNote::Show(const QString& text) {
    if (text.isEmpty()) {
        if (!text_.isEmpty() && bar_.currentMessage() == shown_) bar_.clearMessage();
        return;
    }
    text_ = text;
    fit();
}

void StatusNote::fit() {
    // A hidden bar has no width of its own yet: it is fitted when it is shown and laid out.
    const QString shown = bar_.isVisible()
                              ? bar_.fontMetrics().elidedText(text_, Qt::ElideMiddle,
                                                              std::max(0, bar_.width() - kMessageMargins))
                              : text_;
    // Set first: the bar announces the new message at once.
    shown_ = shown;
    bar_.setToolTip(shown == text_ ? QString() : text_);
    bar_.showMessage(shown);
}

void StatusNote::messageChanged(const QString& message) {
    if (text_.isEmpty() || message == shown_) return;
    // Cleared, or replaced by another message: the note is gone.
    text_.clear();
    shown_.clear();
    bar_.setToolTip(QString());
}

bool StatusNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        !text_.isEmpty())
        fit();
    return QObject::eventFilter(watched, event);
}
