/*
 * Builds the technical readout as a list of text lines in three blocks: a header of labelled facts
 * taken from the design and the history fields, the non-blank history texts wrapped into indented
 * paragraphs, and a column-aligned technical block that ends in the equipment table. Columns are
 * aligned in two steps: a line is first built with a rough blank count, then FitToWidth stretches
 * or shrinks its rightmost gap to an exact width, so each figure ends at a fixed column.
 * ReadoutLines runs the three blocks in order into one list, and ReadoutFileBytes turns that list
 * into the file's bytes.
 */
#include "readout/ReadoutText.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "common/Win1252.h"
#include "design/DesignWorkspace.h"
#include "design/WeaponChart.h"
#include "readout/HistoryFields.h"
#include "readout/ReadoutEquipmentTable.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace Readout {
namespace {
const QChar kBlank = QLatin1Char(' ');
const QString kParagraphIndent = QStringLiteral("    ");
const QString kLineIndent = QStringLiteral("   ");

// A negative count gives an empty string, so a layout formula that drops below zero adds no blanks
// instead of failing.
QString Blanks(int n) { return QString(std::max(0, n), kBlank); }

// Even-rounded blank count of the technical block's lines.
int EvenCount(double x) { return int(RoundEven(x)); }

QString Float(double v) { return NumberText(v); }
QString Whole(int v) { return QString::number(v); }

bool IsHardened(const Mech& m) { return gIsHardenedArmor(m.ArmorType(), m.PatchworkHardend()); }
}  // namespace

QString FitToWidth(const QString& text, int width) {
    const int length = int(text.size());
    if (length == width) return text;
    QString s = text;
    if (length > width) {
        // Each pass removes the current rightmost blank, so once one gap is closed, earlier gaps
        // shrink too: "a b  c" at width 4 becomes "a b c", then "a bc".
        while (s.size() > width) {
            const qsizetype blank = s.lastIndexOf(kBlank);
            // A text that is too long and has no blank left to remove comes back longer than
            // width.
            if (blank < 0) return s;
            s.remove(blank, 1);
        }
        return s;
    }
    const qsizetype blank = s.lastIndexOf(kBlank);
    if (blank < 0) return s;
    // Example: "Head 9" at width 25 has its blank at index 4, so 19 blanks go after it and the "9"
    // ends at column 25.
    s.insert(blank + 1, Blanks(width - length));
    return s;
}

QString SplitAtHardReturn(const QString& text, int width) {
    if (text.startsWith(kHardReturn)) return kHardReturn;
    QString result = text;
    if (text.size() >= width) {
        // Example: "abc def ghi" at width 8 finds the blank at position 8 and returns "abc def ",
        // keeping the trailing blank.
        for (int pos = width; pos >= 1; --pos) {
            if (text.at(pos - 1) == kBlank) {
                result = text.left(pos);
                break;
            }
        }
    }
    const qsizetype marker = result.indexOf(kHardReturn);
    // Cutting before the marker leaves the marker at the head of the remainder, so the next call
    // returns the marker alone and the paragraph break is handled there.
    if (marker >= 0) result.truncate(marker);
    return result;
}

QString MarkHardReturns(const QString& text) {
    return zReplace(text, QStringLiteral("\r\n\r\n"), kHardReturn);
}

QStringList WrapHistoryText(const QString& text) {
    QStringList lines;
    // Example: "Para one.\r\n\r\nPara two." becomes "    Para one.[HARD RETURN]Para two.", which
    // yields the lines "       Para one." and "       Para two.". A single CR LF is not marked and
    // stays inside a line.
    QString s = MarkHardReturns(kParagraphIndent + TrimLeftBlanks(text));
    while (!s.isEmpty()) {
        QString line = SplitAtHardReturn(s, 70);
        if (line.isEmpty()) line = s;  // cannot happen for a text not starting with the marker
        // The split line ends at a blank, so trimming the remainder only removes blanks that sit
        // before a marker or at the end.
        s = s.size() > line.size() ? TrimBlanks(s.mid(line.size())) : QString();
        // The marker line itself is never written; it restarts the next paragraph with the
        // four-blank indent, so a paragraph's first line gets seven blanks in all.
        if (line == kHardReturn)
            s = kParagraphIndent + TrimLeftBlanks(s);
        else
            lines.append(kLineIndent + line);
    }
    return lines;
}

