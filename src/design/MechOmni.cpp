// OmniMech base chassis and configurations: locking the chassis, naming, adding and
// deleting configurations, and the lookups of the live configuration.

#include "common/TextHelpers.h"
#include "common/Win1252.h"
#include "design/Mech.h"
#include "design/OmniConfigName.h"
#include "rules/SaveCodes.h"

#include <algorithm>

namespace {

// Name filed on the base layout and on each of its locations.
const QString kBaseConfigName = QStringLiteral("Base");

// A base-chassis slot is locked when it holds an item, except the armor and structure
// slots ("cArm" / "cIS" followed by an instance number), which stay free to move.
bool LockedOnBase(bool isActive, bool isWeapon, const QString& itemID) {
    // An inactive slot is never locked. A weapon, an empty id or an id not ending in a digit is
    // locked without any stripping.
    if (!isActive) return false;
    if (isWeapon || itemID.isEmpty() || !itemID.back().isDigit()) return true;
    const QString base = LocCriticalSlot::StripTrailingDigits(itemID);
    return base != kCodeArmor && base != kCodeStructure;
}

// An index past the end is ignored, so a parallel list shorter than the names is left unchanged.
template <typename T>
void EraseAt(std::vector<T>& list, size_t index) {
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

// Compares lower-cased names, so the lookup ignores case. Gives nothing while OmniConfigCount is
// zero.
std::optional<qint16> Mech::FindOmniConfig(const QString& name) const {
    if (OmniConfigCount() == 0) return std::nullopt;
    const QString wanted = name.toLower();
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i)
        if (f_.ConfigNames[i].toLower() == wanted) return static_cast<qint16>(i);
    return std::nullopt;
}

// Unlike FindOmniConfig, the match with CurrentConfig is exact. An index beyond the BV or cost
// list gives nothing, so a caller can write both entries at the returned index.
std::optional<qint16> Mech::LiveOmniConfigID() const {
    if (!f_.IsOmniMech || !f_.OmniBaseLocked || OmniConfigCount() == 0) return std::nullopt;
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
        if (f_.ConfigNames[i] != f_.CurrentConfig) continue;
        if (i >= f_.ConfigBV.size() || i >= f_.ConfigCost.size()) return std::nullopt;
        return static_cast<qint16>(i);
    }
    return std::nullopt;
}

bool Mech::LockBaseOmni() {
    f_.OmniBaseLocked = true;
    // A new layout, not the old one changed: configurations made over the old one keep it.
    auto base = std::make_shared<OmniCritLocationStorage>();
    base->ConfigName = kBaseConfigName;

    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        LocationSlots& grid = Slots(loc);
        CriticalLocation location;
        location.ConfigName = kBaseConfigName;
        location.SetSlots(grid.SlotCount() - 1);
        for (int j = 0; j < grid.SlotCount(); ++j) {
            // The current armored flag is copied into the base flag first, so the read below
            // returns it as IsBaseArmored.
            grid.SlotBaseArmored(j, grid.TSlotArmored(j));
            CriticalSlot slot;
            slot.Index = static_cast<qint16>(j);
            grid.GetCritData(j, slot.Text, slot.IsWeapon, slot.IsSpecial, slot.IsLocked, slot.IsActive,
                             slot.IsArmored, slot.IsRearMounted, slot.IsSpread, slot.IsTurretMounted,
                             slot.IsBaseArmored, slot.ItemID);
            // The grid's own lock flag is replaced by the base-chassis rule.
            slot.IsLocked = LockedOnBase(slot.IsActive, slot.IsWeapon, slot.ItemID);
            location.Add(std::move(slot));
        }
        location.LocationIndex = static_cast<qint16>(loc);
        base->Add(std::move(location));
    }
    f_.OmniBaseSlots = std::move(base);

    f_.OmniBaseJumping = f_.Jumping;
    f_.OmniBaseHSCount = f_.HSCount;
    f_.OmniBasePhysicalType = f_.PhysicalType;
    f_.OmniBaseLAPhysical = f_.LAPhysical;
    f_.OmniBaseRAPhysical = f_.RAPhysical;
    f_.OmniBaseTargSysType = f_.TargSysType;
    f_.OmniBaseArtemisLRM = f_.ArtemisLRM;
    f_.OmniBaseArtemisSRM = f_.ArtemisSRM;

    // Weapons are marked as base before the copy, so both the current list and the base list carry
    // the flag.
    for (MountedWeapon& weapon : f_.Weapons) weapon.BaseOmni = true;
    f_.OmniBaseWeapons = f_.Weapons;

    f_.OmniBaseCASE = f_.CASE;
    f_.OmniBaseLAActuators = f_.LAActuators;
    f_.OmniBaseRAActuators = f_.RAActuators;
    // Pod space is the free tonnage at the moment of locking.
    f_.PodTonnage = f_.FreeTonnage;
    // Returns true on every path.
    return true;
}

