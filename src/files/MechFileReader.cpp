#include "files/MechFileReader.h"

#include <memory>

#include "design/Mech.h"
#include "design/MechWindow.h"
#include "design/LocCriticalSlot.h"
#include "rules/SaveCodes.h"
#include "rules/WeaponDatabase.h"

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

namespace {

// How the weapon-list records of a file are laid out.
enum class WeaponLayout {
    Current,   // WeaponRecordFormat 3
    Older,     // WeaponRecordFormat 2 (and 0): no shots, no reserved bytes
    Version1,  // version-1 file: no manufacturer either, old item numbering
};

int MinWeaponSize(WeaponLayout layout) {
    switch (layout) {
        case WeaponLayout::Current:
            return kWeaponRecordMinSize3;
        case WeaponLayout::Older:
            return kWeaponRecordMinSize2;
        case WeaponLayout::Version1:
            break;
    }
    return kWeaponRecordMinSizeV1;
}

// Smallest disk size of one OmniMech configuration with every list empty.
constexpr int kMinConfigSizeV2 = kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16 + 2 + 4 +
                                 HistoryRecord::kMinDiskSize + 2;
constexpr int kMinConfigSizeV1 = kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16;

class BodyParser {
public:
    BodyParser(BinaryReader& reader, MechFileContent& content, bool version1)
        : r_(reader), f_(content.fields), slots_(content.designSlots), v1_(version1) {}

    void ParseV2() {
        skipExtraWeaponDefinitions();
        if (failed()) return;
        f_.SavedVersion = kMechFileVersion;
        r_.read(f_.MechName);
        r_.read(f_.MechModel);
        r_.read(f_.CurrentConfig);
        readDesignValues();
        const qint16 mod = r_.readInt16();
        if (mod == 1) f_.IsLAM = true;
        if (mod == 2) f_.IsOmniMech = true;
        if (mod == 3) f_.IsUtility = true;
        r_.read(f_.PatchworkHardend);
        r_.read(f_.History);
        for (int i = 0; i < 5; ++i) r_.readInt16();
        qint16 format = r_.readInt16();
        for (int i = 0; i < 14; ++i) r_.readInt16();
        if (failed()) return;
        if (format == 0) format = 2;
        if (format == 3)
            layout_ = WeaponLayout::Current;
        else if (format == 2)
            layout_ = WeaponLayout::Older;
        else
            return fail(QStringLiteral("unknown weapon record format %1").arg(format));
        r_.readFixedArray(f_.PatchworkTypes);
        r_.readFixedArray(f_.LAActuators);
        r_.readFixedArray(f_.RAActuators);
        readWeaponList(f_.Weapons, "weapon list");
        r_.readFixedArray(f_.Armor);
        readDesignSlots();
        r_.readFixedArray(f_.CASE);
        if (failed()) return;
        if (f_.IsOmniMech && f_.OmniBaseLocked) readOmniBlock();
        if (failed()) return;
        mergeOmniHistory();
    }

    void ParseV1() {
        layout_ = WeaponLayout::Version1;
        r_.read(f_.MechName);
        r_.read(f_.MechModel);
        r_.read(f_.HistoryFile);
        r_.read(f_.CurrentConfig);
        readDesignValues();
        if (failed()) return;
        // The old movement type carried the land-air and OmniMech designs.
        if (f_.MechMoveType == 2) {
            f_.MechMoveType = 0;
            f_.IsLAM = true;
        } else if (f_.MechMoveType == 3) {
            f_.MechMoveType = 0;
            f_.IsOmniMech = true;
        }
        r_.readFixedArray(f_.LAActuators);
        r_.readFixedArray(f_.RAActuators);
        readWeaponList(f_.Weapons, "weapon list");
        r_.readFixedArray(f_.Armor);
        readDesignSlots();
        r_.readFixedArray(f_.CASE);
        if (failed()) return;
        if (f_.IsOmniMech && f_.OmniBaseLocked) readOmniBlock();
    }

private:
    bool failed() const { return r_.failed(); }
    void fail(const QString& why) { r_.fail(why); }

