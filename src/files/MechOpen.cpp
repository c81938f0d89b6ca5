// Reading mech files: the header and version test, the version-2 reader and the probe.

#include <utility>

#include "common/BusyGuards.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "files/MechFileIO.h"
#include "files/MechFileReader.h"
#include "files/MechOpenCommon.h"
#include "files/QuietMessages.h"

namespace {

// Version 2 after the header: parse everything, then apply.
bool ReadVersion2(Mech& mech, BinaryReader& reader, ReadTelling telling, bool laySlots, QString& refusal) {
    // The parse fills a copy of the design's current fields. On failure neither the fields nor the
    // slots of the design are changed.
    MechFileContent content{mech.Fields(), {}};
    ParseMechBodyV2(reader, content);
    if (reader.failed()) {
        ReportReadFailure(telling, refusal, DamagedFailure(reader.errorText()));
        return false;
    }
    // The parsed fields replace the design's fields only after the whole body has been read
    // without failure.
    mech.Fields() = std::move(content.fields);
    // The file keeps the physical weapon, not its size.
    mech.CalcPhysicalSize();
    if (laySlots) {
        // As LaySavedSlots, the records' texts moved into the slots.
        for (CritSlotRecord& rec : content.designSlots)
            mech.Slots(rec.Location).AddSlot(SlotOfRecord<LocCriticalSlot>(std::move(rec)));
    }
    return true;
}

}  // namespace

// Copies each record, since the list is const; ReadVersion2 moves its own records instead.
void LaySavedSlots(Mech& mech, const std::vector<CritSlotRecord>& saved) {
    for (const CritSlotRecord& rec : saved)
        mech.Slots(rec.Location).AddSlot(SlotOfRecord<LocCriticalSlot>(rec));
}

bool ReadMechData(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText,
                  const DesignSettle& settle, SavedSlots laid) {
    return ReadMechData(mech, path, data, ReadTellingOf(quiet), errorText, settle, laid);
}

bool ReadMechData(Mech& mech, const QString& path, const QByteArray& data, ReadTelling telling,
                  QString& errorText, const DesignSettle& settle, SavedSlots laid) {
    const bool quiet = telling == ReadTelling::Quiet;
    // The save filename is set before the header test, so it is set even when the file is refused.
    mech.SetSaveFilename(path);
    ScopedBusyCursor busy;
    QuietMessageCollector collector(quiet);
    QString refusal;
    bool result = false;
    const MechFileHead head = ReadMechFileHead(data);
    if (!head.headerOk) {
        RefuseFile(telling, refusal, MechHeaderRefusalText(), QStringLiteral("Incorrect header"));
    } else if (head.version == kMechFileVersion1) {
        result = ReadMechV1Body(mech, data, telling, refusal, settle);
        // A version-1 file is marked as saved in version 1 whether or not its body was read.
        mech.SetSavedVersion(kMechFileVersion1);
    } else if (head.version != kMechFileVersion) {
        RefuseFile(telling, refusal, MechVersionRefusalText(head.version),
                   QStringLiteral("Incorrect version"));
    } else {
        BinaryReader reader(data);
        // The reader skips the header that ReadMechFileHead has already checked.
        reader.readBytes(kMechFileHeadSize);
        // The slots are laid when the read is not quiet or when the caller asks for them.
        result = ReadVersion2(mech, reader, telling, !quiet || laid == SavedSlots::Laid, refusal);
    }
    // A quiet read merges the collected messages and any refusal into errorText. A loud read sets
    // errorText only when the file was refused.
    if (quiet)
        FinishQuietText(collector, refusal, errorText);
    else if (!refusal.isEmpty())
        errorText = refusal;
    return result;
}

bool TOpenMech(Mech& mech, const QString& path, bool quiet, QString& errorText) {
    QByteArray data;
    if (!ReadMechFileOrReport(mech, path, ReadTellingOf(quiet), errorText, data)) return false;
    return ReadMechData(mech, path, data, quiet, errorText);
}

// An unreadable file gives version -1. Otherwise the version is filled in even when the header is
// wrong, and the result tells only whether the header was right.
bool TOpenMechForVersion(const QString& path, qint16& version) {
    ScopedBusyCursor busy;
    QByteArray data;
    ErrorInfo failure;
    if (!ReadMechFileBytes(path, data, failure)) {
        version = -1;
        return false;
    }
    const MechFileHead head = ReadMechFileHead(data);
    version = head.version;
    return head.headerOk;
}
