// Feeds arbitrary bytes to the version-2 mech file reader, not quiet (the slots are laid
// into the workspace's grids; messages are answered by a script). A file that reads must
// write; the written file must read back and write the same bytes again; a file in the
// writer's own form (every seed) must write back unchanged. Every other input must end in
// a clean refusal: never a crash, hang or unbounded allocation. The search's read of the
// same bytes must agree with the read: it refuses exactly what the read refuses (its front
// alone only what the read refuses too) and keeps the row the read's design gives.
#include <cstddef>
#include <cstdint>

#include "FuzzMechSupport.h"
#include "common/ScriptedUiServices.h"
#include "files/MechFileReader.h"
#include "files/MechOpenCommon.h"
#include "search/SearchWalk.h"

namespace {

struct State {
    ScriptedUiServices script;
    ScopedServices installed{script};
    DesignEditor first;
    DesignEditor second;
    std::vector<QByteArray> samples;
    State() {
        fuzzmech::InstallWeapons();
        samples = {fuzzmech::SamplePlain(), fuzzmech::SampleV2()};
    }
};

bool Read(DesignEditor& ws, const QByteArray& bytes) {
    Mech& m = ws.ReplaceDesign();
    QString error;
    return ReadMechData(m, QString(), bytes, false, error);
}

QByteArray Write(Mech& m, const char* what) {
    QByteArray out;
    ErrorInfo failure;
    if (!BuildMechData(m, out, failure)) fuzzmech::Fail(what);
    return out;
}

// The search's read of a version-2 file against the read's result.
void CheckSearchRead(const QByteArray& bytes, bool read, const Mech& whole) {
    const MechFileHead head = ReadMechFileHead(bytes);
    if (!head.headerOk || head.version != kMechFileVersion) return;
    Mech checked;
    BinaryReader reader(bytes);
    reader.skip(kMechFileHeadSize);
    MechSearchParse parse(reader, checked.Fields());
    const bool front = parse.ReadFront();
    if (!front && read) fuzzmech::Fail("the search's read of the front fails on a file that reads");
    if (front && parse.CheckRest() != read) fuzzmech::Fail("the search's check and the read disagree on the file");
    if (read && MakeSearchResultRow(checked, QString()) != MakeSearchResultRow(whole, QString()))
        fuzzmech::Fail("the search's check keeps another row than the read's design gives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static State state;
    const fuzzmech::ForgetShownAtEnd forget(state.script);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool read = Read(state.first, bytes);
    CheckSearchRead(bytes, read, state.first.CurrentMech());
    if (!read) return 0;
    const QByteArray once = Write(state.first.CurrentMech(), "a file that reads does not write");
    if (!Read(state.second, once)) fuzzmech::Fail("the written file does not read back");
    const QByteArray twice = Write(state.second.CurrentMech(), "the file read back does not write");
    if (once != twice) fuzzmech::Fail("written, read and written again, the bytes differ", once, twice);
    if (fuzzmech::IsOneOf(bytes, state.samples) && once != bytes)
        fuzzmech::Fail("a file in the writer's form does not write back unchanged", bytes, once);
    return 0;
}
