/*
 * Builds the member "Edit" dialog as a view over a MemberEditorModel held by reference. Each
 * control writes straight into a model field or calls a model method, and Refresh copies the
 * fields back under the refreshing_ guard so those writes are not echoed. "Mech File" and "Edit
 * Status" leave the work to the model; "Edit Status" hands it a callback that opens the damage
 * editor. The dialog is accepted only when the model's Done agrees.
 */
#include "campaign/widgets/frmUnitEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/MemberEditorModel.h"
#include "campaign/widgets/frmUnitArmor.h"
#include "common/widgets/CodePageBoxes.h"

frmUnitEdit::frmUnitEdit(MemberEditorModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Edit"));
    auto* outer = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout();
    cmdMech = new QPushButton(QStringLiteral("Mech File"), this);
    txtMechFile = new QLineEdit(this);
    txtMechFile->setReadOnly(true);
    txtMechFile->setMaxLength(256);
    txtMechFile->setMinimumWidth(300);
    fileRow->addWidget(cmdMech);
    fileRow->addWidget(txtMechFile, 1);
    outer->addLayout(fileRow);

    auto* form = new QFormLayout();
    lblOmni = new QLabel(QStringLiteral("Omni Config:"), this);
    cmboOmni = new QComboBox(this);
    form->addRow(lblOmni, cmboOmni);
    txtPilot = new QLineEdit(this);
    txtPilot->setMaxLength(100);
    GuardCodePage(txtPilot);  // stored in the unit file in its 8-bit code page
    form->addRow(QStringLiteral("Pilot name:"), txtPilot);
    cmboGun = new QComboBox(this);
    cmboPilot = new QComboBox(this);
    // Both skill lists hold the same items from the model, so gunneryIndex and pilotingIndex are
    // plain positions in that list.
    cmboGun->addItems(MemberEditorModel::SkillItems());
    cmboPilot->addItems(MemberEditorModel::SkillItems());
    form->addRow(QStringLiteral("Gunnery Skill:"), cmboGun);
    form->addRow(QStringLiteral("Piloting Skill:"), cmboPilot);
    outer->addLayout(form);

    auto* buttons = new QHBoxLayout();
    cmdEditMech = new QPushButton(QStringLiteral("Edit Status"), this);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(cmdEditMech);
    buttons->addStretch();
    buttons->addWidget(cmdDone);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    cmdDone->setDefault(true);

    // Refresh follows because choosing a file can change the file name and the omni configuration
    // items, index and enabled state that the dialog shows.
    connect(cmdMech, &QPushButton::clicked, this, [this] {
        model_.ChooseMechFile();
        Refresh();
    });
    connect(cmdEditMech, &QPushButton::clicked, this, [this] {
        // The model decides when to open the damage editor. The callback shows it modally, owned
        // by this dialog, and returns true only when it was accepted with Done.
        model_.EditStatus([this](DamageEditorModel& d) { return ShowDamageEditor(d, this); });
    });
    // Fires on every keystroke, so the model always holds the current text, even if the dialog is
    // later cancelled.
    connect(txtPilot, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!refreshing_) model_.txtPilot = t;
    });
    connect(cmboGun, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refreshing_ && i >= 0) model_.gunneryIndex = i;
    });
    connect(cmboPilot, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refreshing_ && i >= 0) model_.pilotingIndex = i;
    });
    connect(cmboOmni, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refreshing_ && i >= 0) model_.omniIndex = i;
    });
    connect(cmdDone, &QPushButton::clicked, this, [this] {
        if (model_.Done()) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

void frmUnitEdit::Refresh() {
    refreshing_ = true;
    txtMechFile->setText(model_.txtMechFile);
    // setText moves the cursor and clears the undo history. Skipping it when the text already
    // matches keeps typing undisturbed when a Refresh follows an edit.
    if (txtPilot->text() != model_.txtPilot) txtPilot->setText(model_.txtPilot);
    cmboGun->setCurrentIndex(model_.gunneryIndex);
    cmboPilot->setCurrentIndex(model_.pilotingIndex);
    // The omni items are rebuilt on every Refresh. The -1 index that clear() produces is kept out
    // of omniIndex by the refreshing_ flag.
    cmboOmni->clear();
    cmboOmni->addItems(model_.omniItems);
    cmboOmni->setCurrentIndex(model_.omniIndex);
    cmboOmni->setEnabled(model_.omniEnabled);
    lblOmni->setEnabled(model_.omniEnabled);
    refreshing_ = false;
}

// The dialog is created on the stack; its result is true only when it closed through an accepted
// Done.
bool ShowMemberEditor(MemberEditorModel& model, QWidget* owner) {
    frmUnitEdit dialog(model, owner);
    return dialog.exec() == QDialog::Accepted;
}
