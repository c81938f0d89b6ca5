#pragma once
// The state of the design controls, pane by pane, kept apart from any widget. Each pane of
// the main window's tab control has one model struct holding the values that the design
// editor's operations set and read (selections, ticks, captions, enabled and visible
// states, spinner limits). A pane's widgets draw its model and forward the user's choices
// to the model's handlers; the editor's operations work on the models only.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <type_traits>

#include "armor/ArmorPaneModel.h"
#include "common/ControlModels.h"
#include "common/PaneControls.h"
#include "editor/TypeAheadListModel.h"
#include "editor/WeaponListModels.h"

class Mech;

// "Setup Mech": the design-attribute controls.
struct SetupPaneModel {
    TextModel txtName, txtRef;
    ComboModel cmboTonnage, cmboTechBase, cmboTechLevel, cmboMechType, cmboMechMod, cmboEngType, cmboGyroType,
        cmboCockpitType, cmboTargSystemType, cmboHeatsinkType, cmboPhysicals, cmboSuperchargerLoc,
        cmboArtemisLRM, cmboArtemisSRM;
    std::array<CheckModel, 2> CBoxPhysicals;  // 0 left arm, 1 right arm ("Mount physical")
    CheckModel CBoxLimitCrits, CBoxUseFA, CBoxMASC, CBoxSupercharger, CBoxTSM, CBoxNullSigSys, CBoxImpJJs;
    std::array<CheckModel, 4> CBoxLAActs, CBoxRAActs;  // 0 shoulder, 1 upper arm, 2 lower arm, 3 hand
    SpinModel spinWalking, spinJumping, spinHS;
    LabelModel lblWalking, lblRunning, lblSprinting, lblJumping, lblNumHS, lblWeightClass, lblLAMEQTonnage;
    // The OmniMech controls.
    ComboModel cmboOmniVariant;
    ButtonModel PButLockChassis, PButAddVariant, PButDelVariant, cmdOmniVariantCompare;

    // The component tonnages that the central refresh writes (EditorRefresh.cpp).
    LabelModel lblEngineTonnage, lblPowerAmps, lblCockpitTonnage, lblGyroTonnage, lblTargSysTonnage,
        lblPhysicalTonnage, lblHSTonnage;

    SetupPaneModel();
};
// Every control of the setup model by its name (PaneControls.h).
PaneControlList PaneControls(const SetupPaneModel& model);
// Calls visit(name, control) for every control of the setup model (read-only or writable),
// an array of controls as one (its elements are name0, name1, ...).
template <class Pane, class Visit,
          std::enable_if_t<std::is_same_v<std::remove_const_t<Pane>, SetupPaneModel>, int> = 0>
void VisitControls(Pane& m, Visit&& visit) {
    visit("txtName", m.txtName);
    visit("txtRef", m.txtRef);
    visit("cmboTonnage", m.cmboTonnage);
    visit("cmboTechBase", m.cmboTechBase);
    visit("cmboTechLevel", m.cmboTechLevel);
    visit("cmboMechType", m.cmboMechType);
    visit("cmboMechMod", m.cmboMechMod);
    visit("cmboEngType", m.cmboEngType);
    visit("cmboGyroType", m.cmboGyroType);
    visit("cmboCockpitType", m.cmboCockpitType);
    visit("cmboTargSystemType", m.cmboTargSystemType);
    visit("cmboHeatsinkType", m.cmboHeatsinkType);
    visit("cmboPhysicals", m.cmboPhysicals);
    visit("cmboSuperchargerLoc", m.cmboSuperchargerLoc);
    visit("cmboArtemisLRM", m.cmboArtemisLRM);
    visit("cmboArtemisSRM", m.cmboArtemisSRM);
    visit("CBoxLimitCrits", m.CBoxLimitCrits);
    visit("CBoxUseFA", m.CBoxUseFA);
    visit("CBoxMASC", m.CBoxMASC);
    visit("CBoxSupercharger", m.CBoxSupercharger);
    visit("CBoxTSM", m.CBoxTSM);
    visit("CBoxNullSigSys", m.CBoxNullSigSys);
    visit("CBoxImpJJs", m.CBoxImpJJs);
    visit("spinWalking", m.spinWalking);
    visit("spinJumping", m.spinJumping);
    visit("spinHS", m.spinHS);
    visit("lblWalking", m.lblWalking);
    visit("lblRunning", m.lblRunning);
    visit("lblSprinting", m.lblSprinting);
    visit("lblJumping", m.lblJumping);
    visit("lblNumHS", m.lblNumHS);
    visit("Size_Indicator", m.lblWeightClass);
    visit("lblLAMEQTonnage", m.lblLAMEQTonnage);
    visit("cmboOmniVariant", m.cmboOmniVariant);
    visit("PButLockChassis", m.PButLockChassis);
    visit("PButAddVariant", m.PButAddVariant);
    visit("PButDelVariant", m.PButDelVariant);
    visit("cmdOmniVariantCompare", m.cmdOmniVariantCompare);
    visit("lblEngineTonnage", m.lblEngineTonnage);
    visit("lblPowerAmps", m.lblPowerAmps);
    visit("lblCockpitTonnage", m.lblCockpitTonnage);
    visit("lblGyroTonnage", m.lblGyroTonnage);
    visit("lblTargSysTonnage", m.lblTargSysTonnage);
    visit("lblPhysicalTonnage", m.lblPhysicalTonnage);
    visit("lblHSTonnage", m.lblHSTonnage);
    visit("CBoxPhysicals", m.CBoxPhysicals);
    visit("CBoxLAActs", m.CBoxLAActs);
    visit("CBoxRAActs", m.CBoxRAActs);
}

