#pragma once
// The weapon name list "weapname.txt" of the Tools menu: one line per named record of the
// weapons database, in database order, as three quoted fields separated by commas:
//   "IS","Medium Laser","MediumLaser"
// The first field is "IS" for tech base 0 and "CLAN" for any other. A double quote inside
// a name is written twice, so that every line splits back into its three fields. Lines
// end with CR LF; texts are Windows-1252.

#include <QByteArray>
#include <QString>
#include <vector>

#include "rules/WeaponRecord.h"

inline constexpr const char* kWeaponNameListFileName = "weapname.txt";

// The file's contents for a weapons table (records with an empty name are left out).
QByteArray WeaponNameListText(const std::vector<WeaponRecord>& table);

// Writes the list of gWeapons to path through a temporary file, replacing an older list
// only when the new one was written completely. False and the reason on failure.
bool WriteWeaponNameList(const QString& path, QString* error = nullptr);
