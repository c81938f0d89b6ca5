// Reading a locked OmniMech's block: the base chassis values and slots, the
// configurations (their slots, weapons and values) and the history texts merged from them.
#include <memory>
#include <utility>

#include "MechBodyParser_p.h"
#include "common/TextHelpers.h"

namespace mechread {

// Smallest disk size of one OmniMech configuration with every list empty.
constexpr int kMinConfigSizeV2 =
    kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16 + 2 + 4 + HistoryRecord::kMinDiskSize + 2;
// Version 1 leaves out the trailing terms of the version-2 size. These match the values that
// readConfigurations reads only when the body is not version 1.
constexpr int kMinConfigSizeV1 = kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16;

// The order of reads follows the file: base weapons and values, base history (from version 2 on),
// CASE, actuators, then base slots and configurations. The configurations need baseLast_ and
// baseRaw_ from the base slots.
void BodyParser::readOmniBlock() {
    readWeaponList(f_.OmniBaseWeapons, "base chassis weapon list");
    rd(f_.OmniBaseHSCount);
    rd(f_.OmniBaseJumping);
    rdE(f_.OmniBasePhysicalType);
    rd(f_.OmniBaseLAPhysical);
    rd(f_.OmniBaseRAPhysical);
    rdE(f_.OmniBaseTargSysType);
    rdE(f_.OmniBaseArtemisLRM);
    rdE(f_.OmniBaseArtemisSRM);
    if (!v1_) readHistory(f_.OmniBaseHistory);
    rdArrayE(f_.OmniBaseCASE);
    // Left and right arm actuators alternate per index.
    for (int i = 0; i < kActuatorCount; ++i) {
        rd(f_.OmniBaseLAActuators[size_t(i)]);
        rd(f_.OmniBaseRAActuators[size_t(i)]);
    }
    // Ranges are checked after all base values are read. inRange records a failure, and the check
    // below stops the read there.
    inRange(f_.OmniBasePhysicalType, 0, 4, "base chassis physical weapon");
    inRange(f_.OmniBaseTargSysType, 0, 8, "base chassis targeting system");
    inRange(f_.OmniBaseArtemisLRM, 0, 2, "base chassis Artemis type");
    inRange(f_.OmniBaseArtemisSRM, 0, 2, "base chassis Artemis type");
    inRange(f_.OmniBaseCASE, 0, 2, "base chassis CASE type");
    if (failed()) return;
    readBaseSlots();
    if (failed()) return;
    readConfigurations();
}

void BodyParser::readBaseSlots() {
    // When only checking (build_ false), no storage is made, but every record is still validated.
    auto store = build_ ? std::make_shared<OmniCritLocationStorage>() : nullptr;
    if (store) store->ConfigName = QStringLiteral("Base");
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const qint16 last = r_.readInt16();
        if (failed()) return;
        // A last index of -1 is a location with no slots. The upper bound is that location's slot
        // count in the file.
        if (last < -1 || last >= MechFileSlotCount(loc))
            return fail(
                QStringLiteral("base chassis location %1 with last slot index %2").arg(loc).arg(last));
        CriticalLocation location;
        location.SetSlots(last);
        if (build_) location.Reserve(last + 1);
        // filled_ marks which indexes the check-only read saw.
        filled_.assign(size_t(last + 1), false);
        // An entry per slot of the location from the start, not grown record by record.
        std::vector<RawRecord>& raw = baseRaw_[size_t(loc)];
        raw.assign(size_t(last + 1), RawRecord{});
        if (!readStoredSlots(last + 1, last, location, "base chassis slot list", raw, true)) return;
        // The configurations compare their records with the base chassis slots; the
        // slots stay where they are when the location moves into the store.
        for (int i = 0; i <= last; ++i) {
            const CriticalSlot* slot = build_ ? location.GetSlot(i) : nullptr;
            // Every index from 0 to last must be present. For example, with last 2 and records at
            // indexes 0, 0 and 2, slot 1 is missing and the read fails.
            if (build_ ? !slot : !filled_[size_t(i)])
                return fail(QStringLiteral("base chassis location %1 has no slot %2").arg(loc).arg(i));
            raw[size_t(i)].slot = slot;
        }
        // baseLast_ bounds the configuration slot lists of this location.
        baseLast_[size_t(loc)] = last;
        if (!build_) continue;
        location.ConfigName = QStringLiteral("Base");
        location.LocationIndex = qint16(loc);
        // The run lets skipBaseRun pass over an identical configuration location in one
        // comparison.
        baseRun_[size_t(loc)] = RunOf(raw);
        store->Add(std::move(location));
    }
    // The store is published only after every location has been read. An early return leaves
    // OmniBaseSlots as it was.
    if (build_) f_.OmniBaseSlots = store;
}

