#pragma once
// File > Print, Print Preview and Print Blank Sheet on a design editor: the checks and
// refusals, the print dialog, the record sheet on the session printer or in the preview
// window. The main window runs them on its own editor; the search window on an editor of
// its own that holds a found design. The given window is the dialogs' parent and is
// disabled from the end of the dialog until the sheet is printed or the preview closed.

#include <memory>

#include "print/PrintCommands.h"

class DesignEditor;
class ImageSurface;
class QWidget;

void RunPrintCommand(DesignEditor& editor, PrintCommand command, QWidget* window);

// The page of a preview: as large as the printable area of the session printer's page
// (without a printer, of the paper of the system's locale), at the screen's resolution.
std::unique_ptr<ImageSurface> NewPreviewSurface();
