// The technical readout: the equipment table of a design with 40 weapons (target under 20
// microseconds), the readout text of a 100-ton design with 40 weapons and five texts of
// 2,000 characters (under 5 ms), the printout into a recording surface (under 20 ms), and
// the printed line of a 10,000-character paragraph without a blank (under 50 ms).

#include <benchmark/benchmark.h>

#include "editor/DesignEditor.h"
#include "print/ReadoutPrintout.h"
#include "print/RecordingSurface.h"
#include "readout/ReadoutEquipmentTable.h"
#include "readout/ReadoutText.h"
#include "rules/WeaponDatabase.h"

namespace {

// Sets only the name, type, tonnage and crit count; every other field keeps the WeaponRecord
// default, so entries 5 to 299 are nameless type-3 records.
WeaponRecord Record(const char* name, qint16 type, double tonnage, qint16 crits) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.tonnage = tonnage;
    r.crits = crits;
    return r;
}

// Installs a small table and builds a 100-ton design with 40 placed weapons.
struct ReadoutBenchDesign {
    // Swaps in a 300-entry table and restores the saved one in the destructor. Weapon i uses
    // database index 1 + i % 4, location i % 8 and start slot i / 8, so there are ten of each
    // record and five weapons in slots 0 to 4 of each of the eight grids. For example, i = 13
    // gives a Small Laser in location 5, slot 1.
    ReadoutBenchDesign() {
        saved = gWeapons;
        gWeapons.assign(300, Record("", 3, 0, 1));
        gWeapons[1] = Record("Medium Laser", 0, 1.0, 1);
        gWeapons[2] = Record("Small Laser", 0, 0.5, 1);
        gWeapons[3] = Record("AC/2 Ammo", 4, 1.0, 1);
        gWeapons[4] = Record("Machine Gun", 1, 0.5, 1);
        MechFields& f = ws.CurrentMech().Fields();
        f.MechName = QStringLiteral("Bench");
        f.MechModel = QStringLiteral("BN-100");
        f.Tonnage = 100;
        f.Walking = 3;
        f.Running = 5;
        f.EngineRating = 300;
        f.Weapons.clear();
        for (int i = 0; i < 40; ++i) {
            MountedWeapon w;
            w.WeaponDbIndex = qint16(1 + i % 4);
            w.InstanceID = qint16(i + 1);
            w.Locations.sized = true;
            w.Locations.items = {qint16(i % 8)};
            w.StartCrit = qint16(i / 8);
            w.Allocated = true;
            f.Weapons.push_back(w);
            // Lays each weapon into its grid slot under the record's name, with the instance id as
            // the slot's id text, matching the list entry built above.
            ws.Slots(i % 8).ChangeCrit(gWeapons[w.WeaponDbIndex].name, i / 8, true, false, false, true, false,
                                       QString::number(w.InstanceID));
        }
        // The sentence is repeated until the text reaches at least 2,000 characters, and
        // left(2000) then cuts each of the kTexts texts to exactly 2,000.
        QString text;
        while (text.size() < 2000) text += QStringLiteral("The design holds its line in every weather. ");
        for (int j = 0; j < ReadoutInputs::kTexts; ++j) inputs.texts[std::size_t(j)] = text.left(2000);
        inputs.weapons = {WeaponModelRow{"10", "Medium Laser", "unknown", 1},
                          WeaponModelRow{"10", "Small Laser", "unknown", 2},
                          WeaponModelRow{"10", "Machine Gun", "unknown", 4}};
    }
    // Restoring the global table keeps the substitute table from leaking into benchmarks that run
    // later.
    ~ReadoutBenchDesign() { gWeapons = saved; }
    std::vector<WeaponRecord> saved;
    DesignEditor ws;
    ReadoutInputs inputs;
};

void BM_BuildEquipmentTable(benchmark::State& state) {
    ReadoutBenchDesign d;
    // The same table object is passed to every call, so the timing includes no construction of the
    // table.
    ReadoutEquipmentTable table;
    for (auto _ : state) {
        BuildEquipmentTable(d.ws, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_BuildEquipmentTable)->Unit(benchmark::kMicrosecond);

void BM_ReadoutText(benchmark::State& state) {
    ReadoutBenchDesign d;
    for (auto _ : state) {
        // The timing covers both building the readout lines and turning them into file bytes.
        QByteArray bytes = Readout::ReadoutFileBytes(Readout::ReadoutLines(d.ws, d.inputs));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadoutText)->Unit(benchmark::kMillisecond);

void BM_ReadoutPrintout(benchmark::State& state) {
    ReadoutBenchDesign d;
    for (auto _ : state) {
        // A new surface each iteration keeps the recorded operations from piling up across runs.
        RecordingSurface surface;
        ReadoutPrint::LayoutReadout(surface, d.ws, d.inputs);
        benchmark::DoNotOptimize(surface);
    }
}
BENCHMARK(BM_ReadoutPrintout)->Unit(benchmark::kMillisecond);

void BM_WrappedLineWithoutBlank(benchmark::State& state) {
    RecordingSurface surface;
    // Ten thousand characters with no blank, so the wrapping cannot break at a space.
    const QString paragraph(10000, QLatin1Char('w'));
    for (auto _ : state) {
        QString line = ReadoutPrint::GetWrappedLine(surface, paragraph);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_WrappedLineWithoutBlank)->Unit(benchmark::kMillisecond);

}  // namespace
