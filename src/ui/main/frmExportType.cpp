/*
 * Builds a modal chooser offering text or HTML export. The text option is checked by default.
 * Export clears the cancel flag and accepts. Cancel, and every other route that ends in reject(),
 * sets the flag through the override. After the dialog closes, the opener reads Cancel() and which
 * RButFormatType entry is checked.
 */
#include "ui/main/frmExportType.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmExportType::frmExportType(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExportType"));
    setWindowTitle(QStringLiteral("Export Type"));
    RButFormatType[0] = new QRadioButton(QStringLiteral("Text Format"), this);
    RButFormatType[1] = new QRadioButton(QStringLiteral("HTML Format"), this);
    for (int i = 0; i < 2; ++i) RButFormatType[i]->setObjectName(QStringLiteral("RButFormatType%1").arg(i));
    RButFormatType[0]->setChecked(true);
    PButExport = new QPushButton(QStringLiteral("&Export"), this);
    PButExport->setObjectName(QStringLiteral("PButExport"));
    PButExport->setDefault(true);
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PButExport);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RButFormatType[0]);
    layout->addWidget(RButFormatType[1]);
    layout->addLayout(buttons);

    connect(PButExport, &QPushButton::clicked, this, [this] {
        // The flag is cleared here because an earlier cancel on the same dialog instance would
        // otherwise still be reported.
        cancel_ = false;
        accept();
    });
    connect(PButCancel, &QPushButton::clicked, this, &frmExportType::reject);
}

// Escape and closing the window through its frame also reach this override, so every way out
// except Export counts as a cancel.
void frmExportType::reject() {
    cancel_ = true;
    QDialog::reject();
}