void BodyParser::readConfigurations() {
    const qint16 last = r_.readInt16();
    if (failed()) return;
    // A negative last index means no configurations. ConfigNames then holds one empty name, which
    // mergeOmniHistory and CurrentConfigStored treat as none.
    if (last < 0) {
        f_.ConfigNames.assign(1, QString());
        return;
    }
    const int count = last + 1;
    // The whole list's smallest size is checked against the remaining data before anything is
    // reserved.
    if (!fits(count, v1_ ? kMinConfigSizeV1 : kMinConfigSizeV2, "configuration list")) return;
    std::vector<QString> names;
    names.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const QString name = TrimBlanks(r_.readFixedText(kConfigNameWidth));
        if (failed()) return;
        for (const QString& earlier : names) {
            // Names are compared without case, so "Prime" and "PRIME" are rejected as a repeat.
            if (earlier.compare(name, Qt::CaseInsensitive) == 0)
                return fail(QStringLiteral("configuration name \"%1\" occurs twice").arg(name));
        }
        names.push_back(name);
    }
    f_.ConfigNames = names;
    if (build_) {
        f_.ConfigSlots.Reserve(count);
        f_.ConfigWeapons.Reserve(count);
        f_.ConfigCASE.Reserve(count);
        f_.ConfigActuators.Reserve(count);
    }

    // Slots: a configuration holds those that differ from the base chassis slots. A
    // location without such a slot is not held: it reads as the base chassis location.
    for (int k = 0; k < count; ++k) {
        // Each configuration's store starts from the base slots. A location the configuration does
        // not hold reads as the base chassis location.
        auto store = build_ ? std::make_shared<OmniCritLocationStorage>(f_.OmniBaseSlots) : nullptr;
        if (store) store->ConfigName = names[size_t(k)];
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const int upper = baseLast_[size_t(loc)];
            CriticalLocation own;
            own.SetSlots(upper);
            const qint16 lastDiff = r_.readInt16();
            if (failed()) return;
            // The last index may run from -1 (no records) up to the base chassis location's last
            // index.
            if (lastDiff < -1 || lastDiff > upper)
                return fail(
                    QStringLiteral("configuration slot list with last index %1 in body location %2")
                        .arg(lastDiff)
                        .arg(loc));
            if (build_ && skipBaseRun(loc, lastDiff + 1)) continue;
            if (!readStoredSlots(lastDiff + 1, upper, own, "configuration slot list", baseRaw_[size_t(loc)],
                                 false))
                return;
            // Only locations that received a slot differing from the base are added.
            if (!build_ || !own.HoldsSlots()) continue;
            own.ConfigName = names[size_t(k)];
            own.LocationIndex = qint16(loc);
            store->Add(std::move(own));
        }
        if (store) f_.ConfigSlots.Add(names[size_t(k)], store);
    }

    // Weapons: a count, not a last index; 0 or less is none.
    for (int k = 0; k < count; ++k) {
        // Weapons are stored as a count. A negative count reserves nothing, and the loop does not
        // run.
        const qint16 n = r_.readInt16();
        if (failed()) return;
        if (!fits(qMax<qint16>(n, 0), MinWeaponSize(layout_), "configuration weapon list")) return;
        // Instance numbers must be unique within one configuration only, so the seen set is
        // cleared for each one.
        tables_->forgetInstances();
        // Each instance number once per configuration.
        const auto noteInstance = [&](qint16 instance, qsizetype weaponAt) {
            if (!tables_->noteInstance(instance)) {
                r_.failAt(weaponAt + 2, QStringLiteral("configuration \"%1\" holds weapon instance %2 twice")
                                            .arg(names[size_t(k)])
                                            .arg(instance));
                return false;
            }
            return true;
        };
        std::shared_ptr<OmniWeaponStorage> store;
        // All of a configuration's weapons share one vector. Each pointer made with the shared_ptr
        // aliasing constructor keeps the whole block alive, so one allocation serves them all.
        std::shared_ptr<std::vector<OmniWeapon>> block;
        if (build_) {
            store = std::make_shared<OmniWeaponStorage>();
            store->ConfigName = names[size_t(k)];
            store->Reserve(qMax<qint16>(n, 0));
            block = std::make_shared<std::vector<OmniWeapon>>(size_t(qMax<qint16>(n, 0)));
        }
        for (int i = 0; i < n; ++i) {
            const qsizetype weaponAt = r_.position();
            qint16 instance = 0;
            // passWeapon checks a weapon from its bytes. When it declines, the full read below
            // runs instead.
            if (!build_ && passWeapon(instance)) {
                // Checked from its bytes: no weapon value is made.
                if (!noteInstance(instance, weaponAt)) return;
                continue;
            }
            if (build_ && skimStoredWeapon((*block)[size_t(i)], instance)) {
                if (!noteInstance(instance, weaponAt)) return;
                store->AddNew(std::shared_ptr<OmniWeapon>(block, &(*block)[size_t(i)]));
                continue;
            }
            // This fallback reads the weapon in full and copies its values into the stored weapon.
            MountedWeapon w;
            if (!readWeapon(w, "configuration weapon list")) return;
            if (!noteInstance(w.InstanceID, weaponAt)) return;
            if (!build_) continue;
            std::shared_ptr<OmniWeapon> stored(block, &(*block)[size_t(i)]);
            stored->RefID = w.WeaponDbIndex;
            stored->WeaponIndex = w.InstanceID;
            stored->StartCrit = w.StartCrit;
            stored->Allocated = w.Allocated;
            stored->BaseOmni = w.BaseOmni;
            stored->RearMounted = w.RearMounted;
            stored->TurretMounted = w.TurretMounted;
            stored->Spread = w.Spread;
            stored->Manufacturer = w.Manufacturer;
            stored->AmmoShots = w.AmmoShots;
            for (qint16 loc : std::as_const(w.Locations.items)) stored->AddLoc(loc);
            store->AddNew(std::move(stored));  // its instance number was found new above
        }
        if (build_) f_.ConfigWeapons.Add(names[size_t(k)], std::move(store));
    }

    // Every per-configuration vector is sized to count before reading. Version 1 leaves BV, cost,
    // weapon heat and history at zero or empty.
    const size_t size = size_t(count);
    f_.ConfigHSCount.assign(size, 0);
    f_.ConfigJumping.assign(size, 0);
    f_.ConfigPhysicalType.assign(size, 0);
    f_.ConfigLAPhysical.assign(size, false);
    f_.ConfigRAPhysical.assign(size, false);
    f_.ConfigTargSysType.assign(size, 0);
    f_.ConfigArtemisLRM.assign(size, 0);
    f_.ConfigArtemisSRM.assign(size, 0);
    f_.ConfigBV.assign(size, 0);
    f_.ConfigCost.assign(size, 0);
    f_.ConfigWeaponHeat.assign(size, 0);
    f_.ConfigHistory.assign(size, HistoryRecord{});
    // Values are stored column by column: every configuration's heat sink count, then every
    // jumping value, and so on.
    for (size_t k = 0; k < size; ++k) rd(f_.ConfigHSCount[k]);
    for (size_t k = 0; k < size; ++k) rd(f_.ConfigJumping[k]);
    for (size_t k = 0; k < size; ++k) {
        rdE(f_.ConfigPhysicalType[k]);
        // Each physical weapon type is followed by its two arm flags.
        f_.ConfigLAPhysical[k] = flag();
        f_.ConfigRAPhysical[k] = flag();
    }
    for (size_t k = 0; k < size; ++k) rdE(f_.ConfigTargSysType[k]);
    for (size_t k = 0; k < size; ++k) {
        rdE(f_.ConfigArtemisLRM[k]);
        rdE(f_.ConfigArtemisSRM[k]);
    }
    for (size_t k = 0; k < size; ++k) {
        inRange(f_.ConfigPhysicalType[k], 0, 4, "configuration physical weapon");
        inRange(f_.ConfigTargSysType[k], 0, 8, "configuration targeting system");
        inRange(f_.ConfigArtemisLRM[k], 0, 2, "configuration Artemis type");
        inRange(f_.ConfigArtemisSRM[k], 0, 2, "configuration Artemis type");
    }
    // Each configuration holds OmniCASE::kLocations CASE values, each checked to lie in 0–2.
    for (size_t k = 0; k < size; ++k) {
        OmniCASE cases;
        for (int loc = 0; loc < OmniCASE::kLocations; ++loc) {
            const qint16 value = r_.readInt16();
            inRange(value, 0, 2, "configuration CASE type");
            cases.Add(loc, value);
        }
        if (failed()) return;
        if (!build_) continue;
        cases.ConfigName = names[k];
        f_.ConfigCASE.Add(names[k], std::make_shared<OmniCASE>(std::move(cases)));
    }
    for (size_t k = 0; k < size; ++k) {
        OmniActuators actuators;
        // Two flags per actuator index are read, in this order. When only checking, they are still
        // read so the position advances.
        for (int i = 0; i < kActuatorCount; ++i) {
            actuators.SetActuator(0, i, flag());
            actuators.SetActuator(5, i, flag());
        }
        if (!build_) continue;
        actuators.ConfigName = names[k];
        f_.ConfigActuators.Add(names[k], std::make_shared<OmniActuators>(std::move(actuators)));
    }
    // A version-1 body ends here. Its BV and cost are recalculated later by the version-1 reader.
    if (v1_) return;
    for (size_t k = 0; k < size; ++k) rd(f_.ConfigBV[k]);
    for (size_t k = 0; k < size; ++k) rd(f_.ConfigCost[k]);
    for (size_t k = 0; k < size; ++k) readHistory(f_.ConfigHistory[k]);
    for (size_t k = 0; k < size; ++k) rd(f_.ConfigWeaponHeat[k]);
}

