#pragma once
// The OmniMech commands of the setup pane and the control locking they share with opening
// and resetting a design: locking the base chassis (and naming the first configuration),
// adding a configuration, deleting the shown one, comparing them all, and the controls,
// up-down minima and grid slots that a locked base chassis fixes.
//
// It works on the workspace (the design, its grids and waiting rows), the setup and armor
// pane models whose controls it locks and whose variant combo and buttons it keeps in step,
// the crit pane model (the grids' lock flags, the unplaced weapons) and the edit notes.
//
// The operations, one file each:
//   EditorOmniLock.cpp   locking and unlocking the controls and the grids
//   EditorVariants.cpp   the variant commands

#include <QString>
#include <functional>

class DesignWorkspace;
class EditNotes;
class EditorDialogs;
class Mech;
struct ArmorPaneModel;
struct CritPaneModel;
struct SetupPaneModel;

// How the lock of an OmniMech's base chassis fixes the CASE selectors: locked by the lock
// command, a Clan chassis fixes only its CASE II (its standard CASE follows the ammunition);
// a locked base read from a file fixes any CASE the base holds, whatever the tech base.
enum class BaseCaseLock { AnyCase, ClanCaseIIOnly };

// What the OmniMech commands tell the editor beyond the edit notes.
struct OmniLinks {
    // The setup pane's controls changed: its views redraw.
    std::function<void()> setupChanged;
    // The dialogs installed on the editor (EditorDialogs.h); nullptr while none are.
    std::function<EditorDialogs*()> dialogs;
    // Takes the occupant of a slot off the grids and back to the editor's lists (a weapon
    // unplaced, a generic unit to its waiting row).
    std::function<void(int location, int slot)> unallocateSlot;
};

class OmniCommands {
public:
    OmniCommands(DesignWorkspace& workspace, SetupPaneModel& setup, ArmorPaneModel& armor,
                 CritPaneModel& crits, EditNotes& notes, OmniLinks links);
    OmniCommands(const OmniCommands&) = delete;
    OmniCommands& operator=(const OmniCommands&) = delete;

    // ---- control locking (EditorOmniLock.cpp) ----
    // The chassis controls of the design being locked disabled, the jump and heat-sink
    // up-downs kept at the design's values as their minimum, the fixed actuators, physical
    // weapons and Artemis choices disabled, and every active slot locked; the CASE
    // selectors the base fixes follow (CaseLock).
    void LockOmniControls();
    // The same lock from the base chassis a locked OmniMech's file holds (an open); a
    // biped whose base has no physical weapon gets its physical-weapon controls enabled.
    void LockOmniControls2();
    // Every control the locks disable enabled again, the up-down minima at the design's
    // values.
    void UnLockOmniControls();
    // How the last lock fixes the CASE selectors (ShowCaseSelectors).
    BaseCaseLock CaseLock() const { return caseLock_; }
    // The lock flag of every grid (the pane's and the grid's own). No grid draws it: the
    // slots the lock locks repaint their grids themselves.
    void SetCritsOmniLocked(bool locked);

    // ---- the variant commands (EditorVariants.cpp) ----
    void PButLockChassis_Click();
    void PButAddVariant_Click();
    void PButDelVariant_Click();
    // The comparison window of the design's configurations (ShowVariantComparison of the
    // installed dialogs); a message instead with fewer than two.
    void cmdOmniVariantCompare_Click();
    // Whether a name (compared without regard to case) is already in the variant list.
    bool VariantListed(const QString& name) const;

private:
    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPaneModel& armor_;
    CritPaneModel& crits_;
    EditNotes& notes_;
    OmniLinks links_;
    BaseCaseLock caseLock_ = BaseCaseLock::AnyCase;
};
