#pragma once
// The design editor: the one owner of the design being edited. Every operation that
// changes the design or a control's state is an editor operation; the main window shows one
// editor and forwards the user's choices to it, and tests use an editor without widgets.
// Messages and questions go through the UI services interface.
//
// Who holds what:
//   DesignWorkspace (base)  the design record with its slots (Mech::Slots), the eight grids
//                           and the generic items waiting for slots
//   MechWindow (base)       the window services the design calls back
//   DesignEditor            the pane models (setup, armor, equipment, crits, chart, history,
//                           armorPane, the slot menu, pick list, drag and dialog models), the
//                           busy, loading and quiet flags, the saved flag, status texts
//   EditScope (EditScope.h) opened by every command and control handler; what a command
//                           changed is noted (WeaponsChanged, TotalsChanged,
//                           FreeSlotsChanged, SetSaved) and the outermost close refreshes
//                           once: weapon lists, totals with the free-slot count, saved flag
//   control models (common/ControlModels.h)  a widget's change runs the control's handler;
//                           the operations set what a control shows with Show, which runs
//                           none, so no handler has to test the busy flag
//   SlotBook (SlotBook.h)   the slots' bookkeeping over the workspace (Book()): unallocation,
//                           generic items, the free-slot count, the default layout, the
//                           placement of a drop, automatic allocation, clearing, compacting;
//                           it tells the editor through EditNotes (EditNotes.h)
//   subjects (EditorSubject.h)  a part of the design with its handlers, rules, resets and its
//                           answer to the tech-availability refresh, working on the design
//                           and the slot book; UpdateAvailableTech runs its passes over them
//
// The operations are split by subject, one file each:
//   DesignEditor.cpp      flags, the edit scope's notes and close, window services, new design
//   EditScope.cpp         the scope itself
//   EditorOpen.cpp        OpenMech and RefreshAllData
//   EditorReset.cpp       ResetAllData, ResetLocationMechs and the new-design helpers
//   EditorResetControls.cpp  the controls of a new design
//   EditorSlotLayout.cpp  a new design's default layout (the slot book's) and CASE entries
//   EditorCritColors.cpp  the grid colours of the preferences
//   EditorRefresh.cpp     the central refresh, heat, weight class, armored slots, put-back,
//                         the name, model and fractional-accounting handlers
//   EditorSetup.cpp       the setup pane's handler connections (movement's among them)
//   EditorNeighbours.cpp  the main tab change (armor selection, chart)
//   EditorStatus.cpp      status-bar texts, cost and Battle Value, combo helpers
//   EditorTechAvailability.cpp  the choices offered for tech base and level, subject by
//                         subject, and their fall-backs (the lists in TechOffer.cpp)
//   EditorTechLevelOptions.cpp  the option controls a rules level shows, hides and drops
//   EditorTechBase.cpp    tech base and rules level handlers, invalid equipment removed
//   EditorChassis.cpp     biped and quad chassis
//   EditorMods.cpp        modifications and the OmniMech configuration choice
//   MovementSubject.h     movement, heat sinks, jump jets, MASC, triple strength myomer
//                         and supercharger as one subject (Movement()):
//   EditorMovement.cpp    tonnage, walking, the slot rule by tonnage, the level options
//   EditorSetup.cpp       also wires engine, gyro, cockpit and turret controls to the core
//                         subject and follows an engine change
//   CoreSubject.h, CoreEngine.cpp, CoreGyro.cpp, CoreCockpit.cpp, CoreCockpitChange.cpp,
//   CoreTurrets.cpp       the core subject: engine, gyro, cockpit and turrets
//   EditorHeatSinks.cpp, EditorJumpJets.cpp, EditorMyomer.cpp
//                         heat sinks, jump jets; MASC, triple strength myomer, supercharger
//                         (the movement subject too)
//   EditorArmorTypes.cpp  armor and structure types, stealth, armored components, patchwork
//   ArmsSubject.h, EditorArms.cpp, EditorPhysicals.cpp
//                         the arms subject (Arms()): arm actuators, armless designs, the
//                         OmniMech arm rule and physical weapons
//   EditorWeapons.cpp     the equipment lists, weapon details, adding and removing weapons
//   EditorArtemis.cpp, EditorCase.cpp, EditorTargeting.cpp
//                         Artemis, CASE, null signature system and targeting systems
//   EditorEquipmentTab.cpp  the type-ahead search box over the available list
//   EditorSlotMenu.cpp    the slot press, the slot menu set-up, Move To, the ammunition load
//   EditorSlotCommands.cpp, EditorSlotMounting.cpp, EditorNormalizeCT.cpp
//                         the slot menu's commands
//   EditorAllocDialogs.cpp  the pick list and selective allocation dialogs
//   EditorUnallocatedDrag.cpp, EditorDragDrop.cpp, EditorPlacement.cpp
//                         drag starts, the hover verdict, the drop, its end and the put-back
//   EditorAutoAlloc.cpp   the waiting rows' menu and selective allocation
//   EditorClearCompact.cpp  the Clear All Crits and Compact Crits buttons
//   EditorOmniLock.cpp, EditorVariants.cpp  OmniMech control locking and variant commands
//   EditorSave.cpp        the checks of a save, the default file name, writing the file

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "armor/ArmorPane.h"
#include "chart/DamageChartPane.h"
#include "common/PickListModel.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/MechWindow.h"
#include "editor/AllocationMenuModel.h"
#include "editor/ArmsSubject.h"
#include "editor/CoreSubject.h"
#include "editor/DragState.h"
#include "editor/EditScope.h"
#include "editor/EditorSubject.h"
#include "editor/MovementSubject.h"
#include "editor/SlotBook.h"
#include "editor/PaneModels.h"
#include "editor/SelAllocModel.h"
#include "editor/SlotCommandModels.h"
#include "editor/SlotMenuModel.h"
#include "editor/TechOffer.h"
#include "files/OpenChanges.h"
#include "readout/HistoryPane.h"

