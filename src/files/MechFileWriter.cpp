#include "files/MechFileWriter.h"

#include <array>

#include "design/LocationSlots.h"
#include "design/Mech.h"
#include "files/MechFileFormat.h"
#include "rules/SaveCodes.h"
#include "rules/WeaponRecord.h"

namespace {

// The stored item number of a slot: a weapon slot names its weapon by instance number and
// stores that weapon's database index (-1 when no weapon has that instance number); any
// other slot stores the number of its item code, -1 for none.
template <typename FindWeapon>
qint16 ItemIndexOf(bool isWeapon, const QString& itemID, FindWeapon findWeapon) {
    if (itemID == kNoItemID) return -1;  // an empty slot or a fixed part: most slots of a file
    if (!isWeapon) return gConvertSaveNameToIdx(itemID, false);
    bool ok = false;
    const int instance = itemID.toInt(&ok);
    if (!ok || instance < -32768 || instance > 32767) return -1;
    return findWeapon(qint16(instance));
}

// The caption is kept only where it cannot be rebuilt from the item number, and an empty
// slot stores no caption: a slot without item number that is not occupied reads back as
// "Roll Again" whatever caption it had, so none is written for it.
void FinishRecord(CritSlotRecord& rec) {
    if (rec.ItemIndex != -1 || !rec.IsActive || rec.Text == kRollAgain) rec.Text.clear();
}

class FileWriter {
public:
    FileWriter(Mech& mech, BinaryWriter& w) : m_(mech), f_(mech.Fields()), w_(w) {}

    void Write() {
        const bool omniLocked = f_.IsOmniMech && f_.OmniBaseLocked;

        std::vector<qint16> extraIndexes;
        std::vector<WeaponRecord> extraRecords;
        const qint16 extraCount = m_.TGetExtraWeaponRecords(extraIndexes, extraRecords);

        // Room for a typical file (about 3 KB, and 3 KB more per OmniMech configuration), so
        // that it is written without regrowing; a larger one grows by doubling.
        const qsizetype configs = omniLocked ? qsizetype(f_.ConfigNames.size()) : 0;
        w_.data().reserve(w_.size() + 4096 + 3072 * configs);
        w_.writeHeader(QString::fromLatin1(kMechFileHeader), kMechFileHeaderWidth, kMechFileVersion);
        w_.writeInt16(extraCount);
        w_.write(f_.MechName);
        w_.write(f_.MechModel);
        w_.write(f_.CurrentConfig);
        writeDesignValues();

        if (omniLocked) {
            // The texts of a locked OmniMech live per configuration.
            HistoryRecord history = f_.History;
            for (QString& text : history.Texts) text.clear();
            w_.write(history);
        } else {
            w_.write(f_.History);
        }

        for (int i = 0; i < 5; ++i) w_.writeInt16(0);
        w_.writeInt16(kWeaponRecordFormat);
        for (int i = 0; i < 14; ++i) w_.writeInt16(0);
        w_.writeFixedArray(f_.PatchworkTypes);
        w_.writeFixedArray(f_.LAActuators);
        w_.writeFixedArray(f_.RAActuators);

        m_.CompactWeaponList();
        writeWeaponList(f_.Weapons);
        w_.writeFixedArray(f_.Armor);
        writeDesignSlots();
        w_.writeFixedArray(f_.CASE);
        if (omniLocked) writeOmniBlock();
        if (!w_.ok()) throw MechWriteError(w_.errorText().toStdString());
    }

private:
    void writeDesignValues() {
        w_.write(f_.Tonnage);
        w_.write(f_.TotalTonnage);
        w_.write(f_.FreeTonnage);
        w_.write(f_.Walking);
        w_.write(f_.Running);
        w_.write(f_.Sprinting);
        w_.write(f_.Jumping);
        w_.write(f_.TechBase);
        w_.write(f_.TechLevel);
        w_.write(f_.MechMoveType);
        w_.write(f_.EngineType);
        w_.write(f_.CockpitType);
        w_.write(f_.TargSysType);
        w_.write(f_.ArmorType);
        w_.write(f_.ISType);
        w_.write(f_.HSType);
        w_.write(f_.GyroType);
        w_.write(f_.JumpJetType);
        w_.write(f_.SpareWord1);
        w_.write(f_.SpareWord2);
        w_.write(f_.TSM);
        w_.write(f_.MASC);
        w_.write(f_.Supercharger);
        w_.write(f_.NullSigSys);
        w_.write(f_.TCSize);
        w_.write(f_.MASCSize);
        w_.write(f_.HSInEngine);
        w_.write(f_.HSCount);
        w_.write(f_.LimitCrits);
        w_.write(f_.SuperchargerLoc);
        w_.write(f_.PhysicalType);
        w_.write(f_.LAPhysical);
        w_.write(f_.RAPhysical);
        w_.write(f_.ArmorPoints);
        w_.write(f_.ArmorFree);
        w_.write(f_.MaxHeat);
        w_.write(f_.WeaponHeat);
        w_.write(f_.TotalCost);
        w_.write(f_.BattleValue);
        w_.write(f_.EngineRating);
        w_.write(f_.EngineTonnage);
        w_.write(f_.CockpitTonnage);
        w_.write(f_.TargSysTonnage);
        w_.write(f_.WeaponTonnage);
        w_.write(f_.ArmorTonnage);
        w_.write(f_.ISTonnage);
        w_.write(f_.JumpJetTonnage);
        w_.write(f_.GyroTonnage);
        w_.write(f_.HSTonnage);
        w_.write(f_.MASCTonnage);
        w_.write(f_.ArmoredCompTonnage);
        w_.write(f_.CASETonnage);
        w_.write(f_.LAMTonnage);
        w_.write(f_.PhysicalTonnage);
        w_.write(f_.SuperchargerTonnage);
        w_.write(f_.PodTonnage);
        w_.write(f_.PowerAmpTonnage);
        w_.write(f_.OmniBaseLocked);
        w_.write(f_.ArtemisSRM);
        w_.write(f_.ArtemisLRM);
        w_.write(f_.ArtemisTonnage);
        w_.write(f_.LTTurret);
        w_.write(f_.RTTurret);
        w_.write(f_.HTurret);
        w_.write(f_.LTTurretTonnage);
        w_.write(f_.RTTurretTonnage);
        w_.write(f_.HTurretTonnage);
        w_.write(f_.Armless);
        w_.write(f_.FractionalAccounting);
        w_.writeInt16(m_.MechMod());
        w_.write(f_.PatchworkHardend);
    }

