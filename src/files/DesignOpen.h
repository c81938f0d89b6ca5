#pragma once
// A design file opened into a design of its own, without any window, for everything that
// prints, exports or converts a design without editing it: the design comes out as the
// design editor leaves it after opening the same file (the default slot layout under the
// file's slots, the open's rules of the slots and of CASE, and the totals, cost and Battle
// Value recalculated), and is switched to another OmniMech configuration as the editor's
// switch leaves it.

#include <QString>
#include <optional>

#include "design/SlotRules.h"
#include "files/MechFileIO.h"
#include "files/OpenChanges.h"

class Mech;

// Opens the mech file at path into the newly created design, its slots laid. quiet: nothing
// is shown and the refusal or failure goes into reason; otherwise the reader's messages are
// shown. False when the file was not read (the design is then not to be used). What the
// open let fall back is told once (not quiet), as the editor's open tells it. asStored (when
// given) tells whether the design is as its file holds it, as the editor counts an opened
// design saved: a version-2 file that nothing fell back from.
bool OpenDesign(Mech& mech, const QString& path, bool quiet, QString& reason, bool* asStored = nullptr);

// The open of a design file in a run over several files (printing, exporting), which tells
// the files it could not read once, when it ends: as OpenDesign not quiet (the open's
// messages shown, what it let fall back told once), but a file that cannot be read shows
// nothing and logs nothing. False when the file was not read, with reason the reason
// ReadDesignQuietly gives: "The file does not exist." for a file that is not there, else the
// reader's own refusal or failure.
bool OpenDesignInRun(Mech& mech, const QString& path, QString& reason);

// The design of the file at path read and settled by the rules of the open, before its
// totals: the default slot layout under the file's slots (a quiet read lays them when laid
// asks it to; one that does not takes a locked OmniMech's from its live configuration's
// storage), what its rules level lets fall back, a quad marked armless opened as a quad, an
// armless locked OmniMech's arms given back, the items an armless design's arms hold, the
// CASE rules, the slots a quad's front legs and the limited-slots rule take off (a locked
// OmniMech's stored layouts fitted to them: one that holds an item past a location's end
// makes the file damaged), the surplus heat sinks taken off and a quad's front-leg actuators
// named; then, where the arms were given back (or a quad's front legs), every configuration
// valued (SettleEveryConfiguration). asInFile gets the equipment choices as the file holds
// them, before anything fell back. takeOff (when given) takes an item off a slot that the
// slot rules take away, in place of taking it off the design alone (the editor returns it
// to its lists). The reader's messages are shown or go into reason as telling says (a
// quiet read is ReadTelling::Quiet); false when the design was not read. Both the open
// without a window and the editor's open read a file through it.
bool ReadSettledDesign(Mech& mech, const QString& path, ReadTelling telling, QString& reason,
                       std::optional<DesignChoices>& asInFile, const SlotTakeOff& takeOff = {},
                       SavedSlots laid = SavedSlots::UnlessQuiet);
inline bool ReadSettledDesign(Mech& mech, const QString& path, bool quiet, QString& reason,
                              std::optional<DesignChoices>& asInFile, const SlotTakeOff& takeOff = {},
                              SavedSlots laid = SavedSlots::UnlessQuiet) {
    return ReadSettledDesign(mech, path, ReadTellingOf(quiet), reason, asInFile, takeOff, laid);
}

// The design of the file at path read quietly and settled as the open settles it, without
// its totals: the figures it stores stay as stored, but for the configurations that the open
// changes, which are valued afresh (SettleEveryConfiguration). For lists that show a file's
// stored figures (campaign units): the file's slots laid, so that it reads what the open
// reads. False, with the failure in reason, when it was not read: "The file does not
// exist." for a file that is not there (the reader would refuse it as an empty file), else
// the reader's own refusal or failure.
bool ReadDesignQuietly(Mech& mech, const QString& path, QString& reason);

// The rules of the open that act on a design just read: a quad marked armless opened as a
// quad (OpenArmlessQuadAsQuad), what its rules level lets fall back, an armless locked
// OmniMech's arms given back in every configuration, the items an
// armless design's arms hold taken off them, the CASE rules of the tech base and level, and
// the slots a quad's front legs and the limited-slots rule take off the ends (the items taken
// off by takeOff when given).
void SettleOpenedDesign(Mech& mech, const SlotTakeOff& takeOff = {});
// Every configuration of a locked OmniMech valued as the switch leaves it (its CASE rule,
// its targeting computer, its totals, cost and Battle Value), for the figures it stores: the
// live one, as settled, is stored whole first; each other one is switched to on the design
// alone, its slots left in its storage as they are, so that the switch that shows it takes
// what it takes, as for any file; the live one is made live again and valued last (takeOff
// serves its slots). A cost beyond its range keeps the stored figures. The open calls it when
// it changed every configuration.
void SettleEveryConfiguration(Mech& mech, const SlotTakeOff& takeOff = {});

// The design's part of the editor's central refresh: the armored slots counted, the total
// tonnage and the heat, the targeting computer at its size (FitTargetingComputer: what its
// slots take is taken off by takeOff when given), the cost and Battle Value. The cost may
// throw std::overflow_error.
void RefreshDesignTotals(Mech& mech, const SlotTakeOff& takeOff = {});
// The same without the cost and Battle Value (the part that changes the design's slots).
void RefreshDesignTonnage(Mech& mech, const SlotTakeOff& takeOff = {});

// Makes the named OmniMech configuration live, with the CASE rule of a Clan chassis and the
// totals after it, as the editor's switch leaves the design. store: the live configuration
// is stored first (the editor's switch keeps what was edited on it); otherwise it is not.
// takeOff (when given) takes an item off a slot that the targeting computer takes (the
// editor returns it to its lists). False, with nothing changed, when the design has no such
// configuration.
bool SwitchDesignConfig(Mech& mech, const QString& name, bool store = false, const SlotTakeOff& takeOff = {});
// The switch without the cost and Battle Value, for the editor, whose refresh at the end of
// the command computes them (and reports an overflow of the cost).
bool ChangeDesignConfig(Mech& mech, const QString& name, bool store, const SlotTakeOff& takeOff);
