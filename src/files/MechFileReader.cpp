#include "files/MechFileReader.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "common/TextHelpers.h"
#include "common/Win1252.h"
#include "design/LocCriticalSlot.h"
#include "design/LocationSlots.h"
#include "design/Mech.h"
#include "rules/SaveCodes.h"
#include "rules/WeaponDatabase.h"

// The readers' helpers and parser. A named namespace, not an anonymous one: the search
// parse that the header declares derives from the parser.
namespace mechread {

// How the weapon-list records of a file are laid out.
enum class WeaponLayout {
    Current,   // WeaponRecordFormat 3
    Older,     // WeaponRecordFormat 2 (and 0): no shots, no reserved bytes
    Version1,  // version-1 file: no manufacturer either, old item numbering
};

// The little-endian values that start at `p` in the data.
inline qint16 Int16At(const unsigned char* p) { return qFromLittleEndian<qint16>(p); }
inline quint16 UInt16At(const unsigned char* p) { return qFromLittleEndian<quint16>(p); }
inline qint32 Int32At(const unsigned char* p) { return qFromLittleEndian<qint32>(p); }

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
constexpr int kMinConfigSizeV2 =
    kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16 + 2 + 4 + HistoryRecord::kMinDiskSize + 2;
constexpr int kMinConfigSizeV1 = kConfigNameWidth + 8 * 2 + 2 + 2 + 2 + 6 + 2 + 4 + 14 + 16;

// The texts of one read by a key: a few dozen per file, kept in the order of adding and
// found through a small open-addressing index of their positions (a table of positions
// costs no node per entry, unlike a hash map).
template <typename Key>
class FlatTexts {
public:
    const QString* find(const Key& key) const {
        if (index_.empty()) return nullptr;
        for (size_t at = slotOf(key);; at = (at + 1) & (index_.size() - 1)) {
            const int position = index_[at];
            if (position < 0) return nullptr;
            if (entries_[size_t(position)].first == key) return &entries_[size_t(position)].second;
        }
    }
    QString add(const Key& key, QString text) {
        if (index_.empty()) {
            // Made at the first text: a body that is only checked keeps no texts.
            entries_.reserve(64);
            index_.assign(128, -1);
        } else if (2 * (entries_.size() + 1) > index_.size()) {
            grow();
        }
        entries_.emplace_back(key, text);
        place(entries_.size() - 1);
        return text;
    }

    // Every text dropped; the tables keep their room for the next read.
    void clear() {
        entries_.clear();
        std::fill(index_.begin(), index_.end(), -1);
    }

private:
    // A number key as it is; the bytes of a text key folded eight at a time.
    static quint64 KeyValue(quint64 key) { return key; }
    static quint64 KeyValue(std::string_view key) {
        quint64 folded = key.size();
        size_t at = 0;
        for (; at + 8 <= key.size(); at += 8)
            folded = (folded ^ qFromLittleEndian<quint64>(key.data() + at)) * 0x9E3779B97F4A7C15ull;
        quint64 tail = 0;
        std::memcpy(&tail, key.data() + at, key.size() - at);
        return folded ^ tail;
    }
    size_t slotOf(const Key& key) const {
        // Fibonacci hashing spreads the close item numbers and byte keys over the table.
        const quint64 h = KeyValue(key) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 40) & (index_.size() - 1);
    }
    void place(size_t position) {
        size_t at = slotOf(entries_[position].first);
        while (index_[at] >= 0) at = (at + 1) & (index_.size() - 1);
        index_[at] = int(position);
    }
    void grow() {
        index_.assign(index_.size() * 2, -1);
        for (size_t i = 0; i < entries_.size(); ++i) place(i);
    }

    std::vector<std::pair<Key, QString>> entries_;
    std::vector<int> index_;  // a power of two in size, at most half full
};

class BodyParser {
public:
    BodyParser(BinaryReader& reader, MechFileContent& content, bool version1)
        : r_(reader), f_(content.fields), slots_(content.designSlots), v1_(version1) {}
    // Checking a version-2 body (see CheckV2): no slot list is kept.
    BodyParser(BinaryReader& reader, MechFields& fields)
        : r_(reader), f_(fields), slots_(unusedSlots_), v1_(false), build_(false) {}

    void ParseV2() {
        parseV2Front();
        if (failed()) return;
        parseV2Rest();
    }

    // The rest of the body after its front.
    void parseV2Rest() {
        parseBodyTail();
        if (failed()) return;
        mergeOmniHistory();
    }

    // The front of the body, up to the end of the weapon list.
    void parseV2Front() {
        skipExtraWeaponDefinitions();
        if (failed()) return;
        f_.SavedVersion = kMechFileVersion;
        rd(f_.MechName);
        rd(f_.MechModel);
        rd(f_.CurrentConfig);
        readDesignValues();
        const qint16 mod = r_.readInt16();
        if (mod == 1) f_.IsLAM = true;
        if (mod == 2) f_.IsOmniMech = true;
        if (mod == 3) f_.IsUtility = true;
        rd(f_.PatchworkHardend);
        readHistory(f_.History);
        for (int i = 0; i < 5; ++i) r_.readInt16();
        const qsizetype formatAt = r_.position();
        qint16 format = r_.readInt16();
        for (int i = 0; i < 14; ++i) r_.readInt16();
        if (failed()) return;
        if (format == 0) format = 2;
        if (format == 3)
            layout_ = WeaponLayout::Current;
        else if (format == 2)
            layout_ = WeaponLayout::Older;
        else
            return r_.failAt(formatAt, QStringLiteral("unknown weapon record format %1").arg(format));
        rdArrayE(f_.PatchworkTypes);
        rdArray(f_.LAActuators);
        rdArray(f_.RAActuators);
        readWeaponList(f_.Weapons, "weapon list");
    }

    void ParseV1() {
        layout_ = WeaponLayout::Version1;
        rd(f_.MechName);
        rd(f_.MechModel);
        rd(f_.HistoryFile);
        rd(f_.CurrentConfig);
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
        rdArray(f_.LAActuators);
        rdArray(f_.RAActuators);
        readWeaponList(f_.Weapons, "weapon list");
        parseBodyTail();
    }

private:
    // What follows the weapon list in both versions: armor, the design's slots, CASE, the
    // check of the enumerated values and a locked OmniMech's block.
    void parseBodyTail() {
        rdArray(f_.Armor);
        readDesignSlots();
        rdArrayE(f_.CASE);
        checkDesignValues();
        if (failed()) return;
        if (f_.IsOmniMech && f_.OmniBaseLocked) readOmniBlock();
    }

