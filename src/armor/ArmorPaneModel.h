#pragma once
// The state of the "Armor and Internals" pane's controls, kept apart from any widget: the
// editor's operations and the armor pane set and read it; the pane's widgets draw it.

#include <array>

#include "common/ControlModels.h"
#include "common/PaneControls.h"

// "Armor and Internals": armor per location, armor and structure types, CASE, turrets.
struct ArmorPaneModel {
    static constexpr int kArmorLocations = 11;
    std::array<LabelModel, kArmorLocations> lblArmorLoc;  // points per armor location
    std::array<ComboModel, kArmorLocations> cmboPatchwork;
    std::array<ComboModel, 7> cmboCASE;  // body locations 0-6
    ComboModel cmboArmorType, cmboISType;
    CheckModel CBoxBalanceArmor, CBoxLTTurret, CBoxRTTurret, CBoxHTurret;
    ButtonModel PButMaxArmor, PButArmorAddPoints, PButArmorAddTonnage;
    int selectedArmorLoc = -1;  // the armor location picked on the diagram (-1 none)
    bool showHTAL = false;      // the bar-graph display in place of the armor diagram

    // The structure and armor tonnages that the central refresh writes (EditorRefresh.cpp).
    LabelModel lblISTonnage, lblArmorTonnage;

    ArmorPaneModel();
};
// Every control of the armor model by its name (PaneControls.h).
PaneControlList PaneControls(const ArmorPaneModel& model);
