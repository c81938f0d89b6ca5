#include "print/widgets/frmPrintPrev.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/widgets/Twips.h"

namespace {

// The scroll range of a page larger than its viewport: the difference as a 16-bit whole
// number; the bar is off when the page fits.
void setUpBar(QScrollBar* bar, int page, int viewport) {
    if (page <= viewport) {
        bar->setEnabled(false);
        return;
    }
    const int max = std::min(page - viewport, int(std::numeric_limits<qint16>::max()));
    bar->setMaximum(max);
    bar->setEnabled(true);
    // An arrow moves a twenty-fifth of the range, a click beside the thumb a tenth; at
    // least one pixel, so that every step moves.
    bar->setSingleStep(std::max(1, int(std::lround(max / 25.0))));
    bar->setPageStep(std::max(1, int(std::lround(max / 10.0))));
}

}  // namespace

frmPrintPrev::frmPrintPrev(const QImage& page, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintPrev"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new QLabel(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The page is converted once; panning only moves it.
    Picture2->setPixmap(QPixmap::fromImage(page));
    Picture2->setGeometry(0, 0, page.width(), page.height());
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    PButDone = new QPushButton(QStringLiteral("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    PButDone->setAutoDefault(false);

    // The designed places; the first layout pass follows on the first showing.
    PlaceTwips(Picture1, 60, 60, 8295, 5475);
    PlaceTwips(HScroll1, 60, 5520, 8295, 255);
    PlaceTwips(VScroll1, 8340, 60, 255, 5475);
    PlaceTwips(PButDone, 7320, 5880, 1275, 375);
    HScroll1->setMinimum(0);
    VScroll1->setMinimum(0);
    resize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { Picture2->move(-value, Picture2->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { Picture2->move(Picture2->x(), -value); });
    connect(PButDone, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPrintPrev::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut(event->size().width(), event->size().height());
}

void frmPrintPrev::layOut(int clientWidth, int clientHeight) {
    // The steps work on the window's outer size, as designed with its caption and frame.
    const int outerWidth = clientWidth + TwipsToPixelsX(kFrameWidth);
    const int outerHeight = clientHeight + TwipsToPixelsY(kFrameHeight);
    // A window smaller than its buttons would give negative sizes: they stay at zero until
    // it grows again.
    auto atLeastZero = [](int v) { return std::max(0, v); };

    // 1. The page back to the top left corner, the bars with it.
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    Picture2->move(0, 0);
    // 2.-9.
    const int doneTop = outerHeight - PButDone->height() - TwipsToPixelsY(480);
    PButDone->move(PButDone->x(), doneTop);
    const int hTop = doneTop - HScroll1->height() - TwipsToPixelsY(120);
    const int viewHeight = atLeastZero(hTop - Picture1->y());
    Picture1->resize(Picture1->width(), viewHeight);
    VScroll1->resize(VScroll1->width(), viewHeight);
    const int vLeft = outerWidth - VScroll1->width() - TwipsToPixelsX(180);
    VScroll1->move(vLeft, VScroll1->y());
    const int viewWidth = atLeastZero(vLeft - Picture1->x());
    Picture1->resize(viewWidth, viewHeight);
    HScroll1->setGeometry(HScroll1->x(), hTop, viewWidth, HScroll1->height());
    PButDone->move(outerWidth - TwipsToPixelsX(180) - PButDone->width(), doneTop);
    // 10., 11.
    setUpBar(VScroll1, Picture2->height(), viewHeight);
    setUpBar(HScroll1, Picture2->width(), viewWidth);
}
