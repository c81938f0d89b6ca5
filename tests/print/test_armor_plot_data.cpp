// The shipped point plots against the outlines they are drawn on: every record read back
// by the loader, as many points as the location can carry, each inside its own location,
// clear of every line and label, no two circles touching; and the labels clear of the lines.
#include <gtest/gtest.h>

#include "common/AppPaths.h"
#include "print/ArmorDiagramArt.h"
#include "rules/PointPlots.h"
#include "support/TestSupport.h"

using namespace ArmorDiagramArt;

namespace {

const Region* regionOf(Outline outline, int location, bool internal) {
    for (const Region& r : Regions(outline))
        if (r.location == location && r.internal == internal) return &r;
    return nullptr;
}

struct Point {
    int plot;
    bool internal;
    double x, y;
};
}  // namespace

class ArmorPlotData : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
        saved = PlotTables::current();
    }
    void TearDown() override {
        saved.makeCurrent();
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }
    QTemporaryDir scratch;
    ScriptedServicesFixture ui;
    PlotTables saved;
};

TEST_F(ArmorPlotData, ShippedPlotsSitInsideTheirLocationsClearOfLinesLabelsAndEachOther) {
    ASSERT_TRUE(LoadArmorPlot());
    ASSERT_TRUE(LoadInternalPlot());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    // The generated files are what the tables lay out today.
    std::array<PlotRecord, kArmorPlotCount> armor;
    std::array<PlotRecord, kInternalPlotCount> internal;
    QString error;
    ASSERT_TRUE(LayOutPlots(armor, internal, error)) << error.toStdString();
    EXPECT_TRUE(armor == PlotTables::current().armor);
    EXPECT_TRUE(internal == PlotTables::current().internal);

    const double ring = OuterRingRadius();
    for (bool quad : {false, true}) {
        // The biped plots also serve the armless outline.
        std::vector<Outline> outlines = quad ? std::vector<Outline>{Outline::Quad}
                                             : std::vector<Outline>{Outline::Biped, Outline::Armless};
        std::vector<Point> points;
        for (bool isInternal : {false, true}) {
            const int locations = isInternal ? 8 : 11;
            for (int loc = 0; loc < locations; ++loc) {
                const int plot = loc + (quad ? locations : 0);
                const PlotRecord& rec = isInternal ? PlotTables::current().internal[std::size_t(plot)]
                                                   : PlotTables::current().armor[std::size_t(plot)];
                // The most the location can carry, so that no damaged point goes unshown.
                EXPECT_EQ(rec.X.size(), PlotCount(loc, isInternal, quad)) << plot;
                EXPECT_EQ(rec.Size, kPlotSize);
                const Region* region = regionOf(quad ? Outline::Quad : Outline::Biped, loc, isInternal);
                ASSERT_NE(region, nullptr);
                for (qsizetype i = 0; i < rec.X.size(); ++i) {
                    const double x = rec.X.items[i], y = rec.Y.items[i];
                    EXPECT_TRUE(PolygonContains(region->corners, x, y)) << plot << " point " << i;
                    points.push_back({plot, isInternal, x, y});
                }
            }
        }
        for (Outline outline : outlines) {
            const auto& lines = OutlineSegments(outline);
            const auto labels = LabelBoxes(outline);
            for (const Point& p : points) {
                for (const PixelSegment& s : lines)
                    ASSERT_GE(DistanceToSegment(p.x, p.y, s), ring + 0.5)
                        << "plot " << p.plot << (p.internal ? " internal" : " armor") << " at " << p.x << ","
                        << p.y;
                for (const PixelBox& b : labels)
                    ASSERT_GE(DistanceToBox(p.x, p.y, b), ring)
                        << "plot " << p.plot << " at " << p.x << "," << p.y;
            }
        }
        for (std::size_t a = 0; a < points.size(); ++a)
            for (std::size_t b = a + 1; b < points.size(); ++b) {
                const double dx = points[a].x - points[b].x, dy = points[a].y - points[b].y;
                ASSERT_GT(std::sqrt(dx * dx + dy * dy), 2 * ring)
                    << points[a].plot << " and " << points[b].plot;
            }
    }
}

TEST(ArmorOutlines, LabelsSitOnNoLineAndInsideThePage) {
    for (Outline outline : {Outline::Biped, Outline::Quad, Outline::Armless}) {
        const auto boxes = LabelBoxes(outline);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const PixelBox& b = boxes[i];
            for (const PixelSegment& s : OutlineSegments(outline)) {
                // A line crosses the box when some point of it lies inside; sample finely.
                for (int k = 0; k <= 100; ++k) {
                    const double x = s.x1 + (s.x2 - s.x1) * k / 100.0, y = s.y1 + (s.y2 - s.y1) * k / 100.0;
                    ASSERT_FALSE(x >= b.left && x <= b.right && y >= b.top && y <= b.bottom)
                        << "outline " << int(outline) << " label " << i << " crossed by " << s.x1 << ","
                        << s.y1 << "-" << s.x2 << "," << s.y2;
                }
            }
        }
        for (const PixelSegment& s : OutlineSegments(outline)) {
            EXPECT_GE(std::min(s.x1, s.x2), 0);
            EXPECT_LT(std::max(s.x1, s.x2), kFrameWidth);
            EXPECT_GE(std::min(s.y1, s.y2), 0);
            EXPECT_LT(std::max(s.y1, s.y2), kFrameHeight);
        }
    }
}

TEST(ArmorOutlines, RegionsOfOneViewNeverOverlap) {
    // A circle of one location never lands in another's polygon: no corner of a region lies
    // strictly inside another region of the same outline.
    for (Outline outline : {Outline::Biped, Outline::Quad, Outline::Armless}) {
        const auto& regions = Regions(outline);
        for (const Region& a : regions)
            for (const Region& b : regions) {
                if (&a == &b) continue;
                for (const PixelPoint& p : a.corners) {
                    // Nudge the corner towards the centre of its own region to skip shared edges.
                    double cx = 0, cy = 0;
                    for (const PixelPoint& q : a.corners) cx += q.x, cy += q.y;
                    cx /= double(a.corners.size());
                    cy /= double(a.corners.size());
                    const double x = p.x + (cx - p.x) * 0.02, y = p.y + (cy - p.y) * 0.02;
                    EXPECT_FALSE(PolygonContains(b.corners, x, y))
                        << int(outline) << ": location " << a.location << " in " << b.location;
                }
            }
    }
}

TEST(ArmorOutlines, ARegionTooSmallFailsNamingTheLocation) {
    PlotRecord out;
    QString error;
    EXPECT_FALSE(LayOutLocation(false, 0, true, 500, out, error));
    EXPECT_TRUE(error.contains(QStringLiteral("internal structure of the Left Arm"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("500 circles"))) << error.toStdString();
    EXPECT_FALSE(LayOutLocation(true, 5, false, 500, out, error));
    EXPECT_TRUE(error.contains(QStringLiteral("quad outline, armor of the Front Right Leg")))
        << error.toStdString();
    // The largest count that fits is laid out in full, rows from the top.
    ASSERT_TRUE(LayOutLocation(false, 6, false, 62, out, error));
    EXPECT_EQ(out.X.size(), 62);
    for (qsizetype i = 1; i < out.Y.size(); ++i) EXPECT_GE(out.Y.items[i], out.Y.items[i - 1]);
}
