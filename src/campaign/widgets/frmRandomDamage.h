#pragma once
// "Random Damage": the damage, the cluster size and five options, applied to the open
// damage editor's model. One generator serves the window's life.

#include <QDialog>
#include <array>

#include "campaign/RandomDamage.h"

class DamageEditorModel;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmRandomDamage : public QDialog {
    Q_OBJECT
public:
    frmRandomDamage(DamageEditorModel& editor, QWidget* parent = nullptr);
    // Tests give a fixed seed.
    frmRandomDamage(DamageEditorModel& editor, quint32 seed, QWidget* parent = nullptr);

    QLineEdit* txtDamage = nullptr;
    QLineEdit* txtCluster = nullptr;
    std::array<QCheckBox*, 5> cboxOptions{};
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

    // "Apply Damage": the fields checked, the options read, the damage applied.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    bool checkField(QLineEdit* field);
    DamageEditorModel& editor_;
    RandomDamage random_;
};

// Shows the window modally over the damage editor's model.
void ShowRandomDamage(DamageEditorModel& editor, QWidget* owner);
