#pragma once
// The damage editor "Armor Damage": a view of a DamageEditorModel, one row per body
// location with its box, name, points and the four damage lists. "Randomize" opens the
// random damage window over the same model.

#include <QDialog>
#include <array>

#include "campaign/DamageEditorModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmUnitArmor : public QDialog {
    Q_OBJECT
public:
    explicit frmUnitArmor(DamageEditorModel& model, QWidget* parent = nullptr);

    // Draws the model into the controls.
    void Refresh();

    std::array<QCheckBox*, 8> cboxLoc{};
    std::array<QLabel*, kDamageRows> lblLoc{};
    std::array<QLabel*, kDamageRows> lblArmMax{};
    std::array<QComboBox*, kDamageRows> cmboArmCurDam{};
    std::array<QComboBox*, kDamageRows> cmboArmPermDam{};
    std::array<QLabel*, 8> lblIntMax{};
    std::array<QComboBox*, 8> cmboIntCurDam{};
    std::array<QComboBox*, 8> cmboIntPermDam{};
    QPushButton* cmdRandom = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdCancel = nullptr;

    DamageEditorModel& model() { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DamageEditorModel& model_;
    bool refreshing_ = false;
};

// Shows the damage editor modally over the model; true after a valid "Done".
bool ShowDamageEditor(DamageEditorModel& model, QWidget* owner);
