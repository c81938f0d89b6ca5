#pragma once
// The Battle Value and the C-bill cost of a design, written into the design's fields (and
// into the entries of the live OmniMech configuration).

class Mech;

// Recomputes the Battle Value with its breakdown (a new breakdown store in the design);
// nothing happens while the Battle Value tables are not loaded.
void CalcBV(Mech& mech);
// Recomputes TotalCost in C-bills. A price beyond the 32-bit range throws
// std::overflow_error; TotalCost then holds the sum reached so far.
void CalcTotalCost(Mech& mech);
// Brings the Battle Value, cost and weapon heat of every OmniMech configuration up to date
// and makes the configuration that was live live again, with its own Battle Value and
// cost; false when a switch failed.
bool RecalcAllOmniConfigs(Mech& mech);
