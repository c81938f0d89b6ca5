/*
 * Holds the construction rule tables as constant arrays in an anonymous namespace and exposes them
 * through lookup functions. The functions that index a table check their arguments first. Internal
 * structure and large-engine weights are indexed by (value − start) / 5. Standard engine weights
 * are found by walking rating ranges in order. The slot and armor-factor tables are picked by type
 * code and then by tech base, with IsClan choosing the Clan column. Nothing here is changed after
 * start-up, so the functions can be called in any order.
 */
#include "rules/ConstructionTables.h"

#include "common/Numbers.h"
#include "rules/Vocabulary.h"

namespace {

// Only the exact TechClan code counts as Clan; any other value, unknown codes included, picks the
// Inner Sphere column.
bool IsClan(qint16 techBase) { return techBase == TechClan; }

// --- Internal structure ----------------------------------------------------------------

struct StructureRow {
    // Points per location for one tonnage. Rows sit 5 tons apart from 10, so tonnage t is row (t −
    // 10) / 5.
    qint16 head, centerTorso, sideTorso, arm, leg;
};

// Tonnages 10, 15, ..., 100.
constexpr std::array<StructureRow, 19> kStructureRows = {{
    {3, 4, 3, 1, 2},      // 10
    {3, 5, 4, 2, 3},      // 15
    {3, 6, 5, 3, 4},      // 20
    {3, 8, 6, 4, 6},      // 25
    {3, 10, 7, 5, 7},     // 30
    {3, 11, 8, 6, 8},     // 35
    {3, 12, 10, 6, 10},   // 40
    {3, 14, 11, 7, 11},   // 45
    {3, 16, 12, 8, 12},   // 50
    {3, 18, 13, 9, 13},   // 55
    {3, 20, 14, 10, 14},  // 60
    {3, 21, 15, 10, 15},  // 65
    {3, 22, 15, 11, 15},  // 70
    {3, 23, 16, 12, 16},  // 75
    {3, 25, 17, 13, 17},  // 80
    {3, 27, 18, 14, 18},  // 85
    {3, 29, 19, 15, 19},  // 90
    {3, 30, 20, 16, 20},  // 95
    {3, 31, 21, 17, 21},  // 100
}};

// --- Engine weights --------------------------------------------------------------------

struct EngineRange {
    int lastRating;  // every multiple of 5 up to here (from the previous row's end)
    double tons;
};

// Walked in order, so the rows must stay ascending. A rating takes the tons of the first row whose
// lastRating is at least it: 195 stops at {195, 8.0}, 200 passes it and stops at {205, 8.5}.
// Rating 0 matches the first row and weighs 0.
constexpr std::array<EngineRange, 56> kEngineRanges = {{
    {0, 0.0},    {25, 0.5},   {45, 1.0},   {60, 1.5},   {75, 2.0},   {85, 2.5},   {100, 3.0},  {110, 3.5},
    {125, 4.0},  {135, 4.5},  {145, 5.0},  {155, 5.5},  {170, 6.0},  {180, 7.0},  {190, 7.5},  {195, 8.0},
    {205, 8.5},  {210, 9.0},  {215, 9.5},  {220, 10.0}, {225, 10.0}, {230, 10.5}, {235, 11.0}, {240, 11.5},
    {245, 12.0}, {250, 12.5}, {255, 13.0}, {260, 13.5}, {265, 14.0}, {270, 14.5}, {275, 15.5}, {280, 16.0},
    {285, 16.5}, {290, 17.5}, {295, 18.0}, {300, 19.0}, {305, 19.5}, {310, 20.5}, {315, 21.5}, {320, 22.5},
    {325, 23.5}, {330, 24.5}, {335, 25.5}, {340, 27.0}, {345, 28.5}, {350, 29.5}, {355, 31.5}, {360, 33.0},
    {365, 34.5}, {370, 36.5}, {375, 38.5}, {380, 41.0}, {385, 43.5}, {390, 46.0}, {395, 49.0}, {400, 52.5},
}};
// Returned for ratings the table does not cover, as a weight no design can carry.
constexpr double kImpossibleEngineTons = 100.0;

// Ratings 405, 410, ..., 500.
constexpr std::array<double, 20> kLargeEngineTons = {56.5,  61.0,  66.5,  72.5,  79.5,  87.5,  97.0,
                                                     107.5, 119.5, 133.5, 150.0, 168.5, 190.0, 214.5,
                                                     243.0, 275.5, 313.0, 356.0, 405.5, 462.5};

// --- Engine slots ----------------------------------------------------------------------

struct EngineSlots {
    qint16 side;      // each side torso, Inner Sphere
    qint16 clanSide;  // each side torso on a Clan design
    qint16 center;
};

// One row per engine type in type-code order; a row's position is its type code, so moving a row
// gives its slots to another engine. The (C) rows and Light give the same side count on both tech
// bases.
constexpr std::array<EngineSlots, EngineTypeCount> kEngineSlots = {{
    {0, 0, 6},  // Fusion
    {3, 2, 6},  // Fusion XL
    {6, 4, 6},  // Fusion XXL
    {0, 0, 8},  // Large Fusion
    {3, 2, 8},  // Large Fusion XL
    {6, 4, 8},  // Large Fusion XXL
    {0, 0, 3},  // Compact
    {2, 2, 6},  // (C) Fusion XL
    {4, 4, 6},  // (C) Fusion XXL
    {2, 2, 8},  // (C) Large Fusion XL
    {4, 4, 8},  // (C) Large Fusion XXL
    {0, 0, 6},  // ICE
    {0, 0, 8},  // Large ICE
    {2, 2, 6},  // Light
}};

// --- Slots and factors by tech base ----------------------------------------------------

struct ByTechBase {
    qint16 innerSphere;
    qint16 clan;
    // Chooses the column by tech base, so one row can differ between Inner Sphere and Clan, e.g.
    // Ferro-Fibrous armor takes 14 slots against 7.
    qint16 pick(qint16 techBase) const { return IsClan(techBase) ? clan : innerSphere; }
};

// Slots for the whole design's armor. Patchwork's own row is 0 here; per-location counts come from
// kPatchworkArmorSlots.
constexpr std::array<ByTechBase, ArmorTypeCount> kArmorSlots = {{
    {0, 0},    // Standard
    {14, 7},   // Ferro-Fibrous
    {7, 7},    // Light Ferro-Fibrous
    {21, 21},  // Heavy Ferro-Fibrous
    {14, 7},   // Reactive
    {10, 5},   // Laser Reflective
    {0, 0},    // Hardened
    {0, 0},    // Patchwork
    {7, 7},    // (C) Ferro-Fibrous
    {0, 0},    // Stealth
}};

constexpr std::array<ByTechBase, ArmorTypeCount> kPatchworkArmorSlots = {{
    {0, 0},  // Standard
    {3, 1},  // Ferro-Fibrous
    {1, 1},  // Light Ferro-Fibrous
    {4, 4},  // Heavy Ferro-Fibrous
    {3, 1},  // Reactive
    {2, 1},  // Laser Reflective
    {0, 0},  // Hardened
    {0, 0},  // Patchwork
    {1, 1},  // (C) Ferro-Fibrous
    {0, 0},  // Stealth
}};

constexpr std::array<ByTechBase, StructureTypeCount> kStructureSlots = {{
    {0, 0},   // Standard
    {14, 7},  // EndoSteel
    {0, 0},   // Composite
    {0, 0},   // Reinforced
    {7, 7},   // (C) EndoSteel
}};

// Slots of one heat sink by type. Laser takes fewer slots on the Inner Sphere (1) than on Clan
// (2), the reverse of Double (3 against 2).
constexpr std::array<ByTechBase, HeatSinkTypeCount> kHeatSinkSlots = {{
    {1, 1},  // Single
    {3, 2},  // Double
    {1, 1},  // Compact
    {1, 2},  // Laser
    {2, 2},  // (C) Double
}};

struct ArmorFactor {
    double innerSphere;
    double clan;
};

// Scales the 16 armor points per ton: Inner Sphere Ferro-Fibrous 1.12 gives 17.92, Clan
// Ferro-Fibrous 1.2 gives 19.2, and Hardened 0.5 gives 8. Patchwork's 0 gives no points from its
// own row.
constexpr std::array<ArmorFactor, ArmorTypeCount> kArmorFactors = {{
    {1.0, 1.0},                        // Standard
    {1.0 + 3.0 / 25, 1.0 + 1.0 / 5},   // Ferro-Fibrous
    {1.0 + 3.0 / 50, 1.0 + 3.0 / 50},  // Light Ferro-Fibrous
    {1.0 + 6.0 / 25, 1.0 + 6.0 / 25},  // Heavy Ferro-Fibrous
    {1.0, 1.0},                        // Reactive
    {1.0, 1.0},                        // Laser Reflective
    {0.5, 0.5},                        // Hardened
    {0.0, 0.0},                        // Patchwork
    {1.0 + 1.0 / 5, 1.0 + 1.0 / 5},    // (C) Ferro-Fibrous
    {1.0, 1.0},                        // Stealth
}};

template <std::size_t N>
qint16 SlotsFor(const std::array<ByTechBase, N>& table, qint16 type, qint16 techBase) {
    // Any type outside the table's rows gives 0 slots instead of being read.
    if (type < 0 || std::size_t(type) >= N) return 0;
    return table[std::size_t(type)].pick(techBase);
}

// --- Limited slots ---------------------------------------------------------------------

struct LimitedRow {
    // An inclusive tonnage band and the slots blocked in each arm, each side torso and each leg.
    qint16 firstTonnage, lastTonnage;
    qint16 arm, sideTorso, leg;
};

// The bands leave gaps (16-19, 36-39, 56-59) and stop at 75; a tonnage in no band blocks nothing.
constexpr std::array<LimitedRow, 4> kLimitedRows = {{
    {10, 15, 3, 3, 1},
    {20, 35, 2, 2, 0},
    {40, 55, 1, 1, 0},
    {60, 75, 1, 0, 0},
}};

// --- Dice and record sheet -------------------------------------------------------------

// Outcomes of 2d6 that reach 2, 3, ..., 12.
constexpr std::array<qint16, 11> kOddsFrom2 = {36, 35, 33, 30, 26, 21, 15, 10, 6, 3, 1};

// One text per body location, in location order, printed unchanged on the record sheet.
constexpr std::array<const char*, kCritLocationCount> kLocationRollTexts = {
    "(4,5:10,11:10)", "(2,7:8:9)",    "(3,6:9:11)", "(11:5:3,6)",
    "(9:6:2,7)",      "(10:3,4:4,5)", "(8:2,7:8)",  "(12)"};

}  // namespace

