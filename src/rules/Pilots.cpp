/*
 * Reads and writes the pilot file and manages the list that PilotList holds. ParsePilotData and
 * WritePilotFile handle the byte layout through the ReadRecord and WriteRecord pair, so the field
 * order in those two must match. PilotList::Load and PilotList::Write add the file lookup, the
 * user messages and the handling of an empty list. Load, Compact and an upper bound of -1 each
 * give one record with an empty name instead of an empty vector.
 */
#include "rules/Pilots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"

// The order Name, Gunnery, Piloting is the disk order and must match WriteRecord.
void ReadRecord(BinaryReader& r, PilotRecord& p) {
    r.read(p.Name);
    r.read(p.Gunnery);
    r.read(p.Piloting);
}

void WriteRecord(BinaryWriter& w, const PilotRecord& p) {
    w.write(p.Name);
    w.write(p.Gunnery);
    w.write(p.Piloting);
}

// On any status other than Ok, pilots is left as the caller passed it.
PilotDataStatus ParsePilotData(BinaryReader& reader, std::vector<PilotRecord>& pilots) {
    if (!CheckHeader(reader, kPilotFileHeaderWidth, QString::fromLatin1(kPilotFileHeader)))
        return PilotDataStatus::Corrupt;
    const qint16 version = reader.readInt16();
    if (reader.failed()) return PilotDataStatus::Corrupt;
    // Versions 2 and 3 share one layout, so both are parsed the same way.
    if (version != 2 && version != 3) return PilotDataStatus::WrongVersion;
    const qint16 upper = reader.readInt16();
    if (reader.failed() || upper < -1) return PilotDataStatus::Corrupt;
    if (upper == -1) {
        pilots.assign(1, PilotRecord());
        return PilotDataStatus::Ok;
    }
    // Computed in 64 bits, so count times the minimum record size cannot overflow. Example: upper
    // 32767 gives 32768 records, which need at least 196608 remaining bytes.
    const qint64 count = qint64(upper) + 1;
    // Turns away an impossible count before the vector is allocated.
    if (count * PilotRecord::kMinDiskSize > reader.remaining()) return PilotDataStatus::Corrupt;
    std::vector<PilotRecord> loaded(static_cast<std::size_t>(count));
    for (PilotRecord& p : loaded) {
        ReadRecord(reader, p);
        if (reader.failed()) return PilotDataStatus::Corrupt;
    }
    // Assigned only after every record has been read, so a file that ends partway through changes
    // nothing.
    pilots = std::move(loaded);
    return PilotDataStatus::Ok;
}

void WritePilotFile(BinaryWriter& writer, const std::vector<PilotRecord>& pilots, qint16 version) {
    writer.writeHeader(QString::fromLatin1(kPilotFileHeader), kPilotFileHeaderWidth, version);
    // The stored value is the upper bound, size - 1, so an empty vector writes -1.
    writer.writeInt16(qint16(qint64(pilots.size()) - 1));
    for (const PilotRecord& p : pilots) WriteRecord(writer, p);
}

void PilotList::Load() {
    // Reset first, so every failure path below leaves one empty entry.
    records_.assign(1, PilotRecord());
    const QString path = AppPaths::readablePath(QString::fromLatin1(kPilotFileName));
    if (!TFileExists(path)) return;
    BinaryReader reader;
    PilotDataStatus status = PilotDataStatus::Corrupt;
    std::vector<PilotRecord> loaded;
    // The status starts as Corrupt, so a file that exists but cannot be opened gets the corrupt
    // message.
    if (BinaryReader::fromFile(path, reader)) status = ParsePilotData(reader, loaded);
    switch (status) {
        case PilotDataStatus::Ok:
            records_ = std::move(loaded);
            return;
        case PilotDataStatus::Corrupt:
            Services().message(
                QStringLiteral("The Pilot Data database is corrupt. Pilot data will not be read."),
                QStringLiteral("Pilot Datafile Corrupt"), MsgButtons::Ok, MsgIcon::Critical);
            return;
        case PilotDataStatus::WrongVersion:
            Services().message(
                QStringLiteral(
                    "The Pilot Data database is of the wrong version. Pilot data will not be read."),
                QStringLiteral("Invalid Pilot Datafile"), MsgButtons::Ok, MsgIcon::Critical);
            return;
    }
}

void PilotList::Compact() {
    std::vector<PilotRecord> compact;
    for (const PilotRecord& p : records_)
        if (!p.Name.isEmpty()) compact.push_back(p);
    // Keeps the one-entry rule when every name was empty.
    if (compact.empty()) compact.emplace_back();
    records_ = std::move(compact);
}

bool PilotList::Write() {
    // A folder that cannot be written is told in plain words; the list stays in memory.
    const QString what = QStringLiteral("the pilot list");
    VerboseLog(QStringLiteral("Starting pilot data compact compact..."));
    Compact();
    VerboseLog(QStringLiteral("Finished pilot data compact compact..."));
    const QString path = AppPaths::writablePath(QString::fromLatin1(kPilotFileName));
    // A pilot file in the program folder is read when the writable folder holds none: an
    // empty list must then be written, or the next start would bring its pilots back.
    const QString shipped = QDir(AppPaths::programFolder()).filePath(QString::fromLatin1(kPilotFileName));
    // When the writable folder is the program folder, both paths name the same file, so that file
    // does not count as a separate shipped copy.
    const bool shippedCopy = QFileInfo(shipped) != QFileInfo(path) && QFile::exists(shipped);
    // After Compact, an empty front name means that no pilot is left.
    if (records_.front().Name.isEmpty() && !shippedCopy) {
        if (QFile::exists(path)) {
            QFile file(path);
            if (!file.remove()) {
                ShowUnableToSave(what, path, file.errorString());
                return false;
            }
            VerboseLog(QStringLiteral("Killed existing file..."));
        }
        return true;
    }
    // 32768 records give an upper bound of 32767, the largest 16-bit value; more would not fit the
    // count field.
    if (records_.size() > 32768) {
        ReportError(QStringLiteral("WritePilotData"), true, true,
                    ErrorInfo{kErrOverflow, QStringLiteral("Overflow")});
        return false;
    }
    VerboseLog(QStringLiteral("Opening pilot file..."));
    BinaryWriter writer;
    if (records_.front().Name.isEmpty())
        WritePilotFile(writer, {});  // upper bound -1: no pilots
    else
        WritePilotFile(writer, records_);
    QString error;
    // A failed save returns before the log line and leaves records_ as it is.
    if (!writer.saveToFile(path, &error)) {
        ShowUnableToSave(what, path, error);
        return false;
    }
    VerboseLog(QStringLiteral("Closing pilot file..."));
    return true;
}
