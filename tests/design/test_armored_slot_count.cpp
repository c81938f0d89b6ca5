// Counting the armored slots of the grids into the design: every armored slot once, an
// armored cockpit slot once more for the tonnage.

#include <gtest/gtest.h>

#include "design/ArmoredSlotCount.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {

TEST(ArmoredSlotCountTest, CockpitSlotWeighsAFullTon) {
    DesignEditor ws;
    Mech& mech = ws.CurrentMech();
    ws.CritLocation(LocLeftArm).SlotArmored(3, true);
    ws.CritLocation(LocRightTorso).SlotArmored(0, true);
    CountArmoredSlots(ws, mech);
    EXPECT_EQ(mech.ArmoredSlots(), 2);
    EXPECT_DOUBLE_EQ(mech.Fields().ArmoredCompTonnage, 1.0);

    ws.CritLocation(LocHead).SlotArmored(2, true);  // the cockpit slot
    CountArmoredSlots(ws, mech);
    EXPECT_EQ(mech.ArmoredSlots(), 3);
    EXPECT_EQ(mech.Fields().ArmoredSlotsForTonnage, 4);
    EXPECT_DOUBLE_EQ(mech.Fields().ArmoredCompTonnage, 2.0);
}

TEST(ArmoredSlotCountTest, TorsoMountedCockpitCountsItsCentreTorsoSlots) {
    DesignEditor ws;
    Mech& mech = ws.CurrentMech();
    mech.SetCockpitType(CockpitTorsoMounted);
    MechCritLocation& ct = ws.CritLocation(LocCenterTorso);
    ct.ChangeCrit("Torso-Mounted Cockpit", 3, false, true, true, true, true, "-1");
    ct.ChangeCrit("Torso-Mounted Cockpit", 4, false, true, true, true, false, "-1");
    ws.CritLocation(LocHead).SlotArmored(2, true);  // not the cockpit of this design
    CountArmoredSlots(ws, mech);
    EXPECT_EQ(mech.ArmoredSlots(), 2);
    EXPECT_EQ(mech.Fields().ArmoredSlotsForTonnage, 3);
}

}  // namespace
