/*
 * Builds the Random Damage dialog and hands its inputs to a RandomDamage object, which applies
 * them to the damage editor's model. RandomDamage::ReadNumberField checks both number fields when
 * they lose focus and again on Apply, and a refused field takes the focus back. The check boxes
 * start from a default RandomDamageOptions, and Cancel only rejects the dialog.
 */
#include "campaign/widgets/frmRandomDamage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmRandomDamage::frmRandomDamage(DamageEditorModel& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    build();
}

frmRandomDamage::frmRandomDamage(DamageEditorModel& editor, quint32 seed, QWidget* parent)
    : QDialog(parent), editor_(editor), random_(seed) {
    build();
}

void frmRandomDamage::build() {
    setWindowTitle(QStringLiteral("Random Damage"));
    auto* outer = new QVBoxLayout(this);
    auto* info = new QLabel(
        QStringLiteral("Choose the settings to want for applying the random damage to the mech."), this);
    info->setWordWrap(true);
    outer->addWidget(info);
    auto* form = new QFormLayout();
    txtDamage = new QLineEdit(QStringLiteral("5"), this);
    txtCluster = new QLineEdit(QStringLiteral("5"), this);
    form->addRow(QStringLiteral("Damage to apply"), txtDamage);
    form->addRow(QStringLiteral("Damage cluster size"), txtCluster);
    outer->addLayout(form);
    const QString captions[5] = {
        QStringLiteral("Allow damage to bring a location to zero armor"),
        QStringLiteral("Transfer extra armor damage to internal"),
        QStringLiteral("Transfer damaged from a zeroed location to next location"),
        QStringLiteral("Clear existing damage before applying new damage"),
        QStringLiteral("Apply damage on the rear chart"),
    };
    const RandomDamageOptions defaults;
    for (int i = 0; i < 5; ++i) {
        cboxOptions[i] = new QCheckBox(captions[i], this);
        // Box i is read back into options[i] by Apply, so the order of the captions must match the
        // order of RandomDamageOptions.
        cboxOptions[i]->setChecked(defaults.options[i]);
        outer->addWidget(cboxOptions[i]);
    }
    auto* buttons = new QHBoxLayout();
    cmdApply = new QPushButton(QStringLiteral("Apply Damage"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    for (QLineEdit* field : {txtDamage, txtCluster}) field->installEventFilter(this);
    connect(cmdApply, &QPushButton::clicked, this, &frmRandomDamage::Apply);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ReadNumberField may rewrite the text it is given; that form is put back into the field even when
// the value is refused.
std::optional<int> frmRandomDamage::readField(QLineEdit* field) {
    QString text = field->text();
    const std::optional<int> value = RandomDamage::ReadNumberField(text);
    field->setText(text);
    return value;
}

bool frmRandomDamage::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::FocusIn) {
        // The select-all is deferred so that it runs after the focus change, and the click that
        // caused it, have been handled.
        QTimer::singleShot(0, field, &QLineEdit::selectAll);
    } else if (field && event->type() == QEvent::FocusOut) {
        // A refused value pulls the focus back once the focus change has finished; the event
        // itself is still passed on to the base filter.
        if (!readField(field)) QTimer::singleShot(0, field, [field] { field->setFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmRandomDamage::Apply() {
    // Damage is read first, and a refusal stops before the cluster field is read; nothing reaches
    // random_ until both fields pass.
    const std::optional<int> damage = readField(txtDamage);
    if (!damage) return;
    const std::optional<int> cluster = readField(txtCluster);
    if (!cluster) return;
    random_.settings.damage = *damage;
    random_.settings.cluster = *cluster;
    for (int i = 0; i < 5; ++i) random_.settings.options[i] = cboxOptions[i]->isChecked();
    random_.Apply(editor_);
    emit applied();
}
