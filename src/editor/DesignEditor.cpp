#include "editor/DesignEditor.h"

#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"

DesignEditor::DesignEditor(QObject* parent)
    : QObject(parent),
      DesignWorkspace(static_cast<MechWindow&>(*this)),
      chart([this]() -> Mech& { return CurrentMech(); }, [this] { return state_.busy; },
            [this] { return state_.quietLoad; }),
      history(*this) {
    chart.changed = [this] { changed(EditorPane::Chart); };
    history.setSaved = [this](bool saved) { SetSaved(saved); };
    history.changed = [this] { changed(EditorPane::History); };
    caption_ = AppTitle();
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
        ResetControls();
    }
    // The grids carry the pane's titles from the start (the record sheet reads them there).
    for (int loc = 0; loc < LocationSlots::kLocationCount; ++loc)
        CritLocation(loc).SetTitle(crits.titles[loc]);
    state_.saved = true;
}

DesignEditor::~DesignEditor() = default;

// The weapon, Artemis, CASE, targeting and arm rules that the slot menu and allocating by
// hand run after a change.
SlotCommandLinks DesignEditor::slotCommandLinks() {
    SlotCommandLinks links;
    links.checkArtemis = [this](bool countSlots) { weapons_.CheckArtemis(countSlots); };
    links.checkArtemisLoc = [this](int location, bool countSlots, bool firstPass) {
        weapons_.CheckArtemisLoc(location, countSlots, firstPass);
    };
    links.removeSurplusArtemis = [this](int location) { weapons_.RemoveSurplusArtemis(location); };
    links.checkCASELoc = [this](int location) { weapons_.CheckCASELoc(location); };
    links.addGuardedWeapon = [this](qint16 dbIndex) { weapons_.AddGuardedWeapon(dbIndex); };
    links.critGridVisible = [this](int location) { return arms_.CritGridVisible(location); };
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
        while (pending.Due()) {
            FlushWeaponLists();
            const bool totals = pending.totals;
            const bool recalc = pending.recalc;
            const bool freeSlots = pending.freeSlots;
            pending.totals = pending.recalc = pending.freeSlots = false;
            // The totals count the free slots themselves.
            if (totals)
                RecalculateTotals(recalc);
            else if (freeSlots)
                book_.CountFreeSlots();
        }
    } catch (const std::exception& e) {
        pending.lists = pending.listsIdle = pending.totals = pending.recalc = pending.freeSlots = false;
        ReportError(QStringLiteral("UpdateAllTonnages"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    if (pending.savedSet) {
        pending.savedSet = false;
        SetSaved(pending.saved);
    }
}

void DesignEditor::SetCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    emit captionChanged(caption_);
}

// ---- window services ---------------------------------------------------------------------

void DesignEditor::ShowOmniControlValues(const OmniControlValues& v) {
    setup.spinHS.Show(v.heatSinks);
    setup.lblNumHS.caption = QString::number(v.heatSinks);
    setup.spinJumping.Show(v.jumpMP);
    setup.lblJumping.caption = QString::number(v.jumpMP);
    for (int i = 0; i < 7; ++i)
        armor.cmboCASE[i].Show(
            ComboIndexOrFirst(gGetCASEName(qint16(v.caseTypes[i]), false), armor.cmboCASE[i].items));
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

// ---- the document ------------------------------------------------------------------------

Mech& DesignEditor::PlaceNewMech() { return PlaceNewDesign(); }

Mech& DesignEditor::ReplaceDesign() {
    Mech& mech = PlaceNewDesign();
    ResetGrids();
    UnallocatedItems().Clear();
    ResetLocationMechs();
    SetSaved(true);
    return mech;
}

void DesignEditor::SetNewDesignDefaults() {
    Mech& mech = CurrentMech();
    mech.SetTechBase(0);
    mech.SetTechLevel(1);
    mech.SetTonnage(20);
    mech.SetWalking(1);
    mech.SetCockpitType(0);
}

void DesignEditor::LoadNewDesign() {
    EditScope scope(*this);
    armor.CBoxBalanceArmor.value = true;
    {
        ScopedFlag<bool> busy(state_.busy, true);
        ResetControls();
        ResetLocationMechs();
        UpdateCritColors(false);
        // The new design takes the default layout: the slots are the design's own.
        PlaceNewMech();
        SetupCritDiagram();
        SetNewDesignDefaults();
        ResetLocationMechs();
        // The new design's weight class and the choices and option boxes of its tech base
        // and rules level, as a reset to a new design shows them.
        DisplayWeightClass();
        UpdateAvailableTech();
    }
    SelectPreferredValues(false);
    movement_.ShowMovementMaxima();
    Weapons().RefreshWeapons();
    TotalsChanged(false);
    SetSaved(true);
    SetCaption(AppTitle());
    if (gSettings.UseHTAL) armor.showHTAL = true;
    changed(EditorPane::All);
}

void DesignEditor::NewDesign() {
    EditScope scope(*this);
    ResetAllData(true);
    // The details panel speaks of the design's equipment: a new design starts it blank.
    equipment.details = WeaponDetailsModel();
    SetSaved(true);
    SetCaption(AppTitle());
    changed(EditorPane::All);
}

void DesignEditor::SelectPreferredValues(bool withMod) {
    SelectComboText(gSettings.DefaultTechBase, setup.cmboTechBase);
    SelectComboText(QString::number(gSettings.DefaultTechLevel), setup.cmboTechLevel);
    SelectComboText(gSettings.DefaultMechType, setup.cmboMechType);
    if (withMod) SelectComboText(QStringLiteral("No mods"), setup.cmboMechMod);
}