// The file holds a locked OmniMech's own texts empty: each text comes from the current
// configuration where it has one, else from the base chassis.
void BodyParser::mergeOmniHistory() {
    // Only a locked OmniMech takes its texts from the stored histories.
    if (!(f_.IsOmniMech && f_.OmniBaseLocked)) return;
    // Configuration texts are used only when real names exist and every name has a history entry.
    const bool hasConfigs = !f_.ConfigNames.empty() && !f_.ConfigNames.front().isEmpty() &&
                            f_.ConfigHistory.size() == f_.ConfigNames.size();
    // The name match here is case-sensitive. When CurrentConfig matches no name, the first
    // configuration is used.
    size_t current = 0;
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
        if (f_.ConfigNames[i] == f_.CurrentConfig) {
            current = i;
            break;
        }
    }
    for (int i = 0; i < kHistoryTextCount; ++i) {
        const QString* text = &f_.OmniBaseHistory.Texts[size_t(i)];
        // A text comes from the current configuration where it is not empty, and from the base
        // chassis otherwise. For example, an empty configuration text 2 takes the base chassis
        // text 2.
        if (hasConfigs && !f_.ConfigHistory[current].Texts[size_t(i)].isEmpty())
            text = &f_.ConfigHistory[current].Texts[size_t(i)];
        f_.History.Texts[size_t(i)] = *text;
    }
}

}  // namespace mechread
