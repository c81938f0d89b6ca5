#pragma once
// The game-server template text of a design.

#include <QByteArray>
#include <QString>

class Mech;

// Writes the game-server template text of the design with its slot layout. Written
// through a temporary file: a failure is reported
// (shown and logged), leaves an existing file as it was and gives false.
bool SaveMUXFile(const Mech& mech, const QString& path);
// The text SaveMUXFile writes (Windows-1252, CR LF lines). Throws on a failure.
QByteArray MUXFileText(const Mech& mech);