// Rear torso locations return the same points as their front, e.g. 18 for both centre torso faces
// at 55 tons.
qint16 gGetInternalPoints(qint16 location, qint16 tonnage, qint16 moveType) {
    if (tonnage < 10 || tonnage > 100 || tonnage % 5 != 0) return 0;
    // The check above keeps the index within 0..18; 55 tons gives row 9, {3, 18, 13, 9, 13}.
    const StructureRow& row = kStructureRows[std::size_t((tonnage - 10) / 5)];
    switch (location) {
        case LocHead:
            return row.head;
        case LocCenterTorso:
        case LocCenterTorsoRear:
            return row.centerTorso;
        case LocLeftTorso:
        case LocRightTorso:
        case LocLeftTorsoRear:
        case LocRightTorsoRear:
            return row.sideTorso;
        case LocLeftArm:
        case LocRightArm:
            // On a quad the arms take the leg column, so a 55-ton quad's arms get 13 instead of 9.
            return moveType == MoveQuad ? row.leg : row.arm;
        case LocLeftLeg:
        case LocRightLeg:
            return row.leg;
        default:
            return 0;
    }
}

int gGetTotalInternalPoints(qint16 tonnage, qint16 moveType) {
    int total = 0;
    // Any tonnage that gGetInternalPoints rejects adds 0 at every location, so the total is 0.
    for (qint16 loc = 0; loc < kCritLocationCount; ++loc) total += gGetInternalPoints(loc, tonnage, moveType);
    return total;
}

