#pragma once
// The choices a record sheet is printed with: pilot and command-console pilot with their
// skills, the Battle Value adjustment, the sheet style and where it is drawn. Built by the
// print dialog, the batch printing window and the unit window; read by the record sheet
// (RecordSheetPrinter::PrintMech).

#include <QString>
#include <array>

class DrawingSurface;

struct PrintJobSettings {
    QString pilotName;
    // Skill texts: "0" to "7" from the print dialog; anything else counts as no skill.
    QString pilotGunnery;
    QString pilotPiloting;
    QString consoleName;
    QString consoleGunnery;
    QString consolePiloting;
    // Work out the Battle Value adjusted for the pilot's skills.
    bool adjustBV = false;
    // True: the graphic armor diagram ("Standard sheet"); false: the text diagram
    // ("Non-Graphical sheet").
    bool standardSheet = true;
    // Where the sheet is drawn: the printer's surface or a preview page.
    DrawingSurface* target = nullptr;
    // True: the document is ended (sent) after the page; false: a preview, which the
    // caller shows.
    bool toPrinter = true;
    // The heading of each body location (0-7) in the critical hit table: a window passes
    // the titles its grids show; an empty entry takes the location's name for the design's
    // move type.
    std::array<QString, 8> critTitles{};
};
