/*
 * Prints design files other than the main window's design, and groups such prints into one printer
 * job. PrintDesignFile opens the file into a local Mech and switches it with SwitchToNamedConfig.
 * It then lets prepare change the design and hands it to RecordSheetPrinter; the Mech is destroyed
 * when the function returns. ScopedPrintBatch brackets a run of such calls between BeginBatch and
 * EndBatch.
 */
#include "print/PrintDesignFile.h"

#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "print/DrawingSurface.h"
#include "print/PrintFailure.h"
#include "print/RecordSheetPrinter.h"

ScopedPrintBatch::ScopedPrintBatch(DrawingSurface& printer, QString procedureName)
    : printer_(printer), procedureName_(std::move(procedureName)) {
    printer_.BeginBatch();
}

ScopedPrintBatch::~ScopedPrintBatch() {
    if (printer_.EndBatch()) return;
    ReportPrintFailure(procedureName_, PrinterFailure(printer_));
    printer_.KillDoc();
}

ConfigSwitch SwitchToNamedConfig(Mech& mech, const QString& name,
                                 const std::function<void(const QString&)>& status) {
    // The status line is told something only when a switch is actually tried.
    if (name.isEmpty() || !mech.IsOmniMech() || mech.CurrentConfig() == name) return ConfigSwitch::AsOpened;
    if (status) status(QStringLiteral("Changing omni config..."));
    return SwitchDesignConfig(mech, name) ? ConfigSwitch::Switched : ConfigSwitch::NoSuchConfig;
}

PrintFileOutcome PrintDesignFile(const QString& path, const QString& configName, PrintJobSettings settings,
                                 DrawingSurface& target, const std::function<void(Mech&)>& prepare,
                                 const std::function<void(const QString&)>& status, QString* unreadReason) {
    // A design of its own: the main window's design stays as it is.
    Mech mech;
    QString reason;
    if (!OpenDesignInRun(mech, path, reason)) {
        if (unreadReason) *unreadReason = reason;
        return PrintFileOutcome::OpenFailed;
    }
    // A design without such a configuration is not printed, and prepare is never called for it.
    if (SwitchToNamedConfig(mech, configName, status) == ConfigSwitch::NoSuchConfig)
        return PrintFileOutcome::NoSuchConfig;
    if (prepare) prepare(mech);
    return RecordSheetPrinter(mech, target).PrintMech(settings) ? PrintFileOutcome::Printed
                                                                : PrintFileOutcome::PrintFailed;
}
