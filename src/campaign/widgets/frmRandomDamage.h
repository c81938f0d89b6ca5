#pragma once
// "Random Damage": the damage, the cluster size and five options, applied to the open
// damage editor's model. One generator serves the window's life. After every Apply the
// window says so (applied()), so that the damage editor shows the result while this window
// stays open.

#include <QDialog>
#include <array>
#include <optional>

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

    // "Apply Damage": both fields read as the focus check reads them; a refused field
    // stops it before anything is cleared or applied. Otherwise the options are read, the
    // damage applied and applied() emitted.
    void Apply();

signals:
    void applied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    std::optional<int> readField(QLineEdit* field);
    DamageEditorModel& editor_;
    RandomDamage random_;
};
