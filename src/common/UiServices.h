#pragma once
// One interface for every question the program asks the user: message boxes, input
// boxes, file, folder, colour and printer dialogs, the busy cursor and the pending-event
// yield. Rules code calls these through Services(); the Qt implementation shows real
// dialogs and the scripted implementation answers from a queue in tests.

#include <QString>
#include <QStringList>
#include <optional>

// Buttons and icons of a message box, as the program's messages name them.
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgDefault { First, Second, Third };
enum class MsgResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// The answer of a message box's first button (OK, Abort, Yes or Retry): what a message
// answers when nobody is asked.
MsgResult FirstButton(MsgButtons buttons);

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgDefault defaultButton = MsgDefault::First;
};

// A file dialog request. `filter` uses the program's "Description (*.ext)|..." lists
// already converted to Qt form ("Mech Files (*.zqm);;All Files (*)").
struct FileDialogRequest {
    QString title;
    QString folder;    // starting folder
    QString fileName;  // proposed file name (save) or preselected file (open)
    QString filter;
    QString selectedFilter;  // one entry of filter to preselect; empty = the first
    QString defaultSuffix;
    bool confirmOverwrite = false;  // save dialog: ask before replacing an existing file
};

class UiServices {
public:
    virtual ~UiServices() = default;

    virtual MsgResult message(const MessageRequest& request) = 0;
    // Returns std::nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // A cancelled file or folder dialog returns an empty text.
    virtual QString openFileDialog(const FileDialogRequest& request) = 0;
    // An open dialog in which several existing files may be picked: their full paths in
    // the order the dialog returns them; an empty list when the user cancels.
    virtual QStringList openFilesDialog(const FileDialogRequest& request) = 0;
    virtual QString saveFileDialog(const FileDialogRequest& request) = 0;
    virtual QString folderDialog(const QString& title, const QString& startFolder) = 0;
    // Colours are 0x00BBGGRR values, as the settings store keeps them. Returns
    // std::nullopt when the user cancels.
    virtual std::optional<quint32> colorDialog(quint32 initialBgr, const QString& title) = 0;

    // Busy cursor on or off (the guards in BusyGuards.h nest these calls).
    virtual void setBusyCursor(bool busy) = 0;
    // Lets pending window events run. Long loops call this through the throttled yield
    // helper only; rules code never calls it.
    virtual void processEvents() = 0;
    // The system's short warning sound (a refused button press).
    virtual void Beep() = 0;

    // Convenience: a message with OK only.
    MsgResult message(const QString& text, const QString& title = QString(),
                      MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      MsgDefault def = MsgDefault::First) {
        return message(MessageRequest{text, title, buttons, icon, def});
    }
};

// The services in force. Never null: before anything is installed a scripted instance
// that answers every question with its default (OK / Cancel / empty) is in place.
UiServices& Services();
// Installs new services (not owned). Passing nullptr restores the default instance.
void SetServices(UiServices* services);

// Installs services for the lifetime of the guard and restores the previous ones.
class ScopedServices {
public:
    explicit ScopedServices(UiServices& services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    UiServices* previous_;
};

// The application title used as the caption of messages that name none.
QString AppTitle();
// The program's version, major.minor.revision ("1.2.3").
QString VersionNumber();
// "Version " and the version number, as the splash and About windows show it.
QString VersionText();

// A file the program writes could not be written: "Unable to save <what> to:", the path and
// the reason, in a critical box titled "Unable to save". The caller keeps what it was saving
// in memory.
void ShowUnableToSave(const QString& what, const QString& path, const QString& reason);
