#pragma once
// The Battle Value tables ("bvdata.bin") and the pilot skill table.
//
// File layout (1168 bytes): header "Quorvalindrex BV Data File" blank-padded to 30, 16-bit
// version 3, then the engine multipliers 0..13, the speed factors 0..25, the target movement
// factors 0..5 (64-bit floats) and the pilot skill table 0..63 (12 bytes each): BVTables.

#include <QString>
#include <array>
#include <optional>

#include "common/BinaryRecord.h"

struct PilotSkillEntry {
    qint16 Gunnery = 0;
    qint16 Piloting = 0;
    double Multiplier = 0.0;
    static constexpr int kMinDiskSize = 12;
    bool operator==(const PilotSkillEntry&) const = default;
};
void ReadRecord(BinaryReader& reader, PilotSkillEntry& entry);
void WriteRecord(BinaryWriter& writer, const PilotSkillEntry& entry);

inline constexpr const char* kBVDataFileName = "bvdata.bin";
inline constexpr const char* kBVDataHeader = "Quorvalindrex BV Data File";
inline constexpr int kBVDataHeaderWidth = 30;
inline constexpr qint16 kBVDataVersion = 3;
inline constexpr int kBVDataFileSize = 1168;

// The multiplier of the first entry of the loaded skill table (walked from entry 0) that holds
// this gunnery and piloting skill; nothing when no entry does (a multiplier of 0 in the
// table is a real entry).
std::optional<double> gFindSkillMultiplier(qint32 gunnery, qint32 piloting);
// The piloting skill looked up in the skill table for a pilot in that cockpit: Small and
// Torso-Mounted one worse (higher), Enhanced Imaging one better. 32 bits, so that the
// extreme 16-bit skills cannot wrap round into the table's range.
qint32 gCockpitAdjustedPiloting(qint32 piloting, qint16 cockpitType);
// The factor by which a design's Battle Value counts the same cockpit: 98 / 100 for Small and
// Torso-Mounted, 102 / 100 for Enhanced Imaging, 1 for every other cockpit. The design's
// rounded Battle Value holds it; its unrounded Battle Value does not.
double gCockpitBVFactor(qint16 cockpitType);

// True when "bvdata.bin" was read completely; Battle Value work is skipped otherwise.
extern bool gBVEnabled;

// Reads "bvdata.bin" (AppPaths::readablePath) into the four tables. A missing, corrupt
// (wrong header, cut short) or wrong-version file shows its message and clears gBVEnabled;
// the tables are then left as they were.
void LoadBVData();

// The four tables as one value. One such value is the loaded tables that the Battle Value
// rules read: all zero until LoadBVData (or the generator) assigns them through makeCurrent,
// the only way to change them.
struct BVTables {
    std::array<double, 14> engine{};           // engine type 0..13
    std::array<double, 26> speed{};            // movement points 0..25
    std::array<double, 6> targetMove{};        // target movement modifier 0..5
    std::array<PilotSkillEntry, 64> skills{};  // the pilot skill table

    static const BVTables& current();  // the loaded tables
    void makeCurrent() const;          // replaces the loaded tables with this value
};

enum class BVDataStatus { Ok, Corrupt, WrongVersion };
BVDataStatus ParseBVData(BinaryReader& reader, BVTables& tables);
// Header, version 3 and the four tables.
void WriteBVData(BinaryWriter& writer, const BVTables& tables);
// Writes the loaded tables to a file through a temporary file (an existing file is
// replaced only when the write succeeds). False and a reason on failure.
bool SaveBVDataFile(const QString& path, QString* error = nullptr);
