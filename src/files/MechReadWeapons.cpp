// Reading weapon records: the weapon lists of the design, the base chassis and the
// configurations.
#include <QtEndian>
#include <cstring>
#include <limits>

#include "MechBodyParser_p.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"

namespace mechread {

// The first slot and the five placement flags of a weapon record with a one-location
// list at `p`, into a weapon-list entry or a stored weapon (their fields share names).
template <typename Weapon>
void BodyParser::TakeSkimmedPlacement(const unsigned char* p, Weapon& w) {
    w.StartCrit = Int16At(p + kSkimmedStartAt);
    w.RearMounted = Int16At(p + 18) != 0;
    w.BaseOmni = Int16At(p + 20) != 0;
    w.Allocated = Int16At(p + 22) != 0;
    w.TurretMounted = Int16At(p + 24) != 0;
    w.Spread = Int16At(p + 26) != 0;
}

bool BodyParser::readWeapon(MountedWeapon& w, const char* what) {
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

// A current-layout weapon record whose location list holds one location (nearly all):
// taken from its bytes in one go and the record passed over. Only checking, the
// manufacturer, shots and reserved bytes are not kept. False, with nothing read, for
// any other record (readWeapon then reads it value by value).
bool BodyParser::skimWeapon(MountedWeapon& w) {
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
qsizetype BodyParser::skimmedSize(const unsigned char*& p) const {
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
bool BodyParser::passWeapon(qint16& instance) {
    const unsigned char* p = nullptr;
    const qsizetype size = passableWeapon(p);
    if (size == 0) return false;
    instance = Int16At(p + 2);
    r_.skip(size);
    return true;
}

// The size of the current-layout weapon record with a one-location list at the read
// position that passes every check readWeapon makes (`p` gets its bytes), or 0.
qsizetype BodyParser::passableWeapon(const unsigned char*& p) const {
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
bool BodyParser::skimStoredWeapon(OmniWeapon& o, qint16& instance) {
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
const QList<qint16>& BodyParser::SingleLocationList(qint16 loc) {
    static const std::array<QList<qint16>, kCritLocationCount + 1> single = [] {
        std::array<QList<qint16>, kCritLocationCount + 1> lists;
        for (int l = -1; l < kCritLocationCount; ++l) lists[size_t(l + 1)] = {qint16(l)};
        return lists;
    }();
    return single[size_t(loc + 1)];
}

// A weapon's location list. Nearly every list holds one location: those share one
// list per location instead of a new one each (a change to one copies it first).
void BodyParser::readLocations(DynArray<qint16>& list) {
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
void BodyParser::readWeaponList(std::vector<MountedWeapon>& list, const char* what) {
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

}  // namespace mechread