QString NumberItem(int value) {
    // A blank takes the sign position for values of zero and above, so 5 gives " 5 " and -3 gives
    // "-3 ".
    return (value < 0 ? QString() : QString(kBlank)) + QString::number(value) + kBlank;
}

QString NumberItem(double value) {
    QString s = NumberText(value);
    // The leading zero is dropped: 0.5 gives " .5 " and -0.5 gives "-.5 ".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return (value < 0 ? QString() : QString(kBlank)) + s + kBlank;
}

QString TitleText(const Mech& m) {
    // When name and model are equal, the title prints the name once instead of twice.
    if (m.MechName() == m.MechModel()) return m.MechName();
    return m.MechModel() + kBlank + m.MechName();
}

QString TitleWithConfiguration(const Mech& m) {
    QString title = TitleText(m);
    if (m.IsOmniMech() && m.OmniBaseLocked())
        title += QStringLiteral(" (") + m.CurrentConfig() + QLatin1Char(')');
    return title;
}

QString EngineSuffix(qint16 engineType) {
    static const char* const kSuffix[] = {
        "",           " XL",        " XXL",        " Large",           " Large XL",         " Large XXL",
        " Compact",   " XL (Clan)", " XXL (Clan)", " Large XL (Clan)", " Large XXL (Clan)", " ICE",
        " Large ICE", " Light"};
    // Any engine type outside the 14 suffixes gets no suffix.
    if (engineType < 0 || engineType >= qint16(std::size(kSuffix))) return QString();
    return QString::fromLatin1(kSuffix[engineType]);
}

QString CaseText(const Mech& m) {
    bool standard = false, two = false;
    // Every CASE location is scanned, and each kind is named once however many locations carry it.
    for (qint16 L = 0; L < kCaseLocationCount; ++L) {
        const qint16 c = m.GetCASE(L);
        if (c == CASEStandard) standard = true;
        if (c == CASEII) two = true;
    }
    if (standard && two) return QStringLiteral("with CASE and CASE II");
    if (standard) return QStringLiteral("with CASE");
    if (two) return QStringLiteral("with CASE II");
    return QString();
}

QString EcmText(const Mech& m) {
    const bool guardian = m.THasSpecialItem(kSpecialGuardianECM);
    const bool angel = m.THasSpecialItem(kSpecialAngelECM);
    if (guardian && angel) return QStringLiteral(" with Guardian and Angel ECM suites");
    if (guardian) return QStringLiteral(" with Guardian ECM Suite");
    if (angel) return QStringLiteral(" with Angel ECM Suite");
    return QString();
}

QString SensorList(const Mech& m) {
    QStringList items;
    if (m.THasSpecialItem(kSpecialTAG)) items << QStringLiteral("TAG");
    if (m.THasSpecialItem(kSpecialBeagleProbe)) items << QStringLiteral("Beagle Active Probe");
    if (m.THasSpecialItem(kSpecialBloodhoundProbe)) items << QStringLiteral("Bloodhound Active Probe");
    if (m.THasSpecialItem(kSpecialC3)) items << QStringLiteral("C3");
    if (m.THasSpecialItem(kSpecialC3Computer)) items << QStringLiteral("C3 Computer");
    const qint16 t = m.TargSysType();
    // A targeting computer is checked first; otherwise only types 1 to 6 are named, and any other
    // value adds nothing.
    if (gIsTargetingComputer(t))
        items << QStringLiteral("Special Targeting Computer");
    else if (t >= 1 && t <= 6)
        items << gGetTargSysName(t);
    if (items.isEmpty()) return QString();
    return QStringLiteral(" with ") + items.join(QStringLiteral(", "));
}

QString ArmamentLine(const WeaponModelRow& row) {
    // A model of "unknown", in any letter case, is left out instead of printed.
    const QString maker = row.model.toLower() == QLatin1String("unknown") ? QString() : row.model + kBlank;
    bool ok = false;
    // The count is parsed only to choose the singular. "1", " 1 " and "1.0" give "1 name"; any
    // other value, or text that does not parse, is printed as stored with an "s" added.
    const double count = row.count.trimmed().toDouble(&ok);
    if (ok && count == 1) return kLineIndent + QStringLiteral("1 ") + maker + row.name;
    return kLineIndent + row.count + kBlank + maker + row.name + QLatin1Char('s');
}