    bool failed() const { return r_.failed(); }
    void fail(const QString& why) { r_.fail(why); }
    void skipText() { r_.skip(quint16(r_.readInt16())); }

    // Every flag of a mech file is tested against 0: non-zero is true, whatever other tool
    // wrote it (-1 or 1). The writer writes every flag as -1 or 0.
    bool flag() { return r_.readFlag(); }
    void rd(bool& v) { v = flag(); }
    template <typename T>
    void rd(T& v) {
        r_.read(v);
    }
    template <typename T, std::size_t N>
    void rdArray(std::array<T, N>& values) {
        for (T& v : values) rd(v);
    }
    // An enumerated value, noting where it starts so that a check made later names it.
    void rdE(qint16& v) {
        enumOffsets_.emplace_back(&v, r_.position());
        r_.read(v);
    }
    template <std::size_t N>
    void rdArrayE(std::array<qint16, N>& values) {
        for (qint16& v : values) rdE(v);
    }
    // An enumerated value must name an entry of its table. The message names the value's
    // first byte when it was read by rdE, else the last value read.
    void inRange(const qint16& value, int lowest, int highest, const char* what) {
        if (failed() || (value >= lowest && value <= highest)) return;
        const QString why = QStringLiteral("%1 %2 outside %3-%4")
                                .arg(QLatin1String(what))
                                .arg(value)
                                .arg(lowest)
                                .arg(highest);
        for (const auto& [field, offset] : enumOffsets_) {
            if (field == &value) return r_.failAt(offset, why);
        }
        fail(why);
    }
    template <std::size_t N>
    void inRange(const std::array<qint16, N>& values, int lowest, int highest, const char* what) {
        for (const qint16& v : values) inRange(v, lowest, highest, what);
    }

    // Counted items that cannot fit in what is left are refused before anything is sized.
    bool fits(qint64 count, int minSize, const char* what) {
        if (failed()) return false;
        if (count * minSize > r_.remaining()) {
            fail(QStringLiteral("%1 of %2 entries exceeds the rest of the file")
                     .arg(QLatin1String(what))
                     .arg(count));
            return false;
        }
        return true;
    }

    void skipExtraWeaponDefinitions() {
        const qint16 count = r_.readInt16();
        if (failed()) return;
        if (count < 0)
            return fail(QStringLiteral("negative count %1 of extra weapon definitions").arg(count));
        if (!fits(count, 2 + WeaponRecord::kMinDiskSize, "extra weapon definitions")) return;
        for (int i = 0; i < count && !failed(); ++i) {
            r_.readInt16();
            WeaponRecord record;
            ReadRecord(r_, record);
        }
    }

    // The enumerated design values name entries of the vocabulary tables.
    void checkDesignValues() {
        inRange(f_.TechBase, 0, 4, "tech base");
        inRange(f_.TechLevel, 0, 3, "rules level");
        inRange(f_.MechMoveType, 0, 1, "move type");
        inRange(f_.EngineType, 0, 13, "engine type");
        inRange(f_.CockpitType, 0, 4, "cockpit type");
        inRange(f_.TargSysType, 0, 8, "targeting system");
        inRange(f_.ArmorType, 0, 9, "armor type");
        inRange(f_.ISType, 0, 4, "structure type");
        inRange(f_.HSType, 0, 4, "heat sink type");
        inRange(f_.GyroType, 0, 3, "gyro type");
        inRange(f_.JumpJetType, 0, 3, "jump jet type");
        inRange(f_.PhysicalType, 0, 4, "physical weapon");
        inRange(f_.ArtemisSRM, 0, 2, "Artemis type");
        inRange(f_.ArtemisLRM, 0, 2, "Artemis type");
        inRange(f_.SuperchargerLoc, -1, kCritLocationCount - 1, "supercharger location");
        inRange(f_.PatchworkTypes, 0, 9, "patchwork armor type");
        inRange(f_.CASE, 0, 2, "CASE type");
    }

    void readDesignValues() {
        rd(f_.Tonnage);
        rd(f_.TotalTonnage);
        rd(f_.FreeTonnage);
        rd(f_.Walking);
        rd(f_.Running);
        rd(f_.Sprinting);
        rd(f_.Jumping);
        rdE(f_.TechBase);
        rdE(f_.TechLevel);
        rdE(f_.MechMoveType);
        rdE(f_.EngineType);
        rdE(f_.CockpitType);
        rdE(f_.TargSysType);
        rdE(f_.ArmorType);
        rdE(f_.ISType);
        rdE(f_.HSType);
        rdE(f_.GyroType);
        rdE(f_.JumpJetType);
        rd(f_.SpareWord1);
        rd(f_.SpareWord2);
        rd(f_.TSM);
        rd(f_.MASC);
        rd(f_.Supercharger);
        rd(f_.NullSigSys);
        rd(f_.TCSize);
        rd(f_.MASCSize);
        rd(f_.HSInEngine);
        rd(f_.HSCount);
        rd(f_.LimitCrits);
        rdE(f_.SuperchargerLoc);
        rdE(f_.PhysicalType);
        rd(f_.LAPhysical);
        rd(f_.RAPhysical);
        rd(f_.ArmorPoints);
        rd(f_.ArmorFree);
        rd(f_.MaxHeat);
        rd(f_.WeaponHeat);
        rd(f_.TotalCost);
        rd(f_.BattleValue);
        rd(f_.EngineRating);
        rd(f_.EngineTonnage);
        rd(f_.CockpitTonnage);
        rd(f_.TargSysTonnage);
        rd(f_.WeaponTonnage);
        rd(f_.ArmorTonnage);
        rd(f_.ISTonnage);
        rd(f_.JumpJetTonnage);
        rd(f_.GyroTonnage);
        rd(f_.HSTonnage);
        rd(f_.MASCTonnage);
        rd(f_.ArmoredCompTonnage);
        rd(f_.CASETonnage);
        rd(f_.LAMTonnage);
        rd(f_.PhysicalTonnage);
        rd(f_.SuperchargerTonnage);
        rd(f_.PodTonnage);
        if (!v1_) rd(f_.PowerAmpTonnage);
        rd(f_.OmniBaseLocked);
        rdE(f_.ArtemisSRM);
        rdE(f_.ArtemisLRM);
        rd(f_.ArtemisTonnage);
        rd(f_.LTTurret);
        rd(f_.RTTurret);
        if (!v1_) rd(f_.HTurret);
        rd(f_.LTTurretTonnage);
        rd(f_.RTTurretTonnage);
        if (!v1_) rd(f_.HTurretTonnage);
        rd(f_.Armless);
        rd(f_.FractionalAccounting);
    }

    // ---- weapons ----

