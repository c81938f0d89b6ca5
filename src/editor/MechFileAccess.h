#pragma once
// The main window's two calls into the mech file reader and writer.

#include <QString>

class Mech;

// Reads a mech file into the design (its window receives the slots); true when the file
// was read. quiet: no message boxes, the refusal or failure text goes to reason.
bool ReadDesignFile(Mech& mech, const QString& fileName, bool quiet, QString& reason);
// Writes the design (and its window's slots) to fileName; true when the file was written.
// The writer shows its own message when it fails (unless quiet).
bool WriteDesignFile(Mech& mech, const QString& fileName, bool quiet);
