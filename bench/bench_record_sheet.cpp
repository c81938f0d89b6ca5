// The record sheet of a 75-ton OmniMech with 20 weapons in three configurations and a
// command console, drawn into the recording surface.

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "design/MechCritLocation.h"
#include "print/PrintJobSettings.h"
#include "print/RecordingSurface.h"

namespace {

void MountAt(DesignEditor& ws, qint16 index, int loc, int slot) {
    Mech& m = ws.CurrentMech();
    qint16 id = 0;
    m.AddWeapon(index, false, id);
    m.AlterWeapon(id, qint16(loc), qint16(slot), true);
    ws.CritLocation(loc).AddCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                                 QString::number(id));
}

struct SheetSample {
    DesignEditor ws;
    SheetSample() {
        InstallBenchWeapons();
        Mech& m = ws.CurrentMech();
        m.SetTechBase(0);
        m.SetTechLevel(2);
        m.SetTonnage(75);
        m.SetWalking(4);
        m.SetCockpitType(1);
        m.SetMechName(QStringLiteral("Benchmark"));
        m.SetMechModel(QStringLiteral("BNC-3"));
        m.SetMechMod(2);
        const int locs[] = {0, 1, 4, 5, 6, 2, 3};
        // Ten base chassis weapons, then ten more in the live configuration.
        for (int i = 0; i < 10; ++i) MountAt(ws, qint16(1 + i), locs[i % 5], 4 + i / 5);
        m.LockBaseOmni();
        m.AddNewVariant(QStringLiteral("Prime"));
        m.SetInitialOmniConfig(QStringLiteral("Prime"));
        m.AddNewVariant(QStringLiteral("Bravo"));
        m.AddNewVariant(QStringLiteral("Charlie"));
        for (int i = 0; i < 10; ++i) MountAt(ws, qint16(11 + i), locs[i % 7], 6 + i / 7);
        m.SaveCurrentConfig();
    }
};

void BM_PrintMechRecording(benchmark::State& state) {
    static SheetSample sample;
    Mech& m = sample.ws.CurrentMech();
    PrintJobSettings job;
    job.pilotName = QStringLiteral("Kell Arden");
    job.pilotGunnery = QStringLiteral("4");
    job.pilotPiloting = QStringLiteral("5");
    job.consoleName = QStringLiteral("Mira Voss");
    job.consoleGunnery = QStringLiteral("3");
    job.consolePiloting = QStringLiteral("4");
    job.adjustBV = true;
    RecordingSurface surface;
    job.target = &surface;
    if (m.WeaponCount() != 20) state.SkipWithError("the sample design does not hold 20 weapons");
    for (auto _ : state) {
        surface.Clear();
        const bool ok = m.PrintMech(job);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["operations"] = double(surface.Lines().size());
}
BENCHMARK(BM_PrintMechRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
