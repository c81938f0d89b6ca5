// Where the patchwork boxes stand on the three outlines, in pixels of a 96-dpi screen (15
// twips a pixel) with the room the armor tab gives them around the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "armor/PatchworkBoxLayout.h"

namespace {

constexpr double kPixelsPerTwip = 1.0 / 15.0;
constexpr int kNarrowest = 73;  // the boxes' old fixed width

int px(int twips) { return int(std::lround(twips * kPixelsPerTwip)); }

PatchworkBoxLayoutInput inputFor(ArmorOutline outline, int width, int height = 22) {
    PatchworkBoxLayoutInput in;
    const ArmorLabelTable& places = outline == ArmorOutline::Quad ? QuadLabelPlaces() : BipedLabelPlaces();
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        const ArmorLabelPlace& p = places[size_t(loc)];
        PatchworkBoxLayoutInput::Box& box = in.boxes[size_t(loc)];
        box.label = QRect(px(p.left), px(p.top), px(p.width), px(p.height));
        box.labelShown = !(outline == ArmorOutline::BipedArmless && gIsArmLocation(loc));
        box.width = width;
        box.minWidth = kNarrowest;
    }
    in.boxHeight = height;
    // The picture with 70 pixels beside it and 24 above and below.
    in.room =
        QRect(QPoint(-70, -24), QPoint(px(kArmorCanvasWidthTwips) + 69, px(kArmorCanvasHeightTwips) + 23));
    in.gap = 2;
    in.reach = 2 * height;
    in.parts = ScaledOutlineParts(outline, kPixelsPerTwip, kPixelsPerTwip);
    in.mirrors = MirroredLocations();
    return in;
}

double distance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::hypot(double(dx), double(dy));
}

// No box leaves the room, covers a shown label or comes within the gap of another box.
void expectNothingCovered(const PatchworkBoxLayoutInput& in, const std::array<QRect, 11>& boxes) {
    for (int loc = 0; loc < 11; ++loc) {
        const QRect& at = boxes[size_t(loc)];
        const QRect kept = at.adjusted(-in.gap, -in.gap, in.gap, in.gap);
        EXPECT_TRUE(in.room.contains(at)) << loc;
        for (int other = 0; other < 11; ++other) {
            if (in.boxes[size_t(other)].labelShown) {
                EXPECT_FALSE(kept.intersects(in.boxes[size_t(other)].label))
                    << loc << " covers label " << other;
            }
            if (other != loc) {
                EXPECT_FALSE(kept.intersects(boxes[size_t(other)])) << loc << " covers box " << other;
            }
        }
    }
}

const char* nameOf(ArmorOutline outline) {
    return outline == ArmorOutline::Quad           ? "quad"
           : outline == ArmorOutline::BipedArmless ? "armless"
                                                   : "biped";
}

// Boxes as wide as the longest types in the labels' font (129), in larger fonts (149) and
// at the old fixed width: each keeps its whole width and stands in line with its label
// (above, below or beside it), near it.
TEST(PatchworkBoxLayout, EveryBoxStandsWholeInLineWithItsLabelAndCoversNothing) {
    for (ArmorOutline outline :
         {ArmorOutline::BipedWithArms, ArmorOutline::BipedArmless, ArmorOutline::Quad}) {
        for (int width : {kNarrowest, 129, 149}) {
            SCOPED_TRACE(std::string(nameOf(outline)) + " " + std::to_string(width));
            const PatchworkBoxLayoutInput in = inputFor(outline, width);
            const std::array<QRect, 11> boxes = ArrangePatchworkBoxes(in);
            expectNothingCovered(in, boxes);
            for (int loc = 0; loc < 11; ++loc) {
                const QRect& at = boxes[size_t(loc)];
                const QRect& label = in.boxes[size_t(loc)].label;
                EXPECT_EQ(at.size(), QSize(width, in.boxHeight)) << loc;
                const QPoint middle = label.center();
                EXPECT_TRUE((at.left() <= middle.x() && middle.x() <= at.right()) ||
                            (at.top() <= middle.y() && middle.y() <= at.bottom()))
                    << loc;
                EXPECT_LE(distance(at, label), in.reach) << loc;
            }
        }
    }
}

// The quad is drawn symmetric: each left location's box is the mirror image of its right
// location's (within the layout's two-pixel steps).
TEST(PatchworkBoxLayout, MirrorLocationsOfTheQuadGetMirroredBoxes) {
    const PatchworkBoxLayoutInput in = inputFor(ArmorOutline::Quad, 129);
    const std::array<QRect, 11> boxes = ArrangePatchworkBoxes(in);
    for (const auto& [left, right] : MirroredLocations()) {
        const QRect& a = in.boxes[size_t(left)].label;
        const QRect& b = in.boxes[size_t(right)].label;
        // Twice the axis between the two labels.
        const int axis2 = a.left() + a.right() + b.left() + b.right();
        const QRect& l = boxes[size_t(left)];
        const QRect& r = boxes[size_t(right)];
        EXPECT_NEAR(l.left() + l.right() + r.left() + r.right(), axis2, 8) << left << " " << right;
        EXPECT_NEAR(l.top(), r.top(), 2) << left << " " << right;
    }
}

// Boxes too wide for any place near their labels become narrower, never below their
// narrowest width, rather than cover a label or each other; in a room too small even for
// that, a box keeps its narrowest width.
TEST(PatchworkBoxLayout, BoxesWithoutRoomBecomeNarrowerRatherThanCover) {
    for (ArmorOutline outline : {ArmorOutline::BipedWithArms, ArmorOutline::Quad}) {
        SCOPED_TRACE(nameOf(outline));
        const PatchworkBoxLayoutInput in = inputFor(outline, 260);
        const std::array<QRect, 11> boxes = ArrangePatchworkBoxes(in);
        expectNothingCovered(in, boxes);
        int narrowed = 0;
        for (const QRect& at : boxes) {
            EXPECT_GE(at.width(), kNarrowest);
            EXPECT_LE(at.width(), 260);
            if (at.width() < 260) ++narrowed;
        }
        EXPECT_GT(narrowed, 0);
    }
    PatchworkBoxLayoutInput tiny = inputFor(ArmorOutline::BipedWithArms, 129);
    tiny.room = QRect(0, 0, 100, 30);
    for (const QRect& at : ArrangePatchworkBoxes(tiny)) EXPECT_EQ(at.size(), QSize(kNarrowest, 22));
}

}  // namespace
