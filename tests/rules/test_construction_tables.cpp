// Construction tables: structure points, engine weights and slots, armor, structure and heat
// sink slots, factors, weights, limited slots, neighbours and the dice tables.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// --- Internal structure -------------------------------------------------------------------

struct StructureRow {
    // Internal points for one tonnage by location class. The side value also serves the rear
    // torsos, and ct serves the rear centre torso.
    int tonnage, head, ct, side, arm, leg;
};

// Covers 10 to 100 tons in steps of 5.
const StructureRow kStructure[] = {
    {10, 3, 4, 3, 1, 2},     {15, 3, 5, 4, 2, 3},     {20, 3, 6, 5, 3, 4},      {25, 3, 8, 6, 4, 6},
    {30, 3, 10, 7, 5, 7},    {35, 3, 11, 8, 6, 8},    {40, 3, 12, 10, 6, 10},   {45, 3, 14, 11, 7, 11},
    {50, 3, 16, 12, 8, 12},  {55, 3, 18, 13, 9, 13},  {60, 3, 20, 14, 10, 14},  {65, 3, 21, 15, 10, 15},
    {70, 3, 22, 15, 11, 15}, {75, 3, 23, 16, 12, 16}, {80, 3, 25, 17, 13, 17},  {85, 3, 27, 18, 14, 18},
    {90, 3, 29, 19, 15, 19}, {95, 3, 30, 20, 16, 20}, {100, 3, 31, 21, 17, 21},
};

TEST(ConstructionTables, InternalPointsForEveryTonnageAndLocation) {
    for (const StructureRow& r : kStructure) {
        SCOPED_TRACE(r.tonnage);
        const qint16 t = qint16(r.tonnage);
        // Ordered by location number: 0 LA, 1 LT, 2 LL, 3 RL, 4 RT, 5 RA, 6 CT, 7 H, then the rear
        // left, right and centre torsos.
        const int biped[11] = {r.arm, r.side, r.leg,  r.leg,  r.side, r.arm,
                               r.ct,  r.head, r.side, r.side, r.ct};
        for (qint16 loc = 0; loc < 11; ++loc) {
            EXPECT_EQ(gGetInternalPoints(loc, t, MoveBiped), biped[loc]) << "location " << loc;
            // A quad's arm locations 0 and 5 take the leg value: at 50 tons that is 12 instead of
            // the biped 8.
            const int quad = (loc == 0 || loc == 5) ? r.leg : biped[loc];
            EXPECT_EQ(gGetInternalPoints(loc, t, MoveQuad), quad) << "quad location " << loc;
        }
        // Locations outside 0-10 give 0.
        EXPECT_EQ(gGetInternalPoints(-1, t, MoveBiped), 0);
        EXPECT_EQ(gGetInternalPoints(11, t, MoveBiped), 0);
    }
}

TEST(ConstructionTables, InternalPointsOutsideTheTonnageTable) {
    // Tonnages that are not rows of the table give 0 at every location. That covers values between
    // rows, such as 52, as well as values outside 10-100.
    for (int t : {-5, 0, 5, 9, 11, 52, 99, 101, 105, 32767})
        for (qint16 loc = 0; loc < 11; ++loc)
            EXPECT_EQ(gGetInternalPoints(loc, qint16(t), MoveBiped), 0) << t << " " << loc;
    EXPECT_EQ(gGetInternalPoints(0, 50, MoveBiped), 8);
    EXPECT_EQ(gGetInternalPoints(0, 50, MoveQuad), 12);
    EXPECT_EQ(gGetInternalPoints(9, 100, MoveBiped), 21);
}

// Only locations 0-7 are summed, without the rear torsos. At 20 tons a biped has 3 + 6 + 2 x 5 + 2
// x 3 + 2 x 4 = 33. A quad's arms take the leg value 4, giving 35. At 21 tons there is no row, so
// the total is 0.
TEST(ConstructionTables, TotalInternalPointsCountsTheEightSlotLocations) {
    EXPECT_EQ(gGetTotalInternalPoints(20, MoveBiped), 33);
    EXPECT_EQ(gGetTotalInternalPoints(20, MoveQuad), 3 + 6 + 2 * 5 + 4 * 4);
    EXPECT_EQ(gGetTotalInternalPoints(100, MoveBiped), 3 + 31 + 2 * 21 + 2 * 17 + 2 * 21);
    EXPECT_EQ(gGetTotalInternalPoints(21, MoveBiped), 0);

    // The design overload reads Tonnage and MechMoveType from the object and gives the same 33.
    struct Design {
        qint16 Tonnage() const { return 20; }
        qint16 MechMoveType() const { return MoveBiped; }
    };
    EXPECT_EQ(gGetTotalInternalPoints(Design{}), 33);
}

