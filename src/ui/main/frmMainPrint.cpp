// The File menu's print commands: the record sheet of the window's design printed on the
// session printer (Print, Print Blank Sheet) or shown in the preview window (Print
// Preview), Print Setup for the session printer, and the batch printing window.

#include "design/widgets/WindowOpeners.h"
#include "print/PrinterChoice.h"
#include "print/widgets/PrintSheetCommand.h"
#include "ui/main/frmMain.h"

void frmMain::mnuFilePrint_Click() {
    RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::Print, pilots_, this);
}

void frmMain::mnuFilePrintPrev_Click() {
    RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::Preview, pilots_, this);
}

void frmMain::mnuFilePrintBlankSheet_Click() {
    RunPrintCommand(editor_.CurrentMech(), editor_.IsSaved(), PrintCommand::BlankSheet, pilots_, this);
}

void frmMain::mnuFilePrintSetup_Click() {
    // A cancel changes nothing and shows nothing.
    RunPrintSetup();
}

void frmMain::mnuFileMultiPrint_Click() { WindowOpeners::Open(SubsystemWindow::MultiPrint, *this); }
