// Storing the live OmniMech configuration and switching to another one: the design's
// values, weapon list, history, CASE, actuators and slots move between the live design and
// the configuration's storage objects.

#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/Mech.h"
#include "design/MechErrors.h"
#include "design/MechWindow.h"

namespace {

// Every storing failure goes through here, so each one shares the SaveCurrentConfig source tag and
// error code 5.
void ReportStoreFailure(const QString& description) {
    ReportError(QStringLiteral("Mech.SaveCurrentConfig"), true, true, ErrorInfo{5, description});
}

}  // namespace

// A configuration counts as stored only when all four named stores (weapons, slots, CASE,
// actuators) hold an entry under this name. The per-index arrays such as ConfigJumping are not
// checked here.
bool Mech::HasStoredConfig(const QString& name) const {
    return f_.ConfigWeapons.Find(name) && f_.ConfigSlots.Find(name) && f_.ConfigCASE.Find(name) &&
           f_.ConfigActuators.Find(name);
}

// Copies the live values into index k of the per-configuration arrays. It then writes the history
// texts, CASE and actuators into the stored objects that already exist, and builds new weapon and
// layout objects that take the place of the stored ones. It returns false when the current name is
// not found or not fully stored, or when any step throws. Values written before the throwing step
// stay written.
bool Mech::SaveCurrentConfig() {
    const std::optional<qint16> found = FindOmniConfig(f_.CurrentConfig);
    if (!found || !HasStoredConfig(f_.CurrentConfig)) {
        ReportStoreFailure(
            QStringLiteral("The configuration \"%1\" is not stored in this design.").arg(f_.CurrentConfig));
        return false;
    }
    try {
        // The position found for the name is the index into every Config array below; at() throws
        // std::out_of_range when an array is shorter, and the catch below reports it.
        const size_t k = static_cast<size_t>(*found);
        const QString& name = f_.CurrentConfig;
        f_.ConfigJumping.at(k) = f_.Jumping;
        f_.ConfigHSCount.at(k) = f_.HSCount;
        f_.ConfigPhysicalType.at(k) = f_.PhysicalType;
        f_.ConfigLAPhysical.at(k) = f_.LAPhysical;
        f_.ConfigRAPhysical.at(k) = f_.RAPhysical;
        f_.ConfigTargSysType.at(k) = f_.TargSysType;
        f_.ConfigArtemisLRM.at(k) = f_.ArtemisLRM;
        f_.ConfigArtemisSRM.at(k) = f_.ArtemisSRM;
        f_.ConfigBV.at(k) = f_.BattleValue;
        f_.ConfigCost.at(k) = f_.TotalCost;

        // Only the texts that differ from the base chassis are kept.
        HistoryData& stored = f_.ConfigHistory.at(k).Texts;
        for (int i = 0; i < kHistoryTextCount; ++i) {
            const QString& own = f_.History.Texts[static_cast<size_t>(i)];
            stored[static_cast<size_t>(i)] =
                own == f_.OmniBaseHistory.Texts[static_cast<size_t>(i)] ? QString() : own;
        }

        // Get is only reached after HasStoredConfig found all four entries. Each location's live
        // CASE value is handed to the stored object's Add.
        std::shared_ptr<OmniCASE> cases = f_.ConfigCASE.Get(name);
        for (int loc = 0; loc < OmniCASE::kLocations; ++loc)
            cases->Add(loc, f_.CASE[static_cast<size_t>(loc)]);

        std::shared_ptr<OmniActuators> actuators = f_.ConfigActuators.Get(name);
        // The left arm's actuators are kept under location 0 and the right arm's under 5.
        // ChangeOmniConfig reads them back with the same two numbers, so the two methods must keep
        // matching.
        for (int i = 0; i < kActuatorCount; ++i) {
            actuators->SetActuator(0, i, f_.LAActuators[static_cast<size_t>(i)]);
            actuators->SetActuator(5, i, f_.RAActuators[static_cast<size_t>(i)]);
        }

        // A fresh weapon store is filled from the live list. It only replaces the old store once
        // the layout has also been built without throwing.
        auto weapons = std::make_shared<OmniWeaponStorage>();
        weapons->ConfigName = name;
        StoreWeapons(f_.Weapons, *weapons);

        // The layout holds only what differs from the base chassis layout.
        const std::shared_ptr<const OmniCritLocationStorage> base = f_.OmniBaseSlots;
        // The new layout is built on top of the base layout pointer, which may be null.
        auto layout = std::make_shared<OmniCritLocationStorage>(base);
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const LocationSlots& grid = Slots(loc);
            // The base chassis slots 0 to baseLast (none: -1).
            const int baseLast = base && base->IsSized(loc) ? base->Slots(loc) : -1;
            // Example: if the base reports Slots(loc) = 11 (slots 0 to 11) and the grid has 12
            // slots, the sizes match. A null or unsized base leaves baseLast at -1 and sameSize
            // false.
            const bool sameSize = base && base->IsSized(loc) && baseLast == grid.SlotCount() - 1;
            CriticalLocation location;
            location.ConfigName = name;
            // SetSlots takes the last slot index, not the slot count, which is the same convention
            // as base->Slots.
            location.SetSlots(grid.SlotCount() - 1);
            for (int j = 0; j < grid.SlotCount(); ++j) {
                CriticalSlot slot;
                slot.Index = static_cast<qint16>(j);
                grid.GetCritData(j, slot.Text, slot.IsWeapon, slot.IsSpecial, slot.IsLocked, slot.IsActive,
                                 slot.IsArmored, slot.IsRearMounted, slot.IsSpread, slot.IsTurretMounted,
                                 slot.IsBaseArmored, slot.ItemID);
                // Only slots inside the base range are compared. With baseLast at -1 the null base
                // is never dereferenced. A slot equal to the base slot at the same index is left
                // out.
                const CriticalSlot* same = j <= baseLast ? base->GetSlot(loc, j) : nullptr;
                if (!same || *same != slot) location.Add(std::move(slot));
            }
            location.LocationIndex = static_cast<qint16>(loc);
            // A location is stored when its size differs from the base or any slot differs.
            // Example: a 12-slot location that matches the base in every slot is not stored at
            // all.
            if (!sameSize || location.HoldsSlots()) layout->Add(std::move(location));
        }
        layout->ConfigName = name;

        // Weapons and layout are replaced by the new objects, filed under the same name.
        f_.ConfigWeapons.Remove(name);
        f_.ConfigWeapons.Add(name, std::move(weapons));
        f_.ConfigSlots.Remove(name);
        f_.ConfigSlots.Add(name, std::move(layout));
    } catch (const std::exception& e) {
        ReportDesignError("Mech.SaveCurrentConfig", e);
        return false;
    }
    return true;
}

