#include "print/PrintDesignFile.h"

#include "common/Log.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheetPrinter.h"

ScopedPrintBatch::ScopedPrintBatch(DrawingSurface& printer, QString procedureName)
    : printer_(printer), procedureName_(std::move(procedureName)) {
    printer_.BeginBatch();
}

ScopedPrintBatch::~ScopedPrintBatch() {
    if (printer_.EndBatch()) return;
    ReportError(procedureName_, true, true, ErrorInfo{kErrPrinter, printer_.ErrorText()});
    printer_.KillDoc();
}

PrintFileOutcome PrintDesignFile(const QString& path, const QString& configName, PrintJobSettings settings,
                                 DrawingSurface& target, const std::function<void(Mech&)>& prepare,
                                 const std::function<void(const QString&)>& status) {
    // An editor of its own: the main window's design stays as it is, and the file's slots
    // are laid into this editor's grids, from which the sheet's critical table is read.
    DesignEditor editor;
    QString reason;
    if (!editor.OpenMech(path, false, reason)) return PrintFileOutcome::OpenFailed;
    Mech& mech = editor.CurrentMech();
    if (!configName.isEmpty() && mech.IsOmniMech() && mech.CurrentConfig() != configName) {
        if (status) status(QStringLiteral("Changing omni config..."));
        if (!mech.ChangeOmniConfig(configName, false)) return PrintFileOutcome::NoSuchConfig;
        editor.RefreshSelectedWeapons();
        editor.UpdateAllTonnages(false);
        editor.SetSaved(true);
    }
    if (prepare) prepare(mech);
    return RecordSheetPrinter(mech, target).PrintMech(settings) ? PrintFileOutcome::Printed
                                                                : PrintFileOutcome::PrintFailed;
}
