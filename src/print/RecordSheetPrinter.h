#pragma once
// The record sheet of one design on one drawing surface: the full one-page sheet and the
// quick sheet, and the sections they are made of (print/MechPrint*.cpp). The printer reads
// the design only through its public accessors, its critical slots included.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

#include "print/PrintJobSettings.h"
#include "print/RecordSheet.h"

class DrawingSurface;
class Mech;

class RecordSheetPrinter {
public:
    RecordSheetPrinter(const Mech& mech, DrawingSurface& surface) : mech_(mech), surface_(surface) {}

    // Draws the one-page record sheet with the pilots, sheet style and adjustment of the
    // settings (their target plays no part). With toPrinter the document is ended. False
    // when the page was not drawn (a failure, reported under "PrintMech", and the document
    // killed).
    bool PrintMech(PrintJobSettings settings);
    // Draws the reduced quick record sheet (a preview page) with the pilot and console texts
    // of the settings, printed unchanged (the adjustment flag, the sheet style and the
    // target of the settings play no part).
    bool PrintPreviewMech(const PrintJobSettings& pilots = {});

    // ---- The sections, in the order PrintMech calls them. Each reports its own failures
    // under its own name and restores the surface state it got. ----

    // The armor diagrams hand back the Y below them in bottomY: the graphic one, and the
    // text one on the sheet's column grid.
    void PrintStandardArmor(qint32& bottomY);
    void PrintQuickArmor(const qint32 (&col)[10], qint32& bottomY);
    // The critical hit table: placed at the foot of the page; hands back its frame's top
    // and bottom (left as they were after a failure).
    // titles: the heading of each location (PrintJobSettings::critTitles).
    void PrintCrits(const qint32 (&subCol)[3], qint32& critTop, qint32& critBottom, qint32 battleValue,
                    qint32 adjustedBV, bool showAdjusted, const std::array<QString, 8>& titles);
    // The weapons and equipment table from the current Y; hands back the Y below it (the Y
    // reached when it fails).
    void PrintWeapons(qint32 x, qint32& y);
    // The framed heat scale, ending at the bottom of the critical hit table. Leaves the font
    // one point larger than it found it. Failures pass to the caller.
    void PrintHeatScale(qint32 startY, qint32 x, qint32 w, qint32 critBottom);
    // The weapon range chart between the armor diagram and the critical hit table, drawn
    // only when it fits there.
    void PrintWeaponChart(qint32 ruleX, qint32 critTop, qint32 armorBottom, const QString& gunnery);

    // ---- Pieces of the sections ----

    // Adds a line to a column of the critical hit table: fills the list's empty first entry
    // (text "-1") or appends.
    static void AddCritLineEntry(std::vector<CritLineEntry>& list, bool header, bool italic, bool destroyed,
                                 const QString& text, const QString& itemId);
    // The CASE mark of a location: 0 none, 1 CASE, 2 CASE II.
    void GetAmmoCASEProtection(qint16 location, qint16& level) const;
    // The brackets that join the lines of one multi-slot item in one column of the table.
    void PrintCritConnectionLines(const std::vector<CritLineAnchor>& anchors);
    // The captions of the biped and quad location labels of the graphic diagram, index by
    // index, with this design's counts.
    void SetBipedArmorLabels(QStringList& captions) const;
    void SetQuadArmorLabels(QStringList& captions) const;
    // The "o"/"x" mark rows of one location's armor (0-10) or internal structure (0-7), ten
    // to a row, damaged marks last.
    void GetArmorBubbleString(QStringList& rows, qint16 location, bool isStructure) const;

private:
    const Mech& mech_;
    DrawingSurface& surface_;
};

// The record sheet of the design on settings.target (RecordSheetPrinter::PrintMech); a
// settings without a target is reported under "PrintMech" and gives false.
bool PrintRecordSheet(const Mech& mech, const PrintJobSettings& settings);
