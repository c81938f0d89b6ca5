// Chassis tonnages, the full recalculation and the total.

#include "DesignFixture.h"

namespace {

class MechTonnage : public DesignFixture {};

// Rating is tonnage times walking: 50 x 4 = 200 and 100 x 3 = 300. Engine heat sinks are rating /
// 25, floored: 200 -> 8, 210 -> 8, 300 -> 12. Gyro weight is rating / 100 rounded up, then scaled
// by type: x1.5, x2 and x0.5 for types 1 to 3. So 210 -> 3 gives 4.5, 6.0 and 1.5.
TEST_F(MechTonnage, EngineRatingHeatSinksInEngineAndGyro) {
    struct Case {
        qint16 tonnage, walking, gyro;
        qint16 rating, hsInEngine;
        double gyroTons;
    } cases[] = {
        {50, 4, 0, 200, 8, 2.0}, {50, 4, 1, 200, 8, 3.0}, {50, 4, 2, 200, 8, 4.0},
        {50, 4, 3, 200, 8, 1.0}, {70, 3, 0, 210, 8, 3.0}, {70, 3, 1, 210, 8, 4.5},
        {70, 3, 2, 210, 8, 6.0}, {70, 3, 3, 210, 8, 1.5}, {100, 3, 0, 300, 12, 3.0},
    };
    for (const Case& c : cases) {
        Mech m;
        m.SetGyroType(c.gyro);
        SetUpDesign(m, c.tonnage, c.walking);
        SCOPED_TRACE(testing::Message() << c.tonnage << "t walk " << c.walking << " gyro " << c.gyro);
        EXPECT_EQ(m.EngineRating(), c.rating);
        EXPECT_EQ(m.HSInEngine(), c.hsInEngine);
        EXPECT_DOUBLE_EQ(m.GyroTonnage(), c.gyroTons);
    }
}

// Type 11 drops the count to 0, and type 13 on the same rating gives 8 again. The in-engine count
// is recomputed on each engine type write.
TEST_F(MechTonnage, IceEngineHoldsNoHeatSinks) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetEngineType(11);
    EXPECT_TRUE(m.IsLowtech());
    EXPECT_EQ(m.HSInEngine(), 0);
    m.SetEngineType(13);
    EXPECT_EQ(m.HSInEngine(), 8);
}

TEST_F(MechTonnage, EngineWeightByTypeAndAccounting) {
    // Rating 300 (100 tons, walking 3): table weight 19.0; rating 405 (81 tons, walking 5).
    struct Case {
        qint16 tonnage, walking, engine;
        bool fractional;
        double tons;
    } cases[] = {
        {100, 3, 0, false, 19.0}, {100, 3, 1, false, 9.5},   {100, 3, 2, false, 6.5},
        {100, 3, 6, false, 28.5}, {100, 3, 11, false, 38.0}, {100, 3, 13, false, 14.5},
        {100, 3, 9, false, 9.5},  {100, 3, 10, false, 6.5},  {100, 3, 3, false, 19.0},
        {100, 3, 2, true, 6.33},  {100, 3, 13, true, 14.25}, {100, 3, 1, true, 9.5},
        {81, 5, 3, false, 56.5},  {81, 5, 4, false, 28.5},   {81, 5, 4, true, 28.25},
        {81, 5, 0, false, 100.0},
    };
    // These are ratios of the 19.0 table weight at rating 300. Types 1 and 9 give half (9.5).
    // Types 2 and 10 give a third: 6.33 when fractional, rounded up to 6.5 otherwise. Type 6 gives
    // x1.5, type 11 x2, and type 13 x0.75: 14.25 fractional, 14.5 otherwise. At rating 405, type 4
    // is half of type 3 (56.5 / 2 = 28.25, up to 28.5).
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, c.tonnage, c.walking);
        m.SetFractionalAccounting(c.fractional);
        m.SetEngineType(c.engine);
        SCOPED_TRACE(testing::Message() << "engine " << c.engine << " rating " << m.EngineRating()
                                        << (c.fractional ? " fractional" : ""));
        EXPECT_DOUBLE_EQ(m.EngineTonnage(), c.tons);
    }
}

