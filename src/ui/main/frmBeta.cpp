/*
 * Shows the beta warning in red with an opt-out box. Close saves the opt-out to the settings store
 * only when the box is ticked, then accepts. An unticked close writes nothing and leaves any
 * stored value as it was.
 */
#include "ui/main/frmBeta.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "common/widgets/Twips.h"

frmBeta::frmBeta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBeta"));
    setWindowTitle(QStringLiteral("WARNING"));
    Label1 = new QLabel(
        QStringLiteral(
            "This is a beta release. Please take note of this. Functionality MAY change before the final "
            "release. File formats MAY change before the final release. This version FORCES you to "
            "resave a mech after you open, I would advise backing up all mech files before going any "
            "further."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    cboxDoNotShow = new QCheckBox(QStringLiteral("Do not show this again"), this);
    cboxDoNotShow->setObjectName(QStringLiteral("cboxDoNotShow"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(cboxDoNotShow);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    // 5000 twips, about 3.5 inches, gives the wrapped warning a readable width.
    setMinimumWidth(TwipsToPixelsX(5000));
    connect(cmdClose, &QPushButton::clicked, this, &frmBeta::cmdClose_Click);
}

void frmBeta::cmdClose_Click() {
    if (cboxDoNotShow->isChecked()) {
        auto store = OpenSettingsStore();
        // The value is stored as the text "0"; sync then flushes it to the store at once.
        store->setValue(QStringLiteral("Boot/Beta Warning"), QStringLiteral("0"));
        store->sync();
    }
    accept();
}