// "Select Equipment": the available and the selected equipment lists, the category shown
// and the details of one weapon type.
struct EquipmentPaneModel {
    OptionGroupModel RButShowType;    // the category shown: the weapon type code 0-5
    CheckModel CBoxShowAmmoCurrent;   // "For Current Wpns": ammunition of mounted weapons only
    TypeAheadListModel LBoxAvailEQ{true};  // the items offered; data = weapon database index
    SearchTextModel txtAvailSearch;         // the type-ahead text over LBoxAvailEQ
    WeaponListModel LBoxSelEQ{true};    // one entry per mounted weapon; data = instance number
    WeaponDetailsModel details;       // the details panel

    EquipmentPaneModel();
};
// Every control of the equipment model by its name: the lists, the search box, the options
// and each value of the details panel (lblWeaponData0 to 15; no label shows value 9).
PaneControlList PaneControls(const EquipmentPaneModel& model);
// Calls visit(name, control) for every control of the equipment model, as above.
template <class Pane, class Visit,
          std::enable_if_t<std::is_same_v<std::remove_const_t<Pane>, EquipmentPaneModel>, int> = 0>
void VisitControls(Pane& m, Visit&& visit) {
    visit("RButShowType", m.RButShowType);
    visit("CBoxShowAmmoCurrent", m.CBoxShowAmmoCurrent);
    visit("txtAvailSearch", m.txtAvailSearch);
    visit("LBoxAvailEQ", m.LBoxAvailEQ);
    visit("LBoxSelEQ", m.LBoxSelEQ);
    visit("lblWeaponDescName", m.details.name);
    visit("lblWeaponData", m.details.values);
}

// The slot and caption colours of the grids (0x00BBGGRR values from the preferences).
struct GridColors {
    qint32 normal = 0, armored = 0, locked = 0, locLocked = 0, hilited = 0, inactive = 0;
    qint32 fNormal = 0, fArmored = 0, fLocked = 0, fLocLocked = 0, fHilited = 0, fInactive = 0;
    qint32 background = 0, foreground = 0;
};

// "Allocate Equipment": the slot grids' captions and the unallocated weapons (the generic
// items waiting for slots are the workspace's UnallocatedItems).
struct CritPaneModel {
    GridColors colors;
    std::array<QString, 8> titles;            // grid captions by body location
    std::array<bool, 8> omniLocked{};         // IsOmniLocked of each grid
    // Whether each grid is shown, by body location (ShowCritGrids).
    std::array<bool, 8> gridVisible{true, true, true, true, true, true, true, true};
    // One entry per weapon not placed, in weapon-list order; data = instance number,
    // slots = the record's slot count.
    WeaponListModel lboxUnallocatedEQ;

    CritPaneModel();
};
// The grids shown for the design: every location that takes equipment, so that the arm grids
// of an armless design are hidden whatever made it armless and shown again with its arms.
// The one writer of gridVisible; the edit scope's close and every redraw of all panes (an
// open, a new design) call it. True when a grid's visibility changed.
bool ShowCritGrids(const Mech& mech, CritPaneModel& crits);
// Every control of the allocation model by its name (the grids' colours, titles and locks
// are the grids' look, not controls).
PaneControlList PaneControls(const CritPaneModel& model);
// Calls visit(name, control) for every control of the allocation model, as above.
template <class Pane, class Visit,
          std::enable_if_t<std::is_same_v<std::remove_const_t<Pane>, CritPaneModel>, int> = 0>
void VisitControls(Pane& m, Visit&& visit) {
    visit("lboxUnallocatedEQ", m.lboxUnallocatedEQ);
}
