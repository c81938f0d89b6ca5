// Feeds arbitrary bytes to the criteria file reader. A file that reads must describe, be
// written, read back to the same record and be written again to the same bytes; a seed (in
// the writer's own form) must be written back unchanged. A file that does not read leaves
// the record it was read into untouched.
#include <cstddef>
#include <cstdint>

#include "FuzzCriteriaSupport.h"
#include "FuzzMechSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmech::InstallWeapons();
    static const std::vector<QByteArray> samples = {fuzzcriteria::SampleFull(), fuzzcriteria::SampleEmpty()};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const SearchCriteria untouched = EditorDefaultCriteria();
    SearchCriteria first = untouched;
    if (!DecodeCriteriaFile(bytes, first)) {
        if (!(first == untouched)) fuzzmech::Fail("a refused file changed the record");
        return 0;
    }
    // Everything the windows do with a loaded record.
    (void)DescribeCriteria(first);
    (void)ValidateCriteria(first);
    const QByteArray once = EncodeCriteriaFile(first);
    SearchCriteria second;
    if (!DecodeCriteriaFile(once, second)) fuzzmech::Fail("a written record does not read", bytes, once);
    if (!(second == first)) fuzzmech::Fail("the record read back differs", bytes, once);
    const QByteArray twice = EncodeCriteriaFile(second);
    if (once != twice) fuzzmech::Fail("criteria file round trip", once, twice);
    if (fuzzmech::IsOneOf(bytes, samples) && once != bytes)
        fuzzmech::Fail("seed not written back", bytes, once);
    return 0;
}