// --- Engine weights -----------------------------------------------------------------------

TEST(ConstructionTables, EngineTonnageAtEveryRangeEdge) {
    // Each row is an inclusive range of ratings in steps of 5 with one weight. For example, 160,
    // 165 and 170 all weigh 6.0.
    struct Row {
        int first, last;
        double tons;
    };
    const Row rows[] = {
        {0, 0, 0},        {5, 25, 0.5},     {30, 45, 1.0},    {50, 60, 1.5},    {65, 75, 2.0},
        {80, 85, 2.5},    {90, 100, 3.0},   {105, 110, 3.5},  {115, 125, 4.0},  {130, 135, 4.5},
        {140, 145, 5.0},  {150, 155, 5.5},  {160, 170, 6.0},  {175, 180, 7.0},  {185, 190, 7.5},
        {195, 195, 8.0},  {200, 205, 8.5},  {210, 210, 9.0},  {215, 215, 9.5},  {220, 225, 10.0},
        {230, 230, 10.5}, {235, 235, 11.0}, {240, 240, 11.5}, {245, 245, 12.0}, {250, 250, 12.5},
        {255, 255, 13.0}, {260, 260, 13.5}, {265, 265, 14.0}, {270, 270, 14.5}, {275, 275, 15.5},
        {280, 280, 16.0}, {285, 285, 16.5}, {290, 290, 17.5}, {295, 295, 18.0}, {300, 300, 19.0},
        {305, 305, 19.5}, {310, 310, 20.5}, {315, 315, 21.5}, {320, 320, 22.5}, {325, 325, 23.5},
        {330, 330, 24.5}, {335, 335, 25.5}, {340, 340, 27.0}, {345, 345, 28.5}, {350, 350, 29.5},
        {355, 355, 31.5}, {360, 360, 33.0}, {365, 365, 34.5}, {370, 370, 36.5}, {375, 375, 38.5},
        {380, 380, 41.0}, {385, 385, 43.5}, {390, 390, 46.0}, {395, 395, 49.0}, {400, 400, 52.5},
    };
    int expectedNext = 0;
    for (const Row& r : rows) {
        // Each row must start 5 above the previous row's last rating, so the table leaves no gap
        // from 0 to 400.
        ASSERT_EQ(r.first, expectedNext);  // the rows cover every multiple of 5
        for (int rating = r.first; rating <= r.last; rating += 5)
            EXPECT_DOUBLE_EQ(gGetEngineTonnage(rating), r.tons) << rating;
        expectedNext = r.last + 5;
    }
    EXPECT_DOUBLE_EQ(gGetEngineTonnage(200), 8.5);
    EXPECT_DOUBLE_EQ(gGetEngineTonnage(205), 8.5);
    // Ratings that are not a multiple of 5, or that lie outside 0-400, give 100.0.
    for (int rating : {-5, -1, 1, 7, 199, 402, 405, 500, 100000})
        EXPECT_DOUBLE_EQ(gGetEngineTonnage(rating), 100.0) << rating;
}

// Ratings 405 to 500 in steps of 5 map to the 20 weights in order, at index (rating - 405) / 5:
// 450 gives index 9, which is 133.5. Everything else, including 400, gives 0.
TEST(ConstructionTables, LargeEngineTonnage) {
    const double tons[] = {56.5,  61.0,  66.5,  72.5,  79.5,  87.5,  97.0,  107.5, 119.5, 133.5,
                           150.0, 168.5, 190.0, 214.5, 243.0, 275.5, 313.0, 356.0, 405.5, 462.5};
    for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(gGetLargeEngineTonnage(405 + 5 * i), tons[i]);
    for (int rating : {0, 400, 402, 407, 501, 505, -405})
        EXPECT_DOUBLE_EQ(gGetLargeEngineTonnage(rating), 0.0) << rating;
}