TEST_F(MechTonnage, SuperchargerFollowsEngine) {
    Mech m;
    SetUpDesign(m, 100, 3);
    m.SetEngineType(1);  // 9.5 tons
    m.SetSupercharger(true);
    EXPECT_DOUBLE_EQ(m.SuperchargerTonnage(), 1.0);  // 0.95 up to the half ton
    m.SetFractionalAccounting(true);
    m.ReCalcAllTonnages();
    EXPECT_DOUBLE_EQ(m.SuperchargerTonnage(), 0.95);
    m.SetSupercharger(false);
    EXPECT_DOUBLE_EQ(m.SuperchargerTonnage(), 0.0);
}

// With engine 0, each sink beyond ten weighs one ton (15 -> 5.0). Below ten the result is not
// clamped, so 8 sinks weigh -2.0. Engines 11 and 12 get no free sinks (10 -> 10.0, 3 -> 3.0). Type
// 2 at 12 sinks gives 6.0, and type 7 gives 0.0.
TEST_F(MechTonnage, HeatSinkWeights) {
    struct Case {
        qint16 engine, hsType, count;
        double tons;
    } cases[] = {
        {0, 0, 10, 0.0}, {0, 1, 10, 0.0}, {0, 2, 12, 6.0}, {11, 0, 10, 10.0},
        {0, 0, 8, -2.0}, {0, 1, 15, 5.0}, {12, 1, 3, 3.0}, {0, 7, 15, 0.0},
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 50, 4);
        m.SetEngineType(c.engine);
        m.SetHSType(c.hsType);
        m.SetHSCount(c.count);
        SCOPED_TRACE(testing::Message() << "engine " << c.engine << " type " << c.hsType << " x" << c.count);
        EXPECT_DOUBLE_EQ(m.HSTonnage(), c.tons);
    }
}

// Types 0 to 4 each map to the fixed weight at the same position in the table.
TEST_F(MechTonnage, CockpitWeights) {
    const double tons[] = {3.0, 6.0, 2.0, 4.0, 3.0};
    for (qint16 type = 0; type < 5; ++type) {
        Mech m;
        m.SetCockpitType(type);
        EXPECT_DOUBLE_EQ(m.CockpitTonnage(), tons[type]) << "type " << type;
    }
    Mech m;
    m.SetCockpitType(1);
    m.SetCockpitType(9);  // not a cockpit type: the weight stays
    EXPECT_DOUBLE_EQ(m.CockpitTonnage(), 6.0);
}

// For 55 tons, type 0 gives 5.5 and type 3 doubles it to 11.0. Types 1, 2 and 4 give 2.75, rounded
// up to 3.0 unless fractional. Mech mod 3 doubles before any rounding: type 1 gives 5.5, not 6.0,
// and type 0 gives 11.0.
TEST_F(MechTonnage, InternalStructure) {
    struct Case {
        qint16 isType;
        bool utility, fractional;
        double tons;
    } cases[] = {
        {0, false, false, 5.5}, {1, false, false, 3.0}, {3, false, false, 11.0}, {1, true, false, 5.5},
        {1, false, true, 2.75}, {2, false, false, 3.0}, {4, false, false, 3.0},  {0, true, false, 11.0},
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 55, 5);
        m.SetFractionalAccounting(c.fractional);
        m.SetISType(c.isType);
        // The mod is written after the structure type, so its recompute applies the doubling to
        // the current type.
        if (c.utility) m.SetMechMod(3);
        SCOPED_TRACE(testing::Message() << "structure " << c.isType);
        EXPECT_DOUBLE_EQ(m.ISTonnage(), c.tons);
    }
}

// Type 0 gives 0.5 ton per jet at 55 tons (5 -> 2.5) and 1.0 per jet at 60 tons. Type 1 at 90 tons
// gives 4.0 per jet (3 -> 12.0). Type 2 matches type 0 here, and zero jets weigh nothing.
TEST_F(MechTonnage, JumpJets) {
    struct Case {
        qint16 tonnage, type, jumping;
        double tons;
    } cases[] = {{55, 0, 5, 2.5}, {60, 0, 4, 4.0}, {90, 1, 3, 12.0}, {55, 2, 5, 2.5}, {55, 0, 0, 0.0}};
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, c.tonnage, 4);
        m.SetJumpJetType(c.type);
        m.SetJumping(c.jumping);
        EXPECT_DOUBLE_EQ(m.JumpJetTonnage(), c.tons) << c.tonnage << "t type " << c.type;
    }
}

