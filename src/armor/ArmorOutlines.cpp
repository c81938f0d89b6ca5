/*
 * Holds the armor diagram's outlines in twips for the biped and quad views, and their label
 * placement tables. Each right-side shape is made by mirroring its left-side twin about a doubled
 * axis coordinate, so only one side is written out. OutlineParts builds each list once in a
 * function-local static and hands out references to it; None gets an empty list. Hit testing on
 * these corners goes through PolygonContains.
 */
#include "armor/ArmorOutlines.h"

namespace {

// Mirror images about a vertical axis at x = axis2 / 2, so that both sides of a body stay
// symmetric and each side is written once.
std::vector<TwipsPoint> mirrored(const std::vector<TwipsPoint>& corners, int axis2) {
    // Each x maps to axis2 - x, and the axis is kept doubled so half-twip axes stay whole numbers:
    // head corner x 1680 with axis2 3735 becomes 2055, the head's right top corner.
    std::vector<TwipsPoint> out;
    out.reserve(corners.size());
    for (const TwipsPoint& p : corners) out.push_back({axis2 - p.x, p.y});
    return out;
}

// ---- Biped front view (axis x = 1867.5) and rear torso view (axis x = 5130) ----

constexpr int kBipedFrontAxis2 = 3735;
// The rear view has its own axis, so the rear side torsos mirror about it rather than the front
// axis: 4320 becomes 10260 - 4320 = 5940.
constexpr int kBipedRearAxis2 = 10260;

// Head and centre torso are symmetric in themselves and are written in full instead of mirrored.
const std::vector<TwipsPoint> kBipedHead = {{1680, 420}, {2055, 420}, {2100, 540},
                                            {2100, 960}, {1635, 960}, {1635, 540}};
const std::vector<TwipsPoint> kBipedCenterTorso = {{1575, 960},  {2160, 960},  {2160, 2280},
                                                   {1980, 2520}, {1755, 2520}, {1575, 2280}};
const std::vector<TwipsPoint> kBipedLeftTorso = {{1080, 420},  {1575, 420},  {1575, 2280},
                                                 {1380, 2340}, {1170, 2040}, {1080, 1500}};
const std::vector<TwipsPoint> kBipedLeftArm = {{360, 480},  {1050, 480}, {1050, 1200}, {900, 1320},
                                               {840, 2520}, {660, 2760}, {240, 2760},  {150, 2520},
                                               {210, 1320}, {360, 1200}};
const std::vector<TwipsPoint> kBipedLeftLeg = {{1140, 2400}, {1740, 2580}, {1740, 2760}, {1560, 3000},
                                               {1500, 4200}, {1620, 4560}, {1620, 4800}, {660, 4800},
                                               {660, 4560},  {780, 4200},  {840, 3000},  {900, 2520}};
const std::vector<TwipsPoint> kBipedCenterRear = {{4860, 600},  {5400, 600},  {5430, 1800},
                                                  {5250, 2040}, {5010, 2040}, {4830, 1800}};
const std::vector<TwipsPoint> kBipedLeftRear = {{4320, 480},  {4830, 600},  {4830, 1800},
                                                {4620, 1920}, {4380, 1680}, {4320, 1080}};

// Each part pairs a location number with its corners. An armless design leaves out locations 0 and
// 5 entirely, so those places have no outline at all.
std::vector<OutlinePart> bipedParts(bool withArms) {
    std::vector<OutlinePart> parts;
    if (withArms) {
        parts.push_back({0, kBipedLeftArm});
        parts.push_back({5, mirrored(kBipedLeftArm, kBipedFrontAxis2)});
    }
    parts.push_back({1, kBipedLeftTorso});
    parts.push_back({4, mirrored(kBipedLeftTorso, kBipedFrontAxis2)});
    parts.push_back({2, kBipedLeftLeg});
    parts.push_back({3, mirrored(kBipedLeftLeg, kBipedFrontAxis2)});
    parts.push_back({6, kBipedCenterTorso});
    parts.push_back({7, kBipedHead});
    parts.push_back({8, kBipedLeftRear});
    parts.push_back({9, mirrored(kBipedLeftRear, kBipedRearAxis2)});
    parts.push_back({10, kBipedCenterRear});
    return parts;
}

// ---- Quad from the front with its legs spread (axis x = 3067.5); rear torsos along the
// bottom (axis x = 2407.5) ----

constexpr int kQuadAxis2 = 6135;
constexpr int kQuadRearAxis2 = 4815;

const std::vector<TwipsPoint> kQuadHead = {{2790, 60},  {3345, 60},  {3390, 420},
                                           {3300, 600}, {2835, 600}, {2745, 420}};
const std::vector<TwipsPoint> kQuadCenterTorso = {{2700, 600}, {3435, 600}, {3435, 2100}, {2700, 2100}};
const std::vector<TwipsPoint> kQuadLeftTorso = {{1800, 720}, {2700, 600}, {2700, 2100}, {1800, 1980}};
const std::vector<TwipsPoint> kQuadFrontLeftLeg = {{150, 150},   {840, 150}, {1800, 780}, {1800, 1320},
                                                   {1380, 1140}, {780, 900}, {150, 900}};
const std::vector<TwipsPoint> kQuadRearLeftLeg = {{1800, 1980}, {2700, 2100}, {2460, 2520}, {2340, 3360},
                                                  {2400, 3600}, {1500, 3600}, {1560, 3360}, {1620, 2520}};
const std::vector<TwipsPoint> kQuadCenterRear = {{2130, 3900}, {2685, 3900}, {2685, 5100}, {2130, 5100}};
const std::vector<TwipsPoint> kQuadLeftRear = {{1260, 3960}, {2130, 3900}, {2130, 4860}, {1260, 4740}};

// On a quad the front legs take the arm numbers 0 and 5 and the rear legs take 2 and 3, so the
// torso and rear numbers match the biped's.
std::vector<OutlinePart> quadParts() {
    return {
        {0, kQuadFrontLeftLeg}, {5, mirrored(kQuadFrontLeftLeg, kQuadAxis2)},
        {1, kQuadLeftTorso},    {4, mirrored(kQuadLeftTorso, kQuadAxis2)},
        {2, kQuadRearLeftLeg},  {3, mirrored(kQuadRearLeftLeg, kQuadAxis2)},
        {6, kQuadCenterTorso},  {7, kQuadHead},
        {8, kQuadLeftRear},     {9, mirrored(kQuadLeftRear, kQuadRearAxis2)},
        {10, kQuadCenterRear},
    };
}

// ---- Label places: left, top, width, height, combo left, combo top ----

const ArmorLabelTable kBipedPlaces = {{
    {240, 1560, 495, 615, 120, 2220},    // 0 left arm
    {1185, 480, 375, 375, 480, 900},     // 1 left torso
    {720, 3240, 615, 855, 480, 4149},    // 2 left leg
    {2400, 3240, 615, 855, 2160, 4140},  // 3 right leg
    {2160, 480, 375, 375, 2160, 900},    // 4 right torso
    {3000, 1560, 495, 615, 2520, 2220},  // 5 right arm
    {1560, 1080, 615, 615, 1320, 1740},  // 6 centre torso
    {1740, 645, 255, 225, 1320, 60},     // 7 head
    {4400, 720, 375, 495, 3780, 360},    // 8 left torso rear
    {5475, 720, 375, 495, 5400, 360},    // 9 right torso rear
    {4905, 960, 495, 615, 4680, 1620},   // 10 centre torso rear
}};

// Indexed by location number like the biped table, with the same six columns.
const ArmorLabelTable kQuadPlaces = {{
    {240, 240, 495, 495, 120, 780},      // 0 front left leg
    {1920, 840, 495, 615, 1560, 1500},   // 1 left torso
    {1680, 2640, 495, 495, 1440, 3180},  // 2 rear left leg
    {3960, 2640, 495, 495, 3720, 3180},  // 3 rear right leg
    {3720, 840, 495, 615, 3480, 1500},   // 4 right torso
    {5400, 240, 495, 495, 4920, 780},    // 5 front right leg
    {2760, 720, 615, 975, 2520, 1920},   // 6 centre torso
    {2835, 120, 450, 225, 2520, 360},    // 7 head
    {1320, 4080, 495, 495, 960, 4620},   // 8 left torso rear
    {3000, 4080, 495, 495, 2760, 4620},  // 9 right torso rear
    {2160, 4200, 495, 735, 1920, 4980},  // 10 centre torso rear
}};

}  // namespace

// The statics are built on the first call and last for the whole run, so the references returned
// stay valid; None, and any value the switch does not list, fall through to the empty list.
const std::vector<OutlinePart>& OutlineParts(ArmorOutline outline) {
    static const std::vector<OutlinePart> none;
    static const std::vector<OutlinePart> withArms = bipedParts(true);
    static const std::vector<OutlinePart> armless = bipedParts(false);
    static const std::vector<OutlinePart> quad = quadParts();
    switch (outline) {
        case ArmorOutline::BipedWithArms:
            return withArms;
        case ArmorOutline::BipedArmless:
            return armless;
        case ArmorOutline::Quad:
            return quad;
        case ArmorOutline::None:
            break;
    }
    return none;
}

// Converts each corner to QPointF through a lambda and passes it to the generic three-argument
// overload.
bool PolygonContains(const std::vector<TwipsPoint>& corners, double x, double y) {
    return PolygonContains(corners, x, y, [](const TwipsPoint& p) { return QPointF(p.x, p.y); });
}

// Both return references to file-level tables that last for the whole run.
const ArmorLabelTable& BipedLabelPlaces() { return kBipedPlaces; }
const ArmorLabelTable& QuadLabelPlaces() { return kQuadPlaces; }
