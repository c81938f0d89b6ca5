#pragma once
// The pilot list editor ("Edit Pilots"): a view of a PilotListEditor over the pilot list. Its
// commands change the list at once; "&Done" writes the pilot file and closes, the close
// box closes without writing (the changes stay in memory).

#include <QDialog>

#include "print/PilotList.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmEditPilots : public QDialog {
    Q_OBJECT
public:
    explicit frmEditPilots(PilotList& pilots, QWidget* parent = nullptr);

    const PilotListEditor& Model() const { return model_; }

    QLabel* lblPilots = nullptr;
    QComboBox* cmboPilots = nullptr;
    QLabel* lblGun = nullptr;
    QComboBox* cmboGun = nullptr;
    QLabel* lblPilot = nullptr;
    QComboBox* cmboPilot = nullptr;
    QPushButton* PButAdd = nullptr;
    QPushButton* PButChange = nullptr;
    QPushButton* PButRemove = nullptr;
    QPushButton* PButDone = nullptr;

private:
    // Runs a command; a failure that reaches it is reported under the command's name.
    void run(const char* name, void (PilotListEditor::*command)());
    // Shows the model's names, choice and skills.
    void refresh();

    PilotListEditor model_;
};
