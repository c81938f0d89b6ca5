/*
 * Shows the credit pages from CreditPages() one at a time in a dialog. The constructor builds a
 * white framed page area holding a bold, word-wrapped label, a Done button, and a timer that
 * starts at once, then sizes the page area to fit every page. Pages turn through ShowNextPage,
 * either on a timer tick or on a left-button release over the page area or the label, which the
 * event filter catches. A click also restarts the timer. After each page turn and each resize,
 * placeLabel centres the label again. No page shows until StartCredits runs or the first tick
 * fires; both begin from the current page index.
 */
#include "ui/main/frmCredits.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/widgets/Twips.h"
#include "rules/Credits.h"

namespace {
// The gap between automatic page turns. A click on the page restarts the countdown, so the next
// automatic turn still comes a full interval later.
constexpr int kPageIntervalMs = 5000;
}

frmCredits::frmCredits(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCredits"));
    setWindowTitle(QStringLiteral("Credits"));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    // This is a floor only: fitPageToText raises it to fit the text, and it keeps the same twips
    // minimum for both dimensions.
    Picture1->setMinimumSize(TwipsToPixelsX(5400), TwipsToPixelsY(3600));

    lblInfo = new QLabel(Picture1);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInfo->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    lblInfo->setFont(font);

    // Both widgets are filtered so that a click on the text and a click on the empty area around
    // it both turn the page.
    Picture1->installEventFilter(this);
    lblInfo->installEventFilter(this);

    PButDone = new QPushButton(QStringLiteral("Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1, 1);
    layout->addWidget(PButDone, 0, Qt::AlignHCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kPageIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmCredits::Timer1_Timer);
    connect(PButDone, &QPushButton::clicked, this, &frmCredits::PButDone_Click);
    // The timer runs before any page has been set, so if StartCredits is never called, the first
    // tick shows page 0.
    Timer1->start();
    fitPageToText();
}

void frmCredits::fitPageToText() {
    // The page area is as wide as the widest line of any page, so that no line wraps, and as
    // tall as the tallest page at that width, so that every line of every page is shown.
    const int margin = Picture1->frameWidth() + 4;
    const QFontMetrics metrics(lblInfo->font());
    int widest = 0;
    for (const QString& page : CreditPages()) {
        // The trailing '\r' of CRLF text is dropped so that it is not measured as part of the line
        // width.
        for (QString line : page.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            widest = qMax(widest, metrics.horizontalAdvance(line));
        }
    }
    // A little room beyond the widest line: the label's layout rounds its line widths.
    const int textWidth = qMax(TwipsToPixelsX(5400) - 2 * margin, widest + metrics.averageCharWidth());
    // Measuring puts each page into the label in turn, so the current text is kept here and
    // restored afterwards.
    const QString shown = lblInfo->text();
    int tallest = 0;
    for (const QString& page : CreditPages()) {
        lblInfo->setText(page);
        tallest = qMax(tallest, lblInfo->heightForWidth(textWidth));
    }
    lblInfo->setText(shown);
    Picture1->setMinimumSize(textWidth + 2 * margin,
                             qMax(TwipsToPixelsY(3600), tallest + metrics.height() + 2 * margin));
    adjustSize();
}

void frmCredits::StartCredits() {
    fitPageToText();
    pageIndex_ = 0;
    ShowNextPage();
}

void frmCredits::ShowNextPage() {
    // Past the last page this returns without changing anything, so the last page stays up while
    // the timer keeps ticking.
    if (pageIndex_ >= CreditPages().size()) return;
    lblInfo->setText(CreditPages().at(pageIndex_));
    ++pageIndex_;
    placeLabel();
}

void frmCredits::placeLabel() {
    // The label keeps the page area's width; its height follows its text, and it is
    // centred vertically unless it is at least as tall as the area.
    const int margin = Picture1->frameWidth() + 4;
    // The width is kept at least 1 so that heightForWidth gets a positive width even when the
    // frame is smaller than its margins.
    const int width = qMax(1, Picture1->width() - 2 * margin);
    const int height = lblInfo->heightForWidth(width);
    lblInfo->setGeometry(margin, 0, width, height);
    // For example, a 240 px area and a 100 px label give a top of 70. A label as tall as the area
    // or taller starts at 0.
    const int top = height < Picture1->height() ? (Picture1->height() - height) / 2 : 0;
    lblInfo->move(margin, top);
}

void frmCredits::Timer1_Timer() { ShowNextPage(); }

void frmCredits::PageClicked() {
    // Stopping and restarting the timer resets its countdown, so the click and the next automatic
    // turn are a full interval apart.
    Timer1->stop();
    ShowNextPage();
    Timer1->start();
}

void frmCredits::PButDone_Click() {
    Timer1->stop();
    accept();
}

bool frmCredits::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Picture1 || watched == lblInfo) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PageClicked();
        // Returning true consumes the release, so the watched widget never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCredits::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The label's width and centring depend on the page area's size, so they are recomputed after
    // every resize.
    placeLabel();
}
