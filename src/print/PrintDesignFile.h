#pragma once
// Prints the record sheet of a design file that is not the main window's design: the
// file is opened into a design of its own (OpenDesignInRun: the open's messages go through
// the services, but a file that cannot be read shows nothing, its reason is handed back for
// the run to tell once), switched to a named OmniMech configuration, handed to the caller to
// copy campaign damage in, printed and released. Used by the batch printing and the unit
// printing.

#include <QString>
#include <functional>

#include "print/PrintJobSettings.h"

class Mech;
class DrawingSurface;

enum class PrintFileOutcome {
    Printed,       // the sheet was drawn (and, with toPrinter, the document ended)
    OpenFailed,    // the file could not be read (nothing shown); nothing was printed
    NoSuchConfig,  // the design holds no configuration of that name; nothing was printed
    PrintFailed,   // the sheet failed while drawing (reported under "PrintMech")
};

// The sheets of one run of batch or unit printing as one job on the printer (a batch,
// DrawingSurface::BeginBatch): begun with the guard, finished when it goes out of scope,
// however the run ends. A job that could not be finished is told (ReportPrintFailure: a PDF
// file not written is named with its cause, any other failure is reported as a fault under
// the run's procedure name), and the printer's error cleared.
class ScopedPrintBatch {
public:
    ScopedPrintBatch(DrawingSurface& printer, QString procedureName);
    ~ScopedPrintBatch();
    ScopedPrintBatch(const ScopedPrintBatch&) = delete;
    ScopedPrintBatch& operator=(const ScopedPrintBatch&) = delete;

private:
    DrawingSurface& printer_;
    QString procedureName_;
};

// What became of the configuration a batch or unit row names for an opened design.
enum class ConfigSwitch {
    AsOpened,      // no name, not an OmniMech, or already in that configuration
    Switched,      // switched as the editor's switch leaves a design
    NoSuchConfig,  // the design holds no configuration of that name; it is as it opened
};

// The switch of an opened design to the configuration a row names, for printing or
// export. An empty name keeps the design as it opened; so does a design that is not an
// OmniMech, or one whose current configuration is that name (exact comparison, case
// counting). Otherwise status (when given) is told "Changing omni config..." (a window's
// status line) and the design is switched.
ConfigSwitch SwitchToNamedConfig(Mech& mech, const QString& name,
                                 const std::function<void(const QString&)>& status);

// configName: the configuration to print in (SwitchToNamedConfig). prepare: called with
// the opened (and switched) design before the sheet is drawn. settings.target is replaced
// by target. status: the window's status line. unreadReason (when given) gets why a file
// that could not be read gave no design (OpenDesignInRun).
PrintFileOutcome PrintDesignFile(const QString& path, const QString& configName, PrintJobSettings settings,
                                 DrawingSurface& target, const std::function<void(Mech&)>& prepare = {},
                                 const std::function<void(const QString&)>& status = {},
                                 QString* unreadReason = nullptr);
