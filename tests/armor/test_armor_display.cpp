// The outline choice, the label places, the location texts, the totals line and the bars.

#include "ArmorFixture.h"
#include "armor/ArmorOutlines.h"

namespace {

// Adds nothing to the fixture, so each case starts from the fixture's 100-ton biped with arms and
// balance ticked, and changes the design with Design before reading the pane.
class ArmorDisplayTest : public ArmorFixture {};

// PaintCorrectPicture(true) repaints only when the design's outline differs from the one last
// painted, while false paints whatever the outline is. Each step is judged against the outline the
// previous step left, so the rows must stay in this order.
TEST_F(ArmorDisplayTest, CheckFirstRepaintsOnlyWhenTheOutlineChanges) {
    struct Step {
        qint16 moveType;
        bool armless;
        bool checkFirst;
        bool painted;
        ArmorOutline outline;
    };
    const Step steps[] = {
        {0, false, false, true, ArmorOutline::BipedWithArms},  // load: always painted
        {0, false, true, false, ArmorOutline::BipedWithArms},
        {1, false, true, true, ArmorOutline::Quad},
        {1, false, true, false, ArmorOutline::Quad},
        {0, true, true, true, ArmorOutline::BipedArmless},
        {0, true, true, false, ArmorOutline::BipedArmless},
        {0, false, true, true, ArmorOutline::BipedWithArms},
        {0, false, false, true, ArmorOutline::BipedWithArms},  // an open always repaints
    };
    // Counts rows only so that a failure names its step.
    int n = 0;
    for (const Step& s : steps) {
        Design(100, s.moveType, s.armless);
        EXPECT_EQ(pane.PaintCorrectPicture(s.checkFirst), s.painted) << "step " << n;
        EXPECT_EQ(pane.Outline(), s.outline) << "step " << n;
        // The quad and armless flags follow the outline, and a biped with arms reports neither.
        EXPECT_EQ(pane.PictureIsQuad(), s.outline == ArmorOutline::Quad);
        EXPECT_EQ(pane.PictureIsArmless(), s.outline == ArmorOutline::BipedArmless);
        ++n;
    }
}

TEST_F(ArmorDisplayTest, NothingIsDrawnDuringAQuietLoad) {
    bool quiet = true;
    // The lambda captures quiet by reference, so setting quiet to false below lifts the quiet load
    // without installing a new callable.
    pane.isQuietLoad = [&quiet] { return quiet; };
    EXPECT_FALSE(pane.PaintCorrectPicture(false));
    // With nothing painted, the outline stays None, and the refresh that follows writes no totals
    // caption either.
    EXPECT_EQ(pane.Outline(), ArmorOutline::None);
    pane.RefreshArmorDiagram();
    EXPECT_TRUE(pane.TotalCaption().isEmpty());
    quiet = false;
    EXPECT_TRUE(pane.PaintCorrectPicture(false));
}

TEST_F(ArmorDisplayTest, LabelsArePlacedByMoveType) {
    Design(100, 1);
    // LabelPlace reads the table of the outline last painted, so each Design needs a paint before
    // its labels move. Location 7 is the head, 10 the centre torso rear and 2 the left leg.
    pane.PaintCorrectPicture(false);
    EXPECT_EQ(pane.LabelPlace(7).left, 2835);
    EXPECT_EQ(pane.LabelPlace(10).comboTop, 4980);
    Design(100, 0, true);
    pane.PaintCorrectPicture(false);
    EXPECT_EQ(pane.LabelPlace(7).left, 1740);
    EXPECT_EQ(pane.LabelPlace(2).comboTop, 4149);
}

// Both biped outlines share one label table, so the arm labels must stand clear of every part even
// on the armless outline, which draws no arm parts.
TEST_F(ArmorDisplayTest, EveryLabelStandsOnItsOwnBodyPart) {
    struct Case {
        ArmorOutline outline;
        const ArmorLabelTable* places;
    };
    const Case cases[] = {{ArmorOutline::BipedWithArms, &BipedLabelPlaces()},
                          {ArmorOutline::BipedArmless, &BipedLabelPlaces()},
                          {ArmorOutline::Quad, &QuadLabelPlaces()}};
    for (const Case& c : cases) {
        const std::vector<OutlinePart>& parts = OutlineParts(c.outline);
        const bool armless = c.outline == ArmorOutline::BipedArmless;
        // There is one part per location, less the two arms on the armless outline.
        EXPECT_EQ(parts.size(), armless ? 9u : 11u);
        for (int loc = 0; loc < 11; ++loc) {
            const ArmorLabelPlace& p = (*c.places)[loc];
            EXPECT_GE(p.left, 0);
            EXPECT_GE(p.top, 0);
            EXPECT_LE(p.left + p.width, kArmorCanvasWidthTwips);
            EXPECT_LE(p.top + p.height, kArmorCanvasHeightTwips);
            // The centre is taken in doubles so that an odd width or height gives a half twip
            // instead of being truncated.
            const double cx = p.left + p.width / 2.0, cy = p.top + p.height / 2.0;
            int ownParts = 0;
            for (const OutlinePart& part : parts) {
                const bool inside = PolygonContains(part.corners, cx, cy);
                if (part.location == loc) {
                    EXPECT_TRUE(inside) << "outline " << int(c.outline) << " location " << loc;
                    ++ownParts;
                } else {
                    EXPECT_FALSE(inside) << "outline " << int(c.outline) << " location " << loc << " lies on "
                                         << part.location;
                }
                for (const TwipsPoint& corner : part.corners) {
                    EXPECT_TRUE(corner.x >= 0 && corner.x <= kArmorCanvasWidthTwips);
                    EXPECT_TRUE(corner.y >= 0 && corner.y <= kArmorCanvasHeightTwips);
                }
            }
            // Exactly one part must hold a label's centre as its own, except arms 0 and 5 of the
            // armless outline, which have none.
            EXPECT_EQ(ownParts, armless && (loc == 0 || loc == 5) ? 0 : 1) << loc;
        }
    }
}

TEST_F(ArmorDisplayTest, LocationTexts) {
    // Set once on the 100-ton design. The Design calls below change only the move type, so these
    // points stay for every case.
    SetArmor({0, 30, 0, 0, 0, 0, 0, 9, 10, 0, 0});
    struct Case {
        qint16 moveType;
        int location;
        QString text;
        double ratio;
    };
    const Case cases[] = {
        {0, -1, "", 0},
        {0, 1, "The Left Torso and Left Torso Rear carry 40 of 42 points of armor", 40.0 / 42},
        {0, 8, "The Left Torso Rear and Left Torso carry 40 of 42 points of armor", 40.0 / 42},
        {0, 7, "The Head carries 9 of 9 points of armor", 1.0},
        {0, 0, "The Left Arm carries 0 of 34 points of armor", 0.0},
        {1, 0, "The Front Left Leg carries 0 of 42 points of armor", 0.0},
        {1, 3, "The Rear Right Leg carries 0 of 42 points of armor", 0.0},
    };
    // Torso texts join front and rear: left torso 30 plus rear 10 is 40 of a 42 cap, and location
    // 8 names the rear first. Location -1 gives an empty text and a ratio of 0. A quad names
    // locations 0 and 3 as legs, with the 42-point leg cap.
    for (const Case& c : cases) {
        Design(100, c.moveType);
        // Starts at -1 so that a ratio the call never writes shows up as a mismatch.
        double ratio = -1;
        EXPECT_EQ(pane.GetArmorLocationText(c.location, ratio), c.text);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
    }
}

// At 100 tons the maximum is 307, and the rows carry 120, 116, 0 and 307 points. 120/307 of 142
// pixels is 55.5, shown as 55, and 116 gives 53.65, shown as 53. A full bar ends at 141 and an
// empty one at -1. The bracketed count appears only for 116 and 307.
TEST_F(ArmorDisplayTest, TotalsCaptionShowsFreePointsOnlyWhenThereAreSome) {
    struct Case {
        ArmorValues armor;
        QString caption;
        int fillRight;  // of the 142-pixel total bar at 15 twips per pixel
    };
    //                    LA  LT  LL  RL  RT  RA  CT  H  LTR RTR CTR
    const Case cases[] = {
        {{10, 10, 20, 20, 10, 10, 20, 9, 5, 5, 1}, "120 of 307 total armor points carried", 55},
        {{10, 10, 20, 20, 10, 10, 20, 9, 5, 1, 1}, "116 (4) of 307 total armor points carried", 53},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0 of 307 total armor points carried", -1},
        {{34, 32, 42, 42, 32, 34, 47, 9, 10, 10, 15}, "307 (5) of 307 total armor points carried", 141},
    };
    for (const Case& c : cases) {
        SetArmor(c.armor);
        pane.RefreshArmorDiagram();
        EXPECT_EQ(pane.TotalCaption(), c.caption);
        EXPECT_EQ(pane.TotalBar().fillRight, c.fillRight) << qPrintable(c.caption);
        // The total bar's fill height is 17 pixels whatever the points.
        EXPECT_EQ(pane.TotalBar().fillBottom, 17);
    }
}

TEST_F(ArmorDisplayTest, SelectedLocationPanel) {
    SetArmor({34, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With no location selected, the percent panel stays hidden and the selected-location bar is
    // empty.
    pane.RefreshArmorDiagram();
    EXPECT_FALSE(pane.PercentVisible());
    EXPECT_EQ(pane.CurLocBar().fillRight, -1);

    struct Case {
        int location;
        int fillRight;
    };
    // 142 pixels wide: full is 141, half is 71 (no subtraction), none -1.
    const Case cases[] = {{0, 141}, {1, 71}, {2, -1}};
    for (const Case& c : cases) {
        // Each click selects a location and fills its bar. Left arm 34 of 34 is full, left torso
        // 21 plus rear 0 of 42 is half, and left leg 0 is empty.
        pane.lblArmorLoc_Click(c.location);
        EXPECT_TRUE(pane.PercentVisible());
        EXPECT_EQ(pane.CurLocBar().fillRight, c.fillRight) << c.location;
    }
    // The caption belongs to the last location clicked, the left leg.
    EXPECT_EQ(pane.PercentCaption(), "The Left Leg carries 0 of 42 points of armor");
}

// An armless design's arm bars have no height, and a click on one selects nothing: no
// armor can be given to an arm the design lacks.
TEST_F(ArmorDisplayTest, AnArmlessDesignsArmBarsAreEmptyAndSelectNothing) {
    Design(100, MoveBiped, true);
    // The switch command shows panel 1, the bar graph. It has eight bars, and each torso bar
    // stands for front and rear together.
    pane.cmdSwitchArmor_Click();
    ASSERT_EQ(pane.VisiblePanel(), 1);
    for (int loc = 0; loc < 8; ++loc) {
        const bool arm = gIsArmLocation(loc);
        EXPECT_EQ(pane.Bar(loc).heightTwips == 0, arm) << "bar " << loc;
        for (const ArmorPane::Button button : {ArmorPane::Button::Left, ArmorPane::Button::Right}) {
            // The selection is cleared before every click, so a location picked by the previous
            // bar or button cannot pass for this one.
            pane.ResetArmorLocSelection();
            pane.picArmGraphVert_MouseUp(loc, button);
            // On any bar other than an arm, both buttons select something.
            EXPECT_EQ(pane.SelectedArmorLoc() == -1, arm) << "bar " << loc;
        }
    }
}

TEST_F(ArmorDisplayTest, BarGraphsScaleToTheCentreTorsoBar) {
    // Centre torso 31 plus rear 31 fills its 62 cap and the left arm's 34 fills its cap. The left
    // torso's 21 of 42 is half, and the legs and right side stay at 0.
    SetArmor({34, 21, 0, 0, 0, 0, 31, 9, 0, 0, 31});
    pane.cmdSwitchArmor_Click();
    EXPECT_EQ(pane.VisiblePanel(), 1);
    // 100 tons: centre torso cap 62 is the 1095-twip bar; the head's 9 of 62 is not rounded.
    EXPECT_DOUBLE_EQ(pane.Bar(7).heightTwips, 9.0 / 62.0 * 1095.0);
    EXPECT_DOUBLE_EQ(pane.Bar(6).heightTwips, 1095.0);
    EXPECT_DOUBLE_EQ(pane.Bar(0).heightTwips, 600.0);  // 34 / 62 x 1095 = 600.48
    EXPECT_DOUBLE_EQ(pane.Bar(1).heightTwips, 742.0);  // 42 / 62 x 1095 = 741.77
    for (int loc = 0; loc < 8; ++loc) EXPECT_DOUBLE_EQ(pane.Bar(loc).topTwips, 360.0);
    // Full bars fill their height in pixels, partial ones a pixel less, empty ones nothing.
    EXPECT_EQ(pane.Bar(7).fillBottom, 11);  // 158.95 / 15 = 10.6
    // The left arm is full, so it fills 600 / 15 = 40 pixels.
    EXPECT_EQ(pane.Bar(0).fillBottom, 40);
    EXPECT_EQ(pane.Bar(6).fillBottom, 73);  // 62 of 62 with the rear
    EXPECT_EQ(pane.Bar(1).fillBottom, 24);  // 742 / 15 x 0.5 - 1 = 23.73
    EXPECT_EQ(pane.Bar(2).fillBottom, -1);
    // The left arm's bar fills 12 pixels across.
    EXPECT_EQ(pane.Bar(0).fillRight, 12);
    // Tooltips use the location-text wording with each bar's points.
    EXPECT_EQ(pane.Bar(1).toolTip, "The Left Torso and Left Torso Rear carry 21 of 42 points of armor");
    EXPECT_EQ(pane.Bar(3).toolTip, "The Right Leg carries 0 of 42 points of armor");

    // A second click toggles back to panel 0, the outline.
    pane.cmdSwitchArmor_Click();
    EXPECT_EQ(pane.VisiblePanel(), 0);
}

TEST_F(ArmorDisplayTest, BarsStayEmptyOutsideTheStructureTable) {
    // The bars are shown first so the refresh below fills the bar panel. At 12 tons every bar
    // stays empty without a tooltip, and the totals caption offers only 9 points.
    pane.cmdSwitchArmor_Click();
    Design(12);
    pane.RefreshArmorDiagram();
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(pane.Bar(loc).fillBottom, -1);
        EXPECT_TRUE(pane.Bar(loc).toolTip.isEmpty());
    }
    EXPECT_EQ(pane.TotalCaption(), "0 of 9 total armor points carried");
}

}  // namespace
