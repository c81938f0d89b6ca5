/*
 * Lays out a design's readout as text lines on a DrawingSurface and prints it. LayoutReadout runs
 * four blocks in order: the header with labelled fields, the history texts wrapped to the page,
 * the technical block with masses and the armor table, and the weapons table. Every block writes
 * through the surface's current position. First and At let several texts share one line, even
 * across a page break. The columns come from a Grid worked out from the surface's width.
 * PrintHistory asks for a printer each time and reports any failure.
 */
#include "print/ReadoutPrintout.h"

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "design/DesignWorkspace.h"
#include "design/WeaponChart.h"
#include "print/DrawingSurface.h"
#include "print/PrintFailure.h"
#include "print/PrinterChoice.h"
#include "readout/HistoryFields.h"
#include "readout/ReadoutEquipmentTable.h"
#include "readout/ReadoutText.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

using namespace Readout;

namespace ReadoutPrint {
namespace {
// Indents are written as leading blanks, so their width depends on the current font.
const QString kSubIndent = QStringLiteral("   ");
const QString kParagraphIndent = QStringLiteral("    ");

// Rounds with RoundEven and then truncates to whole surface units; every grid column goes through
// it.
qint32 Even(double x) { return qint32(RoundEven(x)); }
QString Whole(int v) { return QString::number(v); }

// Writes the first text of a line at the current position and returns the top of the
// line it landed on: when the text started a new page, the further texts of the line
// follow it there instead of going back to the old page.
double First(DrawingSurface& s, const QString& text) {
    s.Print(text);
    return s.CurrentY() - s.TextHeight(text);
}

// Writes text at x on the line that starts at y (the line then ends).
void At(DrawingSurface& s, double y, double x, const QString& text) {
    s.SetCurrentY(y);
    s.SetCurrentX(x);
    s.Print(text);
}

// The in.fields indices used here are: 0 manufacturer, 1 primary factory, 2 power plant, 3 armor,
// 4 chassis, 5 communications, 6 jump jets, 7 targeting.
void Header(DrawingSurface& s, const Mech& m, const ReadoutInputs& in) {
    s.SetFontBold(true);
    s.Print(TitleWithConfiguration(m));
    s.SetFontBold(false);
    s.Print();
    PrintLabelledLine(s, QString(), QStringLiteral("Chassis:"), OrUnknown(in.fields[4]));
    PrintLabelledLine(s, QString(), QStringLiteral("Power Plant:"),
                      OrUnknown(in.fields[2]) + QLatin1Char(' ') + EngineText(m));
    // Both speeds are computed from walking and running MP through gGetSpeedKph, not taken from
    // any entered field.
    PrintLabelledLine(s, QString(), QStringLiteral("Cruising Speed:"), NumberText(gGetSpeedKph(m.Walking())));
    PrintLabelledLine(s, QString(), QStringLiteral("Maximum Speed:"), NumberText(gGetSpeedKph(m.Running())));
    // Without jump MP, both jump lines read "none", whatever in.fields[6] holds.
    if (m.Jumping() < 1) {
        PrintLabelledLine(s, QString(), QStringLiteral("Jump Jets:"), QStringLiteral("none"));
        PrintLabelledLine(s, kSubIndent, QStringLiteral("Jump Capacity:"), QStringLiteral("none"));
    } else {
        PrintLabelledLine(s, QString(), QStringLiteral("Jump Jets:"), OrUnknown(in.fields[6]));
        // Capacity is 30 meters per jump MP: 4 MP prints "120 meters".
        PrintLabelledLine(s, kSubIndent, QStringLiteral("Jump Capacity:"),
                          Whole(m.Jumping() * 30) + QStringLiteral(" meters"));
    }
    PrintLabelledLine(s, QString(), QStringLiteral("Armor:"),
                      OrUnknown(in.fields[3]) + QLatin1Char(' ') + CaseText(m));
    // The Armament label is printed with empty text, and each weapon row follows on a line of its
    // own.
    if (!in.weapons.isEmpty()) {
        PrintLabelledLine(s, QString(), QStringLiteral("Armament:"), QString());
        for (const WeaponModelRow& row : in.weapons) s.Print(ArmamentLine(row));
    }
    PrintLabelledLine(s, QString(), QStringLiteral("Manufacturer:"), OrUnknown(in.fields[0]));
    PrintLabelledLine(s, kSubIndent, QStringLiteral("Primary Factory:"), OrUnknown(in.fields[1]));
    PrintLabelledLine(s, QString(), QStringLiteral("Communications System:"),
                      OrUnknown(in.fields[5]) + EcmText(m));
    PrintLabelledLine(s, QString(), QStringLiteral("Targeting and Tracking System:"),
                      OrUnknown(in.fields[7]) + SensorList(m));
    s.Print();
}

void HistoryTexts(DrawingSurface& s, const ReadoutInputs& in) {
    // A text holding only blanks is skipped, heading included.
    for (int j = 0; j < ReadoutInputs::kTexts; ++j) {
        const QString& text = in.texts[std::size_t(j)];
        if (TrimBlanks(text).isEmpty()) continue;
        s.SetFontBold(true);
        s.Print(HistoryFields::TextHeading(j));
        s.SetFontBold(false);
        QString rest = MarkHardReturns(kParagraphIndent + TrimLeftBlanks(text));
        while (!rest.isEmpty()) {
            QString line = GetWrappedLine(s, rest);
            if (line.isEmpty()) line = rest;  // never loops without progress
            // The consumed part is cut off and its blanks trimmed; when the line took all of rest,
            // rest empties and the loop ends.
            rest = rest.size() > line.size() ? TrimBlanks(rest.mid(line.size())) : QString();
            // A kHardReturn line prints nothing and starts the next part with the paragraph
            // indent.
            if (line == kHardReturn) {
                rest = kParagraphIndent + TrimLeftBlanks(rest);
            } else {
                // A single line break in the text starts a new printed line, as it starts a
                // new line of the text file: the part after it has no indent.
                QString printed = kSubIndent + line;
                printed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                for (const QString& part : printed.split(QLatin1Char('\n'))) s.Print(part);
            }
        }
        // A blank line follows each printed text.
        s.Print();
    }
}

void TechnicalBlock(DrawingSurface& s, const Mech& m, const Grid& g) {
    s.Print();
    s.SetFontBold(true);
    s.Print(TitleText(m));
    s.SetFontBold(false);
    s.Print();
    PrintLabelledLine(s, QString(), QStringLiteral("Technology Base:"), TechnologyText(m));
    s.Print();

    s.SetFontBold(true);
    // The two headings share one line: "Equipment" at the left margin, "Mass" at column 6.
    double y = First(s, QStringLiteral("Equipment"));
    At(s, y, g.col[6], QStringLiteral("Mass"));
    s.SetFontBold(false);

    struct Row {
        QString label;
        QString middle;
        double middleX;
        bool hasMass;
        double mass;
    };
    const double c3 = g.col[3];
    // Rows with an empty middle print only a label and a mass; the MP rows print no mass and put
    // their value 100 units right of column 3.
    const Row rows[] = {
        {QStringLiteral("Internal Structure:") + StructureSuffix(m), QString(), 0, true, m.ISTonnage()},
        {QStringLiteral("Engine:"), EngineText(m), c3, true, m.EngineTonnage()},
        {QStringLiteral("   Walking MP:"), WalkingText(m), c3 + 100, false, 0},
        {QStringLiteral("   Running MP:"), NumberItem(int(PrintedRunning(m))), c3 + 100, false, 0},
        {QStringLiteral("   Jumping MP:"), NumberItem(int(m.Jumping())), c3 + 100, false, 0},
        {QStringLiteral("Heat Sinks:"), HeatSinkText(m), c3, true, m.HSTonnage()},
        {QStringLiteral("Gyro:") + GyroSuffix(m), QString(), 0, true, m.GyroTonnage()},
        {QStringLiteral("Cockpit:") + CockpitSuffix(m), QString(), 0, true, m.CockpitTonnage()},
        {QStringLiteral("Armor Factor:"), ArmorFactorText(m), c3, true, m.ArmorTonnage()},
    };
    for (const Row& r : rows) {
        s.SetCurrentX(0);
        y = First(s, r.label);
        if (!r.middle.isEmpty()) At(s, y, r.middleX, r.middle);
        // Masses stand 100 units right of the "Mass" heading.
        if (r.hasMass) At(s, y, g.col[6] + 100, NumberItem(r.mass));
    }

    s.Print();
    s.SetCurrentX(g.col[3]);
    y = First(s, QStringLiteral("Internal"));
    At(s, y, g.col[5], QStringLiteral("Armor"));
    // The two-line heading is staggered: "Structure" starts 50 units left of "Internal".
    s.SetCurrentX(g.col[3] - 50);
    y = First(s, QStringLiteral("Structure"));
    At(s, y, g.col[5], QStringLiteral("Value"));

    const qint16 tons = m.Tonnage(), move = m.MechMoveType();
    // Internal structure points are computed from tonnage and move type, not read from values
    // stored in the design.
    auto is = [&](qint16 loc) { return Whole(gGetInternalPoints(loc, tons, move)); };
    // Values stand 200 units right of their heading columns, 3 and 5.
    const qint32 x2 = g.col[3] + 200, x3 = g.col[5] + 200;
    PrintColumns(s, QStringLiteral("Head"), x2, is(LocHead), x3, Whole(m.GetArmor(LocHead)));
    PrintColumns(s, QStringLiteral("Center Torso"), x2, is(LocCenterTorso), x3,
                 Whole(m.GetArmor(LocCenterTorso)));
    // Rear rows leave the structure column empty.
    PrintColumns(s, QStringLiteral("Center Torso(rear)"), x2, QString(), x3,
                 Whole(m.GetArmor(LocCenterTorsoRear)));
    // Paired rows print a single structure value, the left location's, and both armors through
    // PairedArmor.
    PrintColumns(s, QStringLiteral("R/L Torso"), x2, is(LocLeftTorso), x3,
                 PairedArmor(m, LocRightTorso, LocLeftTorso));
    PrintColumns(s, QStringLiteral("R/L Torso(rear)"), x2, QString(), x3,
                 PairedArmor(m, LocRightTorsoRear, LocLeftTorsoRear));
    // A design without arms has no arm structure to list.
    if (m.HasLocation(LocLeftArm))
        PrintColumns(s, QStringLiteral("R/L Arm"), x2, is(LocLeftArm), x3,
                     PairedArmor(m, LocRightArm, LocLeftArm));
    PrintColumns(s, QStringLiteral("R/L Leg"), x2, is(LocLeftLeg), x3,
                 PairedArmor(m, LocRightLeg, LocLeftLeg));
}

bool EquipmentBlock(DrawingSurface& s, const DesignWorkspace& ws, const Grid& g, QString* error) {
    const Mech& m = ws.CurrentMech();
    s.Print();
    s.SetFontBold(true);
    s.SetCurrentX(0);
    double y = First(s, QStringLiteral("Weapons and Ammo"));
    At(s, y, g.e2, QStringLiteral("Location"));
    At(s, y, g.e3, QStringLiteral("Critical"));
    At(s, y, g.e4, QStringLiteral("Tonnage"));
    s.SetFontBold(false);

    ReadoutEquipmentTable table;
    // The heading is already printed when this fails; error is filled in and returned for
    // LayoutReadout to report.
    if (!BuildEquipmentTable(ws, table, error)) return false;
    // Each row is indented 200 units, and its values stand 200 units right of their headings; a
    // row without CritText shows its crit count.
    ForEachReadoutRow(table, m.MechMoveType(), [&s, &g, &y](const ReadoutItem& row, const QString& loc) {
        s.SetCurrentX(200);
        y = First(s, row.Name);
        At(s, y, g.e2 + 200, loc);
        At(s, y, g.e3 + 200, row.CritText.isEmpty() ? NumberItem(int(row.Crits)) : row.CritText);
        At(s, y, g.e4 + 200, NumberItem(row.Tonnage));
    });
    return true;
}
}  // namespace

// col splits the width into fifteenths, and e2 to e4 split it into fifths for the weapons table.
// Example: a width of 15000 gives columns 0, 1000 … 14000, with e2, e3 and e4 at 6000, 9000 and
// 12000.
Grid Grid::ForWidth(double scaleWidth) {
    Grid g;
    const double w = RoundEven(scaleWidth);
    for (int i = 0; i < 15; ++i) g.col[std::size_t(i)] = Even(w / 15.0 * i);
    g.e2 = Even(w / 5.0 * 2);
    g.e3 = Even(w / 5.0 * 3);
    g.e4 = Even(w / 5.0 * 4);
    return g;
}

void PrintLabelledLine(DrawingSurface& s, const QString& indent, const QString& label, const QString& text) {
    s.SetFontBold(true);
    const double indentWidth = s.TextWidth(indent);
    s.SetCurrentX(indentWidth);
    s.SetCurrentY(First(s, label));
    // The value starts 100 units right of the label's bold width, on the line the label landed on.
    s.SetCurrentX(indentWidth + s.TextWidth(label) + 100);
    s.SetFontBold(false);
    s.Print(text);
}

void PrintColumns(DrawingSurface& s, const QString& text1, qint32 x2, const QString& text2, qint32 x3,
                  const QString& text3) {
    const double y = First(s, text1);
    At(s, y, x2, text2);
    At(s, y, x3, text3);
}

QString GetWrappedLine(const DrawingSurface& s, const QString& text) {
    // A leading marker is returned as a line of its own, so the caller can start a paragraph.
    if (text.startsWith(kHardReturn)) return kHardReturn;
    // Lines are kept 1000 units narrower than the surface.
    const double limit = RoundEven(s.ScaleWidth() - 1000);
    QString result = text;
    if (s.TextWidth(text) >= limit) {
        // The shortest beginning whose width reaches the limit: widths grow with the
        // length, so a binary search finds it with a few measurements.
        qsizetype lo = 1, hi = text.size();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (s.TextWidth(text.left(mid)) >= limit)
                hi = mid;
            else
                lo = mid + 1;
        }
        // The line ends after the last blank in that beginning, blank kept; with no blank, the
        // whole text comes back and runs past the limit. Example: if the limit is reached at 40
        // characters and the last blank before it is at index 31, the first 32 characters are
        // returned.
        const qsizetype blank = text.left(lo).lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) result = text.left(blank + 1);
    }
    // A marker inside the line ends it there; the rest, starting with the marker, comes back on
    // the next call.
    const qsizetype marker = result.indexOf(kHardReturn);
    if (marker >= 0) result.truncate(marker);
    return result;
}