    // Counted items that cannot fit in what is left are refused before anything is sized.
    bool fits(qint64 count, int minSize, const char* what) {
        if (failed()) return false;
        if (count * minSize > r_.remaining()) {
            fail(QStringLiteral("%1 of %2 entries exceeds the rest of the file").arg(QLatin1String(what)).arg(count));
            return false;
        }
        return true;
    }

    void skipExtraWeaponDefinitions() {
        const qint16 count = r_.readInt16();
        if (failed()) return;
        if (count < 0) return fail(QStringLiteral("negative count %1 of extra weapon definitions").arg(count));
        if (!fits(count, 2 + WeaponRecord::kMinDiskSize, "extra weapon definitions")) return;
        for (int i = 0; i < count && !failed(); ++i) {
            r_.readInt16();
            WeaponRecord record;
            ReadRecord(r_, record);
        }
    }

    void readDesignValues() {
        r_.read(f_.Tonnage);
        r_.read(f_.TotalTonnage);
        r_.read(f_.FreeTonnage);
        r_.read(f_.Walking);
        r_.read(f_.Running);
        r_.read(f_.Sprinting);
        r_.read(f_.Jumping);
        r_.read(f_.TechBase);
        r_.read(f_.TechLevel);
        r_.read(f_.MechMoveType);
        r_.read(f_.EngineType);
        r_.read(f_.CockpitType);
        r_.read(f_.TargSysType);
        r_.read(f_.ArmorType);
        r_.read(f_.ISType);
        r_.read(f_.HSType);
        r_.read(f_.GyroType);
        r_.read(f_.JumpJetType);
        r_.read(f_.SpareWord1);
        r_.read(f_.SpareWord2);
        r_.read(f_.TSM);
        r_.read(f_.MASC);
        r_.read(f_.Supercharger);
        r_.read(f_.NullSigSys);
        r_.read(f_.TCSize);
        r_.read(f_.MASCSize);
        r_.read(f_.HSInEngine);
        r_.read(f_.HSCount);
        r_.read(f_.LimitCrits);
        r_.read(f_.SuperchargerLoc);
        r_.read(f_.PhysicalType);
        r_.read(f_.LAPhysical);
        r_.read(f_.RAPhysical);
        r_.read(f_.ArmorPoints);
        r_.read(f_.ArmorFree);
        r_.read(f_.MaxHeat);
        r_.read(f_.WeaponHeat);
        r_.read(f_.TotalCost);
        r_.read(f_.BattleValue);
        r_.read(f_.EngineRating);
        r_.read(f_.EngineTonnage);
        r_.read(f_.CockpitTonnage);
        r_.read(f_.TargSysTonnage);
        r_.read(f_.WeaponTonnage);
        r_.read(f_.ArmorTonnage);
        r_.read(f_.ISTonnage);
        r_.read(f_.JumpJetTonnage);
        r_.read(f_.GyroTonnage);
        r_.read(f_.HSTonnage);
        r_.read(f_.MASCTonnage);
        r_.read(f_.ArmoredCompTonnage);
        r_.read(f_.CASETonnage);
        r_.read(f_.LAMTonnage);
        r_.read(f_.PhysicalTonnage);
        r_.read(f_.SuperchargerTonnage);
        r_.read(f_.PodTonnage);
        if (!v1_) r_.read(f_.PowerAmpTonnage);
        r_.read(f_.OmniBaseLocked);
        r_.read(f_.ArtemisSRM);
        r_.read(f_.ArtemisLRM);
        r_.read(f_.ArtemisTonnage);
        r_.read(f_.LTTurret);
        r_.read(f_.RTTurret);
        if (!v1_) r_.read(f_.HTurret);
        r_.read(f_.LTTurretTonnage);
        r_.read(f_.RTTurretTonnage);
        if (!v1_) r_.read(f_.HTurretTonnage);
        r_.read(f_.Armless);
        r_.read(f_.FractionalAccounting);
    }