class SpreadModel;

// The part of the editor's state that a notification names, so that a view redraws only
// that part. WaitingItems: a row of the items waiting for slots (its count, name or size)
// changed, or a row came or went.
enum class EditorPane { Setup, Armor, Equipment, Crits, Chart, History, Status, WaitingItems, All };

class DesignEditor : public QObject,
                     public MechWindow,
                     public DesignWorkspace,
                     public EditNotes,
                     public ControlChanges {
    Q_OBJECT
public:
    explicit DesignEditor(QObject* parent = nullptr);
    ~DesignEditor() override;

    // ---- what the user did to a control (EditorUserChanges.cpp) ----
    // The user's change of one of the editor's controls, named by its read-only model (as
    // Setup() gives it): the control's own Choose, SetValue or SetText, so its handler runs
    // and opens the edit scope. A control of another owner is a programming error.
    void Choose(const ComboModel& combo, int index) override;
    void SetValue(const CheckModel& box, bool value) override;
    void SetValue(const SpinModel& spin, int value) override;
    void SetText(const TextModel& box, const QString& text) override;

    // ---- the pane models, read-only (the user's changes go through the operations above) ----
    const SetupPaneModel& Setup() const { return setup; }
    const ArmorPaneModel& Armor() const { return armor; }

    // ---- flags ----
    bool IsBusy() const override { return isBusy_; }
    void SetIsBusy(bool busy) override { isBusy_ = busy; }
    bool IsLoadingFile() const { return isLoadingFile_; }
    void SetIsLoadingFile(bool loading) { isLoadingFile_ = loading; }
    bool IsQuietLoad() const { return isQuietLoad_; }
    // The saved flag as the current command leaves it.
    bool IsSaved() const { return pending_.savedSet ? pending_.saved : isSaved_; }
    // The only writer of the saved flag; inside an edit scope the flag is set when the
    // outermost scope closes.
    void SetSaved(bool saved) override;
    // The text and colour of the saved label ("Saved" green, "Not Saved" red; 0x00BBGGRR).
    QString SavedText() const;
    quint32 SavedColor() const;

    // ---- the edit scope (EditScope.h) ----
    // What a command changed, noted for the refresh at the close of the outermost edit scope
    // (outside a scope the refresh runs at once). Nothing is noted while a file is applied.
    // The design's totals: the central refresh, with the component tonnages recomputed
    // when recalc holds; the design counts as not saved.
    void TotalsChanged(bool recalc = false) override;
    // What waits for slots or the slots themselves: the free-slot count.
    void FreeSlotsChanged() override;
    // The mounted weapons or where they are: both weapon lists rebuilt.
    void WeaponsChanged() override;
    // A handler that opens an edit scope around fn, for a control's change hook.
    template <class F>
    std::function<void()> Command(F fn) {
        return [this, fn] {
            EditScope scope(*this);
            fn();
        };
    }

    // ---- window services of the design ----
    void ShowOmniControlValues(const OmniControlValues& values) override;
    // The central refresh of an accepted design change (with the component tonnages
    // recomputed).
    void UpdateAllTonnages() override { TotalsChanged(true); }
    // The central refresh at once, and the design counted as not saved (the edit scope and
    // the open path).
    void UpdateAllTonnages(bool recalc);
    void UpdateHeatData();
    void RefreshAllData() override;

    // ---- the document ----
    // The first design of a new editor, as the main window's load sets it up: the controls'
    // lists, the default slot layout, a new design with the preferred tech base, rules level
    // and chassis, its totals shown, counted as saved.
    void LoadNewDesign();
    // File > New: a new design with the preferred values, counted as saved.
    void NewDesign();
    // Reads a mech file into the editor: the file's design whatever the preferences say,
    // its slots laid, every control refreshed, counted as saved (a version-1 file as not
    // saved). quiet: no message boxes, the failure text goes into reason. On a failure the
    // editor holds a new default design (a saved design from a file comes back).
    bool OpenMech(const QString& fileName, bool quiet, QString& reason);
    // Replaces the design by a new, empty one without any control refresh (batch work and
    // tests): every grid emptied with its location's slot count, the unplaced rows
    // cleared, counted as saved.
    Mech& ReplaceDesign();
    void ResetLocationMechs();
    // The design each grid reads its captions from (set by ResetLocationMechs).
    const Mech* GridMech(int location) const { return CritLocation(location).MyMech(); }
    // The window caption: the program's title, and " - " with the file of a design that
    // came from or went to a file.
    QString Caption() const { return caption_; }

    // ---- saving ----
    // Checks 1 to 5 of a save (unplaced weapons and items, overweight, no name; a warning
    // for missing ammunition): false after a refusal shown through the services.
    bool CheckSaveable();
    // The file name a save dialog offers: model and name, no path separators.
    QString DefaultSaveName() const;
    // Writes the design to fileName; on success marks it saved, captions it and records
    // the file's folder as the last folder and the file as the most recent one.
    bool WriteMechFile(const QString& fileName);
    // Adds a file to the recent-files list and stores the list.
    void AddToMRU(const QString& path);
    // The recent-files list brought to the preferred size (emptied entries dropped) and
    // stored.
    void RefreshMRU();
    // Writes the recent-files list to the settings store as the menu shows it.
    static void StoreRecentFiles();

    // ---- status bar ----
    // The text and tip of a status panel by its key ("colTotalTonnage", "colFreeTonnage",
    // "colMaxHeat", "colHeatDissipate", "colFreeSlots", "colBV", "colCost").
    QString StatusPanelText(const QString& key) const { return statusTexts_.value(key); }
    static QString StatusPanelToolTip(const QString& key);
    static const QStringList& StatusPanelKeys();
    // The widest text a status-bar panel is expected to show (the window sizes the panel for
    // it once, so that the bar does not change width as the totals change).
    static QString StatusPanelWidestText(const QString& key);
    // True while the design weighs more than its tonnage (the window blinks its warning).
    bool IsOverweight() const { return overweight_; }

    // ---- OmniMech control locking ----
    void LockOmniControls();
    void LockOmniControls2();
    void UnLockOmniControls();
    void SetCritsOmniLocked(bool locked);

    // ---- OmniMech variant commands (EditorVariants.cpp) ----
    void PButLockChassis_Click();
    void PButAddVariant_Click();
    void PButDelVariant_Click();
    void cmdOmniVariantCompare_Click();
    // Whether a name (compared without regard to case) is already in the variant list.
    bool VariantListed(const QString& name) const;
    // Shows the comparison window of the design's configurations; set by the main window.
    std::function<void(const Mech&)> showVariantComparison;

    // ---- helpers ----
    bool TSearchCombo(const QString& text, const ComboModel& combo, int& index) const;
    // Selects the entry named text as the user's choice (its handler runs); without such an
    // entry the combo stays as it is and a message names the text and the combo.
    void SelectComboText(const QString& text, ComboModel& combo);
    void SelectComboText(const QString& text, const ComboModel& combo) {
        SelectComboText(text, ownControl(combo));
    }
    // The same selection set from code: the handler does not run.
    void ShowComboText(const QString& text, ComboModel& combo);
    void ShowComboText(const QString& text, const ComboModel& combo) { ShowComboText(text, ownControl(combo)); }
    void GenTotalCostAndBV();
    void RefreshAllCrits();
    void RefreshAllCritStatus(bool on);
    // The two text-box helpers: a text box's contents made numeric, and a text box kept
    // within an up-down control's limits.
    static void CheckValidText(TextModel& box);
    static void ClampTextToSpin(TextModel& box, SpinModel& spin);

    // ---- operations of the neighbouring panes that the document operations call ----
    void DisplayWeightClass();
    void UpdateAvailableTech();
    // The preference colours into the crit pane and every grid; repaint: the grids are
    // repainted at once (otherwise at their next refresh).
    void UpdateCritColors(bool repaint);
    // The damage chart (the chart pane model does the work).
    void GenerateChart() { chart.GenerateChart(); }
    void CalcChartData() { chart.CalcChartData(); }
    void RedrawChart() { chart.RedrawChart(); }
    void FreeChartRegions() { chart.FreeChartRegions(); }
    // The main tab control shows another tab: the armor selection is reset on "Armor and
    // Internals", the chart regenerated on "Charts", the armor selection cleared elsewhere.
    void SSTab1_Click(int tab);

    // ---- weapon lists, adding and removing weapons, Artemis, CASE, null signature and
    // targeting (EditorWeapons.cpp, EditorArtemis.cpp, EditorCase.cpp, EditorTargeting.cpp) ----
    // The available list for the design's tech base, level and the chosen category.
    void RefreshWeapons();
    // True when a mounted weapon can use the ammunition of that database index.
    bool TAmmoHasWeapon(int ammoIndex) const;
    // The details panel filled from one weapon record.
    void ShowWeaponDetails(int weaponIndex);
    // Both lists of mounted weapons rebuilt from the design.
    void RefreshSelectedWeapons();
    // Adds the entries selected in the available list; removes the weapon current in the
    // selected list; removes every weapon that is not part of a locked OmniMech base.
    void AddWeaponItems();
    void RemoveWeapon();
    void ClearWeapons(bool refresh);
    // The list handlers the equipment widgets call.
    void LBoxAvailEQ_Click();
    void LBoxAvailEQ_DblClick();
    void LBoxSelEQ_Click();
    void PButClearWeapons_Click();
    // Artemis: the items each location's launchers need, placed and removed.
    void CheckArtemis(bool countSlots);
    void CheckArtemisLoc(int location, bool countSlots, bool firstPass);
    bool AllocateArtemis(int location, int count, bool isV, bool isSRM, bool quiet);
    // Removal only: the Artemis items of a location beyond what its launchers need (after
    // a launcher left the location).
    void RemoveSurplusArtemis(int location);
    void ResetArtemisSRM();
    void ResetArtemisLRM();
    void ClearArtemisCrits();
    // CASE: the combos of one or all locations for the tech base and level, and the Clan
    // ammunition rule.
    void CheckCASELoc(int location);
    void CheckCASE();
    void ClearCASE(bool all, bool caseII);
    void ResetCASE();
    // Null signature system and targeting systems.
    void ClearNSS(bool countSlots);
    void ResetTargSys();
    // The room of the targeting-computer item from its first slot (see the definition);
    // size receives the design's computer size. Nothing when no grid holds the item.
    std::optional<int> FindTargetingComputer(qint16& size);
    // ---- the slot book (SlotBook.h): unallocation, generic items, the free-slot count,
    // the default layout, placement, automatic allocation, clearing and compacting ----
    SlotBook& Book() { return book_; }
    const SlotBook& Book() const { return book_; }

    // ---- the central refresh (EditorRefresh.cpp, EditorResetControls.cpp) ----
    // The armored-slot counts of the grids into the design (an armored cockpit weighs a ton).
    void CountArmoredSlots();
    // How a refused handler puts its control back: PutBack as a user's change (the handler
    // runs again and, where the design already took the refused value, brings the design
    // back), PutBackQuietly as a value set from code (the handler does not run).
    // A combo back to the entry named oldText (kept as it is when no entry has that text).
    void PutBack(ComboModel& combo, const QString& oldText);
    void PutBackQuietly(ComboModel& combo, const QString& oldText);
    void PutBack(const ComboModel& combo, const QString& oldText) { PutBack(ownControl(combo), oldText); }
    void PutBackQuietly(const ComboModel& combo, const QString& oldText) {
        PutBackQuietly(ownControl(combo), oldText);
    }
    // A check box back to its old state.
    void PutBack(CheckModel& box, bool oldValue);
    void PutBackQuietly(CheckModel& box, bool oldValue);
    // "at " & t & " ton", with "s" unless t is exactly 1.
    static QString TonForm(double tons);
    // The tonnage of a turret as its check box shows it ("Turret: " & t & " tons").
    static QString TurretCaption(double tons);

    // ---- the pane models ----
private:
    // Read through Setup() and Armor(); the user's changes go through the operations.
    SetupPaneModel setup;
    ArmorPaneModel armor;

public:
    EquipmentPaneModel equipment;
    CritPaneModel crits;

    // ---- the chart and history tabs, read-only; what the user does on them goes to the
    // editor's chart and history through ChartUser() and HistoryUser() ----
    const DamageChartPane& Chart() const { return chart; }
    const HistoryPane& History() const { return history; }
    ChartUserActions& ChartUser() { return chart; }
    HistoryUserActions& HistoryUser() { return history; }

private:
    DamageChartPane chart;
    // "History and Usage" (readout/HistoryPane.h): its changes clear the saved flag through
    // SetSaved and are announced as EditorPane::History.
    HistoryPane history;

public:
    // The armor pane's rules and display state over the design and the armor model.
    ArmorPane armorPane{*this, armor};

    // ---- movement, heat sinks, jump jets, MASC, triple strength myomer and supercharger
    // (MovementSubject.h) ----
    MovementSubject& Movement() { return movement_; }
    const MovementSubject& Movement() const { return movement_; }

    // ---- arm actuators, armless designs and physical weapons (ArmsSubject.h) ----
    ArmsSubject& Arms() { return arms_; }
    const ArmsSubject& Arms() const { return arms_; }

    // ---- armor and structure types (EditorArmorTypes.cpp) ----
    void AdjustArmorCrits();
    void AdjustISCrits();
    void RefreshISRow();
    void ClearArmoredComponents();

    // ---- engine, gyro, cockpit and turrets: the core subject (CoreSubject.h) ----
    CoreSubject& Core() { return core_; }
    const CoreSubject& Core() const { return core_; }

    // ---- the "Select Equipment" keys and type-ahead; the items waiting for slots: list
    // drag starts, the row menu with automatic and selective allocation, Clear All Crits
    // and Compact Crits (EditorEquipmentTab.cpp, EditorUnallocatedDrag.cpp,
    // EditorAutoAlloc.cpp, EditorClearCompact.cpp) ----
    // The search box: a changed text searches the available list; the box selects its
    // whole text when it gets the focus; Enter adds the selected entries, the page and
    // arrow keys move the available list's current entry.
    void txtAvailSearch_Change();
    void txtAvailSearch_GotFocus();
    void txtAvailSearch_KeyDown(int keyCode);
    // A character typed in the available list: the search box holds that character alone
    // (and has searched for it) with the caret after it. The window moves the focus.
    void LBoxAvailEQ_KeyPress(const QString& typed);
    void PButAddWeapon_Click() { AddWeaponItems(); }
    void PButRemoveWeapon_Click() { RemoveWeapon(); }
    void LBoxSelEQ_DblClick() { RemoveWeapon(); }
    // Mouse down on the unplaced weapons (button and shift bits of MouseBits): fills the
    // drag state from the selected entries and returns true when the drag may start.
    bool lboxUnallocatedEQ_MouseDown(int button, int shift);
    // Mouse down on a row (from 1; 0 = away from every row) of the waiting items: the left
    // button fills the drag state and returns true (the drag starts); the right button
    // prepares mnuPopAuto for that row (the window then shows it).
    bool lvUnallocatedItems_MouseDown(int row, int button);
    AutoAllocMenuModel mnuPopAuto;
    // The row menu's commands on mnuPopAuto.rowIndex (Selective Allocate shows the
    // "Selective Allocation" dialog through ShowSelAlloc).
    void mnuPopAutoDo_Click();
    void mnuPopAutoSelect_Click();
    // "Clear All Crits" after its question; "Compact Crits" (refused on a locked OmniMech).
    // The slot book does the work (ClearAllCrits, CompactCrits).
    void PButClearCrits_Click();
    void PButCompactCrits_Click();
    // ---- dragging onto the grids, placement, put-back, spread (EditorDragDrop.cpp,
    // EditorPlacement.cpp, SpreadModel.cpp) ----
    // What is being dragged (editor/DragState.h).
    DragState drag;
    // The drag starts. Selected unplaced weapons by instance number, in list order; a row of
    // the unplaced items (from 1); the item of a grid slot (Ctrl with the left button): its
    // place and flags are recorded and it is taken out of its slots. A fixed part starts no
    // drag (false).
    void StartListWeaponDrag(const QList<int>& instanceIds);
    void StartListItemDrag(int row);
    bool StartGridDrag(int loc, int slot);
    // The hover verdict over grid loc: hitSlot is the label under the pointer (-1 none),
    // state 0 enter, 1 leave, 2 over. Highlights the slots the drop would take, makes the
    // hit slot the grid's current slot and returns drag.DropAllowed.
    bool GridDragOver(int loc, int hitSlot, int state);
    // The drop on grid loc at its current slot (left there by the last hover). A drag is
    // dropped once: afterwards the drag state names no source until the next start.
    void GridDragDrop(int loc);
    // The drag has ended, wherever: a grid-dragged item that no drop placed goes back.
    void EndGridDrag();
    // True when the slot is occupied and not locked.
    bool TSlotEditable(int loc, int slot) const;
    // Takes the item of an editable slot out of the grids.
    void SlotDoubleClick(int loc, int slot);
    // The grids a focus change of grid loc repaints (itself first, then its neighbours), and
    // the repaint.
    QList<int> FocusRepaintGrids(int loc) const;
    void GridFocusChanged(int loc);
    // The steps that end a drop and the put-back of a grid-dragged item (the slot book
    // places the dropped item or weapon).
    void EndOfDrop(int loc);
    void RestoreDraggedItem();
    // Shows the spread dialog modally over the model (set by the main window; tests answer
    // in it). Without it a spread is cancelled.
    std::function<void(SpreadModel&)> showSpreadDialog;

    // ---- the slot press, the slot menu set-up, the Move To targets, the ammunition load,
    // the pick list and selective allocation (EditorSlotMenu.cpp, EditorAllocDialogs.cpp,
    // SlotMenuModel.h, PickListModel.*, SelAllocModel.*) ----
    // A mouse press on a slot of a grid (button 1 left, 2 right; shift bit 2 = Ctrl): every
    // grid repainted, the item under the pointer highlighted; Ctrl with the left button on
    // an item that may move answers PickUp (the window then calls StartGridDrag and starts
    // the drag), the right button on an active slot sets the slot menu up (ShowMenu).
    SlotPress CritLocation_SlotMouseDown(int location, int button, int shift, int slot);
    // The highlight of a press: the eight grids repainted, then the pressed slot's item
    // highlighted (a spread weapon in both of its locations).
    void HighlightSlotItem(int location, int slot);
    // The slot menu's items for an active slot, with the location and slot handed over.
    void SetupSlotMenu(int location, int slot);
    // The "Move To..." entries: every other location that may take the slot's item and has
    // a run of empty slots for it.
    void BuildMoveToMenu(int location, int slot);
    // "Adjust Ammo Load" on the bin at the menu's location and slot.
    void mnuCritPopAlterAmmoLoad_Click();
    // The slot menu as the last press set it up.
    SlotMenuModel slotMenu;
    // The pick list ("Select"): the caller resets and fills it, then ShowPickList shows it
    // modally; afterwards Cancel() and the current entry's value tell the choice.
    PickListModel pickList;
    // Shows the pick list modally through showPickList (set by the main window); without a
    // window the list counts as cancelled. True when an entry was chosen.
    bool ShowPickList();
    std::function<void(PickListModel&)> showPickList;
    // The whole calling order in one step: the pick list emptied, filled with the entries
    // (text, value), shown; the chosen entry's value, nothing after a cancel.
    std::optional<int> ChooseFromPickList(const QList<QPair<QString, int>>& entries);
    // The "Selective Allocation" dialog for a row of the waiting items (numbered from 1):
    // set up for the row and shown modally through showSelAlloc (set by the main window);
    // the dialog places the units itself. False when there is no such row.
    bool ShowSelAlloc(int row);
    std::function<void(SelAllocModel&)> showSelAlloc;


    // ---- chassis type, modifications and OmniMech variant choice, tech availability, tech
    // base and rules level (EditorChassis.cpp, EditorMods.cpp, EditorTechAvailability.cpp,
    // EditorTechLevelOptions.cpp, EditorTechBase.cpp) ----
    // The handlers of chassis type, modification, variant, tech base and rules level.
    void ConnectChassisHandlers();
    void ConnectTechBaseHandlers();
    void cmboMechType_Click();
    void cmboMechMod_Click();
    void cmboOmniVariant_Click();
    void cmboTechBase_Click();
    void cmboTechLevel_Click();
    // The first failing test of a switch to quad (nothing when the switch may go on); the
    // tests change nothing.
    struct QuadRefusal {
        QString text;
        MsgIcon icon;
    };
    std::optional<QuadRefusal> QuadSwitchRefusal() const;
    // Re-lays the arm grids from the old move type to the other one: front legs to arms
    // (old 1) or arms to front legs (any other).
    void ChangeLimbLayout(qint16 oldMoveType);
    // The refusal of a change of modification, if any (the tests change nothing).
    struct ModRefusal {
        QString text;
        QString title;
        MsgIcon icon;
    };
    std::optional<ModRefusal> MechModRefusal(qint16 newMod) const;
    // Removes the mounted weapons the design's tech base and level no longer allow.
    void RemoveInvalidTechEquipment();
    // Whether a weapon of that record tech base and level is allowed by a design's tech base
    // and rules level.
    static bool WeaponAllowedByTech(qint16 weaponTechBase, qint16 weaponLevel, qint16 techBase,
                                    qint16 techLevel);
private:
    // A combo back on the entry named text, chosen or shown (PutComboBack).
    void putComboBack(ComboModel& combo, const QString& text, bool quiet) { ::PutComboBack(combo, text, quiet); }
    // The position of the entry named text; without one a message names the text and the
    // combo and false is returned.
    bool findComboEntry(const QString& text, const ComboModel& combo, int& index);
    // The level-3 options of supercharger, null signature system and improved jump jets
    // hidden, cleared and taken out of the design.
    void dropSuperchargerNssAndImprovedJets();
    // The two level-dependent halves of UpdateAvailableTech around its choice lists
    // (EditorTechLevelOptions.cpp).
    void applyLevelOptions(int level, bool wasArmless);
    void applyLevelExtras(int level, bool wasArmless);
    // The lists of UpdateAvailableTech that no subject answers yet, one step each (the
    // remaining subjects).
    void offerRemainingList(TechList list, const TechOffer& offer);
    // The subjects the passes of UpdateAvailableTech run over, in order (EditorSubject.h).
    std::vector<EditorSubject*> subjects_;
    // The choice lists of UpdateAvailableTech, one step per subject: each refills its lists
    // from the offer and lets a choice that is no longer offered fall back to the first
    // entry, with its component reset.
    void offerMechMod(const TechOffer& offer);
    void offerTargeting(const TechOffer& offer);
    void offerArmorAndStructure(const TechOffer& offer);
    void offerArtemis(const TechOffer& offer);
    // The titles of the four limb grids for a quad or a biped.
    void ShowLimbTitles(bool quad);
    // The turrets removed and their boxes hidden; the arms of a design that was armless
    // restored.
    void dropTurretsAndArmlessness(bool armless);
    // Takes a just-added weapon out again, with the message, when it makes the targeting
    // computer of a locked OmniMech base too large for its place.
    void refuseTargetingComputerGrowth(qint16 id);

public:

    // ---- slot menu commands (EditorSlotCommands.cpp, EditorSlotMounting.cpp,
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
    // Add Ammo: tons of a chosen ammunition for the slot's weapon, unplaced.
    void mnuCritPopAddAmmo_Click(int loc, int slot);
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
    // Adjust Position: the item to another start slot of its location, through the dialog.
    void mnuCritPopAdjustPos_Click(int loc, int slot);
    // The position dialog, shown modal over `adjust`, which it leaves with its choice (the
    // window sets it; tests script it). Add Ammo asks through the pick list (pickList).
    std::function<void(AdjustPositionModel& dialog)> showAdjustPosition;
    AdjustPositionModel adjust;

private:
    // Tests that prepare a state no user could reach write the models through this.
    friend class EditorModelAccess;
    // The writable control of the editor's pane models that a read-only handle names; a
    // control the editor does not own is a programming error.
    template <class Control>
    Control& ownControl(const Control& control) {
        Control* own = OwnedControl(setup, control);
        if (!own) own = OwnedControl(armor, control);
        if (!own) own = OwnedControl(equipment, control);
        if (!own) own = OwnedControl(crits, control);
        if (!own) qFatal("DesignEditor: a control of another owner");
        return *own;
    }

    // The edit scope's depth, the slots' repaint note, the free-slot panel and cost and
    // Battle Value, as the slot book tells them (EditNotes).
    void BeginEdit() override;
    void EndEdit() override;
    void CritsChanged() override { changed(EditorPane::Crits); }
    void PanesChanged() override { changed(EditorPane::All); }
    void ShowFreeSlots(const QString& text) override;
    void CostAndBVChanged() override { GenTotalCostAndBV(); }
    // The refresh that the closing outermost scope runs.
    void CloseEditScope();
    // The weapon lists rebuilt now when a rebuild is due (before a rule reads them).
    void FlushWeaponLists();
    // The totals and status panels of the central refresh, without the saved flag.
    void RecalculateTotals(bool recalc);
    PendingRefresh pending_;

signals:
    // A part of the editor's state changed; views redraw that part.
    void paneChanged(EditorPane pane);
    // The window caption changed.
    void captionChanged(const QString& caption);
    // The recent-files list changed.
    void recentFilesChanged();

private:
    void changed(EditorPane pane) { emit paneChanged(pane); }
    void SetCaption(const QString& caption);
    void SetStatusPanel(const QString& key, const QString& text);

    // A new design in the workspace with the editor as its owner.
    Mech& PlaceNewMech();
    // TechBase 0, TechLevel 1, Tonnage 20, Walking 1, CockpitType 0.
    void SetNewDesignDefaults();
    // The preferred tech base, level and chassis type (and "No mods" when asked) selected
    // in their combos, so that their handlers apply them.
    void SelectPreferredValues(bool withMod);

    // The steps of OpenMech and RefreshAllData (EditorOpen.cpp): the file read and the
    // controls refreshed from it (false after a failure); the start-over after a failure;
    // the opened design shown. The controls shown from the design, group by group.
    bool readDesignIntoEditor(const QString& fileName, bool quiet, QString& reason);
    void startOverAfterFailedOpen(const QString& restorePath);
    void showOpenedDesign();
    void showChassisValues();
    void showComponentValues();
    void showMovementValues();
    void showArmValues();
    void showArmorValues();

    // withPreferences: a new design takes the preferred values; an open leaves them out,
    // since the file's design replaces the new one.
    void ResetAllData(bool withPreferences);
    void ResetControls();
    void SetupCritDiagram();
    void ResetArmor();
    void ResetIS();
    // The attribute handlers of the setup pane.
    void ConnectSetupHandlers();

    // ---- weapons, Artemis, CASE, null signature and targeting (EditorWeapons.cpp,
    // EditorArtemis.cpp, EditorCase.cpp, EditorTargeting.cpp) ----
    void ConnectWeaponHandlers();
    void cmboArtemisLRM_Click();
    void cmboArtemisSRM_Click();
    void artemisComboClick(bool srm);
    void cmboCASE_Click(int location);
    void applyClanAmmoRule(int location);
    void CBoxNullSigSys_Click();
    void cmboTargSystemType_Click();
    // ---- the central refresh (EditorRefresh.cpp) ----
    // The name, model and fractional-accounting handlers.
    void ConnectRefreshHandlers();

    bool isBusy_ = false;
    bool isLoadingFile_ = false;
    bool isSaved_ = false;
    bool isQuietLoad_ = false;
    // Set when the last RefreshAllData ended in a reported failure.
    bool refreshFailed_ = false;
    // How often RefreshAllData ran (an open refreshes once, even when the reader did).
    int refreshRuns_ = 0;
    // Raised while a failed open gives the previous file back.
    bool restoring_ = false;
    // The equipment choices of the design as its file holds them, taken by the first
    // refresh of an open before the availability refresh lets any of them fall back.
    std::optional<DesignChoices> fileChoices_;
    bool overweight_ = false;
    QString caption_;
    QMap<QString, QString> statusTexts_;

    // ---- handlers of movement, heat sinks, jump jets and myomer (wired to the movement
    // subject), arms and physical weapons (wired to the arms subject), armor and structure
    // types (see the public block) ----
    void ConnectMovementHandlers();
    void cmboArmorType_Click();
    void cmboISType_Click();
    void cmboPatchwork_Click(int location);
    // Writes `count` locked armor slots named `text` into the last unlocked slots of a grid,
    // sending what they held back to the lists.
    void writeFixedArmorSlots(int location, int count, const QString& text);
    // The common half of ResetArmor and ResetIS, AdjustArmorCrits and AdjustISCrits.
    void resetSlotItem(const QString& code, int needed, const QString& name);
    void adjustSlotItem(const QString& code, int needed, const QString& slotName, const QString& rowName);

    // ---- the controls of engine, gyro, cockpit and turrets wired to the core subject, and
    // what depends on the engine followed after an engine change (EditorSetup.cpp) ----
    void ConnectComponentHandlers();
    void followEngineChange(qint16 oldEngineType);

    // ---- the search box handler (EditorEquipmentTab.cpp) ----
    void ConnectEquipmentTabHandlers();
    // ---- drop steps (EditorDragDrop.cpp, EditorPlacement.cpp) ----
    // The Artemis mark of the drop under way.
    bool artemisMark_ = false;
    // Puts a grid-dragged item back and sets the whole drag state anew (every drag start).
    void beginDrag();
    void dropSpread(int loc);
    void dropWeapons(int loc);
    void markArtemis(int weaponDbIndex);

    // ---- slot menu commands (see the public block) ----
    // True for a slot that exists on the grid of a body location 0-7.
    bool slotInGrids(int loc, int slot) const;
    // Normalize Center Torso: lays the fixed parts into the emptied centre torso; false
    // when a locked unit that stays could not be written back.
    bool layCenterTorso();

    // The slot book over the workspace, the unplaced weapons and the flags (declared after
    // everything it refers to).
    SlotBook book_{*this, crits.lboxUnallocatedEQ, isBusy_, isLoadingFile_, *this};
    // The subjects (after the slot book they work with).
    CoreSubject core_{*this, setup, armor, book_, *this, isBusy_};
    // Movement, heat sinks, jump jets and myomer, over the workspace, the setup pane and the
    // slot book.
    MovementSubject movement_{*this, setup, armorPane, history, book_, *this, isBusy_, isLoadingFile_,
                              MovementLinks{[this](bool refresh) { arms_.CheckPhysicals(refresh); },
                                            [this] { DisplayWeightClass(); },
                                            [this] { changed(EditorPane::Setup); }}};
    // Arm actuators, armless designs and physical weapons, over the workspace, the setup and
    // armor panes and the slot book.
    ArmsSubject arms_{*this, setup, armor, armorPane, book_, *this, isBusy_,
                      ArmsLinks{[this](int location) { CheckCASELoc(location); },
                                [this](int location) { CheckArtemisLoc(location, true, true); },
                                [this] { changed(EditorPane::Setup); }}};
};
