#pragma once
// What a design's rules level does not allow, taken off the design: the items of a turret,
// jump jets, the null signature system, triple strength myomer and a supercharger, the arms
// of an armless design given back, and the slots the limited-slots rule took given back.
// The editor calls them when the level changes and keeps its controls and lists in step;
// an opened design is brought under its level's rules by ApplyRulesLevelOnOpen.

#include <QString>
#include <array>

#include "design/SlotRules.h"

class Mech;

enum class TurretPlace { Head, LeftTorso, RightTorso };
// The location of a turret's mechanism and the location of the weapons it turns (the head
// turret's mechanism sits in the centre torso).
int TurretMechanismLocation(TurretPlace place);
int TurretWeaponsLocation(TurretPlace place);
// The turret leaves the design: its weapons keep their places without the turret mark (in
// the weapon list and on every slot), its mechanism leaves the slots, the design carries
// no turret there and its turret tonnage is recalculated.
void RemoveTurret(Mech& mech, TurretPlace place);
// Every jump jet leaves the slots and the design jumps no more.
void RemoveJumpJets(Mech& mech);
// The null signature system leaves the slots (locations 0 to 6).
void RemoveNullSigSystem(Mech& mech);
// Triple strength myomer leaves the slots.
void RemoveTripleStrengthMyomer(Mech& mech);
// The supercharger leaves the slots of its location (a location outside the slots, as a
// damaged file may hold, has none).
void RemoveSupercharger(Mech& mech);
// An armless design gets its arms back: shoulder and upper arm actuators, and the lower arm
// and hand whose parts its slots hold (a hand part without its lower arm leaves its slot). An
// arm that mounts a physical weapon gets its lower arm and hand, their parts laid, as the
// window's "Mount physical" gives them, where their slots hold nothing else and (on an
// OmniMech) the arm's weapons allow them; otherwise the weapon leaves the arm. A locked
// OmniMech's base chassis (shoulder and upper arm) and every stored configuration too, each
// from its own slots and physical weapons.
void RestoreArms(Mech& mech);
// True when no weapon in the arm's slots forbids a lower arm and hand on an OmniMech.
bool ArmWeaponsAllowActuators(const Mech& mech, int arm);
// A quad marked armless, as only a foreign or damaged file holds one (the window makes a
// quad only of a design with every actuator, and no quad armless): the mark, which means
// nothing for a quad, goes, and its front legs have their four actuators, as every quad's
// do, in the live design and, for a locked OmniMech, the base chassis and every stored
// configuration. The live front legs' actuator slots get their parts (what they held is
// taken off by takeOff), and so do the stored ones that hold no item.
void OpenArmlessQuadAsQuad(Mech& mech, const SlotTakeOff& takeOff);
// The slot counts the limited-slots rule took from the arms, side torsos and legs, as
// negative counts for LimitSlots (a quad's front legs count six slots in full).
std::array<int, 3> LimitedSlotsToGiveBack(const Mech& mech);

// What an opened design's rules level lets fall back, as the editor's refresh of an opened
// design takes it off: below level 3 turrets, armlessness, a supercharger, the null
// signature system and improved jump jets, at level 1 also limited slots, MASC and triple
// strength myomer; a low-tech engine jumps at no level; at level 3 a Clan chassis carries
// no null signature system and only a torso-mounted cockpit keeps a head turret.
void ApplyRulesLevelOnOpen(Mech& mech);
