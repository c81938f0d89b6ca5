// Reading and writing a typical version-2 mech file from and to memory: a 75-ton locked
// OmniMech with 20 weapons and 3 configurations (17 KB). Targets: reading under 40 and
// writing under 30 microseconds; the read design writes the same bytes (same_bytes = 1).
//   BM_ReadMechFile    a fresh design in a workspace, the file read into it (not quiet:
//                      the slots are laid into the workspace's grids)
//   BM_WriteMechFile   the design written to memory (the bytes of SaveMech)
//   BM_StoreAndWrite   the same after storing the live configuration, as a save does
//   BM_OpenIntoEditor  the file opened into a design editor as the main window opens it:
//                      read, slots laid, every control refreshed (target: 300 microseconds)

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "editor/DesignEditor.h"
#include "design/MechCritLocation.h"
#include "files/MechFileIO.h"
#include "rules/WeaponDatabase.h"

namespace {

void InstallBenchWeapons() {
    gWeapons.assign(450, WeaponRecord{});
    for (size_t i = 1; i < 40; ++i) {
        WeaponRecord& r = gWeapons[i];
        r.name = QStringLiteral("Weapon %1").arg(i);
        r.type = qint16(i % 4);
        r.tonnage = 1.0 + double(i % 5);
        r.heat = qint16(1 + i % 4);
        r.crits = 1;
        r.shotsperton = -1;
        r.rangetype = QStringLiteral("Hex");
    }
}

// Places a weapon of the database index in the first free slot from `start` on.
void Mount(DesignEditor& ws, qint16 index, int loc, int slot) {
    Mech& m = ws.CurrentMech();
    qint16 id = 0;
    m.AddWeapon(index, false, id);
    m.AlterWeapon(id, qint16(loc), qint16(slot), true);
    ws.Slots(loc).AddCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                          QString::number(id));
}

struct Sample {
    DesignEditor ws;
    QByteArray bytes;
    Sample() {
        InstallBenchWeapons();
        Mech& m = ws.CurrentMech();
        m.SetTechBase(0);
        m.SetTechLevel(2);
        m.SetTonnage(75);
        m.SetWalking(4);
        m.SetMechName(QStringLiteral("Benchmark"));
        m.SetMechModel(QStringLiteral("BNC-3"));
        m.SetMechMod(2);
        for (qint16 i = 0; i < 13; ++i) m.SetHistoryData(i, QStringLiteral("History text %1").arg(i));
        ws.Slots(7).AddCrit(QStringLiteral("Life Support"), 0, false, false, true, true, false,
                            QStringLiteral("-1"));
        for (int s = 0; s < 3; ++s)
            ws.Slots(6).AddCrit(QString(), s, false, true, true, true, false, QStringLiteral("cEng0"));
        // Ten base chassis weapons, then ten more spread over the configurations.
        const int locs[] = {0, 1, 4, 5, 6};
        for (int i = 0; i < 10; ++i) Mount(ws, qint16(1 + i), locs[i % 5], 4 + i / 5);
        m.LockBaseOmni();
        m.AddNewVariant(QStringLiteral("Prime"));
        m.SetInitialOmniConfig(QStringLiteral("Prime"));
        m.AddNewVariant(QStringLiteral("Bravo"));
        m.AddNewVariant(QStringLiteral("Charlie"));
        for (int i = 0; i < 10; ++i) Mount(ws, qint16(11 + i), locs[i % 5], 6 + i / 5);
        m.ChangeOmniConfig(QStringLiteral("Bravo"), true);
        for (int i = 0; i < 6; ++i) Mount(ws, qint16(21 + i), locs[i % 5], 6 + i / 5);
        m.ChangeOmniConfig(QStringLiteral("Charlie"), true);
        for (int i = 0; i < 4; ++i) Mount(ws, qint16(27 + i), locs[i % 5], 8);
        m.ChangeOmniConfig(QStringLiteral("Prime"), true);
        ErrorInfo failure;
        m.SaveCurrentConfig();
        BuildMechData(m, bytes, failure);
    }
};

Sample& TheSample() {
    static Sample sample;
    return sample;
}

void BM_ReadMechFile(benchmark::State& state) {
    Sample& sample = TheSample();
    DesignEditor ws;
    QString error;
    for (auto _ : state) {
        Mech& m = ws.ReplaceDesign();
        const bool ok = ReadMechData(m, QStringLiteral("bench.zqm"), sample.bytes, false, error);
        benchmark::DoNotOptimize(ok);
    }
    // The design read writes the bytes it was read from.
    QByteArray again;
    ErrorInfo failure;
    const bool written = BuildMechData(ws.CurrentMech(), again, failure);
    state.counters["same_bytes"] = written && again == sample.bytes ? 1 : 0;
    state.counters["weapons"] = ws.CurrentMech().WeaponCount();
    state.counters["configurations"] = ws.CurrentMech().OmniConfigCount();
    state.counters["bytes"] = double(sample.bytes.size());
}
BENCHMARK(BM_ReadMechFile)->Unit(benchmark::kMicrosecond);

void BM_WriteMechFile(benchmark::State& state) {
    Sample& sample = TheSample();
    QByteArray out;
    ErrorInfo failure;
    for (auto _ : state) {
        const bool ok = BuildMechData(sample.ws.CurrentMech(), out, failure);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = double(out.size());
}
BENCHMARK(BM_WriteMechFile)->Unit(benchmark::kMicrosecond);

void BM_StoreAndWrite(benchmark::State& state) {
    Sample& sample = TheSample();
    QByteArray out;
    ErrorInfo failure;
    for (auto _ : state) {
        sample.ws.CurrentMech().SaveCurrentConfig();
        const bool ok = BuildMechData(sample.ws.CurrentMech(), out, failure);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_StoreAndWrite)->Unit(benchmark::kMicrosecond);

void BM_OpenIntoEditor(benchmark::State& state) {
    Sample& sample = TheSample();
    const QString path = QDir::temp().filePath(QStringLiteral("qx-bench-open.zqm"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(sample.bytes) != sample.bytes.size()) {
            state.SkipWithError("cannot write the sample file");
            return;
        }
    }
    DesignEditor editor;
    editor.LoadNewDesign();
    QString reason;
    for (auto _ : state) {
        const bool ok = editor.OpenMech(path, false, reason);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = double(sample.bytes.size());
    QFile::remove(path);
}
BENCHMARK(BM_OpenIntoEditor)->Unit(benchmark::kMicrosecond);

}  // namespace
