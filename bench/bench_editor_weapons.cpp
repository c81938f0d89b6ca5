// The equipment lists on a headless design editor with the shipped weapons database:
// RefreshWeapons over the whole table (target under 1 ms), RefreshSelectedWeapons with 40
// weapon-list entries (under 100 microseconds) and AddWeaponItems of one entry with its
// refreshes (under 300 microseconds; the entry is removed again outside the timing).

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

namespace {


// A mixed level-3 design, so that every record of a category is a candidate.
void newMixedDesign(DesignEditor& ed) {
    gSettings = IniSettings{};
    ed.LoadNewDesign();
    ed.Choose(ed.Setup().cmboTechBase, 3);
    ed.Choose(ed.Setup().cmboTechLevel, 2);
    ed.CurrentMech().SetTonnage(100);
}

int indexOf(const QString& name) {
    for (int i = 0; i < gGetWeaponCount(); ++i)
        if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == name && r->techbase != 1) return i;
    return -1;
}

void BM_RefreshWeapons(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    DesignEditor ed;
    newMixedDesign(ed);
    ed.Choose(ed.Equipment().RButShowType, int(state.range(0)));
    ed.SetValue(ed.Equipment().CBoxShowAmmoCurrent, false);  // all ammunition of the tech base
    for (auto _ : state) {
        ed.Weapons().RefreshWeapons();
        benchmark::DoNotOptimize(ed.Equipment().LBoxAvailEQ.Count());
    }
    state.counters["entries"] = ed.Equipment().LBoxAvailEQ.Count();
}
BENCHMARK(BM_RefreshWeapons)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RefreshSelectedWeapons(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    DesignEditor ed;
    newMixedDesign(ed);
    const int laser = indexOf(QStringLiteral("Medium Laser"));
    Mech& m = ed.CurrentMech();
    for (int i = 0; i < 40; ++i) {
        qint16 id = 0;
        m.AddWeapon(qint16(laser), true, id);
        // Half of them placed, one per slot of the empty slots from the top.
        if (i % 2 == 0) m.AlterWeapon(id, qint16(1 + (i / 2) % 2 * 3), qint16(i / 4), true);
    }
    for (auto _ : state) {
        ed.Weapons().RefreshSelectedWeapons();
        benchmark::DoNotOptimize(ed.Equipment().LBoxSelEQ.Count());
    }
    if (ed.Equipment().LBoxSelEQ.Count() != 40) state.SkipWithError("design not as built");
}
BENCHMARK(BM_RefreshSelectedWeapons)->Unit(benchmark::kMicrosecond);

void BM_AddWeaponItems(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    DesignEditor ed;
    newMixedDesign(ed);
    ed.Choose(ed.Equipment().RButShowType, 0);
    const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
    ed.ClickEntry(list, static_cast<int>(list.Texts().indexOf(QStringLiteral("(IS) Medium Laser"))));
    if (list.Current() < 0) return state.SkipWithError("no Medium Laser entry");
    Mech& m = ed.CurrentMech();
    for (auto _ : state) {
        ed.Weapons().AddWeaponItems();
        state.PauseTiming();
        m.RemoveWeapon(m.Weapons().front().InstanceID);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddWeaponItems)->Unit(benchmark::kMicrosecond);

}  // namespace
