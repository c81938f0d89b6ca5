// Where a window starts: the rectangle its layout asks for, kept wholly on the screen's
// free area (its status bar along the bottom included) where it fits, moved no more than
// that needs, and made smaller, never below its least size, on a screen too small for it.

#include <gtest/gtest.h>

#include "common/WindowPlacement.h"

namespace {

// The main window as its layout places it on a desktop: its frame at (69, 173), as wide as
// every pane needs and as tall as the default; the least size its status panels and panes
// need.
const QRect kDesired(69, 173, 1130, 690);
const QSize kLeast(847, 567);
// The height of the status bar along the frame's bottom edge.
constexpr int kStatusBarHeight = 24;

// A screen of the given size with a task bar of 40 pixels along its bottom.
QRect FreeAreaAboveTaskBar(int width, int height) { return QRect(0, 0, width, height - 40); }

TEST(WindowPlacement, TheWholeWindowAndItsStatusBarStartOnTheScreen) {
    struct Case {
        const char* name;
        QRect available;
        QRect expected;
        QRect desired = kDesired;
    } cases[] = {
        // Too wide and too tall where it stands: moved to the left edge and up, as wide as
        // the screen.
        {"1024x768", FreeAreaAboveTaskBar(1024, 768), QRect(0, 38, 1024, 690)},
        // Wide enough: kept at its left; too low: moved up and made as tall as the free area.
        {"1280x720", FreeAreaAboveTaskBar(1280, 720), QRect(69, 0, 1130, 680)},
        // Only moved up, by what it runs past the free area's bottom.
        {"1366x768", FreeAreaAboveTaskBar(1366, 768), QRect(69, 38, 1130, 690)},
        // Fits where its layout puts it: kept there.
        {"1920x1080", FreeAreaAboveTaskBar(1920, 1080), kDesired},
        // A task bar along the left edge: the window starts right of it.
        {"1024x768, task bar at the left", QRect(48, 0, 976, 768), QRect(48, 78, 976, 690)},
        // A second screen above the first, the window placed on it: its free area starts at
        // a negative top.
        {"1280x720 above", QRect(0, -720, 1280, 680), QRect(69, -720, 1130, 680),
         kDesired.translated(0, -720)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = PlaceWindowOnScreen(c.desired, kLeast, c.available);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.available.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        const QRect statusBar(placed.left(), placed.bottom() + 1 - kStatusBarHeight, placed.width(),
                              kStatusBarHeight);
        EXPECT_TRUE(c.available.contains(statusBar));
        EXPECT_GE(placed.width(), kLeast.width());
        EXPECT_GE(placed.height(), kLeast.height());
    }
}

// A screen smaller than the window's least size: the window keeps its least size and starts
// at the free area's top left, so that its title and its left edge can be reached; without a
// screen the layout's rectangle stands.
TEST(WindowPlacement, AScreenTooSmallForTheLeastSizeGetsItsTopLeft) {
    EXPECT_EQ(PlaceWindowOnScreen(kDesired, kLeast, QRect(0, 0, 800, 560)), QRect(QPoint(0, 0), kLeast));
    EXPECT_EQ(PlaceWindowOnScreen(kDesired, kLeast, QRect(100, 50, 800, 560)),
              QRect(QPoint(100, 50), kLeast));
    EXPECT_EQ(PlaceWindowOnScreen(kDesired, kLeast, QRect()), kDesired);
}

}  // namespace
