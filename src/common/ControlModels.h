#pragma once
// The state of one design control, kept apart from any widget: the models that the design
// editor's operations set and read and that a widget draws and forwards the user's choices
// to. Every model with a handler has two ways in:
//   Choose / SetValue / SetText  the user's change: the value changes and the control's
//                                handler runs (what a widget calls, and what code calls
//                                when it means the change to act on the design);
//   Show                         a value set from code: the control shows the value and its
//                                handler does not run.

#include <QString>
#include <QStringList>
#include <functional>

// What every control has.
struct ControlModel {
    bool enabled = true;
    bool visible = true;
};

// A combo box: its entries, the selected position (-1 = none) and the handler that runs
// when an entry is chosen (by the user or by SelectComboText).
struct ComboModel : ControlModel {
    QString name;  // the control's name, used in messages
    QStringList items;
    int index = -1;
    std::function<void()> onClick;

    QString Text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    void Clear() {
        items.clear();
        index = -1;
    }
    // Makes position i the selection and runs the handler as a user's choice does.
    void Choose(int i) {
        index = i;
        if (onClick) onClick();
    }
    // Makes position i the selection without running the handler.
    void Show(int i) { index = i; }
};

// A check box.
struct CheckModel : ControlModel {
    QString caption;
    bool value = false;
    std::function<void()> onClick;
    // Ticks or clears the box as the user does; the handler runs when the value changes.
    void SetValue(bool v) {
        if (value == v) return;
        value = v;
        if (onClick) onClick();
    }
    // Ticks or clears the box without running the handler.
    void Show(bool v) { value = v; }
};

// An up-down control with its value and limits, and the handler that runs when the value
// changes (by the user or by SetValue).
struct SpinModel : ControlModel {
    int min = 0;
    int max = 100;
    int value = 0;
    std::function<void()> onChange;
    // Sets the value as the user does; the change handler runs when the value differs.
    void SetValue(int v) {
        if (value == v) return;
        value = v;
        if (onChange) onChange();
    }
    // Sets the value without running the handler.
    void Show(int v) { value = v; }
};

// A label, a text box or a button: a caption (or text) and the common states.
struct LabelModel : ControlModel {
    QString caption;
};
struct TextModel : ControlModel {
    QString text;
    std::function<void()> onChange;
    // Sets the text as the user's typing does; the change handler runs when the text differs.
    void SetText(const QString& t) {
        if (text == t) return;
        text = t;
        if (onChange) onChange();
    }
    // Sets the text without running the handler.
    void Show(const QString& t) { text = t; }
};
using ButtonModel = ControlModel;
