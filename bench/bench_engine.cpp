// An accepted engine change through its combo on a 50-ton level-3 design with 40 placed
// weapons. Target: under 500 microseconds.

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

namespace {

struct EngineSample {
    DesignEditor ed;
    std::vector<WeaponRecord> saved = gWeapons;

    EngineSample() {
        InstallBenchWeapons();
        ed.LoadNewDesign();
        choose(ed, ed.Setup().cmboTechLevel, QStringLiteral("3"));
        choose(ed, ed.Setup().cmboTonnage, QStringLiteral("50"));
        ed.SetValue(ed.Setup().spinWalking, 4);
        Mech& m = ed.CurrentMech();
        int placed = 0;
        // The weapons fill the legs, the arms, the centre torso and the head, then the side
        // torsos below the light engine's two slots, so every change is accepted with the
        // same slots.
        for (int loc : {2, 3, 0, 5, 6, 7, 1, 4}) {
            LocationSlots& grid = ed.Slots(loc);
            for (int slot = (loc == 1 || loc == 4) ? 2 : 0; slot < grid.SlotCount() && placed < 40; ++slot) {
                if (grid.TSlotActive(slot)) continue;
                qint16 id = 0;
                const qint16 index = qint16(1 + placed % 39);
                m.AddWeapon(index, false, id);
                m.AlterWeapon(id, qint16(loc), qint16(slot), true);
                grid.ChangeCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                                QString::number(id));
                ++placed;
            }
        }
        ed.Weapons().RefreshSelectedWeapons();
        ed.UpdateAllTonnages(true);
        placedCount = placed;
    }
    int placedCount = 0;
    ~EngineSample() { gWeapons = saved; }

    static void choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index >= 0) editor.Choose(combo, index);
    }
};

void BM_EngineChange(benchmark::State& state) {
    EngineSample s;
    bool light = false;
    for (auto _ : state) {
        light = !light;
        EngineSample::choose(s.ed, s.ed.Setup().cmboEngType,
                             light ? QStringLiteral("Light") : QStringLiteral("Fusion"));
    }
    if (s.ed.CurrentMech().EngineType() != (light ? 13 : 0))
        state.SkipWithError("the engine change was not accepted");
    state.counters["placed"] = s.placedCount;
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colFreeSlots")));
}
BENCHMARK(BM_EngineChange)->Unit(benchmark::kMicrosecond);

}  // namespace
