#include "design/LevelRules.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "design/ConfigStorage.h"
#include "design/LocCriticalSlot.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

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

// What the slot of an arm's lower arm or hand holds.
enum class ActuatorSlot { Empty, OwnPart, Other };

// An arm given back: its actuators, and whether it keeps its physical weapon.
struct ArmBack {
    std::array<bool, kActuatorCount> actuators{};
    bool physical = false;
};

// The arm given back from what its slots hold (slot(actuator) for the lower arm and hand):
// shoulder and upper arm, the lower arm where its part is there and the hand where its part
// and the lower arm are. An arm that mounts a physical weapon (physical) gets its lower arm
// and hand, as the window's "Mount physical" gives them with the hand it needs, where their
// slots hold their own parts or nothing and the arm's weapons allow them (weaponsAllow);
// otherwise the weapon leaves the arm, which the window never leaves mounted without a hand.
template <class SlotOf>
ArmBack ArmGivenBack(const SlotOf& slot, bool physical, bool weaponsAllow) {
    const ActuatorSlot lower = slot(ActuatorLower), hand = slot(ActuatorHand);
    if (physical && weaponsAllow && lower != ActuatorSlot::Other && hand != ActuatorSlot::Other)
        return {{true, true, true, true}, true};
    const bool lowerBack = lower == ActuatorSlot::OwnPart;
    return {{true, true, lowerBack, lowerBack && hand == ActuatorSlot::OwnPart}, false};
}

ActuatorSlot SlotHolds(bool ownPart, bool active) {
    return ownPart ? ActuatorSlot::OwnPart : active ? ActuatorSlot::Other : ActuatorSlot::Empty;
}

void LayActuatorPart(LocationSlots& grid, int actuator) {
    grid.ChangeCrit(gGetActuatorItemName(qint16(actuator), false), actuator, false, false, true, true, false,
                    kNoItemID);
}

CriticalSlot StoredSlot(int index, const QString& text, bool part) {
    CriticalSlot slot;
    slot.Index = qint16(index);
    slot.Text = text;
    slot.IsLocked = part;
    slot.IsActive = part;
    slot.ItemID = kNoItemID;
    return slot;
}

// Whether every weapon in a stored configuration's arm allows a lower arm and hand on an
// OmniMech (ArmWeaponsAllowActuators), its weapons looked up in its own weapon list.
bool StoredArmAllowsActuators(const OmniCritLocationStorage& layout, const OmniWeaponStorage* weapons,
                              int arm) {
    if (!weapons || !layout.IsSized(arm)) return true;
    for (int i = 0; i <= layout.Slots(arm); ++i) {
        const CriticalSlot* slot = layout.GetSlot(arm, i);
        if (!slot || !slot->IsWeapon) continue;
        bool ok = false;
        const int id = slot->ItemID.toInt(&ok);
        if (!ok) continue;
        for (int p = 1; p <= weapons->WeaponCount(); ++p) {
            const OmniWeapon& w = weapons->WeaponAt(p);
            if (w.WeaponIndex == id && !gIsArmActuatorAllowed(w.RefID)) return false;
        }
    }
    return true;
}

}  // namespace

bool ArmWeaponsAllowActuators(const Mech& mech, int arm) {
    const LocationSlots& grid = mech.Slots(arm);
    for (int i = 0; i < grid.SlotCount(); ++i) {
        if (!grid.TSlotWeapon(i)) continue;
        bool ok = false;
        const int id = grid.SlotItemID(i).toInt(&ok);
        const std::optional<MountedWeapon> w = ok ? mech.WeaponByInstance(qint16(id)) : std::nullopt;
        if (w && !gIsArmActuatorAllowed(w->WeaponDbIndex)) return false;
    }
    return true;
}

