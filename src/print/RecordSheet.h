#pragma once
// Pieces of the record sheet (RecordSheetPrinter and its sections) that are worth reaching
// without a surface: the lines of the critical hit table and their bracket anchors, the
// surface-state guard every section runs under, and the small rules of the page (pilot
// adjustment lookups, movement and heat-sink lines, the heat scale texts and size).

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <exception>
#include <optional>
#include <utility>

#include "print/DrawingSurface.h"

struct WeaponRecord;

// One line of the critical hit table, collected before anything is drawn.
struct CritLineEntry {
    bool italic = false;
    bool header = false;     // printed bold (a location header)
    bool destroyed = false;  // printed struck through
    QString text;
    // The slot's item id as the grid holds it; "-2" a location header, "-1" an empty
    // slot, a fixed part or a blank separator line.
    QString itemId;
};

// Where one line of a table column was printed: its item id and the position of its text.
struct CritLineAnchor {
    QString itemId;
    qint32 y = 0;
    qint32 x = 0;
};

namespace RecordSheet {

// The five blanks that the sheet's sections keep between a column and its text.
inline const QString kFiveBlanks = QStringLiteral("     ");

// A position or size stored as a whole number of twips: halves go to the even neighbour.
qint32 Twips(double value);

// Restores the font (size, bold, italic, strike-through), the draw width and the fill of
// the surface when it goes out of scope, on every way out. leaveSize, when set, is the
// font size left behind instead of the one found (the heat scale's).
class SurfaceStateGuard {
public:
    explicit SurfaceStateGuard(DrawingSurface& surface);
    ~SurfaceStateGuard();
    SurfaceStateGuard(const SurfaceStateGuard&) = delete;
    SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

    FillStyles FillStyleFound() const { return fillStyle_; }
    quint32 FillColorFound() const { return fillColor_; }
    std::optional<double> leaveSize;

private:
    DrawingSurface& s_;
    SurfaceFont font_;
    int drawWidth_;
    FillStyles fillStyle_;
    quint32 fillColor_;
};

// A frame of four lines with a bold title centred on its top line: the top line is drawn
// in two pieces that leave a blank's width of room on each side of the title, so that no
// line runs through its letters. The title is printed in the current font size; bold is
// off afterwards.
void TitledFrame(DrawingSurface& s, double left, double top, double right, double bottom,
                 const QString& title);

// The text as it fits into width in the current font: unchanged when it fits, else cut
// after its longest beginning that fits with "..." after it (nothing at all when not even
// "..." fits).
QString FitText(const DrawingSurface& s, const QString& text, double width);

// Reports a failure caught in a section of the sheet under the section's name (shown and
// logged), with the failure number of its kind.
void ReportSectionFailure(const QString& procedureName, const std::exception& failure);

// The item code of a generic slot id: the id without its trailing digits ("cHS3" -> "cHS").
QString ItemCode(const QString& itemId);

// The damage the range chart prints for a weapon, as the published record sheets give it:
// its damage per hit, except for a weapon whose damage comes in clusters of a fixed size
// (damage type "Cluster", the Hyper-Assault Gauss rifles), which prints the damage of the
// whole volley (its maximum damage: 20 for the 20-point rifle). -1: none. The damage chart
// and the Battle Value read their own figures of the record.
qint16 PrintedDamage(const WeaponRecord& weapon);

// A skill text that reads as a number (surrounding blanks allowed).
bool IsNumericSkill(const QString& text);

// The (gunnery, piloting) pair the sheet looks up in the skill table for the pilot's two
// skill texts, the cockpit and hardened armor; nothing when the texts are not numbers or
// lie outside 0 to 7.
std::optional<std::pair<qint32, qint32>> AdjustedSkillLookup(const QString& gunnery, const QString& piloting,
                                                             qint16 cockpitType, bool hardened);

// The movement lines of the right-hand column, "Movement:" excluded. The full sheet passes
// the design's walking MP (hardened: the running line one less); the quick sheet passes
// its walking MP already reduced for hardened armor and hardened false.
QStringList MovementLines(qint32 walking, bool masc, bool supercharger, bool hardened, qint16 techLevel,
                          qint32 jumping);
// The heat-sink circle lines for n working heat sinks.
QStringList HeatSinkCircleLines(qint32 n);

// The heat scale lines of levels 0 to 30 (extended false) or 0 to 50, index = level.
QStringList HeatScaleLevelLines(bool extended);
// Whether the "Heat Scale" preference offers the extended levels to a design of that level.
bool HeatScalePreferenceAllows(qint16 preference, qint16 techLevel);
// The quick sheet's 33 heat scale lines, index = level (32 the title, 31 empty).
QStringList QuickHeatScaleLines();

}  // namespace RecordSheet
