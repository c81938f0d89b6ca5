/*
 * Holds the fixed pixel outlines of the armor diagram for the biped, quad and armless forms, the
 * damage-transfer sketches and the caption places, and lays out the plot circles of each location.
 * Regions, OutlineSegments, Labels and TypeLines pick the tables for an Outline. Region corners
 * are in pixels and caption places in twips, which boxOf converts. LayOutLocation marks the pixels
 * of one region that stay clear of every outline line and caption box, then packs circle centres
 * into them row by row at the widest pitch that takes the count. LayOutPlots runs this over the
 * armor and internal locations of both body forms and stops at the first location that does not
 * fit.
 */
#include "print/ArmorDiagramArt.h"

#include <algorithm>
#include <cmath>

#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace ArmorDiagramArt {
namespace {

// Short names of the body locations for the tables below; on a quad LA is the front left
// leg, LL the rear left leg, RL the rear right leg, RA the front right leg.
enum Loc : qint16 {
    LA = LocLeftArm,
    LT = LocLeftTorso,
    LL = LocLeftLeg,
    RL = LocRightLeg,
    RT = LocRightTorso,
    RA = LocRightArm,
    CT = LocCenterTorso,
    HD = LocHead,
    LTR = LocLeftTorsoRear,
    RTR = LocRightTorsoRear,
    CTR = LocCenterTorsoRear,
};
// Values for the second field of a Region: false for the armor views, true for the
// internal-structure view.
constexpr bool kArmor = false;
constexpr bool kInternal = true;

// ---- the biped: front view around x 117, rear torso around x 290, internal view around
// x 389; the legs of the internal view stand clear of the "Center Torso" and arm labels. ----
const std::vector<Region> kBipedRegions = {
    // front armor view
    {HD, kArmor, {{107, 13}, {127, 13}, {130, 18}, {130, 34}, {104, 34}, {104, 18}}},
    {CT, kArmor, {{93, 34}, {141, 34}, {141, 172}, {93, 172}}},
    {LT, kArmor, {{68, 24}, {93, 24}, {93, 172}, {76, 172}, {68, 150}}},
    {RT, kArmor, {{166, 24}, {141, 24}, {141, 172}, {158, 172}, {166, 150}}},
    {LA, kArmor, {{34, 26}, {66, 26}, {66, 62}, {50, 62}, {48, 162}, {20, 162}, {22, 62}}},
    {RA, kArmor, {{200, 26}, {168, 26}, {168, 62}, {184, 62}, {186, 162}, {214, 162}, {212, 62}}},
    {LL,
     kArmor,
     {{72, 174}, {112, 174}, {110, 250}, {106, 280}, {112, 292}, {68, 292}, {76, 280}, {72, 250}}},
    {RL,
     kArmor,
     {{162, 174}, {122, 174}, {124, 250}, {128, 280}, {122, 292}, {166, 292}, {158, 280}, {162, 250}}},
    // rear torso view
    {LTR, kArmor, {{230, 28}, {240, 20}, {268, 20}, {268, 100}, {238, 100}, {230, 88}}},
    {CTR, kArmor, {{268, 20}, {312, 20}, {312, 100}, {304, 138}, {276, 138}, {268, 100}}},
    {RTR, kArmor, {{312, 20}, {340, 20}, {350, 28}, {350, 88}, {342, 100}, {312, 100}}},
    // internal-structure view
    {HD, kInternal, {{381, 128}, {397, 128}, {399, 131}, {399, 141}, {379, 141}, {379, 131}}},
    {CT, kInternal, {{375, 141}, {403, 141}, {403, 202}, {375, 202}}},
    {LT, kInternal, {{349, 130}, {375, 130}, {375, 196}, {349, 196}}},
    {RT, kInternal, {{403, 130}, {429, 130}, {429, 196}, {403, 196}}},
    {LA, kInternal, {{329, 132}, {347, 132}, {347, 170}, {345, 220}, {331, 220}, {329, 170}}},
    {RA, kInternal, {{431, 132}, {449, 132}, {449, 170}, {447, 220}, {433, 220}, {431, 170}}},
    {LL, kInternal, {{352, 198}, {371, 198}, {370, 240}, {368, 276}, {354, 276}, {352, 240}}},
    {RL, kInternal, {{411, 198}, {423, 198}, {423, 292}, {401, 292}, {401, 236}, {411, 222}}},
};

// ---- the quad: front view around x 160 (front legs outside, rear legs below the body),
// internal view around x 140, rear torso view at the lower right. ----
const std::vector<Region> kQuadRegions = {
    // front armor view
    {HD, kArmor, {{150, 10}, {170, 10}, {173, 14}, {173, 32}, {147, 32}, {147, 14}}},
    {CT, kArmor, {{136, 32}, {184, 32}, {184, 94}, {136, 94}}},
    {LT, kArmor, {{92, 36}, {136, 36}, {136, 94}, {100, 94}, {92, 80}}},
    {RT, kArmor, {{228, 36}, {184, 36}, {184, 94}, {220, 94}, {228, 80}}},
    {LA,
     kArmor,
     {{50, 40}, {90, 40}, {90, 70}, {70, 74}, {70, 140}, {78, 150}, {28, 150}, {36, 140}, {34, 74}}},
    {RA,
     kArmor,
     {{270, 40}, {230, 40}, {230, 70}, {250, 74}, {250, 140}, {242, 150}, {292, 150}, {284, 140}, {286, 74}}},
    {LL, kArmor, {{90, 122}, {150, 122}, {148, 150}, {144, 170}, {96, 170}, {92, 150}}},
    {RL, kArmor, {{170, 134}, {230, 134}, {228, 152}, {224, 172}, {176, 172}, {172, 152}}},
    // rear torso view
    {LTR, kArmor, {{300, 230}, {310, 222}, {344, 222}, {344, 276}, {300, 276}}},
    {CTR, kArmor, {{344, 222}, {396, 222}, {396, 276}, {344, 276}}},
    {RTR, kArmor, {{396, 222}, {430, 222}, {440, 230}, {440, 276}, {396, 276}}},
    // internal-structure view (the rear right leg stands under its label on the left)
    {HD, kInternal, {{131, 186}, {149, 186}, {151, 189}, {151, 199}, {129, 199}, {129, 189}}},
    {CT, kInternal, {{121, 199}, {159, 199}, {159, 238}, {121, 238}}},
    {LT, kInternal, {{89, 202}, {121, 202}, {121, 238}, {89, 238}}},
    {RT, kInternal, {{159, 202}, {191, 202}, {191, 238}, {159, 238}}},
    {LA, kInternal, {{24, 202}, {87, 202}, {87, 220}, {56, 220}, {54, 262}, {24, 262}}},
    {RA, kInternal, {{256, 202}, {193, 202}, {193, 220}, {224, 220}, {226, 262}, {256, 262}}},
    {RL, kInternal, {{70, 266}, {122, 266}, {120, 286}, {116, 306}, {76, 306}, {72, 286}}},
    {LL, kInternal, {{160, 250}, {212, 250}, {210, 264}, {206, 278}, {166, 278}, {162, 264}}},
};

// Keeps every region except the two arms, in their order; the armless outline is the biped without
// arms.
std::vector<Region> withoutArms(const std::vector<Region>& regions) {
    std::vector<Region> out;
    for (const Region& r : regions)
        if (r.location != LA && r.location != RA) out.push_back(r);
    return out;
}
// kBipedRegions is defined earlier in this file, so it is already built when this copy is made at
// static initialization.
const std::vector<Region> kArmlessRegions = withoutArms(kBipedRegions);

using Stroke = std::vector<PixelPoint>;
// A closed rectangle as five points, the first repeated at the end, so that segmentsOf turns it
// into four sides.
Stroke box(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}; }
// An arrow from (x1, y1) to (x2, y2), horizontal or vertical: its shaft, then its head.
void arrow(std::vector<Stroke>& out, int x1, int y1, int x2, int y2) {
    out.push_back({{x1, y1}, {x2, y2}});
    if (y1 == y2) {
        // The barbs start 3 pixels back from the tip and 2 to either side: the arrow from 234,193
        // to 241,193 gets barbs from (238,191) and (238,195) to (241,193).
        const int back = x2 > x1 ? -3 : 3;
        out.push_back({{x2 + back, y2 - 2}, {x2, y2}, {x2 + back, y2 + 2}});
    } else {
        // The same for vertical arrows: 247,226 to 247,209 gets barbs from (245,212) and (249,212)
        // to (247,209).
        const int back = y2 > y1 ? -3 : 3;
        out.push_back({{x2 - 2, y2 + back}, {x2, y2}, {x2 + 2, y2 + back}});
    }
}

