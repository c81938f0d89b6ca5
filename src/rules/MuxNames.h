#pragma once
// Game-server names of critical-slot items that are not weapons (a weapon's game-server
// name is a field of its weapon record).

#include <QString>

// The game-server name of a slot text (exact comparison). Slot names that have no row of
// their own in the server's list get the name their family's pattern gives them (see
// MuxNames.cpp). A text that is still unknown gives the empty text and is reported once per
// distinct text and export: "gGetMUXItemName could not find item: " + text (OK only, the
// program's title) through Services(); later lookups of the same text stay silent until
// gResetMUXItemReports, which every game-server export calls when it starts.
QString gGetMUXItemName(const QString& slotText);

// Forgets which unknown texts were already reported (a new export run, tests).
void gResetMUXItemReports();
