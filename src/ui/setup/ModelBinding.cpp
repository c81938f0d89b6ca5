#include "ui/setup/ModelBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "common/PaneControls.h"

namespace {

// Enabled and visible states; a caption label follows its control. The widget's own enabled
// state is compared, not isEnabled(): while the window is disabled (an open runs with it
// disabled) every child reads as disabled, and a control the model disables then would
// come back enabled with the window.
void drawState(QWidget* widget, const ControlModel& model, QLabel* caption = nullptr) {
    if (widget->testAttribute(Qt::WA_ForceDisabled) == model.enabled) widget->setEnabled(model.enabled);
    if (widget->isHidden() == model.visible) widget->setVisible(model.visible);
    if (caption && caption->isHidden() == model.visible) caption->setVisible(model.visible);
}

bool sameItems(const QComboBox* combo, const QStringList& items) {
    if (combo->count() != items.size()) return false;
    for (int i = 0; i < items.size(); ++i)
        if (combo->itemText(i) != items.at(i)) return false;
    return true;
}

}  // namespace

void ModelBinder::bind(QComboBox* combo, const ComboModel& model, QLabel* caption) {
    MarkShownControl(combo, &model);
    drawers_.push_back([combo, &model, caption] {
        const QSignalBlocker block(combo);
        if (!sameItems(combo, model.items)) {
            combo->clear();
            combo->addItems(model.items);
        }
        const int index = model.index >= 0 && model.index < model.items.size() ? model.index : -1;
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
        drawState(combo, model, caption);
    });
    // activated: the user's choice only, never a change made by code.
    connect(combo, &QComboBox::activated, this, [this, handle = changes_.Handle(model)](int index) {
        changes_.Choose(handle, index);
        emit userChanged();
    });
}

void ModelBinder::bind(QCheckBox* box, const CheckModel& model) {
    MarkShownControl(box, &model);
    drawers_.push_back([box, &model] {
        const QSignalBlocker block(box);
        if (box->text() != model.caption) box->setText(model.caption);
        if (box->isChecked() != model.value) box->setChecked(model.value);
        drawState(box, model);
    });
    connect(box, &QCheckBox::clicked, this, [this, handle = changes_.Handle(model)](bool checked) {
        changes_.SetValue(handle, checked);
        emit userChanged();
    });
}

void ModelBinder::bind(QSpinBox* spin, const SpinModel& model, QLabel* caption) {
    MarkShownControl(spin, &model);
    drawers_.push_back([spin, &model, caption] {
        const QSignalBlocker block(spin);
        if (spin->minimum() != model.min || spin->maximum() != model.max)
            spin->setRange(model.min, model.max);
        if (spin->value() != model.value) spin->setValue(model.value);
        drawState(spin, model, caption);
    });
    // A typed number reaches the model once it is complete (Enter or leaving the box), not
    // digit by digit; the arrows step it at once.
    spin->setKeyboardTracking(false);
    connect(spin, &QSpinBox::valueChanged, this, [this, handle = changes_.Handle(model)](int value) {
        changes_.SetValue(handle, value);
        emit userChanged();
    });
}

void ModelBinder::bind(QLineEdit* edit, const TextModel& model, QLabel* caption) {
    MarkShownControl(edit, &model);
    drawers_.push_back([edit, &model, caption] {
        const QSignalBlocker block(edit);
        // Only a different text is written, so the cursor stays where the user types.
        if (edit->text() != model.text) edit->setText(model.text);
        drawState(edit, model, caption);
    });
    // textEdited: the user's typing only.
    connect(edit, &QLineEdit::textEdited, this, [this, handle = changes_.Handle(model)](const QString& text) {
        changes_.SetText(handle, text);
        emit userChanged();
    });
}

void ModelBinder::bind(QLabel* label, const LabelModel& model, QLabel* caption) {
    MarkShownControl(label, &model);
    drawers_.push_back([label, &model, caption] {
        if (label->text() != model.caption) label->setText(model.caption);
        drawState(label, model, caption);
    });
}

void ModelBinder::bindState(QWidget* widget, const ControlModel& model) {
    MarkShownControl(widget, &model);
    drawers_.push_back([widget, &model] { drawState(widget, model); });
}

void ModelBinder::draw() {
    for (const auto& drawer : drawers_) drawer();
}
