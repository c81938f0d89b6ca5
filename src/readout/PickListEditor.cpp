/*
 * Keeps one pick list's entries in case-insensitive order while the user adds, deletes, saves and
 * closes; each command asks or reports through Services() and then calls notify so the view
 * redraws. SetupList must run first, since it stores the paths and the title that Add, Delete and
 * Save use. Add and Delete set saveEnabled_, a successful Save clears it, and Done checks it
 * before it sets the closed flag.
 */
#include "readout/PickListEditor.h"

#include "common/CaseOrder.h"
#include "common/UiServices.h"
#include "readout/PickListFile.h"

void PickListEditor::ResetData() {
    entries_.clear();
    selected_ = -1;
    notify();
}

void PickListEditor::SetupList(const QString& readPath, const QString& writePath, const QString& title) {
    readPath_ = readPath;
    writePath_ = writePath;
    title_ = title;
    const PickListRead read = ReadPickList(readPath);
    if (!read.error.isEmpty()) {
        Services().message(
            QStringLiteral("The list could not be read from ") + readPath + QStringLiteral(": ") + read.error,
            QStringLiteral("Unable to read list"), MsgButtons::Ok, MsgIcon::Critical);
    }
    // Each read entry goes to the position SortedInsertPosition gives, so entries_ keeps the
    // header's case-insensitive order.
    for (const QString& e : read.entries) entries_.insert(SortedInsertPosition(entries_, e), e);
    notify();
}

void PickListEditor::Select(int position) {
    // Any position outside the list, such as -1, means no selection.
    selected_ = position >= 0 && position < entries_.size() ? position : -1;
    notify();
}

void PickListEditor::Add() {
    const std::optional<QString> answer =
        Services().inputBox(QStringLiteral("Please enter the name of the new ") + title_.toLower() +
                                QStringLiteral(" to add to the new."),
                            QStringLiteral("New ") + title_, QString());
    // An absent answer and a name of blanks alone both end at the next line with nothing added.
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
    // Duplicates are found by comparing lower-cased names, so "acme" is refused while "ACME" is
    // listed; entries read from the file are not checked this way.
    const QString lower = name.toLower();
    for (const QString& e : entries_) {
        if (e.toLower() == lower) {
            Services().message(
                QStringLiteral("There is already a ") + title_ + QStringLiteral(" with this name."),
                QStringLiteral("Name exists already"), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
    }
    // Example: with entries A, C, E and C selected (1), adding B lands at position 1, so the
    // selection moves to 2 and still points at C; a selection of -1 stays -1.
    const qsizetype pos = SortedInsertPosition(entries_, name);
    entries_.insert(pos, name);
    // The selection stays on the entry it was on.
    if (selected_ >= pos) ++selected_;
    saveEnabled_ = true;
    notify();
}

void PickListEditor::Delete() {
    // Without a valid selection the button does nothing.
    if (selected_ < 0 || selected_ >= entries_.size()) return;
    const QString entry = entries_.at(selected_);
    const MsgResult answer =
        Services().message(QStringLiteral("Are you sure you want to remove the entry named '") + entry +
                               QStringLiteral("' from the ") + title_ + QStringLiteral(" list?"),
                           QStringLiteral("Remove?"), MsgButtons::YesNo, MsgIcon::Question);
    // Only an explicit No stops the removal.
    if (answer == MsgResult::No) return;
    entries_.removeAt(selected_);
    // The selection is cleared, not moved to a neighbouring entry.
    selected_ = -1;
    saveEnabled_ = true;
    notify();
}

bool PickListEditor::Save() {
    QString error;
    // On failure saveEnabled_ stays set, so the same changes can be saved again, and notify still
    // runs for the view.
    if (!WritePickList(writePath_, entries_, &error)) {
        Services().message(QStringLiteral("The list could not be saved to ") + writePath_ +
                               QStringLiteral(": ") + error +
                               QStringLiteral("\r\nThe file was left as it was."),
                           QStringLiteral("Unable to save"), MsgButtons::Ok, MsgIcon::Critical);
        notify();
        return false;
    }
    saveEnabled_ = false;
    notify();
    return true;
}

void PickListEditor::Done() {
    if (saveEnabled_) {
        const MsgResult answer = Services().message(
            QStringLiteral("You have made changes and not saved them, would you like to save them now?"),
            QStringLiteral("Save changes?"), MsgButtons::YesNo, MsgIcon::Question);
        // A failed save keeps the editor open, so that nothing typed is lost.
        if (answer == MsgResult::Yes && !Save()) return;
    }
    // Closed() turns true only here, and the dialog sees it after this notify.
    closed_ = true;
    notify();
}
