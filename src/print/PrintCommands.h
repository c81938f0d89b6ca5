#pragma once
// The checks of the record-sheet print commands on a design editor. The main window runs
// them on its own editor; the search window on an editor of its own holding a found
// design. A refusal is shown through the services ("Unable to print", critical icon, OK).

class DesignEditor;

enum class PrintCommand {
    Print,       // File > Print: refuses an unsaved design and an unlocked OmniMech chassis
    Preview,     // File > Print Preview: refuses an unlocked OmniMech chassis
    BlankSheet,  // File > Print Blank Sheet: prints whatever the design is
};

// True when the command may go on; false after its refusal was shown.
bool CheckPrintCommand(const DesignEditor& editor, PrintCommand command);

// The command-console pilot's row is asked for only for a command-console cockpit.
bool PrintAsksConsolePilot(const DesignEditor& editor);
