/*
 * Reads and writes unit files through BinaryReader and BinaryWriter. ReadUnitBytes checks the
 * header and version, reads the name and record count, and checks the count against the bytes
 * left. It then reads each record with ReadRecordBody, which skips the version-2 reserved block
 * through SkipReserved, and fills out only when everything succeeded. WriteUnit always writes the
 * current version with an empty reserved block per record; the two public writers differ only in
 * returning the bytes or saving a file. FromMember and ToMember copy values between a record and a
 * clsCampaignMech.
 */
#include "campaign/UnitFile.h"

#include <QFile>

#include "campaign/CampaignMech.h"
#include "common/BinaryRecord.h"
#include "common/TextHelpers.h"

namespace {

// A record with three empty texts: 3 lengths, the two skills, 2 x 11 + 2 x 8 damage values
// and 8 flags.
constexpr int kRecordMinSizeV1 = 3 * 2 + 2 * 2 + 22 + 22 + 16 + 16 + 16;
// Eight reserved location records, each a 4-byte value and an empty list.
constexpr int kReservedSize = 8 * (4 + 2);
// A reserved entry: 4 bytes, an empty text, 8 bytes.
constexpr int kReservedEntryMinSize = 4 + 2 + 8;

// The reserved part of a version-2 record: read, checked and discarded.
void SkipReserved(BinaryReader& in) {
    // The loop stops as soon as the reader fails. Each entry is a 4-byte value and a dimension
    // count, and 0 dimensions means an empty list with nothing after it.
    for (int loc = 0; loc < 8 && in.ok(); ++loc) {
        in.skip(4);
        const qint16 dims = in.readInt16();
        if (in.failed() || dims == 0) continue;
        // Only one-dimensional lists are read; any other count fails the reader and ends the skip.
        if (dims != 1) {
            in.fail(QStringLiteral("reserved list with %1 dimensions").arg(dims));
            return;
        }
        const qint32 count = in.readInt32();
        in.skip(4);  // lower bound
        if (in.failed()) return;
        // The count is checked against the smallest entry size before looping, so a damaged count
        // fails at once: 3 entries need at least 42 bytes. The 64-bit product cannot overflow.
        if (count < 0 || qint64(count) * kReservedEntryMinSize > in.remaining()) {
            in.fail(QStringLiteral("reserved list count %1 exceeds the rest of the data").arg(count));
            return;
        }
        for (qint32 i = 0; i < count && in.ok(); ++i) {
            in.skip(4);
            // The text is read only to move past it.
            in.readText();
            in.skip(8);
        }
    }
}

// The field order, pilot skill before gunnery, must match WriteUnit. Failures are not checked
// here; the caller tests the reader after the whole record.
void ReadRecordBody(BinaryReader& in, qint16 version, UnitRecord& r) {
    r.FileName = in.readText();
    r.PilotName = in.readText();
    r.PilotSkill = in.readInt16();
    r.GunnerySkill = in.readInt16();
    r.OmniConfig = in.readText();
    in.readFixedArray(r.PermArmorDamage);
    in.readFixedArray(r.ArmorDamage);
    in.readFixedArray(r.PermIntDamage);
    in.readFixedArray(r.IntDamage);
    in.readFlags(r.LocDestroyed.data(), int(r.LocDestroyed.size()));
    if (version >= 2) SkipReserved(in);
}

// The file into the writer; the writer fails (with its reason) on a value it cannot store.
void WriteUnit(BinaryWriter& w, const QString& name, const std::vector<UnitRecord>& records) {
    // The count is stored in 16 bits, so more than 32767 records fail the writer before any byte
    // is written.
    if (records.size() > 32767) {
        w.fail(QStringLiteral("%1 members are too many to store (32767 at most)").arg(records.size()));
        return;
    }
    // Always the current version, so a version-1 file that is read and saved comes back as version
    // 2.
    w.writeHeader(kUnitFileHeader, kUnitHeaderWidth, kUnitFileVersion);
    w.writeFixedText(name, kUnitNameWidth);
    w.writeInt16(qint16(records.size()));
    for (const UnitRecord& r : records) {
        w.writeText(r.FileName);
        w.writeText(r.PilotName);
        w.writeInt16(r.PilotSkill);
        w.writeInt16(r.GunnerySkill);
        w.writeText(r.OmniConfig);
        w.writeFixedArray(r.PermArmorDamage);
        w.writeFixedArray(r.ArmorDamage);
        w.writeFixedArray(r.PermIntDamage);
        w.writeFixedArray(r.IntDamage);
        for (bool destroyed : r.LocDestroyed) w.writeFlag(destroyed);
        // Each record ends with eight empty reserved entries, a zero 4-byte value and a zero
        // dimension count. SkipReserved reads them as empty lists, and they make up the 48 bytes.
        for (int loc = 0; loc < 8; ++loc) {
            w.writeInt32(0);
            w.writeInt16(0);
        }
    }
}

}  // namespace

