#pragma once
// The background texts of a technical readout and the weapon manufacturers that travel
// with them (the design's own, the OmniMech base chassis's and one per configuration).

#include <QString>
#include <QtGlobal>
#include <array>

#include "common/BinaryRecord.h"

// Number of history texts (0 Manufacturer ... 12 Known Variants).
constexpr int kHistoryTextCount = 13;

// The 13 history texts; the empty text stands for "Unknown".
using HistoryData = std::array<QString, kHistoryTextCount>;

struct HistoryWeaponManufacturer {
    qint16 WeaponDbIndex = -1;
    qint16 Reserved = 0;  // carried unchanged
    QString Manufacturer;

    static constexpr int kMinDiskSize = 6;
    bool operator==(const HistoryWeaponManufacturer&) const = default;
};

struct HistoryRecord {
    HistoryData Texts;
    // Arrives only from a mech file or a history file and goes back out unchanged.
    DynArray<HistoryWeaponManufacturer> WeaponManufacturers;

    static constexpr int kMinDiskSize = 2 * kHistoryTextCount + 2;
    bool operator==(const HistoryRecord&) const = default;
};

// Packed record encoding shared by the mech file and the history file.
void ReadRecord(BinaryReader& reader, HistoryWeaponManufacturer& entry);
void WriteRecord(BinaryWriter& writer, const HistoryWeaponManufacturer& entry);
void ReadRecord(BinaryReader& reader, HistoryRecord& record);
void WriteRecord(BinaryWriter& writer, const HistoryRecord& record);
