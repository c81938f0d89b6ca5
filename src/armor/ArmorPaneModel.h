#pragma once
// The state of the "Armor and Internals" pane's controls, kept apart from any widget: the
// editor's operations and the armor pane set and read it; the pane's widgets draw it.

#include <array>
#include <type_traits>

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
// Calls visit(name, control) for every control of the armor model (read-only or writable),
// an array of controls as one (its elements are name0, name1, ...).
template <class Pane, class Visit,
          std::enable_if_t<std::is_same_v<std::remove_const_t<Pane>, ArmorPaneModel>, int> = 0>
void VisitControls(Pane& m, Visit&& visit) {
    visit("lblArmorLoc", m.lblArmorLoc);
    visit("cmboPatchwork", m.cmboPatchwork);
    visit("cmboCASE", m.cmboCASE);
    visit("cmboArmorType", m.cmboArmorType);
    visit("cmboISType", m.cmboISType);
    visit("CBoxBalanceArmor", m.CBoxBalanceArmor);
    visit("CBoxLTTurret", m.CBoxLTTurret);
    visit("CBoxRTTurret", m.CBoxRTTurret);
    visit("CBoxHTurret", m.CBoxHTurret);
    visit("PButMaxArmor", m.PButMaxArmor);
    visit("PButArmorAddPoints", m.PButArmorAddPoints);
    visit("PButArmorAddTonnage", m.PButArmorAddTonnage);
    visit("lblISTonnage", m.lblISTonnage);
    visit("lblArmorTonnage", m.lblArmorTonnage);
}
