/*
 * Wires the pane's grid signals, which carry the grid's body location, into the editor's
 * allocation operations. Hover and drop go on only when the source name maps to a known drag
 * source. Double-click and focus change go straight through, and a Ctrl+left press on a slot
 * starts a pick-up. PickUp asks the editor to start the drag, runs a blocking QDrag that carries
 * the grid source name under the widget's mime type, then calls EndGridDrag once exec has
 * returned.
 */
#include "ui/allocation/GridDragDrop.h"

#include <QDrag>
#include <QMimeData>

#include "editor/DesignEditor.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"

GridDragDrop::GridDragDrop(CritLocationsPane& pane, DesignEditor& editor)
    : QObject(&pane), pane_(pane), editor_(editor) {
    connect(&pane, &CritLocationsPane::DragOver, this,
            [this](int location, const QString& source, float, float, int state) {
                if (DragSourceFromName(source) == DragSource::None) return;
                // The widget has hit-tested the point: its current slot is the unlocked slot
                // under the pointer, if any.
                const int hit = state == 1 ? -1 : editor_.CritLocation(location).CurrentSlot();
                editor_.Allocation().GridDragOver(location, hit, state);
            });
    connect(&pane, &CritLocationsPane::DragDrop, this,
            [this](int location, const QString& source, float, float) {
                if (DragSourceFromName(source) == DragSource::None) return;
                editor_.Allocation().GridDragDrop(location);
            });
    connect(&pane, &CritLocationsPane::SlotDoubleClick, this,
            [this](int location, int slot) { editor_.Allocation().SlotDoubleClick(location, slot); });
    connect(&pane, &CritLocationsPane::FocusChanged, this,
            [this](int location) { editor_.Allocation().GridFocusChanged(location); });
    connect(&pane, &CritLocationsPane::SlotMouseDown, this,
            [this](int location, int button, int shift, float, float, int slot) {
                // Ctrl with the left button picks the item up.
                if (button == 1 && (shift & 2) != 0) PickUp(location, slot);
            });
}

void GridDragDrop::PickUp(int location, int slot) {
    // If the editor refuses the pick-up, no drag starts and EndGridDrag is not called.
    if (!editor_.Allocation().StartGridDrag(location, slot)) return;
    MechCritLocationWidget* source = pane_.GridWidget(location);
    auto* drag = new QDrag(source);
    // setMimeData hands the mime data to the drag, which then owns it.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(MechCritLocationWidget::kDragSourceMime), kDragSourceGrid.toUtf8());
    drag->setMimeData(data);
    // exec runs a nested event loop until the drop or the cancel, so any DragDrop handled above
    // has finished before EndGridDrag runs.
    drag->exec(Qt::MoveAction);
    // Dropped off the grids, or given up: the item goes back.
    editor_.Allocation().EndGridDrag();
}
