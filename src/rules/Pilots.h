#pragma once
// The pilot list and its file "PiltData.Bin" (in the writable folder).
//
// File layout: header "Quorvalindrex Pilot File" blank-padded to 30, 16-bit version (3 is
// written; 2 and 3 are read, same layout), 16-bit upper bound U (-1: no pilots), then
// U + 1 PilotRecords (name as record text, gunnery, piloting).

#include <QString>
#include <vector>

#include "common/BinaryRecord.h"

struct PilotRecord {
    QString Name;         // empty: the entry holds no pilot
    qint16 Gunnery = 0;   // 0 to 7
    qint16 Piloting = 0;  // 0 to 7
    static constexpr int kMinDiskSize = 6;
    bool operator==(const PilotRecord&) const = default;
};
void ReadRecord(BinaryReader& reader, PilotRecord& pilot);
void WriteRecord(BinaryWriter& writer, const PilotRecord& pilot);

inline constexpr const char* kPilotFileName = "PiltData.Bin";
inline constexpr const char* kPilotFileHeader = "Quorvalindrex Pilot File";
inline constexpr int kPilotFileHeaderWidth = 30;
inline constexpr qint16 kPilotFileVersion = 3;

// The pilot list of a program run: read at start-up, offered and changed by the print
// dialog and its pilot list editor, written back by the editor. The main window owns it.
// Always at least one entry; the empty list is one entry with an empty name.
class PilotList {
public:
    std::vector<PilotRecord>& Records() { return records_; }
    const std::vector<PilotRecord>& Records() const { return records_; }

    // Fills the list from the pilot file (AppPaths::readablePath). A missing file is
    // silent; a wrong header, a cut-short file or an impossible count gives the corrupt
    // message, another version the wrong-version message; in every failure the list is
    // left empty.
    void Load();

    // Compacts the list and writes the file to the writable folder through a temporary
    // file. With no pilots the file is deleted and none is written, unless the program
    // folder holds a pilot file of its own (which the next start would read): then a file
    // with no pilots is written. A file that cannot be written or deleted is told as
    // "Unable to save the pilot list" with its path and the reason (ShowUnableToSave); the
    // old file stays as it was and the list in memory as it is; returns false then. A list
    // past the 16-bit count is reported through ReportError ("WritePilotData").
    bool Write();

    // Removes the entries with an empty name, keeping the order of the others.
    void Compact();

private:
    std::vector<PilotRecord> records_ = std::vector<PilotRecord>(1);
};

// Decoding and encoding without file access or messages.
enum class PilotDataStatus { Ok, Corrupt, WrongVersion };
PilotDataStatus ParsePilotData(BinaryReader& reader, std::vector<PilotRecord>& pilots);
void WritePilotFile(BinaryWriter& writer, const std::vector<PilotRecord>& pilots,
                    qint16 version = kPilotFileVersion);
