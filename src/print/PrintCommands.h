#pragma once
// The checks of the record-sheet print commands on a design, and what a print job tells the
// user when it ends. The main window runs the checks on its editor's design; the search
// window on a found design opened on its own. A refusal is shown through the services
// ("Unable to print", critical icon, OK).

#include <QString>

class DrawingSurface;
class Mech;

enum class PrintCommand {
    Print,       // File > Print: refuses an unsaved design and an unlocked OmniMech chassis
    Preview,     // File > Print Preview: refuses an unlocked OmniMech chassis
    BlankSheet,  // File > Print Blank Sheet: prints whatever the design is
};

// True when the command may go on; false after its refusal was shown. saved: the design is
// as its file holds it.
bool CheckPrintCommand(const Mech& mech, bool saved, PrintCommand command);

// The command-console pilot's row is asked for only for a command-console cockpit.
bool PrintAsksConsolePilot(const Mech& mech);

// What the user is told when a print job on the printer has ended: "Saved the record sheet
// to <file>" ("the record sheets" when the job holds more than one) with the file's full
// name, when the printer wrote the job into a file (a PDF file, whose name the printer may
// have numbered so as not to replace a file that exists); empty when the job went to a
// printer or its file was not written, whose failure has been reported.
QString PrintJobNote(const DrawingSurface& printer, int sheets);
