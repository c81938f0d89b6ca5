/*
 * Runs the readout export. ExportHistoryCommand stops at an unsaved design; ExportHistory asks for
 * a path, confirms an overwrite, builds the readout bytes and writes them with SaveWholeFile.
 * Every step that ends the export returns false before the write, so the path, the overwrite
 * answer and the equipment table are all settled before a file changes.
 */
#include "readout/ReadoutExport.h"

#include "common/FileDialogs.h"
#include "common/Log.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "readout/ReadoutText.h"

namespace {
const QString kUnableToExport = QStringLiteral("Unable to export");
}  // namespace

QString ReadoutDefaultFileName(const DesignWorkspace& workspace) {
    const Mech& m = workspace.CurrentMech();
    // The extension is removed before the configuration and ".txt" are added, and the folder part
    // is stripped last from the whole name.
    QString name = zRemoveExtension(m.SaveFilename());
    if (m.IsOmniMech() && m.OmniBaseLocked())
        name += QStringLiteral(" (") + m.CurrentConfig() + QLatin1Char(')');
    return zGetFileFromPath(name + QStringLiteral(".txt"));
}

void ExportHistoryCommand(const DesignWorkspace& workspace, bool isSaved, const ReadoutInputs& inputs,
                          CommonDialog& dialog) {
    if (!isSaved) {
        Services().message(QStringLiteral("You can not export an unsaved mech."), kUnableToExport,
                           MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    ExportHistory(workspace, inputs, dialog);
}

bool ExportHistory(const DesignWorkspace& workspace, const ReadoutInputs& inputs, CommonDialog& dialog) {
    const Mech& m = workspace.CurrentMech();
    const QString chosen =
        zShowSaveDialog(dialog, QStringLiteral("Export"), QStringLiteral("Text files (*.txt)|*.txt"),
                        std::nullopt, ReadoutDefaultFileName(workspace), m.SaveFilePath(), kDlgHideReadOnly);
    // Blanks around the chosen path are trimmed, and an empty result ends here with false.
    const QString path = TrimBlanks(chosen);
    if (path.isEmpty()) return false;
    // The program asks its own overwrite question, and anything but Yes ends the export.
    if (TFileExists(path)) {
        const MsgResult answer =
            Services().message(QStringLiteral("This file already exists, would you like to overwrite it?"),
                               QStringLiteral("Overwrite?"), MsgButtons::YesNo, MsgIcon::Question);
        if (answer != MsgResult::Yes) return false;
    }

    QString tableError;
    // tableError is filled through ReadoutLines when the equipment table cannot be built, so it is
    // checked only after the bytes exist.
    const QByteArray bytes = Readout::ReadoutFileBytes(Readout::ReadoutLines(workspace, inputs, &tableError));
    // An equipment table that could not be filled (a damaged design) is reported and nothing
    // is written: never a readout without its items.
    if (!tableError.isEmpty()) {
        // The table failure is reported with the subscript-out-of-range code, which matches the
        // std::out_of_range the table throws.
        ReportError(QStringLiteral("ExportHistory"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, tableError});
        return false;
    }
    QString reason;
    // SaveWholeFile returns the reason of a failed write, which the message shows with the path.
    if (!SaveWholeFile(path, bytes, &reason)) {
        Services().message(QStringLiteral("The technical readout could not be written to ") + path +
                               QStringLiteral(": ") + reason,
                           kUnableToExport, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    return true;
}
