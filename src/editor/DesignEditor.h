#pragma once
// The design editor: the one owner of the design being edited. Every operation that
// changes the design or a control's state is an editor operation; the main window shows one
// editor and forwards the user's choices to it, and tests use an editor without widgets.
// Messages and questions go through the UI services interface.
//
// Who holds what (each class's header lists its own files):
//   DesignWorkspace (base)   the design with its slots, the eight grids, the waiting rows
//   MechWindow (base)        the window services the design calls back
//   EditorState              the workspace with the flags (busy, loading, quiet, saved,
//                            restoring, refresh failed, the edit scope's notes), shared by
//                            the slot book and the subjects
//   EditScope, EditNotes     a command opens the scope and notes what it changed; the
//                            outermost close refreshes once (weapon lists, totals, the
//                            free-slot count after them, patchwork boxes, saved flag)
//   control models           (common/ControlModels.h) Show sets a value from code and runs no
//                            handler; Choose/SetValue/SetText are the user's change
//   SlotBook (Book())        unallocation, generic items, free slots, the default layout,
//                            placement, automatic allocation, clearing and compacting
//   subjects (EditorSubject.h; UpdateAvailableTech runs their passes in this order):
//                            Tech() tech base and rules level, Core() engine, gyro, cockpit
//                            and turrets, Movement() movement, heat sinks, jump jets, myomer,
//                            Arms() actuators and physical weapons, ArmorTypes() armor and
//                            structure types, Weapons() weapons, Artemis, CASE, null
//                            signature and targeting, Chassis() chassis type, modification
//                            and OmniMech configuration
//   commands                 SlotMenu() the slot press and menu, Allocation() drag and drop
//                            and the waiting rows, Omni() OmniMech locking and variants,
//                            Document() saving and the recent-files list, Open() opening
//                            a design and every control shown from the design
//   NewDesigns()             a new design: its data, its controls, its default layout
//                            (NewDesignCommands.h)
//   EditorDialogs            the dialogs the commands ask through, installed by the window
//                            (SetDialogs; none: no dialog is shown)
//   StatusPanels (Status())  the status bar's texts, overweight, cost and Battle Value, the
//                            saved label
//   DesignEditor             the pane models (read through Setup(), Armor(), Equipment(),
//                            Crits(), Chart(), History(), ArmorView()), and:
//     DesignEditor.cpp       the parts built and wired, the edit scope's notes and close,
//                            window services
//     EditorRefresh.cpp      the central refresh, heat, weight class, armored slots, put-back
//     EditorSetup.cpp        the controls' handlers wired to the subjects
//     EditorUserChanges.cpp  the user's changes of the private pane models (ControlChanges)
//     EditorHelpers.cpp, EditorCritColors.cpp, EditorNeighbours.cpp, EditorEquipmentTab.cpp
//                            the combo and grid helpers; grid colours; the main
//                            tab change; the search box over the available list
//     EditorTechAvailability.cpp  the availability refresh: the offer and the passes

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "armor/ArmorPane.h"
#include "chart/DamageChartPane.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/MechWindow.h"
#include "editor/AllocationCommands.h"
#include "editor/ArmorSubject.h"
#include "editor/ArmsSubject.h"
#include "editor/ChassisSubject.h"
#include "editor/CoreSubject.h"
#include "editor/DocumentCommands.h"
#include "editor/EditScope.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorState.h"
#include "editor/EditorSubject.h"
#include "editor/MovementSubject.h"
#include "editor/NewDesignCommands.h"
#include "editor/OmniCommands.h"
#include "editor/OpenCommands.h"
#include "editor/SlotBook.h"
#include "editor/PaneModels.h"
#include "editor/SlotMenuCommands.h"
#include "editor/StatusPanels.h"
#include "editor/TechSubject.h"
#include "editor/TechOffer.h"
#include "editor/WeaponsSubject.h"
#include "readout/HistoryPane.h"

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

    // ---- the parts (the index above says what each holds) ----
    SlotBook& Book() { return book_; }
    const SlotBook& Book() const { return book_; }
    TechSubject& Tech() { return tech_; }
    const TechSubject& Tech() const { return tech_; }
    CoreSubject& Core() { return core_; }
    const CoreSubject& Core() const { return core_; }
    MovementSubject& Movement() { return movement_; }
    const MovementSubject& Movement() const { return movement_; }
    ArmsSubject& Arms() { return arms_; }
    const ArmsSubject& Arms() const { return arms_; }
    ArmorSubject& ArmorTypes() { return armorTypes_; }
    const ArmorSubject& ArmorTypes() const { return armorTypes_; }
    WeaponsSubject& Weapons() { return weapons_; }
    const WeaponsSubject& Weapons() const { return weapons_; }
    ChassisSubject& Chassis() { return chassis_; }
    const ChassisSubject& Chassis() const { return chassis_; }
    SlotMenuCommands& SlotMenu() { return slotMenu_; }
    const SlotMenuCommands& SlotMenu() const { return slotMenu_; }
    AllocationCommands& Allocation() { return allocation_; }
    const AllocationCommands& Allocation() const { return allocation_; }
    OmniCommands& Omni() { return omni_; }
    const OmniCommands& Omni() const { return omni_; }
    DocumentCommands& Document() { return document_; }
    const DocumentCommands& Document() const { return document_; }
    OpenCommands& Open() { return open_; }
    NewDesignCommands& NewDesigns() { return newDesign_; }
    const NewDesignCommands& NewDesigns() const { return newDesign_; }
    const StatusPanels& Status() const { return status_; }
    // The dialogs the slot menu, allocating by hand and the OmniMech commands ask through:
    // installed once by the window, not owned; nullptr (as at the start) shows none.
    void SetDialogs(EditorDialogs* dialogs) { dialogs_ = dialogs; }

    // ---- what the user did to a control (EditorUserChanges.cpp) ----
    // The editor's handle of one of its controls, named by its read-only model (as Setup()
    // gives it): what a view keeps to name the control in the user's change. A null handle
    // for a control of another owner.
    ControlHandle<ComboModel> Handle(const ComboModel& combo) const override;
    ControlHandle<CheckModel> Handle(const CheckModel& box) const override;
    ControlHandle<SpinModel> Handle(const SpinModel& spin) const override;
    ControlHandle<TextModel> Handle(const TextModel& box) const override;
    ControlHandle<OptionGroupModel> Handle(const OptionGroupModel& group) const;
    ControlHandle<WeaponListModel> Handle(const WeaponListModel& list) const;
    ControlHandle<SearchTextModel> Handle(const SearchTextModel& box) const;
    // The user's change of one of the editor's controls, named by its handle (or by its
    // read-only model, the same change through the model's handle): the control's own
    // Choose, SetValue or SetText, so its handler runs and opens the edit scope. A control
    // of another owner is a programming error.
    void Choose(ControlHandle<ComboModel> combo, int index) override;
    void SetValue(ControlHandle<CheckModel> box, bool value) override;
    void SetValue(ControlHandle<SpinModel> spin, int value) override;
    void SetText(ControlHandle<TextModel> box, const QString& text) override;
    using ControlChanges::Choose;
    using ControlChanges::SetText;
    using ControlChanges::SetValue;
    // The user's changes of the equipment pane's controls and of the list of unplaced
    // weapons, named likewise (as Equipment() and Crits() give them): a category option
    // chosen (its handler runs); a click on entry i of a list (single: the selection becomes
    // that entry alone, otherwise the entry joins it, as with Ctrl); the current entry and
    // the selected entries a list widget holds (WeaponListModel::ApplySelection); the caret
    // and the selected part of the search box.
    void Choose(ControlHandle<OptionGroupModel> group, int index);
    void ClickEntry(ControlHandle<WeaponListModel> list, int i, bool single = true);
    void SetSelection(ControlHandle<WeaponListModel> list, int current, const QList<bool>& selected);
    void SetCaret(ControlHandle<SearchTextModel> box, int start, int length);
    void Choose(const OptionGroupModel& group, int index) { Choose(Handle(group), index); }
    void ClickEntry(const WeaponListModel& list, int i, bool single = true) {
        ClickEntry(Handle(list), i, single);
    }
    void SetSelection(const WeaponListModel& list, int current, const QList<bool>& selected) {
        SetSelection(Handle(list), current, selected);
    }
    void SetCaret(const SearchTextModel& box, int start, int length) { SetCaret(Handle(box), start, length); }

    // ---- the pane models, read-only (the user's changes go through the operations above) ----
    const SetupPaneModel& Setup() const { return setup; }
    const ArmorPaneModel& Armor() const { return armor; }
    const EquipmentPaneModel& Equipment() const { return equipment; }
    const CritPaneModel& Crits() const { return crits; }

    // ---- flags ----
    bool IsBusy() const override { return state_.busy; }
    void SetIsBusy(bool busy) override { state_.busy = busy; }
    bool IsLoadingFile() const { return state_.loadingFile; }
    void SetIsLoadingFile(bool loading) { state_.loadingFile = loading; }
    bool IsQuietLoad() const { return state_.quietLoad; }
    // The saved flag as the current command leaves it.
    bool IsSaved() const { return state_.pending.savedSet ? state_.pending.saved : state_.saved; }
    // The only writer of the saved flag; inside an edit scope the flag is set when the
    // outermost scope closes.
    void SetSaved(bool saved) override;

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
    void RefreshAllData() { open_.RefreshAllData(); }

    // ---- the document ----
    // The first design of a new editor, as the main window's load sets it up: the controls'
    // lists, the default slot layout, a new design with the preferred tech base, rules level
    // and chassis, its totals shown, counted as saved.
    void LoadNewDesign() { newDesign_.LoadNewDesign(); }
    // File > New: a new design with the preferred values, counted as saved.
    void NewDesign() { newDesign_.NewDesign(); }
    // Reads a mech file into the editor: the file's design whatever the preferences say,
    // its slots laid, every control refreshed, counted as saved (a version-1 file as not
    // saved). quiet: no message boxes, the failure text goes into reason. On a failure the
    // editor holds a new default design (a saved design from a file comes back).
    bool OpenMech(const QString& fileName, bool quiet, QString& reason) {
        return open_.OpenMech(fileName, quiet, reason);
    }
    // Replaces the design by a new, empty one without any control refresh (batch work and
    // tests): every grid emptied with its location's slot count, the unplaced rows
    // cleared, counted as saved.
    Mech& ReplaceDesign() { return newDesign_.ReplaceDesign(); }
    // The design each grid reads its captions from (set by NewDesigns().ResetLocationMechs).
    const Mech* GridMech(int location) const { return CritLocation(location).MyMech(); }
    // The window caption: the program's title, and " - " with the file of a design that
    // came from or went to a file.
    QString Caption() const { return caption_; }


    // ---- helpers ----
    bool TSearchCombo(const QString& text, const ComboModel& combo, int& index) const;
    // Selects the entry named text as the user's choice (its handler runs); without such an
    // entry the combo stays as it is and a message names the text and the combo.
    void SelectComboText(const QString& text, ComboModel& combo);
    void SelectComboText(const QString& text, const ComboModel& combo) {
        SelectComboText(text, ownControl(Handle(combo)));
    }
    // The same selection set from code: the handler does not run.
    void ShowComboText(const QString& text, ComboModel& combo);
    void ShowComboText(const QString& text, const ComboModel& combo) {
        ShowComboText(text, ownControl(Handle(combo)));
    }
    void RefreshAllCrits();
    void RefreshAllCritStatus(bool on);

    // ---- operations of the neighbouring panes that the document operations call ----
    void DisplayWeightClass();
    // The choice lists and option controls for the design's tech base and level: the user's
    // change of them (what the level does not allow dropped, what is no longer offered
    // falling back), or an opened design shown as the core's open settled it.
    void UpdateAvailableTech();
    void ShowAvailableTech();
    // The preference colours into the crit pane and every grid; repaint: the grids are
    // repainted at once (otherwise at their next refresh).
    void UpdateCritColors(bool repaint);
    // The damage chart generated and its regions freed (the chart pane model does the work).
    void GenerateChart() { chart.GenerateChart(); }
    void FreeChartRegions() { chart.FreeChartRegions(); }
    // The main tab control shows another tab: the armor selection is reset on "Armor and
    // Internals", the chart regenerated on "Charts", the armor selection cleared elsewhere.
    void SSTab1_Click(int tab);


    // ---- the central refresh (EditorRefresh.cpp, EditorResetControls.cpp) ----
    // The armored-slot counts of the grids into the design (an armored cockpit weighs a ton).
    void CountArmoredSlots();
    // How a refused handler puts its control back: PutBack as a user's change (the handler
    // runs again and, where the design already took the refused value, brings the design
    // back), PutBackQuietly as a value set from code (the handler does not run).
    // A combo back to the entry named oldText (kept as it is when no entry has that text).
    void PutBack(ComboModel& combo, const QString& oldText);
    void PutBackQuietly(ComboModel& combo, const QString& oldText);
    void PutBack(const ComboModel& combo, const QString& oldText) {
        PutBack(ownControl(Handle(combo)), oldText);
    }
    void PutBackQuietly(const ComboModel& combo, const QString& oldText) {
        PutBackQuietly(ownControl(Handle(combo)), oldText);
    }
    // A check box back to its old state.
    void PutBack(CheckModel& box, bool oldValue);
    void PutBackQuietly(CheckModel& box, bool oldValue);
    // "at " & t & " ton", with "s" unless t is exactly 1.
    static QString TonForm(double tons);
    // The tonnage of a turret as its check box shows it ("Turret: " & t & " tons").
    static QString TurretCaption(double tons);

    // ---- the chart and history tabs, read-only; what the user does on them goes to the
    // editor's chart and history through ChartUser() and HistoryUser() ----
    const DamageChartPane& Chart() const { return chart; }
    const HistoryPane& History() const { return history; }
    ChartUserActions& ChartUser() { return chart; }
    HistoryUserActions& HistoryUser() { return history; }

    // The armor pane's rules and display state (armor/ArmorPane.h), read by its views; they
    // hand the user's actions on the pane to ArmorInput().
    const ArmorPane& ArmorView() const { return armorPane; }
    ArmorPaneInput& ArmorInput() { return armorPane; }
    // The armor outline chosen for the design and its labels placed (the window's load).
    void PaintArmorPicture() { armorPane.PaintCorrectPicture(false); }

    // ---- the "Select Equipment" keys and type-ahead (EditorEquipmentTab.cpp) ----
    // The search box: a changed text searches the available list; the box selects its
    // whole text when it gets the focus; Enter adds the selected entries, the page and
    // arrow keys move the available list's current entry.
    void txtAvailSearch_Change();
    void txtAvailSearch_GotFocus();
    void txtAvailSearch_KeyDown(int keyCode);
    // A character typed in the available list: the search box holds that character alone
    // (and has searched for it) with the caret after it. The window moves the focus.
    void LBoxAvailEQ_KeyPress(const QString& typed);

