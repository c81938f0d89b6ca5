// The damage chart: the chart data of a 100-ton design with 40 weapons, one of them a
// map-sheet weapon that reaches 340 hexes (target under 2 ms); the picture plan of those
// 340 hexes with the heat-limited bars (under 1 ms); and a pointer lookup over 100 bar
// regions (under 10 microseconds).

#include <benchmark/benchmark.h>

#include "chart/ChartData.h"
#include "chart/ChartPlan.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"

namespace {

// Builds a one-slot, hex-ranged table entry from the given short, medium and long brackets and
// damage; every other range, damage and ammunition field is set to -1.
WeaponRecord Ranged(const char* name, qint16 type, double tonnage, qint16 heat, qint16 s, qint16 m, qint16 l,
                    qint16 damage) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.tonnage = tonnage;
    r.heat = heat;
    r.rangetype = QStringLiteral("Hex");
    r.minimum = -1;
    r.short_ = s;
    r.medium = m;
    r.long_ = l;
    r.extreme = -1;
    r.damage = damage;
    r.maxdamage = -1;
    r.minimumrange = -1;
    r.shortrange = -1;
    r.mediumrange = -1;
    r.longrange = -1;
    r.chartvalue = -1;
    r.shotsperton = -1;
    r.crits = 1;
    return r;
}

// 450 entries so that any index up to 449 reads a blank type-3 record; only indexes 1-6 carry
// chart weapons.
std::vector<WeaponRecord> ChartTable() {
    std::vector<WeaponRecord> t(450, Ranged("", 3, 0, 0, -1, -1, -1, 0));
    t[1] = Ranged("Medium Laser", 0, 1.0, 3, 3, 6, 9, 5);
    t[2] = Ranged("Large Laser", 0, 5.0, 8, 5, 10, 15, 8);
    t[3] = Ranged("SRM 6", 2, 3.0, 4, 3, 6, 9, 12);
    t[4] = Ranged("LRM 15", 2, 7.0, 5, 7, 14, 21, 15);
    t[5] = Ranged("Small Laser", 0, 0.5, 1, 1, 2, 3, 3);
    // The map-sheet weapon has only a long bracket (20) and "Map" as its range type, so it reaches
    // farther than any hex-ranged entry.
    t[6] = Ranged("Map Gun", 5, 15.0, 10, -1, -1, 20, 20);
    t[6].rangetype = QStringLiteral("Map");
    return t;
}

class ChartBench {
public:
    // The bench table replaces gWeapons before any weapon is added, and the destructor puts the
    // saved table back so later benchmarks see the one they had.
    ChartBench() : saved_(gWeapons) {
        gWeapons = ChartTable();
        gSettings = IniSettings{};
        mech.SetTechBase(0);
        mech.SetTechLevel(2);
        mech.SetTonnage(100);
        mech.SetWalking(3);
        mech.SetHSCount(20);
        // Indexes cycle 1-5 over 39 weapons: 1 through 4 are added eight times each, 5 seven
        // times; the map gun then makes 40.
        for (int i = 0; i < 39; ++i) add(static_cast<qint16>(1 + i % 5));
        add(6);
        // Tonnages are recalculated once after all 40 additions rather than per weapon.
        mech.ReCalcAllTonnages();
        mech.CalcTotalTonnage();
    }
    ~ChartBench() { gWeapons = saved_; }
    Mech mech;

private:
    void add(qint16 index) {
        qint16 id = -1;
        mech.AddWeapon(index, true, id);
    }
    std::vector<WeaponRecord> saved_;
};

void BM_CalcChartData40Weapons(benchmark::State& state) {
    ChartBench bench;
    for (auto _ : state) {
        ChartState s = ComputeChartState(bench.mech, 4);
        benchmark::DoNotOptimize(s.ChartPeakMax);
    }
    // The counter comes from one extra computation outside the timed loop.
    state.counters["hexes"] = ComputeChartState(bench.mech, 4).LongestReach;
}
BENCHMARK(BM_CalcChartData40Weapons)->Unit(benchmark::kMicrosecond);

void BM_ChartPlan340Hexes(benchmark::State& state) {
    ChartBench bench;
    const ChartState s = ComputeChartState(bench.mech, 4);
    ChartView view;
    // The view's hex count is the design's longest reach, so the plan covers every hex the map gun
    // reaches.
    view.hexesText = QString::number(s.LongestReach);
    view.showHeatLimited = true;
    size_t regions = 0;
    for (auto _ : state) {
        ChartPlan plan = PlanChart(s, view);
        regions = plan.regions.size();
        benchmark::DoNotOptimize(plan.regions.data());
    }
    state.counters["regions"] = static_cast<double>(regions);
}
BENCHMARK(BM_ChartPlan340Hexes)->Unit(benchmark::kMicrosecond);

void BM_PointerLookup100Regions(benchmark::State& state) {
    ChartPlan plan;
    // Regions step five units apart from 32 with the first and third values, so a lookup's cost
    // depends on how far along the list the hit lies.
    for (int i = 0; i < 100; ++i)
        plan.regions.push_back({32 + 5 * i, 20 + i, 37 + 5 * i, 185, i >= 50, QString()});
    int x = 0;
    for (auto _ : state) {
        // x cycles 33 to 532 (x=0 gives 33, x=499 gives 532), sweeping across all 100 regions and
        // past them.
        const ChartRegion* hit = plan.RegionAt(33 + (x++ % 500), 150);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PointerLookup100Regions)->Unit(benchmark::kNanosecond);

}  // namespace
