// Counting the armored slots of the grids into the design: every armored slot once, an
// armored cockpit slot once more for the tonnage.

#include <gtest/gtest.h>

#include "design/ArmoredSlotCount.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"

namespace {

TEST(ArmoredSlotCountTest, CockpitSlotWeighsAFullTon) {
    Mech mech;
    mech.Slots(LocLeftArm).SlotArmored(3, true);
    mech.Slots(LocRightTorso).SlotArmored(0, true);
    CountArmoredSlots(mech);
    EXPECT_EQ(mech.ArmoredSlots(), 2);
    EXPECT_DOUBLE_EQ(mech.Fields().ArmoredCompTonnage, 1.0);

    mech.Slots(LocHead).SlotArmored(2, true);  // the cockpit slot
    CountArmoredSlots(mech);
    EXPECT_EQ(mech.ArmoredSlots(), 3);
    EXPECT_EQ(mech.Fields().ArmoredSlotsForTonnage, 4);
    EXPECT_DOUBLE_EQ(mech.Fields().ArmoredCompTonnage, 2.0);
}

TEST(ArmoredSlotCountTest, TorsoMountedCockpitCountsItsCentreTorsoSlots) {
    Mech mech;
    mech.SetCockpitType(CockpitTorsoMounted);
    LocationSlots& ct = mech.Slots(LocCenterTorso);
    ct.ChangeCrit("Torso-Mounted Cockpit", 3, false, true, true, true, true, "-1");
    ct.ChangeCrit("Torso-Mounted Cockpit", 4, false, true, true, true, false, "-1");
    mech.Slots(LocHead).SlotArmored(2, true);  // not the cockpit of this design
    CountArmoredSlots(mech);
    EXPECT_EQ(mech.ArmoredSlots(), 2);
    EXPECT_EQ(mech.Fields().ArmoredSlotsForTonnage, 3);
}

}  // namespace
