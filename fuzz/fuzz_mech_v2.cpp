// Feeds arbitrary bytes to the version-2 mech file reader, on its own, behind a valid
// header, and written over a valid sample file; quiet into a workspace and a design without
// a window, and not quiet into a workspace with the messages answered by a script. A file
// that reads must write again and read back. Every input must end in a clean success or
// refusal: never a crash, hang or unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzMechSupport.h"
#include "common/ScriptedUiServices.h"

namespace {

void ReadAll(const QByteArray& bytes) {
    {
        DesignEditor ws;
        QString error;
        if (ReadMechData(ws.CurrentMech(), QStringLiteral("/nonexistent/fuzz.zqm"), bytes, true, error)) {
            // What was read writes again, and that file reads back.
            QByteArray again;
            ErrorInfo failure;
            if (!BuildMechData(ws.CurrentMech(), again, failure)) std::abort();
            DesignEditor back;
            if (!ReadMechData(back.CurrentMech(), QString(), again, true, error)) std::abort();
        }
    }
    {
        Mech alone;
        QString error;
        ReadMechData(alone, QString(), bytes, true, error);
    }
    {
        ScriptedUiServices script;
        ScopedServices installed(script);
        DesignEditor ws;
        QString error;
        ReadMechData(ws.CurrentMech(), QString(), bytes, false, error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmech::InstallWeapons();
    static const QByteArray sample = fuzzmech::SampleV2();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadAll(bytes);
    ReadAll(sample.left(27) + bytes);
    for (const QByteArray& variant : fuzzmech::Variants(sample, data, size)) ReadAll(variant);
    return 0;
}
