// The eight grids of the "Allocate Equipment" tab: stored properties, arrangement, and a
// look at a laid-out design.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "editor/DesignEditor.h"
#include "support/TestSupport.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"

namespace {

// Fills slots first through first+count-1 of g with the same caption and item id, one ChangeCrit
// call per slot; `weapon` and its negation go into two adjacent flag arguments, so exactly one of
// the two is set for each slot, and the two trailing flags are always true and false.
void Lay(LocationSlots& g, int first, int count, const char* text, const QString& id, bool locked = false,
         bool weapon = false) {
    // The range is half-open: Lay(la, 2, 3, ...) writes slots 2, 3 and 4.
    for (int i = first; i < first + count; ++i)
        g.ChangeCrit(QString::fromLatin1(text), i, weapon, !weapon, locked, true, false, id);
}

}  // namespace

// The index order of `titles` is the location numbering the other tests rely on: 0 is the left
// arm, 1 the left torso, 4 the right torso, 6 the centre torso and 7 the head.
TEST(CritLocationsPane, StoredGridsReadThroughThePropertyReader) {
    const char* titles[8] = {"Left Arm",    "Left Torso", "Left Leg",     "Right Leg",
                             "Right Torso", "Right Arm",  "Center Torso", "Head"};
    // Arms and torsos hold twelve slots, legs and head six.
    const int counts[8] = {12, 12, 6, 6, 12, 12, 12, 6};
    for (int loc = 0; loc < 8; ++loc) {
        // The fallback font {"X", 9} differs from the TitleFont expected below, so the check shows
        // the stored font, not the fallback, comes out of ReadFrom.
        const CritLocationProperties p =
            CritLocationProperties::ReadFrom(CritLocationsPane::StoredGridProperties(loc), CritFont{"X", 9});
        EXPECT_EQ(p.Title, titles[loc]);
        EXPECT_EQ(p.MaxSlots, counts[loc]);
        EXPECT_TRUE(p.TitleBold);
        EXPECT_EQ(p.SlotColor, 0xE0E0E0);
        EXPECT_EQ(p.TitleFont, (CritFont{"Liberation Sans", 8.25, true, false}));
    }
}

TEST(CritLocationsPane, BodyArrangementOfTheEightGrids) {
    ScriptedServicesFixture ui;
    DesignEditor ws;
    // Cleared before the pane is built, so the later check can only pass if building the pane
    // applies the stored properties over this setting.
    ws.CritLocation(7).SetTitleBold(false);
    CritLocationsPane pane(ws);
    pane.resize(900, 560);
    pane.show();
    // Lets the show and resize take effect, so geometry() below returns laid-out positions rather
    // than defaults.
    QApplication::processEvents();

    // Geometry is in the pane's coordinates, so boxes of different grids can be compared directly.
    auto box = [&](int loc) { return pane.GridWidget(loc)->geometry(); };
    for (int loc = 0; loc < 8; ++loc) {
        // Compares addresses: each widget draws the editor's own grid object, not a copy of it.
        EXPECT_EQ(&pane.GridWidget(loc)->Grid(), &ws.CritLocation(loc));
        EXPECT_EQ(ws.CritLocation(loc).MyLoc(), loc);
        // The labels cover slots 0 through UpperBound inclusive, hence the + 1; a 12-slot location
        // has 12 labels.
        EXPECT_EQ(ws.CritLocation(loc).LabelCount(), ws.Slots(loc).UpperBound() + 1);
    }
    EXPECT_TRUE(ws.CritLocation(7).TitleBold());  // the stored title style is read
    EXPECT_EQ(ws.CritLocation(6).Title(), "Center Torso");
    // Arms outside, side torsos next to them, head over the centre torso between them.
    EXPECT_LT(box(0).right(), box(1).left());
    // Together with the checks around it this fixes the left-to-right order 0, 1, 7, 4, 5; strict
    // less-than also means neighbouring boxes never overlap.
    EXPECT_LT(box(1).right(), box(7).left());
    EXPECT_LT(box(7).right(), box(4).left());
    EXPECT_LT(box(4).right(), box(5).left());
    EXPECT_LT(box(7).bottom(), box(6).top());
    // The centre torso shares the head's left edge, so it sits directly under it.
    EXPECT_EQ(box(6).left(), box(7).left());
    // Legs below the torsos.
    EXPECT_GT(box(2).top(), box(1).bottom());
    EXPECT_GT(box(3).top(), box(4).bottom());
    // Each leg lines up with the side torso above it.
    EXPECT_EQ(box(2).left(), box(1).left());
    EXPECT_EQ(box(3).left(), box(4).left());
}

