// The "Setup Mech" pane's redraw after one accepted edit, offscreen. Target: under 5 ms.
// The edit switches the rules level between 2 and 3, which rebuilds most choice lists and
// shows or hides the option boxes, so the redraw has the most to do; only the redraw is
// timed, through its layout and paint.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/Settings.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"
#include "ui/setup/SetupPane.h"

namespace {

void BM_SetupPaneRedraw(benchmark::State& state) {
    gSettings = IniSettings{};
    if (gWeapons.empty()) gWeapons.assign(10, WeaponRecord{});
    DesignEditor ed;
    ed.LoadNewDesign();
    SetupPane pane(ed);
    pane.resize(1000, 700);
    pane.show();
    QApplication::processEvents();
    int level = 2;
    for (auto _ : state) {
        state.PauseTiming();
        ed.Choose(ed.Setup().cmboTechLevel, level - 1);
        level = level == 2 ? 3 : 2;
        state.ResumeTiming();
        pane.redraw();
        // The widgets drawn as well as set: layout and paint of the whole pane.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        pane.repaint();
    }
}
BENCHMARK(BM_SetupPaneRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
