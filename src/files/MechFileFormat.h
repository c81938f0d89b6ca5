#pragma once
// The mech file (".zqm"): constants of its layout, the stored form of a critical slot, and
// the limits the readers check every count and index against.
//
// Version 2 is written and read; version 1 (same header, older and shorter body) is read
// only. Both are little-endian sequences of the values of common/BinaryRecord.h with no
// gaps. The readers parse a whole file into staging values first and touch the design only
// when every count, length, index and location has passed its check, so a damaged file
// leaves the design as it was.

#include <QString>
#include <QtGlobal>

#include "common/BinaryRecord.h"
#include "design/CritSlotRecord.h"
#include "design/OmniConfigName.h"

inline constexpr const char* kMechFileHeader = "Quorvalindrex Mech";
inline constexpr int kMechFileHeaderWidth = 25;
inline constexpr qint16 kMechFileVersion = 2;
inline constexpr qint16 kMechFileVersion1 = 1;
// Width of a stored OmniMech configuration name.
inline constexpr int kConfigNameWidth = kOmniConfigNameWidth;
// The layout of the weapon-list records that the writer uses.
inline constexpr qint16 kWeaponRecordFormat = 3;
// File dialog filter of mech files.
inline constexpr const char* kMechFileFilter = "Quorvalindrex Mechs (*.zqm)|*.zqm";

// Disk size of a slot record with both texts empty.
inline constexpr int kCritSlotRecordMinSize = 28;
// Disk sizes of the weapon records with empty location list and manufacturer: the current
// layout (3), the older one without shots and reserved bytes (2 and 0), and version 1's.
inline constexpr int kWeaponRecordMinSize3 = 54;
inline constexpr int kWeaponRecordMinSize2 = 20;
inline constexpr int kWeaponRecordMinSizeV1 = 18;

// The number of critical slots a body location (0-7) can hold: 6 for the legs and the
// head, 12 for the arms and torsos; 0 for anything else.
int MechFileSlotCount(int location);
// The slots of all eight locations together (78).
int MechFileTotalSlotCount();

// Packed record encoding of a critical slot (fields in declaration order).
void ReadRecord(BinaryReader& reader, CritSlotRecord& record);
void WriteRecord(BinaryWriter& writer, const CritSlotRecord& record);

// The message of a refused header, for the message box titled "Incorrect header" or the
// error text of a quiet read.
QString MechHeaderRefusalText();
// The message of a version other than 1 and 2 ("Incorrect version").
QString MechVersionRefusalText(qint16 version);
// The description of a damaged or truncated file, with what the reader found wrong.
QString MechDamagedText(const QString& detail);
