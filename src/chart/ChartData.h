#pragma once
// The data behind the damage-by-range chart: for every weapon on the design (and the
// physical attack) its maximum and average damage per hex, summed per hex into columns
// that list the weapon types reaching the hex, and the same columns limited by the heat
// that the design can shed. Totals and heat sums are 32-bit.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "design/WeaponChart.h"

class Mech;

// One weapon's chart figures (the per-weapon data of the design module).
using WeaponChartEntry = WeaponChartData;
using HexDamage = WeaponChartHex;
using ChartEntryPtr = std::shared_ptr<const WeaponChartEntry>;

// One weapon type at one hex: its entry and how many mounted copies reach the hex.
struct WeaponUse {
    ChartEntryPtr Entry;  // never null in a column
    qint16 Count = 0;
};

// One hex of a series: the summed damage and the weapon types that deliver it. An empty
// Uses list is a column without weapons.
struct HexColumn {
    qint32 Total = 0;
    std::vector<WeaponUse> Uses;
};

// The chart state: replaced as a whole by each computation. The four column lists always
// have the same length, one column per hex up to the longest reach (at least one column).
struct ChartState {
    double ChartTonnage = 0;
    qint32 ChartPeakMax = 0;
    qint32 ChartPeakAverage = 0;
    std::vector<HexColumn> ChartMax = std::vector<HexColumn>(1);
    std::vector<HexColumn> ChartAverage = std::vector<HexColumn>(1);
    std::vector<HexColumn> ChartMaxHeatLimited = std::vector<HexColumn>(1);
    std::vector<HexColumn> ChartAverageHeatLimited = std::vector<HexColumn>(1);
    int LongestReach = 0;  // the most hexes any entry reaches (0: nothing to chart)
};

// The targeting system's effect on the chart's to-hit numbers. Only changes what the
// system changes; the caller initialises the arguments (false, 0, 0, 0). The medium
// modifier is never changed.
void setRangeTCMods(const Mech& mech, bool& hasTargetingComputer, int& shortModifier, int& mediumModifier,
                    int& longModifier);

// The gunnery skill of a combo text: its number when the text is numeric, else 4.
qint16 ChartGunnerySkill(const QString& text);

// The chart entries of a design, in weapon-list order: one per mounted weapon that belongs
// on the chart, then the physical attack when an arm carries one.
std::vector<ChartEntryPtr> CollectChartEntries(const Mech& mech, qint16 gunnery);

// The heat the design can shed for the chart: dissipation, less the movement heat when the
// "Heat Limit Weapons" preference is on.
int ChartAvailableHeat(const Mech& mech);

// Heat x count over every use of a column.
qint32 SumColumnHeat(const HexColumn& column);

// One bubble pass per column over the uses, by the maximum damage per heat at the column's
// own hex: the largest value ends last, the rest keeps its rough order.
void OrderChartColumns(std::vector<HexColumn>& columns);

// A copy of column c with uses dropped, first to last, until its heat fits the available
// heat; a heat-free use is never dropped (it lowers no heat). Total is recomputed from the
// maximum (or average) damage at hex c of the uses left.
HexColumn LimitColumnByHeat(const HexColumn& column, int c, int availableHeat, bool average);

// Accumulates the entries into the four series, orders them and limits them by heat.
ChartState ComputeChartState(const std::vector<ChartEntryPtr>& entries, int availableHeat);

// Everything at once for a design and a gunnery skill.
ChartState ComputeChartState(const Mech& mech, qint16 gunnery);
