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
#include <memory>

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

// Where a view sends the user's change of a control that it only reads: the owner of the
// model makes the change (Choose, SetValue or SetText on its own model, so the handler runs
// as above). A view holds the model read-only; the model names the control.
class ControlChanges {
public:
    virtual void Choose(const ComboModel& combo, int index) = 0;
    virtual void SetValue(const CheckModel& box, bool value) = 0;
    virtual void SetValue(const SpinModel& spin, int value) = 0;
    virtual void SetText(const TextModel& box, const QString& text) = 0;

protected:
    ~ControlChanges() = default;
};

// The owner's own control named by a read-only handle: the writable control when it lies
// inside owner, else nullptr (a control of someone else's model).
template <class Control, class Owner>
Control* OwnedControl(Owner& owner, const Control& control) {
    const auto* first = reinterpret_cast<const char*>(std::addressof(owner));
    const auto* at = reinterpret_cast<const char*>(std::addressof(control));
    const std::less<const char*> before;
    if (before(at, first) || !before(at, first + sizeof(Owner))) return nullptr;
    return const_cast<Control*>(std::addressof(control));
}