// Stored weight is tonnage / 20 for tech base 0 (55 -> 2.75) and tonnage / 25 for bases 1 and 4
// (55 -> 2.2). Without fractional accounting it becomes whole tons: 3.0, 2.0, and 1.0 for 10 tons.
// With it the quotient stays (2.75, 1.25), except that 20 tons on base 1 gives 1.0. MASCSize
// rounds halves up (2.5 -> 3, 1.5 -> 2). The whole-ton MASCTonnage gives 2 for both, so the two
// can differ.
TEST_F(MechTonnage, Masc) {
    struct Case {
        qint16 tonnage, techBase;
        bool fractional;
        double tons;
        qint16 size, wholeTons;
    } cases[] = {
        {55, 0, false, 3.0, 3, 3}, {55, 1, false, 2.0, 2, 2}, {55, 0, true, 2.75, 3, 3},
        {10, 0, false, 1.0, 1, 1}, {20, 1, true, 1.0, 1, 1},  {55, 4, false, 2.0, 2, 2},
        {25, 0, true, 1.25, 1, 1}, {30, 0, true, 1.5, 2, 2},  {50, 0, true, 2.5, 3, 2},
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, c.tonnage, 4, c.techBase);
        m.SetFractionalAccounting(c.fractional);
        m.SetMASC(true);
        SCOPED_TRACE(testing::Message() << c.tonnage << "t tech " << c.techBase);
        EXPECT_DOUBLE_EQ(m.Fields().MASCTonnage, c.tons);
        EXPECT_EQ(m.MASCSize(), c.size);
        EXPECT_EQ(m.MASCTonnage(), c.wholeTons);
    }
    // Turning MASC off zeroes both the size and the stored weight.
    Mech m;
    SetUpDesign(m, 55, 4);
    m.SetMASC(true);
    m.SetMASC(false);
    EXPECT_EQ(m.MASCSize(), 0);
    EXPECT_DOUBLE_EQ(m.Fields().MASCTonnage, 0.0);
}

// Weight counts per armed arm: type 1 on one arm gives 4.0, type 4 gives 3.0 per arm, and type 2
// gives 4.0 per arm. Size stays 4 whether one or two arms carry the weapon. Type 0 has no size,
// and type 3 keeps size 4 with neither arm set.
TEST_F(MechTonnage, PhysicalWeapons) {
    struct Case {
        qint16 type;
        bool left, right;
        double tons;
        qint16 size;
    } cases[] = {
        {1, true, false, 4.0, 4}, {4, true, true, 6.0, 4}, {4, false, true, 3.0, 4},
        {2, true, true, 8.0, 4},  {0, true, true, 0.0, 0}, {3, false, false, 0.0, 4},
    };
    for (const Case& c : cases) {
        Mech m;
        SetUpDesign(m, 55, 4);
        m.SetPhysicalType(c.type);
        m.SetLAPhysical(c.left);
        m.SetRAPhysical(c.right);
        SCOPED_TRACE(testing::Message() << "physical " << c.type);
        EXPECT_DOUBLE_EQ(m.PhysicalTonnage(), c.tons);
        EXPECT_EQ(m.PhysicalSize(), c.size);
    }
}

// Mod 1 makes a LAM weighing 5.0 at 50 tons. Mod 3 clears that weight and doubles structure. Mod 2
// brings structure back to the standard value, so each mod write recomputes both.
TEST_F(MechTonnage, LandAirMechAndModifications) {
    Mech m;
    SetUpDesign(m, 50, 5);
    m.SetMechMod(1);
    EXPECT_TRUE(m.IsLAM());
    EXPECT_DOUBLE_EQ(m.LAMTonnage(), 5.0);
    const double standardIS = m.ISTonnage();
    m.SetMechMod(3);
    EXPECT_FALSE(m.IsLAM());
    EXPECT_TRUE(m.IsUtility());
    EXPECT_DOUBLE_EQ(m.LAMTonnage(), 0.0);
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 2 * standardIS);
    EXPECT_EQ(m.MechMod(), 3);
    m.SetMechMod(2);
    EXPECT_TRUE(m.IsOmniMech());
    EXPECT_FALSE(m.IsUtility());
    EXPECT_DOUBLE_EQ(m.ISTonnage(), standardIS);
    EXPECT_EQ(m.MechMod(), 2);
}

