#pragma once
// Writing the preferences back to the settings store, as the preferences dialog's Done
// does: every colour key of "Boot/Colors" and every preference key of "Boot/Preferences"
// (without "HTML Header" and "HTML Footer"), all of them every time, in one fixed order.
// Colours are written as the decimal text of their signed 32-bit value, 16-bit numbers as
// decimal text, flags as "True"/"False", texts unchanged.

#include <QList>
#include <QPair>
#include <QString>

#include "common/Settings.h"

// The 36 entries ("Group/Key", text) in the order they are written.
QList<QPair<QString, QString>> PreferenceEntries(const IniSettings& values);

// Writes them to the settings store, one key at a time in that order.
void WritePreferences(const IniSettings& values);
