#pragma once
// The history file (".hst"): a 30-character header "Quorvalindrex History File", the
// version 2, and one history record (13 texts, then the weapon-manufacturer list). The
// program reads such files (ImportHistory) and never writes them.

#include <QByteArray>
#include <QString>

#include "design/HistoryRecord.h"

class Mech;

inline constexpr const char* kHistoryFileHeader = "Quorvalindrex History File";
inline constexpr int kHistoryFileHeaderWidth = 30;
inline constexpr qint16 kHistoryFileVersion = 2;
inline constexpr const char* kHistoryFileFilter = "History File (*.hst)|*.hst";

enum class HistoryFileStatus { Ok, WrongHeader, WrongVersion, Damaged };

// Checks the header and the version and reads the record; record is set only for Ok, and
// version receives the number read once the header passed. Bytes after the record are
// ignored; a record cut short is Damaged.
HistoryFileStatus ParseHistoryFile(const QByteArray& data, HistoryRecord& record, qint16& version);

// Takes a history record over into a design: its 13 texts (also into the base chassis of
// a locked OmniMech) and each weapon manufacturer into every weapon of that index, in the
// design, its base chassis and its configurations.
void ApplyHistoryRecord(Mech& mech, const HistoryRecord& record);

// Reads a history file and takes its texts and weapon manufacturers over into the design
// (ApplyHistoryRecord). A file that cannot be read, has a wrong header or version or is
// damaged changes nothing, is refused with its message (unless quiet) and gives false.
bool ImportHistory(Mech& mech, const QString& path, bool quiet);

// The messages of a refused history file (message boxes with the critical icon titled
// "Incorrect header", "Incorrect version" and "Damaged file").
QString HistoryHeaderRefusalText();
QString HistoryVersionRefusalText(qint16 version);
QString HistoryDamagedText();
