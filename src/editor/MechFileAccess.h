#pragma once
// The editor's call into the mech file writer.

#include <QString>

class Mech;

// Writes the design (and its window's slots) to fileName; true when the file was written.
// The writer shows its own message when it fails (unless quiet).
bool WriteDesignFile(Mech& mech, const QString& fileName, bool quiet);
