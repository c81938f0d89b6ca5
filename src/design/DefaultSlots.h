#pragma once
// The default critical-slot layout of a new biped design: standard fusion engine, standard
// gyro, standard cockpit, the four actuators of each arm and leg, nothing placed. A new
// design in the editor and a design opened from a file start from it.

class Mech;

// Lays the default layout into the design's slots with AddCrit, which also gives back the
// slots that a location lost (limited slots, a quad's front legs).
void LayDefaultSlots(Mech& mech);
