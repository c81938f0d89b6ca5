// Feeds arbitrary bytes to the history file reader, on their own and behind a valid
// header and version; a record that parses is applied to a locked OmniMech with
// configurations (texts and manufacturers into the design, its base chassis and its
// stores). Every input must end in a clean acceptance or refusal.
#include <cstddef>
#include <cstdint>

#include "FuzzMechSupport.h"
#include "files/HistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmech::InstallWeapons();
    static const QByteArray omni = fuzzmech::SampleV2();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    BinaryWriter head;
    head.writeHeader(QString::fromLatin1(kHistoryFileHeader), kHistoryFileHeaderWidth, kHistoryFileVersion);
    for (const QByteArray& file : {bytes, head.data() + bytes}) {
        HistoryRecord record;
        qint16 version = 0;
        if (ParseHistoryFile(file, record, version) != HistoryFileStatus::Ok) continue;
        DesignEditor ws;
        QString error;
        ReadMechData(ws.CurrentMech(), QString(), omni, true, error);
        ApplyHistoryRecord(ws.CurrentMech(), record);
    }
    return 0;
}
