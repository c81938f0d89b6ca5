#pragma once
// The XML export of a design: the design's attributes, one item definition per weapon
// type it carries, its weapon list and the critical slots of its body locations.

#include <QString>

class Mech;

// Writes the XML file of the design to path (UTF-8, CR LF lines, no declaration). The file
// is written through a temporary file: on failure nothing is left at path (an existing
// file keeps its contents), false is returned and errorText receives the reason.
bool SaveMechXML(const Mech& mech, const QString& path, QString* errorText = nullptr);

// The complete text of the export as it is written to the file. Throws std::exception
// (std::out_of_range for a bad weapon index or a missing slot) when the design cannot be
// written.
QByteArray MechXMLText(const Mech& mech);
