/*
 * Loads, checks and writes the weapons table, and serves index lookups into the global gWeapons.
 * ParseWeaponDatabase decodes the header, version, upper bound and records from a reader and shows
 * no messages. LoadWeaponData finds the file, runs the parser and turns each failure status into
 * its own message box. WriteWeaponDatabase writes the same layout that the parser reads. Every
 * index accessor goes through gFindWeaponRecord, so one bounds check covers them all, and they
 * read whatever table is in gWeapons at the time.
 */
#include "rules/WeaponDatabase.h"

#include "common/AppPaths.h"
#include "common/SubscriptError.h"
#include "common/Support.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "rules/Vocabulary.h"

std::vector<WeaponRecord> gWeapons;

namespace {
// The closing sentence shared by the corrupt and wrong-version messages, added after the specific
// reason.
QString contactTail() {
    return QStringLiteral("Please contact Oskerwynde at ") + SupportContact() +
           QStringLiteral(" for information about obtaining a new database.");
}

void showCorrupt() {
    Services().message(QStringLiteral("The weapons database is corrupt. ") + contactTail(),
                       QStringLiteral("Database corrupt"), MsgButtons::Ok, MsgIcon::Critical);
}
}  // namespace

WeaponDataStatus ParseWeaponDatabase(BinaryReader& reader, std::vector<WeaponRecord>& table,
                                     qint16* versionRead, const WeaponLoadProgress& progress) {
    if (!CheckHeader(reader, kWeaponDataHeaderWidth, QString::fromLatin1(kWeaponDataHeader)))
        return WeaponDataStatus::Corrupt;
    // The header must match before the version is read, so a foreign file reports Corrupt and
    // never WrongVersion.
    const qint16 version = reader.readInt16();
    if (reader.failed()) return WeaponDataStatus::Corrupt;
    // Set before the comparison so the caller can quote the version it found. It is left alone
    // when the read failed.
    if (versionRead) *versionRead = version;
    if (version != kWeaponDataVersion) return WeaponDataStatus::WrongVersion;
    const qint16 upper = reader.readInt16();
    if (reader.failed() || upper < 0) return WeaponDataStatus::Corrupt;
    // The file stores the highest index, not the count: a stored 499 means 500 records.
    const int count = int(upper) + 1;
    // Every record takes at least kMinDiskSize (126) bytes, so 500 records need at least 63000
    // bytes left. A count the data cannot hold is refused before anything is allocated.
    if (qint64(count) * WeaponRecord::kMinDiskSize > reader.remaining()) return WeaponDataStatus::Corrupt;

    // Decoded into a local vector, so `table` keeps its old contents on any failure and is
    // replaced only below.
    std::vector<WeaponRecord> loaded(static_cast<std::size_t>(count));
    // The progress callback gets (0, upper) before the first record and then (i, upper) after each
    // record, so 0 is reported twice.
    if (progress) progress(0, upper);
    for (int i = 0; i < count; ++i) {
        ReadRecord(reader, loaded[std::size_t(i)]);
        if (reader.failed()) return WeaponDataStatus::Corrupt;
        if (progress) progress(i, upper);
    }
    table = std::move(loaded);
    return WeaponDataStatus::Ok;
}

void WriteWeaponDatabase(BinaryWriter& writer, const std::vector<WeaponRecord>& table) {
    writer.writeHeader(QString::fromLatin1(kWeaponDataHeader), kWeaponDataHeaderWidth, kWeaponDataVersion);
    // Stores the highest index, the upper bound that the parser reads back: 500 records store 499.
    writer.writeInt16(qint16(table.size() - 1));
    for (const WeaponRecord& w : table) WriteRecord(writer, w);
}

bool LoadWeaponData(std::vector<WeaponRecord>& table, const WeaponLoadProgress& progress) {
    const QString path = AppPaths::readablePath(QString::fromLatin1(kWeaponDataFileName));
    // A missing file gets its own message and returns before `table` is touched.
    if (!TFileExists(path)) {
        Services().message(QStringLiteral("The weapon database is missing."), AppTitle());
        return false;
    }
    // A file that exists but cannot be read counts as corrupt.
    BinaryReader reader;
    qint16 version = 0;
    const WeaponDataStatus status = BinaryReader::fromFile(path, reader)
                                        ? ParseWeaponDatabase(reader, table, &version, progress)
                                        : WeaponDataStatus::Corrupt;
    // Ok returns at once. WrongVersion quotes the expected and the found version. Corrupt leaves
    // the switch and reaches the shared corrupt message below.
    switch (status) {
        case WeaponDataStatus::Ok:
            return true;
        case WeaponDataStatus::WrongVersion:
            Services().message(
                QStringLiteral("The weapons database is the wrong version. The program is looking for a "
                               "database of version %1 but this database is version %2. ")
                        .arg(kWeaponDataVersion)
                        .arg(version) +
                    contactTail(),
                QStringLiteral("Database corrupt"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
        case WeaponDataStatus::Corrupt:
            break;
    }
    showCorrupt();
    return false;
}

bool gIsValidWeaponIndex(int index) { return gFindWeaponRecord(index) != nullptr; }

const WeaponRecord* gFindWeaponRecord(int index) {
    // Three limits apply: no negative index, none at or above kExtraWeaponBase (4000), and none
    // past the table. With 500 records, 499 is found and 500 is not. With 5000 records, 4000 is
    // still refused.
    if (index < 0 || index >= kExtraWeaponBase || std::size_t(index) >= gWeapons.size()) return nullptr;
    return &gWeapons[std::size_t(index)];
}

const WeaponRecord& gGetWeaponRecord(int index) {
    const WeaponRecord* record = gFindWeaponRecord(index);
    if (!record) throw SubscriptError();
    return *record;
}

int gGetWeaponCount() { return int(gWeapons.size()); }

QString gTechMarkedWeaponName(const WeaponRecord& record) {
    return (record.techbase == TechClan ? QStringLiteral("(C) ") : QStringLiteral("(IS) ")) + record.name;
}

QString gDesignWeaponName(const WeaponRecord& record, qint16 designTechBase) {
    return gIsMixedTechBase(designTechBase) ? gTechMarkedWeaponName(record) : record.name;
}

QString gGetWeaponMUXName(int index) { return gGetWeaponRecord(index).muxname; }
QString gGetWeaponName(int index) { return gGetWeaponRecord(index).name; }
qint16 gGetWeaponType(int index) { return gGetWeaponRecord(index).type; }
qint16 gGetWeaponCrits(int index) { return gGetWeaponRecord(index).crits; }
qint16 gGetWeaponTechBase(int index) { return gGetWeaponRecord(index).techbase; }
double gGetWeaponTonnage(int index) { return gGetWeaponRecord(index).tonnage; }
bool gIsExplosiveAmmo(int index) { return gGetWeaponRecord(index).explosiveammo; }
bool gIsArmActuatorRestricted(int index) { return gGetWeaponRecord(index).noloweractuators; }
bool gIsArmActuatorAllowed(int index) { return !gGetWeaponRecord(index).noloweractuators; }
bool gIsSpreadable(int index) { return gGetWeaponRecord(index).spreadablecrits; }
// True for every stored spread type except SpreadAnyNeighbour.
bool gIsSpreadNoArms(int index) { return gGetWeaponRecord(index).spreadtype != SpreadAnyNeighbour; }
qint16 gGetSpreadType(int index) { return gGetWeaponRecord(index).spreadtype; }
