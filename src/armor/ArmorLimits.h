#pragma once
// The armor limits of a design and the fixed relations between its eleven armor locations
// (body locations 0-7 and the rear torsos 8 left, 9 right, 10 centre). Every armor command
// keeps within these limits: the head carries at most 9 points, every other location at
// most twice its internal structure, and a torso front shares that cap with its rear.

#include <QtGlobal>

class Mech;

namespace armor {

inline constexpr int kArmorLocations = 11;
inline constexpr qint16 kHeadCap = 9;

// The other face of a torso (1 <-> 8, 4 <-> 9, 6 <-> 10); -1 for any other location.
int TorsoPartner(int location);
// The matching location of the other side (arms, legs, side torsos and their rears);
// -1 for the head and the centre torso faces.
int BalanceMirror(int location);
// True for the six torso faces 1, 4, 6, 8, 9, 10.
bool IsTorsoFace(int location);

// Twice the internal structure of the location at the design's tonnage and move type (a
// rear location counts its torso's structure).
qint16 DoubleStructure(const Mech& mech, int location);
// The cap of one location: 9 for the head, else DoubleStructure. A torso front and its rear
// have the same cap, which they share.
qint16 LocationCap(const Mech& mech, int location);

}  // namespace armor

// The most armor points the design can carry: 9 for the head plus twice the structure of
// locations 0 to 6, the two arms left out of an armless design.
qint16 CalcMaxArmor(const Mech& mech);
