#pragma once
// File > Print Selected Mechs of the unit window: one record sheet per ticked row, in the
// list's order, each design opened on a design editor of its own (the main window's
// design is never touched), switched to the member's configuration, given the member's
// damage and printed with the member's pilot and skills. A row whose member has no file is
// passed over; a design file that cannot be read is passed over, and the members so passed
// over are named with the reason, as the unit's load names them, in one message when the
// command has ended; a configuration the design no longer holds is reported and passed
// over. The window takes no input meanwhile; the busy cursor is scoped to the command, and
// the status text shows its progress. The sheets are one job on the printer (a batch): to a
// PDF file, one file with a page per sheet. When the job has ended the status text says the
// file it was written to (PrintJobNote), or is empty (sent to a printer, or nothing
// written).

class DrawingSurface;
class UnitWindowModel;
class clsCampaignMech;
class Mech;

// Prints on the given printer; returns the number of sheets printed.
int UnitPrint(UnitWindowModel& model, DrawingSurface& printer);
// The menu command: prints on the session printer (Print Setup first when there is none;
// nothing when that is cancelled).
int UnitPrint(UnitWindowModel& model);

// Copies a member's campaign damage into a design (armor 0-10, structure and destroyed
// flags 0-7).
void CopyCampaignDamage(const clsCampaignMech& member, Mech& design);
