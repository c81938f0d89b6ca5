// Setup changes on a 50-ton level-3 design with 40 placed weapons and the slot rule on,
// each through its control as the user makes it. Targets: a tonnage change under 500
// microseconds; a walking or heat-sink change under 200 microseconds.

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

namespace {

// Each benchmark builds one of these and reuses its editor across iterations, so every timed
// change starts from the design that the previous iteration left.
struct SetupSample {
    DesignEditor ed;
    // This copy is taken during member initialisation, before the constructor body installs the
    // bench weapons, so it holds the table as it was before; the destructor puts it back.
    std::vector<WeaponRecord> saved = gWeapons;

    // The steps go through the editor's controls in order: rules level 3, then 50 tons, then the
    // slot-limit box ticked, and only then the forty weapons placed.
    SetupSample() {
        InstallBenchWeapons();
        ed.LoadNewDesign();
        choose(ed, ed.Setup().cmboTechLevel, QStringLiteral("3"));
        choose(ed, ed.Setup().cmboTonnage, QStringLiteral("50"));
        ed.SetValue(ed.Setup().spinWalking, 4);
        ed.SetValue(ed.Setup().CBoxLimitCrits, true);
        PlaceFortyBenchWeapons(ed);
    }
    ~SetupSample() { gWeapons = saved; }

    // If the text is not among the combo's items, indexOf gives -1 and nothing is chosen, so the
    // combo keeps its previous value without any error.
    static void choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index >= 0) editor.Choose(combo, index);
    }
};

void BM_TonnageChange(benchmark::State& state) {
    SetupSample s;
    bool heavier = false;
    for (auto _ : state) {
        // Flipping before the choice makes the first iteration pick 55 and the second 50, so every
        // iteration is a real change and never a repeat of the current value.
        heavier = !heavier;
        SetupSample::choose(s.ed, s.ed.Setup().cmboTonnage, heavier ? QStringLiteral("55") : QStringLiteral("50"));
    }
    // Reading a status column after the loop uses the result of the changes so the work is not
    // optimised away.
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colFreeSlots")));
}
BENCHMARK(BM_TonnageChange)->Unit(benchmark::kMicrosecond);

void BM_WalkingChange(benchmark::State& state) {
    SetupSample s;
    int walking = 4;
    for (auto _ : state) {
        // This alternates 3, 4, 3, ..., starting from the 4 set in the constructor.
        walking = walking == 4 ? 3 : 4;
        s.ed.SetValue(s.ed.Setup().spinWalking, walking);
    }
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colTotalTonnage")));
}
BENCHMARK(BM_WalkingChange)->Unit(benchmark::kMicrosecond);

void BM_HeatSinkChange(benchmark::State& state) {
    SetupSample s;
    int count = 12;
    for (auto _ : state) {
        // This alternates 13, 12, 13, ..., so each value differs from the last one set.
        count = count == 12 ? 13 : 12;
        s.ed.SetValue(s.ed.Setup().spinHS, count);
    }
    benchmark::DoNotOptimize(s.ed.Status().Text(QStringLiteral("colTotalTonnage")));
}
BENCHMARK(BM_HeatSinkChange)->Unit(benchmark::kMicrosecond);

}  // namespace
