// The record sheet of one design on one page: header, armor diagram, critical hit table,
// the right-hand column of design data, weapons table, heat lines and pilot blocks, the
// heat scale and the range chart. Every position is a whole number of twips (halves to
// the even neighbour) unless a rounding is named.

#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/Support.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "print/PrintFailure.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/BVData.h"
#include "rules/Vocabulary.h"

using RecordSheet::kFiveBlanks;
using RecordSheet::Twips;

namespace {

// Keeps every line of the sheet on its one page while the sheet is drawn; the surface's
// own setting comes back afterwards.
class OnePageScope {
public:
    explicit OnePageScope(DrawingSurface& s) : s_(s), previous_(s.OnePage()) { s_.SetOnePage(true); }
    ~OnePageScope() { s_.SetOnePage(previous_); }
    OnePageScope(const OnePageScope&) = delete;
    OnePageScope& operator=(const OnePageScope&) = delete;

private:
    DrawingSurface& s_;
    bool previous_;
};

// A surface that went into error ends the sheet.
struct SurfaceFailure {};

void CheckSurface(const DrawingSurface& s) {
    if (s.HasError()) throw SurfaceFailure{};
}

QString HeaderTitle() {
    return QStringLiteral("Mech Record Sheet - ") + AppTitle() + QStringLiteral(" - v") + VersionNumber();
}

// The two header lines, bold, centred over the left two-thirds of the page; then one empty
// line in the regular weight.
void PrintHeader(DrawingSurface& s, qint32 col6) {
    s.SetFontBold(true);
    for (const QString& line : {HeaderTitle(), CompanyName()}) {
        s.SetCurrentX(Twips(col6 / 2.0 - s.TextWidth(line) / 2.0));
        s.Print(line);
    }
    s.SetFontBold(false);
    s.Print();
}

QString NameLine(const Mech& m) {
    const QString suffix = m.IsOmniMech() ? QStringLiteral(" - ") + m.CurrentConfig() : QString();
    if (m.MechName().toLower() == m.MechModel().toLower() || m.MechModel().isEmpty())
        return m.MechName() + suffix;
    return m.MechModel() + QLatin1Char(' ') + m.MechName() + suffix;
}

void PrintAt(DrawingSurface& s, double x, const QString& text) {
    s.SetCurrentX(x);
    s.Print(text);
}

void HorizontalRule(DrawingSurface& s, qint32 infoX) {
    const qint32 rightX = Twips(s.ScaleWidth() - s.TextWidth(kFiveBlanks));
    const double y = s.CurrentY();
    s.Line(infoX, y, rightX, y);
}

// The name, tech base, type and tonnage lines and the movement block with its rules; the
// quick sheet writes its type line and walking MP its own way.
void PrintDesignBlock(DrawingSurface& s, const Mech& m, qint32 infoX, const QString& typeSuffix,
                      const QStringList& movement) {
    s.SetFontBold(true);
    PrintAt(s, infoX, NameLine(m));
    s.SetFontBold(false);
    s.SetFontSize(s.FontSize() - 1);
    s.Print();
    PrintAt(s, infoX,
            QStringLiteral("Tech Base: ") + gGetTechBaseName(m.TechBase()) + QStringLiteral(" - Level ") +
                QString::number(m.TechLevel()));
    PrintAt(s, infoX, QStringLiteral("Mech Type: ") + gGetMoveTypeName(m.MechMoveType()) + typeSuffix);
    PrintAt(s, infoX, QStringLiteral("Tonnage: ") + QString::number(m.Tonnage()));
    s.Print();
    HorizontalRule(s, infoX);
    s.Print();
    PrintAt(s, infoX, QStringLiteral("Movement:"));
    for (const QString& line : movement) PrintAt(s, infoX, line);
    s.Print();
    HorizontalRule(s, infoX);
    s.Print();
}

// The heat lines and the circles of the working heat sinks, then one empty line.
void PrintHeatLines(DrawingSurface& s, qint32 infoX, qint32 weaponHeat, qint32 sinks, qint16 hsType) {
    PrintAt(s, infoX, QStringLiteral("Max weapon heat: ") + QString::number(weaponHeat));
    PrintAt(s, infoX,
            QStringLiteral("Max heat dissipation: ") +
                QString::number(gIsDoubleHeatSink(hsType) ? 2 * sinks : sinks));
    PrintAt(s, infoX, QStringLiteral("Heat sink type: ") + gGetHeatSinkName(hsType));
    for (const QString& line : RecordSheet::HeatSinkCircleLines(sinks)) PrintAt(s, infoX, line);
    s.Print();
}

// One framed pilot block from the current Y: name line (cut to the frame), skills, "Hits Taken:" and the two
// rows of hit labels.
void PrintPilotFrame(DrawingSurface& s, qint32 infoX, const QString& nameLine, const QString& gunnery,
                     const QString& piloting) {
    const double top = s.CurrentY();
    const qint32 rightX = Twips(s.ScaleWidth() - s.TextWidth(kFiveBlanks));
    const double textX = infoX + s.TextWidth(kFiveBlanks);
    s.Print();
    // A long name is cut to end a blank short of the frame.
    PrintAt(s, textX, RecordSheet::FitText(s, nameLine, rightX - textX - s.TextWidth(QStringLiteral(" "))));
    PrintAt(s, textX,
            QStringLiteral("Gunnery: ") + gunnery + QStringLiteral("          Piloting: ") + piloting);
    s.Print();
    PrintAt(s, textX, QStringLiteral("Hits Taken:"));
    const qint32 boxWidth = Twips((s.ScaleWidth() - infoX - s.TextWidth(kFiveBlanks)) / 8.0);
    qint32 hitX[6];
    for (int i = 0; i < 6; ++i) hitX[i] = Twips(i * double(boxWidth) + infoX + s.TextWidth(kFiveBlanks));
    static const char* const kRows[2][6] = {{"1st", "2nd", "3rd", "4th", "5th", "6th"},
                                            {"(3)", "(5)", "(7)", "(10)", "(11)", "(Dead)"}};
    for (const auto& row : kRows) {
        const double y = s.CurrentY();
        for (int i = 0; i < 6; ++i) {
            s.SetCurrentY(y);
            PrintAt(s, hitX[i], QString::fromLatin1(row[i]));
        }
    }
    s.Print();
    const qint32 frameTop = Twips(top);
    const qint32 bottom = Twips(s.CurrentY());
    s.Line(infoX, frameTop, rightX, frameTop);
    s.Line(infoX, frameTop, infoX, bottom);
    s.Line(rightX, frameTop, rightX, bottom);
    s.Line(infoX, bottom, rightX, bottom);
    s.SetCurrentY(bottom);
    s.SetCurrentX(0);
}

// The pilot block and, with a command console, the console pilot's block below it.
void PrintPilotBlocks(DrawingSurface& s, qint32 infoX, bool console, const PrintJobSettings& p) {
    PrintPilotFrame(s, infoX, QStringLiteral("Pilot Name: ") + p.pilotName, p.pilotGunnery, p.pilotPiloting);
    if (!console) return;
    s.Print();
    PrintPilotFrame(s, infoX, QStringLiteral("Console Pilot: ") + p.consoleName, p.consoleGunnery,
                    p.consolePiloting);
}

struct PageGrid {
    qint32 w = 0;
    qint32 col[10] = {};
    qint32 subCol[3] = {};
};

PageGrid MakeGrid(const DrawingSurface& s) {
    PageGrid g;
    g.w = Twips(s.ScaleWidth());
    const qint32 colWidth = Twips(g.w / 9.0);
    for (int i = 0; i <= 8; ++i) g.col[i] = i * colWidth;
    for (int j = 0; j <= 2; ++j) g.subCol[j] = Twips(g.col[6] / 3.0 * j);
    return g;
}

}  // namespace

