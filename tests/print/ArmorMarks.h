#pragma once
// The circles that the graphic armor diagram draws at a plot's points, read back from a
// recording surface's lines: an intact point is a ring, a point with current damage a ring
// with a dot, a point with permanent damage a filled disc. Also finds where the diagram
// starts on a whole record sheet.

#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/ArmorDiagramArt.h"
#include "rules/PointPlots.h"

enum class ArmorMarkKind { None, Ring, Dotted, Disc };

// The circle lines drawn at one point (one or two lines a point).
struct ArmorMark {
    QString ring;  // the line of the ring or disc
    QString dot;   // the dot's line, when there is one

    ArmorMarkKind kind() const {
        if (ring.isEmpty()) return ArmorMarkKind::None;
        if (ring.contains(QStringLiteral("fill=0/000000")))
            return dot.isEmpty() ? ArmorMarkKind::Disc : ArmorMarkKind::None;
        return dot.isEmpty() ? ArmorMarkKind::Ring : ArmorMarkKind::Dotted;
    }
};

// The marks at every point of an armor (or internal) plot, in point order, for a diagram
// whose outline starts at startY (thin circles: rings of radius 28, dots of 12).
inline std::vector<ArmorMark> ArmorMarksAt(const QStringList& lines, bool internal, int plot, qint32 startY) {
    std::vector<ArmorMark> marks;
    qint16 x, y, size;
    for (int i = 0;
         internal ? GetInternalPlotPoint(plot, i, x, y, size) : GetArmorPlotPoint(plot, i, x, y, size); ++i) {
        const QString at = QStringLiteral("circle %1,%2 ").arg(15 * x).arg(startY + 15 * y);
        ArmorMark m;
        for (const QString& l : lines) {
            if (!l.startsWith(at)) continue;
            if (l.contains(QStringLiteral(" r=28 "))) m.ring = l;
            if (l.contains(QStringLiteral(" r=12 "))) m.dot = l;
        }
        marks.push_back(m);
    }
    return marks;
}

// The top of the armor diagram on a page: the y at which the outline's first two lines
// stand where the diagram draws them; nothing when the page has no such outline.
inline std::optional<qint32> FindArmorDiagramTop(const QStringList& lines, ArmorDiagramArt::Outline outline) {
    using ArmorDiagramArt::kTwipsPerPixel;
    const auto& segments = ArmorDiagramArt::OutlineSegments(outline);
    if (segments.size() < 2) return std::nullopt;
    auto lineText = [](const ArmorDiagramArt::PixelSegment& s, qint32 top) {
        return QStringLiteral("line %1,%2-%3,%4")
            .arg(s.x1 * kTwipsPerPixel)
            .arg(top + s.y1 * kTwipsPerPixel)
            .arg(s.x2 * kTwipsPerPixel)
            .arg(top + s.y2 * kTwipsPerPixel);
    };
    // A line's text is followed by its pen, after a blank.
    auto drawn = [](const QString& line, const QString& text) {
        return line.startsWith(text) &&
               (line.size() == text.size() || line.at(text.size()) == QLatin1Char(' '));
    };
    static const QRegularExpression lineAt(QStringLiteral("^line -?\\d+,(-?\\d+)-"));
    for (const QString& l : lines) {
        const QRegularExpressionMatch m = lineAt.match(l);
        if (!m.hasMatch()) continue;
        const qint32 top = m.captured(1).toInt() - segments[0].y1 * kTwipsPerPixel;
        if (!drawn(l, lineText(segments[0], top))) continue;
        const QString second = lineText(segments[1], top);
        for (const QString& other : lines)
            if (drawn(other, second)) return top;
    }
    return std::nullopt;
}
