#pragma once
// Services for tests and for headless batch work: every question is answered from a
// queue of scripted answers (or a default when the queue is empty) and every message
// shown is recorded so that tests can assert on titles, texts, buttons and icons.

#include <QList>
#include <deque>

#include "common/UiServices.h"

class ScriptedUiServices : public UiServices {
public:
    struct Shown {
        enum Kind { Message, Input, OpenFile, OpenFiles, SaveFile, Folder, Color } kind;
        MessageRequest message;  // Message: the request; Input: prompt in text, title
        FileDialogRequest file;  // OpenFile / OpenFiles / SaveFile
        QString folderTitle;     // Folder
    };

    using UiServices::message;
    MsgResult message(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QStringList openFilesDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    QString folderDialog(const QString& title, const QString& startFolder) override;
    std::optional<quint32> colorDialog(quint32 initialBgr, const QString& title) override;
    void setBusyCursor(bool busy) override;
    void processEvents() override;
    void Beep() override;

    // Scripted answers, consumed in order. With an empty queue a message answers with
    // its first button (OK, Yes, Abort, Retry), an input box and every dialog cancel.
    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileAnswers;       // open and save dialogs share one queue
    std::deque<QStringList> filesAnswers;  // the dialog for several files
    std::deque<QString> folderAnswers;
    std::deque<std::optional<quint32>> colorAnswers;

    // What was shown, in order.
    QList<Shown> shown;
    QList<MessageRequest> messages() const;
    QStringList messageTexts() const;
    void clear();

    int busyDepth = 0;    // current busy-cursor state (calls on minus calls off)
    int eventYields = 0;  // how often processEvents was called
    int beeps = 0;        // how often Beep was called
};
