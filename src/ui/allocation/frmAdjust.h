#pragma once
// The "Adjust Position" dialog: an explanation, a drop-down list of start positions and
// the Done and Cancel buttons. It shows a position model filled by the editor and leaves
// the choice in it: Done stores the current entry and clears Cancel; Cancel and closing
// the window by its frame raise it.

#include <QDialog>

#include "editor/SlotCommandModels.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmAdjust : public QDialog {
    Q_OBJECT
public:
    frmAdjust(AdjustPositionModel& model, QWidget* parent = nullptr);

    // Lays the controls out below the explanation (twips converted to pixels).
    void AdjustControls();

    QLabel* lblInfo() const { return lblInfo_; }
    QComboBox* cmboPos() const { return cmboPos_; }
    QPushButton* cmdDone() const { return cmdDone_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // Shows the dialog modal over the model.
    static void ShowModal(AdjustPositionModel& model, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    AdjustPositionModel& model_;
    QLabel* lblInfo_ = nullptr;
    QComboBox* cmboPos_ = nullptr;
    QPushButton* cmdDone_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
