#include "editor/DesignEditor.h"

// The user's changes of the editor's controls: each reaches the control's own model, whose
// handler opens the edit scope, exactly as a widget's change did when it held the model.

void DesignEditor::Choose(const ComboModel& combo, int index) { ownControl(combo).Choose(index); }

void DesignEditor::SetValue(const CheckModel& box, bool value) { ownControl(box).SetValue(value); }

void DesignEditor::SetValue(const SpinModel& spin, int value) { ownControl(spin).SetValue(value); }

void DesignEditor::SetText(const TextModel& box, const QString& text) { ownControl(box).SetText(text); }

void DesignEditor::Choose(const OptionGroupModel& group, int index) { ownControl(group).Choose(index); }

void DesignEditor::ClickEntry(const WeaponListModel& list, int i, bool single) {
    ownControl(list).SetCurrent(i, single);
}

void DesignEditor::SetSelection(const WeaponListModel& list, int current, const QList<bool>& selected) {
    ownControl(list).ApplySelection(current, selected);
}

void DesignEditor::SetCaret(const SearchTextModel& box, int start, int length) {
    SearchTextModel& own = ownControl(box);
    own.selStart = start;
    own.selLength = length;
}
