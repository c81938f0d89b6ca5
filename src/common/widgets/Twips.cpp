/*
 * Converts between twips and pixels by the screen's logical dots per inch: twips per pixel is 1440
 * divided by that resolution, so 144 dots per inch give 10, and 4800 twips become 480 pixels. A
 * null screen means the primary screen; no screen at all, or a resolution of zero or less, counts
 * as 96. Pixel results are rounded to the nearest pixel; twip results are rounded only for the
 * screen size.
 */
#include "common/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
constexpr double kTwipsPerInch = 1440.0;

const QScreen* screenOrPrimary(const QScreen* screen) {
    return screen ? screen : QGuiApplication::primaryScreen();
}

double dpiX(const QScreen* screen) {
    const QScreen* s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

double dpiY(const QScreen* screen) {
    const QScreen* s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

double TwipsPerPixelX(const QScreen* screen) { return kTwipsPerInch / dpiX(screen); }
double TwipsPerPixelY(const QScreen* screen) { return kTwipsPerInch / dpiY(screen); }

int TwipsToPixelsX(double twips, const QScreen* screen) {
    return int(std::lround(twips / TwipsPerPixelX(screen)));
}
int TwipsToPixelsY(double twips, const QScreen* screen) {
    return int(std::lround(twips / TwipsPerPixelY(screen)));
}
double PixelsToTwipsX(int pixels, const QScreen* screen) { return pixels * TwipsPerPixelX(screen); }
double PixelsToTwipsY(int pixels, const QScreen* screen) { return pixels * TwipsPerPixelY(screen); }

QSize ScreenSizeTwips(const QScreen* screen) {
    const QScreen* s = screenOrPrimary(screen);
    if (!s) return QSize();
    const QSize pixels = s->size();
    return QSize(int(std::lround(PixelsToTwipsX(pixels.width(), s))),
                 int(std::lround(PixelsToTwipsY(pixels.height(), s))));
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    // Converts with the default screen, which is the primary screen, not the one the widget stands
    // on.
    w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}
