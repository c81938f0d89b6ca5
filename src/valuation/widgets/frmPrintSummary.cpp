/*
 * Builds a small modal dialog with two radio buttons and Print and Cancel buttons. The constructor
 * checks the option it is offered. Both click slots set Cancel before closing. After exec the
 * caller reads Cancel and Chosen.
 */
#include "valuation/widgets/frmPrintSummary.h"

#include <QPushButton>
#include <QRadioButton>

#include "valuation/widgets/TwipsGeometry.h"
#include "common/widgets/WindowFrames.h"

frmPrintSummary::frmPrintSummary(QWidget* parent, SummaryPrintout offered) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Type"));
    SetFixedDialogFrame(this);
    setFixedSize(TwipsToPixelsX(3105), TwipsToPixelsY(1275));
    setFont(DialogFont());
    setModal(true);

    RButPrint[0] = new QRadioButton(QStringLiteral("Print Summary"), this);
    PlaceTwips(RButPrint[0], 120, 120, 2895, 195 + 60);
    RButPrint[1] = new QRadioButton(QStringLiteral("Print Battle Value Calculations"), this);
    PlaceTwips(RButPrint[1], 120, 480, 3015 - 60, 195 + 60);
    // Index 1 is used for BVCalculations and 0 for anything else. The two radio buttons share a
    // parent, so Qt keeps only one of them checked.
    RButPrint[offered == SummaryPrintout::BVCalculations ? 1 : 0]->setChecked(true);

    PButPrint = new QPushButton(QStringLiteral("&Print"), this);
    PlaceTwips(PButPrint, 120, 840, 1335, 375);
    PButPrint->setDefault(true);
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceTwips(PButCancel, 1680, 840, 1335, 375);

    connect(PButPrint, &QPushButton::clicked, this, &frmPrintSummary::PButPrint_Click);
    connect(PButCancel, &QPushButton::clicked, this, &frmPrintSummary::PButCancel_Click);
}

bool frmPrintSummary::PrintSummarySelected() const { return RButPrint[0]->isChecked(); }

SummaryPrintout frmPrintSummary::Chosen() const {
    return PrintSummarySelected() ? SummaryPrintout::Summary : SummaryPrintout::BVCalculations;
}

void frmPrintSummary::PButPrint_Click() {
    // Cancel is cleared before accept, so the caller sees false once exec returns.
    Cancel = false;
    accept();
}

void frmPrintSummary::PButCancel_Click() {
    Cancel = true;
    // This calls the base reject directly, because the overridden reject calls this slot and
    // calling reject() here would recurse.
    QDialog::reject();
}

// The frame's close box and Escape: the same as the Cancel button.
void frmPrintSummary::reject() { PButCancel_Click(); }
