#pragma once
// Print Mech and Print Preview of a search result. The result's file is opened, not
// quietly (a file that fails is reported by the open), into a design of its own, so that
// the main window's design stays as it is; then File > Print or File > Print Preview runs
// on that design: its refusals, the print dialog, the record sheet on the session printer
// or in the preview window. A file
// that does not open prints nothing. A failure is reported as "SearchForm.Print" or
// "SearchForm.PrintPrev".

#include <QString>

class DesignHost;
class PilotList;
class QWidget;

// True when the file opened and the print command ran (it may still have been refused or
// cancelled); false when the file did not open or the command failed. The print dialog
// offers and edits the given pilot list. note (when given) receives what the command tells
// the user when it has ended (RunPrintCommand): the file the sheet was written to, or empty.
bool PrintSearchResult(PilotList& pilots, const QString& path, bool preview, QWidget* window,
                       QString* note = nullptr);
// The same with the pilot list of the main window the search window was opened from (the
// printer start-up hands the search window). The search window has no status line: when
// the command has run, the main window's status bar says where the sheet was written (or
// drops an earlier note).
bool PrintHostSearchResult(DesignHost& host, const QString& path, bool preview, QWidget* window);
