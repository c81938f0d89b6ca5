// Questions about the design as a whole: low-tech engine, ammunition, special electronics.

#include <algorithm>

#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"

bool Mech::IsLowtech() const { return gIsLowtechEngine(f_.EngineType); }

namespace {

// A list counts as valid only when it is non-empty and its first item is not -1.
bool HasValidAmmoList(const WeaponRecord& rec) {
    return !rec.validammo.items.isEmpty() && rec.validammo.items.front() != -1;
}

}  // namespace

// Returns true when no ballistic, missile or artillery weapon with a valid ammo list is mounted,
// and false when such weapons exist but no ammunition does. Otherwise each such weapon type needs
// at least one of its valid ammo indexes in the mounted ammunition. Example: validammo {A, B} with
// mounted ammo {B} counts as served.
bool Mech::ValidAmmo() const {
    // Users of ammunition and ammunition items, each noted once in list order.
    std::vector<qint16> users;
    std::vector<qint16> ammo;
    for (const MountedWeapon& w : f_.Weapons) {
        // Free entries carry no database index and are skipped before the record lookup.
        if (w.IsFree()) continue;
        const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
        const qint16 type = rec.type;
        if ((type == WeaponBallistic || type == WeaponMissile || type == WeaponArtillery) &&
            HasValidAmmoList(rec)) {
            if (std::find(users.begin(), users.end(), w.WeaponDbIndex) == users.end())
                users.push_back(w.WeaponDbIndex);
        } else if (type == WeaponAmmunition) {
            if (std::find(ammo.begin(), ammo.end(), w.WeaponDbIndex) == ammo.end())
                ammo.push_back(w.WeaponDbIndex);
        }
    }
    if (users.empty()) return true;
    if (ammo.empty()) return false;
    for (qint16 user : users) {
        const WeaponRecord& rec = gGetWeaponRecord(user);
        bool served = false;
        for (qint16 a : rec.validammo.items) {
            if (std::find(ammo.begin(), ammo.end(), a) != ammo.end()) {
                served = true;
                break;
            }
        }
        if (!served) return false;
    }
    return true;
}

// Free entries are skipped, so searching for the free index -1 never matches.
bool Mech::TFindWeaponType(qint16 weaponDbIndex) const {
    for (const MountedWeapon& w : f_.Weapons) {
        if (!w.IsFree() && w.WeaponDbIndex == weaponDbIndex) return true;
    }
    return false;
}

bool Mech::THasSpecialItem(qint16 kind) const {
    // Database indexes of each kind under Inner Sphere and Clan tech (-1: none).
    static constexpr qint16 kInnerSphere[] = {
        WeapTAGIS,   WeapGuardianECM, WeapAngelECMIS, WeapBeagleActiveProbe, WeapBloodhoundActiveProbe,
        WeapC3Slave, WeapC3Master};
    static constexpr qint16 kClan[] = {
        WeapTAGClan, WeapECMSuiteClan, WeapAngelECMClan, WeapActiveProbeClan, -1, -1, -1};
    // This range check guards the indexing of the two seven-entry tables below.
    if (kind < kSpecialTAG || kind > kSpecialC3Computer) return false;
    const qint16 tech = f_.TechBase;
    // Kinds up to the Beagle probe have both Inner Sphere and Clan items. Mixed and IS-C tech
    // bases accept either, and unknown tech bases give false.
    if (kind <= kSpecialBeagleProbe) {
        switch (tech) {
            case TechInnerSphere:
                return TFindWeaponType(kInnerSphere[kind]);
            case TechClan:
                return TFindWeaponType(kClan[kind]);
            case TechInnerSphereC:
            case TechMixedISChassis:
            case TechMixedClanChassis:
                return TFindWeaponType(kInnerSphere[kind]) || TFindWeaponType(kClan[kind]);
            default:
                return false;
        }
    }
    // Kinds after the Beagle probe have -1 in the Clan table and only Inner Sphere items, so a
    // Clan tech base never has them.
    if (tech == TechClan) return false;
    return TFindWeaponType(kInnerSphere[kind]);
}
