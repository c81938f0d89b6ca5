/*
 * Opens a search result's file into a local Mech and runs File > Print or File > Print Preview on
 * it, so the main window's design is never touched. The host variant supplies the main window's
 * pilot list and shows the command's note there. A std::exception thrown while opening or printing
 * is reported under the procedure name and gives false.
 */
#include "print/widgets/SearchPrinting.h"

#include <exception>

#include "common/Log.h"
#include "design/Mech.h"
#include "design/widgets/DesignHost.h"
#include "files/DesignOpen.h"
#include "print/PrintCommands.h"
#include "print/widgets/PrintSheetCommand.h"

bool PrintSearchResult(PilotList& pilots, const QString& path, bool preview, QWidget* window, QString* note) {
    const QString procedure =
        preview ? QStringLiteral("SearchForm.PrintPrev") : QStringLiteral("SearchForm.Print");
    try {
        Mech design;
        QString reason;
        bool asStored = false;
        // A file that does not open returns false here; no further report is made, and the command
        // never runs.
        if (!OpenDesign(design, path, false, reason, &asStored)) return false;
        const QString said = RunPrintCommand(
            design, asStored, preview ? PrintCommand::Preview : PrintCommand::Print, pilots, window);
        if (note != nullptr) *note = said;
        return true;
    } catch (const std::exception& e) {
        ReportError(procedure, true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
    }
    return false;
}

bool PrintHostSearchResult(DesignHost& host, const QString& path, bool preview, QWidget* window) {
    QString note;
    // The host's note changes only when the command ran, so a file that fails to open leaves an
    // earlier note in place.
    if (!PrintSearchResult(host.Pilots(), path, preview, window, &note)) return false;
    host.ShowJobNote(note);
    return true;
}
