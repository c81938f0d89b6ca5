#pragma once
// Where a window starts on a screen: the rectangle its layout asks for, moved up and left
// (and, when it is bigger than the screen's free area, made smaller) so that the whole
// window, its status bar along the bottom included, is seen. Pure geometry, in the
// screen's pixels: the caller measures its window's frame and the screen's free area.

#include <QRect>
#include <QSize>

// The rectangle a window's frame takes on a screen whose free area (the screen less its
// task bars) is `available`. A window that fits where `desired` puts it stays there. One
// that does not is moved as little as brings it inside (up and left when it runs past the
// bottom or the right edge), never past the free area's top left; one bigger than the free
// area is made as small as the free area, but never smaller than `least` (what it needs to
// show its contents), and then starts at the free area's top or left edge, running past
// its far edge by what it cannot lose. An empty free area (no screen) changes nothing.
QRect PlaceWindowOnScreen(const QRect& desired, const QSize& least, const QRect& available);
