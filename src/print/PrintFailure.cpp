/*
 * Builds and shows the message for a failed print job. PrinterFailure takes a snapshot of the
 * printer's error state; ReportPrintFailure shows the file message when a file is named, and
 * otherwise calls ReportError.
 */
#include "print/PrintFailure.h"

#include <QDir>

#include "common/UiServices.h"
#include "print/DrawingSurface.h"

PrintFailure PrinterFailure(const DrawingSurface& printer) {
    PrintFailure failure;
    failure.fault = ErrorInfo{kErrPrinter, printer.ErrorText()};
    failure.unwrittenFile = printer.UnwrittenFile();
    failure.cause = printer.UnwrittenFileCause();
    return failure;
}

QString PrintFileErrorText(const QString& file, const QString& cause) {
    // The parts of the message are separated by a blank line made of two CRLF pairs, and the path
    // uses the platform's separators.
    const QString gap = QStringLiteral("\r\n\r\n");
    return QStringLiteral("An error occurred while trying to write the print job to the file:") + gap +
           QDir::toNativeSeparators(file) + gap + QStringLiteral("Reason: ") + cause + gap +
           QStringLiteral(
               "Please check that the folder exists and that you may write to it, then print again.");
}

void ReportPrintFailure(const QString& procedureName, const PrintFailure& failure) {
    if (failure.unwrittenFile.isEmpty()) {
        ReportError(procedureName, true, true, failure.fault);
        return;
    }
    Services().message(PrintFileErrorText(failure.unwrittenFile, failure.cause),
                       QStringLiteral("Print Error"), MsgButtons::Ok, MsgIcon::None);
}
