#include "design/LevelRules.h"

#include <algorithm>

#include "design/Mech.h"
#include "design/SlotRules.h"
#include "rules/Vocabulary.h"

namespace {

void RemoveEverywhere(Mech& mech, const QString& code, int locations) {
    for (int loc = 0; loc < locations; ++loc) mech.Slots(loc).RemoveSpecial(code);
}

void NoTakeOff(int, int) {}

}  // namespace

int TurretMechanismLocation(TurretPlace place) {
    return place == TurretPlace::Head ? 6 : place == TurretPlace::LeftTorso ? 1 : 4;
}

int TurretWeaponsLocation(TurretPlace place) {
    return place == TurretPlace::Head ? 7 : TurretMechanismLocation(place);
}

void RemoveTurret(Mech& mech, TurretPlace place) {
    // The weapons stay where they are; only their turret marks go, in the design and on
    // every slot of each weapon.
    LocationSlots& weapons = mech.Slots(TurretWeaponsLocation(place));
    for (int i = 0; i < weapons.SlotCount(); ++i) {
        if (!weapons.TSlotTurretMounted(i) || !weapons.TSlotWeapon(i)) continue;
        const QString id = weapons.SlotItemID(i);
        bool ok = false;
        const int instance = id.toInt(&ok);
        if (std::optional<MountedWeapon> w; ok && (w = mech.WeaponByInstance(qint16(instance)))) {
            w->TurretMounted = false;
            mech.ReplaceWeapon(*w);
        }
        weapons.TurretMountWeapon(id, false);
    }
    mech.Slots(TurretMechanismLocation(place)).RemoveWeapon(kCodeTurret);
    if (place == TurretPlace::Head)
        mech.SetHTurret(false);
    else if (place == TurretPlace::LeftTorso)
        mech.SetLTTurret(false);
    else
        mech.SetRTTurret(false);
    mech.CalcTurretTonnage();
}

void RemoveJumpJets(Mech& mech) {
    RemoveEverywhere(mech, kCodeJumpJet, kCritLocationCount);
    mech.SetJumping(0);
}

void RemoveNullSigSystem(Mech& mech) {
    // The system never sits in the head.
    RemoveEverywhere(mech, kCodeNullSig, kCritLocationCount - 1);
}

void RemoveTripleStrengthMyomer(Mech& mech) { RemoveEverywhere(mech, kCodeTSM, kCritLocationCount); }

void RemoveSupercharger(Mech& mech) {
    const int loc = mech.SuperchargerLoc();
    if (loc < 0 || loc >= kCritLocationCount) return;
    mech.Slots(loc).RemoveWeapon(kCodeSupercharger);
}

namespace {

// The actuators of an arm given back: shoulder and upper arm, the lower arm and hand where
// its slots hold their parts (a hand only with its lower arm). holds(actuator) answers
// whether the slot of the actuator holds its part.
template <class Holds>
std::array<bool, kActuatorCount> ArmGivenBack(const Holds& holds) {
    const bool lower = holds(ActuatorLower);
    return {true, true, lower, lower && holds(ActuatorHand)};
}

}  // namespace

