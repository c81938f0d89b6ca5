// The three outlines of the graphic armor diagram rendered with their circles and labels
// into a preview image: every intact point shows as a ring (dark edge, light centre) on
// the page, where the outline's own lines do not run. QX_SHOT_DIR=<folder> also keeps the
// images (armor-outline-biped.png, -quad.png, -armless.png) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/AppPaths.h"
#include "common/Settings.h"
#include "print/ArmorDiagramArt.h"
#include "print/DiagramSections.h"
#include "print/widgets/ImageSurface.h"
#include "rules/PointPlots.h"
#include "support/TestSupport.h"

using namespace ArmorDiagramArt;

static constexpr double kOutlineDpi = 288.0;  // three image pixels to an outline pixel

struct RenderCase {
    const char* name;
    bool armless;
    qint16 moveType;
};

static bool dark(const QImage& img, double x, double y) {
    // Any of the pixels around the spot (antialiased edges are grey).
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(img.pixel(int(x) + dx, int(y) + dy)) < 160) return true;
    return false;
}

class ArmorOutlineRender : public ::testing::TestWithParam<RenderCase> {
protected:
    void SetUp() override {
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
        saved = PlotTables::current();
        ASSERT_TRUE(LoadArmorPlot());
        ASSERT_TRUE(LoadInternalPlot());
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

TEST_P(ArmorOutlineRender, EveryPointShowsAsARingOnThePage) {
    const RenderCase c = GetParam();
    Mech m;
    m.SetMechMoveType(c.moveType);
    m.SetTonnage(100);
    const bool quad = c.moveType == 1;
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, qint16(PlotCount(loc, false, quad)));
    m.SetArmless(c.armless);
    if (c.armless) {  // an armless design carries no arm armor
        m.SetArmor(0, 0);
        m.SetArmor(5, 0);
    }
    // Some damage so that the picture shows all three marks.
    m.SetArmorDamage(1, 4);
    m.SetPermArmorDamage(1, 3);
    m.SetPermInternalDamage(6, 5);
    ImageSurface s(7200, 5400, kOutlineDpi);
    s.SetFontName(QStringLiteral("Arial"));
    s.SetFontSize(8);
    DiagramSections::Standard(m, s);
    ASSERT_FALSE(s.HasError()) << s.ErrorText().toStdString();
    ASSERT_EQ(s.PageCount(), 1);
    const QImage& img = s.PageImage(0);
    if (qEnvironmentVariableIsSet("QX_SHOT_DIR"))
        img.save(QDir(qEnvironmentVariable("QX_SHOT_DIR"))
                     .filePath(QStringLiteral("armor-outline-%1.png").arg(c.name)));
    const double scale = kOutlineDpi / 1440.0 * kTwipsPerPixel;  // image pixels per outline pixel
    int rings = 0;
    for (int loc = 0; loc < 11; ++loc) {
        qint16 x, y, size;
        const int plot = loc + (quad ? 11 : 0);
        const int intact = PlotCount(loc, false, quad) - (loc == 1 ? 7 : 0);
        for (int i = 0; i < intact && GetArmorPlotPoint(plot, i, x, y, size); ++i) {
            if (c.armless && (loc == 0 || loc == 5)) continue;
            const double cx = x * scale, cy = y * scale, r = size * 14.0 / 15.0 * scale;
            EXPECT_TRUE(dark(img, cx + r, cy)) << c.name << " plot " << plot << " point " << i;
            EXPECT_GT(qGray(img.pixel(int(cx), int(cy))), 200)
                << c.name << " plot " << plot << " point " << i;
            ++rings;
        }
    }
    EXPECT_GT(rings, 300);
}

INSTANTIATE_TEST_SUITE_P(Outlines, ArmorOutlineRender,
                         ::testing::Values(RenderCase{"biped", false, 0}, RenderCase{"quad", false, 1},
                                           RenderCase{"armless", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
