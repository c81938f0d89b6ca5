// Feeds arbitrary bytes to the decoders of every rules-data file: the weapons database,
// the Battle Value tables, the pilot file and the two point-plot files, and to the record
// reader's value kinds. A file that decodes must encode, decode again to the same contents
// and encode the same bytes again; a file in the writer's own form (every seed, among them
// the data files the build generates) must encode back unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzMechSupport.h"
#include "rules/BVData.h"
#include "rules/Pilots.h"
#include "rules/PointPlots.h"

namespace {

std::vector<QByteArray> Samples() {
    std::vector<PilotRecord> pilots{{QStringLiteral("Ana"), 4, 5}, {QStringLiteral("Bo"), 3, 4}};
    BinaryWriter pilotFile;
    WritePilotFile(pilotFile, pilots);
    return {fuzzmech::ReadDataFile("wpndata.bin"), fuzzmech::ReadDataFile("bvdata.bin"),
            fuzzmech::ReadDataFile("ArmrPlt.Bin"), fuzzmech::ReadDataFile("IntrnPlt.Bin"), pilotFile.data()};
}

// Decode, encode, decode, encode: both encodings equal, the contents read back equal, and a
// sample encodes back to itself.
template <typename T, typename Decode, typename Encode>
void RoundTrip(const QByteArray& bytes, const std::vector<QByteArray>& samples, const char* what, Decode decode,
               Encode encode) {
    T first{};
    if (!decode(bytes, first)) return;
    const QByteArray once = encode(first);
    T second{};
    if (!decode(once, second)) fuzzmech::Fail(what);
    const QByteArray twice = encode(second);
    if (once != twice) fuzzmech::Fail(what, once, twice);
    if (fuzzmech::IsOneOf(bytes, samples) && once != bytes) fuzzmech::Fail(what, bytes, once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<QByteArray> samples = Samples();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    RoundTrip<std::vector<WeaponRecord>>(
        bytes, samples, "weapons database round trip",
        [](const QByteArray& b, std::vector<WeaponRecord>& t) {
            BinaryReader r(b);
            return ParseWeaponDatabase(r, t) == WeaponDataStatus::Ok;
        },
        [](const std::vector<WeaponRecord>& t) {
            BinaryWriter w;
            WriteWeaponDatabase(w, t);
            return w.data();
        });
    RoundTrip<BVTables>(
        bytes, samples, "Battle Value data round trip",
        [](const QByteArray& b, BVTables& t) {
            BinaryReader r(b);
            return ParseBVData(r, t) == BVDataStatus::Ok;
        },
        [](const BVTables& t) {
            BinaryWriter w;
            WriteBVData(w, t);
            return w.data();
        });
    RoundTrip<std::vector<PilotRecord>>(
        bytes, samples, "pilot file round trip",
        [](const QByteArray& b, std::vector<PilotRecord>& p) {
            BinaryReader r(b);
            return ParsePilotData(r, p) == PilotDataStatus::Ok;
        },
        [](const std::vector<PilotRecord>& p) {
            BinaryWriter w;
            WritePilotFile(w, p);
            return w.data();
        });
    RoundTrip<std::array<PlotRecord, kArmorPlotCount>>(
        bytes, samples, "armor plot round trip",
        [](const QByteArray& b, std::array<PlotRecord, kArmorPlotCount>& p) {
            BinaryReader r(b);
            return ParsePlotFile(r, QString::fromLatin1(kArmorPlotHeader), p) == PlotDataStatus::Ok;
        },
        [](const std::array<PlotRecord, kArmorPlotCount>& p) {
            BinaryWriter w;
            WritePlotFile(w, QString::fromLatin1(kArmorPlotHeader), p);
            return w.data();
        });
    RoundTrip<std::array<PlotRecord, kInternalPlotCount>>(
        bytes, samples, "internal plot round trip",
        [](const QByteArray& b, std::array<PlotRecord, kInternalPlotCount>& p) {
            BinaryReader r(b);
            return ParsePlotFile(r, QString::fromLatin1(kInternalPlotHeader), p) == PlotDataStatus::Ok;
        },
        [](const std::array<PlotRecord, kInternalPlotCount>& p) {
            BinaryWriter w;
            WritePlotFile(w, QString::fromLatin1(kInternalPlotHeader), p);
            return w.data();
        });

    // Every value kind on its own.
    {
        BinaryReader reader(bytes);
        DynArray<QString> texts;
        DynArray<qint16> values;
        reader.readDynArray(texts);
        reader.readDynArray(values);
        reader.readFixedText(30);
        reader.readText();
        reader.readDouble();
        reader.readSingle();
        reader.readInt32();
        reader.readFlag();
        CheckHeader(reader, 50, QStringLiteral("Quorvalindrex Armor Plot File"));
    }
    return 0;
}