QString OrUnknown(const QString& text) { return text.isEmpty() ? QStringLiteral("Unknown") : text; }

QString WalkingText(const Mech& m) {
    const int w = m.Walking();
    // The bracketed figure appears only when the speed helper returns a value for the MASC and
    // supercharger settings.
    if (const std::optional<qint32> boosted = gGetSpeedEquipmentWalking(w, m.MASC(), m.Supercharger()))
        return Whole(w) + QLatin1Char('[') + Whole(*boosted) + QLatin1Char(']');
    return Whole(w);
}

qint16 PrintedRunning(const Mech& m) {
    // With hardened armor, the figure is recomputed from walking MP through the running-speed
    // helper with its flag set, instead of using the stored running MP.
    if (IsHardened(m)) return qint16(gGetRunningSpeed(m.Walking(), true));
    return m.Running();
}

QString PairedArmor(const Mech& m, qint16 right, qint16 left) {
    const qint16 r = m.GetArmor(right), l = m.GetArmor(left);
    // Example: right 20 and left 18 give "20/18"; 20 and 20 give "20".
    if (r == l) return Whole(l);
    return Whole(r) + QLatin1Char('/') + Whole(l);
}

QString StructureSuffix(const Mech& m) {
    return m.ISType() != StructureStandard ? QStringLiteral(" - ") + gGetStructureName(m.ISType())
                                           : QString();
}

QString EngineText(const Mech& m) { return Whole(m.EngineRating()) + EngineSuffix(m.EngineType()); }

QString HeatSinkText(const Mech& m) {
    if (!gIsDoubleHeatSink(m.HSType())) return Whole(m.HSCount());
    // Example: 10 double heat sinks give "10(20) - " followed by the heat sink type's name.
    return Whole(m.HSCount()) + QLatin1Char('(') + Whole(2 * m.HSCount()) + QStringLiteral(") - ") +
           gGetHeatSinkName(m.HSType());
}

QString GyroSuffix(const Mech& m) {
    return m.GyroType() != GyroStandard ? QStringLiteral(" - ") + gGetGyroName(m.GyroType()) : QString();
}

QString CockpitSuffix(const Mech& m) {
    return m.CockpitType() != CockpitStandard ? QStringLiteral(" - ") + gGetCockpitName(m.CockpitType())
                                              : QString();
}

QString ArmorFactorText(const Mech& m) {
    QString a = Whole(m.ArmorPoints());
    if (m.ArmorType() != ArmorStandard) a += QStringLiteral(" - ") + gGetArmorName(m.ArmorType());
    return a;
}

QString TechnologyText(const Mech& m) {
    QString t = gGetTechBaseName(m.TechBase()) + QStringLiteral(" - Level ") + Whole(m.TechLevel());
    if (m.MechMod() != ModNone) t += QStringLiteral(" (") + gGetMechModName(m.MechMod()) + QLatin1Char(')');
    return t;
}

