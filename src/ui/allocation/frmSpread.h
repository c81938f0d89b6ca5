#pragma once
// The "Spread Crits" dialog: shows a SpreadModel and forwards the user's choices to it.
// Done closes it only when the model wrote the slots; Cancel and closing by the frame are
// Cancel. The caller shows it modally and reads the model afterwards.

#include <QDialog>

#include "editor/SpreadModel.h"
#include "ui/setup/ModelBinding.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class frmSpread : public QDialog {
    Q_OBJECT
public:
    frmSpread(SpreadModel& model, QWidget* parent = nullptr);

    SpreadModel& Model() const { return model_; }

    QLabel* lblInfo = nullptr;
    QLabel* lblLoc = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblMax = nullptr;
    QSpinBox* scrlCount = nullptr;
    QComboBox* cmboSecLoc = nullptr;
    QLabel* lblSecLocCount = nullptr;
    QLabel* lblSecLocMax = nullptr;
    QSpinBox* scrlSecLocCount = nullptr;
    QPushButton* PButDone = nullptr;
    QPushButton* PButCancel = nullptr;

    void reject() override;

private:
    void redraw();

    SpreadModel& model_;
    // The dialog's own model takes the user's changes of its up-downs and combo box.
    OwnModelChanges changes_{model_.scrlCount, model_.cmboSecLoc, model_.scrlSecLocCount};
    ModelBinder* binder_ = nullptr;
};
