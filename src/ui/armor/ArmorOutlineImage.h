#pragma once
// The armor diagram's outline pictures: the polygons of ArmorOutlines.h painted into an
// image with a transparent background, so that only the body parts cover the picture's
// background. Each outline is painted once per size and kept.

#include <QImage>
#include <QSize>

#include "armor/ArmorOutlines.h"

// The outline painted at the given pixel size (the whole canvas scaled to it). An empty
// image for ArmorOutline::None or an empty size.
const QImage& ArmorOutlineImage(ArmorOutline outline, const QSize& pixels);