double gGetEngineTonnage(int rating) {
    // Only steps of 5 are accepted, so 203 gives 100.0 even though it lies inside a range.
    if (rating < 0 || rating > 400 || rating % 5 != 0) return kImpossibleEngineTons;
    for (const EngineRange& range : kEngineRanges)
        if (rating <= range.lastRating) return range.tons;
    return kImpossibleEngineTons;
}

double gGetLargeEngineTonnage(int rating) {
    if (rating < 405 || rating > 500 || rating % 5 != 0) return 0.0;
    // The index is (rating − 405) / 5, so 450 reads entry 9, 133.5 tons.
    return kLargeEngineTons[std::size_t((rating - 405) / 5)];
}

void gGetEngineCrits(qint16& leftTorso, qint16& centerTorso, qint16& rightTorso, qint16 engineType,
                     qint16 techBase) {
    // For an unknown type the three outputs keep whatever the caller put in them.
    if (engineType < 0 || engineType >= EngineTypeCount) return;
    const EngineSlots& row = kEngineSlots[std::size_t(engineType)];
    // Both side torsos get the same count. A Fusion XL takes 3 per side on the Inner Sphere and 2
    // on a Clan design; the centre count does not depend on tech base.
    const qint16 side = IsClan(techBase) ? row.clanSide : row.side;
    leftTorso = side;
    centerTorso = row.center;
    rightTorso = side;
}

