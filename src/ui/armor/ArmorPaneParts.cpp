/*
 * Implements three small painted widgets of the armor pane. Each setter stores its value and
 * repaints only when the value changed, and each paintEvent redraws everything from the stored
 * state.
 */
#include "ui/armor/ArmorPaneParts.h"

#include <QMouseEvent>
#include <QPainter>

#include "armor/ArmorPane.h"
#include "ui/armor/ArmorOutlineImage.h"

// ---- ArmorLocLabel ----

ArmorLocLabel::ArmorLocLabel(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setPointSizeF(7.5);
    setFont(f);
}

void ArmorLocLabel::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    update();
}

void ArmorLocLabel::setBackColor(quint32 bgr) {
    if (bgr_ == bgr) return;
    bgr_ = bgr;
    update();
}

void ArmorLocLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), FromBgr(bgr_));
    p.setPen(Qt::black);
    // Shrinking the rectangle by one pixel keeps the frame's right and bottom lines inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, text_);
}

void ArmorLocLabel::mouseReleaseEvent(QMouseEvent* event) {
    // clicked fires only when the left button is released over the label, so dragging off before
    // releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ArmorLocLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

// ---- ArmorBar ----

ArmorBar::ArmorBar(QWidget* parent) : QWidget(parent) {}

void ArmorBar::setFill(int right, int bottom) {
    if (right_ == right && bottom_ == bottom) return;
    right_ = right;
    bottom_ = bottom;
    update();
}

void ArmorBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The polygon's corners are inclusive pixels: columns 0..right and rows 0..bottom.
    if (right_ >= 0 && bottom_ >= 0) p.fillRect(0, 0, right_ + 1, bottom_ + 1, FromBgr(ArmorPane::kBarColor));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A release of any button is reported, with no check that the pointer is still over the bar.
void ArmorBar::mouseReleaseEvent(QMouseEvent* event) { emit released(event->button()); }

// ---- ArmorDiagram ----

ArmorDiagram::ArmorDiagram(QWidget* parent) : QWidget(parent) {}

void ArmorDiagram::setOutline(ArmorOutline outline) {
    if (outline_ == outline) return;
    outline_ = outline;
    update();
}

void ArmorDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The image is fetched at the widget's current size, so each new size paints and caches one
    // more image.
    p.drawImage(0, 0, ArmorOutlineImage(outline_, size()));
}
