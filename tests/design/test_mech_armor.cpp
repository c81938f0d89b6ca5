// Armor points and tonnage, patchwork armor, damage, CASE and actuator state.

#include "DesignFixture.h"
#include "rules/CostConstants.h"

namespace {

class MechArmor : public DesignFixture {};

// Standard armor here is 16 points per ton, rounded up to the half ton: 100 points are 6.25 and
// become 6.5 tons, and 6.5 × 16 = 104 leaves 4 free points. Fractional accounting keeps 6.25 with
// none free, and 97 points stay 6.0625, kept to two places as 6.06. Zero points weigh nothing and
// leave nothing free.
TEST_F(MechArmor, SingleTypeTonnageAndFreePoints) {
    struct Case {
        qint16 armorType, techBase;
        int points;
        bool fractional;
        double tons;
        qint16 free;
    } cases[] = {
        {0, 0, 100, false, 6.5, 4}, {0, 0, 100, true, 6.25, 0}, {0, 0, 96, false, 6.0, 0},
        {0, 0, 97, false, 6.5, 7},  {1, 0, 108, false, 6.0, 0}, {0, 0, 0, false, 0.0, 0},
        {6, 0, 40, false, 5.0, 0},  {1, 1, 100, false, 5.5, 6}, {0, 0, 97, true, 6.06, 0},
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 50, 4, c.techBase);
        m.SetFractionalAccounting(c.fractional);
        m.SetArmorType(c.armorType);
        // Spread the points over the head and the center torso front and rear.
        const int head = std::min(c.points, 9);
        // Location 7 (the head) is capped at 9 points. Location 6 takes half of the rest, and
        // location 10 takes the other half plus any odd point: 100 points become 9, 45 and 46.
        m.SetArmor(7, static_cast<qint16>(head));
        m.SetArmor(6, static_cast<qint16>((c.points - head) / 2));
        m.SetArmor(10, static_cast<qint16>(c.points - head - (c.points - head) / 2));
        SCOPED_TRACE(testing::Message() << "type " << c.armorType << " points " << c.points);
        EXPECT_EQ(m.ArmorPoints(), c.points);
        EXPECT_DOUBLE_EQ(m.ArmorTonnage(), c.tons);
        EXPECT_EQ(m.ArmorFree(), c.free);
        // None of these single-type designs reports hardened patchwork.
        EXPECT_FALSE(m.PatchworkHardend());
    }
}

// Rear armor written through SetArmor counts in the points and tonnage at once, with no separate
// recalculation call; 16 standard points are exactly one ton.
TEST_F(MechArmor, RearArmorChangesTotalsAtOnce) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArmor(8, 16);
    EXPECT_EQ(m.ArmorPoints(), 16);
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 1.0);
    EXPECT_EQ(m.GetRearArmorForFront(1), 16);
}

// There is no SetUpDesign, so the getter reads the stored array directly. Location 8 is the rear
// of 1, 9 the rear of 4 and 10 the rear of 6; every other location has no rear and gives 0.
TEST_F(MechArmor, RearArmorForFront) {
    Mech m;
    for (qint16 loc = 0; loc < 11; ++loc) m.Fields().Armor[loc] = static_cast<qint16>(100 + loc);
    EXPECT_EQ(m.GetRearArmorForFront(1), 108);
    EXPECT_EQ(m.GetRearArmorForFront(4), 109);
    EXPECT_EQ(m.GetRearArmorForFront(6), 110);
    for (qint16 loc : {0, 2, 3, 5, 7, 8, 10}) EXPECT_EQ(m.GetRearArmorForFront(loc), 0) << loc;
}

TEST_F(MechArmor, PatchworkTotalsRoundPerType) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArmorType(7);
    // 40 points of Standard in two locations, 30 of Ferro-Fibrous elsewhere.
    m.SetPatchworkArmorType(1, 0);
    m.SetPatchworkArmorType(4, 0);
    m.SetPatchworkArmorType(6, 1);
    m.SetArmor(1, 20);
    m.SetArmor(4, 20);
    m.SetArmor(6, 30);
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 4.5);  // 2.5 + 1.67 read as 1.7, up to 2.0
    EXPECT_EQ(m.ArmorFree(), 0);
    EXPECT_EQ(m.ArmorPoints(), 70);
    // Cost is priced per type on each type's rounded tonnage, 2.5 tons of Standard and 2.0 of
    // Ferro-Fibrous, not on the 4.5 total.
    EXPECT_EQ(m.PatchworkArmorCost(),
              qint32(2.5 * Costs().ArmorStandardPerTon + 2.0 * Costs().ArmorFerroFibrousPerTon));

    // Rounded once per type over all its locations, not location by location.
    Mech split;
    SetUpDesign(split, 50, 4);
    split.SetArmorType(7);
    split.SetArmor(1, 9);
    split.SetArmor(4, 9);  // 18 / 16 = 1.125 -> 1.1 -> 1.5 (per location it would be 2 x 1.0)
    EXPECT_DOUBLE_EQ(split.ArmorTonnage(), 1.5);

    // Fractional accounting drops the half-ton step, so 18 / 16 = 1.125 is kept to two places as
    // 1.13.
    split.SetFractionalAccounting(true);
    EXPECT_DOUBLE_EQ(split.ArmorTonnage(), 1.13);
}

