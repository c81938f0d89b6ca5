// The data files generated beside the executable at build time.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "common/AppPaths.h"
#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/PointPlots.h"
#include "support/TestSupport.h"

namespace {
// Reads from the build's bin folder; writes (none expected) go to a temporary folder.
class BuiltData : public ::testing::Test {
protected:
    // Points the program folder at the build's bin folder, where the generated data files are read
    // from. Points the writable folder at the scratch directory so that any write stays out of the
    // build tree.
    void SetUp() override {
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
    }
    // Resets both folders to empty strings so that later tests do not inherit these paths.
    void TearDown() override {
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }
    QTemporaryDir scratch;
    // Records the messages the loaders raise; the Battle Value test expects none.
    ScriptedServicesFixture ui;
};

// Asks for points at index 0, 1, 2 and so on until the getter returns false, and returns the first
// index that fails. A plot with 34 points succeeds for 0 to 33, fails at 34, and the result is 34.
int pointCount(bool armor, int plot) {
    qint16 x, y, size;
    int n = 0;
    while (armor ? GetArmorPlotPoint(plot, n, x, y, size) : GetInternalPlotPoint(plot, n, x, y, size)) ++n;
    return n;
}

TEST_F(BuiltData, BattleValueFileHoldsTheShippedTables) {
    // LoadBVData replaces the global tables and the flag, so both are saved here and put back at
    // the end of the test.
    const BVTables saved = BVTables::current();
    const bool enabled = gBVEnabled;
    LoadBVData();
    EXPECT_TRUE(gBVEnabled);
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_EQ(BVTables::current().speed[0], 0.44);
    EXPECT_EQ(BVTables::current().speed[1], 0.54);
    EXPECT_EQ(BVTables::current().speed[25], 3.74);
    EXPECT_EQ(BVTables::current().engine[1], 0.75);
    EXPECT_EQ(BVTables::current().targetMove[3], 1.3);
    // Skill entries are laid out as gunnery + 8 x piloting, so 4 + 8 x 5 = 44 is gunnery 4 with
    // piloting 5.
    EXPECT_EQ(BVTables::current().skills[4 + 8 * 5].Multiplier, 1.0);
    saved.makeCurrent();
    gBVEnabled = enabled;
}

// Armor plots 0-10 are the biped locations and 11-21 the quad ones. Internal plots 0-7 are biped
// and 8-15 quad, with no rear torsos. In the quad rows the arm locations 0 and 5 hold as many
// points as a leg.
TEST_F(BuiltData, PlotsCarryTheMostEachLocationCanHold) {
    ASSERT_TRUE(LoadArmorPlot());
    ASSERT_TRUE(LoadInternalPlot());
    // Body locations 0 LA, 1 LT, 2 LL, 3 RL, 4 RT, 5 RA, 6 CT, 7 H, 8-10 rear torsos.
    const int bipedArmor[11] = {34, 42, 42, 42, 42, 34, 62, 9, 42, 42, 62};
    const int quadArmor[11] = {42, 42, 42, 42, 42, 42, 62, 9, 42, 42, 62};
    const int bipedInternal[8] = {17, 21, 21, 21, 21, 17, 31, 3};
    const int quadInternal[8] = {21, 21, 21, 21, 21, 21, 31, 3};
    for (int loc = 0; loc < 11; ++loc) {
        EXPECT_EQ(pointCount(true, loc), bipedArmor[loc]) << loc;
        EXPECT_EQ(pointCount(true, 11 + loc), quadArmor[loc]) << loc;
    }
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(pointCount(false, loc), bipedInternal[loc]) << loc;
        EXPECT_EQ(pointCount(false, 8 + loc), quadInternal[loc]) << loc;
    }
}

// Each call gathers every circle of one outline, across all of its plots, into one list, so
// circles from different locations are checked against each other too. A size of 3 gives a radius
// of 3 x 14 / 15 = 2.8 pixels. A circle must not reach past the left or top edge, and two centres
// must be strictly farther apart than the sum of their radii, so circles that only touch also
// fail.
TEST_F(BuiltData, CirclesOfOneOutlineNeverOverlap) {
    ASSERT_TRUE(LoadArmorPlot());
    ASSERT_TRUE(LoadInternalPlot());
    // Circle radius: Size x 14 twips; 15 twips make a pixel.
    auto check = [](bool armor, int first, int count) {
        struct Circle {
            int plot, x, y;
            double r;
        };
        std::vector<Circle> circles;
        for (int plot = first; plot < first + count; ++plot) {
            qint16 x, y, size;
            for (int i = 0;
                 armor ? GetArmorPlotPoint(plot, i, x, y, size) : GetInternalPlotPoint(plot, i, x, y, size);
                 ++i) {
                EXPECT_GT(size, 0);
                circles.push_back({plot, x, y, size * 14.0 / 15.0});
            }
        }
        for (std::size_t a = 0; a < circles.size(); ++a) {
            EXPECT_GE(circles[a].x - circles[a].r, 0.0);
            EXPECT_GE(circles[a].y - circles[a].r, 0.0);
            for (std::size_t b = a + 1; b < circles.size(); ++b) {
                const double dx = circles[a].x - circles[b].x, dy = circles[a].y - circles[b].y;
                EXPECT_GT(std::sqrt(dx * dx + dy * dy), circles[a].r + circles[b].r)
                    << "plots " << circles[a].plot << " and " << circles[b].plot;
            }
        }
    };
    // Biped armor, quad armor, biped internal and quad internal outlines, checked one at a time.
    check(true, 0, 11);
    check(true, 11, 11);
    check(false, 0, 8);
    check(false, 8, 8);
}

}  // namespace
