// Where the patchwork boxes stand on the three outlines, in pixels of a 96-dpi screen (15
// twips a pixel) with the room the armor tab gives them around the picture.

#include <gtest/gtest.h>

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "armor/PatchworkBoxLayout.h"
#include "rules/Vocabulary.h"

namespace {

constexpr double kPixelsPerTwip = 1.0 / 15.0;
constexpr int kNarrowest = 73;  // the boxes' old fixed width
constexpr int kWhole = 129;     // the longest armor types in the labels' font
constexpr ArmorOutline kOutlines[] = {ArmorOutline::BipedWithArms, ArmorOutline::BipedArmless,
                                      ArmorOutline::Quad};

int px(int twips) { return int(std::lround(twips * kPixelsPerTwip)); }

PatchworkBoxLayoutInput inputFor(ArmorOutline outline, int width, int height = 22) {
    PatchworkBoxLayoutInput in;
    in.outline = outline;
    const ArmorLabelTable& places = outline == ArmorOutline::Quad ? QuadLabelPlaces() : BipedLabelPlaces();
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        const ArmorLabelPlace& p = places[size_t(loc)];
        PatchworkBoxLayoutInput::Box& box = in.boxes[size_t(loc)];
        box.label = QRect(px(p.left), px(p.top), px(p.width), px(p.height));
        box.labelShown = !(outline == ArmorOutline::BipedArmless && gIsArmLocation(loc));
        box.boxShown = box.labelShown;
        box.width = width;
        box.minWidth = kNarrowest;
    }
    in.boxHeight = height;
    // The picture with 70 pixels beside it and 24 above and below, up to the column.
    in.room = QRect(QPoint(-70, -24), QPoint(503, px(kArmorCanvasHeightTwips) + 24));
    in.gap = 2;
    return in;
}

const char* nameOf(ArmorOutline outline) {
    return outline == ArmorOutline::Quad           ? "quad"
           : outline == ArmorOutline::BipedArmless ? "armless"
                                                   : "biped";
}

// The side of its label a right twin's box stands on, its left twin's box standing on `side`.
BoxSide mirroredSide(BoxSide side) {
    switch (side) {
        case BoxSide::Left:
            return BoxSide::Right;
        case BoxSide::Right:
            return BoxSide::Left;
        case BoxSide::Above:
        case BoxSide::Below:
            break;
    }
    return side;
}

double centreDistance(const QRect& a, const QRect& b) {
    const QPointF d = QRectF(a).center() - QRectF(b).center();
    return std::hypot(d.x(), d.y());
}

// No shown box leaves the room, covers a shown label or comes within the gap of another
// shown box.
void expectNothingCovered(const PatchworkBoxLayoutInput& in, const std::array<QRect, 11>& boxes) {
    for (int loc = 0; loc < 11; ++loc) {
        if (!in.boxes[size_t(loc)].labelShown) continue;
        const QRect& at = boxes[size_t(loc)];
        const QRect kept = at.adjusted(-in.gap, -in.gap, in.gap, in.gap);
        EXPECT_TRUE(in.room.contains(at)) << loc;
        for (int other = 0; other < 11; ++other) {
            if (!in.boxes[size_t(other)].labelShown) continue;
            EXPECT_FALSE(kept.intersects(in.boxes[size_t(other)].label)) << loc << " covers label " << other;
            if (other != loc) {
                EXPECT_FALSE(kept.intersects(boxes[size_t(other)])) << loc << " covers box " << other;
            }
        }
    }
}

