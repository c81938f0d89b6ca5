// History texts and weapon manufacturers.

#include <algorithm>

#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

// at() throws std::out_of_range for an index outside the texts, as it does in SetHistoryData.
QString Mech::GetHistoryData(qint16 index) const { return f_.History.Texts.at(index); }

void Mech::SetHistoryData(qint16 index, const QString& text) { f_.History.Texts.at(index) = text; }

// Builds parallel lists of the distinct weapon records, how many entries use each, and the
// manufacturer of the first such entry, leaving out equipment and ammunition. Each list starts
// with one placeholder (-1, -1, empty) that the first weapon overwrites, so a design without
// weapons returns just that. Two entries of record 12 and one of record 7 give [12, 7] and [2, 1].
void Mech::BuildHistoryWeaponData(std::vector<qint16>& indexes, std::vector<qint16>& counts,
                                  std::vector<QString>& manufacturers) const {
    indexes.assign(1, -1);
    counts.assign(1, -1);
    manufacturers.assign(1, QString());
    for (const MountedWeapon& w : f_.Weapons) {
        if (w.IsFree()) continue;
        const qint16 type = gGetWeaponRecord(w.WeaponDbIndex).type;
        if (type == WeaponEquipment || type == WeaponAmmunition) continue;
        if (indexes[0] != -1) {
            auto it = std::find(indexes.begin(), indexes.end(), w.WeaponDbIndex);
            if (it != indexes.end()) {
                ++counts[static_cast<size_t>(it - indexes.begin())];
                continue;
            }
            indexes.push_back(w.WeaponDbIndex);
            counts.push_back(1);
            manufacturers.push_back(w.Manufacturer);
        } else {
            indexes[0] = w.WeaponDbIndex;
            counts[0] = 1;
            manufacturers[0] = w.Manufacturer;
        }
    }
}

// Sets the manufacturer on every current entry of the record. With allConfigurations it also sets
// it on the base chassis list and on each stored configuration.
void Mech::ChangeWeaponManufacturer(qint16 weaponDbIndex, const QString& manufacturer,
                                    bool allConfigurations) {
    for (MountedWeapon& w : f_.Weapons) {
        if (w.WeaponDbIndex == weaponDbIndex) w.Manufacturer = manufacturer;
    }
    if (!allConfigurations) return;
    for (MountedWeapon& w : f_.OmniBaseWeapons) {
        if (w.WeaponDbIndex == weaponDbIndex) w.Manufacturer = manufacturer;
    }
    ChangeStoredWeaponManufacturer(weaponDbIndex, manufacturer);
}

QString Mech::GetWeaponManufacturer(qint16 entryIndex) const {
    return f_.Weapons.at(entryIndex).Manufacturer;
}

void Mech::ChangeStoredWeaponManufacturer(qint16 weaponDbIndex, const QString& manufacturer) {
    const qint16 configs = OmniConfigCount();
    for (qint16 c = 0; c < configs; ++c) {
        const std::shared_ptr<OmniWeaponStorage> store = f_.ConfigWeapons.Get(f_.ConfigNames[c]);
        // Stored positions run from 1 to WeaponCount.
        for (int pos = 1; pos <= store->WeaponCount(); ++pos) {
            if (store->GetWeaponRef(pos) == weaponDbIndex) store->ChangeWeaponManu(pos, manufacturer);
        }
    }
}