void Mech::SetInitialOmniConfig(const QString& name) { f_.CurrentConfig = name; }

// Any failed check returns false before anything is changed.
bool Mech::AddNewVariant(const QString& name) {
    // A configuration is built from the locked base chassis; names are unique without
    // regard to case, never empty and fit the width the mech file stores.
    if (!f_.OmniBaseLocked || !f_.OmniBaseSlots || name.isEmpty() ||
        ToWin1252(name).size() > kOmniConfigNameWidth || FindOmniConfig(name) ||
        f_.ConfigWeapons.Find(name) || f_.ConfigSlots.Find(name) || f_.ConfigCASE.Find(name) ||
        f_.ConfigActuators.Find(name))
        return false;

    size_t n = 0;
    // While the first name is empty, the new name replaces the whole list and takes index 0. Later
    // names are appended, so the second configuration gets n = 1.
    if (!f_.ConfigNames.empty() && !f_.ConfigNames.front().isEmpty()) {
        f_.ConfigNames.push_back(name);
        n = f_.ConfigNames.size() - 1;
    } else {
        f_.ConfigNames.assign(1, name);
        n = 0;
    }
    // Every parallel list is resized to the names' length, and the new entry takes the base
    // chassis values. Battle Value, cost and weapon heat start at zero.
    const size_t size = n + 1;
    f_.ConfigHSCount.resize(size);
    f_.ConfigJumping.resize(size);
    f_.ConfigPhysicalType.resize(size);
    f_.ConfigLAPhysical.resize(size);
    f_.ConfigRAPhysical.resize(size);
    f_.ConfigTargSysType.resize(size);
    f_.ConfigArtemisLRM.resize(size);
    f_.ConfigArtemisSRM.resize(size);
    f_.ConfigBV.resize(size);
    f_.ConfigCost.resize(size);
    f_.ConfigWeaponHeat.resize(size);
    f_.ConfigHistory.resize(size);

    f_.ConfigHSCount[n] = f_.OmniBaseHSCount;
    f_.ConfigJumping[n] = f_.OmniBaseJumping;
    f_.ConfigPhysicalType[n] = f_.OmniBasePhysicalType;
    f_.ConfigLAPhysical[n] = f_.OmniBaseLAPhysical;
    f_.ConfigRAPhysical[n] = f_.OmniBaseRAPhysical;
    f_.ConfigTargSysType[n] = f_.OmniBaseTargSysType;
    f_.ConfigArtemisLRM[n] = f_.OmniBaseArtemisLRM;
    f_.ConfigArtemisSRM[n] = f_.OmniBaseArtemisSRM;
    f_.ConfigBV[n] = 0;
    f_.ConfigCost[n] = 0;
    f_.ConfigWeaponHeat[n] = 0;
    f_.ConfigHistory[n] = HistoryRecord{};

    // The CASE, actuator and weapon stores are filled from the base copies, not from the current
    // design, and filed under the new name.
    auto cases = std::make_shared<OmniCASE>();
    cases->ConfigName = name;
    for (int loc = 0; loc < OmniCASE::kLocations; ++loc)
        cases->Add(loc, f_.OmniBaseCASE[static_cast<size_t>(loc)]);
    f_.ConfigCASE.Add(name, cases);

    auto actuators = std::make_shared<OmniActuators>();
    actuators->ConfigName = name;
    for (int i = 0; i < kActuatorCount; ++i) {
        actuators->SetActuator(0, i, f_.OmniBaseLAActuators[static_cast<size_t>(i)]);
        actuators->SetActuator(5, i, f_.OmniBaseRAActuators[static_cast<size_t>(i)]);
    }
    f_.ConfigActuators.Add(name, actuators);

    auto weapons = std::make_shared<OmniWeaponStorage>();
    weapons->ConfigName = name;
    // A base chassis without used weapons files an empty store.
    StoreWeapons(f_.OmniBaseWeapons, *weapons);
    f_.ConfigWeapons.Add(name, weapons);

    // A new configuration holds no slot of its own: it reads as the base chassis.
    auto layout = std::make_shared<OmniCritLocationStorage>(f_.OmniBaseSlots);
    layout->ConfigName = name;
    f_.ConfigSlots.Add(name, layout);
    return true;
}

