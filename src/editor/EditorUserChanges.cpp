/*
 * Registers the control models of the setup, armor, equipment and crits panes with the editor's
 * control table, and lets a view act on any of them through a typed handle. Each Handle overload
 * asks that table for the handle of one model; each action takes a handle back to the editor's own
 * model through ownControl and calls that model's method, so the model's handler runs as for a
 * direct change. The handles come from the same table that keepControls fills.
 */
#include "editor/DesignEditor.h"

// The user's changes of the editor's controls: each reaches the control's own model, whose
// handler opens the edit scope, exactly as a widget's change did when it held the model.
// A view names the control by the handle the editor gave for it.

void DesignEditor::keepControls() {
    // The control's name passed by the visitor is ignored; only the model itself is added.
    const auto keep = [this](const char*, auto& control) { controls_.Add(control); };
    VisitControls(setup, keep);
    VisitControls(armor, keep);
    VisitControls(equipment, keep);
    VisitControls(crits, keep);
}

ControlHandle<ComboModel> DesignEditor::Handle(const ComboModel& combo) const {
    return controls_.HandleOf(combo);
}
ControlHandle<CheckModel> DesignEditor::Handle(const CheckModel& box) const {
    return controls_.HandleOf(box);
}
ControlHandle<SpinModel> DesignEditor::Handle(const SpinModel& spin) const {
    return controls_.HandleOf(spin);
}
ControlHandle<TextModel> DesignEditor::Handle(const TextModel& box) const { return controls_.HandleOf(box); }
ControlHandle<OptionGroupModel> DesignEditor::Handle(const OptionGroupModel& group) const {
    return controls_.HandleOf(group);
}
ControlHandle<WeaponListModel> DesignEditor::Handle(const WeaponListModel& list) const {
    return controls_.HandleOf(list);
}
ControlHandle<SearchTextModel> DesignEditor::Handle(const SearchTextModel& box) const {
    return controls_.HandleOf(box);
}

// The index goes to the combo model's own Choose, so its handler decides what the choice does.
void DesignEditor::Choose(ControlHandle<ComboModel> combo, int index) { ownControl(combo).Choose(index); }

void DesignEditor::SetValue(ControlHandle<CheckModel> box, bool value) { ownControl(box).SetValue(value); }

void DesignEditor::SetValue(ControlHandle<SpinModel> spin, int value) { ownControl(spin).SetValue(value); }

void DesignEditor::SetText(ControlHandle<TextModel> box, const QString& text) {
    ownControl(box).SetText(text);
}

void DesignEditor::Choose(ControlHandle<OptionGroupModel> group, int index) {
    ownControl(group).Choose(index);
}

// The single flag goes to SetCurrent unchanged: the model decides whether other selected entries
// stay selected.
void DesignEditor::ClickEntry(ControlHandle<WeaponListModel> list, int i, bool single) {
    ownControl(list).SetCurrent(i, single);
}

// The whole selection is applied in one call, with the current entry and one flag per entry.
void DesignEditor::SetSelection(ControlHandle<WeaponListModel> list, int current,
                                const QList<bool>& selected) {
    ownControl(list).ApplySelection(current, selected);
}

// The caret is written into the model's fields directly: no model method runs, so a caret move
// calls no handler and opens no edit.
void DesignEditor::SetCaret(ControlHandle<SearchTextModel> box, int start, int length) {
    SearchTextModel& own = ownControl(box);
    own.selStart = start;
    own.selLength = length;
}
