// The armor diagrams of the record sheet for a fully armored 100-ton biped with damage:
// the graphic diagram into a recording surface (target under 1 ms), the graphic and the
// text diagram together (under 1 ms), and the layout of both point-plot tables that the
// data generator runs at every build (under a second).

#include <benchmark/benchmark.h>

#include "design/Mech.h"
#include "print/ArmorDiagramArt.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "rules/PointPlots.h"

namespace {
const qint32 kCol[10] = {0, 1280, 2560, 3840, 5120, 6400, 7680, 8960, 10240, 0};

struct DamagedBiped {
    DamagedBiped() {
        QString error;
        PlotTables laidOut = PlotTables::current();
        ArmorDiagramArt::LayOutPlots(laidOut.armor, laidOut.internal, error);
        laidOut.makeCurrent();
        m.SetTonnage(100);
        for (qint16 loc = 0; loc < 11; ++loc)
            m.SetArmor(loc, qint16(ArmorDiagramArt::PlotCount(loc, false, false)));
        for (qint16 loc = 0; loc < 11; ++loc) {
            m.SetArmorDamage(loc, 3);
            m.SetPermArmorDamage(loc, 2);
        }
        for (qint16 loc = 0; loc < 8; ++loc) m.SetInternalDamage(loc, 1);
        m.SetDestroyLocStatus(0, true);
    }
    Mech m;
};

void prepare(RecordingSurface& s) {
    s.Clear();
    s.SetFontName(QStringLiteral("Arial"));
    s.SetFontSize(8);
    s.SetCurrentY(600);
}

void BM_StandardArmorDiagram(benchmark::State& state) {
    DamagedBiped d;
    RecordingSurface s;
    qint32 bottom = 0;
    for (auto _ : state) {
        prepare(s);
        RecordSheetPrinter(d.m, s).PrintStandardArmor(bottom);
        benchmark::DoNotOptimize(bottom);
    }
    state.counters["lines"] = double(s.Lines().size());
}
BENCHMARK(BM_StandardArmorDiagram)->Unit(benchmark::kMicrosecond);

void BM_BothArmorDiagrams(benchmark::State& state) {
    DamagedBiped d;
    RecordingSurface s;
    qint32 bottom = 0;
    for (auto _ : state) {
        prepare(s);
        RecordSheetPrinter(d.m, s).PrintStandardArmor(bottom);
        prepare(s);
        RecordSheetPrinter(d.m, s).PrintQuickArmor(kCol, bottom);
        benchmark::DoNotOptimize(bottom);
    }
}
BENCHMARK(BM_BothArmorDiagrams)->Unit(benchmark::kMicrosecond);

void BM_LayOutPointPlots(benchmark::State& state) {
    std::array<PlotRecord, kArmorPlotCount> armor;
    std::array<PlotRecord, kInternalPlotCount> internal;
    QString error;
    for (auto _ : state) benchmark::DoNotOptimize(ArmorDiagramArt::LayOutPlots(armor, internal, error));
}
BENCHMARK(BM_LayOutPointPlots)->Unit(benchmark::kMillisecond);
}  // namespace
