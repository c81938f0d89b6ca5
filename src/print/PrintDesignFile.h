#pragma once
// Prints the record sheet of a design file that is not the main window's design: the
// file is opened into a design of its own (not quiet: the open's messages go through the
// services), switched to a named OmniMech configuration, handed to the caller to copy
// campaign damage in, printed and released. Used by the batch printing and the unit
// printing.

#include <QString>
#include <functional>

#include "print/PrintJobSettings.h"

class Mech;
class DrawingSurface;

enum class PrintFileOutcome {
    Printed,       // the sheet was drawn (and, with toPrinter, the document ended)
    OpenFailed,    // the file did not open; nothing was printed
    NoSuchConfig,  // the design holds no configuration of that name; nothing was printed
    PrintFailed,   // the sheet failed while drawing (reported under "PrintMech")
};

// configName: empty to print the design as it opened. An OmniMech whose current
// configuration differs from it (exact comparison, case counting) is switched to it; a
// design that is not an OmniMech prints as it opened. prepare: called with the opened
// (and switched) design before the sheet is drawn. settings.target is replaced by target.
// status: told "Changing omni config..." before a switch (a window's status line).
PrintFileOutcome PrintDesignFile(const QString& path, const QString& configName, PrintJobSettings settings,
                                 DrawingSurface& target, const std::function<void(Mech&)>& prepare = {},
                                 const std::function<void(const QString&)>& status = {});
