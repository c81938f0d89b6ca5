// The geometry helpers that lay out the armor diagram's point plots (and that the plot data
// test checks the shipped plots with), each against figures worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "print/ArmorDiagramArt.h"

using namespace ArmorDiagramArt;

TEST(ArmorDiagramGeometry, PolygonContainsTheInsideOfConvexAndConcaveShapes) {
    // A 10 x 10 square; an L (the square less its top right quarter, a notch from 5,0 to
    // 10,5); a triangle with a slanted side from (0,0) to (10,10).
    const std::vector<PixelPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<PixelPoint> ell{{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}};
    const std::vector<PixelPoint> triangle{{0, 0}, {10, 10}, {0, 10}};
    const struct {
        const char* name;
        const std::vector<PixelPoint>& shape;
        double x, y;
        bool inside;
    } cases[] = {
        {"square centre", square, 5, 5, true},
        {"square, just inside a side", square, 9.9, 0.1, true},
        {"square, left of it", square, -0.1, 5, false},
        {"square, below it", square, 5, 10.1, false},
        {"L, lower arm", ell, 8, 8, true},
        {"L, upper arm", ell, 2, 2, true},
        {"L, in the notch", ell, 8, 2, false},
        {"triangle, below the slant", triangle, 2, 8, true},
        {"triangle, above the slant", triangle, 8, 2, false},
        {"triangle, just below the slant", triangle, 5, 5.1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(PolygonContains(c.shape, c.x, c.y), c.inside) << c.name;
}

TEST(ArmorDiagramGeometry, DistanceToASegmentIsToItsNearestPoint) {
    const PixelSegment horizontal{0, 0, 10, 0};
    const PixelSegment slanted{0, 0, 6, 8};  // 10 long
    const PixelSegment point{3, 3, 3, 3};
    const struct {
        const char* name;
        PixelSegment s;
        double x, y, distance;
    } cases[] = {
        {"above the middle", horizontal, 5, 4, 4},
        {"on it", horizontal, 7, 0, 0},
        {"beyond its end: to the end point (3-4-5)", horizontal, 13, 4, 5},
        {"before its start", horizontal, -6, -8, 10},
        // (8, -6) is perpendicular to the slant through its start: 10 away.
        {"off a slanted one, beside its start", slanted, 8, -6, 10},
        // (3, 4) is the slant's middle; (3 + 4, 4 - 3) lies 5 from it across the line.
        {"off a slanted one, across its middle", slanted, 7, 1, 5},
        {"a segment of no length", point, 6, 7, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(DistanceToSegment(c.x, c.y, c.s), c.distance, 1e-12) << c.name;
}

TEST(ArmorDiagramGeometry, DistanceToABoxIsZeroInsideAndToTheNearestEdgeOrCorner) {
    const PixelBox box{10, 20, 30, 40};
    const struct {
        const char* name;
        double x, y, distance;
    } cases[] = {
        {"inside", 15, 25, 0},
        {"on its edge", 30, 30, 0},
        {"left of it", 4, 30, 6},
        {"below it", 20, 43, 3},
        {"off its top left corner (3-4-5)", 7, 16, 5},
        {"off its bottom right corner", 36, 48, 10},
    };
    for (const auto& c : cases) EXPECT_NEAR(DistanceToBox(c.x, c.y, box), c.distance, 1e-12) << c.name;
}

TEST(ArmorDiagramGeometry, RingRadiusPlotCountsAndLabelBoxes) {
    // A ring of size 2 has a radius of 28 twips; drawn two units (30 twips) wide it reaches
    // 15 twips further out: 43 twips, 43/15 of a pixel.
    EXPECT_DOUBLE_EQ(OuterRingRadius(), 43.0 / 15.0);

    // A 100-ton design's structure: head 3, centre torso 31, side torsos 21, arms 17, legs
    // 21 (a quad's front legs as legs); armor twice that, the head 9, a rear torso as its torso.
    const struct {
        int location;
        bool internal, quad;
        int count;
    } plots[] = {
        {7, true, false, 3},   {6, true, false, 31}, {1, true, false, 21},  {0, true, false, 17},
        {2, true, false, 21},  {0, true, true, 21},  {7, false, false, 9},  {6, false, false, 62},
        {0, false, false, 34}, {5, false, true, 42}, {8, false, false, 42}, {10, false, true, 62},
    };
    for (const auto& p : plots)
        EXPECT_EQ(PlotCount(p.location, p.internal, p.quad), p.count)
            << p.location << (p.internal ? " internal" : " armor") << (p.quad ? " quad" : "");

    // The first biped labels: "Left Torso (" at 600,0 twips, "Right Torso (" at 2160,0 and
    // "Head (" at 1530,0, each with room for a count of two digits and ")", 55 twips a
    // character and 120 twips high: 15 characters from pixel 40 are 55 pixels wide.
    const std::vector<PixelBox> boxes = LabelBoxes(Outline::Biped);
    ASSERT_GE(boxes.size(), 3u);
    const struct {
        double left, top, right, bottom;
    } want[] = {{40, 0, 95, 8}, {144, 0, 144 + 16 * 55.0 / 15, 8}, {102, 0, 135, 8}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(boxes[std::size_t(i)].left, want[i].left);
        EXPECT_DOUBLE_EQ(boxes[std::size_t(i)].top, want[i].top);
        EXPECT_DOUBLE_EQ(boxes[std::size_t(i)].right, want[i].right);
        EXPECT_DOUBLE_EQ(boxes[std::size_t(i)].bottom, want[i].bottom);
    }
    EXPECT_EQ(OutlineFor(true, 1), Outline::Armless);  // armless before the move type
    EXPECT_EQ(OutlineFor(false, 1), Outline::Quad);
    EXPECT_EQ(OutlineFor(false, 0), Outline::Biped);
}