    bool readWeapon(MountedWeapon& w, const char* what) {
        const qsizetype indexAt = r_.position();
        const qsizetype locationsAt = indexAt + 4;
        qsizetype startAt = indexAt + kSkimmedStartAt;
        if (!skimWeapon(w)) {
            rd(w.WeaponDbIndex);
            rd(w.InstanceID);
            readLocations(w.Locations);
            startAt = r_.position();
            rd(w.StartCrit);
            rd(w.RearMounted);
            rd(w.BaseOmni);
            rd(w.Allocated);
            rd(w.TurretMounted);
            rd(w.Spread);
            if (layout_ != WeaponLayout::Version1) rd(w.Manufacturer);
            if (layout_ == WeaponLayout::Current) {
                rd(w.AmmoShots);
                rd(w.Reserved1);
                rd(w.Reserved2);
                r_.readBytesInto(reinterpret_cast<char*>(w.ReservedBytes.data()), qsizetype(w.ReservedBytes.size()));
            }
        }
        if (layout_ == WeaponLayout::Version1) Mech::ConvertOldItemIndex(w.WeaponDbIndex);
        if (failed()) return false;
        // Every list the program builds starts at 0; the values are what counts.
        w.Locations.lowerBound = 0;
        if (w.IsFree()) return true;
        if (!gIsValidWeaponIndex(w.WeaponDbIndex)) {
            r_.failAt(indexAt, QStringLiteral("%1 names weapon index %2, which is not in the weapons database")
                                   .arg(QLatin1String(what))
                                   .arg(w.WeaponDbIndex));
            return false;
        }
        if (w.Locations.isEmpty()) {
            r_.failAt(locationsAt,
                      QStringLiteral("%1 holds a weapon without a location list").arg(QLatin1String(what)));
            return false;
        }
        for (qsizetype i = 0; i < w.Locations.items.size(); ++i) {
            const qint16 loc = w.Locations.items.at(i);
            if (loc < -1 || loc >= kCritLocationCount) {
                // The elements follow the dimension count, element count and lower bound.
                r_.failAt(locationsAt + 10 + 2 * i, QStringLiteral("%1 holds a weapon in body location %2")
                                                        .arg(QLatin1String(what))
                                                        .arg(loc));
                return false;
            }
        }
        const qint16 first = w.Locations.items.constFirst();
        // The list's locations lie in -1 to 7 (checked above).
        const int slotLimit = LocationSlots::SlotCountOf(first < 0 ? 0 : first);
        if (w.StartCrit < -1 || w.StartCrit >= slotLimit) {
            r_.failAt(startAt, QStringLiteral("%1 holds a weapon starting at slot %2")
                                   .arg(QLatin1String(what))
                                   .arg(w.StartCrit));
            return false;
        }
        if (layout_ != WeaponLayout::Current) w.AmmoShots = gGetWeaponRecord(w.WeaponDbIndex).shotsperton;
        return true;
    }

    // Where the first slot of a weapon record with a one-location list is stored.
    static constexpr qsizetype kSkimmedStartAt = 16;

    // The first slot and the five placement flags of a weapon record with a one-location
    // list at `p`, into a weapon-list entry or a stored weapon (their fields share names).
    template <typename Weapon>
    static void TakeSkimmedPlacement(const unsigned char* p, Weapon& w) {
        w.StartCrit = Int16At(p + kSkimmedStartAt);
        w.RearMounted = Int16At(p + 18) != 0;
        w.BaseOmni = Int16At(p + 20) != 0;
        w.Allocated = Int16At(p + 22) != 0;
        w.TurretMounted = Int16At(p + 24) != 0;
        w.Spread = Int16At(p + 26) != 0;
    }

    // A current-layout weapon record whose location list holds one location (nearly all):
    // taken from its bytes in one go and the record passed over. Only checking, the
    // manufacturer, shots and reserved bytes are not kept. False, with nothing read, for
    // any other record (readWeapon then reads it value by value).
    bool skimWeapon(MountedWeapon& w) {
        const unsigned char* p = nullptr;
        const qsizetype size = skimmedSize(p);
        if (size == 0) return false;
        const auto word = [p](qsizetype offset) { return Int16At(p + offset); };
        const qint16 loc = word(14);
        const qint32 lower = Int32At(p + 10);
        w.WeaponDbIndex = word(0);
        w.InstanceID = word(2);
        w.Locations.sized = true;
        w.Locations.lowerBound = lower;
        w.Locations.items = SingleLocationList(loc);
        TakeSkimmedPlacement(p, w);
        if (build_) {
            const quint16 length = quint16(word(28));
            const unsigned char* tail = p + kSkimmedStartAt + 14 + length;
            if (length != 0) w.Manufacturer = sharedText(p + kSkimmedStartAt + 14, length);
            w.AmmoShots = Int16At(tail);
            w.Reserved1 = Int16At(tail + 2);
            w.Reserved2 = Int16At(tail + 4);
            std::memcpy(w.ReservedBytes.data(), tail + 6, w.ReservedBytes.size());
        }
        r_.skip(size);
        return true;
    }

    // The size of the current-layout weapon record with a one-location list at the read
    // position (`p` gets its bytes), or 0 for any other record or one that the data does
    // not hold whole.
    qsizetype skimmedSize(const unsigned char*& p) const {
        if (layout_ != WeaponLayout::Current) return 0;
        p = r_.peekRaw(kSkimmedStartAt + 14);
        if (!p) return 0;
        const auto word = [p](qsizetype offset) { return Int16At(p + offset); };
        const auto dword = [p](qsizetype offset) { return Int32At(p + offset); };
        const qint16 loc = word(14);
        if (word(4) != 1 || dword(6) != 1 || loc < -1 || loc >= kCritLocationCount ||
            qint64(dword(10)) > std::numeric_limits<qint32>::max())
            return 0;
        // The fixed part, the manufacturer text, then shots, two reserved values and 28 bytes.
        const qsizetype size = kSkimmedStartAt + 14 + quint16(word(28)) + 34;
        return r_.remaining() < size ? 0 : size;
    }

    // Checking only: a current-layout weapon record with a one-location list, taken from its
    // bytes, is passed over when it passes every check that readWeapon makes; `instance`
    // gets its instance number. False, with nothing read, for any other record: readWeapon
    // then reads it and names the fault.
    bool passWeapon(qint16& instance) {
        const unsigned char* p = nullptr;
        const qsizetype size = passableWeapon(p);
        if (size == 0) return false;
        instance = Int16At(p + 2);
        r_.skip(size);
        return true;
    }

