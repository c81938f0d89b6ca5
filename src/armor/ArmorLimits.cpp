/*
 * Derives armor caps from the internal-structure table and pairs locations across the body.
 * TorsoPartner turns the opposite-torso lookup's 0 into -1, and IsTorsoFace is built on it.
 * CalcMaxArmor adds up caps for the head and the front locations only.
 */
#include "armor/ArmorLimits.h"

#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace armor {

int TorsoPartner(int location) {
    // Anything outside 0 to 10 is turned away before the table lookup sees it.
    if (location < 0 || location > LocCenterTorsoRear) return -1;
    // The opposite face is 0 for a location that is no torso face.
    const qint16 other = gGetOppositeTorsoLocation(qint16(location));
    // 0 can mean "none" here only because location 0, the left arm, is never a torso face.
    return other == 0 ? -1 : other;
}

int BalanceMirror(int location) {
    switch (location) {
        case LocLeftArm:
            return LocRightArm;
        case LocRightArm:
            return LocLeftArm;
        case LocLeftLeg:
            return LocRightLeg;
        case LocRightLeg:
            return LocLeftLeg;
        case LocLeftTorso:
            return LocRightTorso;
        case LocRightTorso:
            return LocLeftTorso;
        case LocLeftTorsoRear:
            return LocRightTorsoRear;
        case LocRightTorsoRear:
            return LocLeftTorsoRear;
        default:
            return -1;
    }
}

bool IsTorsoFace(int location) { return TorsoPartner(location) >= 0; }

qint16 DoubleStructure(const Mech& mech, int location) {
    return qint16(2 * gGetInternalPoints(qint16(location), mech.Tonnage(), mech.MechMoveType()));
}

qint16 LocationCap(const Mech& mech, int location) {
    return location == LocHead ? kHeadCap : DoubleStructure(mech, location);
}

}  // namespace armor

qint16 CalcMaxArmor(const Mech& mech) {
    int max = armor::kHeadCap;
    // The loop stops at the centre torso, so the rear faces, which share their front's cap, are
    // not counted twice; the head is already in the starting value.
    for (int loc = 0; loc <= LocCenterTorso; ++loc) {
        if (!mech.HasLocation(loc)) continue;
        max += armor::DoubleStructure(mech, loc);
    }
    return qint16(max);
}
