// The mounting rules of weapons and generic items by body location.

#include "editor/MountingRules.h"

#include "design/Mech.h"
#include "design/SlotRules.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"

namespace {

// Refusals are appended in the order the rules are tested, so the caller can show them in that
// order. The default icon is Information.
void refuse(MountVerdict& v, const char* text, MsgIcon icon = MsgIcon::Information) {
    v.refusals.append(MountRefusal{QString::fromLatin1(text), icon});
}

}  // namespace

// For example, a weapon named "PPC" gives "Unable to mount the PPC due to the actuators that are
// installed." followed by the omni-mech rule.
QString ActuatorRefusalText(const QString& weaponName) {
    return QStringLiteral("Unable to mount the ") + weaponName +
           QStringLiteral(" due to the actuators that are installed. ") +
           QStringLiteral(
               "On an omni-mech, you may not have lower or hand actuators in an arm that mounts a "
               "PPC, Gauss Rifle or Autocannon.");
}

bool OmniArmClosed(const Mech& mech, int weaponDbIndex, int location) {
    if (!mech.IsOmniMech() || !gIsArmLocation(location)) return false;
    const WeaponRecord* rec = gFindWeaponRecord(weaponDbIndex);
    // The omni-arm flag: a weapon that may share the arm with lower arm and hand.
    if (!rec || !rec->noloweractuators) return false;
    // The left arm tests the left actuators. Any other arm location tests the right ones.
    if (location == LocLeftArm) return mech.GetLAActuator(ActuatorLower) || mech.GetLAActuator(ActuatorHand);
    return mech.GetRAActuator(ActuatorLower) || mech.GetRAActuator(ActuatorHand);
}

MountVerdict WeaponMountVerdict(const Mech& mech, int weaponDbIndex, int location) {
    MountVerdict v;
    // A missing location returns this refusal alone, before any other rule is tested.
    if (!mech.HasLocation(location)) {
        refuse(v, "An armless mech has no arms to mount equipment in.");
        return v;
    }
    const bool utility = mech.MechMod() == ModUtilityMech;
    const bool quad = mech.MechMoveType() == MoveQuad;
    const int i = weaponDbIndex;
    // The combine rules use else-if, so a combine on a non-utility quad gets only the utility
    // message.
    if (gIsCombine(i)) {
        // One combine message at most: the utility test, then the quad test, then the arms.
        if (!utility)
            refuse(v, "Combines may only be mounted on a utility mech.");
        else if (quad)
            refuse(v, "Combines may not be mounted on a quad.");
        else if (!gIsArmLocation(location))
            refuse(v, "Combines may only be mounted in the arms.");
    }
    // The rules from here on are tested independently. A weapon that fails more than one collects
    // every refusal, in this order.
    if (gIsLiftHoist(i) && !utility) refuse(v, "Lifthoists may only be mounted on a utility mech.");
    if (gIsChainsaw(i) && !utility) refuse(v, "Chainsaws may only be mounted on a utility mech.");
    if (gIsCargoPod(i) && !utility) refuse(v, "Cargo pods may only be mounted on a utility mech.");
    if (gIsAPod(i)) {
        // On a quad all four limbs count as legs for an A-Pod. On any other mech only the two legs
        // do.
        const bool leg = quad ? (location == LocLeftArm || location == LocLeftLeg ||
                                 location == LocRightLeg || location == LocRightArm)
                              : (location == LocLeftLeg || location == LocRightLeg);
        if (!leg) refuse(v, "A-Pods can only be mounted in the legs.");
    }
    if (gIsGrenadeLauncher(i) && location != LocLeftTorso && location != LocRightTorso &&
        location != LocCenterTorso)
        refuse(v, "Grenade Launchers can only be mounted in the torsos.");
    if (i == WeapCowl && location != LocHead) refuse(v, "A Cowl can only be mounted in the head.");
    if (OmniArmClosed(mech, i, location)) {
        const WeaponRecord* rec = gFindWeaponRecord(i);
        // This refusal alone uses the Critical icon. An index with no record yields an empty name
        // in the text.
        v.refusals.append(MountRefusal{ActuatorRefusalText(rec ? rec->name : QString()), MsgIcon::Critical});
    }
    return v;
}

bool ItemMountAllowed(const Mech& mech, const QString& itemBaseId, int location) {
    if (!mech.HasLocation(location)) return false;
    // Only jump jets are restricted. Any other code may go into any location the design has.
    if (itemBaseId != kCodeJumpJet) return true;
    // Jump jets go into the torsos and legs: never the head, and a biped's arms are no legs.
    if (location == LocHead) return false;
    // A quad's arm locations count as legs here and may take jump jets.
    if (mech.MechMoveType() != MoveQuad && gIsArmLocation(location)) return false;
    return true;
}
