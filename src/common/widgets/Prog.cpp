/*
 * Keeps the busy bar's state in ProgModel and mirrors it on screen: each setter here writes the
 * model first, then either repaints or restarts the timer, and the model reports every property
 * write back through a callback that becomes PropertyChanged. The model measures in twips, so
 * painting, sizing and layout convert with the screen's twips per pixel in both directions. A new
 * control initialises its properties and raises InitProperties later; a stored one reads its
 * properties instead.
 */
#include "common/widgets/Prog.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "common/widgets/ColorMapping.h"
#include "common/widgets/Twips.h"

Prog::Prog(QWidget* parent) : QWidget(parent) {
    setUp();
    model_.initProperties();
    // A new instance tells its host once the host has had the chance to connect: the
    // signal goes out with the next pass of the event loop.
    QMetaObject::invokeMethod(
        this, [this] { emit InitProperties(); }, Qt::QueuedConnection);
}

Prog::Prog(const QVariantMap& storedProperties, QWidget* parent) : QWidget(parent) {
    setUp();
    ReadProperties(storedProperties);
}

void Prog::setUp() {
    model_.onPropertyChanged = [this](const QString& name) { emit PropertyChanged(name); };
    timer1_.setSingleShot(false);
    connect(&timer1_, &QTimer::timeout, this, &Prog::onTimer);
    // Grows the widget to at least its minimum size hint, which comes from the model's first
    // block; a larger size is kept.
    const QSize minimum = minimumSizeHint();
    resize(qMax(width(), minimum.width()), qMax(height(), minimum.height()));
}

void Prog::StartProg() {
    model_.startProg();
    updateTimer();
}

void Prog::StopProg() {
    model_.stopProg();
    updateTimer();
}

void Prog::ResetProg() {
    model_.resetProg();
    update();
}

void Prog::setBackColor(qint32 v) {
    model_.setBackColor(v);
    update();
}

void Prog::setForeColor(qint32 v) {
    model_.setForeColor(v);
    update();
}

// The model keeps the value that SaveProperties writes; the QWidget state is what greys the
// control and stops its input.
void Prog::setEnabledProperty(bool v) {
    model_.setEnabled(v);
    setEnabled(v);
}

void Prog::setBackStyle(qint16 v) {
    model_.setBackStyle(v);
    update();
}

void Prog::setBorderStyle(qint16 v) {
    model_.setBorderStyle(v);
    update();
}

void Prog::setInterval(qint32 milliseconds) {
    model_.setInterval(milliseconds);
    updateTimer();
}

void Prog::setActiveColor(qint32 v) {
    model_.setActiveColor(v);
    update();
}

void Prog::setDefaultColor(qint32 v) {
    model_.setDefaultColor(v);
    update();
}

void Prog::ReadProperties(const QVariantMap& store) {
    model_.readProperties(store);
    setEnabled(model_.enabled());
    updateTimer();
}

void Prog::SaveProperties(QVariantMap& store) {
    model_.writeProperties(store);
    emit WriteProperties(store);
}

void Prog::updateTimer() {
    // A zero interval never ticks (a Qt timer of interval 0 would fire continuously).
    if (model_.timerTicks()) {
        // QTimer::start on a running timer restarts it, so a new interval counts from now.
        timer1_.start(model_.interval());
    } else {
        timer1_.stop();
    }
}

void Prog::onTimer() {
    model_.tick();
    // The tick runs from the event loop already; the repaint follows with the next pass.
    update();
}

QSize Prog::minimumSizeHint() const {
    const int w = model_.blocks().front().width;
    return QSize(TwipsToPixelsX(w + 3 * ProgModel::kBlockGap, screen()),
                 TwipsToPixelsY(ProgModel::kMinimumHeight, screen()));
}

// 4800 by 360 twips: at 15 twips per pixel that is 320 by 24 pixels.
QSize Prog::sizeHint() const { return QSize(TwipsToPixelsX(4800, screen()), TwipsToPixelsY(360, screen())); }

void Prog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (model_.backStyle() == 1) painter.fillRect(rect(), ColorFromValue(model_.backColor()));
    const double tppX = TwipsPerPixelX(screen());
    const double tppY = TwipsPerPixelY(screen());
    painter.setPen(QPen(ColorFromValue(SystemColorValue(kSysColorWindowText)), 1));
    for (const ProgBlock& block : model_.blocks()) {
        // Block coordinates are in twips; at 15 twips per pixel a block at left 150 and width 300
        // paints at x 10, 20 pixels wide.
        const QRectF r(block.left / tppX, block.top / tppY, block.width / tppX, block.height / tppY);
        painter.setBrush(ColorFromValue(block.fillColor));
        // Shrinking by one pixel keeps the one-pixel outline inside the block's rectangle.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (model_.borderStyle() == 1) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ColorFromValue(model_.foreColor()), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Prog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resize();
    const double tppX = TwipsPerPixelX(screen());
    const double tppY = TwipsPerPixelY(screen());
    const QSizeF twips(width() * tppX, height() * tppY);
    const QSizeF needed = model_.resizeControl(twips.width(), twips.height());
    // The tiny subtraction keeps an exact quotient such as 360 / 15 = 24 from becoming 25 through
    // floating-point error before ceil.
    const QSize pixels(int(std::ceil(needed.width() / tppX - 1e-9)),
                       int(std::ceil(needed.height() / tppY - 1e-9)));
    // The control only grows to what the model needs; it is never shrunk here.
    if (pixels.width() > width() || pixels.height() > height())
        resize(qMax(pixels.width(), width()), qMax(pixels.height(), height()));
}

void Prog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The model lays its blocks out across the width in twips, rounded: 320 pixels at 15 twips per
    // pixel give 4800.
    model_.layoutBlocks(int(std::lround(width() * TwipsPerPixelX(screen()))));
    emit Show();
}

void Prog::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Hide();
}