    // The size of the current-layout weapon record with a one-location list at the read
    // position that passes every check readWeapon makes (`p` gets its bytes), or 0.
    qsizetype passableWeapon(const unsigned char*& p) const {
        const qsizetype size = skimmedSize(p);
        if (size == 0) return 0;
        const qint16 loc = Int16At(p + 14);
        const qint16 index = Int16At(p);
        if (index != -1) {
            if (!gIsValidWeaponIndex(index)) return 0;
            const qint16 start = Int16At(p + kSkimmedStartAt);
            if (start < -1 || start >= LocationSlots::SlotCountOf(loc < 0 ? 0 : loc)) return 0;
        }
        return size;
    }

    // A configuration's weapon record that passWeapon would pass, stored straight into `o`
    // (a new stored weapon) with every value a configuration keeps of it, as readWeapon and
    // the copy into the stored weapon would give it; `instance` gets its instance number.
    // False, with nothing read, for any other record: readWeapon then reads it.
    bool skimStoredWeapon(OmniWeapon& o, qint16& instance) {
        const unsigned char* p = nullptr;
        const qsizetype size = passableWeapon(p);
        if (size == 0) return false;
        const auto word = [p](qsizetype offset) { return Int16At(p + offset); };
        o.RefID = word(0);
        o.WeaponIndex = instance = word(2);
        o.AddLoc(word(14));
        TakeSkimmedPlacement(p, o);
        const quint16 length = quint16(word(28));
        if (length != 0) o.Manufacturer = sharedText(p + kSkimmedStartAt + 14, length);
        o.AmmoShots = Int16At(p + kSkimmedStartAt + 14 + length);
        r_.skip(size);
        return true;
    }

    // The shared list of one location (-1 to 7).
    static const QList<qint16>& SingleLocationList(qint16 loc) {
        static const std::array<QList<qint16>, kCritLocationCount + 1> single = [] {
            std::array<QList<qint16>, kCritLocationCount + 1> lists;
            for (int l = -1; l < kCritLocationCount; ++l) lists[size_t(l + 1)] = {qint16(l)};
            return lists;
        }();
        return single[size_t(loc + 1)];
    }

    // A weapon's location list. Nearly every list holds one location: those share one
    // list per location instead of a new one each (a change to one copies it first).
    void readLocations(DynArray<qint16>& list) {
        if (const unsigned char* p = r_.peekRaw(12)) {
            const qint16 dims = Int16At(p);
            const qint32 count = Int32At(p + 2);
            const qint32 lower = Int32At(p + 6);
            const qint16 loc = Int16At(p + 10);
            if (dims == 1 && count == 1 && loc >= -1 && loc < kCritLocationCount &&
                qint64(lower) + count - 1 <= std::numeric_limits<qint32>::max()) {
                r_.skip(12);
                list.sized = true;
                list.lowerBound = lower;
                list.items = SingleLocationList(loc);
                return;
            }
        }
        r_.readDynArray(list);
    }

    // A last index, then that many plus one records; -1 gives one free entry.
    void readWeaponList(std::vector<MountedWeapon>& list, const char* what) {
        const qint16 last = r_.readInt16();
        if (failed()) return;
        if (last < -1)
            return fail(QStringLiteral("%1 with last index %2").arg(QLatin1String(what)).arg(last));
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
        std::vector<CritSlotRecord> read;
        if (build_) read.reserve(size_t(last + 1));
        for (int i = build_ ? 0 : passSlotRecords(last + 1, -1, nullptr); i <= last; ++i) {
            qint16 index = 0;
            qint16 location = 0;
            const bool empty = takeEmptyRecord(index, location);
            CritSlotRecord rec = empty ? EmptySlotRecord(index, location) : CritSlotRecord();
            if (!empty) readSlotRecord(rec);
            if (failed()) return;
            if (rec.Location < 0 || rec.Location >= kCritLocationCount)
                return r_.failAt(slotLocationAt_,
                                 QStringLiteral("design slot in body location %1").arg(rec.Location));
            if (rec.Index < 0 || rec.Index >= LocationSlots::SlotCountOf(rec.Location))  // location 0-7
                return r_.failAt(slotIndexAt_, QStringLiteral("design slot %1 in body location %2")
                                                   .arg(rec.Index)
                                                   .arg(rec.Location));
            if (!empty) {
                fixCaption(rec, v1_ ? qint16(0) : rec.Location, "design slot list");
                if (failed()) return;
            }
            if (build_) read.push_back(std::move(rec));
        }
        if (build_) slots_ = std::move(read);
    }

    // A slot record that holds the empty slot: no stored caption, no flag, item id "-1"
    // and no item (most records of a file). Taken from its bytes in one go, giving its
    // index and body location; EmptySlotRecord makes the record that readSlotRecord and
    // fixCaption would make of it. False, with nothing read, for any other record, or when
    // the body is only checked or is a version-1 body (whose captions are rebuilt otherwise).
    bool takeEmptyRecord(qint16& index, qint16& location) {
        if (!build_ || v1_) return false;
        // The caption's length, index, location, 9 flags, item id "-1" and item number.
        constexpr qsizetype kSize = 2 + 2 + 2 + 18 + 2 + 2 + 2;
        const unsigned char* at = r_.peekRaw(kSize);
        if (!at || UInt16At(at) != 0) return false;
        const auto word64 = [at](qsizetype offset) { return qFromLittleEndian<quint64>(at + offset); };
        // Bytes 22-29: the last flag (0), the id's length 2, "-1" and the item number -1.
        if (word64(6) != 0 || word64(14) != 0 || word64(22) != 0xFFFF312D00020000ull) return false;
        slotIndexAt_ = r_.position() + 2;
        slotLocationAt_ = slotIndexAt_ + 2;
        slotItemAt_ = r_.position() + kSize - 2;
        index = Int16At(at + 2);
        location = Int16At(at + 4);
        r_.skip(kSize);
        return true;
    }
    static CritSlotRecord EmptySlotRecord(qint16 index, qint16 location) {
        return CritSlotRecord{kRollAgain, index, location, false, false, false, false, false,
                              false, false, false, false, kNoItemID, -1};
    }

    void readSlotRecord(CritSlotRecord& rec) {
        if (decodeSlotRecord(rec)) return;
        // The data ends inside the record: read value by value up to where it ends.
        readOrSkipText(rec.Text);
        slotIndexAt_ = r_.position();
        rd(rec.Index);
        slotLocationAt_ = r_.position();
        rd(rec.Location);
        bool flags[9];
        r_.readFlags(flags, 9);
        rec.IsWeapon = flags[0];
        rec.IsSpecial = flags[1];
        rec.IsLocked = flags[2];
        rec.IsActive = flags[3];
        rec.IsArmored = flags[4];
        rec.IsBaseArmored = flags[5];
        rec.IsRearMounted = flags[6];
        rec.IsSpread = flags[7];
        rec.IsTurretMounted = flags[8];
        readOrSkipText(rec.ItemID);
        slotItemAt_ = r_.position();
        rd(rec.ItemIndex);
    }

