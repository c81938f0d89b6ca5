// Rules level and tech base changes on a 50-ton level-3 design with 40 placed entries,
// through their combos. Targets: the availability refresh with its fall-backs (level 3 to
// 2) under 2 ms; a tech-base change under 3 ms.

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

namespace {

struct TechSample {
    DesignEditor ed;
    std::vector<WeaponRecord> saved = gWeapons;

    TechSample() {
        InstallBenchWeapons();
        ed.LoadNewDesign();
        choose(ed, ed.Setup().cmboTechLevel, QStringLiteral("3"));
        choose(ed, ed.Setup().cmboTonnage, QStringLiteral("50"));
        ed.SetValue(ed.Setup().spinWalking, 4);
        PlaceFortyBenchWeapons(ed);
    }
    ~TechSample() { gWeapons = saved; }

    static void choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index >= 0) editor.Choose(combo, index);
    }
};

// Level 3 with an extra-light gyro and a small cockpit, then level 2: both fall back.
void BM_LevelThreeToTwo(benchmark::State& state) {
    TechSample s;
    for (auto _ : state) {
        state.PauseTiming();
        TechSample::choose(s.ed, s.ed.Setup().cmboTechLevel, QStringLiteral("3"));
        TechSample::choose(s.ed, s.ed.Setup().cmboGyroType, QStringLiteral("Extra-Light"));
        TechSample::choose(s.ed, s.ed.Setup().cmboCockpitType, QStringLiteral("Small"));
        state.ResumeTiming();
        TechSample::choose(s.ed, s.ed.Setup().cmboTechLevel, QStringLiteral("2"));
    }
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colFreeSlots")));
}
BENCHMARK(BM_LevelThreeToTwo)->Unit(benchmark::kMicrosecond);

// The refresh alone, as the engine handler and an open run it.
void BM_UpdateAvailableTech(benchmark::State& state) {
    TechSample s;
    for (auto _ : state) s.ed.UpdateAvailableTech();
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colFreeSlots")));
}
BENCHMARK(BM_UpdateAvailableTech)->Unit(benchmark::kMicrosecond);

// Inner Sphere and mixed in turn, the 40 entries placed again before each change.
void BM_TechBaseChange(benchmark::State& state) {
    TechSample s;
    bool mixed = false;
    for (auto _ : state) {
        state.PauseTiming();
        PlaceFortyBenchWeapons(s.ed);
        mixed = !mixed;
        state.ResumeTiming();
        TechSample::choose(s.ed, s.ed.Setup().cmboTechBase,
                           mixed ? QStringLiteral("Mixed (IS Chassis)") : QStringLiteral("Inner Sphere"));
    }
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colFreeSlots")));
}
BENCHMARK(BM_TechBaseChange)->Unit(benchmark::kMicrosecond);

}  // namespace
