// Importing a history file (".hst"): the 13 history texts and the weapon manufacturers of
// a design. The whole record is read and checked before the design changes, so a refused
// or damaged file changes nothing.

#include <QFile>

#include "common/BinaryRecord.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "files/HistoryFile.h"

namespace {

void Refuse(bool quiet, const QString& text, const QString& title) {
    if (!quiet) Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

HistoryFileStatus ParseHistoryFile(const QByteArray& data, HistoryRecord& record, qint16& version) {
    QByteArray head = data.left(kHistoryFileHeaderWidth + 2);
    if (head.size() < kHistoryFileHeaderWidth + 2)
        head.append(QByteArray(kHistoryFileHeaderWidth + 2 - head.size(), '\0'));
    BinaryReader headReader(head);
    if (!CheckHeader(headReader, kHistoryFileHeaderWidth, QString::fromLatin1(kHistoryFileHeader)))
        return HistoryFileStatus::WrongHeader;
    version = headReader.readInt16();
    if (version != kHistoryFileVersion) return HistoryFileStatus::WrongVersion;

    BinaryReader reader(data);
    reader.readBytes(kHistoryFileHeaderWidth + 2);
    HistoryRecord read;
    ReadRecord(reader, read);
    if (reader.failed()) return HistoryFileStatus::Damaged;
    record = std::move(read);
    return HistoryFileStatus::Ok;
}

QString HistoryHeaderRefusalText() {
    return QStringLiteral("This file is either not a history or is damaged. It will not be opened.");
}

QString HistoryVersionRefusalText(qint16 version) {
    return QStringLiteral(
               "This file is of the wrong version. This executable is looking for a file of version %1 but "
               "this "
               "file is of version %2. It will not be opened.")
        .arg(kHistoryFileVersion)
        .arg(version);
}

QString HistoryDamagedText() {
    return QStringLiteral(
        "This history file is damaged: it ends before its history texts and weapon "
        "manufacturers are complete. It will not be opened.");
}

void ApplyHistoryRecord(Mech& mech, const HistoryRecord& record) {
    MechFields& f = mech.Fields();
    const bool lockedOmni = f.IsOmniMech && f.OmniBaseLocked;
    for (int i = 0; i < kHistoryTextCount; ++i) {
        mech.SetHistoryData(qint16(i), record.Texts[size_t(i)]);
        if (lockedOmni) f.OmniBaseHistory.Texts[size_t(i)] = record.Texts[size_t(i)];
    }
    // Each manufacturer goes to every weapon of its index; a configuration store that cannot
    // be reached keeps what was changed before it, and the next element still applies.
    for (const HistoryWeaponManufacturer& entry : record.WeaponManufacturers.items) {
        try {
            mech.ChangeWeaponManufacturer(entry.WeaponDbIndex, entry.Manufacturer, true);
        } catch (const std::exception&) {
        }
    }
}

bool ImportHistory(Mech& mech, const QString& path, bool quiet) {
    QByteArray data;
    QFile file(path);
    // Only the header and one record are read; a larger file holds nothing more of use.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        data =
            file.size() > BinaryReader::kMaxFileSize ? file.read(BinaryReader::kMaxFileSize) : file.readAll();
    // A file that cannot be read is refused like a wrong header.
    HistoryRecord record;
    qint16 version = 0;
    switch (file.isOpen() ? ParseHistoryFile(data, record, version) : HistoryFileStatus::WrongHeader) {
        case HistoryFileStatus::WrongHeader:
            Refuse(quiet, HistoryHeaderRefusalText(), QStringLiteral("Incorrect header"));
            return false;
        case HistoryFileStatus::WrongVersion:
            Refuse(quiet, HistoryVersionRefusalText(version), QStringLiteral("Incorrect version"));
            return false;
        case HistoryFileStatus::Damaged:
            Refuse(quiet, HistoryDamagedText(), QStringLiteral("Damaged file"));
            return false;
        case HistoryFileStatus::Ok:
            break;
    }

    ApplyHistoryRecord(mech, record);
    return true;
}