TEST(CritLocationsPane, GridSignalsArePassedOnWithTheLocation) {
    ScriptedServicesFixture ui;
    DesignEditor ws;
    CritLocationsPane pane(ws);
    pane.resize(900, 560);
    pane.show();
    QApplication::processEvents();
    int location = -1, index = -1;
    // The pane adds the grid's location to the widget's slot index before re-emitting.
    QObject::connect(&pane, &CritLocationsPane::SlotDoubleClick, [&](int loc, int i) {
        location = loc;
        index = i;
    });
    MechCritLocationWidget* head = pane.GridWidget(7);
    // SlotPixelRect is in the widget's own coordinates; its centre is the local position and
    // mapToGlobal supplies the matching screen position the event also needs.
    const QPoint at = head->SlotPixelRect(3).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), head->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the connected lambda has already filled `location` and
    // `index` when the checks run.
    QApplication::sendEvent(head, &dbl);
    EXPECT_EQ(location, 7);
    EXPECT_EQ(index, 3);
}

TEST(CritLocationsPane, LooksLikeADesign) {
    ScriptedServicesFixture ui;
    DesignEditor ws;
    LocationSlots& la = ws.Slots(0);
    Lay(la, 0, 1, "Shoulder", "-1", true);
    Lay(la, 1, 1, "Upper Arm Actuator", "-1", true);
    // Passing weapon as true flags these three slots as one weapon run with id "3", unlike the
    // fixed parts laid above.
    Lay(la, 2, 3, "PPC", "3", false, true);
    Lay(ws.Slots(1), 0, 3, "Engine", "cEng0", true);
    Lay(ws.Slots(1), 3, 2, "Ammo (AC/20)", "4", false, true);
    Lay(ws.Slots(4), 0, 3, "Engine", "cEng0", true);
    Lay(ws.Slots(4), 3, 10, "AC/20", "5", false, true);
    Lay(ws.Slots(6), 0, 3, "Engine", "cEng0", true);
    Lay(ws.Slots(6), 3, 4, "Gyro", "cG0", true);
    // The centre torso is filled end to end: engine in 0-2, gyro in 3-6, engine again in 7-9 and
    // one heat sink each in 10 and 11.
    Lay(ws.Slots(6), 7, 3, "Engine", "cEng0", true);
    Lay(ws.Slots(6), 10, 1, "Heat Sink", "cHS0");
    Lay(ws.Slots(6), 11, 1, "Heat Sink", "cHS1");
    Lay(ws.Slots(7), 0, 1, "Life Support", "-1", true);
    // Head slot 1 is left empty between the life support and the cockpit.
    Lay(ws.Slots(7), 2, 1, "Cockpit", "cCP0", true);
    // Marks the first PPC slot in the left arm as armoured, so that colour shows in the picture.
    ws.Slots(0).SlotArmored(2, true);
    // Built after the slots are laid; the colours are then set on every grid and
    // RefreshCrits(true) is called so the labels pick the new colours up.
    CritLocationsPane pane(ws);
    for (int loc = 0; loc < 8; ++loc) {
        MechCritLocation& g = ws.CritLocation(loc);
        g.SlotColorNormal(0xC0FFC0);
        g.SlotColorLocked(0xA0A0A0);
        g.SlotColorLocLocked(0x80C0FF);
        g.SlotColorArmored(0xFFC080);
        g.SlotColorHilited(0x00FFFF);
        g.SlotColorInactive(0xFFFFFF);
        g.SetBackColor(0xF0F0F0);
        g.RefreshCrits(true);
    }
    // Highlights the AC/20 by its item id; of the torsos only location 4 has a weapon-flagged run,
    // which is why one bracket is expected there and none in the centre torso.
    ws.CritLocation(4).HiliteWeapon("5");
    pane.resize(900, 560);
    pane.show();
    QApplication::processEvents();
    const QImage image = pane.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Written next to the built binaries only for a look; nothing compares the picture.
    image.save(QStringLiteral("%1/crit_locations_pane.png").arg(BuiltBinFolder()));
    EXPECT_EQ(ws.CritLocation(4).Brackets().size(), 1u);
    EXPECT_EQ(ws.CritLocation(6).Brackets().size(), 0u);
}
