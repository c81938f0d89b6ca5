#pragma once
// The fixed numbers of the construction rules: internal structure points, engine weights,
// the slots of engines, armor, structure and heat sinks, the armor points-per-ton factor,
// jump jet and CASE weights, limited slots, spreading neighbours, the opposite torso
// location, the physical-weapon factor, the running speed and the speed that MASC and a
// supercharger give, the target movement modifier, the 2d6 odds and the hit-location roll
// texts of the record sheet.
//
// The tables are built in. No function reports anything: a value outside a table gives
// the stated default and nothing is read outside a table. A tech base argument counts as
// Clan only when it is 1 (tech base 4 gets the Inner Sphere values).

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

// Triple strength myomer takes six slots of one unit each.
constexpr int kTSMSlots = 6;

// Internal structure points of a location (0-10) for a tonnage that is a multiple of 5
// from 10 to 100; rear locations give their front location's points, a quad's front legs
// (0, 5) the leg points. 0 for any other tonnage or location.
qint16 gGetInternalPoints(qint16 location, qint16 tonnage, qint16 moveType);

// Sum of gGetInternalPoints over the body locations 0-7.
int gGetTotalInternalPoints(qint16 tonnage, qint16 moveType);
template <class Design>
auto gGetTotalInternalPoints(const Design& design)
    -> decltype(design.Tonnage(), design.MechMoveType(), int()) {
    return gGetTotalInternalPoints(qint16(design.Tonnage()), qint16(design.MechMoveType()));
}

// Standard fusion engine weight for ratings 0-400 in steps of 5; 100.0 (a weight no design
// can carry) for any other rating.
double gGetEngineTonnage(int rating);
// Large engine weight for ratings 405-500 in steps of 5; 0 for any other rating.
double gGetLargeEngineTonnage(int rating);

// Engine slots in the left, centre and right torso for an engine type and the design's tech
// base. An engine type outside 0-13 leaves the three counts as they are.
void gGetEngineCrits(qint16& leftTorso, qint16& centerTorso, qint16& rightTorso, qint16 engineType,
                     qint16 techBase);
template <class Design>
auto gGetEngineCrits(qint16& leftTorso, qint16& centerTorso, qint16& rightTorso, qint16 engineType,
                     const Design& design) -> decltype(design.TechBase(), void()) {
    gGetEngineCrits(leftTorso, centerTorso, rightTorso, engineType, qint16(design.TechBase()));
}

// Slots the armor takes in the whole design / in one patchwork location; 0 outside the table.
qint16 gGetArmorCrits(qint16 armorType, qint16 techBase);
qint16 gGetPatchworkArmorCrits(qint16 armorType, qint16 techBase);
// Slots the structure takes; 0 outside the table.
qint16 gGetStructureCrits(qint16 structureType, qint16 techBase);
// Slots of one heat sink; 0 outside the table.
qint16 gGetHeatSinkCrits(qint16 hsType, qint16 techBase);

// Factor on the armor points per ton (points per ton = 16 x factor); 0 outside the table.
double gGetArmorMultiplier(qint16 armorType, qint16 techBase);

// Weight of one jump jet: 0.5 below 60 tons, 1.0 below 90, else 2.0; doubled for type 1.
double gGetJumpJetWeight(qint16 tonnage, qint16 jumpJetType);

// Weight of the CASE of one location; 0 for "No CASE" and outside 0-2.
double gGetCASETonnage(qint16 caseType, qint16 techBase);

// Slots blocked in a location under the limited-slots option.
qint16 gGetLimitedCrits(qint16 tonnage, qint16 location);

// Clears every flag, then sets the flags of the locations into which an item placed in
// `location` may be spread, the location itself included. `moveType` 1 (a quad; callers
// that spread a weapon pass its spread type, where 1 means "not into the arms") keeps the
// item out of locations 0 and 5. Flags beyond the end of the span are never written; the
// span should cover locations 0-6.
void gGetNeighbourLocations(qint16 location, std::span<bool> flags, qint16 moveType);

// 1 <-> 8, 4 <-> 9, 6 <-> 10; every other location gives 0.
qint16 gGetOppositeTorsoLocation(qint16 location);

// Damage factor of a physical weapon type; 0 outside the table.
double gGetPhysicalFactor(qint16 physicalType);

// The running speed of a walking speed: one and a half times, rounded up; one less on
// hardened armor.
qint32 gGetRunningSpeed(qint32 walking, bool hardenedArmor);
// The walking speed that MASC or a supercharger gives, shown in brackets after the walking
// speed: twice the walking speed with one of the two, five halves of it with both (rounded
// down, so also towards the more negative for the negative walking of a damaged file);
// nothing with neither.
std::optional<qint32> gGetSpeedEquipmentWalking(qint32 walking, bool masc, bool supercharger);
// The walking speed as the setup pane, the search results and the record sheet show it:
// "5", or "5 [10]" with the speed that MASC or a supercharger gives.
QString gGetWalkingText(qint32 walking, bool masc, bool supercharger);

// Target movement modifier 0-5 by hexes moved (a negative count gives 0).
qint16 gGetTargetMoveModifier(int hexesMoved);

// How many of the 36 outcomes of two six-sided dice reach the target number.
qint16 gGet2d6Odds(int targetNumber);

// The hit-location roll text of a location 0-7 ("(4,5:10,11:10)"); empty otherwise.
QString gGetLocationRollText(qint16 location);