void RestoreArms(Mech& mech) {
    MechFields& f = mech.Fields();
    // The live design's arms: shoulder and upper arm, and the lower arm and hand whose parts
    // its slots hold, so that no arm holds an actuator part without its actuator; a hand
    // part without its lower arm leaves its slot. (A design the window made armless holds no
    // such part: the armless rule emptied those slots.)
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = mech.Slots(arm);
        const std::array<bool, kActuatorCount> back =
            ArmGivenBack([&grid](int actuator) { return HoldsActuatorPart(grid, actuator); });
        if (!back[ActuatorHand] && HoldsActuatorPart(grid, ActuatorHand))
            EmptyActuatorSlot(grid, ActuatorHand);
        (arm == LocLeftArm ? f.LAActuators : f.RAActuators) = back;
    }
    // A locked OmniMech's stored configurations get them too, each from its own slots (the
    // base chassis has no lower arm or hand), so that no configuration brings an armless arm
    // back.
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) {
        for (size_t i = 0; i <= 1; ++i) {
            f.OmniBaseLAActuators[i] = true;
            f.OmniBaseRAActuators[i] = true;
        }
        for (const QString& name : f.ConfigNames) {
            const std::shared_ptr<OmniActuators> actuators = f.ConfigActuators.Find(name);
            const std::shared_ptr<OmniCritLocationStorage> layout = f.ConfigSlots.Find(name);
            if (!actuators || !layout) continue;
            for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
                const auto holds = [&](int actuator) { return HoldsActuatorPart(*layout, arm, actuator); };
                const std::array<bool, kActuatorCount> back = ArmGivenBack(holds);
                if (!back[ActuatorHand] && holds(ActuatorHand)) {
                    CriticalSlot empty;
                    empty.Index = ActuatorHand;
                    empty.Text = kRollAgain;
                    empty.ItemID = kNoItemID;
                    layout->SetSlot(arm, std::move(empty));
                }
                for (int i = 0; i < kActuatorCount; ++i) actuators->SetActuator(arm, i, back[size_t(i)]);
            }
        }
    }
    mech.SetArmless(false);
}

std::array<int, 3> LimitedSlotsToGiveBack(const Mech& mech) {
    // Only the slots the design lacks come back: a design read from a file has its
    // locations at full size until the file's slot limit is applied, and must not grow
    // beyond it.
    const bool quad = mech.MechMoveType() == MoveQuad;
    const auto missing = [&](int loc) {
        const int full = LocationSlots::SlotCountOf(loc) - ((quad && gIsArmLocation(loc)) ? 6 : 0);
        return std::max(0, full - mech.Slots(loc).SlotCount());
    };
    return {-missing(5), -missing(4), -missing(3)};
}

void ApplyRulesLevelOnOpen(Mech& mech) {
    const int level = EffectiveRulesLevel(mech.TechLevel());
    const auto dropTurretsAndArmlessness = [&mech] {
        RemoveTurret(mech, TurretPlace::LeftTorso);
        RemoveTurret(mech, TurretPlace::RightTorso);
        RemoveTurret(mech, TurretPlace::Head);
        if (mech.Armless()) RestoreArms(mech);
    };
    const auto dropSuperchargerAndNullSig = [&mech] {
        if (mech.Supercharger()) {
            mech.SetSupercharger(false);
            RemoveSupercharger(mech);
        }
        mech.SetNullSigSys(false);
        RemoveNullSigSystem(mech);
    };
    // An internal combustion engine cannot feed jump jets.
    const auto lowtechJumping = [&mech] {
        if (mech.IsLowtech()) RemoveJumpJets(mech);
    };
    const auto dropImprovedJets = [&mech] {
        if (mech.JumpJetType() == JumpJetStandard) return;
        mech.SetJumpJetType(JumpJetStandard);
        RemoveJumpJets(mech);
    };
    if (level == RulesLevel1) {
        dropTurretsAndArmlessness();
        if (mech.LimitCrits()) {
            mech.SetLimitCrits(false);
            const std::array<int, 3> back = LimitedSlotsToGiveBack(mech);
            LimitSlots(mech, back[0], back[1], back[2], NoTakeOff);
        }
        dropSuperchargerAndNullSig();
        dropImprovedJets();
        lowtechJumping();
        if (mech.MASC()) {
            mech.SetMASC(false);
            ResizePlacedItem(mech, kCodeMASC, 0, false, NoTakeOff);
        }
        mech.SetTSM(false);
        RemoveTripleStrengthMyomer(mech);
    } else if (level == RulesLevel3) {
        if (mech.IsLowtech()) mech.SetJumpJetType(JumpJetStandard);
        lowtechJumping();
        if (mech.TechBase() == TechClan && mech.NullSigSys()) {
            mech.SetNullSigSys(false);
            RemoveNullSigSystem(mech);
        }
        // Only a torso-mounted cockpit leaves the head free for a turret.
        if (mech.CockpitType() != CockpitTorsoMounted && mech.HTurret())
            RemoveTurret(mech, TurretPlace::Head);
    } else {
        dropSuperchargerAndNullSig();
        lowtechJumping();
        dropImprovedJets();
        dropTurretsAndArmlessness();
    }
}
