#pragma once
// Draws the two armor diagrams of the record sheet on their own, without the page around
// them, and reads the text diagram's mark rows.

#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"

struct DiagramSections {
    static qint32 Standard(const Mech& m, DrawingSurface& s) {
        qint32 bottom = -1;
        RecordSheetPrinter(m, s).PrintStandardArmor(bottom);
        return bottom;
    }
    static qint32 Quick(const Mech& m, DrawingSurface& s, const qint32 (&col)[10]) {
        qint32 bottom = -1;
        RecordSheetPrinter(m, s).PrintQuickArmor(col, bottom);
        return bottom;
    }
    static QStringList Bubbles(const Mech& m, qint16 location, bool structure) {
        RecordingSurface unused;  // the mark rows draw nothing
        QStringList rows;
        RecordSheetPrinter(m, unused).GetArmorBubbleString(rows, location, structure);
        return rows;
    }
};