// The damage-transfer sketch: a small body of boxes, with arrows from each limb to its
// side torso and from the side torsos to the center torso (the head passes nothing on).
std::vector<Stroke> bipedSketch(bool arms) {
    std::vector<Stroke> s;
    s.push_back(box(261, 164, 271, 172));  // head
    s.push_back(box(242, 178, 252, 208));  // left torso
    s.push_back(box(260, 176, 272, 214));  // center torso
    s.push_back(box(280, 178, 290, 208));  // right torso
    s.push_back(box(242, 226, 252, 262));  // left leg
    s.push_back(box(280, 226, 290, 262));  // right leg
    // Without arms the arm boxes and their arrows are left out; everything else is the same for
    // both biped forms.
    if (arms) {
        s.push_back(box(226, 180, 234, 206));  // left arm
        s.push_back(box(298, 180, 306, 206));  // right arm
        arrow(s, 234, 193, 241, 193);
        arrow(s, 298, 193, 291, 193);
    }
    arrow(s, 252, 193, 259, 193);
    arrow(s, 280, 193, 273, 193);
    arrow(s, 247, 226, 247, 209);
    arrow(s, 285, 226, 285, 209);
    return s;
}
std::vector<Stroke> quadSketch() {
    std::vector<Stroke> s;
    s.push_back(box(381, 14, 391, 22));  // head
    s.push_back(box(354, 28, 366, 58));  // left torso
    s.push_back(box(376, 26, 396, 64));  // center torso
    s.push_back(box(406, 28, 418, 58));  // right torso
    s.push_back(box(336, 30, 346, 56));  // front left leg
    s.push_back(box(426, 30, 436, 56));  // front right leg
    s.push_back(box(354, 70, 366, 88));  // rear left leg
    s.push_back(box(406, 70, 418, 88));  // rear right leg
    arrow(s, 346, 43, 353, 43);
    arrow(s, 366, 43, 375, 43);
    arrow(s, 426, 43, 419, 43);
    arrow(s, 406, 43, 397, 43);
    arrow(s, 360, 70, 360, 59);
    arrow(s, 412, 70, 412, 59);
    return s;
}
// Each sketch is built once at static initialization.
const std::vector<Stroke> kBipedStrokes = bipedSketch(true);
const std::vector<Stroke> kArmlessStrokes = bipedSketch(false);
const std::vector<Stroke> kQuadStrokes = quadSketch();

