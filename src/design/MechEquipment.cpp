// Equipment tonnages: weapons and ammunition, targeting system and computer, Artemis,
// turrets, power amplifiers, CASE and armored components.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MechMath.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using mechmath::ToInt16;

// Sums the tonnage of every entry with a record; a negative index marks an empty entry. Under
// fractional accounting an ammunition entry counts only its filled share: a 1-ton bin of 200 shots
// per ton holding 100 shots adds 1 × 100 / 200 = 0.5. A record with zero shots per ton makes
// Divide throw before anything is stored.
void Mech::CalcWeaponTonnage() {
    double w = 0;
    for (const MountedWeapon& e : f_.Weapons) {
        if (e.WeaponDbIndex < 0) continue;
        const WeaponRecord& rec = gGetWeaponRecord(e.WeaponDbIndex);
        if (f_.FractionalAccounting && rec.type == WeaponAmmunition)
            w += rec.tonnage * mechmath::Divide(e.AmmoShots, rec.shotsperton);
        else
            w += rec.tonnage;
    }
    f_.WeaponTonnage = w;
    // The targeting computer, Artemis and turret tonnages all read the weapon list, so each weapon
    // total recomputes them.
    CalcTCTonnage();
    CalcArtemisTonnage();
    CalcTurretTonnage();
}

// Variable range and MultiTrac II weigh a fixed half ton, both targeting computers go through
// CalcTCTonnage, and every other type weighs nothing.
void Mech::CalcTargSysTonnage() {
    switch (f_.TargSysType) {
        case TargSysVariableRange:
        case TargSysMultiTracII:
            f_.TargSysTonnage = 0.5;
            break;
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            CalcTCTonnage();
            break;
        default:
            f_.TargSysTonnage = 0;
            break;
    }
}

// Steps 2 and 3 of the targeting-computer rule: the linkable weapons' tonnage divided by
// the tech base's divisor, rounded up to the whole ton.
double Mech::TCTonnageFor() const {
    double t = 0;
    for (const MountedWeapon& e : f_.Weapons) {
        if (e.WeaponDbIndex < 0) continue;
        const WeaponRecord& rec = gGetWeaponRecord(e.WeaponDbIndex);
        if (rec.tclinkable) t += rec.tonnage;
    }
    // The divisor follows the tech base. 9 tons of linkable weapons give 9 / 4 = 2.25, rounded up
    // to 3, on Inner Sphere, and 9 / 5 = 1.8, rounded up to 2, on Clan. A mixed chassis divides by
    // 4 for TargSysTargetingComputer and by 5 otherwise, and any other base returns the total
    // unrounded.
    switch (f_.TechBase) {
        case TechInnerSphere:
        case TechInnerSphereC:
            return RoundUp(t / 4);
        case TechClan:
            return RoundUp(t / 5);
        case TechMixedISChassis:
        case TechMixedClanChassis:
            return RoundUp(f_.TargSysType == TargSysTargetingComputer ? t / 4 : t / 5);
        default:
            return t;
    }
}

void Mech::CalcTCTonnage() {
    // Other system types leave both fields as they are. The size is the tonnage converted with
    // half-to-even rounding and a 16-bit overflow check.
    if (!gIsTargetingComputer(f_.TargSysType)) return;
    const double t = TCTonnageFor();
    f_.TargSysTonnage = t;
    f_.TCSize = mechmath::ConvertToInt16(t);
}

qint16 Mech::DetermineTCSize() const {
    if (!gIsTargetingComputer(f_.TargSysType)) return 0;
    return mechmath::ConvertToInt16(TCTonnageFor());
}

