#pragma once
// The eight critical-slot grids of the "Allocate Equipment" tab, in the arrangement of the
// body: the arms outside, the side torsos beside the head over the centre torso, the legs
// below. Each grid widget draws the workspace's grid of its body location; the pane
// passes on every grid signal with the grid's location. Controls that belong to one grid
// (its CASE selector, a turret box, a list under an arm) are stacked above or below that
// grid in the grid's own column, so that each stands at the grid it acts on.
//
// The window keeps stored properties for each of its eight grids (titles, fonts, slot
// colour, slot count); the pane reads them into the grids when it is created.

#include <QWidget>
#include <array>

#include "design/CritLocationProperties.h"

class DesignWorkspace;
class MechCritLocationWidget;
class QSpacerItem;
class QVBoxLayout;

class CritLocationsPane : public QWidget {
    Q_OBJECT
public:
    explicit CritLocationsPane(DesignWorkspace& workspace, QWidget* parent = nullptr);

    MechCritLocationWidget* GridWidget(int location) const {
        return grids_.at(static_cast<size_t>(location));
    }

    // The stored properties of the window's grid of a body location 0-7.
    static PropertyBag StoredGridProperties(int location);
    // The font the stored fonts default to.
    CritFont AmbientFont() const;

    // Shows the grids whose entry (by body location) holds and hides the others; a hidden
    // grid keeps its room, so that the controls stacked at it and the other grids stay
    // where they stand.
    void ShowGrids(const std::array<bool, 8>& visible);

    // Stacks a widget above the grid of a body location: the widgets added above a grid
    // stand in the order added, the last directly over the grid. The stacks over the grids
    // of the top row (arms, side torsos, head) end on one line, so those grids keep a
    // common top.
    void AddAbove(int location, QWidget* widget, Qt::Alignment alignment = {});
    // Stacks a widget below the grid of a body location, the first added directly under
    // it. A stretch above 0 gives the widget the height left at the bottom of the pane.
    void AddBelow(int location, QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});

signals:
    void MouseDown(int location, int button, int shift, float x, float y);
    void MouseMove(int location, int button, int shift, float x, float y);
    void MouseUp(int location, int button, int shift, float x, float y);
    void SlotTextChange(int location, int index);
    void SlotClick(int location, int index);
    void SlotDoubleClick(int location, int index);
    void SlotMouseDown(int location, int button, int shift, float x, float y, int index);
    void SlotMouseMove(int location, int button, int shift, float x, float y, int index);
    void SlotMouseUp(int location, int button, int shift, float x, float y, int index);
    void Resized(int location);
    void DragOver(int location, const QString& source, float x, float y, int state);
    void DragDrop(int location, const QString& source, float x, float y);
    void FocusChanged(int location);

private:
    std::array<MechCritLocationWidget*, 8> grids_{};
    std::array<QVBoxLayout*, 8> above_{};
    std::array<QVBoxLayout*, 8> below_{};
    // Each column's stack of grids and the stretch that closes it, until a widget below a
    // grid of that column takes the height left.
    std::array<QVBoxLayout*, 5> columns_{};
    std::array<QSpacerItem*, 5> columnEnds_{};
};