void RestoreArms(Mech& mech) {
    MechFields& f = mech.Fields();
    // The live design's arms. (A design the window made armless holds no actuator part and
    // no physical weapon there: the armless rule emptied those slots.)
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = mech.Slots(arm);
        const bool left = arm == LocLeftArm;
        const bool mounted =
            mech.PhysicalType() != PhysicalNone && (left ? mech.LAPhysical() : mech.RAPhysical());
        const ArmBack back = ArmGivenBack(
            [&grid](int actuator) {
                return actuator < grid.SlotCount()
                           ? SlotHolds(HoldsActuatorPart(grid, actuator), grid.TSlotActive(actuator))
                           : ActuatorSlot::Other;
            },
            mounted, !mech.IsOmniMech() || ArmWeaponsAllowActuators(mech, arm));
        for (int actuator : {int(ActuatorLower), int(ActuatorHand)}) {
            const bool part = HoldsActuatorPart(grid, actuator);
            if (back.actuators[size_t(actuator)] && !part) LayActuatorPart(grid, actuator);
            if (!back.actuators[size_t(actuator)] && part) EmptyActuatorSlot(grid, actuator);
        }
        if (mounted && !back.physical) {
            grid.RemoveSpecial(kCodePhysical);
            if (left)
                mech.SetLAPhysical(false);
            else
                mech.SetRAPhysical(false);
        }
        (left ? f.LAActuators : f.RAActuators) = back.actuators;
    }
    // A locked OmniMech's stored configurations get them too, each from its own slots and
    // physical weapons (the base chassis has no lower arm or hand), so that no configuration
    // brings an armless arm back.
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) {
        for (size_t i = 0; i <= 1; ++i) {
            f.OmniBaseLAActuators[i] = true;
            f.OmniBaseRAActuators[i] = true;
        }
        for (size_t k = 0; k < f.ConfigNames.size(); ++k) {
            const QString& name = f.ConfigNames[k];
            const std::shared_ptr<OmniActuators> actuators = f.ConfigActuators.Find(name);
            const std::shared_ptr<OmniCritLocationStorage> layout = f.ConfigSlots.Find(name);
            if (!actuators || !layout) continue;
            const std::shared_ptr<OmniWeaponStorage> weapons = f.ConfigWeapons.Find(name);
            const bool hasPhysical =
                k < f.ConfigPhysicalType.size() && f.ConfigPhysicalType[k] != PhysicalNone;
            for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
                std::vector<bool>& flags = arm == LocLeftArm ? f.ConfigLAPhysical : f.ConfigRAPhysical;
                const bool mounted = hasPhysical && k < flags.size() && flags[k];
                const auto slotOf = [&layout, arm](int actuator) {
                    if (!layout->IsSized(arm) || actuator > layout->Slots(arm)) return ActuatorSlot::Other;
                    const CriticalSlot* slot = layout->GetSlot(arm, actuator);
                    return SlotHolds(HoldsActuatorPart(*layout, arm, actuator), slot && slot->IsActive);
                };
                const ArmBack back =
                    ArmGivenBack(slotOf, mounted, StoredArmAllowsActuators(*layout, weapons.get(), arm));
                for (int actuator : {int(ActuatorLower), int(ActuatorHand)}) {
                    const bool part = HoldsActuatorPart(*layout, arm, actuator);
                    if (back.actuators[size_t(actuator)] && !part)
                        layout->SetSlot(
                            arm, StoredSlot(actuator, gGetActuatorItemName(qint16(actuator), false), true));
                    if (!back.actuators[size_t(actuator)] && part)
                        layout->SetSlot(arm, StoredSlot(actuator, kRollAgain, false));
                }
                if (mounted && !back.physical) {
                    for (int i = 0; i <= layout->Slots(arm); ++i) {
                        const CriticalSlot* slot = layout->GetSlot(arm, i);
                        if (slot && LocCriticalSlot::BaseItemIDOf(slot->ItemID) == kCodePhysical)
                            layout->SetSlot(arm, StoredSlot(i, kRollAgain, false));
                    }
                    flags[k] = false;
                }
                for (int i = 0; i < kActuatorCount; ++i)
                    actuators->SetActuator(arm, i, back.actuators[size_t(i)]);
            }
        }
    }
    mech.SetArmless(false);
}

void OpenArmlessQuadAsQuad(Mech& mech, const SlotTakeOff& takeOff) {
    MechFields& f = mech.Fields();
    mech.SetArmless(false);
    // The live front legs: what the actuator slots hold waits to be placed, and the parts
    // take them.
    for (int leg : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = mech.Slots(leg);
        for (int i = 0; i < kActuatorCount && i < grid.SlotCount(); ++i)
            if (grid.TSlotActive(i) && grid.SlotItemID(i) != kNoItemID) takeOff(leg, i);
    }
    NameFrontLegActuators(mech);
    f.LAActuators.fill(true);
    f.RAActuators.fill(true);
    if (!mech.IsOmniMech() || !mech.OmniBaseLocked()) return;
    f.OmniBaseLAActuators.fill(true);
    f.OmniBaseRAActuators.fill(true);
    // The stored front legs' actuator slots get their parts where they hold no item.
    const auto nameStored = [](OmniCritLocationStorage& layout) {
        for (int leg : {int(LocLeftArm), int(LocRightArm)}) {
            if (!layout.IsSized(leg)) continue;
            for (int i = 0; i < kActuatorCount && i <= layout.Slots(leg); ++i) {
                const CriticalSlot* slot = layout.GetSlot(leg, i);
                if (slot && slot->HoldsItem()) continue;
                layout.SetSlot(leg, StoredSlot(i, gGetActuatorItemName(qint16(i), true), true));
            }
        }
    };
    if (f.OmniBaseSlots) nameStored(*f.OmniBaseSlots);
    for (const QString& name : f.ConfigNames) {
        if (const std::shared_ptr<OmniCritLocationStorage> layout = f.ConfigSlots.Find(name))
            nameStored(*layout);
        if (const std::shared_ptr<OmniActuators> actuators = f.ConfigActuators.Find(name))
            for (int leg : {int(LocLeftArm), int(LocRightArm)})
                for (int i = 0; i < kActuatorCount; ++i) actuators->SetActuator(leg, i, true);
    }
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
