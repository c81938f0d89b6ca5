/*
 * Paints armor outline polygons into transparent images and caches each image per outline and
 * pixel size for the life of the process.
 */
#include "ui/armor/ArmorOutlineImage.h"

#include <QPainter>
#include <QPolygonF>
#include <map>
#include <utility>

namespace {

const QColor kPartFill(0xC8, 0xCC, 0xD0);
const QColor kPartEdge(0x30, 0x30, 0x30);

QImage paint(ArmorOutline outline, const QSize& pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale maps the whole twips canvas onto the image, so polygon corners are used in twips
    // unchanged.
    p.scale(double(pixels.width()) / kArmorCanvasWidthTwips,
            double(pixels.height()) / kArmorCanvasHeightTwips);
    QPen pen(kPartEdge);
    // A cosmetic pen keeps the edge 1.5 pixels wide whatever the scale.
    pen.setCosmetic(true);
    pen.setWidthF(1.5);
    p.setPen(pen);
    p.setBrush(kPartFill);
    for (const OutlinePart& part : OutlineParts(outline)) {
        QPolygonF polygon;
        for (const TwipsPoint& corner : part.corners) polygon << QPointF(corner.x, corner.y);
        p.drawPolygon(polygon);
    }
    return image;
}

}  // namespace

const QImage& ArmorOutlineImage(ArmorOutline outline, const QSize& pixels) {
    static const QImage empty;
    if (outline == ArmorOutline::None || pixels.isEmpty()) return empty;
    // Entries are never removed. std::map keeps each stored image at a fixed address, so returned
    // references stay valid while other sizes are added.
    static std::map<std::pair<int, std::pair<int, int>>, QImage> cache;
    const auto key = std::make_pair(int(outline), std::make_pair(pixels.width(), pixels.height()));
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, paint(outline, pixels)).first;
    return it->second;
}