// Region edges run from each corner to the next, the last one wrapping to the first. An edge
// already present in either direction is skipped, so a side shared by two regions is listed once;
// sketch strokes are added without that check.
std::vector<PixelSegment> segmentsOf(const std::vector<Region>& regions, const std::vector<Stroke>& strokes) {
    std::vector<PixelSegment> out;
    auto add = [&out](PixelPoint a, PixelPoint b) {
        const PixelSegment s{a.x, a.y, b.x, b.y};
        const PixelSegment reversed{b.x, b.y, a.x, a.y};
        if (std::find(out.begin(), out.end(), s) == out.end() &&
            std::find(out.begin(), out.end(), reversed) == out.end())
            out.push_back(s);
    };
    for (const Region& r : regions)
        for (std::size_t i = 0; i < r.corners.size(); ++i)
            add(r.corners[i], r.corners[(i + 1) % r.corners.size()]);
    for (const Stroke& s : strokes)
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            out.push_back({s[i].x, s[i].y, s[i + 1].x, s[i + 1].y});
    return out;
}

// Counted captions end with "(" so that LabelCaption can append the count and ")"; a fixed caption
// carries no count and location -1.
LabelPlace armorLabel(const char* text, int loc, int left, int top) {
    return {left, top, QString::fromLatin1(text), LabelCount::Armor, loc};
}
LabelPlace structureLabel(const char* text, int loc, int left, int top) {
    return {left, top, QString::fromLatin1(text), LabelCount::Structure, loc};
}
LabelPlace fixedLabel(const char* text, int left, int top) {
    return {left, top, QString::fromLatin1(text), LabelCount::None, -1};
}