bool Mech::DeleteOmniConfig(const QString& name) {
    // The name must match exactly, while AddNewVariant rejects names that differ only in case.
    if (OmniConfigCount() == 0) return false;
    size_t k = f_.ConfigNames.size();
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
        if (f_.ConfigNames[i] == name) {
            k = i;
            break;
        }
    }
    // k still equals the list's size only when no name matched.
    if (k == f_.ConfigNames.size()) return false;

    // The same index comes out of every parallel list, so the remaining entries stay aligned.
    EraseAt(f_.ConfigNames, k);
    EraseAt(f_.ConfigHSCount, k);
    EraseAt(f_.ConfigJumping, k);
    EraseAt(f_.ConfigPhysicalType, k);
    EraseAt(f_.ConfigLAPhysical, k);
    EraseAt(f_.ConfigRAPhysical, k);
    EraseAt(f_.ConfigTargSysType, k);
    EraseAt(f_.ConfigArtemisLRM, k);
    EraseAt(f_.ConfigArtemisSRM, k);
    EraseAt(f_.ConfigBV, k);
    EraseAt(f_.ConfigCost, k);
    EraseAt(f_.ConfigWeaponHeat, k);
    EraseAt(f_.ConfigHistory, k);
    // Without configurations the names hold one empty entry again.
    if (f_.ConfigNames.empty()) f_.ConfigNames.assign(1, QString());

    // The keyed stores are removed by name after the lists.
    f_.ConfigWeapons.Remove(name);
    f_.ConfigSlots.Remove(name);
    f_.ConfigCASE.Remove(name);
    f_.ConfigActuators.Remove(name);
    return true;
}

void Mech::StoreWeapons(const std::vector<MountedWeapon>& list, OmniWeaponStorage& into) {
    // Free entries are skipped, and with none used the store gets nothing.
    const auto used = std::count_if(list.begin(), list.end(), [](const MountedWeapon& e) { return !e.IsFree(); });
    if (used == 0) return;
    // The stored weapons lie in one block, not in an allocation each; each filed handle
    // keeps the block.
    auto block = std::make_shared<std::vector<OmniWeapon>>(static_cast<size_t>(used));
    // The block is sized once and never grows, so the addresses its handles point at stay valid.
    // Four entries with one free give a block of three and three handles.
    into.Reserve(into.WeaponCount() + static_cast<int>(used));
    size_t next = 0;
    for (const MountedWeapon& entry : list) {
        if (entry.IsFree()) continue;
        OmniWeapon& weapon = (*block)[next++];
        weapon.Allocated = entry.Allocated;
        weapon.BaseOmni = entry.BaseOmni;
        weapon.RearMounted = entry.RearMounted;
        weapon.TurretMounted = entry.TurretMounted;
        weapon.Spread = entry.Spread;
        weapon.RefID = entry.WeaponDbIndex;
        weapon.StartCrit = entry.StartCrit;
        weapon.WeaponIndex = entry.InstanceID;
        weapon.Manufacturer = entry.Manufacturer;
        weapon.AmmoShots = entry.AmmoShots;
        // Locations are copied in the entry's order.
        for (qint16 location : entry.Locations.items) weapon.AddLoc(location);
        into.Add(std::shared_ptr<OmniWeapon>(block, &weapon));
    }
}

std::shared_ptr<OmniWeaponStorage> Mech::GetOmniWeaponStorage(qint16 configId) const {
    // configId indexes the names; at() throws std::out_of_range past their end.
    return f_.ConfigWeapons.Get(f_.ConfigNames.at(static_cast<size_t>(configId)));
}
