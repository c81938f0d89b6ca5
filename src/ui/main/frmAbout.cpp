/*
 * Builds the about dialog in code: an icon, an enlarged title, the version, wrapped notices around
 * a clickable author name that opens a mail link, and OK and System Info buttons in a right-hand
 * column. ClickableLabel emits clicked on a left-button release over its text. The static helpers
 * find and start an external system-information tool, or show a message when none can be started.
 */
#include "ui/main/frmAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Support.h"
#include "common/UiServices.h"
#include "common/widgets/Twips.h"

namespace {
// The author's name and mail address: the name appears in the link label and in the disclaimer,
// the address only in AuthorMailLink.
const char* const kAuthorName = "Jorv Velkor";
const char* const kAuthorMail = "jorv@velkor-software.example";
}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QWidget(parent) {
    label_ = new QLabel(text, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addStretch();
    setCursor(Qt::PointingHandCursor);
}

QString ClickableLabel::text() const { return label_->text(); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Emits clicked only for a left-button release inside the inner label's rectangle, so a
    // release over the layout's stretch to its right does nothing; the base handler runs in both
    // cases.
    if (event->button() == Qt::LeftButton && label_->geometry().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + AppTitle());
    // Vertical spacing between the text rows: 120 twips, a twelfth of an inch at 1440 twips per
    // inch, converted to pixels.
    const int gap = TwipsToPixelsY(120);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Falls back to the style's computer icon when the application has set no window icon; either
    // is drawn at 48 by 48 pixels.
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    picIcon->setPixmap(icon.pixmap(48, 48));
    picIcon->setAlignment(Qt::AlignTop);

    lblTitle = new QLabel(AppTitle(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // Scales the inherited font by 1.6, so a 9-point default becomes 14.4 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    lblDescription[0] = new QLabel(
        AppTitle() + QStringLiteral(" is freeware, written to help players of the tabletop game construct "
                                    "their mechs. If you would like to contribute to its developers, "
                                    "please contact:"),
        this);
    lblEmailJorv = new ClickableLabel(QString::fromLatin1(kAuthorName), this);
    lblEmailJorv->setObjectName(QStringLiteral("lblEmailJorv"));
    lblEmailJorv->label()->setStyleSheet(QStringLiteral("color: blue;"));
    lblEmailJorv->setToolTip(QStringLiteral("Send email to Jorv"));
    lblDescription[1] = new QLabel(
        QStringLiteral("The source of this program is owned by ") + CompanyName() + QLatin1Char('.'), this);
    // Both description labels already exist here; the loop names them lblDescription0 and
    // lblDescription1 and turns on word wrap so their long texts fit the dialog's width.
    for (int i = 0; i < 2; ++i) {
        lblDescription[i]->setObjectName(QStringLiteral("lblDescription%1").arg(i));
        lblDescription[i]->setWordWrap(true);
    }

    // An etched separator above the notices.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setText(
        QStringLiteral("The names of the tabletop game, its mechs and its worlds are trademarks of their "
                       "owner and are used here without permission and without intent to infringe.\r\n") +
        CompanyName() + QStringLiteral(", ") + AltCompanyName() + QStringLiteral(" and ") +
        QString::fromLatin1(kAuthorName) +
        QStringLiteral(" are not responsible for any harm done to your computer by using or installing "
                       "this program."));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    auto* text = new QVBoxLayout;
    text->setSpacing(gap);
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addWidget(lblDescription[0]);
    text->addWidget(lblEmailJorv);
    text->addWidget(lblDescription[1]);
    text->addWidget(Line1);
    text->addWidget(lblDisclaimer);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* top = new QHBoxLayout(this);
    top->addWidget(picIcon);
    // Stretch factor 1 gives the text column all extra width, while the icon and the button column
    // keep their size hints.
    top->addLayout(text, 1);
    top->addLayout(buttons);
    // 7000 twips is about 4.9 inches, which gives the wrapped notices a usable line length.
    setMinimumWidth(TwipsToPixelsX(7000));

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
    connect(lblEmailJorv, &ClickableLabel::clicked, this, &frmAbout::lblEmailJorv_Click);
}

QString frmAbout::AuthorMailLink() { return QStringLiteral("mailto:") + QString::fromLatin1(kAuthorMail); }

// Hands the mailto link to the desktop's registered handler for that scheme.
void frmAbout::lblEmailJorv_Click() { QDesktopServices::openUrl(QUrl(AuthorMailLink())); }

QStringList frmAbout::SystemInfoToolNames() {
    // Hardware and system information viewers of the common desktops, and the Windows tool.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk"), QStringLiteral("msinfo32")};
}

// Returns the first name in SystemInfoToolNames that findExecutable resolves on the search path,
// so list order decides. For example, with only kinfocenter and msinfo32 installed it returns
// kinfocenter's full path.
QString frmAbout::FindSystemInfoTool() {
    for (const QString& name : SystemInfoToolNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

void frmAbout::StartSysInfo() {
    const QString tool = FindSystemInfoTool();
    // startDetached runs the tool as a process of its own, so it outlives this dialog. The message
    // shows both when no tool is found and when the found one fails to start.
    if (!tool.isEmpty() && QProcess::startDetached(tool, {})) return;
    Services().message(QStringLiteral("System Information Is Unavailable At This Time"), AppTitle());
}