// Places are the top-left corner of the caption in twips. The biped's center torso captions are
// split into a fixed "Center" line above a counted "Torso (" line.
const std::vector<LabelPlace> kBipedLabels = {
    armorLabel("Left Torso (", LT, 600, 0),
    armorLabel("Right Torso (", RT, 2160, 0),
    armorLabel("Head (", HD, 1530, 0),
    armorLabel("Left Arm (", LA, 0, 2520),
    armorLabel("Right Arm (", RA, 2640, 2520),
    fixedLabel("Center", 1500, 2280),
    armorLabel("Torso (", CT, 1530, 2400),
    armorLabel("Left Leg (", LL, 980, 4440),
    armorLabel("Right Leg (", RL, 1750, 4440),
    armorLabel("Left Torso Rear (", LTR, 3120, 120),
    armorLabel("Right Torso Rear (", RTR, 5160, 120),
    armorLabel("Center Torso Rear (", CTR, 3720, 2160),
    structureLabel("Head (", HD, 5580, 1560),
    structureLabel("Right Torso (", RT, 6000, 1770),
    structureLabel("Left Torso (", LT, 4920, 1770),
    structureLabel("Left Arm (", LA, 4560, 3360),
    structureLabel("Right Arm (", RA, 6360, 3360),
    structureLabel("Right Leg (", RL, 5600, 4440),
    structureLabel("Left Leg (", LL, 5280, 4200),
    structureLabel("Torso (", CT, 5595, 3180),
    fixedLabel("Center", 5580, 3060),
    fixedLabel("Damage Transfer Diagram", 3240, 4200),
};

const std::vector<LabelPlace> kQuadLabels = {
    armorLabel("Front Left Leg (", LA, 120, 2340),
    armorLabel("Left Torso (", LT, 960, 300),
    armorLabel("Head (", HD, 1920, 0),
    armorLabel("Right Torso (", RT, 3000, 300),
    armorLabel("Center Torso (", CT, 1935, 1440),
    armorLabel("Rear Left Leg (", LL, 1320, 1680),
    armorLabel("Rear Right Leg (", RL, 2400, 1860),
    armorLabel("Front Right Leg (", RA, 3645, 2340),
    structureLabel("Head (", HD, 1755, 2640),
    structureLabel("Center Torso (", CT, 1635, 3600),
    structureLabel("Left Torso (", LT, 840, 2880),
    structureLabel("Right Torso (", RT, 2565, 2880),
    structureLabel("Front Left Leg (", LA, 240, 2640),
    structureLabel("Front Right Leg (", RA, 3000, 2640),
    structureLabel("Rear Right Leg (", RL, 960, 3840),
    structureLabel("Rear Left Leg (", LL, 2100, 4200),
    armorLabel("Center Torso Rear (", CTR, 5160, 4200),
    armorLabel("Left Torso Rear (", LTR, 4320, 3180),
    armorLabel("Right Torso Rear (", RTR, 6120, 3180),
    fixedLabel("Damage Transfer Diagram", 5040, 1440),
};

// Armless captions carry no counts, so LabelCaption returns them unchanged.
const std::vector<LabelPlace> kArmlessLabels = {
    fixedLabel("Left Torso", 720, 0),          fixedLabel("Head", 1530, 60),
    fixedLabel("Right Torso", 2080, 0),        fixedLabel("Center", 1480, 2280),
    fixedLabel("Torso", 1500, 2400),           fixedLabel("Left Leg", 960, 4440),
    fixedLabel("Right Leg", 1860, 4440),       fixedLabel("Left Torso Rear", 3120, 120),
    fixedLabel("Right Torso Rear", 5160, 120), fixedLabel("Center Torso Rear", 3660, 2100),
    fixedLabel("Left Torso", 4980, 1800),      fixedLabel("Head", 5580, 1740),
    fixedLabel("Right Torso", 6000, 1800),     fixedLabel("Center", 5580, 3060),
    fixedLabel("Torso", 5595, 3180),           fixedLabel("Left Leg", 5220, 4500),
    fixedLabel("Right Leg", 5760, 4500),       fixedLabel("Damage Transfer Diagram", 3360, 4080),
};

// Left and top of the structure line (index 0) and the armor line (index 1), in twips.
const TypeLinePlaces kBipedTypeLines{{3360, 3360}, {4380, 4500}};
const TypeLinePlaces kQuadTypeLines{{5040, 5040}, {1800, 1680}};

// Width of a caption at 5 points, generously: 55 twips a character (the widest letters
// of a proportional face stay below it on average), one line 120 twips high.
constexpr double kLabelCharTwips = 55.0;
constexpr double kLabelLineTwips = 120.0;