// Refuses the switch, changing nothing, when the name is unknown, not fully stored, past the
// history or SRM Artemis arrays, or when its layout would lose an item. Otherwise it optionally
// saves the current configuration and then loads the values, recomputing each tonnage right after
// its inputs. After that it loads history, CASE, actuators, the weapon list and the slots, updates
// the window, and recomputes weapon tonnage and heat.
bool Mech::ChangeOmniConfig(const QString& name, bool store) {
    const std::optional<qint16> found = FindOmniConfig(name);
    if (!found) return false;
    // The live configuration takes the stored spelling of its name, so that every lookup
    // (exact or not) finds it.
    const QString storedName = f_.ConfigNames[static_cast<size_t>(*found)];
    if (!HasStoredConfig(storedName)) return false;
    const size_t k = static_cast<size_t>(*found);
    // Only the history and SRM Artemis arrays are bounds-checked before the unchecked [] reads
    // below.
    if (k >= f_.ConfigHistory.size() || k >= f_.ConfigArtemisSRM.size()) return false;

    // A stored layout is laid into the design's slots: one that holds an item past the end of
    // a location (stored for a longer location than the design has) cannot be made live
    // without losing it, and is refused with nothing changed. Empty slots there are left out.
    {
        const std::shared_ptr<OmniCritLocationStorage> layout = f_.ConfigSlots.Get(storedName);
        for (int i = 0; i < OmniCritLocationStorage::kLocations; ++i) {
            if (!layout->IsSized(i)) continue;
            const int gridSlots = Slots(i).SlotCount();
            // The loop checks the slots from the grid's end up to the layout's last index.
            // Example: with a 12-slot grid (0 to 11) and a layout whose last index is 13, slots 12
            // and 13 are checked. An item in slot 12 is reported as slot 13 of a location of 12
            // slots.
            for (int j = gridSlots; j <= layout->Slots(i); ++j) {
                const CriticalSlot* slot = layout->GetSlot(i, j);
                if (!slot || !slot->HoldsItem()) continue;
                ReportError(QStringLiteral("Mech.ChangeOmniConfig"), true, true,
                            ErrorInfo{9, QStringLiteral("The configuration \"%1\" holds %2 in slot %3 of a "
                                                        "location of %4 slots.")
                                             .arg(storedName, slot->Text)
                                             .arg(j + 1)
                                             .arg(gridSlots)});
                return false;
            }
        }
    }

    // Saving comes after every check, so a refused switch writes nothing to storage. A failed save
    // stops the switch before any live value changes.
    if (store && !SaveCurrentConfig()) return false;

    // SaveCurrentConfig reads CurrentConfig, so the name may only change after the save above.
    f_.CurrentConfig = storedName;
    // The busy cursor lasts until the method returns.
    ScopedBusyCursor busyCursor;

    // Each value is set before the Calc that depends on it, for example Jumping before
    // CalcJumpJetTonnage.
    f_.Jumping = f_.ConfigJumping[k];
    CalcJumpJetTonnage();
    f_.HSCount = f_.ConfigHSCount[k];
    CalcHSTonnage();
    f_.PhysicalType = f_.ConfigPhysicalType[k];
    f_.LAPhysical = f_.ConfigLAPhysical[k];
    f_.RAPhysical = f_.ConfigRAPhysical[k];
    CalcPhysicalTonnage();
    f_.TargSysType = f_.ConfigTargSysType[k];
    CalcTargSysTonnage();
    f_.ArtemisLRM = f_.ConfigArtemisLRM[k];
    f_.ArtemisSRM = f_.ConfigArtemisSRM[k];
    CalcArtemisTonnage();

    // A configuration's own history text overrides the base chassis text.
    for (int i = 0; i < kHistoryTextCount; ++i) {
        const QString& own = f_.ConfigHistory[k].Texts[static_cast<size_t>(i)];
        f_.History.Texts[static_cast<size_t>(i)] =
            own.isEmpty() ? f_.OmniBaseHistory.Texts[static_cast<size_t>(i)] : own;
    }

    const std::shared_ptr<OmniCASE> cases = f_.ConfigCASE.Get(storedName);
    for (int loc = 0; loc < OmniCASE::kLocations; ++loc)
        f_.CASE[static_cast<size_t>(loc)] = static_cast<qint16>(cases->GetCASE(loc));
    CalcCASETonnage();

    const std::shared_ptr<OmniActuators> actuators = f_.ConfigActuators.Get(storedName);
    for (int i = 0; i < kActuatorCount; ++i) {
        f_.LAActuators[static_cast<size_t>(i)] = actuators->GetActuator(0, i);
        f_.RAActuators[static_cast<size_t>(i)] = actuators->GetActuator(5, i);
    }

    // The weapon list comes back in stored order, without free entries.
    const std::shared_ptr<OmniWeaponStorage> weapons = f_.ConfigWeapons.Get(storedName);
    const int count = weapons->WeaponCount();
    f_.Weapons.clear();
    // An empty stored list becomes one free entry, so the live list is never empty, the same as
    // after CompactWeaponList.
    if (count == 0) f_.Weapons.push_back(MountedWeapon::FreeEntry());
    // Stored weapon positions run from 1 to count.
    for (int position = 1; position <= count; ++position) {
        const OmniWeapon& stored = *weapons->GetWeapon(position);
        MountedWeapon entry;
        entry.WeaponDbIndex = stored.RefID;
        entry.InstanceID = stored.WeaponIndex;
        const int locations = stored.LocCount();
        if (locations == 0) {
            // A stored weapon with no locations becomes the single location -1, the same form
            // AddWeapon gives an unplaced weapon.
            entry.SetSingleLocation(-1);
        } else {
            entry.Locations.resize(locations);
            for (int i = 0; i < locations; ++i)
                entry.Locations.items[i] = static_cast<qint16>(stored.GetLoc(i));
        }
        entry.StartCrit = stored.StartCrit;
        entry.RearMounted = stored.RearMounted;
        entry.BaseOmni = stored.BaseOmni;
        entry.Allocated = stored.Allocated;
        entry.TurretMounted = stored.TurretMounted;
        entry.Spread = stored.Spread;
        entry.Manufacturer = stored.Manufacturer;
        entry.AmmoShots = stored.AmmoShots;
        f_.Weapons.push_back(std::move(entry));
    }

    // Every grid is reset first. Locations the layout reports as unsized, and slots it holds
    // nothing for, stay as reset.
    for (LocationSlots& grid : slots_) grid.ResetAllCrits();
    const std::shared_ptr<OmniCritLocationStorage> layout = f_.ConfigSlots.Get(storedName);
    for (int i = 0; i < OmniCritLocationStorage::kLocations; ++i) {
        if (!layout->IsSized(i)) continue;
        LocationSlots& grid = Slots(i);
        // The bound is both the layout's last index and the grid's size. Slots past the grid's end
        // were already checked above to hold nothing.
        for (int j = 0; j <= layout->Slots(i) && j < grid.SlotCount(); ++j) {
            const CriticalSlot* slot = layout->GetSlot(i, j);
            if (!slot) continue;
            // ChangeCrit is given the armored flag, and the per-slot setters below then set
            // armored, base-armored, spread, rear and turret from the stored slot.
            grid.ChangeCrit(slot->Text, j, slot->IsWeapon, slot->IsSpecial, slot->IsLocked, slot->IsActive,
                            slot->IsArmored, slot->ItemID);
            grid.SlotArmored(j, slot->IsArmored);
            grid.SlotBaseArmored(j, slot->IsBaseArmored);
            grid.SlotSpread(j, slot->IsSpread);
            grid.SlotRearMounted(j, slot->IsRearMounted);
            grid.SlotTurretMounted(j, slot->IsTurretMounted);
        }
        // LayingDone runs once per laid location, after all of its slots are set.
        grid.LayingDone();
    }

    OmniControlValues controls;
    controls.heatSinks = f_.HSCount;
    controls.jumpMP = f_.Jumping;
    controls.physicalType = f_.PhysicalType;
    controls.laPhysical = f_.LAPhysical;
    controls.raPhysical = f_.RAPhysical;
    controls.targSysType = f_.TargSysType;
    controls.artemisLRM = f_.ArtemisLRM;
    controls.artemisSRM = f_.ArtemisSRM;
    controls.laActuators = f_.LAActuators;
    controls.raActuators = f_.RAActuators;
    // The new values are shown only when a parent window exists; without one the design still
    // switches.
    if (MechWindow* window = ParentWindow()) window->ShowOmniControlValues(controls);

    // Weapon tonnage and heat are recomputed last, after both the list and the slots are in place.
    // The heat value written into the local is not used.
    CalcWeaponTonnage();
    qint16 heat = 0;
    CalcWeaponHeat(true, true, heat);
    return true;
}

// Searches the stored weapon lists of every configuration name, not the live list, so live changes
// not yet saved are not seen. Names without a weapon store are skipped.
bool Mech::TOmniWeaponPresent(qint16 weaponDbIndex) const {
    for (const QString& name : f_.ConfigNames) {
        const std::shared_ptr<OmniWeaponStorage> weapons = f_.ConfigWeapons.Find(name);
        if (!weapons) continue;
        for (int position = 1; position <= weapons->WeaponCount(); ++position)
            if (weapons->GetWeaponRef(position) == weaponDbIndex) return true;
    }
    return false;
}