namespace {
void HeaderBlock(const Mech& m, const ReadoutInputs& in, QStringList& out) {
    out << TitleWithConfiguration(m) << QString();
    // The history fields used here are index 4 for chassis, 2 for power plant, 6 for jump jets, 3
    // for armor, 0 for manufacturer, 1 for primary factory, 5 for communications and 7 for
    // targeting.
    out << QStringLiteral("Chassis: ") + OrUnknown(in.fields[4]);
    out << QStringLiteral("Power Plant: ") + OrUnknown(in.fields[2]) + kBlank + EngineText(m);
    // Both speeds come from the stored walking and running MP through gGetSpeedKph; the
    // hardened-armor adjustment of PrintedRunning is not applied here.
    out << QStringLiteral("Cruising Speed: ") + Float(gGetSpeedKph(m.Walking()));
    out << QStringLiteral("Maximum Speed: ") + Float(gGetSpeedKph(m.Running()));
    if (m.Jumping() > 0) {
        out << QStringLiteral("Jump Jets: ") + OrUnknown(in.fields[6]);
        // Thirty meters per jumping MP: 5 MP prints "150 meters".
        out << kLineIndent + QStringLiteral("Jump Capacity: ") + Whole(m.Jumping() * 30) +
                   QStringLiteral(" meters");
    } else {
        out << QStringLiteral("Jump Jets: none");
        out << kLineIndent + QStringLiteral("Jump Capacity: none");
    }
    out << QStringLiteral("Armor: ") + OrUnknown(in.fields[3]) + kBlank + CaseText(m);
    // Without weapon rows, the "Armament:" heading is left out entirely.
    if (!in.weapons.isEmpty()) {
        out << QStringLiteral("Armament:");
        for (const WeaponModelRow& row : in.weapons) out << ArmamentLine(row);
    }
    out << QStringLiteral("Manufacturer: ") + OrUnknown(in.fields[0]);
    out << kLineIndent + QStringLiteral("Primary Factory: ") + OrUnknown(in.fields[1]);
    out << QStringLiteral("Communications System: ") + OrUnknown(in.fields[5]) + EcmText(m);
    out << QStringLiteral("Targeting and Tracking System: ") + OrUnknown(in.fields[7]) + SensorList(m);
    out << QString();
}

void HistoryBlock(const ReadoutInputs& in, QStringList& out) {
    for (int j = 0; j < ReadoutInputs::kTexts; ++j) {
        const QString& text = in.texts[std::size_t(j)];
        // A text that is empty or all blanks writes nothing, not even its heading.
        if (TrimBlanks(text).isEmpty()) continue;
        out << HistoryFields::TextHeading(j);
        out << WrapHistoryText(text);
        out << QString();
    }
    // This extra blank line separates the last history text from the technical block.
    out << QString();
}

QString ArmorRow(const QString& label, int internal, const QString& armor) {
    // The internal figure ends at column 25 and the armor text at column 42. Example: "Head 9" is
    // fitted to 25 characters, then " 9" is appended and the gap is widened to reach 42.
    return FitToWidth(FitToWidth(label + Whole(internal), 25) + kBlank + armor, 42);
}

void TechnicalBlock(const DesignWorkspace& ws, QStringList& out, QString* tableError) {
    const Mech& m = ws.CurrentMech();
    out << TitleText(m) << QString();
    out << QStringLiteral("Technology Base: - ") + TechnologyText(m);
    out << QStringLiteral("Equipment") + Blanks(48) + QStringLiteral("Mass");

    {
        const QString t = StructureSuffix(m), v = Float(m.ISTonnage());
        // Example: with no suffix and a tonnage text of "10.5", n is 38 - 2 = 36, which gives a
        // 59-character line; the final fit adds one blank so the line is 60.
        const int n = EvenCount(38 - v.size() / 2.0 - t.size());
        out << FitToWidth(QStringLiteral("Internal Structure:") + t + Blanks(n) + v, 60);
    }
    {
        const QString e = EngineText(m), v = Float(m.EngineTonnage());
        // Example: e = "250 XL" and v = "12.5" give n = 29 and a 62-character line; the final fit
        // removes two blanks from the gap before the tonnage.
        const int n = EvenCount(31 - v.size() / 2.0);
        out << FitToWidth(QStringLiteral("Engine:") + Blanks(16) + e + Blanks(n) + v, 60);
    }
    out << QStringLiteral("    Walking MP:") + Blanks(9) + WalkingText(m);
    // Eight blanks plus NumberItem's sign blank make nine, so running and jumping start in the
    // same column as the walking text after its nine blanks.
    out << QStringLiteral("    Running MP:") + Blanks(8) + NumberItem(int(PrintedRunning(m)));
    out << QStringLiteral("    Jumping MP:") + Blanks(8) + NumberItem(int(m.Jumping()));
    out << FitToWidth(
        QStringLiteral("Heat Sinks:") + Blanks(12) + HeatSinkText(m) + kBlank + Float(m.HSTonnage()), 60);
    {
        const QString t = GyroSuffix(m), v = Float(m.GyroTonnage());
        const int n = EvenCount(51 - t.size() - v.size() / 2.0);
        out << FitToWidth(QStringLiteral("Gyro:") + t + Blanks(n) + v, 60);
    }
    {
        const QString t = CockpitSuffix(m), v = Float(m.CockpitTonnage());
        const int n = EvenCount(48 - t.size() - v.size() / 2.0);
        out << FitToWidth(QStringLiteral("Cockpit:") + t + Blanks(n) + v, 60);
    }
    {
        const QString a = ArmorFactorText(m), v = Float(m.ArmorTonnage());
        const int n = EvenCount(35 - v.size() / 2.0 - a.size());
        out << FitToWidth(QStringLiteral("Armor Factor:") + Blanks(10) + a + Blanks(n) + v, 60);
    }
    out << QString();
    out << Blanks(21) + QStringLiteral("Internal") + Blanks(10) + QStringLiteral("Armor");
    out << Blanks(20) + QStringLiteral("Structure") + Blanks(10) + QStringLiteral("Value");

    const qint16 tons = m.Tonnage(), move = m.MechMoveType();
    // Internal structure points are derived from tonnage and movement type rather than read from
    // the design's armor.
    auto is = [&](qint16 loc) { return int(gGetInternalPoints(loc, tons, move)); };
    out << ArmorRow(QStringLiteral("Head "), is(LocHead), Whole(m.GetArmor(LocHead)));
    out << ArmorRow(QStringLiteral("Center Torso "), is(LocCenterTorso), Whole(m.GetArmor(LocCenterTorso)));
    // Rear locations have no internal structure, so only the armor is fitted to column 42.
    out << FitToWidth(QStringLiteral("Center Torso(rear)") + kBlank + Whole(m.GetArmor(LocCenterTorsoRear)),
                      42);
    // Both sides share one internal figure, which is read from the left location.
    out << ArmorRow(QStringLiteral("R/L Torso "), is(LocLeftTorso),
                    PairedArmor(m, LocRightTorso, LocLeftTorso));
    out << FitToWidth(
        QStringLiteral("R/L Torso(rear) ") + kBlank + PairedArmor(m, LocRightTorsoRear, LocLeftTorsoRear),
        42);
    // A design without arms has no arm structure to list.
    if (m.HasLocation(LocLeftArm))
        out << ArmorRow(QStringLiteral("R/L Arm "), is(LocLeftArm), PairedArmor(m, LocRightArm, LocLeftArm));
    out << ArmorRow(QStringLiteral("R/L Leg "), is(LocLeftLeg), PairedArmor(m, LocRightLeg, LocLeftLeg));
    out << QString();

    // The heading's last word is pushed right each time: "Location" ends at 45, "Critical" at 56
    // and "Tonnage" at 65.
    QString heading = FitToWidth(QStringLiteral("Weapons and Ammo Location"), 45);
    heading = FitToWidth(heading + QStringLiteral(" Critical"), 56);
    heading = FitToWidth(heading + QStringLiteral(" Tonnage"), 65);
    out << heading;

    ReadoutEquipmentTable table;
    // A table that could not be filled writes no row; tableError names why.
    if (!BuildEquipmentTable(ws, table, tableError)) return;
    ForEachReadoutRow(table, move, [&out](const ReadoutItem& row, const QString& loc) {
        // A row's critical text takes precedence over its numeric count.
        const QString crits = row.CritText.isEmpty() ? Whole(row.Crits) : row.CritText;
        // Name and location end at column 42, the criticals at 53 and the tonnage at 62.
        QString line = FitToWidth(row.Name + kBlank + loc, 42);
        line = FitToWidth(line + kBlank + crits, 53);
        line = FitToWidth(line + kBlank + Float(row.Tonnage), 62);
        out << line;
    });
}
}  // namespace

QStringList ReadoutLines(const DesignWorkspace& workspace, const ReadoutInputs& inputs, QString* tableError) {
    QStringList out;
    // The header, history and technical blocks are written in this order into one list; tableError
    // is only passed on to the technical block.
    HeaderBlock(workspace.CurrentMech(), inputs, out);
    HistoryBlock(inputs, out);
    TechnicalBlock(workspace, out, tableError);
    return out;
}

QByteArray ReadoutFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ToWin1252(line);
        // Every line, including the last, is followed by CR LF.
        bytes += "\r\n";
    }
    return bytes;
}
}  // namespace Readout
