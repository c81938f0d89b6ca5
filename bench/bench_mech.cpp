// Full tonnage and heat recalculation of a 100-ton design with 40 weapon-list entries, each
// looked up in the weapons database. Target: well under 20 microseconds per recalculation,
// with no heap allocation per weapon lookup (the allocs_per_recalc counter shows the
// operator-new allocations made inside the timed loop; the weapon walks make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"

namespace {

std::atomic<long long> gAllocations{0};

WeaponRecord Record(const char* name, qint16 type, double tonnage, qint16 heat) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.tonnage = tonnage;
    r.heat = heat;
    r.rangetype = QStringLiteral("Hex");
    r.shotsperton = -1;
    return r;
}

// A table the size of the shipped database with a mix of weapons, ammunition and
// equipment in the first slots.
std::vector<WeaponRecord> BenchTable() {
    std::vector<WeaponRecord> t(450, Record("", 3, 0, 0));
    t[1] = Record("Medium Laser", 0, 1.0, 3);
    t[1].tclinkable = true;
    t[2] = Record("AC/10", 1, 12.0, 3);
    t[2].tclinkable = true;
    t[3] = Record("AC/10 Ammo", 4, 1.0, 0);
    t[3].shotsperton = 10;
    t[4] = Record("LRM 10", 2, 5.0, 4);
    t[4].artemiscapable = true;
    t[4].artemislaunchertype = 1;
    t[5] = Record("LRM Ammo", 4, 1.0, 0);
    t[5].shotsperton = 12;
    t[6] = Record("SRM 6", 2, 3.0, 4);
    t[6].artemiscapable = true;
    t[7] = Record("Streak SRM 4", 2, 3.0, 3);
    t[7].streak = true;
    t[8] = Record("Ultra AC/5", 1, 9.0, 1);
    t[8].ultra = true;
    t[9] = Record("Rotary AC/5", 1, 10.0, 1);
    t[9].rac = true;
    t[10] = Record("Guardian ECM Suite", 3, 1.5, 0);
    return t;
}

void BuildDesign(Mech& m) {
    m.SetTechBase(0);
    m.SetTechLevel(3);
    m.SetTonnage(100);
    m.SetWalking(3);
    m.SetCockpitType(0);
    m.SetEngineType(1);
    m.SetGyroType(1);
    m.SetISType(1);
    m.SetHSType(1);
    m.SetHSCount(16);
    m.SetJumping(3);
    m.SetTargSysType(7);
    m.SetArtemisLRM(1);
    m.SetArtemisSRM(1);
    m.SetMASC(true);
    m.SetCase(1, 1);
    m.SetCase(4, 2);
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 20);
    for (int i = 0; i < 40; ++i) {
        qint16 id = 0;
        m.AddWeapon(static_cast<qint16>(1 + i % 10), true, id);
        if (i % 4 == 0) m.AlterWeapon(id, static_cast<qint16>(i % 8), 0, true);
    }
}

void BM_FullRecalculation(benchmark::State& state) {
    const std::vector<WeaponRecord> saved = gWeapons;
    gWeapons = BenchTable();
    gSettings = IniSettings{};
    Mech m;
    BuildDesign(m);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = gAllocations.load(std::memory_order_relaxed);
        m.ReCalcAllTonnages();
        m.CalcTotalTonnage();
        qint16 heat = 0;
        m.CalcWeaponHeat(true, true, heat);
        benchmark::DoNotOptimize(heat);
        benchmark::DoNotOptimize(m.MaxHeat());
        benchmark::DoNotOptimize(m.HeatDissipation());
        benchmark::DoNotOptimize(m.TotalTonnage());
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_recalc"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    gWeapons = saved;
}
BENCHMARK(BM_FullRecalculation);

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
