// A new design: the first design of a new editor, File > New, the bare replacement, and the
// preferred values a new design takes.

#include "editor/NewDesignCommands.h"

#include <utility>

#include "armor/ArmorPaneModel.h"
#include "common/BusyGuards.h"
#include "common/Settings.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/ChassisSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"

NewDesignCommands::NewDesignCommands(EditorState& state, NewDesignPanes panes, NewDesignSubjects subjects,
                                     SlotBook& book, EditNotes& notes, NewDesignLinks links)
    : state_(state),
      panes_(panes),
      subjects_(subjects),
      book_(book),
      notes_(notes),
      links_(std::move(links)) {}

Mech& NewDesignCommands::PlaceNewMech() { return links_.placeNewDesign(); }

Mech& NewDesignCommands::ReplaceDesign() {
    Mech& mech = PlaceNewMech();
    links_.resetGrids();
    state_.Workspace().UnallocatedItems().Clear();
    ResetLocationMechs();
    notes_.SetSaved(true);
    return mech;
}

void NewDesignCommands::SetNewDesignDefaults() {
    Mech& mech = state_.Workspace().CurrentMech();
    mech.SetTechBase(TechInnerSphere);
    mech.SetTechLevel(RulesLevel1);
    mech.SetTonnage(kNewDesignTonnage);
    mech.SetWalking(1);
    mech.SetCockpitType(CockpitStandard);
}

void NewDesignCommands::LoadNewDesign() {
    EditScope scope(notes_);
    panes_.armor.CBoxBalanceArmor.value = true;
    {
        ScopedFlag<bool> busy(state_.busy, true);
        ResetControls();
        ResetLocationMechs();
        links_.updateCritColors(false);
        // The new design takes the default layout: the slots are the design's own.
        PlaceNewMech();
        SetupCritDiagram();
        SetNewDesignDefaults();
        ResetLocationMechs();
        ShowArmControls(state_.Workspace().CurrentMech(), panes_.setup);
        // The new design's weight class and the choices and option boxes of its tech base
        // and rules level, as a reset to a new design shows them.
        links_.displayWeightClass();
        links_.updateAvailableTech();
    }
    SelectPreferredValues(false);
    subjects_.movement.ShowMovementMaxima();
    subjects_.weapons.RefreshWeapons();
    notes_.TotalsChanged(false);
    notes_.SetSaved(true);
    links_.setCaption(AppTitle());
    if (gSettings.UseHTAL) panes_.armor.showHTAL = true;
    notes_.PanesChanged();
}

void NewDesignCommands::NewDesign() {
    EditScope scope(notes_);
    ResetAllData(true);
    // The details panel speaks of the design's equipment: a new design starts it blank.
    panes_.equipment.details = WeaponDetailsModel();
    notes_.SetSaved(true);
    links_.setCaption(AppTitle());
    notes_.PanesChanged();
}

void NewDesignCommands::SelectPreferredValues(bool withMod) {
    SetupPaneModel& setup = panes_.setup;
    ChassisSubject& chassis = subjects_.chassis;
    // Each preferred entry is shown and the design takes it by the combo's rule, its refresh
    // due when the rule ends, as a command's is; without the entry a message names the text
    // and the combo, and nothing changes.
    const auto prefer = [this](const QString& text, ComboModel& combo, const std::function<void()>& rule) {
        int index = -1;
        if (!FindComboEntry(text, combo, index)) return;
        combo.Show(index);
        EditScope scope(notes_);
        rule();
    };
    prefer(gSettings.DefaultTechBase, setup.cmboTechBase,
           [&] { links_.applyTechBase(qint16(setup.cmboTechBase.index)); });
    prefer(QString::number(gSettings.DefaultTechLevel), setup.cmboTechLevel,
           [&] { links_.applyTechLevel(qint16(setup.cmboTechLevel.Text().toInt())); });
    prefer(gSettings.DefaultMechType, setup.cmboMechType,
           [&] { chassis.ApplyMoveType(gGetMoveTypeIdx(setup.cmboMechType.Text())); });
    if (withMod)
        prefer(QStringLiteral("No mods"), setup.cmboMechMod,
               [&] { chassis.ApplyMechMod(gGetMechModIdx(setup.cmboMechMod.Text())); });
}
