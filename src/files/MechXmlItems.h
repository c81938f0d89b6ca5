#pragma once
// The item definitions and the mounted items of the XML export.

#include <QtGlobal>
#include <vector>

class Mech;
class XmlWriter;
struct WeaponRecord;

// Writes "itemdefs" with one "itemdata" group per weapon type of the design, in the order
// the types first occur in its weapon list, and returns the weapon indexes in that order
// (a group's refindex is its position). A design without weapons gives the single entry -1.
std::vector<qint16> WriteItemDefs(XmlWriter& xml, const Mech& mech);
// Writes "mounteditems": one line per used entry of the weapon list.
void WriteMountedItems(XmlWriter& xml, const Mech& mech, const std::vector<qint16>& refs);
// One "itemdata" group.
void WriteItemData(XmlWriter& xml, const WeaponRecord& record, int refIndex);
