// Feeds arbitrary bytes to the record reader: the primitive reads, dynamic arrays, the
// weapons database decoder with its WeaponRecord reads, and the decoders of the Battle
// Value, pilot and point-plot files. Every input must end in a clean
// ok or failed state, never a crash, hang or unbounded allocation.
#include <cstddef>
#include <cstdint>

#include "common/BinaryRecord.h"
#include "rules/BVData.h"
#include "rules/Pilots.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // A database with the right header prefixed, so the fuzzer reaches the records.
    {
        BinaryWriter header;
        header.writeHeader(QString::fromLatin1(kWeaponDataHeader), kWeaponDataHeaderWidth,
                           kWeaponDataVersion);
        BinaryReader reader(header.data() + bytes);
        std::vector<WeaponRecord> table;
        ParseWeaponDatabase(reader, table);
    }
    // The raw bytes as a database file.
    {
        BinaryReader reader(bytes);
        std::vector<WeaponRecord> table;
        ParseWeaponDatabase(reader, table);
    }
    // The other rules-data files, each behind its own correct header.
    {
        BinaryWriter header;
        header.writeHeader(QString::fromLatin1(kBVDataHeader), kBVDataHeaderWidth, kBVDataVersion);
        BinaryReader reader(header.data() + bytes);
        BVTables tables;
        ParseBVData(reader, tables);
    }
    {
        BinaryWriter header;
        header.writeHeader(QString::fromLatin1(kPilotFileHeader), kPilotFileHeaderWidth, kPilotFileVersion);
        BinaryReader reader(header.data() + bytes);
        std::vector<PilotRecord> pilots;
        ParsePilotData(reader, pilots);
    }
    {
        BinaryWriter header;
        header.writeHeader(QString::fromLatin1(kArmorPlotHeader), kPlotHeaderWidth, kPlotVersion);
        BinaryReader reader(header.data() + bytes);
        std::array<PlotRecord, kArmorPlotCount> plots;
        ParsePlotFile(reader, QString::fromLatin1(kArmorPlotHeader), plots);
    }
    // A sequence of single records and every value kind.
    {
        BinaryReader reader(bytes);
        while (reader.ok() && !reader.atEnd()) {
            WeaponRecord record;
            ReadRecord(reader, record);
        }
    }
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
        CheckHeader(reader, 50, QStringLiteral("Quorvalindrex Armor Plot File"));
    }
    return 0;
}
