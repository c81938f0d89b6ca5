/*
 * Declares QtUiServices, which overrides the dialog, cursor and event calls of UiServices with Qt
 * versions; the using-declaration keeps the base class's other message overloads visible, since
 * the override would hide them. parentWidget picks the window each dialog opens over.
 */
#pragma once
// The real dialogs behind the services interface.

#include "common/UiServices.h"

class QWidget;

class QtUiServices : public UiServices {
public:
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
    QWidget* parentWidget() const;
};
