// Reading slot records: the design's slots, a location's stored slots (base chassis and
// configurations) and the captions rebuilt from their item numbers.
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "MechBodyParser_p.h"
#include "design/LocCriticalSlot.h"
#include "rules/SaveCodes.h"
#include "rules/WeaponDatabase.h"

namespace mechread {

DesignSlotTypes BodyParser::slotTypes() const {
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

void BodyParser::readDesignSlots() {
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
bool BodyParser::takeEmptyRecord(qint16& index, qint16& location) {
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

CritSlotRecord BodyParser::EmptySlotRecord(qint16 index, qint16 location) {
    return CritSlotRecord{kRollAgain, index, location, false, false, false, false, false,
                          false, false, false, false, kNoItemID, -1};
}

void BodyParser::readSlotRecord(CritSlotRecord& rec) {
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
bool BodyParser::decodeSlotRecord(CritSlotRecord& rec) {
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
void BodyParser::decodeSlotRest(CritSlotRecord& rec, const unsigned char* at, qsizetype flagsAt) {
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

// The caption of an item number, built once per read: the slots of one item and the
// same item in every configuration share the text.
QString BodyParser::captionOf(qint16 itemIndex, bool isWeapon, qint16 location) {
    const quint32 key = quint32(quint16(itemIndex)) | quint32(quint8(location)) << 16 | quint32(isWeapon) << 24;
    if (const QString* known = captions_.find(key)) return *known;
    return captions_.add(key, gConvertSaveIdxToName(slotTypes(), itemIndex, isWeapon, location));
}

// Rebuilds a slot's caption from its item number (the location matters only for a
// patchwork armor slot); an empty slot reads "Roll Again".
void BodyParser::fixCaption(CritSlotRecord& rec, qint16 captionLocation, const char* what) {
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
bool BodyParser::SameSlot(const CriticalSlot& slot, const CritSlotRecord& rec) {
    return slot.Index == rec.Index && slot.IsWeapon == rec.IsWeapon && slot.IsSpecial == rec.IsSpecial &&
           slot.IsLocked == rec.IsLocked && slot.IsActive == rec.IsActive && slot.IsArmored == rec.IsArmored &&
           slot.IsBaseArmored == rec.IsBaseArmored && slot.IsRearMounted == rec.IsRearMounted &&
           slot.IsTurretMounted == rec.IsTurretMounted && slot.IsSpread == rec.IsSpread &&
           slot.ItemID == rec.ItemID && slot.Text == rec.Text;
}

// The bytes of a stored slot record that starts at `at` (the whole record, as far as
// the data holds it), or 0 when the data ends inside it.
qsizetype BodyParser::SlotRecordSize(const unsigned char* at, qsizetype available) {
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
int BodyParser::passSlotRecords(int count, int upper, std::vector<bool>* filled) {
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
bool BodyParser::PlainFlags(const unsigned char* at) {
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

// A configuration's record that repeats its base chassis record byte for byte (most of
// them) is passed over: the configuration keeps sharing the base slot, as it would after
// decoding the record and comparing (checking only, the record passes every check the
// base record passed). The records after it that repeat the base chassis records of
// the next indexes, in turn, are passed over with it. Gives how many records were
// passed over, at most `left`. `ownAt` answers whether this configuration has replaced
// the base slot of an index so far.
template <typename OwnAt>
int BodyParser::skipBaseRecords(int upper, const std::vector<RawRecord>& baseRaw, const OwnAt& ownAt, int left) {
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
std::string_view BodyParser::RunOf(const std::vector<RawRecord>& raw) {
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
bool BodyParser::skipBaseRun(int loc, int count) {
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
bool BodyParser::readStoredSlots(int count, int upper, CriticalLocation& into, const char* what,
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

}  // namespace mechread
