#pragma once
// The technical readout of a design as text: the header of labelled facts, the history
// texts as wrapped paragraphs and the fixed-column technical block with the equipment
// table. The printout builds its texts with the same helpers.
//
// Number forms: "float text" is NumberText (shortest form, "." on every machine, 0.5);
// a "number item" is a number written with a blank (or "-") in the sign position and one
// blank after it, without a zero before the point (" 5 ", " .5 ").

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "readout/ReadoutInputs.h"

class DesignWorkspace;
class Mech;

namespace Readout {
// The marker that stands for a paragraph break (a double line break) while wrapping.
inline const QString kHardReturn = QStringLiteral("[HARD RETURN]");

// The text fitted to width characters by stretching or shrinking its rightmost gap: a longer
// text loses its rightmost blank until it fits, a shorter one gets blanks after its
// rightmost blank. A text without a blank to add to or take from comes back as it stands.
QString FitToWidth(const QString& text, int width);
// The next line of a paragraph text: the marker when the text begins with it; else up to
// and including the rightmost blank within the first width characters (the whole text when
// it is shorter than width or holds no such blank), cut before any marker.
QString SplitAtHardReturn(const QString& text, int width);
// The lines of one history text as the export writes them (three blanks before each
// line, four more at the start of each paragraph).
QStringList WrapHistoryText(const QString& text);
// The text with every double line break (CR LF CR LF) replaced by the marker.
QString MarkHardReturns(const QString& text);

QString NumberItem(int value);
QString NumberItem(double value);

// The parts shared by the text and the printout.
QString TitleText(const Mech& mech);               // "EX-1 Example" or "Example"
QString TitleWithConfiguration(const Mech& mech);  // plus " (Prime)" for a locked OmniMech
QString EngineSuffix(qint16 engineType);           // " XL" ...
QString CaseText(const Mech& mech);                // "with CASE and CASE II" ...
QString EcmText(const Mech& mech);                 // " with Guardian ECM Suite" ...
QString SensorList(const Mech& mech);              // " with TAG, Beagle Active Probe" ...
QString ArmamentLine(const WeaponModelRow& row);   // "   2 Medium Lasers"
QString OrUnknown(const QString& text);
QString WalkingText(const Mech& mech);    // "4[8]" with MASC or supercharger
qint16 PrintedRunning(const Mech& mech);  // one less with hardened armor
// The armor text of a pair of locations: "20" when equal, else "right/left".
QString PairedArmor(const Mech& mech, qint16 right, qint16 left);
// The texts t, e, h and a of the technical block's lines.
QString StructureSuffix(const Mech& mech);  // " - Endo Steel" or empty
QString EngineText(const Mech& mech);       // "250 XL"
QString HeatSinkText(const Mech& mech);     // "10" or "10(20) - Double"
QString GyroSuffix(const Mech& mech);
QString CockpitSuffix(const Mech& mech);
QString ArmorFactorText(const Mech& mech);  // "160" or "160 - Ferro-Fibrous"
QString TechnologyText(const Mech& mech);   // "Inner Sphere - Level 2 (Omni-Mech)"

// Every line of the readout, L1 to L43. When the equipment table cannot be filled the
// lines hold none of its rows and *tableError names the failure.
QStringList ReadoutLines(const DesignWorkspace& workspace, const ReadoutInputs& inputs,
                         QString* tableError = nullptr);
// The file's bytes: Windows-1252, every line ended by CR LF.
QByteArray ReadoutFileBytes(const QStringList& lines);
}  // namespace Readout
