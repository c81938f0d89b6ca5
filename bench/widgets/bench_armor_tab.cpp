// Painting the "Armor and Internals" tab offscreen, the outline image already cached, for
// a maximised 100-ton biped with a location selected. Target: under 5 ms per paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "editor/DesignEditor.h"
#include "ui/armor/ArmorPaneWidget.h"

namespace {

void BM_PaintArmorTab(benchmark::State& state) {
    DesignEditor editor;
    editor.CurrentMech().SetTonnage(100);
    ArmorPane& pane = editor.armorPane;
    ArmorPaneWidget widget(pane, editor);
    widget.resize(widget.minimumSize());
    pane.PaintCorrectPicture(false);
    pane.PButMaxArmor_Click();
    pane.lblArmorLoc_Click(1);
    widget.refresh();
    widget.grab();  // the outline is painted once and kept
    for (auto _ : state) {
        QPixmap shot = widget.grab();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_PaintArmorTab)->Unit(benchmark::kMillisecond);

}  // namespace
