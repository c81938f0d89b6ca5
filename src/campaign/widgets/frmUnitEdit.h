#pragma once
// The member editor "Edit": a view of a MemberEditorModel. "Mech File" picks the design,
// "Edit Status" opens the damage editor; "Done" checks the file and the pilot's name.

#include <QDialog>

class MemberEditorModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmUnitEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmUnitEdit(MemberEditorModel& model, QWidget* parent = nullptr);

    void Refresh();

    QPushButton* cmdMech = nullptr;
    QLineEdit* txtMechFile = nullptr;
    QLabel* lblOmni = nullptr;
    QComboBox* cmboOmni = nullptr;
    QLineEdit* txtPilot = nullptr;
    QComboBox* cmboGun = nullptr;
    QComboBox* cmboPilot = nullptr;
    QPushButton* cmdEditMech = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    MemberEditorModel& model_;
    bool refreshing_ = false;
};

// Shows the member editor modally over the model; true after "Done".
bool ShowMemberEditor(MemberEditorModel& model, QWidget* owner);