// --- Engine slots -------------------------------------------------------------------------

TEST(ConstructionTables, EngineCritsByTypeAndTechBase) {
    // Per engine type 0-13: the side-torso slots for Inner Sphere, the side-torso slots for Clan,
    // and the centre slots. Only techBase 1 takes the Clan column.
    struct Row {
        int side, clanSide, center;
    };
    const Row rows[14] = {{0, 0, 6}, {3, 2, 6}, {6, 4, 6}, {0, 0, 8}, {3, 2, 8}, {6, 4, 8}, {0, 0, 3},
                          {2, 2, 6}, {4, 4, 6}, {2, 2, 8}, {4, 4, 8}, {0, 0, 6}, {0, 0, 8}, {2, 2, 6}};
    for (qint16 type = 0; type < 14; ++type) {
        for (qint16 techBase = 0; techBase <= 4; ++techBase) {
            // The -7 sentinels show that all three outputs are written for every valid type.
            qint16 lt = -7, ct = -7, rt = -7;
            gGetEngineCrits(lt, ct, rt, type, techBase);
            const int side = techBase == 1 ? rows[type].clanSide : rows[type].side;
            EXPECT_EQ(lt, side) << type << " tech " << techBase;
            EXPECT_EQ(rt, side) << type << " tech " << techBase;
            EXPECT_EQ(ct, rows[type].center) << type;
        }
    }
    // Types outside 0-13 leave all three outputs untouched.
    for (qint16 type : {qint16(-1), qint16(14), qint16(100)}) {
        qint16 lt = 11, ct = 12, rt = 13;
        gGetEngineCrits(lt, ct, rt, type, 0);
        EXPECT_EQ(lt, 11);
        EXPECT_EQ(ct, 12);
        EXPECT_EQ(rt, 13);
    }
    // The design overload takes the tech base from TechBase(), here 1, which is Clan.
    struct Design {
        qint16 TechBase() const { return 1; }
    };
    qint16 lt = 0, ct = 0, rt = 0;
    gGetEngineCrits(lt, ct, rt, EngineFusionXL, Design{});
    EXPECT_EQ(lt, 2);
    EXPECT_EQ(ct, 6);
}

// --- Slots and factors by tech base -----------------------------------------------------------

struct TechRow {
    double innerSphere, clan;
};

// For every type, techBase 1 must give the Clan column, and every other value, including 2-5 and
// -1, the Inner Sphere column. Types below 0 or past the end of the rows give 0.
void ExpectTable(const char* label, double (*fn)(qint16, qint16), const std::vector<TechRow>& rows) {
    SCOPED_TRACE(label);
    for (qint16 type = 0; type < qint16(rows.size()); ++type) {
        for (qint16 techBase : {0, 2, 3, 4, 5, -1})
            EXPECT_DOUBLE_EQ(fn(type, techBase), rows[type].innerSphere) << type << "/" << techBase;
        EXPECT_DOUBLE_EQ(fn(type, 1), rows[type].clan) << type;
    }
    for (qint16 type : {qint16(-1), qint16(rows.size()), qint16(32767)}) {
        EXPECT_DOUBLE_EQ(fn(type, 0), 0.0);
        EXPECT_DOUBLE_EQ(fn(type, 1), 0.0);
    }
}

// Adapts the qint16 slot functions to the double signature that ExpectTable takes. The small whole
// numbers convert exactly.
template <qint16 (*F)(qint16, qint16)>
double AsDouble(qint16 a, qint16 b) {
    return F(a, b);
}

TEST(ConstructionTables, SlotTablesByTechBase) {
    ExpectTable("armor", AsDouble<gGetArmorCrits>,
                {{0, 0}, {14, 7}, {7, 7}, {21, 21}, {14, 7}, {10, 5}, {0, 0}, {0, 0}, {7, 7}, {0, 0}});
    ExpectTable("patchwork", AsDouble<gGetPatchworkArmorCrits>,
                {{0, 0}, {3, 1}, {1, 1}, {4, 4}, {3, 1}, {2, 1}, {0, 0}, {0, 0}, {1, 1}, {0, 0}});
    ExpectTable("structure", AsDouble<gGetStructureCrits>, {{0, 0}, {14, 7}, {0, 0}, {0, 0}, {7, 7}});
    ExpectTable("heat sink", AsDouble<gGetHeatSinkCrits>, {{1, 1}, {3, 2}, {1, 1}, {1, 2}, {2, 2}});
    ExpectTable("armor factor", gGetArmorMultiplier,
                {{1.0, 1.0},
                 {1.12, 1.2},
                 {1.06, 1.06},
                 {1.24, 1.24},
                 {1.0, 1.0},
                 {1.0, 1.0},
                 {0.5, 0.5},
                 {0.0, 0.0},
                 {1.2, 1.2},
                 {1.0, 1.0}});
}

