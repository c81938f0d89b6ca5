#pragma once
// The slot book: the bookkeeping of the design's critical slots over the workspace. It takes
// occupants off the grids (back to their lists where asked), keeps the generic items (their
// texts, unit sizes, the resizing of a single variable-size item), counts the free slots,
// lays the default layout of a new design, places a dragged item or weapon, allocates a
// waiting row automatically, clears and compacts the grids, and repaints them.
//
// It works on the state alone: the workspace (the design with its slots, the grids, the
// rows waiting for slots), the list of unplaced weapons and the editor's busy and loading
// flags. What it changed it tells through EditNotes; messages go through the services. The
// questions asked before a command and the menus stay with the editor's commands, which call
// the book.
//
// The operations, one file each:
//   SlotBook.cpp             generic items, taking occupants off, the repaint
//   SlotBookFreeSlots.cpp    the free-slot count of the status bar
//   SlotBookPlacement.cpp    the default layout and the placement of a drop
//   SlotBookAllocation.cpp   automatic allocation, Clear All Crits and Compact Crits

#include <QString>
#include <optional>

#include "design/SlotRules.h"

class DesignWorkspace;
struct DragState;
class EditNotes;
class EditorState;
class WeaponListModel;

class SlotBook {
public:
    // state: the workspace with the busy flag (raised while a command works through many
    // slots: a grid is then repainted once after them, not for every unit) and the flag of a
    // file being applied (nothing is counted then). unallocatedWeapons: the list of the
    // mounted weapons without slots.
    SlotBook(EditorState& state, const WeaponListModel& unallocatedWeapons, EditNotes& notes);
    SlotBook(const SlotBook&) = delete;
    SlotBook& operator=(const SlotBook&) = delete;

    // ---- generic items ----
    // The display text and the slots of one unit of a generic item code ("cArm", "cIS",
    // "cMASC", "cTSM", "cHS", "cTS", "cJJ") for the current design; any other code is
    // reported and gives an empty text or 0.
    QString GetGenItemText(const QString& id) const;
    int GetGenItemSlots(const QString& id) const;
    // Makes the single item with base code id take exactly size slots, on its grid or in its
    // waiting row; slots added on a grid get isLocked = locked.
    void SyncGenItems(const QString& id, int size, bool locked);
    // The book's take-off for a rule that resizes an item on the grids: the occupant of a
    // slot it takes goes back to its list (UnallocateSlot).
    SlotTakeOff ReturnToListTakeOff();
    // Follows a resize of the single placed item with base code id to size slots
    // (ResizePlacedItem, done by a rule): a unit that left the grids, or one that was not
    // placed, waits in its row with the new size; the grids it changed are repainted.
    void FollowResize(const QString& id, int size, const ItemResizeResult& placed);

    // ---- taking occupants off ----
    // Takes the occupant of a slot off the grids: a weapon back to the unplaced weapons, a
    // generic unit back to its row when returnToList holds. An empty slot or a fixed
    // component (item id "-1") is left alone.
    void UnallocateSlot(int loc, int slot, bool returnToList);
    // Removes up to count placed heat sinks (the last unit of the first grid holding one)
    // without listing them.
    void UnallocateHeatSinks(int count);

    // ---- counting and repainting ----
    // The status bar's "Crits Free: n" with, while anything waits, the slots that would be
    // left with everything placed in brackets. Nothing while a file is applied.
    void CountFreeSlots();
    // Repaints the eight grids.
    void UpdateAllSlots();

    // ---- layout and placement ----
    // The default slot layout of a new biped design laid into the design and shown, and the
    // heat sinks the engine does not hold added to the waiting rows.
    void SetupDefaultLayout();
    // A dropped generic item written from start on grid loc (occupants there go back to
    // their lists); one unit leaves the row it was dragged from. False, with nothing
    // written, where the location takes no equipment (the arms of an armless design).
    bool PlaceDraggedItem(const DragState& drag, int loc, int start);
    // The n-th dragged weapon written from start on grid loc and placed there in the design.
    // Answers the slots written; nothing when the weapon was not placed (no such record, a
    // location that takes no equipment, or a start that leaves no room in the grid).
    std::optional<int> PlaceDraggedWeapon(const DragState& drag, int n, int loc, int start);
    // The slot text of a weapon record in this design (tech mark in mixed designs).
    QString WeaponSlotText(int weaponDbIndex) const;

    // ---- allocation, clearing and compacting ----
    // Places as many units of a row as fit, first fit, left arm first and head last;
    // returns the units placed. Ends with the free-slot count, the saved flag cleared and
    // cost and Battle Value.
    int AutoAllocateRow(int row);
    // Every placed item that is not locked back to its list; true when anything left the
    // grids (the design then counts as not saved).
    bool ClearAllCrits();
    // The free slots of the arms, side torsos and legs moved to the bottom of each grid;
    // true when any slot moved (the design then counts as not saved).
    bool CompactCrits();

private:
    void UnallocateWeaponSlot(int loc, int slot);
    void UnallocateItemSlot(int loc, const QString& itemID, bool returnToList);

    DesignWorkspace& ws_;
    const WeaponListModel& unallocatedWeapons_;
    EditorState& state_;
    EditNotes& notes_;
};
