#pragma once
// Reads the weapons table source (data/weapons.tsv): tab-separated, '#' comment lines and
// blank lines skipped, a header line naming `index` and the 47 WeaponRecord members (in
// any order), then one row per record in weapon-index order.

#include <QString>
#include <vector>

#include "rules/WeaponRecord.h"

// Parses the text. On the first bad line returns false with a message naming the line,
// the column and the problem.
bool ParseWeaponTsv(const QString& text, std::vector<WeaponRecord>& table, QString& error);

// Checks across rows: every valid-ammunition link names an ammunition record.
bool CheckWeaponLinks(const std::vector<WeaponRecord>& table, const std::vector<int>& lines, QString& error);