    // ---- weapons ----

    bool readWeapon(MountedWeapon& w, const char* what) {
        if (layout_ == WeaponLayout::Current) {
            ReadRecord(r_, w);
        } else {
            r_.read(w.WeaponDbIndex);
            r_.read(w.InstanceID);
            r_.readDynArray(w.Locations);
            r_.read(w.StartCrit);
            r_.read(w.RearMounted);
            r_.read(w.BaseOmni);
            r_.read(w.Allocated);
            r_.read(w.TurretMounted);
            r_.read(w.Spread);
            if (layout_ == WeaponLayout::Older) r_.read(w.Manufacturer);
            if (layout_ == WeaponLayout::Version1) Mech::ConvertOldItemIndex(w.WeaponDbIndex);
        }
        if (failed()) return false;
        // Every list the program builds starts at 0; the values are what counts.
        w.Locations.lowerBound = 0;
        if (w.IsFree()) return true;
        if (!gIsValidWeaponIndex(w.WeaponDbIndex)) {
            fail(QStringLiteral("%1 names weapon index %2, which is not in the weapons database")
                     .arg(QLatin1String(what))
                     .arg(w.WeaponDbIndex));
            return false;
        }
        if (w.Locations.isEmpty()) {
            fail(QStringLiteral("%1 holds a weapon without a location list").arg(QLatin1String(what)));
            return false;
        }
        for (qint16 loc : w.Locations.items) {
            if (loc < -1 || loc >= MechWindow::kLocationCount) {
                fail(QStringLiteral("%1 holds a weapon in body location %2").arg(QLatin1String(what)).arg(loc));
                return false;
            }
        }
        const qint16 first = w.Locations.items.front();
        const int slotLimit = first < 0 ? MechFileSlotCount(0) : MechFileSlotCount(first);
        if (w.StartCrit < -1 || w.StartCrit >= slotLimit) {
            fail(QStringLiteral("%1 holds a weapon starting at slot %2").arg(QLatin1String(what)).arg(w.StartCrit));
            return false;
        }
        if (layout_ != WeaponLayout::Current) w.AmmoShots = gGetWeaponRecord(w.WeaponDbIndex).shotsperton;
        return true;
    }

    // A last index, then that many plus one records; -1 gives one free entry.
    void readWeaponList(std::vector<MountedWeapon>& list, const char* what) {
        const qint16 last = r_.readInt16();
        if (failed()) return;
        if (last < -1) return fail(QStringLiteral("%1 with last index %2").arg(QLatin1String(what)).arg(last));
        if (!fits(qint64(last) + 1, MinWeaponSize(layout_), what)) return;
        std::vector<MountedWeapon> read;
        read.reserve(size_t(last + 1));
        for (int i = 0; i <= last; ++i) {
            MountedWeapon w;
            if (!readWeapon(w, what)) return;
            read.push_back(std::move(w));
        }
        if (read.empty()) read.push_back(MountedWeapon::FreeEntry());
        list = std::move(read);
    }

    // ---- slots ----

    DesignSlotTypes slotTypes() const {
        DesignSlotTypes types;
        types.techBase = f_.TechBase;
        types.armorType = f_.ArmorType;
        types.structureType = f_.ISType;
        types.heatSinkType = f_.HSType;
        types.engineType = f_.EngineType;
        types.gyroType = f_.GyroType;
        types.jumpJetType = f_.JumpJetType;
        types.patchworkArmor = f_.PatchworkTypes;
        return types;
    }