// Turns a caption's top-left corner in twips and its length in characters into a pixel box: a
// 10-character caption is 550 twips wide and 120 twips high before the division.
PixelBox boxOf(int left, int top, int chars) {
    const double l = double(left) / kTwipsPerPixel, t = double(top) / kTwipsPerPixel;
    return {l, t, l + chars * kLabelCharTwips / kTwipsPerPixel, t + kLabelLineTwips / kTwipsPerPixel};
}

// The greatest text length among the names 0 to last, so that a type line is sized for its longest
// possible entry.
int longestName(QString (*name)(qint16), int last) {
    int n = 0;
    for (int i = 0; i <= last; ++i) n = std::max(n, int(name(qint16(i)).size()));
    return n;
}

// ---- laying circles into a region ----

// The circle centres a region can take at one pitch: rows from the region's top at the
// given vertical offset; in each row the runs of free pixels, each run holding as many
// centres as fit at the pitch, centred in the run.
std::vector<std::vector<PixelPoint>> rowsAt(const std::vector<std::vector<bool>>& free, int x0, int y0,
                                            int pitch, int offset) {
    std::vector<std::vector<PixelPoint>> rows;
    const int h = int(free.size());
    // Rows start at offset and step by pitch, so offset chooses which rows of the free grid are
    // used; x0 and y0 turn grid positions into outline pixels.
    for (int r = offset; r < h; r += pitch) {
        std::vector<PixelPoint> row;
        const int w = int(free[std::size_t(r)].size());
        int c = 0;
        while (c < w) {
            if (!free[std::size_t(r)][std::size_t(c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < w && free[std::size_t(r)][std::size_t(c)]) ++c;
            const int length = c - start - 1;  // distance between the first and last free pixel
            // A run of 20 free pixels at columns 5 to 24, pitch 8: length 19, n = 19 / 8 + 1 = 3,
            // left = 5 + (19 - 16) / 2 = 6, giving centres at columns 6, 14 and 22. A single free
            // pixel gets one centre.
            const int n = length / pitch + 1;
            const int left = start + (length - (n - 1) * pitch) / 2;
            for (int i = 0; i < n; ++i) row.push_back({x0 + left + i * pitch, y0 + r});
        }
        // Rows without any free pixel are dropped, so positions in the result do not match grid
        // rows.
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The first region with this location and view, or null when the outline has none.
const Region* findRegion(const std::vector<Region>& regions, int location, bool internal) {
    for (const Region& r : regions)
        if (r.location == location && r.internal == internal) return &r;
    return nullptr;
}

}  // namespace

Outline OutlineFor(bool armless, int moveType) {
    if (armless) return Outline::Armless;
    // Any move type other than MoveQuad gives the biped outline.
    return moveType == MoveQuad ? Outline::Quad : Outline::Biped;
}

// Any outline other than Quad or Armless gets the biped tables.
const std::vector<Region>& Regions(Outline outline) {
    switch (outline) {
        case Outline::Quad:
            return kQuadRegions;
        case Outline::Armless:
            return kArmlessRegions;
        default:
            return kBipedRegions;
    }
}

const std::vector<PixelSegment>& OutlineSegments(Outline outline) {
    // Each segment list is built on the first call and kept; function-local statics are
    // initialized only once, even when first calls overlap.
    static const std::vector<PixelSegment> biped = segmentsOf(kBipedRegions, kBipedStrokes);
    static const std::vector<PixelSegment> quad = segmentsOf(kQuadRegions, kQuadStrokes);
    static const std::vector<PixelSegment> armless = segmentsOf(kArmlessRegions, kArmlessStrokes);
    switch (outline) {
        case Outline::Quad:
            return quad;
        case Outline::Armless:
            return armless;
        default:
            return biped;
    }
}

const std::vector<LabelPlace>& Labels(Outline outline) {
    switch (outline) {
        case Outline::Quad:
            return kQuadLabels;
        case Outline::Armless:
            return kArmlessLabels;
        default:
            return kBipedLabels;
    }
}

const TypeLinePlaces& TypeLines(Outline outline) {
    // The armless outline uses the biped's type line places.
    return outline == Outline::Quad ? kQuadTypeLines : kBipedTypeLines;
}

QString LabelCaption(const LabelPlace& label, const std::array<int, 11>& armor,
                     const std::array<int, 8>& structure) {
    switch (label.count) {
        case LabelCount::Armor:
            // label.location indexes the 11 armor counts or the 8 structure counts, so a structure
            // caption must name a location below 8.
            return label.text + QString::number(armor[std::size_t(label.location)]) + QLatin1Char(')');
        case LabelCount::Structure:
            return label.text + QString::number(structure[std::size_t(label.location)]) + QLatin1Char(')');
        default:
            return label.text;
    }
}

// Circle counts come from gGetInternalPoints with 100 as its second argument: one circle per
// internal point in the internal view and two per point in the armor view, except the head, whose
// armor view always gets 9. A location with 10 points gets 10 and 20 circles.
int PlotCount(int location, bool internal, bool quad) {
    const int structure = gGetInternalPoints(qint16(location), 100, quad ? 1 : 0);
    if (internal) return structure;
    return location == HD ? 9 : 2 * structure;
}

std::vector<PixelBox> LabelBoxes(Outline outline) {
    std::vector<PixelBox> boxes;
    for (const LabelPlace& l : Labels(outline))
        boxes.push_back(boxOf(l.left, l.top, int(l.text.size()) + (l.count == LabelCount::None ? 0 : 3)));
    const TypeLinePlaces& t = TypeLines(outline);
    // The type line boxes are sized for their prefix plus the longest structure name 0 to 4 or
    // armor name 0 to 9.
    const int structureChars = int(QStringLiteral("Structure: ").size()) + longestName(gGetStructureName, 4);
    const int armorChars = int(QStringLiteral("Armor: ").size()) + longestName(gGetArmorName, 9);
    boxes.push_back(boxOf(t.left[0], t.top[0], structureChars));
    boxes.push_back(boxOf(t.left[1], t.top[1], armorChars));
    return boxes;
}

// The radius in pixels of the outermost ring, derived from a size in twips.
double OuterRingRadius() { return (kPlotSize * 14.0 + 15.0) / kTwipsPerPixel; }

// Even-odd ray test: a ray from (x, y) to the right crosses each edge whose ends lie on opposite
// sides of y and whose crossing lies right of x, and an odd number of crossings means inside. j =
// i++ pairs each corner with the one before it, starting with the last and the first. Because the
// ends are on opposite sides, yj never equals yi in the division.
bool PolygonContains(const std::vector<PixelPoint>& corners, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const double xi = corners[i].x, yi = corners[i].y, xj = corners[j].x, yj = corners[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

double DistanceToSegment(double px, double py, const PixelSegment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    // The foot of the perpendicular is clamped to the segment's ends; a zero-length segment
    // measures to its single point.
    double t = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = s.x1 + t * dx - px, ey = s.y1 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

double DistanceToBox(double px, double py, const PixelBox& b) {
    // Zero inside the box, otherwise the distance to the nearest edge or corner: a point 3 left of
    // and 4 below the lower-left corner is 5 away.
    const double dx = std::max({b.left - px, 0.0, px - b.right});
    const double dy = std::max({b.top - py, 0.0, py - b.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

bool LayOutLocation(bool quad, int location, bool internal, int count, PlotRecord& out, QString& error) {
    const Outline outline = quad ? Outline::Quad : Outline::Biped;
    // where names the location in both error messages.
    const QString where = QStringLiteral("%1 outline, %2 of the %3")
                              .arg(quad ? QStringLiteral("quad") : QStringLiteral("biped"),
                                   internal ? QStringLiteral("internal structure") : QStringLiteral("armor"),
                                   gGetLocationName(qint16(location), quad ? 1 : 0));
    const Region* region = findRegion(Regions(outline), location, internal);
    if (!region) {
        error = where + QStringLiteral(": the outline has no region for it");
        return false;
    }
    // What the circles keep clear of: every line and label of the outline; the biped
    // plots serve the armless outline too, so its lines and labels count as well.
    std::vector<PixelSegment> lines = OutlineSegments(outline);
    std::vector<PixelBox> labels = LabelBoxes(outline);
    if (!quad) {
        const auto& armlessLines = OutlineSegments(Outline::Armless);
        lines.insert(lines.end(), armlessLines.begin(), armlessLines.end());
        const auto armlessLabels = LabelBoxes(Outline::Armless);
        labels.insert(labels.end(), armlessLabels.begin(), armlessLabels.end());
    }
    // The bounds start at the frame size and at zero so that the corners narrow them; the
    // resulting bounding box sets the size of the free grid.
    int minX = kFrameWidth, minY = kFrameHeight, maxX = 0, maxY = 0;
    for (const PixelPoint& p : region->corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Only the lines and labels near the region matter.
    const double reach = kLineClearance + 1;
    std::vector<PixelSegment> near;
    for (const PixelSegment& s : lines)
        if (std::max(s.x1, s.x2) >= minX - reach && std::min(s.x1, s.x2) <= maxX + reach &&
            std::max(s.y1, s.y2) >= minY - reach && std::min(s.y1, s.y2) <= maxY + reach)
            near.push_back(s);
    // The free pixels: centres inside the region, clear of lines and labels.
    std::vector<std::vector<bool>> free(std::size_t(maxY - minY + 1),
                                        std::vector<bool>(std::size_t(maxX - minX + 1)));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            // A pixel is free only inside the polygon, at least kLineClearance from every nearby
            // line and at least kLabelClearance from every caption box; each loop stops at the
            // first failure.
            bool ok = PolygonContains(region->corners, x, y);
            for (std::size_t i = 0; ok && i < near.size(); ++i)
                ok = DistanceToSegment(x, y, near[i]) >= kLineClearance;
            for (std::size_t i = 0; ok && i < labels.size(); ++i)
                ok = DistanceToBox(x, y, labels[i]) >= kLabelClearance;
            // The grid is indexed as [y - minY][x - minX], the order rowsAt reads it in.
            free[std::size_t(y - minY)][std::size_t(x - minX)] = ok;
        }
    }
    // The widest pitch (8 to 6 pixels; 6 keeps two thick rings apart) that takes the count,
    // at the row offset that takes the most.
    int best = 0;
    for (int pitch = 8; pitch >= 6; --pitch) {
        std::vector<std::vector<PixelPoint>> chosen;
        int capacity = 0;
        // Every row offset from 0 to pitch - 1 is tried and the one with the most centres wins; a
        // tie keeps the earlier offset, since only a larger count replaces the choice.
        for (int offset = 0; offset < pitch; ++offset) {
            auto rows = rowsAt(free, minX, minY, pitch, offset);
            int n = 0;
            for (const auto& row : rows) n += int(row.size());
            if (n > capacity) {
                capacity = n;
                chosen = std::move(rows);
            }
        }
        // best keeps the largest capacity over all pitches for the error message.
        best = std::max(best, capacity);
        // Too few centres at this pitch: the next, narrower pitch is tried.
        if (capacity < count) continue;
        // out is reset before it is filled, so nothing of a former layout survives.
        out = PlotRecord();
        out.Size = kPlotSize;
        out.X.resize(count);
        out.Y.resize(count);
        int i = 0;
        for (const auto& row : chosen) {
            // Rows are filled from the top and the last row may take only part of its centres: 3
            // circles left for a row of 7 centres take centres 2, 3 and 4, since first = (7 - 3) /
            // 2 = 2.
            const int take = std::min(count - i, int(row.size()));
            const int first = (int(row.size()) - take) / 2;  // a part row is centred
            for (int k = 0; k < take; ++k, ++i) {
                out.X.items[std::size_t(i)] = qint16(row[std::size_t(first + k)].x);
                out.Y.items[std::size_t(i)] = qint16(row[std::size_t(first + k)].y);
            }
            if (i == count) break;
        }
        return true;
    }
    // No pitch had room; the message gives the location, the count and the most room found.
    error = QStringLiteral("%1: %2 circles do not fit (room for %3)").arg(where).arg(count).arg(best);
    return false;
}

bool LayOutPlots(std::array<PlotRecord, kArmorPlotCount>& armor,
                 std::array<PlotRecord, kInternalPlotCount>& internal, QString& error) {
    // quad is 0 for the biped and 1 for the quad, so the slots are quad * 11 + loc for armor and
    // quad * 8 + loc for internal structure; the quad's armor location 3 goes to slot 14.
    for (int quad = 0; quad < 2; ++quad) {
        for (int loc = 0; loc <= CTR; ++loc)
            if (!LayOutLocation(quad, loc, false, PlotCount(loc, false, quad),
                                armor[std::size_t(quad * 11 + loc)], error))
                return false;
        for (int loc = 0; loc <= HD; ++loc)
            if (!LayOutLocation(quad, loc, true, PlotCount(loc, true, quad),
                                internal[std::size_t(quad * 8 + loc)], error))
                return false;
    }
    return true;
}

}  // namespace ArmorDiagramArt
