// The headless design workspace: a design, its eight grids and the unplaced rows.

#include "design/DesignFixture.h"
#include "editor/DesignEditor.h"

namespace {

class DesignWorkspaceTest : public DesignFixture {};

TEST_F(DesignWorkspaceTest, TheDesignReachesTheWorkspaceGrids) {
    DesignEditor ws;
    Mech& m = ws.CurrentMech();
    EXPECT_EQ(m.ParentWindow(), &ws);
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ws.Slots(loc).SlotCount(), LocationSlots::SlotCountOf(loc));
    EXPECT_THROW(ws.CritLocation(8), std::out_of_range);

    m.SetHSType(0);
    for (int s = 0; s < 3; ++s)
        ws.Slots(6).ChangeCrit("Heat Sink", s, false, true, false, true, false, QString("cHS%1").arg(s));
    m.SetDestroyLocStatus(6, true);
    EXPECT_EQ(m.HSDestroyed(), 3);
}

TEST_F(DesignWorkspaceTest, RefreshRecomputesTonnagesAndClearsTheSavedFlag) {
    DesignEditor ws;
    EXPECT_TRUE(ws.IsSaved());
    Mech& m = ws.CurrentMech();
    SetUpDesign(m, 20, 1);
    m.Fields().EngineType = 1;  // stored straight, as a file reader does: not yet recomputed
    ws.UpdateAllTonnages();
    EXPECT_FALSE(ws.IsSaved());
    // Rating 20: 0.5 tons, XL halves to 0.25 and rounds up to 0.5; structure 2.0, gyro 1,
    // cockpit 3.
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 0.5);
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 6.5);
    EXPECT_DOUBLE_EQ(m.FreeTonnage(), 13.5);
    EXPECT_EQ(m.Fields().MaxHeat, 2);  // running heat under the default preference
}

TEST_F(DesignWorkspaceTest, ReplacingTheDesignStartsClean) {
    DesignEditor ws;
    Mech& old = ws.CurrentMech();
    old.SetMechName("Old");
    ws.Slots(0).ChangeCrit("Medium Laser", 0, true, false, false, true, false, "0");
    ws.UnallocatedItems().AddRow({3, "Heat Sink", 1, "cHS"});
    ws.SetSaved(false);

    Mech& fresh = ws.ReplaceDesign();
    EXPECT_EQ(&fresh, &ws.CurrentMech());
    EXPECT_TRUE(fresh.MechName().isEmpty());
    EXPECT_EQ(fresh.ParentWindow(), &ws);
    EXPECT_EQ(ws.Slots(0).SlotItemID(0), QString("-1"));
    EXPECT_EQ(ws.UnallocatedItems().RowCount(), 0);
    EXPECT_TRUE(ws.IsSaved());
}

TEST_F(DesignWorkspaceTest, ReplacingTheDesignGivesBackRemovedSlots) {
    // A quad's arms and the limited-slots rule take slots off the ends of grids; a new
    // design starts again with every location's full, empty slot count.
    DesignEditor ws;
    LocationSlots& arm = ws.Slots(5);
    for (int i = 0; i < 6; ++i) arm.RemoveLastSlot();
    ASSERT_EQ(arm.UpperBound(), 5);
    ws.Slots(2).AddCrit("Hip", 6, false, false, true, true, false, "-1");
    ws.Slots(1).ChangeCrit("Medium Laser", 3, true, false, false, true, false, "0");
    ws.Slots(1).SlotRearMounted(3, true);
    ws.CritLocation(1).RefreshCrits();

    ws.ReplaceDesign();
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& grid = ws.Slots(loc);
        const int count = LocationSlots::SlotCountOf(loc);
        SCOPED_TRACE(testing::Message() << "location " << loc);
        EXPECT_EQ(grid.UpperBound(), count - 1);
        EXPECT_EQ(grid.SlotCount(), count);
        for (int s = 0; s < count; ++s) {
            ASSERT_NE(grid.SlotAt(s), nullptr);
            EXPECT_FALSE(grid.TSlotActive(s));
            EXPECT_EQ(grid.SlotItemID(s), QString("-1"));
            EXPECT_EQ(ws.CritLocation(loc).SlotText(s), QString("Roll Again"));
        }
    }
}

TEST_F(DesignWorkspaceTest, WorkspacesAreIndependent) {
    DesignEditor a;
    DesignEditor b;
    a.Slots(4).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS0");
    a.CurrentMech().SetDestroyLocStatus(4, true);
    b.CurrentMech().SetDestroyLocStatus(4, true);
    EXPECT_EQ(a.CurrentMech().HSDestroyed(), 1);
    EXPECT_EQ(b.CurrentMech().HSDestroyed(), 0);
}

}  // namespace