TEST_F(MechArmor, PatchworkHardenedFlag) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArmorType(7);
    // Patch type 6 in location 0 sets the hardened flag, and its 8 points weigh 1.0 ton here.
    m.SetPatchworkArmorType(0, 6);
    m.SetArmor(0, 8);
    EXPECT_TRUE(m.PatchworkHardend());
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 1.0);
    m.SetPatchworkArmorType(0, 4);
    EXPECT_FALSE(m.PatchworkHardend());
    m.SetPatchworkArmorType(0, 6);
    // The flag also depends on the design's own type being 7. Switching to 0 clears it, although
    // location 0 still holds patch type 6.
    m.SetArmorType(0);
    EXPECT_FALSE(m.PatchworkHardend());
}

TEST_F(MechArmor, PatchworkReachesHighTypes) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArmorType(7);
    // Type 9's 16 points weigh 1.0 ton and are priced at the stealth rate. With the 1.5 tons of
    // type 8, the total is 2.5.
    m.SetPatchworkArmorType(2, 9);
    m.SetArmor(2, 16);
    m.SetPatchworkArmorType(3, 8);
    m.SetArmor(3, 24);  // Clan-grade ferro on an Inner Sphere chassis: 24 / 19.2 = 1.25 -> 1.3 -> 1.5
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 2.5);
    EXPECT_EQ(m.PatchworkArmorCost(),
              qint32(Costs().ArmorStealthPerTon + 1.5 * Costs().ArmorFerroFibrousPerTon));
}

TEST_F(MechArmor, PatchworkTypeWithoutPointsPerTonFails) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetArmorType(7);
    m.SetArmor(0, 10);
    // Patch type 7 is the type the design itself uses for patchwork and has no points-per-ton
    // value, so setting it for a location throws domain_error.
    EXPECT_THROW(m.SetPatchworkArmorType(0, 7), std::domain_error);
    EXPECT_EQ(m.GetPatchworkArmorType(0), 7);  // stored before the failure
}

// Tech base 0 charges 0.5 for a location set to 1 and 1.0 for a 2, while tech base 1 charges
// nothing for a 1 and 0.5 for a 2. Tech base 4 follows the second pattern (0.5 + 0.5 + 0 = 1.0),
// and tech base 3 follows the first (1.0 + 0.5 = 1.5).
TEST_F(MechArmor, CaseTonnageByTechBase) {
    struct Case {
        qint16 techBase;
        qint16 lt, rt, ct;
        double tons;
    } cases[] = {
        {0, 1, 1, 0, 1.0}, {1, 1, 1, 0, 0.0}, {0, 0, 2, 0, 1.0},
        {1, 0, 2, 0, 0.5}, {4, 2, 2, 1, 1.0}, {3, 2, 1, 0, 1.5},
    };
    for (const Case& c : cases) {
        Mech m;
        m.SetTechBase(c.techBase);
        m.SetCase(1, c.lt);
        m.SetCase(4, c.rt);
        m.SetCase(6, c.ct);
        EXPECT_DOUBLE_EQ(m.CASETonnage(), c.tons) << "tech " << c.techBase;
    }
}

// Every SetCase recomputes the CASE tonnage, even when the value does not change, so the forced 7
// is replaced by 0.5 for one location at the default tech base.
TEST_F(MechArmor, CaseWriteRecomputesEvenWhenUnchanged) {
    Mech m;
    m.SetCase(1, 1);
    m.Fields().CASETonnage = 7;
    m.SetCase(1, 1);
    EXPECT_DOUBLE_EQ(m.CASETonnage(), 0.5);
}

// Every arm actuator starts present. The damage and destroyed-location setters only store their
// values, so the armor total stays 0 after 4 points of armor damage.
TEST_F(MechArmor, ActuatorsAndDamageAreStoredOnly) {
    Mech m;
    for (qint16 a = 0; a < 4; ++a) {
        EXPECT_TRUE(m.GetLAActuator(a));
        EXPECT_TRUE(m.GetRAActuator(a));
    }
    m.SetLAActuator(3, false);
    EXPECT_FALSE(m.GetLAActuator(3));
    EXPECT_TRUE(m.GetLAActuator(2));
    EXPECT_TRUE(m.GetRAActuator(3));

    m.SetArmorDamage(10, 4);
    m.SetPermArmorDamage(8, 2);
    m.SetInternalDamage(7, 3);
    m.SetPermInternalDamage(0, 1);
    m.SetDestroyLocStatus(4, true);
    EXPECT_EQ(m.GetArmorDamage(10), 4);
    EXPECT_EQ(m.GetPermArmorDamage(8), 2);
    EXPECT_EQ(m.GetIntDamage(7), 3);
    EXPECT_EQ(m.GetPermIntDamage(0), 1);
    EXPECT_TRUE(m.IsLocDestroyed(4));
    EXPECT_FALSE(m.IsLocDestroyed(3));
    EXPECT_EQ(m.ArmorPoints(), 0);
}

// Armor and patchwork take locations 0 to 10, CASE stops below 7, internal damage and destroyed
// status stop below 8, and actuators stop below 4. Each out-of-range index throws out_of_range,
// SetArmor included.
TEST_F(MechArmor, IndexesOutsideTheArraysFail) {
    Mech m;
    EXPECT_THROW(m.GetArmor(11), std::out_of_range);
    EXPECT_THROW(m.GetArmor(-1), std::out_of_range);
    EXPECT_THROW(m.GetCASE(7), std::out_of_range);
    EXPECT_THROW(m.GetIntDamage(8), std::out_of_range);
    EXPECT_THROW(m.SetArmor(11, 1), std::out_of_range);
    EXPECT_THROW(m.GetLAActuator(4), std::out_of_range);
    EXPECT_THROW(m.IsLocDestroyed(8), std::out_of_range);
    EXPECT_THROW(m.GetPatchworkArmorType(11), std::out_of_range);
}

}  // namespace
