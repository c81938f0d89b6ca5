/*
 * Holds the single loaded copy of the BV tables, reads and writes them in the binary file format,
 * and answers skill and cockpit lookups. LoadBVData parses the file into a separate value and
 * makes it current only on success; gBVEnabled stays true only in that case. The lookups read
 * loadedTables, so before a successful load or generator run they see whatever the tables held
 * before.
 */
#include "rules/BVData.h"

#include "common/AppPaths.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "rules/Vocabulary.h"

namespace {
// All zero until a load or the generator assigns them.
BVTables loadedTables;
}  // namespace

bool gBVEnabled = false;

// The field order must match WriteRecord, since the file stores gunnery, piloting and multiplier
// in that sequence.
void ReadRecord(BinaryReader& r, PilotSkillEntry& e) {
    r.read(e.Gunnery);
    r.read(e.Piloting);
    r.read(e.Multiplier);
}

void WriteRecord(BinaryWriter& w, const PilotSkillEntry& e) {
    w.write(e.Gunnery);
    w.write(e.Piloting);
    w.write(e.Multiplier);
}

// A linear scan over the skill entries that returns the first match. A pair outside the loaded
// entries gives nullopt; for example, gunnery 8 with the built-in table, which only covers 0 to 7.
std::optional<double> gFindSkillMultiplier(qint32 gunnery, qint32 piloting) {
    for (const PilotSkillEntry& entry : loadedTables.skills) {
        if (entry.Gunnery == gunnery && entry.Piloting == piloting) return entry.Multiplier;
    }
    return std::nullopt;
}

// No clamping is applied: piloting 0 with an enhanced imaging cockpit gives -1, which the built-in
// skill table does not contain.
qint32 gCockpitAdjustedPiloting(qint32 piloting, qint16 cockpitType) {
    switch (cockpitType) {
        case CockpitSmall:
        case CockpitTorsoMounted:
            return piloting + 1;
        case CockpitEnhancedImaging:
            return piloting - 1;
        default:
            return piloting;
    }
}

double gCockpitBVFactor(qint16 cockpitType) {
    switch (cockpitType) {
        case CockpitSmall:
        case CockpitTorsoMounted:
            return 98.0 / 100;
        case CockpitEnhancedImaging:
            return 102.0 / 100;
        default:
            return 1.0;
    }
}

const BVTables& BVTables::current() { return loadedTables; }

void BVTables::makeCurrent() const { loadedTables = *this; }

BVDataStatus ParseBVData(BinaryReader& reader, BVTables& tables) {
    // The header is checked before the version, so a foreign file reports Corrupt rather than
    // WrongVersion.
    if (!CheckHeader(reader, kBVDataHeaderWidth, QString::fromLatin1(kBVDataHeader)))
        return BVDataStatus::Corrupt;
    const qint16 version = reader.readInt16();
    // A file that ends inside the version field counts as corrupt.
    if (reader.failed()) return BVDataStatus::Corrupt;
    if (version != kBVDataVersion) return BVDataStatus::WrongVersion;
    BVTables loaded;
    // The read order must match WriteBVData exactly.
    reader.readFixedArray(loaded.engine);
    reader.readFixedArray(loaded.speed);
    reader.readFixedArray(loaded.targetMove);
    reader.readFixedArray(loaded.skills);
    if (reader.failed()) return BVDataStatus::Corrupt;
    // The caller's tables are assigned only after every read succeeds, so a short or broken file
    // leaves them unchanged.
    tables = loaded;
    return BVDataStatus::Ok;
}

void WriteBVData(BinaryWriter& writer, const BVTables& tables) {
    writer.writeHeader(QString::fromLatin1(kBVDataHeader), kBVDataHeaderWidth, kBVDataVersion);
    writer.writeFixedArray(tables.engine);
    writer.writeFixedArray(tables.speed);
    writer.writeFixedArray(tables.targetMove);
    writer.writeFixedArray(tables.skills);
}

bool SaveBVDataFile(const QString& path, QString* error) {
    BinaryWriter writer;
    WriteBVData(writer, BVTables::current());
    return writer.saveToFile(path, error);
}

void LoadBVData() {
    // Set to true first; every failure path below resets it to false.
    gBVEnabled = true;
    const QString tail = QStringLiteral(" No Battle Value calculations will be performed.");
    const QString path = AppPaths::readablePath(QString::fromLatin1(kBVDataFileName));
    if (!TFileExists(path)) {
        Services().message(QStringLiteral("The Battle Value database is missing.") + tail,
                           QStringLiteral("BV Datafile Missing"), MsgButtons::Ok, MsgIcon::Critical);
        gBVEnabled = false;
        return;
    }
    // A file that exists but cannot be read counts as corrupt.
    BinaryReader reader;
    BVTables tables;
    const BVDataStatus status =
        BinaryReader::fromFile(path, reader) ? ParseBVData(reader, tables) : BVDataStatus::Corrupt;
    switch (status) {
        case BVDataStatus::Ok:
            // Only this path returns with gBVEnabled still true and the parsed tables made
            // current.
            tables.makeCurrent();
            return;
        case BVDataStatus::Corrupt:
            Services().message(QStringLiteral("The Battle Value database is corrupt.") + tail,
                               QStringLiteral("BV Datafile Corrupt"), MsgButtons::Ok, MsgIcon::Critical);
            break;
        case BVDataStatus::WrongVersion:
            Services().message(QStringLiteral("The Battle Value database is of the wrong version.") + tail,
                               QStringLiteral("Invalid BV Datafile"), MsgButtons::Ok, MsgIcon::Critical);
            break;
    }
    gBVEnabled = false;
}
