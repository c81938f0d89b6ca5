// The weapon list: adding, removing, placing and compacting entries, and reading and
// replacing single entries.

#include <exception>

#include "design/Mech.h"
#include "design/MechErrors.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"

// These are the recalculations every list change needs; the heat value written into the local is
// not used.
void Mech::RecalcAfterWeaponChange() {
    CalcWeaponTonnage();
    qint16 heat = 0;
    CalcWeaponHeat(true, true, heat);
    CalcPowerAmpTonnage();
}

void Mech::AddWeapon(qint16 weaponDbIndex, bool recalculate, qint16& id) {
    // An index outside the database throws here, before the list changes.
    const WeaponRecord& record = gGetWeaponRecord(weaponDbIndex);
    MountedWeapon entry;
    entry.WeaponDbIndex = weaponDbIndex;
    // The shot count starts at the record's shots per ton. The manufacturer is copied from an
    // existing entry of the same type, and the last such entry wins.
    entry.AmmoShots = record.shotsperton;
    entry.SetSingleLocation(-1);

    // With n entries there are n + 1 numbers, so at least one stays free. The loop picks the
    // smallest unused number; for example, ids 0, 1 and 3 give 2. Ids outside 0 to n are ignored.
    std::vector<bool> taken(f_.Weapons.size() + 1, false);
    for (const MountedWeapon& w : f_.Weapons) {
        if (w.IsFree()) continue;
        if (w.InstanceID >= 0 && static_cast<size_t>(w.InstanceID) < taken.size())
            taken[static_cast<size_t>(w.InstanceID)] = true;
        if (w.WeaponDbIndex == weaponDbIndex) entry.Manufacturer = w.Manufacturer;
    }
    qint16 next = 0;
    while (static_cast<size_t>(next) < taken.size() && taken[static_cast<size_t>(next)]) ++next;
    entry.InstanceID = next;

    bool stored = false;
    // The first free entry is reused; the entry is appended only when no free entry exists.
    for (MountedWeapon& w : f_.Weapons) {
        if (w.IsFree()) {
            w = entry;
            stored = true;
            break;
        }
    }
    if (!stored) f_.Weapons.push_back(entry);

    if (recalculate) RecalcAfterWeaponChange();
    // id is written only on success, so a throw from the record lookup leaves it unchanged.
    id = next;
}

void Mech::RemoveWeapon(qint16 id) {
    try {
        // The entry is turned into a free one and then compacted away. An unknown id changes no
        // entry but still compacts the list and recalculates.
        const int i = FindEntry(id);
        if (i >= 0) {
            MountedWeapon& w = f_.Weapons[static_cast<size_t>(i)];
            w = MountedWeapon{};
            w.WeaponDbIndex = -1;
            w.InstanceID = -1;
            w.SetSingleLocation(-1);
        }
        CompactWeaponList();
        RecalcAfterWeaponChange();
    } catch (const std::exception& e) {
        ReportDesignError("Mech.RemoveWeapon", e);
    }
}

// Allocating gives the weapon one location and a start slot. Unallocating also clears the rear,
// turret and spread flags. Nothing is recalculated and unknown ids are ignored.
void Mech::AlterWeapon(qint16 id, qint16 location, qint16 startSlot, bool allocate) {
    const int i = FindEntry(id);
    if (i < 0) return;
    MountedWeapon& w = f_.Weapons[static_cast<size_t>(i)];
    if (allocate) {
        w.Allocated = true;
        w.SetSingleLocation(location);
        w.StartCrit = startSlot;
    } else {
        w.Allocated = false;
        w.SetSingleLocation(-1);
        w.StartCrit = -1;
        w.RearMounted = false;
        w.TurretMounted = false;
        w.Spread = false;
    }
}

// Free entries are not counted, so the placeholder free entry of an empty list gives 0.
qint16 Mech::WeaponCount() const {
    qint16 n = 0;
    for (const MountedWeapon& w : f_.Weapons) {
        if (!w.IsFree()) ++n;
    }
    return n;
}

// n counts from 1 among the used entries only; free entries are skipped and do not count.
std::optional<MountedWeapon> Mech::NthWeapon(qint16 n) const {
    if (n < 1) return std::nullopt;
    qint16 seen = 0;
    for (const MountedWeapon& w : f_.Weapons) {
        if (w.IsFree()) continue;
        if (++seen == n) return w;
    }
    return std::nullopt;
}

