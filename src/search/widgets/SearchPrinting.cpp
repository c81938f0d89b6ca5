/*
 * Prints or previews one search result by opening its file into a throwaway design editor and
 * running the print command on that editor. An exception is reported under the procedure name of
 * the chosen action.
 */
#include "search/widgets/SearchPrinting.h"

#include <exception>

#include "common/Log.h"
#include "editor/DesignEditor.h"
#include "print/PrintCommands.h"
#include "print/widgets/PrintSheetCommand.h"

bool PrintSearchResult(const QString& path, bool preview, QWidget* window) {
    const QString procedure =
        preview ? QStringLiteral("SearchForm.PrintPrev") : QStringLiteral("SearchForm.Print");
    try {
        DesignEditor editor;
        QString reason;
        // A file that fails to open returns false; the reason text is not used here.
        if (!editor.OpenMech(path, false, reason)) return false;
        RunPrintCommand(editor, preview ? PrintCommand::Preview : PrintCommand::Print, window);
        return true;
    } catch (const std::exception& e) {
        ReportError(procedure, true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
    }
    return false;
}
