// The headless design workspace: a design, its grids, its unplaced items and the window
// services the design calls back.

#include "DesignFixture.h"
#include "design/DesignWorkspace.h"

namespace {

class DesignWorkspaceTest : public DesignFixture {};

TEST_F(DesignWorkspaceTest, DesignIsBoundToTheWorkspaceWindow) {
    DesignWorkspace ws;
    EXPECT_EQ(ws.CurrentMech().ParentWindow(), &ws.Window());
    EXPECT_EQ(&ws.CritLocation(7), &ws.Window().CritLocation(7));
    EXPECT_EQ(ws.CritLocation(7).MaxSlots(), 6);
    EXPECT_EQ(ws.UnallocatedItems().RowCount(), 0);
    EXPECT_TRUE(ws.IsSaved());
}

TEST_F(DesignWorkspaceTest, DesignReadsItsGridsThroughTheServices) {
    DesignWorkspace ws;
    Mech& m = ws.CurrentMech();
    m.SetHSType(1);
    m.SetHSCount(12);
    for (int s = 0; s < 6; ++s)
        ws.CritLocation(4).ChangeCrit("Double Heat Sink", s, false, true, false, true, false,
                                      QString("cHS%1").arg(s / 3));
    m.SetDestroyLocStatus(4, true);
    EXPECT_EQ(m.HSDestroyed(), 2);

    // Another workspace has grids of its own.
    DesignWorkspace other;
    other.CurrentMech().SetHSType(1);
    other.CurrentMech().SetDestroyLocStatus(4, true);
    EXPECT_EQ(other.CurrentMech().HSDestroyed(), 0);
}

TEST_F(DesignWorkspaceTest, CentralRefreshRecomputesTonnagesAndClearsSaved) {
    DesignWorkspace ws;
    Mech& m = ws.CurrentMech();
    SetUpDesign(m, 55, 5);
    m.SetEngineType(1);
    m.SetGyroType(0);
    m.SetISType(1);
    m.SetHSType(1);
    m.SetHSCount(12);
    m.SetJumping(5);
    m.SetArmor(6, 32);
    m.SetArmor(10, 16);
    Add(m, kMediumLaser);
    Add(m, kLargeLaser);
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 0.0);  // write accessors do not total

    // The refresh the design would call through its window.
    m.ParentWindow()->UpdateAllTonnages();
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 30.5);
    EXPECT_DOUBLE_EQ(m.FreeTonnage(), 24.5);
    EXPECT_FALSE(ws.IsSaved());
}

TEST_F(DesignWorkspaceTest, ReplaceMechStartsAFreshBoundDesign) {
    DesignWorkspace ws;
    ws.CurrentMech().SetMechName("Old");
    ws.CritLocation(0).ChangeCrit("Medium Laser", 3, true, false, false, true, false, "1");
    ws.UnallocatedItems().AddRow({2, "Jump Jet", 1, "cJJ"});

    Mech& fresh = ws.ReplaceMech();
    EXPECT_EQ(&fresh, &ws.CurrentMech());
    EXPECT_EQ(fresh.MechName(), QString());
    EXPECT_EQ(fresh.ParentWindow(), &ws.Window());
    EXPECT_EQ(ws.CritLocation(0).SlotItemID(3), "-1");
    EXPECT_EQ(ws.CritLocation(0).MaxSlots(), 12);
    EXPECT_EQ(ws.UnallocatedItems().RowCount(), 0);

    // The refresh now works on the new design.
    SetUpDesign(fresh, 20, 6);
    ws.UpdateAllTonnages();
    EXPECT_GT(fresh.TotalTonnage(), 0.0);
}

}  // namespace