std::optional<MountedWeapon> Mech::WeaponByInstance(qint16 id) const {
    try {
        const int i = FindEntry(id);
        if (i < 0) return std::nullopt;
        return f_.Weapons[static_cast<size_t>(i)];
    } catch (const std::exception& e) {
        ReportDesignError("Mech.WeaponByInstance", e);
        return std::nullopt;
    }
}

// Looks the configuration's stored weapons up by instance number and converts the match the same
// way ChangeOmniConfig does. Returns nullopt when no stored weapon has the id.
std::optional<MountedWeapon> Mech::OmniConfigWeapon(qint16 id, const QString& configuration) const {
    const std::shared_ptr<OmniWeaponStorage> store = f_.ConfigWeapons.Get(configuration);
    for (int pos = 1; pos <= store->WeaponCount(); ++pos) {
        const std::shared_ptr<OmniWeapon> stored = store->GetWeapon(pos);
        if (stored->WeaponIndex != id) continue;
        MountedWeapon w;
        w.WeaponDbIndex = stored->RefID;
        w.InstanceID = stored->WeaponIndex;
        w.StartCrit = stored->StartCrit;
        w.RearMounted = stored->RearMounted;
        w.Spread = stored->Spread;
        w.TurretMounted = stored->TurretMounted;
        w.BaseOmni = stored->BaseOmni;
        w.Allocated = stored->Allocated;
        w.Manufacturer = stored->Manufacturer;
        w.AmmoShots = stored->AmmoShots;
        const int locs = stored->LocCount();
        if (locs == 0) {
            w.SetSingleLocation(-1);
        } else {
            w.Locations.resize(locs);
            for (int i = 0; i < locs; ++i) w.Locations.items[i] = static_cast<qint16>(stored->GetLoc(i));
        }
        return w;
    }
    return std::nullopt;
}

// The target is picked by the weapon's own instance number.
void Mech::ReplaceWeapon(const MountedWeapon& weapon) { ReplaceWeapon(weapon.InstanceID, weapon); }

void Mech::ReplaceWeapon(qint16 id, const MountedWeapon& weapon) {
    const int i = FindEntry(id);
    if (i < 0) return;
    // The whole entry is overwritten, including its instance number and locations; no tonnage or
    // heat is recalculated.
    f_.Weapons[static_cast<size_t>(i)] = weapon;
}

void Mech::AdjustAmmoLoad(qint16 id, qint16 shots) {
    try {
        const int i = FindEntry(id);
        if (i < 0) return;
        f_.Weapons[static_cast<size_t>(i)].AmmoShots = shots;
        // Only weapon tonnage is recomputed, since a change in shots affects ammunition weight but
        // not heat.
        CalcWeaponTonnage();
    } catch (const std::exception& e) {
        ReportDesignError("Mech.AdjustAmmoLoad", e);
    }
}

// Used entries keep their order; an all-free list shrinks to one free entry, so the list is never
// empty.
void Mech::CompactWeaponList() {
    std::vector<MountedWeapon> used;
    used.reserve(f_.Weapons.size());
    for (MountedWeapon& w : f_.Weapons) {
        if (!w.IsFree()) used.push_back(std::move(w));
    }
    if (used.empty()) used.push_back(MountedWeapon::FreeEntry());
    f_.Weapons = std::move(used);
}

void Mech::ConvertOldItemIndex(qint16& weaponDbIndex) {
    // The retired half-ton MG ammo index maps to the current one; every other index is left as it
    // is.
    if (weaponDbIndex == WeapRetiredMGAmmoHalf) weaponDbIndex = WeapMGAmmoHalf;
}

// Always returns 0 and leaves both vectors untouched.
qint16 Mech::TGetExtraWeaponRecords(std::vector<qint16>&, std::vector<WeaponRecord>&) const { return 0; }

// Returns the vector index of the first used entry with this instance number, or -1.
int Mech::FindEntry(qint16 id) const {
    // Free entries never match: a new design's free entry carries instance number 0.
    for (size_t i = 0; i < f_.Weapons.size(); ++i) {
        const MountedWeapon& w = f_.Weapons[i];
        if (!w.IsFree() && w.InstanceID == id) return static_cast<int>(i);
    }
    return -1;
}
