#pragma once
// Counting the armored critical slots of a design into the design: every armored slot
// counts once; an armored cockpit slot counts once more for the tonnage (it weighs a full
// ton, every other armored slot half a ton). The editor's central refresh and the OmniMech
// recalculation of every configuration use it.

class Mech;

void CountArmoredSlots(Mech& mech);
