#pragma once
// The eight critical-slot grids of the "Allocate Equipment" tab, in the arrangement of the
// body: the arms outside, the side torsos beside the head over the centre torso, the legs
// below. Each grid widget draws the workspace's grid of its body location; the pane
// passes on every grid signal with the grid's location.
//
// The window keeps stored properties for each of its eight grids (titles, fonts, slot
// colour, slot count); the pane reads them into the grids when it is created.

#include <QWidget>
#include <array>

#include "design/CritLocationProperties.h"

class DesignWorkspace;
class MechCritLocationWidget;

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
};
