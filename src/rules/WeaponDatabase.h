#pragma once
// The weapons database ("wpndata.bin"): the table of every weapon, equipment and
// ammunition record, addressed by weapon index.
//
// Addressing: an index below 4000 selects gWeapons[index]. An index below 0, past the end
// of the table or of 4000 or more (the numbers of a second table that nothing ever
// filled) is out of range.
//
// Out-of-range handling: gGetWeaponRecord and every gGet.../gIs... accessor throw
// SubscriptError (common/SubscriptError.h) for an index out of range; the calling
// procedure's error handler catches it and reports it (ReportError). Nothing is read
// outside the table. Callers that prefer a test use gIsValidWeaponIndex or
// gFindWeaponRecord (nullptr when out of range).
//
// Code reads records by const reference (gGetWeaponRecord) and passes them on.

#include <QString>
#include <functional>
#include <vector>

#include "rules/WeaponRecord.h"

inline constexpr const char* kWeaponDataFileName = "wpndata.bin";
inline constexpr const char* kWeaponDataHeader = "Quorvalindrex Weapon Database";
inline constexpr int kWeaponDataHeaderWidth = 30;
inline constexpr qint16 kWeaponDataVersion = 22;
// Weapon indexes from here on address no record.
inline constexpr int kExtraWeaponBase = 4000;

extern std::vector<WeaponRecord> gWeapons;

// Progress of the weapons loader: called with maximum N before the first record and then
// with the index of every record read (0..N). Start-up drives the splash window's progress
// bar with it and lets pending events run.
using WeaponLoadProgress = std::function<void(int value, int maximum)>;

// Reads "wpndata.bin" (AppPaths::readablePath) into `table`. Shows its message and returns
// false when the file is missing, corrupt (wrong header, negative or impossible count,
// cut short) or of another version; `table` is replaced only on success.
bool LoadWeaponData(std::vector<WeaponRecord>& table, const WeaponLoadProgress& progress = {});

// The decoding step of the loader, without messages or file access.
enum class WeaponDataStatus { Ok, Corrupt, WrongVersion };
WeaponDataStatus ParseWeaponDatabase(BinaryReader& reader, std::vector<WeaponRecord>& table,
                                     qint16* versionRead = nullptr, const WeaponLoadProgress& progress = {});
// Header, version 22, upper bound and the records.
void WriteWeaponDatabase(BinaryWriter& writer, const std::vector<WeaponRecord>& table);

bool gIsValidWeaponIndex(int index);
const WeaponRecord* gFindWeaponRecord(int index);
// Throws SubscriptError when the index is out of range.
const WeaponRecord& gGetWeaponRecord(int index);

// Number of records in gWeapons (N + 1).
int gGetWeaponCount();
// A record's name as a design of a mixed tech base shows it: "(C) " before a Clan record's
// name, "(IS) " before any other.
QString gTechMarkedWeaponName(const WeaponRecord& record);
// A record's name as a design of this tech base shows it: marked on a mixed tech base
// (gTechMarkedWeaponName), plain on any other.
QString gDesignWeaponName(const WeaponRecord& record, qint16 designTechBase);
// Each throws SubscriptError for an index out of range.
QString gGetWeaponMUXName(int index);
QString gGetWeaponName(int index);
qint16 gGetWeaponType(int index);
qint16 gGetWeaponCrits(int index);
qint16 gGetWeaponTechBase(int index);
double gGetWeaponTonnage(int index);
bool gIsExplosiveAmmo(int index);
bool gIsArmActuatorRestricted(int index);
// The omni-arm flag: true when the item may share an OmniMech arm with lower arm and hand
// actuators (the opposite of gIsArmActuatorRestricted).
bool gIsArmActuatorAllowed(int index);
bool gIsSpreadable(int index);
bool gIsSpreadNoArms(int index);
// The stored spread type: 0 any neighbouring location, non-zero not into the arms.
qint16 gGetSpreadType(int index);
