#include "editor/DesignEditor.h"

#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/SetupView.h"
#include "rules/Vocabulary.h"

DesignEditor::DesignEditor(QObject* parent)
    : QObject(parent),
      DesignWorkspace(static_cast<MechWindow&>(*this)),
      chart([this]() -> Mech& { return CurrentMech(); }, [this] { return state_.busy; },
            [this] { return state_.quietLoad; }),
      history(*this),
      armorPane{*this, armor},
      state_{*this},
      book_{state_, crits.lboxUnallocatedEQ, *this},
      core_{state_, setup, armor, book_, *this},
      armorTypes_{state_, armor, book_, *this},
      movement_{state_, setup, armorPane, history, book_, *this,
                MovementLinks{[this](bool refresh) { arms_.CheckPhysicals(refresh); },
                              [this] { DisplayWeightClass(); },
                              [this] { changed(EditorPane::Setup); }}},
      arms_{state_, setup, armorPane, book_, *this,
            ArmsLinks{[this](int location) { weapons_.CheckCASELoc(location); },
                      [this](int location) { weapons_.CheckArtemisLoc(location, true, true); },
                      [this] { changed(EditorPane::Setup); }}},
      weapons_{state_, setup, armor, equipment, crits.lboxUnallocatedEQ, history, book_, *this,
               WeaponsLinks{[this] { changed(EditorPane::Setup); },
                            [this] { changed(EditorPane::Armor); },
                            [this] { changed(EditorPane::Equipment); },
                            [this] { UpdateHeatData(); },
                            [this] { FlushWeaponLists(); }}},
      slotMenu_{*this, book_, *this, slotCommandLinks()},
      allocation_{*this, crits.lboxUnallocatedEQ, book_, *this, slotCommandLinks()},
      omni_{*this, setup, armor, crits, *this,
            OmniLinks{[this] { changed(EditorPane::Setup); }, [this] { return dialogs_; },
                      [this](int location, int slot) { book_.UnallocateSlot(location, slot, true); }}},
      document_{*this, setup, crits.lboxUnallocatedEQ, *this,
                DocumentLinks{[this](const QString& caption) { SetCaption(caption); },
                              [this] { emit recentFilesChanged(); }}},
      chassis_{state_, setup, crits, armorPane, movement_, arms_, armorTypes_, book_, *this,
               ChassisLinks{[this] { return IsSaved(); }, [this] { FlushWeaponLists(); }}},
      tech_{state_, setup, armor, equipment, TechSubjects{core_, movement_, arms_, armorTypes_, weapons_}, *this,
            TechLinks{[this] { UpdateAvailableTech(); }, [this] { FlushWeaponLists(); }}},
      status_{*this, StatusLinks{[this] { changed(EditorPane::Status); }, [this] { return IsSaved(); }}},
      open_{state_, setup, armor, armorPane, chart, history, movement_, arms_, weapons_, chassis_,
            armorTypes_, omni_, *this,
            OpenLinks{[this](bool withPreferences) { ResetAllData(withPreferences); },
                      [this](int location, int slot) { book_.UnallocateSlot(location, slot, true); },
                      [this] { ShowAvailableTech(); }, [this] { DisplayWeightClass(); },
                      [this](bool on) { RefreshAllCritStatus(on); }, [this] { RefreshAllCrits(); },
                      [this](bool recalc) { UpdateAllTonnages(recalc); },
                      [this](const QString& caption) { SetCaption(caption); },
                      [this](const QString& text, ComboModel& combo) { ShowComboText(text, combo); }}},
      newDesign_{state_,
                 NewDesignPanes{setup, armor, equipment, crits, armorPane, chart, history},
                 NewDesignSubjects{core_, movement_, arms_, armorTypes_, weapons_, chassis_,
                                   omni_},
                 book_, *this, newDesignLinks()} {
    chart.changed = [this] { changed(EditorPane::Chart); };
    history.setSaved = [this](bool saved) { SetSaved(saved); };
    history.changed = [this] { changed(EditorPane::History); };
    caption_ = AppTitle();
    keepControls();
    ConnectSetupHandlers();
    // The subjects in the order the tech-availability passes visit them (the tech subject's
    // level steps before every other subject's options and extras).
    subjects_ = {&tech_, &core_, &movement_, &arms_, &armorTypes_, &weapons_, &chassis_};
    armorPane.updateAllTonnages = [this] { TotalsChanged(false); };
    armorPane.isQuietLoad = [this] { return state_.quietLoad; };
    armorPane.onChanged = [this] { changed(EditorPane::Armor); };
    // Every change of what waits for slots reaches the list that shows it, whichever rule
    // made it (a raised jump MP, a heat-sink count, a drop).
    UnallocatedItems().SetChangeHandler([this] { changed(EditorPane::WaitingItems); });
    // Every control holds its lists from the start, so that a design read into a bare
    // editor can be shown on them.
    {
        ScopedFlag<bool> busy(state_.busy, true);
        newDesign_.ResetControls();
    }
    // The grids carry the pane's titles from the start (the record sheet reads them there).
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        CritLocation(loc).SetTitle(crits.titles[loc]);
    state_.saved = true;
}

