#pragma once
// Connects the eight grid widgets of "Allocate Equipment" to the editor's drag-and-drop
// operations: the hover verdict and its highlight, the drop, the slot double-click, the
// repaint on a focus change, and the pick-up of a slot's item with Ctrl and the left
// button, which starts the drag of the grid. However such a drag ends, an item that no
// drop placed goes back to its slots. A drop that spreads a weapon asks through the
// editor's dialogs (EditorDialogs.h), which the window installs.

#include <QObject>

class CritLocationsPane;
class DesignEditor;

class GridDragDrop : public QObject {
    Q_OBJECT
public:
    GridDragDrop(CritLocationsPane& pane, DesignEditor& editor);

    // Starts the drag of a grid slot's item (the pick-up); returns when the drag has ended.
    void PickUp(int location, int slot);

private:
    CritLocationsPane& pane_;
    DesignEditor& editor_;
};
