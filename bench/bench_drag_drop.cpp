// Dragging onto the grids on a headless design editor with the shipped weapons database:
// the hover verdict that runs on every mouse move (target under 5 microseconds) and the
// drop of a 3-slot weapon with its end-of-drop steps (under 300 microseconds; the weapon
// is taken out again outside the timing).

#include <benchmark/benchmark.h>

#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

namespace {

bool loadWeapons() {
    static const bool loaded = [] {
        gWeapons.clear();
        return LoadWeaponData(gWeapons);
    }();
    return loaded;
}

int indexOf(const QString& name) {
    for (int i = 0; i < gGetWeaponCount(); ++i)
        if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == name && r->techbase != 1) return i;
    return -1;
}

// A new design with one unplaced weapon of that name; returns its instance number.
int designWith(DesignEditor& ed, const QString& name) {
    gSettings = IniSettings{};
    ed.LoadNewDesign();
    qint16 id = -1;
    ed.CurrentMech().AddWeapon(qint16(indexOf(name)), true, id);
    ed.Weapons().RefreshSelectedWeapons();
    return id;
}

void BM_DragOverVerdict(benchmark::State& state) {
    if (!loadWeapons()) return state.SkipWithError("no weapons database");
    DesignEditor ed;
    const int ppc = designWith(ed, QStringLiteral("PPC"));
    ed.Allocation().StartListWeaponDrag({ppc});
    int slot = 0;
    for (auto _ : state) {
        // Moving down the right torso: allowed near the top, refused at its end.
        benchmark::DoNotOptimize(ed.Allocation().GridDragOver(4, slot, 2));
        slot = (slot + 1) % 12;
    }
}
BENCHMARK(BM_DragOverVerdict)->Unit(benchmark::kMicrosecond);

void BM_DropThreeSlotWeapon(benchmark::State& state) {
    if (!loadWeapons()) return state.SkipWithError("no weapons database");
    DesignEditor ed;
    const int ppc = designWith(ed, QStringLiteral("PPC"));
    for (auto _ : state) {
        state.PauseTiming();
        ed.Allocation().StartListWeaponDrag({ppc});
        ed.Allocation().GridDragOver(4, 0, 0);
        state.ResumeTiming();
        ed.Allocation().GridDragDrop(4);
        state.PauseTiming();
        if (!ed.Slots(4).TSlotActive(0)) state.SkipWithError("nothing placed");
        ed.Book().UnallocateSlot(4, 0, true);
        ed.Weapons().RefreshSelectedWeapons();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropThreeSlotWeapon)->Unit(benchmark::kMicrosecond);

}  // namespace
