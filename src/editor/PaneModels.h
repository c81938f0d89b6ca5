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

#include "armor/ArmorPaneModel.h"
#include "common/ControlModels.h"
#include "common/PaneControls.h"
#include "editor/TypeAheadListModel.h"
#include "editor/WeaponListModels.h"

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
    // One entry per weapon not placed, in weapon-list order; data = instance number,
    // slots = the record's slot count.
    WeaponListModel lboxUnallocatedEQ;

    CritPaneModel();
};
// Every control of the allocation model by its name (the grids' colours, titles and locks
// are the grids' look, not controls).
PaneControlList PaneControls(const CritPaneModel& model);