    // A whole slot record taken from its bytes in one go. Its stored caption is decoded only
    // where the slot keeps it: an active slot without an item number (fixCaption rebuilds
    // every other); checking only, no text is decoded. False, with nothing read, when the
    // data ends inside the record (readSlotRecord then reads it value by value and fails
    // where it ends).
    bool decodeSlotRecord(CritSlotRecord& rec) {
        const unsigned char* at = r_.peekRaw(r_.remaining());
        if (!at) return false;
        const qsizetype size = SlotRecordSize(at, r_.remaining());
        if (size == 0) return false;
        const auto word = [at](qsizetype offset) { return Int16At(at + offset); };
        const quint16 textLength = quint16(word(0));
        const qsizetype indexAt = 2 + qsizetype(textLength);
        const qsizetype flagsAt = indexAt + 4;
        slotIndexAt_ = r_.position() + indexAt;
        slotLocationAt_ = slotIndexAt_ + 2;
        rec.Index = word(indexAt);
        rec.Location = word(indexAt + 2);
        const auto flag = [&](int f) { return word(flagsAt + 2 * f) != 0; };
        rec.IsWeapon = flag(0);
        rec.IsActive = flag(3);
        rec.ItemIndex = word(size - 2);
        slotItemAt_ = r_.position() + size - 2;
        if (build_) decodeSlotRest(rec, at, flagsAt);  // checking looks at no more
        r_.skip(size);
        return true;
    }

    // The rest of a slot record that decodeSlotRecord takes from the bytes at `at` when the
    // design is built: the other flags, the item id and the caption that the slot keeps.
    void decodeSlotRest(CritSlotRecord& rec, const unsigned char* at, qsizetype flagsAt) {
        const auto word = [at](qsizetype offset) { return Int16At(at + offset); };
        const auto flag = [&](int f) { return word(flagsAt + 2 * f) != 0; };
        rec.IsSpecial = flag(1);
        rec.IsLocked = flag(2);
        rec.IsArmored = flag(4);
        rec.IsBaseArmored = flag(5);
        rec.IsRearMounted = flag(6);
        rec.IsSpread = flag(7);
        rec.IsTurretMounted = flag(8);
        const qsizetype idAt = flagsAt + 18;
        const quint16 idLength = quint16(word(idAt));
        if (idLength != 0) rec.ItemID = sharedText(at + idAt + 2, idLength);
        const quint16 textLength = quint16(word(0));
        if (textLength != 0 && rec.ItemIndex == -1 && rec.IsActive) rec.Text = sharedText(at + 2, textLength);
    }

    // A slot's stored caption or item id, or a history text. Most slots hold no item: their
    // id "-1" shares one text instead of a new one each; the slots of one item (and the item
    // in every configuration), fixed components and history texts recur too, and each is
    // decoded once per read and shared. When the body is only checked, its length is.
    void readOrSkipText(QString& text) {
        if (build_)
            readSharedText(text);
        else
            skipText();
    }

    // A history record (the design's, the base chassis' and each configuration's hold the
    // same texts often).
    void readHistory(HistoryRecord& record) {
        for (QString& text : record.Texts) readOrSkipText(text);
        r_.readDynArray(record.WeaponManufacturers);
    }

    void readSharedText(QString& text) {
        const qsizetype at = r_.position();
        const quint16 length = quint16(r_.readInt16());
        if (failed()) return;
        if (length > r_.remaining()) {
            r_.failAt(at, QStringLiteral("text length %1 exceeds the rest of the data").arg(length));
            return;
        }
        if (length == 0) {
            text = QString();
            return;
        }
        text = sharedText(r_.peekRaw(length), length);
        r_.skip(length);
    }

    // The text of `length` (1 or more) bytes at `raw`, decoded once per read and shared.
    QString sharedText(const unsigned char* raw, quint16 length) {
        if (length == 2 && raw[0] == '-' && raw[1] == '1') return kNoItemID;  // most slots
        if (length <= 7) {
            // Short texts (item ids, most captions) are found by their bytes as one number.
            quint64 key = length;
            for (quint16 i = 0; i < length; ++i) key |= quint64(raw[i]) << (8 * (i + 1));
            if (const QString* known = shortTexts_.find(key)) return *known;
            return shortTexts_.add(key, FromWin1252(reinterpret_cast<const char*>(raw), length));
        }
        const std::string_view bytes(reinterpret_cast<const char*>(raw), length);
        if (const QString* known = texts_.find(bytes)) return *known;
        return texts_.add(bytes, FromWin1252(bytes.data(), length));
    }

    // The caption of an item number, built once per read: the slots of one item and the
    // same item in every configuration share the text.
    QString captionOf(qint16 itemIndex, bool isWeapon, qint16 location) {
        const quint32 key = quint32(quint16(itemIndex)) | quint32(quint8(location)) << 16 | quint32(isWeapon) << 24;
        if (const QString* known = captions_.find(key)) return *known;
        return captions_.add(key, gConvertSaveIdxToName(slotTypes(), itemIndex, isWeapon, location));
    }

    // Rebuilds a slot's caption from its item number (the location matters only for a
    // patchwork armor slot); an empty slot reads "Roll Again".
    void fixCaption(CritSlotRecord& rec, qint16 captionLocation, const char* what) {
        if (rec.ItemIndex != -1 && rec.IsWeapon && !gIsValidWeaponIndex(rec.ItemIndex)) {
            return r_.failAt(slotItemAt_, QStringLiteral("%1 names weapon index %2, which is not in the weapons database")
                                              .arg(QLatin1String(what))
                                              .arg(rec.ItemIndex));
        }
        if (!build_) return;  // only checked: no caption is made
        if (rec.ItemIndex != -1)
            rec.Text = captionOf(rec.ItemIndex, rec.IsWeapon, captionLocation);
        else if (!rec.IsActive)
            rec.Text = QString(kRollAgain);  // a copy moved in: assigning a text is a library call
        if (v1_ && !rec.IsWeapon) {
            const QString artemis = gGetArtemisItemName(gStripTrailingDigits(rec.ItemID));
            if (!artemis.isEmpty()) rec.Text = artemis;
        }
    }