    // Last index (-1 when the first entry is free), then the entries.
    void writeWeaponList(const std::vector<MountedWeapon>& list) {
        if (list.empty() || list.front().IsFree()) {
            w_.writeInt16(-1);
            return;
        }
        if (list.size() > 32767) throw MechWriteError("The weapon list is too long to store");
        w_.writeInt16(qint16(list.size() - 1));
        for (const MountedWeapon& weapon : list) w_.write(weapon);
    }

    qint16 designWeaponIndex(qint16 instance) const {
        for (const MountedWeapon& w : f_.Weapons) {
            if (!w.IsFree() && w.InstanceID == instance) return w.WeaponDbIndex;
        }
        return -1;
    }

    CritSlotRecord recordOf(const CriticalSlot& slot, qint16 index, qint16 location,
                            const OmniWeaponStorage* configWeapons) const {
        CritSlotRecord rec;
        rec.Text = slot.Text;
        rec.Index = index;
        rec.Location = location;
        rec.IsWeapon = slot.IsWeapon;
        rec.IsSpecial = slot.IsSpecial;
        rec.IsLocked = slot.IsLocked;
        rec.IsActive = slot.IsActive;
        rec.IsArmored = slot.IsArmored;
        rec.IsBaseArmored = slot.IsBaseArmored;
        rec.IsRearMounted = slot.IsRearMounted;
        rec.IsSpread = slot.IsSpread;
        rec.IsTurretMounted = slot.IsTurretMounted;
        rec.ItemID = slot.ItemID;
        rec.ItemIndex = ItemIndexOf(slot.IsWeapon, slot.ItemID, [&](qint16 instance) -> qint16 {
            if (!configWeapons) return designWeaponIndex(instance);
            for (int n = 1; n <= configWeapons->WeaponCount(); ++n) {
                const OmniWeapon& w = configWeapons->WeaponAt(n);
                if (w.WeaponIndex == instance) return w.RefID;
            }
            return qint16(-1);
        });
        FinishRecord(rec);
        return rec;
    }

