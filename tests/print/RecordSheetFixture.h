#pragma once
// Designs and helpers for the record sheet tests: the export test designs, a 50-ton rules
// level 3 biped that carries most of what the sheet prints, and a way to call the sheet's
// sections one at a time on the recording surface.

#include <QStringList>
#include <vector>

#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "files/ExportFixture.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"

// Extra weapon records at free indexes of the export fixture's table.
enum SheetItem : qint16 {
    kLRM10 = 20,         // Artemis-capable long-range launcher, two slots
    kLRM10Ammo = 21,     // standard ammunition (no special type name)
    kLargeLaser = 22,    // two slots
    kNegativeBeam = 23,  // to-hit modifier -1, no heat
    kHAG20 = 24,         // Clan, damage 1 per point in 5-point clusters, 20 a volley
};

// The sections of the sheet, one at a time.
struct SheetSections {
    static void Crits(const Mech& m, const qint32 (&subCol)[3], qint32& top, qint32& bottom, qint32 bv,
                      qint32 adjusted, bool show, DrawingSurface& s) {
        RecordSheetPrinter(m, s).PrintCrits(subCol, top, bottom, bv, adjusted, show, {});
    }
    static qint16 CaseLevel(const Mech& m, qint16 location) {
        RecordingSurface unused;  // the CASE mark draws nothing
        qint16 level = -1;
        RecordSheetPrinter(m, unused).GetAmmoCASEProtection(location, level);
        return level;
    }
    static void Brackets(const Mech& m, const std::vector<CritLineAnchor>& anchors, DrawingSurface& s) {
        RecordSheetPrinter(m, s).PrintCritConnectionLines(anchors);
    }
    static qint32 Weapons(const Mech& m, qint32 x, DrawingSurface& s) {
        qint32 y = -1;
        RecordSheetPrinter(m, s).PrintWeapons(x, y);
        return y;
    }
    static void HeatScale(const Mech& m, qint32 startY, qint32 x, qint32 w, qint32 critBottom,
                          DrawingSurface& s) {
        RecordSheetPrinter(m, s).PrintHeatScale(startY, x, w, critBottom);
    }
    static void Chart(const Mech& m, qint32 ruleX, qint32 critTop, qint32 armorBottom, DrawingSurface& s) {
        RecordSheetPrinter(m, s).PrintWeaponChart(ruleX, critTop, armorBottom, QString());
    }
};

class RecordSheetFixture : public ExportFixture {
public:
    void SetUp() override;

    // A 50-ton Inner Sphere rules level 3 biped: MASC, double heat sinks, a hatchet, an
    // LRM launcher with Artemis IV and its ammunition, an AC/10 with special ammunition and
    // CASE in the right torso, a command console, a stored unrounded Battle Value.
    static void BuildLevel3Biped(DesignEditor& ws);
    // The export quad, switched to a quad through the chassis combo first, so that its grids
    // carry the leg titles.
    static void BuildTitledQuad(DesignEditor& ws);
    // Chooses the chassis type through its combo; false when the combo has no such entry.
    static bool ChooseMechType(DesignEditor& ws, const QString& type);
    // The export biped with its right torso destroyed.
    static void BuildDamagedBiped(DesignEditor& ws);

    // Makes every grid's slot captions current, as the editor's refresh does.
    static void RefreshGrids(DesignEditor& ws);
    // The sheet of the editor's design (grids refreshed first) on a recording surface (Letter less margins).
    static QStringList Sheet(DesignEditor& ws, const PrintJobSettings& settings);
    // The recorded lines that contain the text.
    static QStringList Matching(const QStringList& lines, const QString& text);
    // Text lines only, without position: `SIZE[ flags] "TEXT"`.
    static QStringList Texts(const QStringList& lines);
};
