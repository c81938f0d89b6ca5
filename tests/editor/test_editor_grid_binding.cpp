// Every grid of the editor is bound to the current design: the ammunition captions read
// the design that is open now, also right after it was replaced; the preference colours
// and the OmniMech lock reach the grids.

#include "design/DesignFixture.h"
#include "editor/DesignEditor.h"

namespace {

class EditorGridBinding : public DesignFixture {};

TEST_F(EditorGridBinding, GridsFollowTheCurrentDesign) {
    DesignEditor ws;
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ws.CritLocation(loc).MyMech(), &ws.CurrentMech()) << loc;

    auto layPartBin = [&](Mech& m) {
        SetUpDesign(m, 50, 4);
        m.SetFractionalAccounting(true);
        gWeapons[kLRMAmmo].shotsperton = 100;
        const qint16 id = Add(m, kLRMAmmo);
        m.AdjustAmmoLoad(id, 40);
        ws.Slots(1).ChangeCrit("LRM Ammo", 0, true, false, false, true, false, QString::number(id));
        ws.CritLocation(1).RefreshCrit(0);
    };
    layPartBin(ws.CurrentMech());
    EXPECT_EQ(ws.CritLocation(1).SlotText(0), "LRM Ammo (40 shots)");

    // Replacing the design binds the new one before the old one goes: the repaint of the
    // emptied grids reads the new design.
    Mech& fresh = ws.ReplaceDesign();
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ws.CritLocation(loc).MyMech(), &fresh) << loc;
    EXPECT_EQ(ws.CritLocation(1).SlotText(0), "Roll Again");
    layPartBin(fresh);
    EXPECT_EQ(ws.CritLocation(1).SlotText(0), "LRM Ammo (40 shots)");
    ws.NewDesigns().ResetLocationMechs();
    EXPECT_EQ(ws.GridMech(1), &fresh);
}

TEST_F(EditorGridBinding, GridsDrawTheSlotsOfTheDesignInPlace) {
    DesignEditor ws;
    ws.LoadNewDesign();
    Mech* before = &ws.CurrentMech();
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ws.CritLocation(loc).Slots(), &before->Slots(loc)) << loc;

    // The quad's front legs lose six slots each in the design; the grids follow.
    ws.CurrentMech().Slots(5).ChangeCrit("AC/20", 4, true, false, false, true, false, "9");
    ws.CurrentMech().Slots(5).ChangeCrit("AC/20", 5, true, false, false, true, false, "9");
    for (int i = 0; i < 6; ++i) ws.Slots(0).RemoveLastSlot();
    EXPECT_EQ(ws.CritLocation(0).MaxSlots(), 6);
    ASSERT_EQ(ws.CritLocation(5).Brackets().size(), 1u);
    EXPECT_EQ(ws.CritLocation(5).Brackets().front().firstSlot, 4);

    // A new design: every grid shows its slots, back at the full count, the old design's
    // bracket gone.
    ws.NewDesign();
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(ws.CritLocation(loc).Slots(), &ws.Slots(loc)) << loc;
        EXPECT_EQ(ws.CritLocation(loc).MaxSlots(), ws.Slots(loc).SlotCount()) << loc;
    }
    EXPECT_EQ(ws.CritLocation(0).MaxSlots(), 12);
    EXPECT_TRUE(ws.CritLocation(5).Brackets().empty());
    EXPECT_EQ(ws.CritLocation(0).SlotText(0), "Shoulder");
    ws.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS0");
    EXPECT_TRUE(ws.CritLocation(1).IsChanged());
}

TEST_F(EditorGridBinding, PreferenceColoursAndOmniLockReachTheGrids) {
    DesignEditor ws;
    gSettings.Normal = 0x112233;
    gSettings.Inactive = 0x445566;
    gSettings.FInactive = 0x000077;
    gSettings.LocationBackground = 0x0A0B0C;
    gSettings.LocationForeground = 0x0D0E0F;
    ws.UpdateCritColors(true);
    for (int loc = 0; loc < 8; ++loc) {
        const MechCritLocation& g = ws.CritLocation(loc);
        EXPECT_EQ(g.BackColor(), 0x0A0B0C);
        EXPECT_EQ(g.TitleForeColor(), 0x0D0E0F);
        EXPECT_EQ(g.Label(0)->backColor, 0x445566) << loc;  // every slot of a new design is empty
        EXPECT_EQ(g.Label(0)->foreColor, 0x000077) << loc;
    }
    ws.Omni().SetCritsOmniLocked(true);
    for (int loc = 0; loc < 8; ++loc) EXPECT_TRUE(ws.CritLocation(loc).IsOmniLocked()) << loc;
    ws.Omni().SetCritsOmniLocked(false);
    EXPECT_FALSE(ws.CritLocation(7).IsOmniLocked());
}

}  // namespace
