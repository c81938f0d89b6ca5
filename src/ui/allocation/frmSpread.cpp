/*
 * Shows a SpreadModel through a ModelBinder: each label, spin box, combo box and button is bound
 * to its field of the model. User edits go through the dialog's own OwnModelChanges, and
 * userChanged then triggers a full redraw from the model. Done asks the model to write and closes
 * only on success, otherwise it redraws. Cancel, Escape and the frame's close all go through
 * reject.
 */
#include "ui/allocation/frmSpread.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/widgets/ObjectNames.h"

frmSpread::frmSpread(SpreadModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmSpread"));
    setWindowTitle(QStringLiteral("Spread Crits"));
    setModal(true);
    // changes_ is a member initialised before this body runs, so it can already be handed to the
    // binder here.
    binder_ = new ModelBinder(changes_, this);

    lblInfo = Named(new QLabel(this), "lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->setMinimumWidth(360);
    lblLoc = Named(new QLabel(this), "lblLoc");
    lblCount = Named(new QLabel(this), "lblCount");
    lblMax = Named(new QLabel(this), "lblMax");
    scrlCount = Named(new QSpinBox(this), "scrlCount");
    cmboSecLoc = Named(new QComboBox(this), "cmboSecLoc");
    lblSecLocCount = Named(new QLabel(this), "lblSecLocCount");
    lblSecLocMax = Named(new QLabel(this), "lblSecLocMax");
    scrlSecLocCount = Named(new QSpinBox(this), "scrlSecLocCount");
    PButDone = Named(new QPushButton(QStringLiteral("&Done"), this), "PButDone");
    PButCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "PButCancel");
    // As the default button, Done is pressed by Enter.
    PButDone->setDefault(true);

    binder_->bind(lblInfo, model.lblInfo);
    binder_->bind(lblLoc, model.lblLoc);
    binder_->bind(lblCount, model.lblCount);
    binder_->bind(lblMax, model.lblMax);
    binder_->bind(scrlCount, model.scrlCount);
    binder_->bind(cmboSecLoc, model.cmboSecLoc);
    binder_->bind(lblSecLocCount, model.lblSecLocCount);
    binder_->bind(lblSecLocMax, model.lblSecLocMax);
    binder_->bind(scrlSecLocCount, model.scrlSecLocCount);
    binder_->bindState(PButDone, model.PButDone);
    binder_->bindState(PButCancel, model.PButCancel);
    connect(binder_, &ModelBinder::userChanged, this, &frmSpread::redraw);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->addWidget(new QLabel(QStringLiteral("Locations:"), this), 0, 1);
    // This heading spans columns 2 and 3, over both the count label and its spin box.
    rows->addWidget(new QLabel(QStringLiteral("Total Here:"), this), 0, 2, 1, 2);
    rows->addWidget(new QLabel(QStringLiteral("Max:"), this), 0, 4);
    rows->addWidget(Named(new QLabel(QStringLiteral("Base:"), this), "Label1"), 1, 0);
    rows->addWidget(lblLoc, 1, 1);
    rows->addWidget(lblCount, 1, 2);
    rows->addWidget(scrlCount, 1, 3);
    rows->addWidget(lblMax, 1, 4);
    rows->addWidget(Named(new QLabel(QStringLiteral("Other:"), this), "Label2"), 2, 0);
    rows->addWidget(cmboSecLoc, 2, 1);
    rows->addWidget(lblSecLocCount, 2, 2);
    rows->addWidget(scrlSecLocCount, 2, 3);
    rows->addWidget(lblSecLocMax, 2, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PButDone);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addSpacing(8);
    layout->addLayout(rows);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    connect(PButDone, &QPushButton::clicked, this, [this] {
        if (model_.PButDone_Click())
            accept();
        else
            redraw();
    });
    connect(PButCancel, &QPushButton::clicked, this, &frmSpread::reject);
    // Fills every bound widget from the model before the dialog first shows.
    redraw();
}

void frmSpread::redraw() { binder_->draw(); }

void frmSpread::reject() {
    // Cancel, by the button or the frame: nothing is written.
    if (!model_.Closed) model_.PButCancel_Click();
    // The base reject closes the dialog as Rejected whether or not the model's cancel handler ran
    // above; that handler is skipped once the model reports itself closed.
    QDialog::reject();
}