    void writeDesignSlots() {
        std::vector<CritSlotRecord> records;
        records.reserve(size_t(MechFileTotalSlotCount()));
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const LocationSlots& grid = m_.Slots(loc);
            for (int i = 0; i < grid.SlotCount(); ++i) {
                const LocCriticalSlot* slot = grid.SlotAt(i);
                if (!slot)
                    throw MechWriteError(QStringLiteral("Slot %1 of body location %2 holds nothing")
                                             .arg(i)
                                             .arg(loc)
                                             .toStdString());
                CritSlotRecord rec;
                rec.Text = slot->Text;
                rec.Index = qint16(i);
                rec.Location = qint16(loc);
                rec.IsWeapon = slot->IsWeapon;
                rec.IsSpecial = slot->IsSpecial;
                rec.IsLocked = slot->IsLocked;
                rec.IsActive = slot->IsActive;
                rec.IsArmored = slot->IsArmored;
                rec.IsBaseArmored = slot->IsBaseArmored;
                rec.IsRearMounted = slot->IsRearMounted;
                rec.IsSpread = slot->IsSpread;
                rec.IsTurretMounted = slot->IsTurretMounted;
                rec.ItemID = slot->ItemID;
                rec.ItemIndex = ItemIndexOf(slot->IsWeapon, slot->ItemID,
                                            [this](qint16 instance) { return designWeaponIndex(instance); });
                FinishRecord(rec);
                records.push_back(std::move(rec));
            }
        }
        w_.writeInt16(qint16(records.size() - 1));
        for (const CritSlotRecord& rec : records) w_.write(rec);
    }

    static const CriticalSlot& slotOf(const OmniCritLocationStorage& store, int loc, int index) {
        const CriticalSlot* slot = store.GetSlot(loc, index);
        if (!slot) throw MechWriteError("A stored OmniMech slot holds nothing");
        return *slot;
    }

    // The upper slot index of a stored location.
    static int lastOf(const OmniCritLocationStorage& store, int loc) {
        if (!store.HasLoc(loc)) throw MechWriteError("A stored OmniMech location is missing");
        return store.Slots(loc);
    }

    void writeOmniBlock() {
        writeWeaponList(f_.OmniBaseWeapons);
        w_.write(f_.OmniBaseHSCount);
        w_.write(f_.OmniBaseJumping);
        w_.write(f_.OmniBasePhysicalType);
        w_.write(f_.OmniBaseLAPhysical);
        w_.write(f_.OmniBaseRAPhysical);
        w_.write(f_.OmniBaseTargSysType);
        w_.write(f_.OmniBaseArtemisLRM);
        w_.write(f_.OmniBaseArtemisSRM);
        w_.write(f_.OmniBaseHistory);
        w_.writeFixedArray(f_.OmniBaseCASE);
        for (int i = 0; i < kActuatorCount; ++i) {
            w_.write(bool(f_.OmniBaseLAActuators[size_t(i)]));
            w_.write(bool(f_.OmniBaseRAActuators[size_t(i)]));
        }

        if (!f_.OmniBaseSlots) throw MechWriteError("The OmniMech base chassis has no stored slots");
        const OmniCritLocationStorage& base = *f_.OmniBaseSlots;
        // The base chassis slots of each location, from baseFirst[loc] on: every
        // configuration compares its slots with them.
        std::vector<const CriticalSlot*> baseSlots;
        baseSlots.reserve(size_t(MechFileTotalSlotCount()));
        std::array<size_t, kCritLocationCount + 1> baseFirst{};
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const int last = lastOf(base, loc);
            baseFirst[size_t(loc)] = baseSlots.size();
            w_.writeInt16(qint16(last));
            for (int i = 0; i <= last; ++i) {
                const CriticalSlot& slot = slotOf(base, loc, i);
                baseSlots.push_back(&slot);
                w_.write(recordOf(slot, qint16(i), qint16(loc), nullptr));
            }
        }
        baseFirst[kCritLocationCount] = baseSlots.size();

        const std::vector<QString>& names = f_.ConfigNames;
        if (names.empty() || names.front().isEmpty()) {
            w_.writeInt16(-1);
            return;
        }
        const size_t count = names.size();
        w_.writeInt16(qint16(count - 1));
        for (const QString& name : names) w_.writeFixedText(name, kConfigNameWidth);

        std::vector<CritSlotRecord> selected;
        for (const QString& name : names) {
            const std::shared_ptr<OmniCritLocationStorage> store = f_.ConfigSlots.Get(name);
            const std::shared_ptr<OmniWeaponStorage> weapons = f_.ConfigWeapons.Get(name);
            for (int loc = 0; loc < kCritLocationCount; ++loc) {
                const int last = lastOf(*store, loc);
                const size_t first = baseFirst[size_t(loc)];
                const size_t baseCount = baseFirst[size_t(loc) + 1] - first;
                selected.clear();
                for (int i = 0; i <= last; ++i) {
                    const CriticalSlot& slot = slotOf(*store, loc, i);
                    const CriticalSlot* baseSlot =
                        size_t(i) < baseCount ? baseSlots[first + size_t(i)] : nullptr;
                    // Where the configuration reads the base chassis slot itself, only a slot
                    // that is not a base chassis item differs (as Differs finds).
                    if (&slot == baseSlot ? slot.IsLocked : !Differs(slot, baseSlot, base, loc, i)) continue;
                    selected.push_back(recordOf(slot, slot.Index, qint16(loc), weapons.get()));
                }
                w_.writeInt16(qint16(selected.size()) - 1);
                for (const CritSlotRecord& rec : selected) w_.write(rec);
            }
        }

