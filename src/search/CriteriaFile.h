#pragma once
// Criteria files: one SearchCriteria record per file, under the description the user gave.
//
// Files lie in the writable folder (AppPaths) and are named by number: eight decimal
// digits and ".ZQS" ("00000000.ZQS" to "00032767.ZQS"). Layout (little-endian, texts in
// Windows-1252):
//   40 bytes   "Quorvalindrex Search Criteria" filled with spaces
//   16-bit     version 4
//   the record in member order: Description (16-bit length + text); Dirs (16-bit dimension
//   count 1, 32-bit element count, 32-bit lower bound 0, then per entry Path and SubFolders
//   as a 16-bit flag); TonnageMode, Tonnage1, Tonnage2; TechBase 0-2 and TechLevel 0-2 as
//   flags; MechType, EngineType, GyroType, CockpitType, TargSysType; WalkingMode,
//   Walking1, Walking2; JumpingMode, Jumping1, Jumping2; MASC, Supercharger, TSM, NullSig;
//   HSMode, HS1, HS2; HSType, ArmorType, ISType; LimitCrits (flag); PhysicalType; Weapons
//   (array header as Dirs, then 16-bit indexes); CostMode, Cost1, Cost2; BVMode, BV1, BV2;
//   HeatStatus, HeatAmount; MechMod.
// An empty folder list is stored as the single entry "-1"; no weapons as the single -1.
//
// The reader accepts a file only when the header (spaces trimmed) matches exactly, the
// version is 4 and the record is sound: both arrays one dimension with lower bound 0, at
// least one element and no more than the bytes left can hold, every list position inside
// the criteria editor's lists (CriteriaPositionsValid) and every weapon index inside the
// weapons table (or the single -1). Anything else is not listed and not loaded.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "search/SearchCriteria.h"

inline constexpr const char* kCriteriaFileHeader = "Quorvalindrex Search Criteria";
inline constexpr int kCriteriaFileHeaderWidth = 40;
inline constexpr qint16 kCriteriaFileVersion = 4;
inline constexpr int kMaxCriteriaFileNumber = 32767;

// The bytes of a criteria file holding the record; empty when the record cannot be stored
// (a text longer than 65535 characters).
QByteArray EncodeCriteriaFile(const SearchCriteria& criteria);
// Decodes the bytes of a criteria file; false (criteria unchanged, reason in why) when
// they are not an acceptable file.
bool DecodeCriteriaFile(const QByteArray& data, SearchCriteria& criteria, QString* why = nullptr);

// Reads the criteria file at path into criteria (replaced whole); false, criteria
// unchanged and the reason in why, when the file cannot be read or is not acceptable.
bool ReadCriteriaFile(const QString& path, SearchCriteria& criteria, QString* why = nullptr);
// Writes the file through a temporary file renamed into place: a failed write, a record
// that cannot be stored included, leaves an existing file as it was. False with the reason
// when the file could not be written.
bool WriteCriteriaFile(const QString& path, const SearchCriteria& criteria, QString* error = nullptr);

// The number of a file name (without its folder): a name of decimal digits only whose
// value lies in 0 to 32767, and the extension ".ZQS" in any letter case; nothing otherwise.
std::optional<int> CriteriaFileNumber(const QString& fileName);
// The smallest number from 0 that no name uses; nothing when all 32768 are used.
std::optional<int> NextCriteriaFileNumber(const QStringList& fileNames);
// "00000005.ZQS".
QString CriteriaFileName(int number);

// The criteria file names ("*.ZQS", any letter case, ordinary files, not hidden) of a
// folder, in name order.
QStringList CriteriaFileNames(const QString& folder);
// The path of a new criteria file in the writable folder; nothing when every number is
// used.
std::optional<QString> NewCriteriaFilePath();

// Deletes a criteria file. True when no file is left at path: deleted, or gone already.
// False, with the reason in error, when the file is still there.
bool DeleteCriteriaFile(const QString& path, QString* error = nullptr);

// One criteria file as the browser lists it.
struct CriteriaFileInfo {
    QString description;
    QDateTime modified;  // the file's last change
    QString path;        // the full path
};
// Every acceptable criteria file of the writable folder, then of the program folder when
// it is another folder, in name order; unacceptable files are left out silently.
QList<CriteriaFileInfo> ListCriteriaFiles();