    // Whether a stored slot holds what a record holds.
    static bool SameSlot(const CriticalSlot& slot, const CritSlotRecord& rec) {
        return slot.Index == rec.Index && slot.IsWeapon == rec.IsWeapon && slot.IsSpecial == rec.IsSpecial &&
               slot.IsLocked == rec.IsLocked && slot.IsActive == rec.IsActive && slot.IsArmored == rec.IsArmored &&
               slot.IsBaseArmored == rec.IsBaseArmored && slot.IsRearMounted == rec.IsRearMounted &&
               slot.IsTurretMounted == rec.IsTurretMounted && slot.IsSpread == rec.IsSpread &&
               slot.ItemID == rec.ItemID && slot.Text == rec.Text;
    }

    // The bytes of a stored slot record that starts at `at` (the whole record, as far as
    // the data holds it), or 0 when the data ends inside it.
    static qsizetype SlotRecordSize(const unsigned char* at, qsizetype available) {
        const auto word = [at](qsizetype offset) { return qsizetype(UInt16At(at + offset)); };
        if (available < 2) return 0;
        const qsizetype idAt = 2 + word(0) + 4 + 18;
        if (available < idAt + 2) return 0;
        const qsizetype size = idAt + 2 + word(idAt) + 2;
        return available < size ? 0 : size;
    }

    // Checking only: of the next `count` slot records, those that pass every check that the
    // full read of a record makes are taken from their bytes and passed over, up to the
    // first that does not; gives how many were passed. `upper` is the last index allowed,
    // or -1 for the design's list, where the index must lie in the record's own body
    // location; `filled` (if any) marks each index passed. The first record that ends
    // outside the data or fails a check is left unread: the full read then names the fault.
    int passSlotRecords(int count, int upper, std::vector<bool>* filled) {
        const qsizetype available = r_.remaining();
        const unsigned char* const data = r_.peekRaw(available);
        if (!data) return 0;
        qsizetype offset = 0;
        int passed = 0;
        for (; passed < count; ++passed) {
            const unsigned char* at = data + offset;
            const qsizetype size = SlotRecordSize(at, available - offset);
            if (size == 0) break;
            const auto word = [at](qsizetype byte) { return Int16At(at + byte); };
            const qsizetype indexAt = 2 + qsizetype(quint16(word(0)));
            const int index = word(indexAt);
            int last = upper;
            if (upper < 0) {
                const int location = word(indexAt + 2);
                if (location < 0 || location >= kCritLocationCount) break;
                last = LocationSlots::SlotCountOf(location) - 1;
            }
            if (index < 0 || index > last) break;
            const qint16 item = word(size - 2);
            if (item != -1 && word(indexAt + 4) != 0 && !gIsValidWeaponIndex(item)) break;
            if (filled) (*filled)[size_t(index)] = true;
            offset += size;
        }
        r_.skip(offset);
        return passed;
    }

    // Whether the record at `at` holds every flag as -1 or 0 (only such flags are passed
    // over without decoding; the others are kept for the save).
    static bool PlainFlags(const unsigned char* at) {
        const unsigned char* flags = at + 2 + qsizetype(UInt16At(at)) + 4;
        // The 9 flags (18 bytes) as words of 8, 8 and 2 bytes, tested a word at a time.
        const auto plain = [](quint64 word, quint64 low) {
            // Each flag's high byte equals its low byte ...
            if (((word >> 8) ^ word) & low) return false;
            // ... and the low byte is 0x00 or 0xFF: adding 1 leaves 0x00 or 0x01 in it (the
            // carry out of 0xFF goes into the high byte, which is masked off).
            return (((word & low) + (low & 0x0001000100010001ull)) & (low & 0x00FE00FE00FE00FEull)) == 0;
        };
        const quint64 first = qFromLittleEndian<quint64>(flags);
        const quint64 second = qFromLittleEndian<quint64>(flags + 8);
        const quint64 last = UInt16At(flags + 16);
        return plain(first, 0x00FF00FF00FF00FFull) && plain(second, 0x00FF00FF00FF00FFull) &&
               plain(last, 0x00FFull);
    }

    // Where the base chassis record of each slot lies in the data, per body location, the
    // base chassis slot read from it and whether its flags are all plain (-1 or 0).
    struct RawRecord {
        const unsigned char* at = nullptr;
        qsizetype size = 0;
        const CriticalSlot* slot = nullptr;
        bool plainFlags = false;
    };

    // A configuration's record that repeats its base chassis record byte for byte (most of
    // them) is passed over: the configuration keeps sharing the base slot, as it would after
    // decoding the record and comparing (checking only, the record passes every check the
    // base record passed). The records after it that repeat the base chassis records of
    // the next indexes, in turn, are passed over with it. Gives how many records were
    // passed over, at most `left`. `ownAt` answers whether this configuration has replaced
    // the base slot of an index so far.
    template <typename OwnAt>
    int skipBaseRecords(int upper, const std::vector<RawRecord>& baseRaw, const OwnAt& ownAt, int left) {
        const qsizetype available = r_.remaining();
        const unsigned char* at = r_.peekRaw(available);
        if (!at) return 0;
        if (SlotRecordSize(at, available) == 0) return 0;
        const qsizetype indexAt = 2 + qsizetype(UInt16At(at));
        const int index = Int16At(at + indexAt);
        if (index < 0 || index > upper) return 0;
        qsizetype offset = 0;
        int passed = 0;
        // Bytes equal to a base record are a whole record of the same index and size, and
        // their flags are plain exactly when the base record's are.
        for (size_t k = size_t(index); k < baseRaw.size() && passed < left; ++k) {
            const RawRecord& raw = baseRaw[k];
            if (!raw.plainFlags || raw.size > available - offset ||
                std::memcmp(raw.at, at + offset, size_t(raw.size)) != 0)
                break;
            // A record of the same slot earlier in this configuration has replaced the base slot.
            if (int(k) > upper || ownAt(int(k))) break;
            offset += raw.size;
            ++passed;
        }
        r_.skip(offset);
        return passed;
    }

    // The bytes of a base chassis location's records as one run, when they lie one after
    // the other in the order of their indexes and every flag is plain; empty otherwise.
    static std::string_view RunOf(const std::vector<RawRecord>& raw) {
        if (raw.empty()) return {};
        for (size_t i = 0; i < raw.size(); ++i) {
            if (!raw[i].at || !raw[i].plainFlags) return {};
            if (i > 0 && raw[i].at != raw[i - 1].at + raw[i - 1].size) return {};
        }
        return std::string_view(reinterpret_cast<const char*>(raw.front().at),
                                size_t(raw.back().at + raw.back().size - raw.front().at));
    }