bool PrintRecordSheet(const Mech& mech, const PrintJobSettings& settings) {
    if (!settings.target) {
        ReportError(QStringLiteral("PrintMech"), true, true,
                    ErrorInfo{kErrPrinter, QStringLiteral("No drawing surface to print on")});
        return false;
    }
    return RecordSheetPrinter(mech, *settings.target).PrintMech(settings);
}

bool RecordSheetPrinter::PrintMech(PrintJobSettings p) {
    DrawingSurface& s = surface_;
    ScopedBusyCursor busy;
    // The sheet is one page: a line near the bottom never starts a second one.
    OnePageScope onePage(s);
    try {
        VerboseLog(QStringLiteral("Setting font"));
        s.SetFontName(QStringLiteral("Liberation Sans"));
        s.SetFontSize(8);
        s.SetFontBold(false);
        s.SetFontItalic(false);
        s.SetFontStrikethru(false);
        VerboseLog(QStringLiteral("Font set"));
        const PageGrid g = MakeGrid(s);

        VerboseLog(QStringLiteral("Printing Header"));
        s.SetCurrentX(0);
        s.SetCurrentY(0);
        PrintHeader(s, g.col[6]);
        CheckSurface(s);

        VerboseLog(QStringLiteral("Printing armor diagram"));
        qint32 armorBottom = 0;
        if (p.standardSheet)
            PrintStandardArmor(armorBottom);
        else
            PrintQuickArmor(g.col, armorBottom);
        CheckSurface(s);
        VerboseLog(QStringLiteral("Out of armor diagram printing"));

        // Battle Value and the pilot adjustment (computed in 32 bits: a large design times
        // a high multiplier passes the 16-bit range).
        const qint32 battleValue = mech_.BattleValue();
        qint32 adjustedBV = 0;
        bool adjusted = false;
        const bool hardened = gIsHardenedArmor(mech_.ArmorType(), mech_.PatchworkHardend());
        if (!RecordSheet::IsNumericSkill(p.pilotGunnery) || !RecordSheet::IsNumericSkill(p.pilotPiloting)) {
            p.pilotGunnery.clear();
            p.pilotPiloting.clear();
            p.adjustBV = false;
        }
        if (!RecordSheet::IsNumericSkill(p.consoleGunnery) ||
            !RecordSheet::IsNumericSkill(p.consolePiloting)) {
            p.consoleGunnery.clear();
            p.consolePiloting.clear();
        }
        if (p.adjustBV) {
            const auto lookup = RecordSheet::AdjustedSkillLookup(p.pilotGunnery, p.pilotPiloting,
                                                                 mech_.CockpitType(), hardened);
            if (lookup) {
                // -1 stands for a pair the table does not hold: the sheet prints no adjusted
                // value then (a multiplier of 0 in the table prints 0).
                const double multiplier = gFindSkillMultiplier(lookup->first, lookup->second).value_or(-1);
                if (multiplier != -1) {
                    adjusted = true;
                    adjustedBV = RoundNearest(multiplier * mech_.UnroundedBV());
                }
            }
        }

        VerboseLog(QStringLiteral("Printing crits"));
        qint32 critTop = 0;
        qint32 critBottom = 0;
        PrintCrits(g.subCol, critTop, critBottom, battleValue, adjustedBV, adjusted, p.critTitles);
        CheckSurface(s);
        VerboseLog(QStringLiteral("Out of printing crits"));

        VerboseLog(QStringLiteral("Starting printing of mech info"));
        s.Line(g.col[6], 0, g.col[6], critBottom);
        s.SetCurrentX(0);
        s.SetCurrentY(0);
        const qint32 infoX = Twips(g.col[6] + s.TextWidth(kFiveBlanks));
        const QString typeSuffix = mech_.IsLAM()
                                       ? QStringLiteral(" (LAM)")
                                       : (mech_.IsOmniMech() ? QStringLiteral(" (Omni-Mech)") : QString());
        PrintDesignBlock(s, mech_, infoX, typeSuffix,
                         RecordSheet::MovementLines(mech_.Walking(), mech_.MASC(), mech_.Supercharger(),
                                                    hardened, mech_.TechLevel(), mech_.Jumping()));
        CheckSurface(s);

        s.SetFontSize(s.FontSize() + 1);
        VerboseLog(QStringLiteral("Printing weapons data"));
        qint32 weaponsBottom = 0;
        PrintWeapons(infoX, weaponsBottom);
        CheckSurface(s);
        VerboseLog(QStringLiteral("Out of printing weapons data"));
        s.SetFontSize(s.FontSize() - 1);
        s.SetCurrentY(weaponsBottom);

        PrintHeatLines(s, infoX, mech_.SumWeaponHeat(false), qint32(mech_.HSCount()) - mech_.HSDestroyed(),
                       mech_.HSType());

        if (hardened) {
            p.pilotPiloting += QStringLiteral(" (+1)");
            p.consolePiloting += QStringLiteral(" (+1)");
        }
        VerboseLog(QStringLiteral("Printing pilot data"));
        PrintPilotBlocks(s, infoX, mech_.CockpitType() == CockpitCommandConsole, p);
        VerboseLog(QStringLiteral("Finished printing pilot data"));
        CheckSurface(s);

        PrintHeatScale(Twips(s.CurrentY()), infoX, g.w, critBottom);
        CheckSurface(s);
        VerboseLog(QStringLiteral("Printing weapons info chart"));
        PrintWeaponChart(g.col[6], critTop, armorBottom, p.pilotGunnery);
        CheckSurface(s);
        VerboseLog(QStringLiteral("Out of printing weapons info chart"));

        if (p.toPrinter) {
            s.EndDoc();
            CheckSurface(s);
        }
        VerboseLog(QStringLiteral("Printing complete"));
        return true;
    } catch (const SurfaceFailure&) {
        ReportPrintFailure(QStringLiteral("PrintMech"), PrinterFailure(s));
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("PrintMech"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
    }
    s.KillDoc();
    return false;
}

bool RecordSheetPrinter::PrintPreviewMech(const PrintJobSettings& pilots) {
    DrawingSurface& s = surface_;
    OnePageScope onePage(s);
    try {
        s.SetFontName(QStringLiteral("Liberation Sans"));
        s.SetFontSize(8);
        s.SetFontBold(false);
        s.SetFontItalic(false);
        s.SetFontStrikethru(false);
        const PageGrid g = MakeGrid(s);
        const qint32 infoX = Twips(g.col[6] + s.TextWidth(kFiveBlanks));
        // The three positions the full sheet takes from sections this sheet leaves out: the
        // rule between the halves and the heat scale end at the page bottom, and the heat
        // lines start below the movement block.
        const qint32 pageBottom = Twips(s.ScaleHeight());

        s.SetCurrentX(0);
        s.SetCurrentY(0);
        PrintHeader(s, g.col[6]);
        s.Line(g.col[6], 0, g.col[6], pageBottom);
        s.SetCurrentX(0);
        s.SetCurrentY(0);

        const bool hardened = gIsHardenedArmor(mech_.ArmorType(), mech_.PatchworkHardend());
        const qint32 walking = mech_.Walking() - (hardened ? 1 : 0);
        const QString typeSuffix = mech_.IsLAM()
                                       ? QStringLiteral(" (LAM)")
                                       : (mech_.IsOmniMech() ? QStringLiteral(" Omni-Mech") : QString());
        PrintDesignBlock(s, mech_, infoX, typeSuffix,
                         RecordSheet::MovementLines(walking, mech_.MASC(), mech_.Supercharger(), false,
                                                    mech_.TechLevel(), mech_.Jumping()));
        CheckSurface(s);

        PrintHeatLines(s, infoX, mech_.WeaponHeat(), mech_.HSCount(), mech_.HSType());
        PrintPilotBlocks(s, infoX, mech_.CockpitType() == CockpitCommandConsole, pilots);
        CheckSurface(s);

        // The fixed heat scale, one point below the pilot blocks' size, ending at the page
        // bottom.
        s.SetFontSize(s.FontSize() - 1);
        const qint32 blockHeight = Twips(35 * s.TextHeight(QStringLiteral("Heat Scale")));
        const qint32 top = pageBottom - blockHeight;
        const qint32 rightX = Twips(s.ScaleWidth() - s.TextWidth(kFiveBlanks));
        s.SetCurrentY(top);
        s.Print();
        const QStringList lines = RecordSheet::QuickHeatScaleLines();
        for (int level = lines.size() - 1; level >= 0; --level)
            PrintAt(s, infoX + s.TextWidth(kFiveBlanks), lines[level]);
        s.Line(infoX, top, rightX, top);
        s.Line(infoX, top, infoX, pageBottom);
        s.Line(rightX, top, rightX, pageBottom);
        s.Line(infoX, pageBottom, rightX, pageBottom);
        s.SetFontSize(s.FontSize() + 2);
        CheckSurface(s);
        return true;
    } catch (const SurfaceFailure&) {
        ReportPrintFailure(QStringLiteral("PrintQuick"), PrinterFailure(s));
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("PrintQuick"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
    }
    s.KillDoc();
    return false;
}