qint16 gGetArmorCrits(qint16 armorType, qint16 techBase) {
    return SlotsFor(kArmorSlots, armorType, techBase);
}

qint16 gGetPatchworkArmorCrits(qint16 armorType, qint16 techBase) {
    return SlotsFor(kPatchworkArmorSlots, armorType, techBase);
}

qint16 gGetStructureCrits(qint16 structureType, qint16 techBase) {
    return SlotsFor(kStructureSlots, structureType, techBase);
}

qint16 gGetHeatSinkCrits(qint16 hsType, qint16 techBase) {
    return SlotsFor(kHeatSinkSlots, hsType, techBase);
}

// An out-of-range type gives 0, which leaves no armor points per ton.
double gGetArmorMultiplier(qint16 armorType, qint16 techBase) {
    if (armorType < 0 || armorType >= ArmorTypeCount) return 0.0;
    const ArmorFactor& f = kArmorFactors[std::size_t(armorType)];
    return IsClan(techBase) ? f.clan : f.innerSphere;
}

double gGetJumpJetWeight(qint16 tonnage, qint16 jumpJetType) {
    // The thresholds are strict: 59 tons gives 0.5, 60 gives 1.0 and 90 gives 2.0. Improved jets
    // double this, so an improved jet on a 90-ton design weighs 4.0.
    double weight = tonnage < 60 ? 0.5 : (tonnage < 90 ? 1.0 : 2.0);
    if (jumpJetType == JumpJetImproved) weight *= 2.0;
    return weight;
}

double gGetCASETonnage(qint16 caseType, qint16 techBase) {
    // Clan status here comes from gIsClanChassis, not from this file's IsClan test.
    const bool clanCase = gIsClanChassis(techBase);
    // Standard CASE weighs 0 on a Clan chassis and 0.5 otherwise; CASE II weighs 0.5 and 1.0. Any
    // other code weighs 0.
    switch (caseType) {
        case CASEStandard:
            return clanCase ? 0.0 : 0.5;
        case CASEII:
            return clanCase ? 0.5 : 1.0;
        default:
            return 0.0;
    }
}

qint16 gGetLimitedCrits(qint16 tonnage, qint16 location) {
    for (const LimitedRow& row : kLimitedRows) {
        // The first band that holds the tonnage decides. At 45 tons that is 1 slot per arm and
        // side torso and none in the legs. Any other location gets 0, even inside a band.
        if (tonnage < row.firstTonnage || tonnage > row.lastTonnage) continue;
        switch (location) {
            case LocLeftArm:
            case LocRightArm:
                return row.arm;
            case LocLeftTorso:
            case LocRightTorso:
                return row.sideTorso;
            case LocLeftLeg:
            case LocRightLeg:
                return row.leg;
            default:
                return 0;
        }
    }
    return 0;
}

