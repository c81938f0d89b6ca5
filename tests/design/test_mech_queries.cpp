// Design queries (ammunition check, special electronics, low-tech engine) and the
// attribute accessors with their recomputations.

#include "DesignFixture.h"

namespace {

class MechQueries : public DesignFixture {};

// Each case builds a fresh design from a list of items. The expectations show several rules: a
// design with no ammunition-using weapon passes. One ton of accepted ammunition serves every
// launcher that lists it, so three SRM6 share one. A weapon fails when its accepted list lacks the
// ammunition carried. A launcher with no ammunition list passes on its own.
TEST_F(MechQueries, ValidAmmo) {
    struct Case {
        const char* what;
        std::vector<qint16> items;
        bool valid;
    } cases[] = {
        {"no weapons", {}, true},
        {"autocannon without ammunition", {kAC10}, false},
        {"autocannon with its ammunition", {kAC10, kAC10Ammo}, true},
        {"autocannon with another weapon's ammunition", {kAC10, kSRMAmmo}, false},
        {"two launchers sharing one accepted ammunition", {kLRM10, kLRM15, kLRMAltAmmo}, true},
        {"second launcher not served", {kLRM10, kLRM15, kLRMAmmo}, false},
        {"energy weapons and equipment", {kMediumLaser, kPPC, kHeatlessGear, 45}, true},
        {"ammunition only", {kAC10Ammo}, true},
        {"one ton serves many launchers", {kSRM6, kSRM6, kSRM6, kSRMAmmo}, true},
        {"launcher without an ammunition list", {kUltraAC5}, true},
    };
    // A new Mech for each case keeps items from earlier cases out of the check.
    for (const Case& c : cases) {
        Mech m;
        for (qint16 i : c.items) Add(m, i);
        EXPECT_EQ(m.ValidAmmo(), c.valid) << c.what;
    }
}

// Each case pairs a tech base with one item and a kind. The same item passes or fails by tech
// base: item 209 under kind 1 fails on base 0 but passes on 1, 3 and 4. Kinds 7 and -1 return
// false. Item 80 passes for kind 0 but not for kind 1.
TEST_F(MechQueries, SpecialItems) {
    struct Case {
        qint16 techBase;
        qint16 item;
        qint16 kind;
        bool has;
    } cases[] = {
        {3, 209, 1, true}, {0, 209, 1, false}, {0, 45, 1, true},  {1, 209, 1, true}, {1, 45, 1, false},
        {2, 45, 1, true},  {4, 209, 1, true},  {0, 80, 0, true},  {1, 210, 0, true}, {0, 132, 2, true},
        {1, 295, 2, true}, {0, 77, 3, true},   {1, 208, 3, true}, {0, 282, 4, true}, {1, 282, 4, false},
        {1, 78, 5, false}, {0, 78, 5, true},   {3, 79, 6, true},  {1, 79, 6, false}, {5, 45, 1, false},
        {0, 45, 7, false}, {0, 45, -1, false}, {0, 80, 1, false},
    };
    for (const Case& c : cases) {
        Mech m;
        m.SetTechBase(c.techBase);
        Add(m, c.item);
        EXPECT_EQ(m.THasSpecialItem(c.kind), c.has)
            << "tech " << c.techBase << " item " << c.item << " kind " << c.kind;
    }
}

// Engine types 0 through 13 are swept, and only types 11 and 12 report low-tech.
TEST_F(MechQueries, IsLowtech) {
    for (qint16 engine = 0; engine <= 13; ++engine) {
        Mech m;
        m.SetEngineType(engine);
        EXPECT_EQ(m.IsLowtech(), engine == 11 || engine == 12) << engine;
    }
}

// Running is walking times 1.5 rounded up (3 -> 5, 5 -> 8, 7 -> 11), and sprinting is twice
// walking. Both follow from the single walking write.
TEST_F(MechQueries, WalkingSetsRunningAndSprinting) {
    const struct {
        qint16 walk, run, sprint;
    } cases[] = {{0, 0, 0}, {1, 2, 2}, {3, 5, 6}, {4, 6, 8}, {5, 8, 10}, {7, 11, 14}};
    for (const auto& c : cases) {
        Mech m;
        m.SetWalking(c.walk);
        EXPECT_EQ(m.Running(), c.run);
        EXPECT_EQ(m.Sprinting(), c.sprint);
    }
}

// MechMod is derived from the flags when it is read. OmniMech plus LAM reads back as 2, the same
// value that SetMechMod(2) turns into an OmniMech in the tonnage tests.
TEST_F(MechQueries, MechModFromFlagsAndWrites) {
    Mech m;
    m.Fields().IsOmniMech = true;
    m.Fields().IsLAM = true;
    EXPECT_EQ(m.MechMod(), 2);

    Mech twice;
    SetUpDesign(twice, 50, 4);
    twice.SetMechMod(3);
    twice.Fields().ISTonnage = 99;  // stale marker: a repeated write recomputes nothing
    twice.SetMechMod(3);
    EXPECT_DOUBLE_EQ(twice.ISTonnage(), 99.0);
    // A real change away from 3 recomputes structure to the 50-ton standard 5.0. Only a changed
    // value triggers the recalculation.
    twice.SetMechMod(0);
    EXPECT_DOUBLE_EQ(twice.ISTonnage(), 5.0);
    EXPECT_EQ(twice.MechMod(), 0);
}

// Each setter in the first group only stores its value, so the stale 77s survive. The CASE, tech
// level and movement type writes each recompute their own tonnage.
TEST_F(MechQueries, PlainStoresRecomputeNothing) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.Fields().ISTonnage = 77;
    m.Fields().EngineTonnage = 77;
    m.SetTSM(true);
    m.SetNullSigSys(true);
    m.SetLimitCrits(true);
    m.SetSuperchargerLoc(6);
    m.SetArmless(true);
    m.SetLAActuator(0, false);
    m.SetMechName("Orvik");
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 77.0);
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 77.0);
    EXPECT_TRUE(m.TSM());
    EXPECT_EQ(m.SuperchargerLoc(), 6);

    m.Fields().CASETonnage = 77;
    m.SetCase(1, 1);
    // The stale value is planted again after SetCase, so the 0.5 read below proves that the tech
    // level write recomputes CASE tonnage too.
    m.Fields().CASETonnage = 77;
    m.SetTechLevel(2);
    EXPECT_DOUBLE_EQ(m.CASETonnage(), 0.5);
    m.Fields().LAMTonnage = 77;
    // Changing the movement type recomputes LAM tonnage, which comes out 0.0 for this design.
    m.SetMechMoveType(1);
    EXPECT_DOUBLE_EQ(m.LAMTonnage(), 0.0);
}

// An empty design reports no configurations, an empty name at index 0 and current ID 0.
// CurrentConfigID matches the stored name exactly, so "ALPHA" gives 2. GetOmniConfigIDFromName
// ignores case and takes the first match, so "alpha" gives 1. An unknown name gives 0, the same as
// the first entry. GetOmniBV throws when no BV values exist.
TEST_F(MechQueries, OmniConfigurationLookups) {
    Mech m;
    EXPECT_EQ(m.OmniConfigCount(), 0);
    EXPECT_EQ(m.GetOmniConfigName(0), QString());
    EXPECT_EQ(m.CurrentConfigID(), 0);
    m.Fields().ConfigNames = {"Prime", "Alpha", "ALPHA"};
    m.Fields().CurrentConfig = "ALPHA";
    EXPECT_EQ(m.OmniConfigCount(), 3);
    EXPECT_EQ(m.CurrentConfigID(), 2);
    EXPECT_EQ(m.GetOmniConfigIDFromName("alpha"), 1);
    EXPECT_EQ(m.GetOmniConfigIDFromName("nothing"), 0);
    EXPECT_THROW(m.GetOmniBV(0), std::out_of_range);
}

}  // namespace
