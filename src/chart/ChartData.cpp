/*
 * Turns a design into the chart's ChartState. CollectChartEntries makes one entry per charted
 * weapon, plus the physical attack. ComputeChartState adds the entries into per-hex columns,
 * grouping copies by WeaponDbIndex into one use with a count. It then orders each column by damage
 * per heat and builds heat-limited copies that drop the front uses first. The peaks, which later
 * set the chart's scale, come from the unlimited series.
 */
#include "chart/ChartData.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

// A long-range system makes short shots one worse and long shots one better; a short-range system
// does the reverse. Either targeting computer only sets the flag, and any other system changes
// nothing.
void setRangeTCMods(const Mech& mech, bool& hasTargetingComputer, int& shortModifier, int& /*mediumModifier*/,
                    int& longModifier) {
    switch (mech.TargSysType()) {
        case TargSysLongRange:
            shortModifier = 1;
            longModifier = -1;
            break;
        case TargSysShortRange:
            shortModifier = -1;
            longModifier = 1;
            break;
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            hasTargetingComputer = true;
            break;
        default:
            break;
    }
}

// Falls back to 4 when the text is empty, not numeric, or cannot be rounded into a 16-bit value.
qint16 ChartGunnerySkill(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !IsNumericValue(QVariant(trimmed))) return 4;
    bool ok = false;
    const qint16 value = RoundEvenInt16(NumericValue(QVariant(trimmed)), &ok);
    return ok ? value : 4;
}

std::vector<ChartEntryPtr> CollectChartEntries(const Mech& mech, qint16 gunnery) {
    bool hasTC = false;
    int shortMod = 0, mediumMod = 0, longMod = 0;
    setRangeTCMods(mech, hasTC, shortMod, mediumMod, longMod);

    std::vector<ChartEntryPtr> entries;
    const qint16 count = mech.WeaponCount();
    // Weapons are numbered from 1. A number with no weapon, or an entry with an empty display
    // name, is left off the chart.
    for (qint16 n = 1; n <= count; ++n) {
        const std::optional<MountedWeapon> found = mech.NthWeapon(n);
        if (!found) continue;
        const MountedWeapon& weapon = *found;
        auto entry = std::make_shared<WeaponChartEntry>(CalcWeaponChartData(
            mech, weapon, gunnery, hasTC ? qint16(-1) : qint16(0), double(shortMod), double(longMod)));
        if (entry->DisplayName.isEmpty()) continue;
        entries.push_back(std::move(entry));
    }

    // The physical attack is charted only when a type is set and one arm carries it. Its damage is
    // factor x tonnage / 5, so a factor of 1 on 50 tons gives 10. It has one hex, equal maximum
    // and expected damage and zero heat, so the heat limit never drops it.
    if (mech.PhysicalType() != PhysicalNone && (mech.LAPhysical() || mech.RAPhysical())) {
        auto physical = std::make_shared<WeaponChartEntry>();
        physical->DisplayName = gGetPhysicalName(mech.PhysicalType());
        physical->AdjustedHeat = 0;
        physical->WeaponDbIndex = -1;
        physical->ItemTonnage = mech.PhysicalTonnage();
        const double damage = RoundEven(gGetPhysicalFactor(mech.PhysicalType()) * mech.Tonnage() / 5.0);
        HexDamage hex;
        hex.Hex = 0;
        hex.MaxDamage = static_cast<qint16>(damage);
        hex.ExpectedDamage = static_cast<qint16>(damage);
        hex.MaxDamagePerHeat = damage;
        hex.ExpectedDamagePerHeat = damage;
        physical->Hexes.push_back(hex);
        entries.push_back(std::move(physical));
    }
    return entries;
}

int ChartAvailableHeat(const Mech& mech) {
    int heat = mech.HeatDissipation();
    // Movement heat is subtracted only when the preference is on; the result can be zero or
    // negative.
    if (gSettings.HeatLimitWeapons) heat -= mech.MovementHeat();
    return heat;
}

qint32 SumColumnHeat(const HexColumn& column) {
    qint32 sum = 0;
    // Each product is widened to 32 bits before it is added.
    for (const WeaponUse& use : column.Uses) sum += qint32(use.Entry->AdjustedHeat) * use.Count;
    return sum;
}

// A single pass, not a full sort: ratios [2, 3, 1] become [2, 1, 3]. Indexing Hexes[c] is in range
// because a use is only added to columns below its entry's reach.
void OrderChartColumns(std::vector<HexColumn>& columns) {
    for (size_t c = 0; c < columns.size(); ++c) {
        std::vector<WeaponUse>& uses = columns[c].Uses;
        for (size_t k = 0; k + 1 < uses.size(); ++k) {
            if (uses[k].Entry->Hexes[c].MaxDamagePerHeat > uses[k + 1].Entry->Hexes[c].MaxDamagePerHeat)
                std::swap(uses[k], uses[k + 1]);
        }
    }
}