TEST_F(MechTonnage, FractionalAccountingRecomputesOnlyOnChange) {
    Mech m;
    SetUpDesign(m, 100, 3);
    m.SetEngineType(2);
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 6.5);
    // A stale stored value shows whether the write recalculated.
    m.Fields().EngineTonnage = 99;
    // Writing the unchanged false value skips the recalculation and keeps the stale 99. The real
    // change to true recomputes 19 / 3, kept at 6.33.
    m.SetFractionalAccounting(false);
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 99.0);
    m.SetFractionalAccounting(true);
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 6.33);
}

TEST_F(MechTonnage, TotalAndFreeTonnage) {
    // Only the fields set here carry weight: the total reads the stored component tonnages.
    struct Case {
        double engine, cockpit, armor;
        double total, free;
    } cases[] = {
        {43.0 - 1e-12, 3.0, 0.0, 46.0, 4.0},  // misses 46 only by floating-point error
        {47.5, 3.0, 0.0, 50.5, -0.5},
        {1.0 / 3.0, 3.0, 0.0, 3.33, 46.67},
        {10.0, 3.0, 2.25, 15.25, 34.75},
    };
    // The total is kept to hundredths with no half-ton rounding. 46 - 1e-12 reads as 46.0, 1/3 + 3
    // as 3.33, and 15.25 stays 15.25. Free tonnage is 50 minus the total, negative when over
    // weight.
    for (const Case& c : cases) {
        Mech m;
        m.Fields().Tonnage = 50;
        m.Fields().EngineTonnage = c.engine;
        m.Fields().CockpitTonnage = c.cockpit;
        m.Fields().ArmorTonnage = c.armor;
        m.Fields().PodTonnage = 7.0;  // not part of the sum
        m.CalcTotalTonnage();
        EXPECT_DOUBLE_EQ(m.TotalTonnage(), c.total);
        EXPECT_DOUBLE_EQ(m.FreeTonnage(), c.free);
    }
}

TEST_F(MechTonnage, FullRecalculationSumsEveryComponent) {
    Mech m;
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
    m.ReCalcAllTonnages();
    m.CalcTotalTonnage();
    // Engine rating 275: 15.5 table tons, XL 7.75 -> 8.0; gyro 3; structure 3.0 (2.75 up);
    // sinks 2.0; jets 2.5; armor 48 points 3.0; weapons 6.0; cockpit 3.0.
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 8.0);
    EXPECT_DOUBLE_EQ(m.GyroTonnage(), 3.0);
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 3.0);
    EXPECT_DOUBLE_EQ(m.HSTonnage(), 2.0);
    EXPECT_DOUBLE_EQ(m.JumpJetTonnage(), 2.5);
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 3.0);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 6.0);
    // 8 + 3 + 3 + 2 + 2.5 + 3 + 6 + 3 = 30.5, leaving 55 - 30.5 = 24.5 free.
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 30.5);
    EXPECT_DOUBLE_EQ(m.FreeTonnage(), 24.5);
}

// The tonnage write recomputes structure (60 -> 6.0), rating (60 x 4 = 240) and MASC size (60 / 20
// = 3). The walking write recomputes rating 300 and its 19.0 engine.
TEST_F(MechTonnage, WritesRecomputeTheirDependentTonnage) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetMASC(true);
    m.SetISType(0);
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 5.0);
    m.SetTonnage(60);
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 6.0);
    EXPECT_EQ(m.EngineRating(), 240);
    EXPECT_EQ(m.MASCSize(), 3);
    m.SetWalking(5);
    EXPECT_EQ(m.EngineRating(), 300);
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 19.0);
    // A tech base change leaves MASC as it was until the full recalculation.
    m.SetTechBase(1);
    EXPECT_EQ(m.MASCSize(), 3);
    m.ReCalcAllTonnages();
    EXPECT_EQ(m.MASCSize(), 2);
}

// 20000 x 2 = 40000 is past the qint16 limit of 32767. The rating computation throws
// overflow_error instead of wrapping, while the tonnage write itself is accepted.
TEST_F(MechTonnage, EngineRatingOverflowFails) {
    Mech m;
    m.SetTonnage(20000);
    EXPECT_THROW(m.SetWalking(2), std::overflow_error);
}

}  // namespace
