/*
 * Test and batch implementation of UiServices. Every dialog call first appends a Shown record to
 * shown and then takes the next answer from its own queue. When a queue is empty, messages answer
 * with FirstButton, the input box and colour dialog with nullopt, and the file and folder dialogs
 * with an empty string or list. messages() and messageTexts() filter shown by kind. clear()
 * empties the record and the queues.
 */
#include "common/ScriptedUiServices.h"

namespace {
// out is left untouched when the queue is empty, so the caller's default-constructed value becomes
// the answer.
template <typename T>
bool popFront(std::deque<T>& queue, T& out) {
    if (queue.empty()) return false;
    out = queue.front();
    queue.pop_front();
    return true;
}
}  // namespace

MsgResult ScriptedUiServices::message(const MessageRequest& request) {
    Shown s{Shown::Message, request, {}, {}};
    shown.append(s);
    MsgResult answer;
    if (popFront(messageAnswers, answer)) return answer;
    return FirstButton(request.buttons);
}

std::optional<QString> ScriptedUiServices::inputBox(const QString& prompt, const QString& title,
                                                    const QString& defaultText) {
    // The prompt goes into message.text and the default text into file.fileName, since Shown has
    // no separate fields for them.
    Shown s{Shown::Input, MessageRequest{prompt, title}, {}, {}};
    s.file.fileName = defaultText;
    shown.append(s);
    std::optional<QString> answer;
    // A queued nullopt also answers as a cancel.
    if (popFront(inputAnswers, answer)) return answer;
    return std::nullopt;
}

QString ScriptedUiServices::openFileDialog(const FileDialogRequest& request) {
    shown.append(Shown{Shown::OpenFile, {}, request, {}});
    QString answer;
    // Open and save dialogs both take from fileAnswers, so a test that scripts both must queue the
    // answers in the order the calls happen.
    popFront(fileAnswers, answer);
    return answer;
}

QStringList ScriptedUiServices::openFilesDialog(const FileDialogRequest& request) {
    shown.append(Shown{Shown::OpenFiles, {}, request, {}});
    QStringList answer;
    popFront(filesAnswers, answer);
    return answer;
}

QString ScriptedUiServices::saveFileDialog(const FileDialogRequest& request) {
    shown.append(Shown{Shown::SaveFile, {}, request, {}});
    QString answer;
    popFront(fileAnswers, answer);
    return answer;
}

QString ScriptedUiServices::folderDialog(const QString& title, const QString& startFolder) {
    Shown s{Shown::Folder, {}, {}, title};
    // The start folder is recorded in file.folder and the title in folderTitle.
    s.file.folder = startFolder;
    shown.append(s);
    QString answer;
    popFront(folderAnswers, answer);
    return answer;
}

// Only the title is recorded; the initial colour is not kept.
std::optional<quint32> ScriptedUiServices::colorDialog(quint32 /*initialBgr*/, const QString& title) {
    Shown s{Shown::Color, MessageRequest{QString(), title}, {}, {}};
    shown.append(s);
    std::optional<quint32> answer;
    if (popFront(colorAnswers, answer)) return answer;
    return std::nullopt;
}

// Calls that are not balanced leave busyDepth nonzero, and it can go negative, which tests can
// check.
void ScriptedUiServices::setBusyCursor(bool busy) { busyDepth += busy ? 1 : -1; }

void ScriptedUiServices::processEvents() { ++eventYields; }

void ScriptedUiServices::Beep() { ++beeps; }

QList<MessageRequest> ScriptedUiServices::messages() const {
    QList<MessageRequest> out;
    for (const Shown& s : shown)
        if (s.kind == Shown::Message) out.append(s.message);
    return out;
}

QStringList ScriptedUiServices::messageTexts() const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == Shown::Message) out.append(s.message.text);
    return out;
}

// busyDepth, eventYields and beeps are not reset here.
void ScriptedUiServices::clear() {
    shown.clear();
    messageAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    filesAnswers.clear();
    folderAnswers.clear();
    colorAnswers.clear();
}
