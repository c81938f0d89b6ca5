/*
 * Sets and clears the busy cursor through Services(), without a guard.
 */
#include "common/BusyGuards.h"

void SetBusyCursor() { Services().setBusyCursor(true); }
void SetNormalCursor() { Services().setBusyCursor(false); }