        for (const QString& name : names) {
            const std::shared_ptr<OmniWeaponStorage> weapons = f_.ConfigWeapons.Get(name);
            const int n = weapons->WeaponCount();
            w_.writeInt16(qint16(n));
            for (int i = 1; i <= n; ++i) w_.write(ToMountedWeapon(weapons->WeaponAt(i)));
        }

        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigHSCount.at(k));
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigJumping.at(k));
        for (size_t k = 0; k < count; ++k) {
            w_.write(f_.ConfigPhysicalType.at(k));
            w_.write(bool(f_.ConfigLAPhysical.at(k)));
            w_.write(bool(f_.ConfigRAPhysical.at(k)));
        }
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigTargSysType.at(k));
        for (size_t k = 0; k < count; ++k) {
            w_.write(f_.ConfigArtemisLRM.at(k));
            w_.write(f_.ConfigArtemisSRM.at(k));
        }
        for (const QString& name : names) {
            const std::shared_ptr<OmniCASE> cases = f_.ConfigCASE.Get(name);
            for (int loc = 0; loc < OmniCASE::kLocations; ++loc) w_.writeInt16(qint16(cases->GetCASE(loc)));
        }
        for (const QString& name : names) {
            const std::shared_ptr<OmniActuators> actuators = f_.ConfigActuators.Get(name);
            for (int i = 0; i < kActuatorCount; ++i) {
                w_.write(actuators->GetActuator(0, i));
                w_.write(actuators->GetActuator(5, i));
            }
        }
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigBV.at(k));
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigCost.at(k));
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigHistory.at(k));
        for (size_t k = 0; k < count; ++k) w_.write(f_.ConfigWeaponHeat.at(k));
    }

    // A configuration stores the slots that differ from the base chassis: every slot that is
    // not a base chassis item, a base chassis position that the configuration holds with
    // another item or other flags, and a base chassis item that the configuration armors
    // (unless the base chassis armors it already). What is not stored reads back as the base
    // chassis slot, so a slot is left out only where it is that slot. (A configuration keeps
    // the base chassis items as they are, so the item and flag test finds nothing in what
    // the program builds; it keeps a file's odd configuration slot from turning into the
    // base chassis slot when the file is saved.) `baseSlot` is the base chassis slot
    // where the caller has it at hand, else null and it is looked up.
    static bool Differs(const CriticalSlot& slot, const CriticalSlot* baseSlot,
                        const OmniCritLocationStorage& base, int loc, int index) {
        if (!slot.IsLocked) return true;
        const CriticalSlot* found = baseSlot ? baseSlot : base.GetSlot(loc, index);
        if (!found || !found->IsLocked) return true;  // not a base chassis item
        const CriticalSlot& own = *found;
        if (slot.ItemID != own.ItemID || slot.IsWeapon != own.IsWeapon || slot.IsSpecial != own.IsSpecial ||
            slot.IsActive != own.IsActive || slot.IsRearMounted != own.IsRearMounted ||
            slot.IsSpread != own.IsSpread || slot.IsTurretMounted != own.IsTurretMounted)
            return true;
        if (own.IsBaseArmored) return false;
        return slot.IsArmored != own.IsArmored;
    }

    static MountedWeapon ToMountedWeapon(const OmniWeapon& stored) {
        MountedWeapon w;
        w.WeaponDbIndex = stored.RefID;
        w.InstanceID = stored.WeaponIndex;
        const int locations = stored.LocCount();
        if (locations == 0) {
            w.SetSingleLocation(-1);
        } else {
            w.Locations.resize(locations);
            for (int i = 0; i < locations; ++i) w.Locations.items[i] = qint16(stored.GetLoc(i));
        }
        w.StartCrit = stored.StartCrit;
        w.RearMounted = stored.RearMounted;
        w.BaseOmni = stored.BaseOmni;
        w.Allocated = stored.Allocated;
        w.TurretMounted = stored.TurretMounted;
        w.Spread = stored.Spread;
        w.Manufacturer = stored.Manufacturer;
        w.AmmoShots = stored.AmmoShots;
        return w;
    }

    Mech& m_;
    MechFields& f_;
    BinaryWriter& w_;
};

}  // namespace

void WriteMechFile(Mech& mech, BinaryWriter& writer) { FileWriter(mech, writer).Write(); }
