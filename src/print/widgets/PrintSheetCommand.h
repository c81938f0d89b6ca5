#pragma once
// File > Print, Print Preview and Print Blank Sheet on a design: the checks and refusals,
// the print dialog, the record sheet on the session printer or in the preview window. The
// main window runs them on its editor's design; the search window on a found design opened
// on its own. saved: the design is as its file holds it. The given window is the dialogs'
// parent and is disabled from the end of the dialog until the sheet is printed or the
// preview closed. The print dialog offers and edits the given pilot list.

#include <QString>
#include <memory>

#include "print/PrintCommands.h"

class ImageSurface;
class Mech;
class PilotList;
class QWidget;

// Returns what the window tells the user when the command has ended (PrintJobNote): the
// file the sheet was written to; empty after a refusal, a cancel, a preview, a sheet sent to
// a printer, or a failure (whose message has been shown).
QString RunPrintCommand(Mech& mech, bool saved, PrintCommand command, PilotList& pilots, QWidget* window);

// The page of a preview: as large as the printable area of the session printer's page
// (without a printer, of the paper of the system's locale), at the screen's resolution.
std::unique_ptr<ImageSurface> NewPreviewSurface();
