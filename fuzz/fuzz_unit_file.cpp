// Feeds arbitrary bytes to the unit file reader. A file that reads is written in the
// writer's form, read again to the same records and name, and written again to the same
// bytes. The reader must
// refuse everything else without crashing, hanging or allocating beyond the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "campaign/UnitFile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_unit_file: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    UnitFileContents read;
    if (ReadUnitBytes(bytes, read) != UnitReadResult::Ok) return 0;
    if (read.name.size() > kUnitNameWidth) Fail("a name longer than its field");
    const QByteArray written = WriteUnitBytes(read.name, read.records);
    UnitFileContents again;
    if (ReadUnitBytes(written, again) != UnitReadResult::Ok) Fail("a written unit does not read");
    if (again.records != read.records) Fail("the records changed on the way through the writer");
    if (again.name != read.name) Fail("the name changed on the way through the writer");
    if (again.version != kUnitFileVersion) Fail("the writer's version is not 2");
    if (WriteUnitBytes(again.name, again.records) != written) Fail("a second write differs");
    return 0;
}
