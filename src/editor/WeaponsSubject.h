#pragma once
// Weapons and the equipment that follows them: the "Select Equipment" lists (the available
// items, the details of one weapon type, the mounted and the unplaced weapons), adding and
// removing weapons, Artemis fire control, CASE, the null signature system and the targeting
// systems. The subject holds the handlers of their controls, the rules that keep the slots
// equal to the design's values, their resets, and the targeting and Artemis lists of the
// tech-availability refresh.
//
// It works on the workspace (the design, its grids and waiting rows), the setup, armor and
// equipment pane models, the list of unplaced weapons, the history pane (its weapon rows
// follow the lists), the slot book and the edit notes; what belongs to the editor's panels
// comes in as WeaponsLinks.
//
// The operations, one file each:
//   EditorWeapons.cpp     the available list and the details, the mounted and unplaced
//                         lists, adding and removing weapons, the list handlers
//   EditorArtemis.cpp     the Artemis items of the launchers, the Artemis combos and list
//   EditorCase.cpp        the CASE selectors and slots, the Clan ammunition rule
//   EditorTargeting.cpp   the null signature system, the targeting systems and their list

#include <QtGlobal>
#include <functional>
#include <optional>

#include "editor/EditorSubject.h"
#include "editor/TechOffer.h"

struct ArmorPaneModel;
class DesignWorkspace;
class EditNotes;
class EditorState;
struct EquipmentPaneModel;
class HistoryPane;
class Mech;
struct SetupPaneModel;
class SlotBook;
class WeaponListModel;

// What of the editor's panels a change of the subject reaches.
struct WeaponsLinks {
    // The setup, armor and equipment panes' views redraw.
    std::function<void()> setupChanged;
    std::function<void()> armorChanged;
    std::function<void()> equipmentChanged;
    // The heat panels of the status bar.
    std::function<void()> updateHeat;
    // The weapon lists rebuilt now when a rebuild is due (before a rule reads them).
    std::function<void()> flushWeaponLists;
};

// How a locked base chassis fixes the CASE selectors (OmniCommands.h).
enum class BaseCaseLock;

// The CASE selectors show the design, one per body location 0-6: the types its tech base and
// level offer there, its CASE chosen, hidden below level 2 for an Inner Sphere design and for
// the arms of an armless design, disabled where the level offers no choice or the locked
// base chassis holds the CASE. The one writer of the selectors; the edit scope's close, every
// redraw of all panes and a configuration switch call it. A selector is written only where it
// differs from the design, so that a command that leaves the CASE as it was writes nothing.
// True when a selector changed.
bool ShowCaseSelectors(const Mech& mech, BaseCaseLock lock, ArmorPaneModel& armor);

class WeaponsSubject : public EditorSubject {
public:
    // state: the design and its grids, with the busy flag (the grids repaint once after it);
    // unplaced: the weapons waiting for slots (the allocation pane's list).
    WeaponsSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor,
                   EquipmentPaneModel& equipment, WeaponListModel& unplaced, HistoryPane& history,
                   SlotBook& book, EditNotes& notes, WeaponsLinks links);

    // ---- the tech-availability refresh ----
    // The targeting list: a system no longer offered falls back to none, its slots taken
    // off. The Artemis lists (short-range, then long-range): a type no longer offered falls
    // back to none, its items taken off.
    void OfferList(TechList list, const TechOffer& offer) override;

    // ---- the controls' handlers (wired by the editor or called by the equipment views) ----
    void cmboArtemisLRM_Click();
    void cmboArtemisSRM_Click();
    void cmboCASE_Click(int location);
    void CBoxNullSigSys_Click();
    void cmboTargSystemType_Click();
    // The design takes the null signature system (a slot in every location but the head;
    // refused with a message beside a targeting system or without the room, the box then
    // cleared) or drops it.
    void ApplyNullSig(bool fitted);
    // The design takes an Artemis type for its short-range (srm) or long-range launchers
    // (the type it has changes nothing): the Artemis items follow, the totals are due.
    void ApplyArtemis(bool srm, qint16 type);
    // The list handlers of the equipment views.
    void LBoxAvailEQ_Click();
    void LBoxAvailEQ_DblClick();
    void LBoxSelEQ_Click();
    void PButClearWeapons_Click();
    void PButAddWeapon_Click() { AddWeaponItems(); }
    void PButRemoveWeapon_Click() { RemoveWeapon(); }
    void LBoxSelEQ_DblClick() { RemoveWeapon(); }

    // ---- the lists (EditorWeapons.cpp) ----
    // The available list for the design's tech base, level and the chosen category.
    void RefreshWeapons();
    // True when a mounted weapon can use the ammunition of that database index.
    bool TAmmoHasWeapon(int ammoIndex) const;
    // The details panel filled from one weapon record.
    void ShowWeaponDetails(int weaponIndex);
    // Both lists of mounted weapons rebuilt from the design.
    void RefreshSelectedWeapons();

    // ---- adding and removing (EditorWeapons.cpp) ----
    // Adds the entries selected in the available list; removes the weapon current in the
    // selected list; removes every weapon that is not part of a locked OmniMech base.
    void AddWeaponItems();
    // Adds one weapon of a database index, unplaced. On a locked OmniMech base whose
    // targeting computer may grow only where it lies, a weapon that would make the computer
    // outgrow its room is taken out again with the message.
    void AddGuardedWeapon(qint16 dbIndex);
    void RemoveWeapon();
    void ClearWeapons(bool refresh);

    // ---- Artemis (EditorArtemis.cpp): the items each location's launchers need, placed
    // and removed ----
    void CheckArtemis(bool countSlots);
    void CheckArtemisLoc(int location, bool countSlots, bool firstPass);
    bool AllocateArtemis(int location, int count, bool isV, bool isSRM, bool quiet);
    // Removal only: the Artemis items of a location beyond what its launchers need (after
    // a launcher left the location).
    void RemoveSurplusArtemis(int location);
    void ResetArtemisSRM();
    void ResetArtemisLRM();
    void ClearArtemisCrits();

    // ---- CASE (EditorCase.cpp): the CASE rules of the tech base and level for one or all
    // locations, with the Clan ammunition rule; the selectors follow the design when the
    // command ends (ShowCaseSelectors) ----
    void CheckCASELoc(int location);
    void CheckCASE();
    // Every CASE item and value taken off the design.
    void ResetCASE();

    // ---- null signature system and targeting systems (EditorTargeting.cpp) ----
    void ClearNSS(bool countSlots);
    void ResetTargSys();
    // The room of the targeting-computer item from its first slot (see the definition);
    // size receives the design's computer size. Nothing when no grid holds the item.
    std::optional<int> FindTargetingComputer(qint16& size);

private:
    // The room the targeting computer of a locked OmniMech base may not outgrow, taken
    // before weapons are added; nothing when the design has no such limit.
    std::optional<int> guardedComputerRoom();
    // Adds one weapon within that room (see AddGuardedWeapon).
    void addWeaponWithin(qint16 dbIndex, const std::optional<int>& room);
    // Takes a just-added weapon out again, with the message, when it makes the targeting
    // computer of a locked OmniMech base too large for its place.
    void refuseTargetingComputerGrowth(qint16 id);
    void artemisComboClick(bool srm);
    void offerTargeting(const TechOffer& offer);
    void offerArtemis(const TechOffer& offer);

    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPaneModel& armor_;
    EquipmentPaneModel& equipment_;
    WeaponListModel& unplaced_;
    HistoryPane& history_;
    SlotBook& book_;
    EditNotes& notes_;
    const EditorState& state_;
    WeaponsLinks links_;
};