TEST(ConstructionTables, ArmorFactorsGiveWholePointsPerTon) {
    // Ferro-fibrous at 16 points per ton: the Inner Sphere factor 1.12 gives 17.92 and the Clan
    // factor 1.2 gives 19.2.
    EXPECT_DOUBLE_EQ(16 * gGetArmorMultiplier(ArmorFerroFibrous, 0), 17.92);
    EXPECT_DOUBLE_EQ(16 * gGetArmorMultiplier(ArmorFerroFibrous, 1), 19.2);
}

// --- Weights ------------------------------------------------------------------------------

TEST(ConstructionTables, JumpJetWeight) {
    // Jump jets weigh 0.5 ton under 60 tons, 1.0 from 60 to 89 and 2.0 from 90 tons up. Types 0, 2
    // and 3 share that weight, and the improved type doubles it.
    struct Row {
        qint16 tonnage;
        double tons;
    };
    for (const Row& r : {Row{10, 0.5}, Row{55, 0.5}, Row{59, 0.5}, Row{60, 1.0}, Row{85, 1.0}, Row{89, 1.0},
                         Row{90, 2.0}, Row{100, 2.0}}) {
        for (qint16 type : {0, 2, 3}) EXPECT_DOUBLE_EQ(gGetJumpJetWeight(r.tonnage, type), r.tons);
        EXPECT_DOUBLE_EQ(gGetJumpJetWeight(r.tonnage, JumpJetImproved), 2 * r.tons);
    }
    EXPECT_DOUBLE_EQ(gGetJumpJetWeight(90, JumpJetImproved), 4.0);
}

TEST(ConstructionTables, CASETonnage) {
    for (qint16 techBase = 0; techBase <= 4; ++techBase) {
        // Here techBase 4 counts as Clan as well as 1, unlike the slot tables, where only 1 does.
        const bool clan = techBase == 1 || techBase == 4;
        EXPECT_DOUBLE_EQ(gGetCASETonnage(CASENone, techBase), 0.0);
        EXPECT_DOUBLE_EQ(gGetCASETonnage(CASEStandard, techBase), clan ? 0.0 : 0.5) << techBase;
        EXPECT_DOUBLE_EQ(gGetCASETonnage(CASEII, techBase), clan ? 0.5 : 1.0) << techBase;
        EXPECT_DOUBLE_EQ(gGetCASETonnage(3, techBase), 0.0);
        EXPECT_DOUBLE_EQ(gGetCASETonnage(-1, techBase), 0.0);
    }
}

TEST(ConstructionTables, PhysicalFactor) {
    // Indexed by physical weapon type; types outside 0-4 give 0.
    const double factors[] = {0.0, 1.0, 2.0, 1.0, 0.5};
    for (qint16 t = 0; t < 5; ++t) EXPECT_DOUBLE_EQ(gGetPhysicalFactor(t), factors[t]);
    EXPECT_DOUBLE_EQ(gGetPhysicalFactor(5), 0.0);
    EXPECT_DOUBLE_EQ(gGetPhysicalFactor(-1), 0.0);
}

// --- Limited slots ------------------------------------------------------------------------

