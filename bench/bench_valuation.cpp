// Cost and Battle Value of a 100-ton design with 40 weapon-list entries (target: under
// 50 microseconds for both, the breakdown included), and the recalculation of every
// configuration of an OmniMech with 8 configurations on the headless design workspace
// (target: under 1 millisecond).

#include <benchmark/benchmark.h>

#include "design/ArmoredSlotCount.h"
#include "editor/DesignEditor.h"
#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/WeaponDatabase.h"
#include "valuation/BVDataStore.h"
#include "valuation/MechValuation.h"

namespace {

// Every entry gets one critical slot, no ammunition count (-1) and the "Hex" range type; callers
// set any special flags afterwards.
WeaponRecord Record(const char* name, qint16 type, double bv, qint16 heat, qint32 cost, double tonnage) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.bv = bv;
    r.heat = heat;
    r.cost = cost;
    r.tonnage = tonnage;
    r.crits = 1;
    r.shotsperton = -1;
    r.rangetype = QStringLiteral("Hex");
    return r;
}

// The 450 entries start as nameless type-3 fillers with zero values; only indices 1 to 8, 10 and
// 78 are real. These are the indices that BuildHundredTonner and BuildOmni add, so index 9 and the
// rest are never used.
std::vector<WeaponRecord> BenchTable() {
    std::vector<WeaponRecord> t(450, Record("", 3, 0, 0, 0, 0));
    t[1] = Record("Medium Laser", 0, 46, 3, 40000, 1.0);
    t[1].tclinkable = true;
    t[2] = Record("AC/10", 1, 123, 3, 200000, 12.0);
    t[2].tclinkable = true;
    t[3] = Record("AC/10 Ammo", 4, 15, 0, 6000, 1.0);
    t[3].shotsperton = 10;
    t[3].explosiveammo = true;
    t[4] = Record("LRM 10", 2, 90, 4, 100000, 5.0);
    t[4].artemiscapable = true;
    t[4].artemislaunchertype = 1;
    t[5] = Record("LRM Ammo", 4, 11, 0, 30000, 1.0);
    t[5].shotsperton = 12;
    t[5].explosiveammo = true;
    t[6] = Record("SRM 6", 2, 59, 4, 80000, 3.0);
    t[6].artemiscapable = true;
    t[7] = Record("Streak SRM 4", 2, 59, 3, 90000, 3.0);
    t[7].streak = true;
    t[8] = Record("Ultra AC/5", 1, 112, 1, 200000, 9.0);
    t[8].ultra = true;
    t[10] = Record("Guardian ECM Suite", 3, 61, 0, 200000, 1.5);
    t[10].defensivebv = true;
    t[78] = Record("C3 Slave Unit", 3, 0, 0, 250000, 1.0);
    return t;
}

// The constructor replaces the global weapons table, makes the shipped BV tables current, switches
// BV on and readies the cost constants. It must run before any design is built or valued.
struct Tables {
    Tables() {
        gWeapons = BenchTable();
        ShippedBVTables().makeCurrent();
        gBVEnabled = true;
        InitCostConstants();
    }
};

void BuildHundredTonner(Mech& m) {
    m.SetTechBase(0);
    m.SetTechLevel(3);
    m.SetTonnage(100);
    m.SetWalking(3);
    m.SetHSType(1);
    m.SetHSCount(16);
    m.SetJumping(3);
    m.SetTargSysType(7);
    m.SetArtemisLRM(1);
    m.SetCase(1, 1);
    // Locations 0 to 10 each get 25 armour points.
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 25);
    const qint16 items[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 78};
    // Forty entries: i % 10 cycles the ten items, so each is added four times, and i % 8 picks the
    // location, always at slot 0. For example, i = 13 adds items[3] = 4 (LRM 10) in location 5.
    for (int i = 0; i < 40; ++i) {
        qint16 id = -1;
        m.AddWeapon(items[i % 10], true, id);
        m.AlterWeapon(id, static_cast<qint16>(i % 8), 0, true);
        // Over i = 0..39 this holds for i = 4, 13, 22 and 31, so four entries are rear-mounted.
        // The fetched copy is changed and then written back with ReplaceWeapon.
        if (i % 9 == 4) {
            std::optional<MountedWeapon> fetched = m.WeaponByInstance(id);
            fetched->RearMounted = true;
            m.ReplaceWeapon(*fetched);
        }
    }
    // Tonnages are recalculated before the total so that cost and BV see current weights.
    m.ReCalcAllTonnages();
    m.CalcTotalTonnage();
}

