// The File menu's print commands: the record sheet of the window's design printed on the
// session printer (Print, Print Blank Sheet) or shown in the preview window (Print
// Preview), Print Setup for the session printer, and the batch printing window. When a
// sheet has been written to a file (the printer set to print to a PDF file, whose later
// jobs go to numbered files) the status bar says which file.

#include "common/widgets/StatusNote.h"
#include "design/widgets/WindowOpeners.h"
#include "print/PrinterChoice.h"
#include "print/widgets/PrintSheetCommand.h"
#include "ui/main/frmMain.h"

void frmMain::mnuFilePrint_Click() {
    ShowJobNote(
        RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::Print, pilots_, this));
}

void frmMain::mnuFilePrintPrev_Click() {
    ShowJobNote(
        RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::Preview, pilots_, this));
}

void frmMain::mnuFilePrintBlankSheet_Click() {
    ShowJobNote(
        RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::BlankSheet, pilots_, this));
}

void frmMain::mnuFilePrintSetup_Click() {
    // A cancel changes nothing and shows nothing.
    RunPrintSetup();
}

void frmMain::mnuFileMultiPrint_Click() { WindowOpeners::Open(SubsystemWindow::MultiPrint, *this); }

void frmMain::ShowJobNote(const QString& note) { jobNote_->Show(note); }

QString frmMain::StatusNoteText() const { return jobNote_->Text(); }