TEST(ConstructionTables, LimitedCritsAtTheRangeEdges) {
    // Blocked slots per location for the bands 10-15, 20-35, 40-55 and 60-75 tons. Tonnages
    // between the bands (16, 19, 36, 56), below 10, and from 76 up block nothing, as do locations
    // outside 0-7.
    struct Row {
        qint16 tonnage;
        std::array<int, 8> blocked;  // by location 0-7
    };
    const Row rows[] = {
        {9, {0, 0, 0, 0, 0, 0, 0, 0}},   {10, {3, 3, 1, 1, 3, 3, 0, 0}}, {15, {3, 3, 1, 1, 3, 3, 0, 0}},
        {16, {0, 0, 0, 0, 0, 0, 0, 0}},  {19, {0, 0, 0, 0, 0, 0, 0, 0}}, {20, {2, 2, 0, 0, 2, 2, 0, 0}},
        {35, {2, 2, 0, 0, 2, 2, 0, 0}},  {36, {0, 0, 0, 0, 0, 0, 0, 0}}, {40, {1, 1, 0, 0, 1, 1, 0, 0}},
        {55, {1, 1, 0, 0, 1, 1, 0, 0}},  {56, {0, 0, 0, 0, 0, 0, 0, 0}}, {60, {1, 0, 0, 0, 0, 1, 0, 0}},
        {75, {1, 0, 0, 0, 0, 1, 0, 0}},  {76, {0, 0, 0, 0, 0, 0, 0, 0}}, {80, {0, 0, 0, 0, 0, 0, 0, 0}},
        {100, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        for (qint16 loc = 0; loc < 8; ++loc)
            EXPECT_EQ(gGetLimitedCrits(r.tonnage, loc), r.blocked[loc]) << r.tonnage << " " << loc;
        EXPECT_EQ(gGetLimitedCrits(r.tonnage, -1), 0);
        EXPECT_EQ(gGetLimitedCrits(r.tonnage, 8), 0);
    }
}

// --- Neighbours and torso partners ----------------------------------------------------------

std::vector<int> Marked(qint16 location, qint16 moveType) {
    // The flags start true, so the result also shows that unmarked entries are cleared.
    std::array<bool, 8> flags;
    flags.fill(true);  // left over from an earlier call: must be cleared
    gGetNeighbourLocations(location, flags, moveType);
    std::vector<int> marked;
    for (int i = 0; i < 8; ++i)
        if (flags[std::size_t(i)]) marked.push_back(i);
    return marked;
}

TEST(ConstructionTables, NeighbourLocations) {
    using V = std::vector<int>;
    // Biped arms mark themselves and the adjacent side torso, side torsos add the adjacent leg and
    // the centre torso, and the centre torso marks both side torsos. In a quad, locations 0 and 5
    // mark nothing, and the side torsos leave them out.
    EXPECT_EQ(Marked(0, MoveBiped), (V{0, 1}));
    EXPECT_EQ(Marked(1, MoveBiped), (V{0, 1, 2, 6}));
    EXPECT_EQ(Marked(4, MoveBiped), (V{3, 4, 5, 6}));
    EXPECT_EQ(Marked(5, MoveBiped), (V{4, 5}));
    EXPECT_EQ(Marked(6, MoveBiped), (V{1, 4, 6}));
    EXPECT_EQ(Marked(0, MoveQuad), V{});
    EXPECT_EQ(Marked(1, MoveQuad), (V{1, 2, 6}));
    EXPECT_EQ(Marked(4, MoveQuad), (V{3, 4, 6}));
    EXPECT_EQ(Marked(5, MoveQuad), V{});
    EXPECT_EQ(Marked(6, MoveQuad), (V{1, 4, 6}));
    // Legs, the head, rear torsos and out-of-range values mark nothing.
    for (qint16 loc : {qint16(2), qint16(3), qint16(7), qint16(8), qint16(-1), qint16(100)}) {
        EXPECT_EQ(Marked(loc, MoveBiped), V{}) << loc;
        EXPECT_EQ(Marked(loc, MoveQuad), V{}) << loc;
    }
}

TEST(ConstructionTables, NeighbourLocationsNeverWritePastAShortArray) {
    // The right torso would mark 3, 4, 5 and 6. Through a span of 5, only 3 and 4 are visible, and
    // the sixth element stays false.
    std::array<bool, 6> guarded{};  // five flags in use, one sentinel after them
    gGetNeighbourLocations(LocRightTorso, std::span<bool>(guarded.data(), 5), MoveBiped);
    EXPECT_TRUE(guarded[3]);
    EXPECT_TRUE(guarded[4]);
    EXPECT_FALSE(guarded[5]);  // location 5 and 6 lie outside the caller's array
}

TEST(ConstructionTables, OppositeTorsoLocation) {
    // Front and rear torsos map both ways: 1 and 8, 4 and 9, 6 and 10. Every other location gives
    // 0.
    const std::pair<qint16, qint16> pairs[] = {{1, 8}, {4, 9}, {6, 10}};
    for (const auto& [front, rear] : pairs) {
        EXPECT_EQ(gGetOppositeTorsoLocation(front), rear);
        EXPECT_EQ(gGetOppositeTorsoLocation(rear), front);
    }
    for (qint16 loc : {0, 2, 3, 5, 7, 11, -1}) EXPECT_EQ(gGetOppositeTorsoLocation(loc), 0) << loc;
}

// --- Movement ------------------------------------------------------------------------------

TEST(ConstructionTables, RunningAndSpeedEquipmentWalking) {
    // Running is walking x 1.5 rounded up (5 gives 7.5, so 8), and hardened armor takes 1 off (4
    // gives 6 - 1 = 5). MASC or a supercharger alone doubles walking, and both together multiply
    // it by 2.5 rounded down (5 gives 12.5, so 12; -3 gives -7.5, so -8). Without either, there is
    // no boosted value and the text is the walking value alone. Otherwise the boosted value
    // follows in brackets.
    struct Row {
        int walking;
        bool masc, supercharger, hardened;
        int running;
        std::optional<int> boosted;
        const char* text;
    };
    const Row rows[] = {
        {5, false, false, false, 8, std::nullopt, "5"},
        {5, true, false, false, 8, 10, "5 [10]"},
        {5, false, true, false, 8, 10, "5 [10]"},
        {5, true, true, false, 8, 12, "5 [12]"},  // five halves, rounded down
        {4, true, true, true, 5, 10, "4 [10]"},   // hardened armor: one less running
        {3, false, false, true, 4, std::nullopt, "3"},
        {0, true, true, false, 0, 0, "0 [0]"},
        {-3, true, true, false, -4, -8, "-3 [-8]"},  // a damaged file: rounded down too
        {-3, true, false, false, -4, -6, "-3 [-6]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(gGetRunningSpeed(r.walking, r.hardened), r.running);
        EXPECT_EQ(gGetSpeedEquipmentWalking(r.walking, r.masc, r.supercharger), r.boosted);
        EXPECT_EQ(gGetWalkingText(r.walking, r.masc, r.supercharger), QString::fromLatin1(r.text));
    }
}

// --- Dice and record sheet ----------------------------------------------------------------

TEST(ConstructionTables, TargetMoveModifier) {
    // 0-2 hexes give 0, 3-4 give 1, 5-6 give 2, 7-9 give 3, 10-13 give 4, and 14 or more give 5.
    // Negative values give 0.
    const std::pair<int, int> rows[] = {{-5, 0}, {-1, 0}, {0, 0},  {2, 0},  {3, 1},
                                        {4, 1},  {5, 2},  {6, 2},  {7, 3},  {9, 3},
                                        {10, 4}, {13, 4}, {14, 5}, {25, 5}, {32767, 5}};
    for (const auto& [hexes, modifier] : rows) EXPECT_EQ(gGetTargetMoveModifier(hexes), modifier) << hexes;
}

// The expected count is how many of the 36 two-dice outcomes reach the target. A target of 7 gives
// 21, 2 or less gives all 36, and 13 or more gives 0.
TEST(ConstructionTables, TwoDiceOddsCountTheOutcomes) {
    for (int target = -3; target <= 14; ++target) {
        int outcomes = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                if (a + b >= target) ++outcomes;
        EXPECT_EQ(gGet2d6Odds(target), outcomes) << target;
    }
    EXPECT_EQ(gGet2d6Odds(7), 21);
}

// One roll text per location 0-7. Any other location gives an empty string.
TEST(ConstructionTables, LocationRollTexts) {
    const char* texts[] = {"(4,5:10,11:10)", "(2,7:8:9)",    "(3,6:9:11)", "(11:5:3,6)",
                           "(9:6:2,7)",      "(10:3,4:4,5)", "(8:2,7:8)",  "(12)"};
    for (qint16 loc = 0; loc < 8; ++loc) EXPECT_EQ(gGetLocationRollText(loc), texts[loc]);
    EXPECT_TRUE(gGetLocationRollText(8).isEmpty());
    EXPECT_TRUE(gGetLocationRollText(-1).isEmpty());
}

}  // namespace
