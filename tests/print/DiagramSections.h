#pragma once
// Reaches the two armor diagrams of the record sheet (private sections of Mech) so that
// they can be drawn on their own, and sets up designs for them.

#include "design/Mech.h"
#include "print/DrawingSurface.h"

class ArmorDiagramTestAccess {
public:
    static qint32 Standard(Mech& m, DrawingSurface& s) {
        qint32 bottom = -1;
        m.PrintStandardArmor(s, bottom);
        return bottom;
    }
    static qint32 Quick(Mech& m, DrawingSurface& s, const qint32 (&col)[10]) {
        qint32 bottom = -1;
        m.PrintQuickArmor(col, s, bottom);
        return bottom;
    }
    static QStringList Bubbles(const Mech& m, qint16 location, bool structure) {
        QStringList rows;
        m.GetArmorBubbleString(rows, location, structure);
        return rows;
    }
};