void gGetNeighbourLocations(qint16 location, std::span<bool> flags, qint16 moveType) {
    // Every flag is cleared first, so a location with no rule here returns all false.
    for (bool& flag : flags) flag = false;
    // A negative or too-large index becomes a size_t beyond the span and is skipped, so a short
    // span only loses those flags.
    auto mark = [&flags](qint16 loc) {
        if (std::size_t(loc) < flags.size()) flags[std::size_t(loc)] = true;
    };
    const bool quad = moveType == MoveQuad;
    switch (location) {
        // An arm spreads into itself and its side torso. With moveType 1 it gets no location at
        // all, not even itself.
        case LocLeftArm:
            if (!quad) {
                mark(LocLeftArm);
                mark(LocLeftTorso);
            }
            break;
        // A side torso reaches its own arm (not with moveType 1), its leg and the centre torso.
        case LocLeftTorso:
            if (!quad) mark(LocLeftArm);
            mark(LocLeftTorso);
            mark(LocLeftLeg);
            mark(LocCenterTorso);
            break;
        case LocRightTorso:
            mark(LocRightLeg);
            mark(LocRightTorso);
            mark(LocCenterTorso);
            if (!quad) mark(LocRightArm);
            break;
        case LocRightArm:
            if (!quad) {
                mark(LocRightTorso);
                mark(LocRightArm);
            }
            break;
        // The centre torso reaches both side torsos and itself, but no arm or leg.
        case LocCenterTorso:
            mark(LocLeftTorso);
            mark(LocRightTorso);
            mark(LocCenterTorso);
            break;
        default:
            break;
    }
}

// Swaps a torso location with its rear counterpart in both directions.
qint16 gGetOppositeTorsoLocation(qint16 location) {
    switch (location) {
        case LocLeftTorso:
            return LocLeftTorsoRear;
        case LocRightTorso:
            return LocRightTorsoRear;
        case LocCenterTorso:
            return LocCenterTorsoRear;
        case LocLeftTorsoRear:
            return LocLeftTorso;
        case LocRightTorsoRear:
            return LocRightTorso;
        case LocCenterTorsoRear:
            return LocCenterTorso;
        default:
            return 0;
    }
}

double gGetPhysicalFactor(qint16 physicalType) {
    switch (physicalType) {
        case PhysicalHatchet:
            return 1.0;
        case PhysicalMace:
            return 2.0;
        case PhysicalClaw:
            return 1.0;
        case PhysicalSword:
            return 0.5;
        default:
            return 0.0;
    }
}

// Walking 5 gives 5 + RoundUp(2.5) = 8, or 7 on hardened armor; walking 4 gives 6.
qint32 gGetRunningSpeed(qint32 walking, bool hardenedArmor) {
    return walking + RoundUp(walking / 2.0) - (hardenedArmor ? 1 : 0);
}

std::optional<qint32> gGetSpeedEquipmentWalking(qint32 walking, bool masc, bool supercharger) {
    // With both, walking 5 gives RoundDown(12.5) = 12; either one alone gives 10.
    if (masc && supercharger) return RoundDown(2.5 * walking);
    if (masc || supercharger) return 2 * walking;
    return std::nullopt;
}

QString gGetWalkingText(qint32 walking, bool masc, bool supercharger) {
    QString text = QString::number(walking);
    // The bracketed speed is added only when gGetSpeedEquipmentWalking returns one, e.g. "5 [10]"
    // with MASC alone.
    if (const std::optional<qint32> boosted = gGetSpeedEquipmentWalking(walking, masc, supercharger))
        text += QStringLiteral(" [") + QString::number(*boosted) + QLatin1Char(']');
    return text;
}

qint16 gGetTargetMoveModifier(int hexesMoved) {
    // The bands are 0-2, 3-4, 5-6, 7-9, 10-13 and 14 and up; 7 hexes gives 3.
    if (hexesMoved <= 2) return 0;
    if (hexesMoved <= 4) return 1;
    if (hexesMoved <= 6) return 2;
    if (hexesMoved <= 9) return 3;
    if (hexesMoved <= 13) return 4;
    return 5;
}

qint16 gGet2d6Odds(int targetNumber) {
    if (targetNumber <= 2) return 36;
    if (targetNumber > 12) return 0;
    // Targets 3..12 read entries 1..10: target 8 reads entry 6, 15 of the 36 outcomes.
    return kOddsFrom2[std::size_t(targetNumber - 2)];
}

QString gGetLocationRollText(qint16 location) {
    // The location is bounds-checked before indexing, and the text is read as Latin-1.
    if (location < 0 || location >= kCritLocationCount) return QString();
    return QString::fromLatin1(kLocationRollTexts[std::size_t(location)]);
}
