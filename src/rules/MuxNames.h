#pragma once
// Game-server names of critical-slot items that are not weapons (a weapon's game-server
// name is a field of its weapon record).

#include <QString>

// The game-server name of a slot text (exact comparison). Slot names that have no row of
// their own in the server's list get the name their family's pattern gives them (see
// MuxNames.cpp). A text that is still unknown gives the empty text and shows
// "gGetMUXItemName could not find item: " + text (OK only, the program's title) through
// Services(), each time it is asked for; the writer then goes on with the next slot.
QString gGetMUXItemName(const QString& slotText);

// Kept for the callers that start a new export run; the lookup remembers nothing between
// calls, so there is nothing to forget.
void gResetMUXItemReports();