    void readDesignSlots() {
        const qint16 last = r_.readInt16();
        if (failed()) return;
        if (last < -1 || last + 1 > MechFileTotalSlotCount())
            return fail(QStringLiteral("design slot list with last index %1").arg(last));
        if (!fits(qint64(last) + 1, kCritSlotRecordMinSize, "design slot list")) return;
        QList<CritSlotRecord> read;
        read.reserve(last + 1);
        for (int i = 0; i <= last; ++i) {
            CritSlotRecord rec;
            ReadRecord(r_, rec);
            if (failed()) return;
            if (rec.Location < 0 || rec.Location >= MechWindow::kLocationCount)
                return fail(QStringLiteral("design slot in body location %1").arg(rec.Location));
            if (rec.Index < 0 || rec.Index >= MechFileSlotCount(rec.Location))
                return fail(QStringLiteral("design slot %1 in body location %2").arg(rec.Index).arg(rec.Location));
            fixCaption(rec, v1_ ? qint16(0) : rec.Location, "design slot list");
            if (failed()) return;
            read.push_back(std::move(rec));
        }
        slots_ = std::move(read);
    }

    // Rebuilds a slot's caption from its item number (the location matters only for a
    // patchwork armor slot); an empty slot reads "Roll Again".
    void fixCaption(CritSlotRecord& rec, qint16 captionLocation, const char* what) {
        if (rec.ItemIndex != -1) {
            if (rec.IsWeapon && !gIsValidWeaponIndex(rec.ItemIndex)) {
                return fail(QStringLiteral("%1 names weapon index %2, which is not in the weapons database")
                                .arg(QLatin1String(what))
                                .arg(rec.ItemIndex));
            }
            rec.Text = gConvertSaveIdxToName(slotTypes(), rec.ItemIndex, rec.IsWeapon, captionLocation);
        } else if (!rec.IsActive) {
            rec.Text = kRollAgain;
        }
        if (v1_ && !rec.IsWeapon) {
            const QString artemis = gGetArtemisItemName(gStripTrailingDigits(rec.ItemID));
            if (!artemis.isEmpty()) rec.Text = artemis;
        }
    }

    static std::shared_ptr<CriticalSlot> ToCriticalSlot(const CritSlotRecord& rec) {
        auto slot = std::make_shared<CriticalSlot>();
        slot->Text = rec.Text;
        slot->Index = rec.Index;
        slot->IsWeapon = rec.IsWeapon;
        slot->IsSpecial = rec.IsSpecial;
        slot->IsLocked = rec.IsLocked;
        slot->IsActive = rec.IsActive;
        slot->IsArmored = rec.IsArmored;
        slot->IsBaseArmored = rec.IsBaseArmored;
        slot->IsRearMounted = rec.IsRearMounted;
        slot->IsTurretMounted = rec.IsTurretMounted;
        slot->IsSpread = rec.IsSpread;
        slot->ItemID = rec.ItemID;
        return slot;
    }

    // Reads `count` stored slot records whose indexes must lie in 0..upper.
    bool readStoredSlots(int count, int upper, std::vector<std::shared_ptr<CriticalSlot>>& into,
                         const char* what) {
        if (!fits(count, kCritSlotRecordMinSize, what)) return false;
        for (int i = 0; i < count; ++i) {
            CritSlotRecord rec;
            ReadRecord(r_, rec);
            if (failed()) return false;
            if (rec.Index < 0 || rec.Index > upper) {
                fail(QStringLiteral("%1 holds slot %2 beyond its last slot %3").arg(QLatin1String(what)).arg(rec.Index).arg(upper));
                return false;
            }
            fixCaption(rec, 0, what);
            if (failed()) return false;
            into[size_t(rec.Index)] = ToCriticalSlot(rec);
        }
        return true;
    }

    // ---- OmniMech block ----

