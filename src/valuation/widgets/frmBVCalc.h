#pragma once
// The Battle Value calculator: any base Battle Value, a cockpit type and a pilot's
// piloting and gunnery skills give the pilot-adjusted Battle Value. It works on the typed
// number alone and never reads the current design.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBVCalc : public QDialog {
    Q_OBJECT
public:
    explicit frmBVCalc(QWidget* parent = nullptr);

    // Fills the three lists, selects the cockpit "Standard", piloting 6 and gunnery 5, and
    // makes the dialog ready. The result stays blank until the first change.
    void SetupData();
    // Recomputes the adjusted Battle Value from the controls (nothing before SetupData).
    void ReCalcBV();

    QLabel* Label1 = nullptr;
    QLineEdit* txtBaseBV = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmboCockpitType = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmboPilotSkill = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmboGunSkill = nullptr;
    QLabel* lblAdjBV = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ready_ = false;
};

// The Options menu command: a freshly set-up calculator shown modally.
void ShowBVCalcWindow(QWidget* owner);
// Registers the calculator as the Options menu's "&Battle Value Calculator" (start-up).
void InstallBVCalcWindow();
