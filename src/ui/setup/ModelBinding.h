#pragma once
// Binds widgets to the editor's control models both ways. Drawing copies every bound
// model into its widget with the widget's signals blocked, so that drawing never reaches a
// model; a user's change (a combo entry chosen, a box clicked, a spinner stepped, a text
// typed) calls its model exactly once and then asks for a redraw, since the model's
// handler may have refused the change and put the control back. No widget keeps a value
// of its own: what it shows is always the model's.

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
    explicit ModelBinder(QObject* parent = nullptr) : QObject(parent) {}

    // caption: a label that names the control and shows and hides with it.
    void bind(QComboBox* combo, ComboModel& model, QLabel* caption = nullptr);
    void bind(QCheckBox* box, CheckModel& model);
    void bind(QSpinBox* spin, SpinModel& model, QLabel* caption = nullptr);
    void bind(QLineEdit* edit, TextModel& model, QLabel* caption = nullptr);
    void bind(QLabel* label, LabelModel& model, QLabel* caption = nullptr);
    // A widget that only follows a model's enabled and visible states (buttons).
    void bindState(QWidget* widget, ControlModel& model);

    // Copies every bound model into its widget.
    void draw();

signals:
    // A user's change reached a model; the owner redraws what the handler may have changed.
    void userChanged();

private:
    std::vector<std::function<void()>> drawers_;
};
