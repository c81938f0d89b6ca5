// Feeds arbitrary bytes to the version-1 mech file reader, behind a valid header and
// written over a valid version-1 sample: quiet into a workspace (slots laid, configurations
// recalculated through its grids) and into a design without a window (recalculated through
// a window of its own). Every input must end in a clean success or refusal.
#include <cstddef>
#include <cstdint>

#include "FuzzMechSupport.h"

namespace {

void ReadAll(const QByteArray& bytes) {
    {
        DesignEditor ws;
        QString error;
        if (ReadMechDataV1(ws.CurrentMech(), QStringLiteral("/nonexistent/old.zqm"), bytes, true, error)) {
            QByteArray again;
            ErrorInfo failure;
            BuildMechData(ws.CurrentMech(), again, failure);
        }
    }
    {
        Mech alone;
        QString error;
        ReadMechDataV1(alone, QStringLiteral("/nonexistent/old.zqm"), bytes, true, error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmech::InstallWeapons();
    static const QByteArray sample = fuzzmech::SampleV1();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadAll(sample.left(27) + bytes);
    for (const QByteArray& variant : fuzzmech::Variants(sample, data, size)) ReadAll(variant);
    return 0;
}
