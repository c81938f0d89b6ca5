/*
 * Replaces the installed UiServices for its lifetime when active, records each message text
 * instead of showing it, and answers every dialog with an empty or cancelled result. The
 * constructor installs it and remembers the services it replaced, and the destructor puts those
 * back, so nested collectors must end in the reverse order they began. Busy cursor and event
 * processing still pass through to the replaced services.
 */
#include "files/QuietMessages.h"

QuietMessageCollector::QuietMessageCollector(bool active) : active_(active), previous_(&Services()) {
    if (active_) SetServices(this);
}

QuietMessageCollector::~QuietMessageCollector() {
    if (active_) SetServices(previous_);
}

void QuietMessageCollector::AppendTo(QString& errorText) const {
    for (const QString& text : texts_) {
        // The separator goes before a text only when errorText already holds something, so
        // appending to an empty errorText gives no leading CR LF.
        if (!errorText.isEmpty()) errorText += QStringLiteral("\r\n");
        errorText += text;
    }
}

MsgResult QuietMessageCollector::message(const MessageRequest& request) {
    texts_ << request.text;
    return FirstButton(request.buttons);
}

std::optional<QString> QuietMessageCollector::inputBox(const QString&, const QString&, const QString&) {
    return std::nullopt;
}

QString QuietMessageCollector::openFileDialog(const FileDialogRequest&) { return QString(); }
QStringList QuietMessageCollector::openFilesDialog(const FileDialogRequest&) { return QStringList(); }
QString QuietMessageCollector::saveFileDialog(const FileDialogRequest&) { return QString(); }
QString QuietMessageCollector::folderDialog(const QString&, const QString&) { return QString(); }
std::optional<quint32> QuietMessageCollector::colorDialog(quint32, const QString&) { return std::nullopt; }

void QuietMessageCollector::setBusyCursor(bool busy) { previous_->setBusyCursor(busy); }
void QuietMessageCollector::processEvents() { previous_->processEvents(); }

// A quiet run makes no sound.
void QuietMessageCollector::Beep() {}