DesignEditor::~DesignEditor() = default;

// The weapon, Artemis, CASE and targeting rules that the slot menu and allocating by hand
// run after a change, and the dialogs they ask through.
SlotCommandLinks DesignEditor::slotCommandLinks() {
    SlotCommandLinks links;
    links.checkArtemis = [this](bool countSlots) { weapons_.CheckArtemis(countSlots); };
    links.checkArtemisLoc = [this](int location, bool countSlots, bool firstPass) {
        weapons_.CheckArtemisLoc(location, countSlots, firstPass);
    };
    links.removeSurplusArtemis = [this](int location) { weapons_.RemoveSurplusArtemis(location); };
    links.checkCASELoc = [this](int location) { weapons_.CheckCASELoc(location); };
    links.addGuardedWeapon = [this](qint16 dbIndex) { weapons_.AddGuardedWeapon(dbIndex); };
    links.dialogs = [this] { return dialogs_; };
    return links;
}

// The workspace's replacement of the design and the editor's refreshes, combo choice and
// caption that a new design runs.
NewDesignLinks DesignEditor::newDesignLinks() {
    NewDesignLinks links;
    links.placeNewDesign = [this]() -> Mech& { return PlaceNewDesign(); };
    links.resetGrids = [this] { ResetGrids(); };
    links.updateCritColors = [this](bool repaint) { UpdateCritColors(repaint); };
    links.displayWeightClass = [this] { DisplayWeightClass(); };
    links.updateAvailableTech = [this] { UpdateAvailableTech(); };
    links.refreshAllCrits = [this] { RefreshAllCrits(); };
    links.applyTechBase = [this](qint16 techBase) { tech_.ApplyTechBase(techBase); };
    links.applyTechLevel = [this](qint16 level) { tech_.ApplyTechLevel(level); };
    links.setCaption = [this](const QString& caption) { SetCaption(caption); };
    return links;
}

// ---- flags -------------------------------------------------------------------------------

void DesignEditor::SetSaved(bool saved) {
    if (state_.pending.Open()) {
        state_.pending.savedSet = true;
        state_.pending.saved = saved;
        return;
    }
    const bool was = state_.saved;
    state_.saved = saved;
    if (was != saved) changed(EditorPane::Status);
}

// ---- the edit scope ----------------------------------------------------------------------

void DesignEditor::TotalsChanged(bool recalc) {
    // While a file is applied nothing is refreshed at all.
    if (state_.loadingFile) return;
    if (!state_.pending.Open()) {
        UpdateAllTonnages(recalc);
        return;
    }
    state_.pending.totals = true;
    state_.pending.recalc = state_.pending.recalc || recalc;
    SetSaved(false);
}

void DesignEditor::FreeSlotsChanged() {
    if (state_.loadingFile) return;
    if (!state_.pending.Open()) {
        book_.CountFreeSlots();
        return;
    }
    state_.pending.freeSlots = true;
}

void DesignEditor::WeaponsChanged() {
    if (!state_.pending.Open()) {
        Weapons().RefreshSelectedWeapons();
        return;
    }
    state_.pending.lists = true;
    if (!state_.busy) state_.pending.listsIdle = true;
}

void DesignEditor::BeginEdit() { ++state_.pending.depth; }

void DesignEditor::EndEdit() {
    if (--state_.pending.depth == 0) CloseEditScope();
}

void DesignEditor::ShowFreeSlots(const QString& text) { status_.ShowFreeSlots(text); }

void DesignEditor::FlushWeaponLists() {
    PendingRefresh& pending = state_.pending;
    if (!pending.lists) return;
    const bool idle = pending.listsIdle;
    pending.lists = pending.listsIdle = false;
    ScopedFlag<bool> busy(state_.busy, !idle);
    Weapons().RefreshSelectedWeapons();
}

