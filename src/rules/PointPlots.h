#pragma once
// The armor and internal-structure point plots: for every body location of the biped and
// the quad outline, the circle centres (pixels on the outline picture) and circle size that
// the graphic record sheet draws, one circle per point.
//
// Armor plots: record = body location 0..10 (biped; 8..10 rear torsos), 11 + location (quad).
// Internal-structure plots: record = body location 0..7 (biped), 8 + location (quad).
//
// Files: header "Quorvalindrex Armor Plot File" / "Quorvalindrex Internal Plot File"
// blank-padded to 50, 16-bit version 2, then 22 / 16 PlotRecords. No count is stored.

#include <QString>
#include <array>

#include "common/BinaryRecord.h"

struct PlotRecord {
    qint16 Size = 0;     // circle radius in units of 14 twips
    DynArray<qint16> X;  // x of each circle centre
    DynArray<qint16> Y;  // y of each circle centre; covers every index of X
    static constexpr int kMinDiskSize = 6;
    bool operator==(const PlotRecord&) const = default;
};
void ReadRecord(BinaryReader& reader, PlotRecord& plot);
void WriteRecord(BinaryWriter& writer, const PlotRecord& plot);

inline constexpr int kArmorPlotCount = 22;
inline constexpr int kInternalPlotCount = 16;
inline constexpr int kPlotHeaderWidth = 50;
inline constexpr qint16 kPlotVersion = 2;
inline constexpr const char* kArmorPlotFileName = "ArmrPlt.Bin";
inline constexpr const char* kInternalPlotFileName = "IntrnPlt.Bin";
inline constexpr const char* kArmorPlotHeader = "Quorvalindrex Armor Plot File";
inline constexpr const char* kInternalPlotHeader = "Quorvalindrex Internal Plot File";

// The two tables as one value. One such value is the loaded tables that the record sheet
// draws from: empty until LoadArmorPlot and LoadInternalPlot fill them through makeCurrent,
// the only way to change them.
struct PlotTables {
    std::array<PlotRecord, kArmorPlotCount> armor;
    std::array<PlotRecord, kInternalPlotCount> internal;

    static const PlotTables& current();  // the loaded tables
    void makeCurrent() const;            // replaces the loaded tables with this value
};

// Read "ArmrPlt.Bin" / "IntrnPlt.Bin" (AppPaths::readablePath) into the loaded tables. False
// after the message when the file is missing, corrupt (wrong header, cut short, a Y that
// does not cover X) or of another version; the table is replaced only on success.
bool LoadArmorPlot();
bool LoadInternalPlot();

// Point `point` of plot record `plot`: true with its x, y and the record's size; false
// (outputs untouched) when the point lies past the end of the record. Throws SubscriptError
// for a plot record outside the table or a point below the record's lower bound.
// The move type is not used (the quad records have their own plot numbers).
bool GetArmorPlotPoint(int plot, int point, qint16& x, qint16& y, qint16& size, int moveType = 0);
bool GetInternalPlotPoint(int plot, int point, qint16& x, qint16& y, qint16& size, int moveType = 0);

// Decoding and encoding without file access or messages.
enum class PlotDataStatus { Ok, Corrupt, WrongVersion };
template <std::size_t N>
PlotDataStatus ParsePlotFile(BinaryReader& reader, const QString& header, std::array<PlotRecord, N>& plots,
                             qint16* versionRead = nullptr);
template <std::size_t N>
void WritePlotFile(BinaryWriter& writer, const QString& header, const std::array<PlotRecord, N>& plots);

// True when every index of X has a Y.
bool PlotRecordIsConsistent(const PlotRecord& plot);

template <std::size_t N>
PlotDataStatus ParsePlotFile(BinaryReader& reader, const QString& header, std::array<PlotRecord, N>& plots,
                             qint16* versionRead) {
    if (!CheckHeader(reader, kPlotHeaderWidth, header)) return PlotDataStatus::Corrupt;
    const qint16 version = reader.readInt16();
    if (reader.failed()) return PlotDataStatus::Corrupt;
    if (versionRead) *versionRead = version;
    if (version != kPlotVersion) return PlotDataStatus::WrongVersion;
    std::array<PlotRecord, N> loaded;
    for (PlotRecord& p : loaded) {
        ReadRecord(reader, p);
        if (reader.failed() || !PlotRecordIsConsistent(p)) return PlotDataStatus::Corrupt;
    }
    plots = std::move(loaded);
    return PlotDataStatus::Ok;
}

template <std::size_t N>
void WritePlotFile(BinaryWriter& writer, const QString& header, const std::array<PlotRecord, N>& plots) {
    writer.writeHeader(header, kPlotHeaderWidth, kPlotVersion);
    for (const PlotRecord& p : plots) WriteRecord(writer, p);
}
