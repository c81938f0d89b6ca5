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
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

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

// A control named for the user's change. The control's owner hands a view the handle of a
// control together with its read-only model; only the owner's table turns the handle back
// into the writable control. A default handle names no control.
template <class... Models>
class ControlTable;

template <class Model>
class ControlHandle {
public:
    ControlHandle() = default;
    bool IsNull() const { return table_ == nullptr; }

private:
    template <class... Models>
    friend class ControlTable;
    ControlHandle(const void* table, std::size_t key) : table_(table), key_(key) {}
    const void* table_ = nullptr;  // the table that handed the handle out
    std::size_t key_ = 0;          // the control's place in that table
};

// An owner's writable controls of the kinds Models, kept for handing out handles and for
// turning them back. A control is kept under every kind it is (a search box is also a text
// box); a control of no kept kind (a label, a button) is passed over.
template <class... Models>
class ControlTable {
public:
    ControlTable() = default;
    // Handles name the table they came from: it is neither copied nor moved.
    ControlTable(const ControlTable&) = delete;
    ControlTable& operator=(const ControlTable&) = delete;

    template <class Control>
    void Add(Control& control) {
        (addAs<Models>(control), ...);
    }
    template <class Control, std::size_t N>
    void Add(std::array<Control, N>& controls) {
        for (Control& control : controls) Add(control);
    }

    // The handle of a kept control; a null handle for any other control.
    template <class Model>
    ControlHandle<Model> HandleOf(const Model& control) const {
        const std::vector<Model*>& kept = std::get<std::vector<Model*>>(controls_);
        for (std::size_t key = 0; key < kept.size(); ++key)
            if (kept[key] == std::addressof(control)) return ControlHandle<Model>(this, key);
        return {};
    }
    // The writable control a handle of this table names; nullptr for a null handle or one
    // another table handed out.
    template <class Model>
    Model* Find(ControlHandle<Model> handle) {
        if (handle.table_ != this) return nullptr;
        return std::get<std::vector<Model*>>(controls_).at(handle.key_);
    }

private:
    template <class Model, class Control>
    void addAs(Control& control) {
        if constexpr (std::is_convertible_v<Control*, Model*>)
            std::get<std::vector<Model*>>(controls_).push_back(std::addressof(control));
    }
    std::tuple<std::vector<Models*>...> controls_;
};

// Where a view sends the user's change of a control that it only reads: the owner of the
// model makes the change (Choose, SetValue or SetText on its own model, so the handler runs
// as above). A view holds the model read-only and the owner's handle of it, which names the
// control in the change.
class ControlChanges {
public:
    // The owner's handle of a control a view reads; a null handle for a control of another
    // owner.
    virtual ControlHandle<ComboModel> Handle(const ComboModel& combo) const = 0;
    virtual ControlHandle<CheckModel> Handle(const CheckModel& box) const = 0;
    virtual ControlHandle<SpinModel> Handle(const SpinModel& spin) const = 0;
    virtual ControlHandle<TextModel> Handle(const TextModel& box) const = 0;

    virtual void Choose(ControlHandle<ComboModel> combo, int index) = 0;
    virtual void SetValue(ControlHandle<CheckModel> box, bool value) = 0;
    virtual void SetValue(ControlHandle<SpinModel> spin, int value) = 0;
    virtual void SetText(ControlHandle<TextModel> box, const QString& text) = 0;

    // The same changes of a control named by its read-only model: the owner's handle of it.
    void Choose(const ComboModel& combo, int index) { Choose(Handle(combo), index); }
    void SetValue(const CheckModel& box, bool value) { SetValue(Handle(box), value); }
    void SetValue(const SpinModel& spin, int value) { SetValue(Handle(spin), value); }
    void SetText(const TextModel& box, const QString& text) { SetText(Handle(box), text); }

protected:
    ~ControlChanges() = default;
};
