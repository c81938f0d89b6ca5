#pragma once
// The artwork of the graphic armor diagram of the record sheet: three outlines (biped,
// quad, armless biped) in a 450 x 312 pixel frame, drawn with lines at 15 twips a pixel,
// their location labels and type lines, and the layout of the point plots that the data
// generator writes into "ArmrPlt.Bin" and "IntrnPlt.Bin".
//
// Every outline is made of one closed polygon per body location and view (the front armor
// view on the left, the rear torso view, the internal-structure view) plus a few open
// strokes (the damage-transfer sketch). The polygons are the regions the circles of their
// location are laid into, so outline and plots always agree. The armless outline is the
// biped's without its arms and shares the biped plots.

#include <QString>
#include <array>
#include <vector>

#include "rules/PointPlots.h"

namespace ArmorDiagramArt {

enum class Outline { Biped = 0, Quad = 1, Armless = 2 };

inline constexpr int kFrameWidth = 450;   // pixels
inline constexpr int kFrameHeight = 312;  // pixels
inline constexpr int kTwipsPerPixel = 15;
// The size value of every plot record: a ring radius of 2 x 14 twips.
inline constexpr qint16 kPlotSize = 2;

struct PixelPoint {
    int x;
    int y;
};

// One location of an outline: its body location (0-10, 8-10 the rear torsos), the view it
// stands in and its corners (a closed polygon; the last corner joins the first).
struct Region {
    int location;
    bool internal;  // the internal-structure view; otherwise the front or rear armor view
    std::vector<PixelPoint> corners;
};

// A label of the diagram: its place (twips from the outline's top left corner), its text
// and the count it carries: "text" + count + ")" for a counted label.
enum class LabelCount { None, Armor, Structure };
struct LabelPlace {
    int left;
    int top;
    QString text;
    LabelCount count;
    int location;  // the location counted (unused for a fixed caption)
};

// The places of the two type lines: index 0 "Structure: ...", index 1 "Armor: ...".
struct TypeLinePlaces {
    std::array<int, 2> left;
    std::array<int, 2> top;
};

// The outline drawn for a design: armless first, then the move type.
Outline OutlineFor(bool armless, int moveType);

// The location polygons of an outline (the armless one has no arm polygons).
const std::vector<Region>& Regions(Outline outline);

// Every line of an outline as drawn, in drawing order: the polygons' sides (a side that
// two polygons share is drawn once), then the strokes. Each entry is x1, y1, x2, y2 in
// pixels.
struct PixelSegment {
    int x1, y1, x2, y2;
    bool operator==(const PixelSegment&) const = default;
};
const std::vector<PixelSegment>& OutlineSegments(Outline outline);

// The location labels of an outline, index by index (the biped and quad tables of the
// sheet, and the fixed captions of the armless outline).
const std::vector<LabelPlace>& Labels(Outline outline);
const TypeLinePlaces& TypeLines(Outline outline);

// The printed caption of a label for the given armor (locations 0-10) and internal
// structure (locations 0-7) points.
QString LabelCaption(const LabelPlace& label, const std::array<int, 11>& armor,
                     const std::array<int, 8>& structure);

// ---- point plots ----

// The number of circles a location's plot holds: the internal structure of a 100-ton
// design of that move type, armor twice that (the head 9; a rear torso as its torso).
int PlotCount(int location, bool internal, bool quad);

// A label's box in pixels, as wide as its widest caption may print at 5 points (counts of
// two digits); the circles keep clear of it.
struct PixelBox {
    double left, top, right, bottom;
};
std::vector<PixelBox> LabelBoxes(Outline outline);

// Clearance of a circle centre (pixels): from an outline line, the ring radius drawn two
// units wide plus half a one-unit line; from a label box, the ring radius plus its pen.
inline constexpr double kLineClearance = 3.4;
inline constexpr double kLabelClearance = 3.0;
// The outer radius of a ring drawn two units wide, in pixels.
double OuterRingRadius();

// Lays count circles into the region of the location and view of the biped (also serving
// the armless outline) or the quad outline, in rows from the top, at the widest pitch
// that takes them. False with a message naming the outline, view and location when the
// region cannot take them.
bool LayOutLocation(bool quad, int location, bool internal, int count, PlotRecord& out, QString& error);

// Both plot tables: armor records 0-10 biped, 11-21 quad; internal records 0-7 biped,
// 8-15 quad.
bool LayOutPlots(std::array<PlotRecord, kArmorPlotCount>& armor,
                 std::array<PlotRecord, kInternalPlotCount>& internal, QString& error);

// Geometry helpers, shared with the checks of the generated data.
bool PolygonContains(const std::vector<PixelPoint>& corners, double x, double y);
double DistanceToSegment(double px, double py, const PixelSegment& s);
double DistanceToBox(double px, double py, const PixelBox& b);

}  // namespace ArmorDiagramArt
