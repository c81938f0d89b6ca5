/*
 * Builds the help dialog for the custom ammunition print texts. HelpText assembles the text, and
 * the constructor puts it in a wrapping label above a centred Done button that closes the dialog
 * through accept.
 */
#include "ui/main/frmPrintStringHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/Twips.h"

// Each line break is CR LF and a blank line is two of them; the worked example maps %0, %1 and %2
// to name, type and shots, so "@%0 [%1] (%2)" prints as "@LRM-20 [Swarm-I] (6)".
QString frmPrintStringHelp::HelpText() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("The custom ammo print string allows you to make the critical listing for ") +
           QStringLiteral(
               "ammo look how ever you desire. There are certain variables at your disposal for this. "
               "They are:") +
           crlf + crlf + QStringLiteral("%0 - Weapon name") + crlf + QStringLiteral("%1 - Weapon type") +
           crlf + QStringLiteral("%2 - Number of shots") + crlf + crlf +
           QStringLiteral(
               "Any other text you type in will also be included, for example, if the custom ammo print "
               "string is:") +
           crlf + QStringLiteral("@%0 [%1] (%2)") + crlf +
           QStringLiteral("then the ammo will be printed as: ") + crlf +
           QStringLiteral("@LRM-20 [Swarm-I] (6)");
}

frmPrintStringHelp::frmPrintStringHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintStringHelp"));
    setWindowTitle(QStringLiteral("Print String Help"));
    Label2 = new QLabel(HelpText(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Plain text keeps the label from reading the brackets and symbols of the example as rich-text
    // markup.
    Label2->setTextFormat(Qt::PlainText);
    PButDone = new QPushButton(QStringLiteral("Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(TwipsToPixelsY(120));
    layout->addWidget(Label2);
    layout->addWidget(PButDone, 0, Qt::AlignHCenter);
    // Sizes are given in twips and converted for each axis; 6000 twips is about four inches of
    // minimum width.
    setMinimumWidth(TwipsToPixelsX(6000));
    connect(PButDone, &QPushButton::clicked, this, &QDialog::accept);
}
