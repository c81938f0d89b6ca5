// The small combo and grid helpers of the editor.

#include "editor/DesignEditor.h"
#include "editor/EditorSubject.h"

bool DesignEditor::TSearchCombo(const QString& text, const ComboModel& combo, int& index) const {
    return ::TSearchCombo(text, combo.items, index);
}

// Index starts at -1; when FindComboEntry finds no entry for the text, the combo is left as it
// was, here and in ShowComboText.
void DesignEditor::SelectComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (FindComboEntry(text, combo, index)) combo.Choose(index);
}

void DesignEditor::ShowComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (FindComboEntry(text, combo, index)) combo.Show(index);
}

// Each of the kCritLocationCount grids repaints its slots; RefreshAllCritStatus passes its flag to
// every grid the same way.
void DesignEditor::RefreshAllCrits() {
    for (int loc = 0; loc < kCritLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}

void DesignEditor::RefreshAllCritStatus(bool on) {
    for (int loc = 0; loc < kCritLocationCount; ++loc) CritLocation(loc).RefreshStatus(on);
}
