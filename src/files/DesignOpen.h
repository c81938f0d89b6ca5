#pragma once
// A design file opened into a design of its own, without any window, for everything that
// prints, exports or converts a design without editing it: the design comes out as the
// design editor leaves it after opening the same file (the default slot layout under the
// file's slots, the open's rules of the slots and of CASE, and the totals, cost and Battle
// Value recalculated), and is switched to another OmniMech configuration as the editor's
// switch leaves it.

#include <QString>

class Mech;

// Opens the mech file at path into the newly created design. quiet: nothing is shown and
// the refusal or failure goes into reason; otherwise the reader's messages are shown. False
// when the file was not read (the design is then not to be used). What the open let fall
// back is told once (not quiet), as the editor's open tells it. asStored (when given) tells
// whether the design is as its file holds it, as the editor counts an opened design saved:
// a version-2 file that nothing fell back from.
bool OpenDesign(Mech& mech, const QString& path, bool quiet, QString& reason, bool* asStored = nullptr);

// The rules of the open that act on a design just read, as the editor's refresh of an
// opened design applies them: what its rules level lets fall back, the CASE rules of the
// tech base and level, and the slots a quad's front legs and the limited-slots rule take
// off the ends.
void SettleOpenedDesign(Mech& mech);

// The design's part of the editor's central refresh: the armored slots counted, the total
// tonnage and the heat, the targeting computer at its size, the cost and Battle Value.
void RefreshDesignTotals(Mech& mech);

// Makes the named OmniMech configuration live without storing the live one, with the CASE
// rule of a Clan chassis and the totals after it, as the editor's switch leaves the design.
// False, with nothing changed, when the design has no such configuration.
bool SwitchDesignConfig(Mech& mech, const QString& name);
