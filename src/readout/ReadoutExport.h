#pragma once
// The "Export" command of the history pane: writes the technical readout of the current
// design as a text file that the user names. Only a saved design is exported. The file is
// written through a temporary file, so an existing file is replaced only by a complete new
// one; a failure is reported under "Unable to export".

#include <QString>

#include "readout/ReadoutInputs.h"

class DesignWorkspace;
struct CommonDialog;

// The proposed file name: the design's file name with ".txt" for its extension, the
// configuration in parentheses for a locked OmniMech ("Example (Prime).txt"); empty for a
// design that has no file name yet.
QString ReadoutDefaultFileName(const DesignWorkspace& workspace);

// The button: refuses an unsaved design with its message, otherwise runs ExportHistory.
void ExportHistoryCommand(const DesignWorkspace& workspace, bool isSaved, const ReadoutInputs& inputs,
                          CommonDialog& dialog);
// Asks for the file (the program's own overwrite question) and writes it. True when a file
// was written.
bool ExportHistory(const DesignWorkspace& workspace, const ReadoutInputs& inputs, CommonDialog& dialog);