    void readOmniBlock() {
        readWeaponList(f_.OmniBaseWeapons, "base chassis weapon list");
        r_.read(f_.OmniBaseHSCount);
        r_.read(f_.OmniBaseJumping);
        r_.read(f_.OmniBasePhysicalType);
        r_.read(f_.OmniBaseLAPhysical);
        r_.read(f_.OmniBaseRAPhysical);
        r_.read(f_.OmniBaseTargSysType);
        r_.read(f_.OmniBaseArtemisLRM);
        r_.read(f_.OmniBaseArtemisSRM);
        if (!v1_) r_.read(f_.OmniBaseHistory);
        r_.readFixedArray(f_.OmniBaseCASE);
        for (int i = 0; i < kActuatorCount; ++i) {
            r_.read(f_.OmniBaseLAActuators[size_t(i)]);
            r_.read(f_.OmniBaseRAActuators[size_t(i)]);
        }
        if (failed()) return;
        readBaseSlots();
        if (failed()) return;
        readConfigurations();
    }

    void readBaseSlots() {
        auto store = std::make_shared<OmniCritLocationStorage>();
        store->ConfigName = QStringLiteral("Base");
        for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
            const qint16 last = r_.readInt16();
            if (failed()) return;
            if (last < -1 || last >= MechFileSlotCount(loc))
                return fail(QStringLiteral("base chassis location %1 with last slot index %2").arg(loc).arg(last));
            std::vector<std::shared_ptr<CriticalSlot>> stored(size_t(last + 1));
            if (!readStoredSlots(last + 1, last, stored, "base chassis slot list")) return;
            auto location = std::make_shared<CriticalLocation>();
            location->ConfigName = QStringLiteral("Base");
            location->LocationIndex = qint16(loc);
            location->SetSlots(last);
            for (size_t i = 0; i < stored.size(); ++i) {
                if (!stored[i]) return fail(QStringLiteral("base chassis location %1 has no slot %2").arg(loc).arg(i));
                location->Add(stored[i]);
            }
            store->Add(location);
        }
        f_.OmniBaseSlots = store;
    }

    void readConfigurations() {
        const qint16 last = r_.readInt16();
        if (failed()) return;
        if (last < 0) {
            f_.ConfigNames.assign(1, QString());
            return;
        }
        const int count = last + 1;
        if (!fits(count, v1_ ? kMinConfigSizeV1 : kMinConfigSizeV2, "configuration list")) return;
        std::vector<QString> names;
        names.reserve(size_t(count));
        for (int k = 0; k < count; ++k) {
            const QString name = TrimBlanks(r_.readFixedText(kConfigNameWidth));
            if (failed()) return;
            for (const QString& earlier : names) {
                if (earlier.compare(name, Qt::CaseInsensitive) == 0)
                    return fail(QStringLiteral("configuration name \"%1\" occurs twice").arg(name));
            }
            names.push_back(name);
        }
        f_.ConfigNames = names;

        // Slots: the base chassis slots, replaced where the configuration differs.
        for (int k = 0; k < count; ++k) {
            auto store = std::make_shared<OmniCritLocationStorage>();
            store->ConfigName = names[size_t(k)];
            for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
                const std::shared_ptr<CriticalLocation> base = f_.OmniBaseSlots->GetLoc(loc);
                const int upper = base->Slots();
                std::vector<std::shared_ptr<CriticalSlot>> stored(size_t(upper + 1));
                for (int i = 0; i <= upper; ++i) stored[size_t(i)] = base->GetSlot(i);
                const qint16 lastDiff = r_.readInt16();
                if (failed()) return;
                if (lastDiff < -1 || lastDiff > upper)
                    return fail(QStringLiteral("configuration slot list with last index %1 in body location %2")
                                    .arg(lastDiff)
                                    .arg(loc));
                if (!readStoredSlots(lastDiff + 1, upper, stored, "configuration slot list")) return;
                auto location = std::make_shared<CriticalLocation>();
                location->ConfigName = names[size_t(k)];
                location->LocationIndex = qint16(loc);
                location->SetSlots(upper);
                for (const auto& slot : stored) location->Add(slot);
                store->Add(location);
            }
            f_.ConfigSlots.Add(names[size_t(k)], store);
        }

