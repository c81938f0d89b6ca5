#pragma once
// A quiet file read shows nothing: while it runs, every message that the routines it calls
// would show (the vocabulary lookups, the configuration store) is collected here instead,
// and the reader hands the texts back in its error text. Dialogs answer "cancel" and a
// message box answers with its first button, as an unattended run would.

#include <QStringList>

#include "common/UiServices.h"

class QuietMessageCollector : public UiServices {
public:
    // Installs itself for its lifetime when active; an inactive collector does nothing.
    explicit QuietMessageCollector(bool active);
    ~QuietMessageCollector() override;
    QuietMessageCollector(const QuietMessageCollector&) = delete;
    QuietMessageCollector& operator=(const QuietMessageCollector&) = delete;

    // The texts collected so far, in order.
    const QStringList& Texts() const { return texts_; }
    // Appends the collected texts to errorText, one per line (CR LF between them).
    void AppendTo(QString& errorText) const;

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

private:
    bool active_;
    UiServices* previous_;
    QStringList texts_;
};