// Armor values use kCampaignArmorLocations entries; internal damage and destroyed flags use
// kCampaignInternalLocations.
UnitRecord UnitRecord::FromMember(const clsCampaignMech& m) {
    UnitRecord r;
    r.FileName = m.FileName();
    r.PilotName = m.PilotName();
    r.PilotSkill = m.PilotSkill();
    r.GunnerySkill = m.GunnerySkill();
    r.OmniConfig = m.OmniConfig();
    for (int loc = 0; loc < kCampaignArmorLocations; ++loc) {
        r.PermArmorDamage[loc] = m.GetPermArmorDamage(loc);
        r.ArmorDamage[loc] = m.GetArmorDamage(loc);
    }
    for (int loc = 0; loc < kCampaignInternalLocations; ++loc) {
        r.PermIntDamage[loc] = m.GetPermIntDamage(loc);
        r.IntDamage[loc] = m.GetIntDamage(loc);
        r.LocDestroyed[loc] = m.IsLocDestroyed(loc);
    }
    return r;
}

void UnitRecord::ToMember(clsCampaignMech& m) const {
    m.SetFileName(FileName);
    m.SetGunnerySkill(GunnerySkill);
    m.SetPilotSkill(PilotSkill);
    m.SetPilotName(PilotName);
    m.SetOmniConfig(OmniConfig);
    for (int loc = 0; loc < kCampaignArmorLocations; ++loc) {
        m.SetArmorDamage(loc, ArmorDamage[loc]);
        m.SetPermArmorDamage(loc, PermArmorDamage[loc]);
    }
    for (int loc = 0; loc < kCampaignInternalLocations; ++loc) {
        m.SetInternalDamage(loc, IntDamage[loc]);
        m.SetPermInternalDamage(loc, PermIntDamage[loc]);
        m.SetDestroyLocStatus(loc, LocDestroyed[loc]);
    }
}

// Everything goes into a local result that is moved into out only on Ok, so every failure leaves
// out unchanged.
UnitReadResult ReadUnitBytes(const QByteArray& bytes, UnitFileContents& out) {
    BinaryReader in(bytes);
    if (!CheckHeader(in, kUnitHeaderWidth, kUnitFileHeader)) return UnitReadResult::BadHeader;
    const qint16 version = in.readInt16();
    if (in.failed()) return UnitReadResult::Damaged;
    // Versions other than 1 and 2 are refused before the name is read.
    if (version != 1 && version != 2) return UnitReadResult::BadVersion;

    UnitFileContents read;
    read.version = version;
    read.name = TrimBlanks(in.readFixedText(kUnitNameWidth));
    // A count of 0 or below means no members: nothing more is read.
    const qint16 count = qMax<qint16>(0, in.readInt16());
    if (in.failed()) return UnitReadResult::Damaged;
    // A version-1 record takes at least 102 bytes and a version-2 record at least 150. Ten
    // version-2 records therefore need 1500 bytes left, or the file is refused before any memory
    // is reserved.
    const int minSize = kRecordMinSizeV1 + (version >= 2 ? kReservedSize : 0);
    if (qint64(count) * minSize > in.remaining()) return UnitReadResult::Damaged;
    read.records.resize(std::size_t(count));
    for (UnitRecord& r : read.records) {
        ReadRecordBody(in, version, r);
        // Reading stops at the first failing record, and the records read so far are discarded
        // with the local result.
        if (in.failed()) return UnitReadResult::Damaged;
    }
    out = std::move(read);
    return UnitReadResult::Ok;
}

UnitReadResult ReadUnitFile(const QString& path, UnitFileContents& out) {
    // Read at its own size (a unit file is a few kilobytes; the largest a 16-bit count of
    // records can name is far below the reader's limit).
    QFile file(path);
    // The size is checked against the reader's limit before readAll.
    if (!file.open(QIODevice::ReadOnly) || file.size() > BinaryReader::kMaxFileSize)
        return UnitReadResult::CannotOpen;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open is also reported as CannotOpen.
    if (file.error() != QFileDevice::NoError) return UnitReadResult::CannotOpen;
    return ReadUnitBytes(bytes, out);
}

QByteArray WriteUnitBytes(const QString& name, const std::vector<UnitRecord>& records) {
    BinaryWriter w;
    WriteUnit(w, name, records);
    return w.storedBytes();
}

bool WriteUnitFile(const QString& path, const QString& name, const std::vector<UnitRecord>& records,
                   QString* error) {
    BinaryWriter w;
    WriteUnit(w, name, records);
    return w.saveToFile(path, error);
}
