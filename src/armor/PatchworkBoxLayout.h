#pragma once
// Where the eleven patchwork boxes stand on the armor diagram. A box names the armor type of
// one location, so it stands beside that location's label: on the side and with the
// alignment that a small table per outline gives (PatchworkBoxPlaces). A left location's
// entry stands for its right twin too: the twin's box is its mirror image, so that both
// sides of the diagram read alike.
//
// The boxes are placed in the table's order. A box stands the gap away from its label, or
// farther out on its side where that would cover a shown label or a box placed before it
// (a pair of twins moves out together). Only where no place on its side inside the room
// holds it does a box become narrower (down to its narrowest width); where none holds that
// either, it stands, narrowest, at the free place of the room nearest to its label (at its
// table place when the room has none).
//
// The layout is plain geometry in whatever unit the caller gives (the window passes pixels
// relative to the diagram picture), so that it is computed in one place and tested without
// a window.

#include <QRect>
#include <array>
#include <vector>

#include "armor/ArmorLimits.h"
#include "armor/ArmorOutlines.h"

// The side of its label a box stands on, and how it lines up with the label along that
// side: Start at the label's left (or top) edge, End at its right (or bottom) edge.
enum class BoxSide { Above, Below, Left, Right };
enum class BoxAlign { Start, Centre, End };

struct PatchworkBoxPlace {
    int location;
    BoxSide side;
    BoxAlign align;
};

// The table of an outline in the order the boxes are placed: the left and middle
// locations (a left location's twin is placed with it, mirrored).
const std::vector<PatchworkBoxPlace>& PatchworkBoxPlaces(ArmorOutline outline);

struct PatchworkBoxLayoutInput {
    struct Box {
        QRect label;             // the location's label: the box stands beside it
        bool labelShown = true;  // a hidden label (an arm the outline lacks) takes no room
        bool boxShown = true;    // nor does a hidden box
        int width = 0;           // the width that shows the widest armor type whole
        int minWidth = 0;        // the narrowest the box may become
    };
    ArmorOutline outline = ArmorOutline::None;
    std::array<Box, armor::kArmorLocations> boxes;
    int boxHeight = 0;
    QRect room;   // every box stays inside
    int gap = 2;  // kept free between a box and a label or another box
};

// The place of every box (its width included).
std::array<QRect, armor::kArmorLocations> ArrangePatchworkBoxes(const PatchworkBoxLayoutInput& input);
