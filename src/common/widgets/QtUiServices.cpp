/*
 * Implements the user-interface services with Qt's modal dialogs: each opens over the active
 * window, runs with exec and turns Qt's answer back into the interface's types. Message boxes
 * translate the requested button set into an ordered list of Qt buttons and results, whose
 * positions serve both the default-button index and the lookup of the clicked answer. Colours
 * cross the interface as BGR values packed in an integer.
 */
#include "common/widgets/QtUiServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "common/FileDialogs.h"
#include "common/widgets/CodePageBoxes.h"
#include "common/widgets/WindowFrames.h"

namespace {
// One answer of a message box: the Qt button shown and the result returned when it is clicked.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    MsgResult result;
};

// The list's order is the order the buttons are added and the order request.defaultButton counts
// in; a value outside the switch gets a lone Ok.
QList<ButtonSpec> buttonsFor(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return {{QMessageBox::Ok, MsgResult::Ok}};
        case MsgButtons::OkCancel:
            return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
        case MsgButtons::AbortRetryIgnore:
            return {{QMessageBox::Abort, MsgResult::Abort},
                    {QMessageBox::Retry, MsgResult::Retry},
                    {QMessageBox::Ignore, MsgResult::Ignore}};
        case MsgButtons::YesNoCancel:
            return {{QMessageBox::Yes, MsgResult::Yes},
                    {QMessageBox::No, MsgResult::No},
                    {QMessageBox::Cancel, MsgResult::Cancel}};
        case MsgButtons::YesNo:
            return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
        case MsgButtons::RetryCancel:
            return {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgResult::Ok}};
}

// Exclamation shows Qt's Warning icon; a value outside the switch shows none.
QMessageBox::Icon iconFor(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

// When no window of the application is active this is null and the dialogs open without a parent.
QWidget* QtUiServices::parentWidget() const { return QApplication::activeWindow(); }

MsgResult QtUiServices::message(const MessageRequest& request) {
    QMessageBox box(parentWidget());
    SetFixedDialogFrame(&box);
    box.setWindowTitle(request.title.isEmpty() ? AppTitle() : request.title);
    box.setText(request.text);
    box.setIcon(iconFor(request.icon));
    const QList<ButtonSpec> specs = buttonsFor(request.buttons);
    QList<QAbstractButton*> buttons;
    for (const ButtonSpec& button : specs) buttons.append(box.addButton(button.button));
    // The default button is a position in the list: YesNoCancel with defaultButton 2 makes Cancel
    // the default; a position past the last button sets none.
    const int def = static_cast<int>(request.defaultButton);
    if (def < buttons.size()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons[def]));
    // Closing the box by its frame is Cancel where there is one, else the only answer.
    const bool hasCancel = std::any_of(specs.begin(), specs.end(),
                                       [](const ButtonSpec& s) { return s.result == MsgResult::Cancel; });
    if (hasCancel) box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] == clicked) return specs[i].result;
    // Reached only when no listed button was clicked; YesNo closed this way answers No, its last
    // entry.
    return hasCancel ? MsgResult::Cancel : specs.back().result;
}

std::optional<QString> QtUiServices::inputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    QInputDialog dialog(parentWidget());
    dialog.setWindowTitle(title.isEmpty() ? AppTitle() : title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Every answer typed here is stored in a file in its 8-bit code page (a name, a
    // manufacturer, a description) or read as a number.
    if (auto* box = dialog.findChild<QLineEdit*>()) GuardCodePage(box);
    // A long prompt wraps in a box about sixty characters wide, rather than stretching the
    // box (and its text field, which takes a short name) across the screen.
    if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
    // Sixty widths of "x" in the dialog's font set the least width; heightForWidth is negative
    // when the layout has no height-for-width dependency, and then the size hint's height is used.
    const int width = dialog.fontMetrics().horizontalAdvance(QString(60, QLatin1Char('x')));
    dialog.setMinimumWidth(width);
    const int height = dialog.heightForWidth(width);
    dialog.resize(width, height > 0 ? height : dialog.sizeHint().height());
    // A cancelled dialog gives nullopt, so the caller can tell it from an accepted empty text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

QString QtUiServices::openFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(parentWidget(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // Cancelling, or accepting with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QStringList QtUiServices::openFilesDialog(const FileDialogRequest& request) {
    QFileDialog dialog(parentWidget(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // A cancelled dialog gives an empty list.
    if (dialog.exec() != QDialog::Accepted) return QStringList();
    return dialog.selectedFiles();
}

QString QtUiServices::saveFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(parentWidget(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless this option is set, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    // A name typed without a suffix gets the suffix of the filter entry in force: the one the
    // request gives for the preselected entry, then that of each entry the user picks.
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    // The dialog is both sender and context of the connection, so the connection ends with the
    // dialog; the picked entry's suffix replaces any default suffix set before.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(FilterEntrySuffix(entry)); });
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString QtUiServices::folderDialog(const QString& title, const QString& startFolder) {
    // Qt returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(parentWidget(), title, startFolder);
}

std::optional<quint32> QtUiServices::colorDialog(quint32 initialBgr, const QString& title) {
    // The low byte is red, the next green, the third blue: 0x0000FF opens on pure red, 0xFF0000 on
    // pure blue.
    const QColor initial(initialBgr & 0xFF, (initialBgr >> 8) & 0xFF, (initialBgr >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, parentWidget(), title);
    // Qt's dialog returns an invalid colour when cancelled; that becomes nullopt.
    if (!chosen.isValid()) return std::nullopt;
    // Packs the choice back in the same byte order; alpha is dropped.
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

void QtUiServices::setBusyCursor(bool busy) {
    // Each true pushes a wait cursor onto Qt's override stack and needs its own false to remove
    // it; a false with no override set does nothing.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void QtUiServices::processEvents() { QApplication::processEvents(); }

void QtUiServices::Beep() { QApplication::beep(); }
