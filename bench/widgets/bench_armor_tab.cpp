// Painting the "Armor and Internals" tab offscreen, the outline image already cached, for
// a maximised 100-ton biped with a location selected (target: under 5 ms per paint); and
// building the tab.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "editor/DesignEditor.h"
#include "ui/armor/ArmorPaneWidget.h"

namespace {

void BM_PaintArmorTab(benchmark::State& state) {
    DesignEditor editor;
    editor.CurrentMech().SetTonnage(100);
    ArmorPaneWidget widget(editor.ArmorView(), editor.ArmorInput(), editor);
    widget.resize(widget.minimumSize());
    editor.PaintArmorPicture();
    editor.ArmorInput().PButMaxArmor_Click();
    editor.ArmorInput().lblArmorLoc_Click(1);
    widget.refresh();
    widget.grab();  // the outline is painted once and kept
    for (auto _ : state) {
        QPixmap shot = widget.grab();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_PaintArmorTab)->Unit(benchmark::kMillisecond);

// Building the tab for a design without patchwork armor, as start-up does: its patchwork
// boxes are readied only when a patchwork design shows them.
void BM_BuildArmorTab(benchmark::State& state) {
    DesignEditor editor;
    for (auto _ : state) {
        ArmorPaneWidget widget(editor.ArmorView(), editor.ArmorInput(), editor);
        benchmark::DoNotOptimize(widget.minimumWidth());
    }
}
BENCHMARK(BM_BuildArmorTab)->Unit(benchmark::kMicrosecond);

}  // namespace
