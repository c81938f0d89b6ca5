#include "PlotLayout.h"

namespace {
// Body locations: 0 LA, 1 LT, 2 LL, 3 RL, 4 RT, 5 RA, 6 CT, 7 H, 8 LT(r), 9 RT(r), 10 CT(r).
// Quads: 0 front left leg, 2 rear left leg, 3 rear right leg, 5 front right leg.
enum Loc { LA, LT, LL, RL, RT, RA, CT, HD, LTR, RTR, CTR };

// Internal structure points of a 100-ton design per body location (rear torsos share the
// front's structure).
int internalPoints(int loc, bool quad) {
    switch (loc) {
        case HD:
            return 3;
        case CT:
        case CTR:
            return 31;
        case LT:
        case RT:
        case LTR:
        case RTR:
            return 21;
        case LA:
        case RA:
            return quad ? 21 : 17;  // a quad's front legs are legs
        default:
            return 21;  // legs
    }
}

// Armor: twice the internal structure, the head 9. A rear location can carry the whole
// allowance of its torso.
int armorPoints(int loc, bool quad) { return loc == HD ? 9 : 2 * internalPoints(loc, quad); }

constexpr PlotLayoutSpec kArmorSpec{5, 2};
constexpr PlotLayoutSpec kInternalSpec{5, 2};

// Armor outline, about 160 x 210 pixels: front view on top, rear torsos below.
constexpr PlotRegion kArmorTorso[] = {
    /*LT*/ {30, 24, 30, 46},     /*RT*/ {100, 24, 30, 46},     /*CT*/ {62, 24, 36, 56},
    /*H*/ {68, 4, 24, 16},
    /*LT(r)*/ {30, 150, 30, 46}, /*RT(r)*/ {100, 150, 30, 46}, /*CT(r)*/ {62, 150, 36, 56}};
constexpr PlotRegion kArmorBipedLimbs[] = {
    /*LA*/ {4, 24, 24, 56}, /*LL*/ {40, 90, 30, 50}, /*RL*/ {90, 90, 30, 50}, /*RA*/ {132, 24, 24, 56}};
constexpr PlotRegion kArmorQuadLegs[] = {
    /*FLL*/ {4, 96, 36, 36}, /*RLL*/ {42, 96, 36, 36}, /*RRL*/ {82, 96, 36, 36}, /*FRL*/ {120, 96, 36, 36}};

// Internal-structure outline, about 120 x 80 pixels.
constexpr PlotRegion kInternalTorso[] = {
    /*LT*/ {18, 14, 25, 25}, /*RT*/ {77, 14, 25, 25}, /*CT*/ {45, 14, 30, 30}, /*H*/ {50, 4, 20, 6}};
constexpr PlotRegion kInternalBipedLimbs[] = {
    /*LA*/ {2, 14, 15, 30}, /*LL*/ {30, 48, 25, 25}, /*RL*/ {65, 48, 25, 25}, /*RA*/ {103, 14, 15, 30}};
constexpr PlotRegion kInternalQuadLegs[] = {
    /*FLL*/ {2, 48, 25, 25}, /*RLL*/ {32, 48, 25, 25}, /*RRL*/ {63, 48, 25, 25}, /*FRL*/ {93, 48, 25, 25}};

// Region of a location: limbs from the limb table (LA, LL, RL, RA order), torsos and head
// from the torso table (LT, RT, CT, H, then the rear torsos).
PlotRegion regionOf(int loc, const PlotRegion* torso, const PlotRegion* limbs) {
    switch (loc) {
        case LA:
            return limbs[0];
        case LL:
            return limbs[1];
        case RL:
            return limbs[2];
        case RA:
            return limbs[3];
        case LT:
            return torso[0];
        case RT:
            return torso[1];
        case CT:
            return torso[2];
        case HD:
            return torso[3];
        case LTR:
            return torso[4];
        case RTR:
            return torso[5];
        default:
            return torso[6];
    }
}
}  // namespace

bool LayoutPlotRecord(int count, const PlotRegion& region, const PlotLayoutSpec& layout, PlotRecord& out,
                      QString& error) {
    const int columns = region.width / layout.pitch;
    const int rows = region.height / layout.pitch;
    if (columns < 1 || columns * rows < count) {
        error = QStringLiteral("%1 circles do not fit a %2 x %3 region at pitch %4")
                    .arg(count)
                    .arg(region.width)
                    .arg(region.height)
                    .arg(layout.pitch);
        return false;
    }
    out = PlotRecord();
    out.Size = layout.size;
    out.X.resize(count);
    out.Y.resize(count);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const int left = region.x + (region.width - inRow * layout.pitch) / 2;
        out.X.items[i] = qint16(left + (i % columns) * layout.pitch + layout.pitch / 2);
        out.Y.items[i] = qint16(region.y + row * layout.pitch + layout.pitch / 2);
    }
    return true;
}

bool BuildArmorPlots(std::array<PlotRecord, kArmorPlotCount>& plots, QString& error) {
    for (int quad = 0; quad < 2; ++quad) {
        for (int loc = 0; loc <= CTR; ++loc) {
            const PlotRegion r = regionOf(loc, kArmorTorso, quad ? kArmorQuadLegs : kArmorBipedLimbs);
            if (!LayoutPlotRecord(armorPoints(loc, quad), r, kArmorSpec, plots[std::size_t(quad * 11 + loc)],
                                  error)) {
                error = QStringLiteral("armor plot %1: ").arg(quad * 11 + loc) + error;
                return false;
            }
        }
    }
    return true;
}

bool BuildInternalPlots(std::array<PlotRecord, kInternalPlotCount>& plots, QString& error) {
    for (int quad = 0; quad < 2; ++quad) {
        for (int loc = 0; loc <= HD; ++loc) {
            const PlotRegion r =
                regionOf(loc, kInternalTorso, quad ? kInternalQuadLegs : kInternalBipedLimbs);
            if (!LayoutPlotRecord(internalPoints(loc, quad), r, kInternalSpec,
                                  plots[std::size_t(quad * 8 + loc)], error)) {
                error = QStringLiteral("internal plot %1: ").arg(quad * 8 + loc) + error;
                return false;
            }
        }
    }
    return true;
}
