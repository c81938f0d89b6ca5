#pragma once
// The two halves of a design's Battle Value calculation (CalcBV): the defensive half
// ends in the defensive Battle Value, the offensive half adds the weapons, the speed, the
// total and its adjustments. Both read the design through its accessors only and write
// every step as a line into the breakdown store; CalcBV stores the results.
//
// Sums that are whole numbers are kept in wide integers; only what the design stores
// (BattleValue and a configuration's Battle Value) is narrowed to its 16-bit field.

#include <QString>
#include <vector>

#include "common/Numbers.h"

class BVDataStore;
class Mech;
struct MountedWeapon;
struct WeaponRecord;

// One used weapon-list entry with its database record, in list order.
struct BVEntry {
    const MountedWeapon* mounted = nullptr;
    const WeaponRecord* record = nullptr;
};

// The run state carried from step to step.
struct BVRun {
    std::vector<BVEntry> entries;
    double D = 0;  // defensive running total
    int IS = 0;    // internal structure value
    int HD = 0;    // heat dissipation for Battle Value
    int MH = 0;    // maximum heat generation (CalcBV)
    int W = 0;     // walking MP
    int R = 0;     // running MP for Battle Value (reduced for hardened armor)
    int T = 0;     // target movement modifier
    double F = 0;  // defensive movement factor
    double defensiveBV = 0;
    double offensiveBV = 0;
    double unroundedBV = 0;  // total before the cockpit factor
    double B = 0;            // running total Battle Value
};

// The used entries of the design's weapon list with their records. An index outside the
// weapons table throws SubscriptError to the caller.
void CollectBVEntries(const Mech& mech, BVRun& run);

// Steps 3 to 33: armor, structure, tonnage, defensive equipment, explosive ammunition,
// heat, cockpit, gyro, armored slots, defensive movement. run.MH must be set.
void CalcDefensiveBV(const Mech& mech, BVRun& run, BVDataStore& store);

// Steps 34 to 56: weapons, physical weapons, targeting, heat adjustment, speed, total,
// command console, C3 and cockpit factor, up to the rounding note.
void CalcOffensiveBV(const Mech& mech, BVRun& run, BVDataStore& store);

// The numbers of the breakdown lines of both halves: N gives a whole number as NumberText
// writes it and any other as the breakdown store writes it; Even rounds a value to the
// even neighbour into a wide whole number.
namespace bvtext {
QString N(int v);
QString N(double v);
inline int Even(double x) { return static_cast<int>(RoundEven(x)); }
}  // namespace bvtext

// Four-decimal rounding: the number that x's "##########.0000" text reads.
double FourDecimals(double x);
// That text itself (FormatFourDecimals): 1234.5600, .9800.
QString FourDecimalText(double x);
