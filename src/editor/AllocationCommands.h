#pragma once
// Allocating equipment by hand: the drags onto the critical-slot grids (from the list of
// unplaced weapons, from a row of the generic items waiting for slots, or of a grid slot's
// item picked up with Ctrl and the left button), the hover verdict, the drop with its
// mounting rules and the spread dialog, the put-back of a grid-dragged item that no drop
// placed; the slot double-click and the repaint on a grid's focus change; the waiting rows'
// menu with automatic and selective allocation; the Clear All Crits and Compact Crits
// buttons. The class owns the drag state and the row menu's model; the window reads them and
// forwards the user's presses, drags and choices.
//
// It works on the workspace (the design, its grids and waiting rows), the list of unplaced
// weapons, the slot book and the edit notes; the Artemis rules it runs after a drop come in
// as SlotCommandLinks.
//
// The operations, one file each:
//   EditorUnallocatedDrag.cpp  the press on the list of unplaced weapons
//   EditorDragDrop.cpp         drag starts, the hover verdict, the drop and its end
//   EditorGridClicks.cpp       the slot double-click and the focus repaint
//   EditorPlacement.cpp        the Artemis mark, the end of a drop and the put-back
//   EditorAutoAlloc.cpp        the press on a waiting row and its menu
//   EditorAllocDialogs.cpp     the selective allocation dialog
//   EditorClearCompact.cpp     the Clear All Crits and Compact Crits buttons

#include <QList>

#include "design/LocationSlots.h"
#include "editor/AllocationMenuModel.h"
#include "editor/DragState.h"
#include "editor/SlotCommandLinks.h"

class DesignWorkspace;
class EditNotes;
class SlotBook;
class WeaponListModel;

class AllocationCommands {
public:
    // unallocatedWeapons: the list of the mounted weapons without slots, whose selection a
    // press reads (and a refusal clears).
    AllocationCommands(DesignWorkspace& workspace, WeaponListModel& unallocatedWeapons, SlotBook& book,
                       EditNotes& notes, SlotCommandLinks links);
    AllocationCommands(const AllocationCommands&) = delete;
    AllocationCommands& operator=(const AllocationCommands&) = delete;

    // ---- the lists of what waits for slots (EditorUnallocatedDrag.cpp, EditorAutoAlloc.cpp,
    //      EditorClearCompact.cpp) ----
    // Mouse down on the unplaced weapons (button and shift bits of MouseBits): fills the
    // drag state from the selected entries and returns true when the drag may start.
    bool lboxUnallocatedEQ_MouseDown(int button, int shift);
    // Mouse down on a row (from 1; 0 = away from every row) of the waiting items: the left
    // button fills the drag state and returns true (the drag starts); the right button
    // prepares the row menu for that row (the window then shows it).
    bool lvUnallocatedItems_MouseDown(int row, int button);
    // The row menu as the last right press set it up.
    const AutoAllocMenuModel& RowMenu() const { return mnuPopAuto_; }
    // The row menu's commands on its row (Selective Allocate shows the "Selective
    // Allocation" dialog through ShowSelAlloc).
    void mnuPopAutoDo_Click();
    void mnuPopAutoSelect_Click();
    // The "Selective Allocation" dialog for a row of the waiting items (numbered from 1):
    // set up for the row and shown modally through ShowSelAlloc of the installed dialogs;
    // the dialog places the units itself. False when there is no such row.
    bool ShowSelAlloc(int row);
    // "Clear All Crits" after its question; "Compact Crits" (refused on a locked OmniMech).
    // The slot book does the work (ClearAllCrits, CompactCrits).
    void PButClearCrits_Click();
    void PButCompactCrits_Click();

    // ---- dragging onto the grids (EditorDragDrop.cpp, EditorPlacement.cpp) ----
    // What is being dragged (editor/DragState.h).
    const DragState& Drag() const { return drag_; }
    // The drag starts. Selected unplaced weapons by instance number, in list order; a row of
    // the unplaced items (from 1); the item of a grid slot (Ctrl with the left button): its
    // place and flags are recorded and it is taken out of its slots. A fixed part starts no
    // drag (false).
    void StartListWeaponDrag(const QList<int>& instanceIds);
    void StartListItemDrag(int row);
    bool StartGridDrag(int loc, int slot);
    // The hover verdict over grid loc: hitSlot is the label under the pointer (-1 none),
    // state 0 enter, 1 leave, 2 over. Highlights the slots the drop would take, makes the
    // hit slot the grid's current slot and returns the drag's DropAllowed.
    bool GridDragOver(int loc, int hitSlot, int state);
    // The drop on grid loc at its current slot (left there by the last hover). A weapon
    // that needs a second location asks through the spread dialog (ShowSpread of the
    // installed dialogs; without dialogs, or closed by its frame, the spread is cancelled).
    // A drag is dropped once: afterwards the drag state names no source until the next
    // start.
    void GridDragDrop(int loc);
    // The drag has ended, wherever: a grid-dragged item that no drop placed goes back.
    void EndGridDrag();

    // ---- the slot double-click and the focus repaint (EditorGridClicks.cpp) ----
    // True when the slot is occupied and not locked.
    bool TSlotEditable(int loc, int slot) const;
    // Takes the item of an editable slot out of the grids.
    void SlotDoubleClick(int loc, int slot);
    // The grids a focus change of grid loc repaints (itself first, then its neighbours), and
    // the repaint.
    QList<int> FocusRepaintGrids(int loc) const;
    void GridFocusChanged(int loc);

private:
    // Tests that prepare a state no user could reach write the drag state through this.
    friend class EditorModelAccess;

    // Puts a grid-dragged item back and sets the whole drag state anew (every drag start).
    void beginDrag();
    // The drop steps: a weapon spread over two locations through the dialog; the dragged
    // weapons placed one after the other.
    void dropSpread(int loc);
    void dropWeapons(int loc);
    // Raises the Artemis mark when the weapon is a launcher the design's Artemis serves.
    void markArtemis(int weaponDbIndex);
    // The steps that end a drop and the put-back of a grid-dragged item (the slot book
    // places the dropped item or weapon).
    void EndOfDrop(int loc);
    void RestoreDraggedItem();

    DesignWorkspace& ws_;
    WeaponListModel& unallocatedWeapons_;
    SlotBook& book_;
    EditNotes& notes_;
    SlotCommandLinks links_;
    DragState drag_;
    // The Artemis mark of the drop under way.
    bool artemisMark_ = false;
    AutoAllocMenuModel mnuPopAuto_;
};
