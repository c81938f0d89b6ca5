#pragma once
// How a failed print job is told to the user. A job whose file could not be written (a PDF
// file in a folder that is read-only or gone) is no fault of the program: a message titled
// "Print Error" (OK, no icon) names the file and the file system's reason, as a design that
// cannot be saved is told, and nothing is logged. Every other failure of the printer, and a
// failure nobody expected, is a fault: reported (ReportError, shown and logged) under the
// name of the procedure that caught it.

#include <QString>

#include "common/Log.h"

class DrawingSurface;

struct PrintFailure {
    // A fault: its number and description (used when no file is named).
    ErrorInfo fault;
    // The file the job could not be written to, and why; empty for a fault.
    QString unwrittenFile;
    QString cause;
};

// The failure of a printer in error, taken before its document is killed (which clears the
// error): the file it could not write, or else a printer fault with the printer's error text.
PrintFailure PrinterFailure(const DrawingSurface& printer);

// The text of the "Print Error" message for a file that could not be written.
QString PrintFileErrorText(const QString& file, const QString& cause);

// Tells the user about the failure: the "Print Error" message for a file that could not be
// written, else ReportError under procedureName.
void ReportPrintFailure(const QString& procedureName, const PrintFailure& failure);
