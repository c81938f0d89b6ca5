#pragma once
// What the setup pane's labels show of the design: the movement values and the walking
// caption, the heat-sink count, the weight class and the component tonnages with the turret
// captions of the armor pane. Every one of these labels is written here and only here; the
// edit scope's close (the central refresh) and the open's showing of a design call it.

#include <QtGlobal>

class Mech;
struct ComboModel;
struct SetupPaneModel;
struct ArmorPaneModel;

void ShowSetupLabels(const Mech& mech, SetupPaneModel& setup, ArmorPaneModel& armor);
// The parts of it that the tech refresh and the weight-class display show on their own:
// formatting every tonnage costs more than these few labels.
void ShowWalkingCaption(const Mech& mech, SetupPaneModel& setup);
// The walking caption, running, sprinting and jumping MP (the sprinting MP shown under the
// level-3 rules only, the jumping MP while the engine can feed jump jets) and the heat-sink
// count.
void ShowMovementLabels(const Mech& mech, SetupPaneModel& setup);
void ShowWeightClass(const Mech& mech, SetupPaneModel& setup);

// Which arm controls the design lets the user change: the actuator boxes, the physical-weapon
// combo and the "Mount physical" boxes. A quad has no arms to change; the shoulder and upper
// arm may be taken off only under the level-3 rules and never on a locked OmniMech base; a
// "Mount physical" box needs a physical weapon chosen; a locked base's physical weapon keeps
// its kind and its arms (their actuators and boxes) as they were locked.
void ShowArmControls(const Mech& mech, SetupPaneModel& setup);
// The tonnage combo on the entry of a tonnage, shown without running its handler; false
// (the combo left as it is) when the list has no such entry.
bool ShowTonnage(qint16 tonnage, ComboModel& combo);
