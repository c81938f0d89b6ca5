#pragma once
// Binds widgets to control models both ways. Drawing copies every bound model into its
// widget with the widget's signals blocked, so that drawing never reaches a model; the
// models are only read. A user's change (a combo entry chosen, a box clicked, a spinner
// stepped, a text typed) goes exactly once to the models' owner (ControlChanges: the
// design editor, or a dialog for its own model), named by the handle that the owner gave
// for the model when the widget was bound, and then asks for a redraw, since the
// control's handler may have refused the change and put the control back. No widget keeps
// a value of its own: what it shows is always the model's. Each bound widget carries the
// mark of its model (MarkShownControl, common/PaneControls.h).

#include <QObject>
#include <functional>
#include <vector>

#include "common/ControlModels.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

class ModelBinder : public QObject {
    Q_OBJECT
public:
    // changes: the owner of the bound models, which takes the user's changes.
    explicit ModelBinder(ControlChanges& changes, QObject* parent = nullptr)
        : QObject(parent), changes_(changes) {}

    // caption: a label that names the control and shows and hides with it.
    void bind(QComboBox* combo, const ComboModel& model, QLabel* caption = nullptr);
    void bind(QCheckBox* box, const CheckModel& model);
    void bind(QSpinBox* spin, const SpinModel& model, QLabel* caption = nullptr);
    void bind(QLineEdit* edit, const TextModel& model, QLabel* caption = nullptr);
    void bind(QLabel* label, const LabelModel& model, QLabel* caption = nullptr);
    // A widget that only follows a model's enabled and visible states (buttons).
    void bindState(QWidget* widget, const ControlModel& model);

    // Copies every bound model into its widget.
    void draw();

signals:
    // A user's change reached a model; the owner redraws what the handler may have changed.
    void userChanged();

private:
    ControlChanges& changes_;
    std::vector<std::function<void()>> drawers_;
};

// The user's changes made on the controls of a model that the view itself owns (a
// dialog's model), given at construction: a control outside them is ignored.
class OwnModelChanges final : public ControlChanges {
public:
    template <class... Controls>
    explicit OwnModelChanges(Controls&... controls) {
        (controls_.Add(controls), ...);
    }
    ControlHandle<ComboModel> Handle(const ComboModel& combo) const override {
        return controls_.HandleOf(combo);
    }
    ControlHandle<CheckModel> Handle(const CheckModel& box) const override { return controls_.HandleOf(box); }
    ControlHandle<SpinModel> Handle(const SpinModel& spin) const override { return controls_.HandleOf(spin); }
    ControlHandle<TextModel> Handle(const TextModel& box) const override { return controls_.HandleOf(box); }
    void Choose(ControlHandle<ComboModel> combo, int index) override {
        if (ComboModel* own = controls_.Find(combo)) own->Choose(index);
    }
    void SetValue(ControlHandle<CheckModel> box, bool value) override {
        if (CheckModel* own = controls_.Find(box)) own->SetValue(value);
    }
    void SetValue(ControlHandle<SpinModel> spin, int value) override {
        if (SpinModel* own = controls_.Find(spin)) own->SetValue(value);
    }
    void SetText(ControlHandle<TextModel> box, const QString& text) override {
        if (TextModel* own = controls_.Find(box)) own->SetText(text);
    }
    using ControlChanges::Choose;
    using ControlChanges::SetText;
    using ControlChanges::SetValue;

private:
    ControlTable<ComboModel, CheckModel, SpinModel, TextModel> controls_;
};
