#pragma once
// The item lines of one section of the game-server text: the occupied slots of a location read
// as runs of one item each, one keyed line per run.

#include <QByteArray>
#include <QString>

class Mech;
class LocationSlots;

// The keyed line "key{ value }" with the key padded with blanks to 17 characters.
QString MUXKeyedLine(const QString& key, const QString& value);

// Appends the lines of the item runs of the location's slots from slot firstSlot to the last slot. With
// textTest set (torsos, legs, head) two neighbouring generic slots of the same item code
// but different texts (the head's fixed parts) are different items.
void WriteMUXItemRuns(QByteArray& file, const Mech& mech, const LocationSlots& grid, int firstSlot,
                      bool textTest);
// Appends one line of text with CR LF, in Windows-1252.
void WriteMUXLine(QByteArray& file, const QString& text);