void DesignEditor::CloseEditScope() {
    PendingRefresh& pending = state_.pending;
    // The refresh runs as one more scope, so that what it sets off itself (a list rebuild
    // that counts slots, the targeting computer's new size) joins it instead of refreshing
    // on its own.
    // The close runs in a destructor: a failure is reported and leaves nothing due for the
    // next command.
    try {
        ScopedFlag<int> closing(pending.depth, 1);
        // The grids follow their slots: what the command wrote is shown first, as the
        // command's own repaint did.
        RepaintChangedGrids();
        // In the refresh's order: the lists, the totals, the free slots. The totals note the
        // free-slot count themselves once their targeting computer has taken or given back
        // slots, so the count follows them.
        while (pending.Due()) {
            FlushWeaponLists();
            if (pending.totals) {
                const bool recalc = pending.recalc;
                pending.totals = pending.recalc = false;
                RecalculateTotals(recalc);
            }
            if (pending.freeSlots) {
                pending.freeSlots = false;
                book_.CountFreeSlots();
            }
        }
        RepaintChangedGrids();
    } catch (const std::exception& e) {
        pending.lists = pending.listsIdle = pending.totals = pending.recalc = pending.freeSlots = false;
        ReportError(QStringLiteral("UpdateAllTonnages"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    // The patchwork boxes show the design after every command, also one that changed
    // nothing (a refused choice leaves its box on the user's choice until here). While a
    // file is applied the open shows them once the design is settled.
    if (!state_.loadingFile && armorTypes_.ShowPatchworkTypes()) changed(EditorPane::Armor);
    // The grids shown follow the design (an armless design's arm grids hidden), and so do the
    // CASE selectors and the armor outline (its chassis and arms), whatever the command
    // changed. While a file is applied the open shows them once the design is settled.
    showCritGrids();
    if (!state_.loadingFile) showCaseSelectors();
    if (!state_.loadingFile) armorPane.PaintCorrectPicture(true);
    if (pending.savedSet) {
        pending.savedSet = false;
        SetSaved(pending.saved);
    }
}

void DesignEditor::showCritGrids() {
    if (ShowCritGrids(CurrentMech(), crits)) changed(EditorPane::Crits);
}

void DesignEditor::showCaseSelectors() {
    if (ShowCaseSelectors(CurrentMech(), omni_.CaseLock(), armor)) changed(EditorPane::Armor);
}

void DesignEditor::PanesChanged() {
    ShowCritGrids(CurrentMech(), crits);
    ShowCaseSelectors(CurrentMech(), omni_.CaseLock(), armor);
    changed(EditorPane::All);
}

void DesignEditor::SetCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    emit captionChanged(caption_);
}

// ---- window services ---------------------------------------------------------------------

void DesignEditor::ShowOmniControlValues(const OmniControlValues& v) {
    setup.spinHS.Show(v.heatSinks);
    // The configuration's heat sinks and jumping; its tonnages follow in the refresh.
    ShowMovementLabels(CurrentMech(), setup);
    setup.spinJumping.Show(v.jumpMP);
    // The design holds the configuration's CASE already.
    ShowCaseSelectors(CurrentMech(), omni_.CaseLock(), armor);
    setup.cmboPhysicals.Show(
        ComboIndexOrFirst(gGetPhysicalName(qint16(v.physicalType)), setup.cmboPhysicals.items));
    setup.CBoxPhysicals[0].Show(v.laPhysical);
    setup.CBoxPhysicals[1].Show(v.raPhysical);
    setup.cmboTargSystemType.Show(
        ComboIndexOrFirst(gGetTargSysName(qint16(v.targSysType)), setup.cmboTargSystemType.items));
    setup.cmboArtemisLRM.Show(
        ComboIndexOrFirst(gGetArtemisName(qint16(v.artemisLRM)), setup.cmboArtemisLRM.items));
    setup.cmboArtemisSRM.Show(
        ComboIndexOrFirst(gGetArtemisName(qint16(v.artemisSRM)), setup.cmboArtemisSRM.items));
    for (int i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].Show(v.laActuators[i]);
        setup.CBoxRAActs[i].Show(v.raActuators[i]);
    }
    changed(EditorPane::Setup);
    changed(EditorPane::Armor);
}
