#pragma once
// Window geometry is kept in twips (1440 per inch); these convert at the resolution of
// the screen a widget stands on (the primary screen when none is given).

#include <QSize>

class QScreen;
class QWidget;

// Twips per pixel of the screen, horizontally and vertically (15 at 96 dots per inch).
double TwipsPerPixelX(const QScreen* screen = nullptr);
double TwipsPerPixelY(const QScreen* screen = nullptr);

int TwipsToPixelsX(double twips, const QScreen* screen = nullptr);
int TwipsToPixelsY(double twips, const QScreen* screen = nullptr);
double PixelsToTwipsX(int pixels, const QScreen* screen = nullptr);
double PixelsToTwipsY(int pixels, const QScreen* screen = nullptr);

// Places a widget at a position and size in twips relative to its parent.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// The size of the screen in twips (empty when there is no screen).
QSize ScreenSizeTwips(const QScreen* screen = nullptr);