// Uses are dropped one copy at a time from the front, which after ordering holds the lowest damage
// per heat. With 10 heat available, A at 4 heat x2 and B at 6 heat x1 sum to 14; one A is dropped,
// leaving 10, and the total becomes one A plus B.
HexColumn LimitColumnByHeat(const HexColumn& column, int c, int availableHeat, bool average) {
    HexColumn copy = column;
    qint32 heat = SumColumnHeat(copy);
    while (heat > availableHeat) {
        // The first use that makes heat gives way; heat-free uses would lower nothing.
        auto it = std::find_if(copy.Uses.begin(), copy.Uses.end(),
                               [](const WeaponUse& u) { return u.Entry->AdjustedHeat > 0 && u.Count > 0; });
        // The loop stops when only heat-free uses remain, so the column can still be over budget,
        // for example when the available heat is negative.
        if (it == copy.Uses.end()) break;
        heat -= it->Entry->AdjustedHeat;
        if (it->Count > 1)
            --it->Count;
        else
            copy.Uses.erase(it);
    }
    qint32 total = 0;
    for (const WeaponUse& use : copy.Uses) {
        const HexDamage& hex = use.Entry->Hexes[static_cast<size_t>(c)];
        total += qint32(average ? hex.ExpectedDamage : hex.MaxDamage) * use.Count;
    }
    copy.Total = total;
    return copy;
}

ChartState ComputeChartState(const std::vector<ChartEntryPtr>& entries, int availableHeat) {
    ChartState state;
    // No entries give the default state: one empty column in each series and a LongestReach of 0.
    if (entries.empty()) return state;

    for (const ChartEntryPtr& e : entries) {
        const size_t reach = e->Hexes.size();
        state.LongestReach = std::max(state.LongestReach, static_cast<int>(reach));
        state.ChartTonnage += e->ItemTonnage;
        // Every series grows to the longest reach seen so far; shorter entries simply leave later
        // columns alone.
        if (reach > state.ChartMax.size()) {
            state.ChartMax.resize(reach);
            state.ChartAverage.resize(reach);
        }
        for (size_t h = 0; h < reach; ++h) {
            HexColumn& maxCol = state.ChartMax[h];
            HexColumn& avgCol = state.ChartAverage[h];
            maxCol.Total += e->Hexes[h].MaxDamage;
            avgCol.Total += e->Hexes[h].ExpectedDamage;
            // Matching is by WeaponDbIndex, and the plain and average columns receive their uses
            // together. The same position k therefore names the same weapon in both.
            auto found = std::find_if(maxCol.Uses.begin(), maxCol.Uses.end(), [&](const WeaponUse& u) {
                return u.Entry->WeaponDbIndex == e->WeaponDbIndex;
            });
            if (found != maxCol.Uses.end()) {
                const auto k = found - maxCol.Uses.begin();
                ++found->Count;
                ++avgCol.Uses[static_cast<size_t>(k)].Count;
            } else {
                maxCol.Uses.push_back(WeaponUse{e, 1});
                avgCol.Uses.push_back(WeaponUse{e, 1});
            }
        }
    }

    // Both series are ordered by the maximum-damage key, so their weapon order stays equal.
    OrderChartColumns(state.ChartMax);
    OrderChartColumns(state.ChartAverage);

    const size_t columns = state.ChartMax.size();
    // The heat-limited series get exactly as many columns as the plain ones, keeping all four
    // lists the same length.
    state.ChartMaxHeatLimited.assign(columns, HexColumn{});
    state.ChartAverageHeatLimited.assign(columns, HexColumn{});
    for (size_t c = 0; c < columns; ++c) {
        state.ChartMaxHeatLimited[c] = LimitColumnByHeat(state.ChartMax[c], int(c), availableHeat, false);
        state.ChartAverageHeatLimited[c] =
            LimitColumnByHeat(state.ChartAverage[c], int(c), availableHeat, true);
    }

    // The peaks stay 0 when no entry reaches a single hex.
    if (state.LongestReach >= 1) {
        for (const HexColumn& col : state.ChartMax)
            state.ChartPeakMax = std::max(state.ChartPeakMax, col.Total);
        for (const HexColumn& col : state.ChartAverage)
            state.ChartPeakAverage = std::max(state.ChartPeakAverage, col.Total);
    }
    return state;
}

// The heat budget is read from the same design as the entries.
ChartState ComputeChartState(const Mech& mech, qint16 gunnery) {
    return ComputeChartState(CollectChartEntries(mech, gunnery), ChartAvailableHeat(mech));
}