    // A configuration's location whose `count` records repeat the base chassis location's
    // records byte for byte (most locations of most configurations) is passed over in one
    // go: record by record, each would repeat its base record and be passed over, and the
    // configuration would hold nothing of the location. Gives whether it was passed over.
    bool skipBaseRun(int loc, int count) {
        const std::string_view run = baseRun_[size_t(loc)];
        if (run.empty() || size_t(count) != baseRaw_[size_t(loc)].size()) return false;
        const unsigned char* at = r_.peekRaw(qsizetype(run.size()));
        if (!at || std::memcmp(at, run.data(), run.size()) != 0) return false;
        r_.skip(qsizetype(run.size()));
        return true;
    }

    // Reads `count` stored slot records whose indexes must lie in 0..upper into `into`
    // (sized 0..upper and empty). Reading the base chassis (`ofBase`), `baseRaw` gets where
    // each slot's record lies. Reading a configuration, `into` receives only the slots that
    // differ from the base chassis slots (`baseRaw`); the records that repeat the base
    // chassis record are passed over.
    bool readStoredSlots(int count, int upper, CriticalLocation& into, const char* what,
                         std::vector<RawRecord>& baseRaw, bool ofBase) {
        if (!fits(count, kCritSlotRecordMinSize, what)) return false;
        // The indexes below 64 of the slots added so far (every index in practice: a body
        // location has a dozen slots at most), so that most lookups need no search.
        quint64 added = 0;
        const auto ownAt = [&added, &into](int index) {
            return index < 64 ? (added >> index & 1) != 0 : into.GetSlot(index) != nullptr;
        };
        for (int i = build_ ? 0 : passSlotRecords(count, upper, ofBase ? &filled_ : nullptr); i < count; ++i) {
            if (build_ && !ofBase) {
                const int passed = skipBaseRecords(upper, baseRaw, ownAt, count - i);
                if (passed > 0) {
                    i += passed - 1;
                    continue;
                }
            }
            if (failed()) return false;
            const qsizetype start = r_.position();
            const unsigned char* startBytes = r_.peekRaw(0);
            qint16 index = 0;
            qint16 location = 0;
            const bool empty = takeEmptyRecord(index, location);
            CritSlotRecord rec = empty ? EmptySlotRecord(index, location) : CritSlotRecord();
            if (!empty) readSlotRecord(rec);
            if (failed()) return false;
            if (ofBase && rec.Index >= 0 && rec.Index <= upper) {
                if (baseRaw.size() <= size_t(rec.Index)) baseRaw.resize(size_t(rec.Index) + 1);
                const qsizetype size = r_.position() - start;
                baseRaw[size_t(rec.Index)] = RawRecord{startBytes, size, nullptr, PlainFlags(startBytes)};
            }
            if (rec.Index < 0 || rec.Index > upper) {
                r_.failAt(slotIndexAt_, QStringLiteral("%1 holds slot %2 beyond its last slot %3")
                         .arg(QLatin1String(what))
                         .arg(rec.Index)
                         .arg(upper));
                return false;
            }
            if (!empty) {
                fixCaption(rec, 0, what);
                if (failed()) return false;
            }
            if (!build_) {
                if (ofBase) filled_[size_t(rec.Index)] = true;
                continue;
            }
            // A configuration's record that repeats the base chassis slot (most of them: the
            // empty slots) is not stored: the configuration reads the base chassis slot there.
            const CriticalSlot* own = ownAt(rec.Index) ? into.GetSlot(rec.Index) : nullptr;
            const CriticalSlot* current = own ? own : ofBase ? nullptr : baseRaw[size_t(rec.Index)].slot;
            if (!current || !SameSlot(*current, rec)) {
                // Room at the first slot for as many as the records left can add: one
                // allocation per location, not one per doubling.
                if (!into.HoldsSlots()) into.Reserve(std::min(count - i, upper + 1));
                if (rec.Index < 64) added |= quint64(1) << rec.Index;
                FillSlotFromRecord(into.Place(rec.Index), std::move(rec));
            }
        }
        return true;
    }

    // ---- OmniMech block ----

