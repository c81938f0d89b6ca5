#pragma once
// Where the eleven patchwork boxes stand on the armor diagram. A box names the armor type of
// one location, so it stands in line with that location's label (above or below it best,
// beside it next) and reads as that label's: close to it, not nearer to another label, over
// its own body part rather than another's, and like its mirror location's box where the
// room allows. No box covers a shown label or comes within the gap of another box. A box is
// as wide as its widest armor type; only where no place near its label holds that width
// does it become narrower (down to its narrowest width); only where none holds that either
// does it stand farther away; and only where the room holds no free place at all does it
// stand under its label, narrowest, whatever it covers.
//
// The layout is plain geometry in whatever unit the caller gives (the window passes pixels
// relative to the diagram picture), so that it is computed in one place and tested without
// a window. It takes some tens of milliseconds: callers keep its result while the input is
// the same (SameBoxes).

#include <QPoint>
#include <QRect>
#include <array>
#include <utility>
#include <vector>

#include "armor/ArmorLimits.h"
#include "armor/ArmorOutlines.h"

struct PatchworkBoxLayoutInput {
    struct Box {
        QRect label;             // the location's label: the box stands beside it
        bool labelShown = true;  // a shown label stays uncovered; a hidden one is only a place
        int width = 0;           // the width that shows the widest armor type whole
        int minWidth = 0;        // the narrowest the box may become
    };
    std::array<Box, armor::kArmorLocations> boxes;
    int boxHeight = 0;
    QRect room;     // every box stays inside
    int gap = 2;    // kept free between a box and a label or another box
    int reach = 0;  // the farthest a box may stand from its label before it is made narrower
    // The body parts of the outline (the location each shows, its corners), in the same unit.
    struct Part {
        int location;
        std::vector<QPoint> corners;
    };
    std::vector<Part> parts;
    // Pairs of locations that mirror each other (left and right).
    std::vector<std::pair<int, int>> mirrors;
};

// The place of every box (its width included).
std::array<QRect, armor::kArmorLocations> ArrangePatchworkBoxes(const PatchworkBoxLayoutInput& input);
// True when two inputs ask for the same boxes in the same room (their parts and mirror pairs
// left aside).
bool SameBoxes(const PatchworkBoxLayoutInput& a, const PatchworkBoxLayoutInput& b);

// The outline's parts scaled from twips by the given factors (pixels per twip), and the
// pairs of locations that mirror each other, for the layout's input.
std::vector<PatchworkBoxLayoutInput::Part> ScaledOutlineParts(ArmorOutline outline, double perTwipX,
                                                              double perTwipY);
std::vector<std::pair<int, int>> MirroredLocations();