        // Weapons: a count, not a last index; 0 or less is none.
        for (int k = 0; k < count; ++k) {
            auto store = std::make_shared<OmniWeaponStorage>();
            store->ConfigName = names[size_t(k)];
            const qint16 n = r_.readInt16();
            if (failed()) return;
            if (!fits(qMax<qint16>(n, 0), MinWeaponSize(layout_), "configuration weapon list")) return;
            std::vector<qint16> ids;
            for (int i = 0; i < n; ++i) {
                MountedWeapon w;
                if (!readWeapon(w, "configuration weapon list")) return;
                for (qint16 id : ids) {
                    if (id == w.InstanceID)
                        return fail(QStringLiteral("configuration \"%1\" holds weapon instance %2 twice")
                                        .arg(names[size_t(k)])
                                        .arg(id));
                }
                ids.push_back(w.InstanceID);
                auto stored = std::make_shared<OmniWeapon>();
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
                for (qint16 loc : w.Locations.items) stored->AddLoc(loc);
                store->Add(stored);
            }
            f_.ConfigWeapons.Add(names[size_t(k)], store);
        }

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
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigHSCount[k]);
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigJumping[k]);
        for (size_t k = 0; k < size; ++k) {
            r_.read(f_.ConfigPhysicalType[k]);
            f_.ConfigLAPhysical[k] = r_.readFlag();
            f_.ConfigRAPhysical[k] = r_.readFlag();
        }
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigTargSysType[k]);
        for (size_t k = 0; k < size; ++k) {
            r_.read(f_.ConfigArtemisLRM[k]);
            r_.read(f_.ConfigArtemisSRM[k]);
        }
        for (size_t k = 0; k < size; ++k) {
            auto cases = std::make_shared<OmniCASE>();
            cases->ConfigName = names[k];
            for (int loc = 0; loc < OmniCASE::kLocations; ++loc) cases->Add(loc, r_.readInt16());
            f_.ConfigCASE.Add(names[k], cases);
        }
        for (size_t k = 0; k < size; ++k) {
            auto actuators = std::make_shared<OmniActuators>();
            actuators->ConfigName = names[k];
            for (int i = 0; i < kActuatorCount; ++i) {
                actuators->SetActuator(0, i, r_.readFlag());
                actuators->SetActuator(5, i, r_.readFlag());
            }
            f_.ConfigActuators.Add(names[k], actuators);
        }
        if (v1_) return;
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigBV[k]);
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigCost[k]);
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigHistory[k]);
        for (size_t k = 0; k < size; ++k) r_.read(f_.ConfigWeaponHeat[k]);
    }

    // The file holds a locked OmniMech's own texts empty: each text comes from the current
    // configuration where it has one, else from the base chassis.
    void mergeOmniHistory() {
        if (!(f_.IsOmniMech && f_.OmniBaseLocked)) return;
        const bool hasConfigs = !f_.ConfigNames.empty() && !f_.ConfigNames.front().isEmpty() &&
                                f_.ConfigHistory.size() == f_.ConfigNames.size();
        size_t current = 0;
        for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
            if (f_.ConfigNames[i] == f_.CurrentConfig) {
                current = i;
                break;
            }
        }
        for (int i = 0; i < kHistoryTextCount; ++i) {
            const QString* text = &f_.OmniBaseHistory.Texts[size_t(i)];
            if (hasConfigs && !f_.ConfigHistory[current].Texts[size_t(i)].isEmpty())
                text = &f_.ConfigHistory[current].Texts[size_t(i)];
            f_.History.Texts[size_t(i)] = *text;
        }
    }

    BinaryReader& r_;
    MechFields& f_;
    QList<CritSlotRecord>& slots_;
    bool v1_;
    WeaponLayout layout_ = WeaponLayout::Current;
};

}  // namespace

void ParseMechBodyV2(BinaryReader& reader, MechFileContent& content) {
    BodyParser(reader, content, false).ParseV2();
}

void ParseMechBodyV1(BinaryReader& reader, MechFileContent& content) {
    BodyParser(reader, content, true).ParseV1();
}