    void readOmniBlock() {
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
        for (int i = 0; i < kActuatorCount; ++i) {
            rd(f_.OmniBaseLAActuators[size_t(i)]);
            rd(f_.OmniBaseRAActuators[size_t(i)]);
        }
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

    void readBaseSlots() {
        auto store = build_ ? std::make_shared<OmniCritLocationStorage>() : nullptr;
        if (store) store->ConfigName = QStringLiteral("Base");
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const qint16 last = r_.readInt16();
            if (failed()) return;
            if (last < -1 || last >= MechFileSlotCount(loc))
                return fail(
                    QStringLiteral("base chassis location %1 with last slot index %2").arg(loc).arg(last));
            CriticalLocation location;
            location.SetSlots(last);
            if (build_) location.Reserve(last + 1);
            filled_.assign(size_t(last + 1), false);
            // An entry per slot of the location from the start, not grown record by record.
            std::vector<RawRecord>& raw = baseRaw_[size_t(loc)];
            raw.assign(size_t(last + 1), RawRecord{});
            if (!readStoredSlots(last + 1, last, location, "base chassis slot list", raw, true)) return;
            // The configurations compare their records with the base chassis slots; the
            // slots stay where they are when the location moves into the store.
            for (int i = 0; i <= last; ++i) {
                const CriticalSlot* slot = build_ ? location.GetSlot(i) : nullptr;
                if (build_ ? !slot : !filled_[size_t(i)])
                    return fail(QStringLiteral("base chassis location %1 has no slot %2").arg(loc).arg(i));
                raw[size_t(i)].slot = slot;
            }
            baseLast_[size_t(loc)] = last;
            if (!build_) continue;
            location.ConfigName = QStringLiteral("Base");
            location.LocationIndex = qint16(loc);
            baseRun_[size_t(loc)] = RunOf(raw);
            store->Add(std::move(location));
        }
        if (build_) f_.OmniBaseSlots = store;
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
        if (build_) {
            f_.ConfigSlots.Reserve(count);
            f_.ConfigWeapons.Reserve(count);
            f_.ConfigCASE.Reserve(count);
            f_.ConfigActuators.Reserve(count);
        }

        // Slots: a configuration holds those that differ from the base chassis slots. A
        // location without such a slot is not held: it reads as the base chassis location.
        for (int k = 0; k < count; ++k) {
            auto store = build_ ? std::make_shared<OmniCritLocationStorage>(f_.OmniBaseSlots) : nullptr;
            if (store) store->ConfigName = names[size_t(k)];
            for (int loc = 0; loc < kCritLocationCount; ++loc) {
                const int upper = baseLast_[size_t(loc)];
                CriticalLocation own;
                own.SetSlots(upper);
                const qint16 lastDiff = r_.readInt16();
                if (failed()) return;
                if (lastDiff < -1 || lastDiff > upper)
                    return fail(
                        QStringLiteral("configuration slot list with last index %1 in body location %2")
                            .arg(lastDiff)
                            .arg(loc));
                if (build_ && skipBaseRun(loc, lastDiff + 1)) continue;
                if (!readStoredSlots(lastDiff + 1, upper, own, "configuration slot list", baseRaw_[size_t(loc)],
                                     false))
                    return;
                if (!build_ || !own.HoldsSlots()) continue;
                own.ConfigName = names[size_t(k)];
                own.LocationIndex = qint16(loc);
                store->Add(std::move(own));
            }
            if (store) f_.ConfigSlots.Add(names[size_t(k)], store);
        }

        // Weapons: a count, not a last index; 0 or less is none.
        for (int k = 0; k < count; ++k) {
            const qint16 n = r_.readInt16();
            if (failed()) return;
            if (!fits(qMax<qint16>(n, 0), MinWeaponSize(layout_), "configuration weapon list")) return;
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
        for (size_t k = 0; k < size; ++k) rd(f_.ConfigHSCount[k]);
        for (size_t k = 0; k < size; ++k) rd(f_.ConfigJumping[k]);
        for (size_t k = 0; k < size; ++k) {
            rdE(f_.ConfigPhysicalType[k]);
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
            for (int i = 0; i < kActuatorCount; ++i) {
                actuators.SetActuator(0, i, flag());
                actuators.SetActuator(5, i, flag());
            }
            if (!build_) continue;
            actuators.ConfigName = names[k];
            f_.ConfigActuators.Add(names[k], std::make_shared<OmniActuators>(std::move(actuators)));
        }
        if (v1_) return;
        for (size_t k = 0; k < size; ++k) rd(f_.ConfigBV[k]);
        for (size_t k = 0; k < size; ++k) rd(f_.ConfigCost[k]);
        for (size_t k = 0; k < size; ++k) readHistory(f_.ConfigHistory[k]);
        for (size_t k = 0; k < size; ++k) rd(f_.ConfigWeaponHeat[k]);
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
    std::vector<CritSlotRecord>& slots_;
    bool v1_;
    WeaponLayout layout_ = WeaponLayout::Current;
    // The tables a parse fills as it goes. Each parse takes the thread's spare set and
    // gives it back emptied, so that a run of reads (a search, one design after another)
    // sizes them once; a parse that starts while another one holds the set makes its own.
    struct Tables {
        std::vector<std::pair<const qint16*, qsizetype>> enumOffsets;
        FlatTexts<quint32> captions;  // by item number, weapon flag and location
        // Keys point into the file's bytes, which outlive the parse.
        FlatTexts<std::string_view> texts;
        FlatTexts<quint64> shortTexts;  // length and bytes of texts up to 7 bytes
        std::vector<bool> filled;       // checking, the base chassis slots of a location read so far
        // Where each base chassis slot's record lies in the data (which outlives the parse).
        std::array<std::vector<RawRecord>, kCritLocationCount> baseRaw;

        // A configuration's weapon instance number noted; false when it was noted already.
        bool noteInstance(qint16 instance) {
            quint64& word = seen_[size_t(quint16(instance) >> 6)];
            const quint64 bit = quint64(1) << (quint16(instance) & 63);
            if (word & bit) return false;
            word |= bit;
            instances_.push_back(instance);
            return true;
        }
        // The instance numbers noted so far forgotten (the next configuration begins).
        void forgetInstances() {
            for (qint16 instance : instances_) seen_[size_t(quint16(instance) >> 6)] = 0;
            instances_.clear();
        }
        void clear() {
            enumOffsets.clear();
            captions.clear();
            texts.clear();
            shortTexts.clear();
            filled.clear();
            for (std::vector<RawRecord>& raw : baseRaw) raw.clear();
            forgetInstances();
        }

    private:
        std::array<quint64, 1024> seen_{};  // one bit per instance number
        std::vector<qint16> instances_;      // the numbers whose bits are set
    };
    class TablesLease {
    public:
        TablesLease() : tables_(spare().release()) {
            if (!tables_) tables_ = new Tables;
        }
        ~TablesLease() {
            tables_->clear();
            if (!spare()) spare().reset(tables_);
            else delete tables_;
        }
        TablesLease(const TablesLease&) = delete;
        TablesLease& operator=(const TablesLease&) = delete;
        Tables* operator->() const { return tables_; }

    private:
        static std::unique_ptr<Tables>& spare() {
            thread_local std::unique_ptr<Tables> tables;
            return tables;
        }
        Tables* tables_;
    };
    TablesLease tables_;
    std::vector<std::pair<const qint16*, qsizetype>>& enumOffsets_ = tables_->enumOffsets;
    FlatTexts<quint32>& captions_ = tables_->captions;
    FlatTexts<std::string_view>& texts_ = tables_->texts;
    FlatTexts<quint64>& shortTexts_ = tables_->shortTexts;
    std::vector<CritSlotRecord> unusedSlots_;
    bool build_ = true;  // false: the body is only checked
    std::vector<bool>& filled_ = tables_->filled;
    std::array<int, kCritLocationCount> baseLast_{};  // last slot index per base location
    std::array<std::vector<RawRecord>, kCritLocationCount>& baseRaw_ = tables_->baseRaw;
    // Each base chassis location's records as one run of bytes (see RunOf).
    std::array<std::string_view, kCritLocationCount> baseRun_;
    qsizetype slotIndexAt_ = 0;     // where the last slot record's index starts
    qsizetype slotLocationAt_ = 0;  // and its body location
    qsizetype slotItemAt_ = 0;      // and its item number
};

}  // namespace mechread

void ParseMechBodyV2(BinaryReader& reader, MechFileContent& content) {
    mechread::BodyParser(reader, content, false).ParseV2();
}

struct MechSearchParse::Parser : mechread::BodyParser {
    using mechread::BodyParser::BodyParser;
};

MechSearchParse::MechSearchParse(BinaryReader& reader, MechFields& fields)
    : reader_(reader), parser_(std::make_unique<Parser>(reader, fields)) {}

MechSearchParse::~MechSearchParse() = default;

bool MechSearchParse::ReadFront() {
    parser_->parseV2Front();
    return reader_.ok();
}

bool MechSearchParse::CheckRest() {
    if (reader_.ok()) parser_->parseV2Rest();
    return reader_.ok();
}

void ParseMechBodyV1(BinaryReader& reader, MechFileContent& content) {
    mechread::BodyParser(reader, content, true).ParseV1();
}