private:
    // Tests that prepare a state no user could reach write the models through this.
    friend class EditorModelAccess;
    // The writable control a handle names; a handle the editor did not give is a
    // programming error.
    template <class Control>
    Control& ownControl(ControlHandle<Control> handle) {
        Control* own = controls_.Find(handle);
        if (!own) qFatal("DesignEditor: a control of another owner");
        return *own;
    }
    // Keeps every control of the pane models in the table the handles name.
    void keepControls();

    // The edit scope's depth, the slots' repaint note, the free-slot panel and cost and
    // Battle Value, as the slot book tells them (EditNotes).
    void BeginEdit() override;
    void EndEdit() override;
    void CritsChanged() override { changed(EditorPane::Crits); }
    // Every view redraws, the grids shown derived from the design first.
    void PanesChanged() override;
    void ShowFreeSlots(const QString& text) override;
    void CostAndBVChanged() override { status_.GenTotalCostAndBV(); }
    // The refresh that the closing outermost scope runs.
    void CloseEditScope();
    // The grids shown for the design (ShowCritGrids); a change redraws the allocation pane.
    void showCritGrids();
    // The CASE selectors shown for the design (ShowCaseSelectors); a change redraws the
    // armor pane.
    void showCaseSelectors();
    // The weapon lists rebuilt now when a rebuild is due (before a rule reads them).
    void FlushWeaponLists();
    // The totals and status panels of the central refresh, without the saved flag.
    void RecalculateTotals(bool recalc);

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

    // withPreferences: a new design takes the preferred values; an open leaves them out,
    // since the file's design replaces the new one.
    void ResetAllData(bool withPreferences) { newDesign_.ResetAllData(withPreferences); }
    // The controls' handlers wired to the subjects (EditorSetup.cpp): the setup pane's
    // attributes; weapons, Artemis, CASE, null signature and targeting; movement, heat sinks,
    // jump jets, myomer, arms and physical weapons; engine, gyro, cockpit, turrets, armor and
    // structure types, with what depends on the engine followed after an engine change; the
    // name, model and fractional accounting (EditorRefresh.cpp); the search box
    // (EditorEquipmentTab.cpp).
    void ConnectSetupHandlers();
    void ConnectWeaponHandlers();
    void ConnectMovementHandlers();
    void ConnectComponentHandlers();
    // The engine combo's choice applied; a refused engine's previous one applied the same
    // way; a laid engine followed by followEngineChange.
    void applyEngineChoice();
    void followEngineChange(qint16 oldEngineType);
    void ConnectRefreshHandlers();
    void ConnectEquipmentTabHandlers();
    // The links the parts reach other parts' rules through, filled once (DesignEditor.cpp).
    SlotCommandLinks slotCommandLinks();
    NewDesignLinks newDesignLinks();

    // The members in the order they are built: each part refers only to what is declared
    // before it (a link may call a later part when it runs). The constructor wires them.
    // The pane models, read through Setup(), Armor(), Equipment() and Crits(); the user's
    // changes go through the operations.
    SetupPaneModel setup;
    ArmorPaneModel armor;
    EquipmentPaneModel equipment;
    CritPaneModel crits;
    // The pane models' controls that the user changes, by the handles the views name them by.
    ControlTable<ComboModel, CheckModel, SpinModel, TextModel, OptionGroupModel, WeaponListModel,
                 SearchTextModel>
        controls_;
    DamageChartPane chart;
    // "History and Usage" (readout/HistoryPane.h): its changes clear the saved flag through
    // SetSaved and are announced as EditorPane::History.
    HistoryPane history;
    // The armor pane's rules and display state over the design and the armor model.
    ArmorPane armorPane;
    // The subjects the passes of UpdateAvailableTech run over, in order (EditorSubject.h).
    std::vector<EditorSubject*> subjects_;
    // The passes of UpdateAvailableTech (settled: ShowAvailableTech's, the controls only).
    void offerAvailableTech(bool settled);
    // The workspace and the flags, shared by the slot book, the subjects and the commands.
    EditorState state_;
    QString caption_;
    SlotBook book_;
    CoreSubject core_;
    ArmorSubject armorTypes_;
    MovementSubject movement_;
    ArmsSubject arms_;
    WeaponsSubject weapons_;
    SlotMenuCommands slotMenu_;
    AllocationCommands allocation_;
    OmniCommands omni_;
    DocumentCommands document_;
    ChassisSubject chassis_;
    TechSubject tech_;
    // The status bar; its changes are announced as EditorPane::Status.
    StatusPanels status_;
    OpenCommands open_;
    NewDesignCommands newDesign_;
    EditorDialogs* dialogs_ = nullptr;
};
