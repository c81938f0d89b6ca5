// Feeds arbitrary bytes to the history import as a file: the whole import (header,
// version, record, its messages answered by a script) into a locked OmniMech with
// configurations. A record that reads writes back in the writer's form, reads again and
// writes the same bytes; a file in that form (every seed) writes back unchanged; and the
// import leaves the record's texts in the design.
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzMechSupport.h"
#include "common/ScriptedUiServices.h"

namespace {

struct State {
    ScriptedUiServices script;
    ScopedServices installed{script};
    QTemporaryDir folder;
    QString path;
    QByteArray omni;
    DesignEditor ws;
    std::vector<QByteArray> samples;
    State() {
        fuzzmech::InstallWeapons();
        omni = fuzzmech::SampleV2();
        samples = {fuzzmech::SampleHistory()};
        if (!folder.isValid()) fuzzmech::Fail("no temporary folder");
        path = folder.filePath(QStringLiteral("fuzz.hst"));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static State state;
    const fuzzmech::ForgetShownAtEnd forget(state.script);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The record on its own: read, written, read and written again.
    HistoryRecord record;
    qint16 version = 0;
    const bool parsed = ParseHistoryFile(bytes, record, version) == HistoryFileStatus::Ok;
    if (parsed) {
        const QByteArray once = fuzzmech::HistoryFileBytes(record);
        HistoryRecord again;
        if (ParseHistoryFile(once, again, version) != HistoryFileStatus::Ok)
            fuzzmech::Fail("a written history file does not read back");
        if (!(again == record)) fuzzmech::Fail("a history record read back differs");
        const QByteArray twice = fuzzmech::HistoryFileBytes(again);
        if (once != twice) fuzzmech::Fail("history written, read and written again differs", once, twice);
        if (fuzzmech::IsOneOf(bytes, state.samples) && once != bytes)
            fuzzmech::Fail("a history file in the writer's form does not write back unchanged", bytes, once);
    }

    // The whole import from the file, with its messages.
    {
        QFile file(state.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzzmech::Fail("cannot write the input file");
    }
    Mech& m = state.ws.ReplaceDesign();
    QString error;
    if (!ReadMechData(m, QString(), state.omni, false, error)) fuzzmech::Fail("the OmniMech sample does not read");
    const bool imported = ImportHistory(m, state.path, false);
    if (imported != parsed) fuzzmech::Fail("the import and the record reader disagree");
    if (!imported && state.script.shown.isEmpty()) fuzzmech::Fail("a refused history file showed no message");
    if (imported) {
        for (qint16 i = 0; i < kHistoryTextCount; ++i)
            if (m.GetHistoryData(i) != record.Texts[size_t(i)]) fuzzmech::Fail("an imported text is not in the design");
        QByteArray saved;
        ErrorInfo failure;
        if (!BuildMechData(m, saved, failure)) fuzzmech::Fail("the design with its imported history does not write");
    }
    return 0;
}
