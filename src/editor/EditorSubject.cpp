// The refill of one choice list of the tech-availability refresh, the search of a combo's
// entry, and the put-back of a refused control.

#include "editor/EditorSubject.h"

#include "common/ControlModels.h"
#include "common/UiServices.h"
#include "design/MechWindow.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"

// Entries are visited in their stored order. name() is called only for the offered ones.
QStringList OfferedTexts(const TechEntries& entries, QString (*name)(qint16)) {
    QStringList out;
    for (const auto& [value, offered] : entries)
        if (offered) out.append(name(value));
    return out;
}

// The shown text is read before the list is cleared and refilled, so the old choice can be found
// again by its text.
void ReselectOffered(ComboModel& combo, const TechEntries& entries, QString (*name)(qint16), const TechOffer& offer,
                     const std::function<void()>& fallBack) {
    const QString remembered = combo.Text();
    combo.Clear();
    combo.items = OfferedTexts(entries, name);
    if (offer.keepUnselected) return;
    int found = -1;
    if (TSearchCombo(remembered, combo.items, found)) {
        combo.index = found;
        return;
    }
    // The design's choice is no longer offered: the first entry, value 0.
    combo.index = combo.items.isEmpty() ? -1 : 0;
    if (!offer.settled) fallBack();
}

bool FindComboEntry(const QString& text, const ComboModel& combo, int& index) {
    if (TSearchCombo(text, combo.items, index)) return true;
    Services().message(QStringLiteral("Unable to find string '") + text + QStringLiteral("' in combo box '") +
                           combo.name + QStringLiteral("'."),
                       QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

// When no entry matches, the combo is left unchanged and, unlike FindComboEntry, no message is
// shown.
void PutComboBack(ComboModel& combo, const QString& text, bool quiet) {
    int index = -1;
    if (!TSearchCombo(text, combo.items, index)) return;
    if (quiet)
        combo.Show(index);
    else
        combo.Choose(index);
}

void PutBack(ComboModel& combo, const QString& oldText, EditNotes& notes) {
    PutComboBack(combo, oldText, false);
    notes.PanesChanged();
}

void PutBackQuietly(ComboModel& combo, const QString& oldText, EditNotes& notes) {
    PutComboBack(combo, oldText, true);
    notes.PanesChanged();
}

void PutBack(CheckModel& box, bool oldValue, EditNotes& notes) {
    box.SetValue(oldValue);
    notes.PanesChanged();
}

void PutBackQuietly(CheckModel& box, bool oldValue, EditNotes& notes) {
    box.Show(oldValue);
    notes.PanesChanged();
}

// The comparison is made before Show changes the value. The edit scope opens only when the value
// differed, and its refresh becomes due when the rule returns and the scope closes.
void ShowAndApply(CheckModel& box, bool value, EditNotes& notes, const std::function<void(bool)>& rule) {
    const bool changed = box.value != value;
    box.Show(value);
    if (!changed) return;
    EditScope scope(notes);
    rule(value);
}

void ShowAndApply(TextModel& box, const QString& text, EditNotes& notes,
                  const std::function<void(const QString&)>& rule) {
    const bool changed = box.text != text;
    box.Show(text);
    if (!changed) return;
    EditScope scope(notes);
    rule(text);
}
