/*
 * Works out the pilot-adjusted Battle Value from a typed base value, a cockpit type and piloting
 * and gunnery skills, without any design. The constructor places the controls in twips and
 * connects every input to ReCalcBV. SetupData must run next: it fills the lists and only then sets
 * ready_, so recalculation starts once the lists are complete. ShowBVCalcWindow runs the dialog
 * modally, and InstallBVCalcWindow registers it as the window opener.
 */
#include "valuation/widgets/frmBVCalc.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariant>

#include "common/Numbers.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"
#include "rules/Vocabulary.h"
#include "valuation/PilotAdjustedBV.h"
#include "valuation/widgets/TwipsGeometry.h"
#include "common/widgets/WindowFrames.h"

namespace {

// Shared by the first label and every recalculation, which appends the number to it.
const QString kResultText = QStringLiteral("The adjusted BV would be");

QLabel* RightLabel(QWidget* parent, const QString& text, double left, double top, double width,
                   double height) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(label, left, top, width, height);
    return label;
}

}  // namespace

frmBVCalc::frmBVCalc(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Battle Value Calculator"));
    SetFixedDialogFrame(this);
    setFixedSize(TwipsToPixelsX(5400), TwipsToPixelsY(2970));
    setFont(DialogFont());

    // The labels end beside the control that completes their sentence.
    Label1 =
        RightLabel(this, QStringLiteral("Given a mech that has a base battle value of"), 0, 120, 3330, 285);
    txtBaseBV = new QLineEdit(QStringLiteral("0"), this);
    PlaceTwips(txtBaseBV, 3480, 120, 1815, 285);
    Label4 = RightLabel(this, QStringLiteral("... mounting a cockpit type of"), 60, 600, 3240, 315);
    cmboCockpitType = new QComboBox(this);
    PlaceTwips(cmboCockpitType, 3480, 600, 1815, 315);
    Label2 = RightLabel(this, QStringLiteral("... with a pilot that has a piloting skill of"), 60, 1080, 3240,
                        315);
    cmboPilotSkill = new QComboBox(this);
    PlaceTwips(cmboPilotSkill, 3480, 1080, 975, 315);
    Label3 = RightLabel(this, QStringLiteral("... and a gunnery skill of"), 60, 1560, 3240, 315);
    cmboGunSkill = new QComboBox(this);
    PlaceTwips(cmboGunSkill, 3480, 1560, 975, 315);
    lblAdjBV = AutoLabel(this, kResultText, 120, 2160);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    PlaceTwips(cmdDone, 3720, 2520, 1575, 375);

    // Filling the lists in SetupData fires these signals; ReCalcBV returns early until ready_ is
    // set.
    connect(cmboCockpitType, &QComboBox::currentIndexChanged, this, &frmBVCalc::ReCalcBV);
    connect(cmboPilotSkill, &QComboBox::currentIndexChanged, this, &frmBVCalc::ReCalcBV);
    connect(cmboGunSkill, &QComboBox::currentIndexChanged, this, &frmBVCalc::ReCalcBV);
    connect(txtBaseBV, &QLineEdit::textChanged, this, &frmBVCalc::ReCalcBV);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
    txtBaseBV->installEventFilter(this);
}

void frmBVCalc::SetupData() {
    for (qint16 type = 0; type < CockpitTypeCount; ++type) cmboCockpitType->addItem(gGetCockpitName(type));
    cmboCockpitType->setCurrentIndex(0);
    // Skills 0 to 7, so a list index equals its skill; the defaults are piloting 6 and gunnery 5.
    for (int skill = 0; skill <= 7; ++skill) {
        cmboPilotSkill->addItem(QString::number(skill));
        cmboGunSkill->addItem(QString::number(skill));
    }
    cmboPilotSkill->setCurrentIndex(6);
    cmboGunSkill->setCurrentIndex(5);
    ready_ = true;
}

void frmBVCalc::ReCalcBV() {
    if (!ready_) return;
    // The numbers are parsed from the untrimmed text, before trimming.
    const QString text = txtBaseBV->text();
    const qint32 base = SafeTextToInt32(text);
    const qint16 piloting = SafeTextToInt16(cmboPilotSkill->currentText());
    const qint16 gunnery = SafeTextToInt16(cmboGunSkill->currentText());

    const QString trimmed = text.trimmed();
    if (trimmed != text) {
        // Without the blocker, setText would emit textChanged again and re-enter ReCalcBV.
        const QSignalBlocker blocker(txtBaseBV);
        txtBaseBV->setText(trimmed);
    }

    qint32 result = 0;
    // Empty or non-numeric text shows 0. The cockpit type is found by the name shown in the list.
    if (!trimmed.isEmpty() && IsNumericValue(QVariant(trimmed)))
        result = CalcPilotAdjustedBV(base, piloting, gunnery, gGetCockpitIdx(cmboCockpitType->currentText()));
    lblAdjBV->setText(kResultText + QLatin1Char(' ') + QString::number(result));
    lblAdjBV->adjustSize();
}

// Entering the base box selects its whole text, so that typing replaces it.
bool frmBVCalc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtBaseBV && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtBaseBV, [box = txtBaseBV] { box->setSelection(0, box->text().size()); });
    return QDialog::eventFilter(watched, event);
}

void ShowBVCalcWindow(QWidget* owner) {
    // The dialog lives on the stack and exec blocks until Done closes it.
    frmBVCalc dialog(owner);
    dialog.SetupData();
    dialog.exec();
}

void InstallBVCalcWindow() {
    WindowOpeners::Set(SubsystemWindow::BVCalc,
                       [](DesignHost& owner) { ShowBVCalcWindow(owner.HostWidget()); });
}