bool LayoutReadout(DrawingSurface& s, const DesignWorkspace& ws, const ReadoutInputs& in,
                   PrintFailure* failure) {
    const Mech& m = ws.CurrentMech();
    const Grid g = Grid::ForWidth(s.ScaleWidth());
    QString tableError;
    Header(s, m, in);
    HistoryTexts(s, in);
    TechnicalBlock(s, m, g);
    const bool tableOk = EquipmentBlock(s, ws, g, &tableError);
    // HasError is checked again after EndDoc, so an error raised while ending the document is
    // reported too.
    if (tableOk && !s.HasError()) s.EndDoc();
    if (!tableOk || s.HasError()) {
        if (failure)
            *failure = s.HasError() ? PrinterFailure(s)
                                    : PrintFailure{ErrorInfo{kErrSubscriptOutOfRange, tableError}, {}, {}};
        // KillDoc runs only after the failure has been read, since PrinterFailure needs the
        // printer's error state.
        s.KillDoc();
        return false;
    }
    return true;
}
}  // namespace ReadoutPrint

void PrintHistory(const DesignWorkspace& workspace, const ReadoutInputs& inputs) {
    // The readout asks for a printer each time instead of using the session printer; a cancel
    // returns without printing.
    const std::shared_ptr<DrawingSurface> surface = ChoosePrinterSurface();
    if (!surface) return;
    PrintFailure failure;
    if (!ReadoutPrint::LayoutReadout(*surface, workspace, inputs, &failure))
        ReportPrintFailure(QStringLiteral("PrintHistory"), failure);
}