// Each box stands on its table side of its own label, whole, and nearer to its own label
// than to any other shown label; none covers a label or another box. Boxes as wide as the
// longest types in the labels' font and at the old fixed width, in the labels' font and a
// taller one.
TEST(PatchworkBoxLayout, EveryBoxStandsWholeOnItsSideOfItsOwnLabelAndCoversNothing) {
    for (ArmorOutline outline : kOutlines) {
        for (const auto& [width, height] :
             {std::pair{kNarrowest, 22}, std::pair{kWhole, 22}, std::pair{kWhole, 20}}) {
            SCOPED_TRACE(std::string(nameOf(outline)) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            const PatchworkBoxLayoutInput in = inputFor(outline, width, height);
            const std::array<QRect, 11> boxes = ArrangePatchworkBoxes(in);
            expectNothingCovered(in, boxes);
            // Every location with its side: a right twin's box is its left twin's mirror
            // image, on the same side above or below its label, on the other beside it.
            std::vector<std::pair<int, BoxSide>> places;
            for (const PatchworkBoxPlace& place : PatchworkBoxPlaces(outline)) {
                places.emplace_back(place.location, place.side);
                const int twin = armor::BalanceMirror(place.location);
                if (twin >= 0) places.emplace_back(twin, mirroredSide(place.side));
            }
            ASSERT_EQ(places.size(), 11u);
            for (const auto& [loc, side] : places) {
                if (!in.boxes[size_t(loc)].labelShown) continue;
                const QRect& at = boxes[size_t(loc)];
                const QRect& label = in.boxes[size_t(loc)].label;
                EXPECT_EQ(at.size(), QSize(width, height)) << loc;
                switch (side) {
                    case BoxSide::Above:
                        EXPECT_LT(at.bottom(), label.top()) << loc;
                        break;
                    case BoxSide::Below:
                        EXPECT_GT(at.top(), label.bottom()) << loc;
                        break;
                    case BoxSide::Left:
                        EXPECT_LT(at.right(), label.left()) << loc;
                        break;
                    case BoxSide::Right:
                        EXPECT_GT(at.left(), label.right()) << loc;
                        break;
                }
                for (int other = 0; other < 11; ++other) {
                    if (other == loc || !in.boxes[size_t(other)].labelShown) continue;
                    EXPECT_LT(centreDistance(at, label), centreDistance(at, in.boxes[size_t(other)].label))
                        << loc << " reads as " << other << "'s";
                }
            }
        }
    }
}

// A left location's box stands where its right twin's stands, mirrored: as far from its
// label's left edge as the twin's from its label's right edge, at the same height.
TEST(PatchworkBoxLayout, TwinsStandMirroredBesideTheirLabels) {
    for (ArmorOutline outline : kOutlines) {
        SCOPED_TRACE(nameOf(outline));
        const PatchworkBoxLayoutInput in = inputFor(outline, kWhole);
        const std::array<QRect, 11> boxes = ArrangePatchworkBoxes(in);
        int pairs = 0;
        for (int left : {LocLeftArm, LocLeftTorso, LocLeftLeg, LocLeftTorsoRear}) {
            const int right = armor::BalanceMirror(left);
            if (!in.boxes[size_t(left)].labelShown) continue;
            const QRect& l = boxes[size_t(left)];
            const QRect& r = boxes[size_t(right)];
            const QRect& a = in.boxes[size_t(left)].label;
            const QRect& b = in.boxes[size_t(right)].label;
            EXPECT_EQ(l.left() - a.left(), b.right() - r.right()) << left;
            EXPECT_EQ(l.right() - a.right(), b.left() - r.left()) << left;
            EXPECT_EQ(l.top() - a.top(), r.top() - b.top()) << left;
            EXPECT_EQ(l.height(), r.height()) << left;
            ++pairs;
        }
        EXPECT_EQ(pairs, outline == ArmorOutline::BipedArmless ? 3 : 4);
    }
}

// The table of every outline names each location once, its right locations by mirroring
// their left twins.
TEST(PatchworkBoxLayout, EachTableNamesEveryLocationOnceAndMirrorsLeftToRight) {
    for (ArmorOutline outline : kOutlines) {
        SCOPED_TRACE(nameOf(outline));
        std::array<int, 11> named{};
        for (const PatchworkBoxPlace& place : PatchworkBoxPlaces(outline)) {
            ++named[size_t(place.location)];
            const int twin = armor::BalanceMirror(place.location);
            if (twin < 0) continue;
            // The table holds the left twin; the layout places the right one with it.
            EXPECT_TRUE(place.location == LocLeftArm || place.location == LocLeftTorso ||
                        place.location == LocLeftLeg || place.location == LocLeftTorsoRear)
                << place.location;
            EXPECT_EQ(armor::BalanceMirror(twin), place.location);
            ++named[size_t(twin)];
        }
        for (int loc = 0; loc < 11; ++loc) EXPECT_EQ(named[size_t(loc)], 1) << loc;
    }
}

// Boxes too wide for their table places become narrower, never below their narrowest
// width, rather than cover a label or each other; in a room too small even for that, a box
// keeps its narrowest width.
TEST(PatchworkBoxLayout, BoxesWithoutRoomBecomeNarrowerRatherThanCover) {
    for (ArmorOutline outline : kOutlines) {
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
    PatchworkBoxLayoutInput tiny = inputFor(ArmorOutline::BipedWithArms, kWhole);
    tiny.room = QRect(0, 0, 100, 30);
    for (const QRect& at : ArrangePatchworkBoxes(tiny)) EXPECT_EQ(at.size(), QSize(kNarrowest, 22));
}

}  // namespace
