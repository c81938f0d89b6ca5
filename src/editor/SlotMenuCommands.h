#pragma once
// The slot menu of the critical-slot grids: a press on a slot (the highlight, the pick-up
// verdict, the menu set up for the pressed slot with its "Move To..." entries) and the menu's
// commands, with the two dialogs they ask through: the position dialog of "Adjust Position"
// and the pick list of "Add Ammo". The class owns the menu's model and the dialogs' models;
// the window reads them and runs the commands.
//
// It works on the workspace (the design, its grids and waiting rows), the slot book and the
// edit notes; the rules of other parts it runs after a change (Artemis, CASE, the targeting
// computer, the arm grids' visibility) come in as SlotCommandLinks.
//
// The operations, one file each:
//   EditorSlotMenu.cpp      the slot press, the menu set-up, Move To targets, the ammunition
//                           load
//   EditorSlotCommands.cpp  Delete, Remove, Info, Add Ammo, Duplicate, Move To, Clear Location
//   EditorSlotMounting.cpp  rear and turret mounting, armoring, Remove Component, Adjust
//                           Position
//   EditorNormalizeCT.cpp   Normalize Center Torso
//   EditorAllocDialogs.cpp  the pick list

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "common/PickListModel.h"
#include "design/LocationSlots.h"
#include "editor/SlotCommandLinks.h"
#include "editor/SlotCommandModels.h"
#include "editor/SlotMenuModel.h"

class DesignWorkspace;
class EditNotes;
class SlotBook;

class SlotMenuCommands {
public:
    SlotMenuCommands(DesignWorkspace& workspace, SlotBook& book, EditNotes& notes, SlotCommandLinks links);
    SlotMenuCommands(const SlotMenuCommands&) = delete;
    SlotMenuCommands& operator=(const SlotMenuCommands&) = delete;

    // ---- the slot press (EditorSlotMenu.cpp) ----
    // A mouse press on a slot of a grid (button 1 left, 2 right; shift bit 2 = Ctrl): every
    // grid repainted, the item under the pointer highlighted (a spread weapon in both of its
    // locations); Ctrl with the left button on an item that may move answers PickUp (the
    // window then starts the grid drag), the right button on an active slot sets the slot
    // menu up (ShowMenu).
    SlotPress CritLocation_SlotMouseDown(int location, int button, int shift, int slot);
    // The slot menu as the last press set it up.
    const SlotMenuModel& Menu() const { return menu_; }

    // ---- the menu's commands (EditorSlotCommands.cpp, EditorSlotMounting.cpp,
    //      EditorNormalizeCT.cpp) ----
    // Each takes the clicked location (0-7) and slot; a toggling command takes the direction
    // that its menu caption reads (SlotCommandModels.h). A location or slot outside the
    // grids does nothing.
    // Delete: the weapon leaves its slots and the design.
    void mnuCritPopDelete_Click(int loc, int slot);
    // Remove: the item leaves its slots and goes back to its list.
    void mnuCritPopRemove_Click(int loc, int slot);
    // Info: the summary of the slot's weapon (nothing for a slot without one) and the
    // command that shows it.
    std::optional<SlotInfoMessage> SlotItemInfo(int loc, int slot) const;
    void mnuCritPopInfo_Click(int loc, int slot);
    // Add Ammo: tons of a chosen ammunition for the slot's weapon, unplaced (the ammunition
    // is chosen in the pick list).
    void mnuCritPopAddAmmo_Click(int loc, int slot);
    // "Adjust Ammo Load" on the bin at the menu's location and slot.
    void mnuCritPopAlterAmmoLoad_Click();
    // Duplicate: one more of the slot's weapon, unplaced.
    void mnuCritPopDuplicate_Click(int loc, int slot);
    // Move To: the item into the first free run of another location (no run: it waits in
    // its list).
    void mnuCritPopMoveToLoc_Click(int loc, int slot, int target);
    // Clear Location: every unlocked item of the location back to its list.
    void mnuCritPopClearLoc_Click(int loc);
    // Mount rear or front, in or out of the turret, armor or un-armor.
    void mnuCritPopMount_Click(int loc, int slot, bool rear);
    void mnuCritPopTurretMount_Click(int loc, int slot, bool mount);
    void mnuCritPopArmor_Click(int loc, int slot, bool armored);
    // Remove Component: every unlocked slot of the slot's generic item, in all locations.
    void mnuCritPopRemoveCom_Click(int loc, int slot);
    // Normalize Center Torso: the fixed layout of the centre torso laid again.
    void mnuCritPopNormalizeCT_Click();
    // Adjust Position: the item to another start slot of its location, through the position
    // dialog (ShowAdjustPosition of the installed dialogs), which leaves its choice in the
    // model; without dialogs nothing moves.
    void mnuCritPopAdjustPos_Click(int loc, int slot);

    // ---- the pick list ("Select", EditorAllocDialogs.cpp) ----
    // The whole calling order in one step: the pick list emptied, filled with the entries
    // (text, value), shown; the chosen entry's value, nothing after a cancel.
    std::optional<int> ChooseFromPickList(const QList<QPair<QString, int>>& entries);
    // The pick list as its last showing left it (shown through ShowPickList of the installed
    // dialogs; without dialogs it counts as cancelled).
    const PickListModel& PickList() const { return pickList_; }

private:
    // Tests that prepare a state no user could reach write the models through this.
    friend class EditorModelAccess;

    // The highlight of a press: the eight grids repainted, then the pressed slot's item
    // highlighted.
    void HighlightSlotItem(int location, int slot);
    // The slot menu's items for an active slot, with the location and slot handed over.
    void SetupSlotMenu(int location, int slot);
    // The "Move To..." entries: every other location that may take the slot's item and has
    // a run of empty slots for it.
    void BuildMoveToMenu(int location, int slot);
    // True for a slot that exists on the grid of a body location 0-7.
    bool slotInGrids(int loc, int slot) const;
    // Normalize Center Torso: lays the fixed parts into the emptied centre torso; false
    // when a locked unit that stays could not be written back.
    bool layCenterTorso();
    // Shows the filled pick list through the installed dialogs; true when an entry was chosen.
    bool ShowPickList();

    DesignWorkspace& ws_;
    SlotBook& book_;
    EditNotes& notes_;
    SlotCommandLinks links_;
    SlotMenuModel menu_;
    AdjustPositionModel adjust_;
    PickListModel pickList_;
};
