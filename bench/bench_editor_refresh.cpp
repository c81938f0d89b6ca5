// The central refresh (UpdateAllTonnages) on a headless design editor: a 100-ton design
// with 40 placed weapon-list entries, a placed targeting computer and 20 placed heat
// sinks. Target: under 100 microseconds per refresh, and no heap allocation per slot.
//
// The default grids hold 47 free slots, fewer than 40 weapons, 20 heat sinks and the
// computer need, so the side torsos are lengthened with empty slots first; the figure is
// about the work per slot and entry, not a legal layout. The argument adds that many
// further empty slots: allocs_per_refresh staying the same for both arguments shows that
// nothing is allocated per slot. Every malloc of the process is counted (the operator new
// of this program allocates through malloc too).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>

#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

extern "C" void* __libc_malloc(size_t size) noexcept;

namespace {
std::atomic<long long> gMallocs{0};
}  // namespace

extern "C" void* malloc(size_t size) noexcept {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

WeaponRecord Weapon(const char* name, double tonnage, qint16 heat) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = 0;
    r.tonnage = tonnage;
    r.heat = heat;
    r.crits = 1;
    r.rangetype = QStringLiteral("Hex");
    r.shotsperton = -1;
    r.tclinkable = true;
    return r;
}

// Places `count` one-slot units with item ids code0, code1, ... into the first empty slots.
void placeInEmptySlots(DesignEditor& ed, int count,
                       const std::function<void(LocationSlots&, int, int)>& put) {
    int n = 0;
    for (int loc = 0; loc < 8 && n < count; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int i = 0; i < grid.SlotCount() && n < count; ++i)
            if (!grid.TSlotActive(i)) put(grid, i, n++);
    }
}

void BM_UpdateAllTonnages(benchmark::State& state) {
    const std::vector<WeaponRecord> saved = gWeapons;
    gWeapons.assign(60, Weapon("", 0, 0));
    gWeapons[1] = Weapon("Medium Laser", 1.0, 3);
    gWeapons[2] = Weapon("Large Laser", 5.0, 8);
    gWeapons[3] = Weapon("Small Laser", 0.5, 1);
    gSettings = IniSettings{};

    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& m = ed.CurrentMech();
    m.SetTechLevel(3);
    m.SetTonnage(100);
    m.SetWalking(3);
    m.SetTargSysType(7);
    m.SetHSCount(30);
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 20);
    // Room for everything, then the extra slots of the argument.
    for (int loc : {1, 4})
        for (int k = 0; k < 10 + int(state.range(0)) / 2; ++k)
            ed.Slots(loc).AddCrit(kRollAgain, ed.Slots(loc).SlotCount(), false, false, false, false, false,
                                  kNoItemID);

    std::vector<qint16> ids;
    for (int i = 0; i < 40; ++i) {
        qint16 id = 0;
        m.AddWeapon(qint16(1 + i % 3), true, id);
        ids.push_back(id);
    }
    m.ReCalcAllTonnages();
    const int tcSize = m.TCSize();
    // The computer first, in one run at the top of the left torso.
    for (int i = 0; i < tcSize; ++i)
        ed.Slots(1).ChangeCrit(QStringLiteral("Targeting Computer"), i, false, false, false, true, false,
                               QStringLiteral("cTS0"));
    placeInEmptySlots(ed, 40, [&](LocationSlots& grid, int slot, int n) {
        const QString id = QString::number(ids[size_t(n)]);
        grid.ChangeCrit(QStringLiteral("Laser"), slot, true, false, false, true, false, id);
        m.AlterWeapon(ids[size_t(n)], qint16(grid.Location()), qint16(slot), true);
    });
    placeInEmptySlots(ed, 20, [&](LocationSlots& grid, int slot, int n) {
        grid.ChangeCrit(QStringLiteral("Heat Sink"), slot, false, false, false, true, false,
                        QStringLiteral("cHS") + QString::number(n));
    });
    ed.UnallocatedItems().Clear();
    ed.Weapons().RefreshSelectedWeapons();
    ed.UpdateAllTonnages(true);
    if (m.TCSize() != tcSize || ed.Crits().lboxUnallocatedEQ.Count() != 0)
        state.SkipWithError("design not as built");

    long long mallocs = 0;
    for (auto _ : state) {
        const long long before = gMallocs.load(std::memory_order_relaxed);
        ed.UpdateAllTonnages(true);
        mallocs += gMallocs.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(m.FreeTonnage());
    }
    state.counters["allocs_per_refresh"] =
        benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
    int slotTotal = 0;
    for (int loc = 0; loc < 8; ++loc) slotTotal += ed.Slots(loc).SlotCount();
    state.counters["slots"] = slotTotal;
    gWeapons = saved;
}
BENCHMARK(BM_UpdateAllTonnages)->Arg(0)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace
