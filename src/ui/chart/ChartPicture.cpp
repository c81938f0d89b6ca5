/*
 * Resizes report the picture's size and its twips-per-pixel scale to the actions object. Painting
 * reads the pane's plan and divides its line coordinates by the view's scale to get pixels.
 * Pointer moves multiply the pixel position by the same scale and send it on in twips.
 */
#include "ui/chart/ChartPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "chart/DamageChartPane.h"
#include "common/widgets/Twips.h"

ChartPicture::ChartPicture(const DamageChartPane& pane, ChartUserActions& actions, QWidget* parent)
    : QWidget(parent), pane_(pane), actions_(actions) {
    setObjectName(QStringLiteral("picChart"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void ChartPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double tx = TwipsPerPixelX(screen());
    const double ty = TwipsPerPixelY(screen());
    // The size goes out in twips: 500 pixels wide at 15 twips per pixel is sent as 7500, together
    // with both scale factors.
    actions_.SetPictureGeometry(width() * tx, height() * ty, tx, ty);
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ChartPlan& plan = pane_.Plan();
    // Until the plan is marked drawn, only the white background from the palette shows.
    if (!plan.drawn) return;
    const ChartView view = pane_.View();
    const double tx = view.twipsPerPixelX;
    const double ty = view.twipsPerPixelY;
    const QPen pen(palette().color(QPalette::WindowText), 1);
    p.setPen(pen);
    // Line ends are held in twips and divided by the view's scale. The labels and regions below
    // are used as pixel coordinates unchanged.
    for (const ChartLine& l : plan.lines)
        p.drawLine(QPointF(l.x1 / tx, l.y1 / ty), QPointF(l.x2 / tx, l.y2 / ty));
    // A QRect built from two corner points includes both of them, so one is taken off the right
    // and bottom to keep the label's width at right minus left.
    for (const auto* labels : {&plan.scaleLabels, &plan.hexLabels})
        for (const ChartLabel& label : *labels)
            p.drawText(QRect(QPoint(label.left, label.top), QPoint(label.right - 1, label.bottom - 1)),
                       Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, label.text);
    for (const ChartRegion& r : plan.regions) {
        // Heat-limited regions are filled yellow, all others green, with the black one-pixel pen
        // as outline.
        p.setBrush(r.heatLimited ? QColor(255, 255, 0) : QColor(0, 255, 0));
        const QPoint corners[4] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        p.drawPolygon(corners, 4);
    }
}

void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
    const ChartView view = pane_.View();
    // This is the inverse of painting: the pixel position times the view's scale gives twips.
    actions_.PointerMoved(event->position().x() * view.twipsPerPixelX,
                          event->position().y() * view.twipsPerPixelY);
    QWidget::mouseMoveEvent(event);
}
