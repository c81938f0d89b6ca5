/*
 * The Edit Pilots dialog mirrors a PilotListEditor model: every user action goes to the model, and
 * refresh then redraws the boxes from it. The model is the only state; the widgets hold nothing of
 * their own. Add, Change and Remove go through run, so a failure is reported and the view is still
 * refreshed. Done lets the model finish before the dialog is accepted; the close box skips that
 * step.
 */
#include "print/widgets/frmEditPilots.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>

#include "common/Log.h"
#include "common/widgets/ObjectNames.h"
#include "common/widgets/WindowFrames.h"
#include "valuation/widgets/TwipsGeometry.h"

namespace {

// Skills 0 to 7 are added in order, so an item's index equals its skill value. The activated
// handlers and refresh pass indexes straight to and from the model, which relies on this.
QComboBox* skillList(QWidget* parent, const char* name) {
    auto* box = Named(new QComboBox(parent), name);
    for (int skill = 0; skill <= 7; ++skill) box->addItem(QString::number(skill));
    return box;
}

}  // namespace

frmEditPilots::frmEditPilots(PilotList& pilots, QWidget* parent) : QDialog(parent), model_(pilots) {
    setObjectName(QStringLiteral("frmEditPilots"));
    setWindowTitle(QStringLiteral("Edit Pilots"));
    SetFixedDialogFrame(this);
    setFont(DialogFont());

    lblPilots = Named(new QLabel(QStringLiteral("Pilot:"), this), "lblPilots");
    cmboPilots = Named(new QComboBox(this), "cmboPilots");
    cmboPilots->setMinimumWidth(TwipsToPixelsX(2400));
    lblGun = Named(new QLabel(QStringLiteral("Gunnery Skill:"), this), "lblGun");
    cmboGun = skillList(this, "cmboGun");
    lblPilot = Named(new QLabel(QStringLiteral("Pilotting Skill:"), this), "lblPilot");
    cmboPilot = skillList(this, "cmboPilot");
    PButAdd = Named(new QPushButton(QStringLiteral("&Add"), this), "PButAdd");
    PButChange = Named(new QPushButton(QStringLiteral("&Change"), this), "PButChange");
    PButRemove = Named(new QPushButton(QStringLiteral("&Remove"), this), "PButRemove");
    PButDone = Named(new QPushButton(QStringLiteral("&Done"), this), "PButDone");
    // With autoDefault off, no button becomes the default when focused, so Enter pressed in a box
    // does not run Add or Remove.
    for (QPushButton* b : {PButAdd, PButChange, PButRemove, PButDone}) b->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(lblPilots, 0, 0);
    fields->addWidget(cmboPilots, 0, 1, 1, 3);
    fields->addWidget(lblGun, 1, 0);
    fields->addWidget(cmboGun, 1, 1);
    fields->addWidget(lblPilot, 1, 2);
    fields->addWidget(cmboPilot, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {PButAdd, PButChange, PButRemove, PButDone}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This fills the boxes from the model before any handler is connected.
    refresh();
    // activated fires only on a user's choice, not on setCurrentIndex. Choosing a pilot moves the
    // model's choice, and refresh then shows that pilot's skills.
    connect(cmboPilots, &QComboBox::activated, this, [this](int index) {
        model_.Choose(index);
        refresh();
    });
    // A skill is stored without a refresh because the box already shows the chosen value.
    connect(cmboGun, &QComboBox::activated, this, [this](int index) { model_.SetGunnery(index); });
    connect(cmboPilot, &QComboBox::activated, this, [this](int index) { model_.SetPiloting(index); });
    connect(PButAdd, &QPushButton::clicked, this, [this] { run("EditPilots.Add", &PilotListEditor::Add); });
    connect(PButChange, &QPushButton::clicked, this,
            [this] { run("EditPilots.Change", &PilotListEditor::Change); });
    connect(PButRemove, &QPushButton::clicked, this,
            [this] { run("EditPilots.Remove", &PilotListEditor::Remove); });
    connect(PButDone, &QPushButton::clicked, this, [this] {
        model_.Done();
        accept();
    });
}

// A thrown failure is reported with kErrOverflow under the given name. refresh runs either way, so
// whatever the command changed before failing is shown.
void frmEditPilots::run(const char* name, void (PilotListEditor::*command)()) {
    try {
        (model_.*command)();
    } catch (const std::exception& e) {
        ReportError(QString::fromLatin1(name), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    refresh();
}

void frmEditPilots::refresh() {
    // The blockers keep all three boxes silent while they are cleared, refilled and repositioned.
    const QSignalBlocker b1(cmboPilots);
    const QSignalBlocker b2(cmboGun);
    const QSignalBlocker b3(cmboPilot);
    // The pilot box is rebuilt only when the count or some name differs. Because of
    // short-circuiting, the name loop runs only when the counts match, so at(i) stays in range.
    // For example, {A, C} shown against model {A, B} triggers a rebuild.
    if (cmboPilots->count() != model_.Names().size() || [&] {
            for (int i = 0; i < cmboPilots->count(); ++i)
                if (cmboPilots->itemText(i) != model_.Names().at(i)) return true;
            return false;
        }()) {
        cmboPilots->clear();
        cmboPilots->addItems(model_.Names());
    }
    // An index of -1 would leave a box showing no item.
    cmboPilots->setCurrentIndex(model_.Chosen());
    cmboGun->setCurrentIndex(model_.Gunnery());
    cmboPilot->setCurrentIndex(model_.Piloting());
}
