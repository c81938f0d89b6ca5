// The armor pane's per-action work on a 100-ton design. Targets: the automatic distribution
// of the design's maximum (with the maximum computed) under 2 microseconds; one move of the
// scroll bar on a balanced side torso (the location, its rear, the mirror pair, captions,
// totals line and bar extents) under 20 microseconds.

#include <benchmark/benchmark.h>

#include "armor/ArmorPane.h"
#include "editor/DesignEditor.h"

namespace {

void BM_AllocateMaximum(benchmark::State& state) {
    DesignEditor editor;
    editor.CurrentMech().SetTonnage(100);
    // The pane's rules on their own: a pane over the editor's design and a copy of its armor
    // model, its hooks doing nothing.
    ArmorPaneModel model = editor.Armor();
    ArmorPane pane(editor, model);
    pane.updateAllTonnages = [] {};
    pane.onChanged = [] {};
    for (auto _ : state) {
        qint16 points = pane.CalcMaxArmor();
        pane.AllocateArmorPoints(points);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_AllocateMaximum);

void BM_ScrollChange(benchmark::State& state) {
    DesignEditor editor;
    editor.CurrentMech().SetTonnage(100);
    // The pane's rules on their own: a pane over the editor's design and a copy of its armor
    // model, its hooks doing nothing.
    ArmorPaneModel model = editor.Armor();
    ArmorPane pane(editor, model);
    pane.updateAllTonnages = [] {};
    pane.onChanged = [] {};
    pane.PaintCorrectPicture(false);
    pane.lblArmorLoc_Click(1);
    int value = 0;
    for (auto _ : state) {
        value = value == 30 ? 31 : 30;
        pane.SetScrollValue(value);
        benchmark::DoNotOptimize(pane.TotalCaption());
    }
}
BENCHMARK(BM_ScrollChange);

}  // namespace