void Mech::CalcArtemisTonnage() {
    double tons = 0;
    long long cost = 0;
    // There is one pass per launcher family. Artemis IV adds 1 ton and the ArtemisIV cost for each
    // capable launcher of that family, and any other kind adds 1.5 tons and the ArtemisV cost.
    const auto pass = [&](qint16 artemis, qint16 launcherType) {
        if (artemis == ArtemisNone) return;
        const double perLauncherTons = artemis == ArtemisIV ? 1.0 : 1.5;
        const qint32 perLauncherCost = artemis == ArtemisIV ? Costs().ArtemisIV : Costs().ArtemisV;
        for (const MountedWeapon& e : f_.Weapons) {
            if (e.IsFree()) continue;
            const WeaponRecord& rec = gGetWeaponRecord(e.WeaponDbIndex);
            if (rec.artemiscapable && rec.artemislaunchertype == launcherType) {
                tons += perLauncherTons;
                // The cost is checked against 32 bits on each addition, so an overflow throws
                // before either field is written.
                cost = mechmath::ToInt32(cost + perLauncherCost);
            }
        }
    };
    pass(f_.ArtemisSRM, 0);
    pass(f_.ArtemisLRM, 1);
    f_.ArtemisTonnage = tons;
    f_.ArtemisCost = mechmath::ToInt32(cost);
}

void Mech::CalcTurretTonnage() {
    double lt = 0, rt = 0, head = 0;
    for (const MountedWeapon& e : f_.Weapons) {
        if (e.WeaponDbIndex < 0 || !e.Allocated || !e.TurretMounted) continue;
        // Each allocated turret weapon puts a tenth of its tonnage on the turret of its first
        // location. A weapon whose first location is neither torso side nor the head adds nothing.
        const double share = gGetWeaponRecord(e.WeaponDbIndex).tonnage / 10;
        const qint16 loc = e.FirstLocation();
        if (loc == LocLeftTorso)
            lt += share;
        else if (loc == LocRightTorso)
            rt += share;
        else if (loc == LocHead)
            head += share;
    }
    if (f_.FractionalAccounting) {
        f_.LTTurretTonnage = lt;
        f_.RTTurretTonnage = rt;
        f_.HTurretTonnage = head;
    } else {
        f_.LTTurretTonnage = RoundUpHalf(lt);
        f_.RTTurretTonnage = RoundUpHalf(rt);
        f_.HTurretTonnage = RoundUpHalf(head);
    }
}

void Mech::CalcPowerAmpTonnage() {
    // The field is zeroed first, so a design that is not low-tech or has no energy weapons ends
    // with no amplifier weight.
    f_.PowerAmpTonnage = 0;
    if (!IsLowtech()) return;
    double p = 0;
    for (const MountedWeapon& e : f_.Weapons) {
        if (e.WeaponDbIndex < 0) continue;
        const WeaponRecord& rec = gGetWeaponRecord(e.WeaponDbIndex);
        if (rec.type == WeaponEnergy) p += rec.tonnage;
    }
    if (p <= 0) return;
    // The amplifiers weigh a tenth of the energy weapons' tonnage: 7 tons give 0.7, kept under
    // fractional accounting and rounded up to 1 otherwise.
    const double a = p / 10;
    f_.PowerAmpTonnage = f_.FractionalAccounting ? a : static_cast<double>(RoundUp(a));
}

void Mech::CalcCASETonnage() {
    const bool clan = gIsClanChassis(f_.TechBase);
    // CASE is counted in half tons so the sum stays exact. A Clan chassis pays only for CASE II,
    // half a ton each. Otherwise standard CASE is half a ton and CASE II a ton, so one of each
    // gives 3 / 2.0 = 1.5.
    int halves = 0;
    for (qint16 c : f_.CASE) {
        if (clan) {
            if (c == CASEII) halves += 1;
        } else {
            if (c == CASEStandard)
                halves += 1;
            else if (c == CASEII)
                halves += 2;
        }
    }
    f_.CASETonnage = halves / 2.0;
}

void Mech::ArmoredSlotData(qint16 armoredSlotsForTonnage, qint16 armoredSlots) {
    // Only the first count feeds the tonnage, at half a ton per slot: 3 slots give 1.5.
    f_.ArmoredSlotsForTonnage = armoredSlotsForTonnage;
    f_.ArmoredSlots = armoredSlots;
    CalcArmoredCompTonnage();
}

void Mech::CalcArmoredCompTonnage() { f_.ArmoredCompTonnage = f_.ArmoredSlotsForTonnage / 2.0; }
