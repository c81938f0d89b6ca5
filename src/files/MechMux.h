#pragma once
// The game-server template text of a design.

#include <QByteArray>
#include <QString>

class Mech;

// Writes the game-server template text of the design with its slot layout. Written
// through a temporary file: a failure is reported
// (shown and logged), leaves an existing file as it was and gives false.
bool SaveMUXFile(const Mech& mech, const QString& path);
// The same for a run over several designs, which tells the files it could not write once,
// when it ends: a file the file system does not let be written is not reported; false with
// the file system's reason in reason (an existing file stays as it was). A text that cannot
// be made is a fault, reported as SaveMUXFile reports it: false with reason empty.
bool WriteMUXFile(const Mech& mech, const QString& path, QString& reason);
// The text SaveMUXFile writes (Windows-1252, CR LF lines). Throws on a failure.
QByteArray MUXFileText(const Mech& mech);
