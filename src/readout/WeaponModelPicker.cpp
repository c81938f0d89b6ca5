/*
 * Keeps the offered model names and the selected position, and reports every state change through
 * changed so the dialog can redraw. Add asks for a custom name and either selects an existing
 * entry that matches it ignoring case, or appends the new name and selects it. SelectCommand and
 * CancelCommand set the outcome flags that the caller reads once Finished is true.
 */
#include "readout/WeaponModelPicker.h"

#include "common/UiServices.h"

QString WeaponModelPicker::InfoText() {
    return QStringLiteral(
        "Please select the weapon model from the list below. You may add a custom model but these will not "
        "be "
        "saved in the weapons database, just in this mech's history file.");
}

int WeaponModelPicker::FindIgnoringCase(const QString& text) const {
    const QString lower = text.toLower();
    // The first match wins, so entries that differ only in case resolve to the lower position.
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).toLower() == lower) return i;
    return -1;
}

void WeaponModelPicker::Select(int position) {
    // Any position out of range, -1 included, clears the selection; notify fires even when nothing
    // changed.
    selected_ = position >= 0 && position < items_.size() ? position : -1;
    notify();
}

void WeaponModelPicker::Add() {
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the name of the manufacturer/model for this weapon."),
        QStringLiteral("Custom model"), QString());
    const QString name = answer ? answer->trimmed() : QString();
    // A cancelled input box or an all-blank answer leaves the list as it is.
    if (name.isEmpty()) return;
    const int existing = FindIgnoringCase(name);
    if (existing >= 0) {
        Services().message(QStringLiteral("This item already exists in the list."),
                           QStringLiteral("Item exists."), MsgButtons::Ok, MsgIcon::Information);
        Select(existing);
        return;
    }
    items_.append(name);
    Select(int(items_.size()) - 1);
}

void WeaponModelPicker::SelectCommand() {
    // With nothing selected the command does nothing, so the picker stays open and cancel_ keeps
    // its value.
    if (selected_ < 0) return;
    cancel_ = false;
    finished_ = true;
    notify();
}

void WeaponModelPicker::CancelCommand() {
    cancel_ = true;
    finished_ = true;
    notify();
}
