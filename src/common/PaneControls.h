#pragma once
// The controls of a pane model listed by name, and the mark a widget carries of the model
// control it shows: together they let a window be checked for a widget of every control.

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "common/ControlModels.h"

// One control of a pane model. name: the control's name (an element of a control array has
// its index after the name, as in "CBoxLAActs2"); model: what a widget showing the control
// draws; state: its enabled and visible states (nullptr for a list, which has none of its
// own and shows with its pane).
struct PaneControl {
    QString name;
    const void* model = nullptr;
    const ControlModel* state = nullptr;
};
using PaneControlList = std::vector<PaneControl>;

// Adds a control model with its states.
inline void AddControl(PaneControlList& list, const QString& name, const ControlModel& control) {
    list.push_back(PaneControl{name, &control, &control});
}
template <class Control>
void AddNamedControl(PaneControlList& list, const QString& name, const Control& control);
// Adds the elements of a control array, named name0, name1, ...
template <class Array>
void AddControlArray(PaneControlList& list, const QString& name, const Array& controls) {
    int i = 0;
    for (const auto& control : controls) AddNamedControl(list, name + QString::number(i++), control);
}
template <class T>
struct IsControlArray : std::false_type {};
template <class T, std::size_t N>
struct IsControlArray<std::array<T, N>> : std::true_type {};

// Adds a control by its name: a control model with its states, a list (or any other model
// without states of its own) without, an array element by element as above.
template <class Control>
void AddNamedControl(PaneControlList& list, const QString& name, const Control& control) {
    if constexpr (IsControlArray<Control>::value)
        AddControlArray(list, name, control);
    else if constexpr (std::is_base_of_v<ControlModel, Control>)
        AddControl(list, name, control);
    else
        list.push_back(PaneControl{name, &control, nullptr});
}

// The widget's mark of the model control it draws (set where the widget is bound to it).
inline void MarkShownControl(QObject* widget, const void* model) {
    widget->setProperty("qxShownControl", QVariant::fromValue(reinterpret_cast<quintptr>(model)));
}
// The model control the widget draws; nullptr for a widget that draws none.
inline const void* ShownControl(const QObject* widget) {
    return reinterpret_cast<const void*>(widget->property("qxShownControl").value<quintptr>());
}
