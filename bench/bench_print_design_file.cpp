// Printing the record sheet of a design file, as the search results, batch printing and
// unit printing do for every design they print: the file opened, switched to a named
// OmniMech configuration and its sheet drawn into the recording surface.
//   BM_PrintDesignFile   a 75-ton locked OmniMech with three configurations (ten weapons on
//                        the base chassis, ten more in each configuration), printed in its
//                        stored configuration ("Prime") and switched to "Bravo".

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchWeapons.h"
#include "print/PrintDesignFile.h"
#include "print/PrintJobSettings.h"
#include "print/RecordingSurface.h"

namespace {

// Places `count` weapons of the bench table into the first free slots of the design,
// from the left arm on, as a drop places them.
void MountWeapons(DesignEditor& ed, int count, qint16 firstIndex) {
    Mech& m = ed.CurrentMech();
    int placed = 0;
    for (int loc = 0; loc < 7 && placed < count; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int slot = 0; slot < grid.SlotCount() && placed < count; ++slot) {
            if (grid.TSlotActive(slot)) continue;
            qint16 id = 0;
            const qint16 index = qint16(firstIndex + placed);
            m.AddWeapon(index, false, id);
            m.AlterWeapon(id, qint16(loc), qint16(slot), true);
            grid.ChangeCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                            QString::number(id));
            ++placed;
        }
    }
    ed.RefreshSelectedWeapons();
    ed.UpdateAllTonnages(true);
}

// Writes the sample OmniMech to path; false when it cannot be written.
bool WriteSample(const QString& path) {
    InstallBenchWeapons();
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& m = ed.CurrentMech();
    m.SetTechLevel(2);
    m.SetTonnage(75);
    m.SetWalking(4);
    m.SetMechName(QStringLiteral("Benchmark"));
    m.SetMechModel(QStringLiteral("BNC-3"));
    m.SetMechMod(2);
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 20);
    MountWeapons(ed, 10, 1);
    if (!m.LockBaseOmni()) return false;
    m.AddNewVariant(QStringLiteral("Prime"));
    m.SetInitialOmniConfig(QStringLiteral("Prime"));
    m.AddNewVariant(QStringLiteral("Bravo"));
    m.AddNewVariant(QStringLiteral("Charlie"));
    MountWeapons(ed, 10, 11);
    if (!m.ChangeOmniConfig(QStringLiteral("Bravo"), true)) return false;
    MountWeapons(ed, 10, 21);
    if (!m.ChangeOmniConfig(QStringLiteral("Charlie"), true)) return false;
    MountWeapons(ed, 10, 29);
    if (!m.ChangeOmniConfig(QStringLiteral("Prime"), true)) return false;
    return m.SaveMech(path, true);
}

void BM_PrintDesignFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.zqm"));
    if (!dir.isValid() || !WriteSample(path)) {
        state.SkipWithError("cannot write the sample design file");
        return;
    }
    const QString config = state.range(0) == 0 ? QStringLiteral("Prime") : QStringLiteral("Bravo");
    PrintJobSettings job;
    job.pilotName = QStringLiteral("Kell Arden");
    job.pilotGunnery = QStringLiteral("4");
    job.pilotPiloting = QStringLiteral("5");
    job.adjustBV = true;
    RecordingSurface surface;
    PrintFileOutcome outcome = PrintFileOutcome::OpenFailed;
    for (auto _ : state) {
        surface.Clear();
        outcome = PrintDesignFile(path, config, job, surface);
        benchmark::DoNotOptimize(outcome);
    }
    if (outcome != PrintFileOutcome::Printed) state.SkipWithError("the sheet was not printed");
    state.counters["operations"] = double(surface.Lines().size());
}
BENCHMARK(BM_PrintDesignFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
