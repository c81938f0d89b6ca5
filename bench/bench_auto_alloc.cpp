// The items waiting for slots and the available list's type-ahead, on a headless design
// editor: a type-ahead keystroke over 500 entries, automatic allocation of a 20-unit
// one-slot row over the eight grids, and Clear All Crits on a full 100-ton design
// (targets: each under 50 microseconds). The two slot commands are timed without
// repaints: the grids' painting is switched off (RefreshStatus) and no widget shows them.
// The design is laid again outside the timing.

#include <benchmark/benchmark.h>

#include "BenchWeapons.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/TypeAheadListModel.h"
#include "rules/WeaponDatabase.h"

namespace {


void BM_TypeAheadKeystroke(benchmark::State& state) {
    TypeAheadListModel list(true);
    for (int i = 0; i < 500; ++i)
        list.Add({QStringLiteral("Item %1 of the list").arg(i, 3, 10, QChar('0')), i, 1, false});
    // The search texts of a user typing "item 49" one character at a time ends at the
    // last entries, so every keystroke scans most of the list.
    const QStringList typed = {QStringLiteral("i"),     QStringLiteral("it"),     QStringLiteral("ite"),
                               QStringLiteral("item"),  QStringLiteral("item "),  QStringLiteral("item 4"),
                               QStringLiteral("item 49"), QStringLiteral("ITEM 499")};
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Search(typed.at(k)));
        list.MoveKey(TypeAheadListModel::KeyUp);
        k = (k + 1) % typed.size();
    }
}
BENCHMARK(BM_TypeAheadKeystroke)->Unit(benchmark::kMicrosecond);

void BM_TypeAheadNoMatch(benchmark::State& state) {
    TypeAheadListModel list(true);
    for (int i = 0; i < 500; ++i) list.Add({QStringLiteral("Item %1").arg(i), i, 1, false});
    const QString text = QStringLiteral("item 1000");
    for (auto _ : state) benchmark::DoNotOptimize(list.Search(text));
}
BENCHMARK(BM_TypeAheadNoMatch)->Unit(benchmark::kMicrosecond);

void BM_AutoAllocateTwentyUnits(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    gSettings = IniSettings{};
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.CurrentMech().SetTonnage(100);
    for (int loc = 0; loc < 8; ++loc) ed.CritLocation(loc).RefreshStatus(false);
    const QString code = QStringLiteral("cHS");
    for (auto _ : state) {
        state.PauseTiming();
        for (int loc = 0; loc < 8; ++loc) {
            LocationSlots& grid = ed.Slots(loc);
            for (int s = 0; s < grid.SlotCount(); ++s)
                if (grid.TSlotActive(s) && !grid.TSlotLocked(s))
                    grid.ChangeCrit(QStringLiteral("Roll Again"), s, false, false, false, false, false,
                                    QStringLiteral("-1"));
        }
        ed.UnallocatedItems().Clear();
        ed.UnallocatedItems().AddRow(UnallocatedItemRow{20, QStringLiteral("Heat Sink"), 1, code});
        state.ResumeTiming();
        benchmark::DoNotOptimize(ed.Book().AutoAllocateRow(1));
    }
}
BENCHMARK(BM_AutoAllocateTwentyUnits)->Unit(benchmark::kMicrosecond);

void BM_ClearAllCritsFullDesign(benchmark::State& state) {
    if (!LoadShippedWeapons()) return state.SkipWithError("no weapons database");
    gSettings = IniSettings{};
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.CurrentMech().SetTonnage(100);
    int laser = -1;
    for (int i = 0; i < gGetWeaponCount() && laser < 0; ++i)
        if (const WeaponRecord* r = gFindWeaponRecord(i); r && r->name == QLatin1String("Medium Laser")) laser = i;
    // Twelve medium lasers, the rest of the free slots heat sinks.
    for (int i = 0; i < 12; ++i) {
        qint16 id = 0;
        ed.CurrentMech().AddWeapon(qint16(laser), true, id);
    }
    for (int loc = 0; loc < 8; ++loc) ed.CritLocation(loc).RefreshStatus(false);
    int placedSlots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ed.UnallocatedItems().Clear();
        ed.Weapons().RefreshSelectedWeapons();
        int w = 0;
        placedSlots = 0;
        for (const MountedWeapon& m : ed.CurrentMech().Weapons()) {
            if (m.IsFree()) continue;
            for (int loc = 0; loc < 8; ++loc) {
                LocationSlots& grid = ed.Slots(loc);
                bool done = false;
                for (int s = 0; s < grid.SlotCount() && !done; ++s) {
                    if (grid.TSlotActive(s)) continue;
                    grid.ChangeCrit(QStringLiteral("Medium Laser"), s, true, false, false, true, false,
                                    QString::number(m.InstanceID));
                    ed.CurrentMech().AlterWeapon(m.InstanceID, qint16(loc), qint16(s), true);
                    done = true;
                }
                if (done) break;
            }
            ++w;
        }
        ed.UnallocatedItems().AddRow(UnallocatedItemRow{60, QStringLiteral("Heat Sink"), 1, QStringLiteral("cHS")});
        ed.Book().AutoAllocateRow(1);
        ed.Weapons().RefreshSelectedWeapons();
        for (int loc = 0; loc < 8; ++loc)
            for (int s = 0; s < ed.Slots(loc).SlotCount(); ++s)
                if (ed.Slots(loc).TSlotActive(s) && !ed.Slots(loc).TSlotLocked(s)) ++placedSlots;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ed.Book().ClearAllCrits());
    }
    state.counters["cleared slots"] = placedSlots;
}
BENCHMARK(BM_ClearAllCritsFullDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