void BM_CostAndBattleValue(benchmark::State& state) {
    Tables tables;
    Mech mech;
    BuildHundredTonner(mech);
    for (auto _ : state) {
        CalcTotalCost(mech);
        CalcBV(mech);
        benchmark::DoNotOptimize(mech.BattleValue());
    }
    // The counter is the number of defensive plus offensive lines in the last BV breakdown.
    state.counters["breakdown_lines"] =
        mech.BVData()->DefensiveItemCount() + mech.BVData()->OffensiveItemCount();
}
BENCHMARK(BM_CostAndBattleValue)->Unit(benchmark::kMicrosecond);

// An OmniMech whose eight configurations each carry a few pod weapons in their own slots.
void BuildOmni(DesignEditor& ws) {
    // Before the lock, the base carries one Medium Laser in location 6, slot 0. That slot is
    // marked in both the weapon list and the grid, so the base already holds a fixed item when
    // LockBaseOmni runs.
    Mech& m = ws.CurrentMech();
    m.SetTechBase(0);
    m.SetTechLevel(3);
    m.SetTonnage(100);
    m.SetWalking(3);
    m.SetMechMod(2);
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 25);
    qint16 id = -1;
    m.AddWeapon(1, true, id);
    m.AlterWeapon(id, 6, 0, true);
    ws.Slots(6).ChangeCrit("Medium Laser", 0, true, false, false, true, false, QString::number(id));
    ws.UpdateAllTonnages();
    m.LockBaseOmni();
    const QString names[] = {"Prime", "A", "B", "C", "D", "E", "F", "G"};
    for (const QString& name : names) m.AddNewVariant(name);
    m.SetInitialOmniConfig("Prime");
    const qint16 pods[] = {2, 4, 6, 7, 8, 2, 4, 6};
    for (int c = 0; c < 8; ++c) {
        m.ChangeOmniConfig(names[c], true);
        // Each configuration gets four pods: k = 0 and 2 go to location 1, k = 1 and 3 go to
        // location 4, in slots 0 and 1. For c = 1 the pods are 4, 6, 7 and 8: LRM 10 at location 1
        // slot 0, SRM 6 at location 4 slot 0, Streak SRM 4 at location 1 slot 1, and Ultra AC/5 at
        // location 4 slot 1.
        for (int k = 0; k < 4; ++k) {
            const qint16 loc = static_cast<qint16>(k % 2 == 0 ? 1 : 4);
            const int slot = k / 2;
            m.AddWeapon(pods[(c + k) % 8], true, id);
            m.AlterWeapon(id, loc, static_cast<qint16>(slot), true);
            ws.Slots(loc).ChangeCrit(gWeapons[pods[(c + k) % 8]].name, slot, true, false, false, true, false,
                                     QString::number(id));
        }
        // The heat sink count runs from 10 to 17, so each configuration differs in its heat sinks
        // as well as its pods.
        m.SetHSCount(static_cast<qint16>(10 + c));
        ws.UpdateAllTonnages();
    }
    // The design is switched back to Prime so the benchmark starts from the initial configuration.
    m.ChangeOmniConfig("Prime", true);
}

void BM_RecalcAllOmniConfigs(benchmark::State& state) {
    Tables tables;
    DesignEditor ws;
    BuildOmni(ws);
    for (auto _ : state) {
        const bool ok = RecalcAllOmniConfigs(ws.CurrentMech());
        benchmark::DoNotOptimize(ok);
    }
    // This reports how many configurations the recalculation covered.
    state.counters["configurations"] = ws.CurrentMech().OmniConfigCount();
}
BENCHMARK(BM_RecalcAllOmniConfigs)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The same design as BM_CostAndBattleValue, with cost alone timed; set against that figure, it
// leaves the share taken by BV.
void BM_CostOnly(benchmark::State& state) {
    Tables tables;
    Mech mech;
    BuildHundredTonner(mech);
    for (auto _ : state) CalcTotalCost(mech);
}
BENCHMARK(BM_CostOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
