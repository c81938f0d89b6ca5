/*
 * Draws on a Qt paint device in twips: beginPainting scales the painter from the device's dots per
 * inch, and fonts are sized in twip pixels, so measuring needs no device. Each draw call wraps its
 * work in a step handed to paint, which runs it now or keeps it for PaintKept. A step gets the
 * painter from activePainter, which opens the subclass's device on the first step, and does
 * nothing once the surface is in error.
 */
#include "print/widgets/PainterSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <cmath>

PainterSurface::PainterSurface(double scaleWidth, double scaleHeight)
    : DrawingSurface(scaleWidth, scaleHeight) {}

PainterSurface::~PainterSurface() {
    if (painter_.isActive()) painter_.end();
}

QFont PainterSurface::QtFont(const SurfaceFont& font) {
    QFont qt(font.name);
    // One pixel of the font is one twip; the painter's scale turns twips into dots.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setStrikeOut(font.strikethru);
    // No hinting and outline glyphs keep measured widths the same on every device.
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setStyleStrategy(QFont::ForceOutline);
    return qt;
}

QSizeF PainterSurface::PrintableTwips(const QPageLayout& layout) {
    const QRectF points = layout.paintRect(QPageLayout::Point);
    // Twenty twips per point: a printable area of 576 by 756 points is 11520 by 15120 twips.
    return QSizeF(points.width() * 20.0, points.height() * 20.0);
}

QColor PainterSurface::QtColor(quint32 bgr) {
    // Red is the low byte: 0x0000FF is red, 0xFF0000 blue.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

bool PainterSurface::beginPainting(QPaintDevice* device) {
    if (device == nullptr || !painter_.begin(device)) {
        SetError(QStringLiteral("The printer could not start the document."));
        return false;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // At 600 dpi one twip is 600 / 1440 = 0.4167 dots, so 1440 twips span one inch on any device.
    painter_.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
    return true;
}

QPainter* PainterSurface::activePainter() {
    if (painter_.isActive()) return &painter_;
    // After an error no device is opened again.
    if (HasError()) return nullptr;
    QPaintDevice* device = openDevice();
    if (device == nullptr) return nullptr;
    return beginPainting(device) ? &painter_ : nullptr;
}

void PainterSurface::endPainting() {
    if (painter_.isActive()) painter_.end();
}

double PainterSurface::measureTextWidth(const SurfaceFont& font, const QString& text) const {
    // Measured with the font alone, in the same twip pixels that drawing uses.
    return QFontMetricsF(QtFont(font)).horizontalAdvance(text);
}

double PainterSurface::measureLineHeight(const SurfaceFont& font) const {
    return QFontMetricsF(QtFont(font)).lineSpacing();
}

void PainterSurface::applyPen(QPainter& painter, const SurfacePen& pen) {
    QPen qpen(QtColor(pen.color));
    // The pen's width is multiplied by kTwipsPerDrawUnit, so the painter gets it in twips.
    qpen.setWidthF(pen.width * kTwipsPerDrawUnit);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qpen);
}

void PainterSurface::applyFill(QPainter& painter, const SurfaceFill& fill) {
    // A fill style not listed stays without a brush.
    Qt::BrushStyle style = Qt::NoBrush;
    switch (fill.style) {
        case FillStyles::Solid:
            style = Qt::SolidPattern;
            break;
        case FillStyles::Transparent:
            style = Qt::NoBrush;
            break;
        case FillStyles::HorizontalLine:
            style = Qt::HorPattern;
            break;
        case FillStyles::VerticalLine:
            style = Qt::VerPattern;
            break;
        case FillStyles::UpwardDiagonal:
            style = Qt::BDiagPattern;
            break;
        case FillStyles::DownwardDiagonal:
            style = Qt::FDiagPattern;
            break;
        case FillStyles::Cross:
            style = Qt::CrossPattern;
            break;
        case FillStyles::DiagonalCross:
            style = Qt::DiagCrossPattern;
            break;
    }
    // The default QBrush fills nothing, so transparent fills draw only the outline.
    painter.setBrush(style == Qt::NoBrush ? QBrush() : QBrush(QtColor(fill.color), style));
}

void PainterSurface::SetKeepDrawing(bool on) {
    keepDrawing_ = on;
    if (!on) kept_.clear();
}

void PainterSurface::PaintKept() {
    std::vector<std::function<void()>> steps;
    // kept_ is emptied before any step runs; steps after the first error are dropped unpainted.
    steps.swap(kept_);
    for (const auto& step : steps) {
        if (HasError()) return;
        step();
    }
}

void PainterSurface::DropKept() { kept_.clear(); }

void PainterSurface::drawText(double x, double y, const QString& text, const SurfaceFont& font,
                              quint32 color) {
    // Everything is captured by value, so a kept step still has its text and font when it runs
    // later.
    paint([this, x, y, text, font, color] {
        QPainter* painter = activePainter();
        if (painter == nullptr) return;
        const QFont qt = QtFont(font);
        painter->setFont(qt);
        painter->setPen(QtColor(color));
        // y is the top of the line; Qt draws text from its baseline, so the ascent is added: y
        // 1000 with ascent 180 draws at 1180.
        painter->drawText(QPointF(x, y + QFontMetricsF(qt).ascent()), text);
    });
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) {
    paint([this, x1, y1, x2, y2, pen] {
        QPainter* painter = activePainter();
        if (painter == nullptr) return;
        applyPen(*painter, pen);
        painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, const SurfacePen& pen,
                             const SurfaceFill& fill) {
    paint([this, x1, y1, x2, y2, pen, fill] {
        QPainter* painter = activePainter();
        if (painter == nullptr) return;
        applyPen(*painter, pen);
        applyFill(*painter, fill);
        // Normalized, so corners given in either order draw the same box.
        painter->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    });
}

void PainterSurface::drawCircle(double cx, double cy, double radius, const SurfacePen& pen,
                                const SurfaceFill& fill) {
    paint([this, cx, cy, radius, pen, fill] {
        QPainter* painter = activePainter();
        if (painter == nullptr) return;
        applyPen(*painter, pen);
        applyFill(*painter, fill);
        painter->drawEllipse(QPointF(cx, cy), radius, radius);
    });
}

void PainterSurface::drawPicture(const QString& source, const QByteArray& data, double x, double y,
                                 double width, double height) {
    // Read at once, also when the drawing is kept: a picture that cannot be read fails the
    // document while it is drawn.
    QImage image;
    if (source.isEmpty())
        image.loadFromData(data);
    else
        image.load(source);
    if (image.isNull()) {
        SetError(source.isEmpty() ? QStringLiteral("The picture could not be read.")
                                  : QStringLiteral("The picture could not be read: ") + source);
        return;
    }
    // The image read above is captured, so a kept step needs no second read.
    paint([this, image, x, y, width, height] {
        QPainter* painter = activePainter();
        if (painter == nullptr) return;
        painter->drawImage(QRectF(x, y, width, height), image);
    });
}
