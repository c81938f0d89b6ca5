#pragma once
// The three outlines of the armor diagram and the places of its location labels, all in
// twips on the 6495 x 5205-twip canvas of the diagram picture. Each outline is a list of
// closed polygons, one per armor location it shows; the biped shows its front view on the
// left and the rear of its torso on the right, the quad its rear torsos along the bottom,
// and the armless biped has no arm parts. The gui paints the polygons; the tables stay here
// so that tests can check labels against the parts they stand on.

#include <QPointF>
#include <QtGlobal>
#include <array>
#include <vector>

#include "armor/ArmorLimits.h"

enum class ArmorOutline { None = -1, BipedWithArms = 0, BipedArmless = 1, Quad = 2 };

inline constexpr int kArmorCanvasWidthTwips = 6495;
inline constexpr int kArmorCanvasHeightTwips = 5205;
inline constexpr int kPatchworkComboWidthTwips = 1095;

struct TwipsPoint {
    int x;
    int y;
};

// One body part of an outline: the armor location it stands for and its corners in order.
struct OutlinePart {
    int location;
    std::vector<TwipsPoint> corners;
};

// The parts of an outline (empty for None).
const std::vector<OutlinePart>& OutlineParts(ArmorOutline outline);
// Whether a point lies inside a closed polygon (even-odd rule; points on an edge may count
// either way).
bool PolygonContains(const std::vector<TwipsPoint>& corners, double x, double y);
// The same test on corners of any kind, each read as a point by `at`.
template <typename Corner, typename At>
bool PolygonContains(const std::vector<Corner>& corners, double x, double y, At at) {
    bool inside = false;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = at(corners[i]), b = at(corners[j]);
        if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// The place of one location's label and the designer's place of its patchwork combo box
// (the combo is kPatchworkComboWidthTwips wide there). The window arranges the boxes beside
// the labels instead, wide enough for their armor types (PatchworkBoxLayout.h); the old
// width stays the narrowest a box becomes.
struct ArmorLabelPlace {
    int left;
    int top;
    int width;
    int height;
    int comboLeft;
    int comboTop;
};
using ArmorLabelTable = std::array<ArmorLabelPlace, armor::kArmorLocations>;

// The biped table (also for an armless biped) and the quad table, by location.
const ArmorLabelTable& BipedLabelPlaces();
const ArmorLabelTable& QuadLabelPlaces();
