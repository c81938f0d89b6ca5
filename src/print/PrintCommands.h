#pragma once
// The checks of the record-sheet print commands on a design. The main window runs them on
// its editor's design; the search window on a found design opened on its own. A refusal
// is shown through the services ("Unable to print", critical icon, OK).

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
