/*
 * Turns each drawing call of the base surface into one text line appended to lines_, using fixed
 * character and line metrics instead of a real font. Every drawing call except killDocument first
 * passes through countOperation, which can make one chosen call fail so that it records nothing.
 * Small helpers format numbers, colours, pens and fills the same way for every line.
 */
#include "print/RecordingSurface.h"

#include <cmath>

namespace {

// Whole values within 1e-9 print without a point. Other values get four decimals with trailing
// zeros cut: 12.5 gives "12.5", 1/3 gives "0.3333".
QString num(double v) {
    const double rounded = std::round(v);
    if (std::fabs(v - rounded) < 1e-9) return QString::number(static_cast<qint64>(rounded));
    QString text = QString::number(v, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString colour(quint32 bgr) {
    // Only the low 24 bits are kept, as six upper-case hex digits: 0xFF gives "0000FF".
    return QStringLiteral("%1").arg(bgr & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QString penText(const SurfacePen& pen) {
    QString text = QStringLiteral(" w=") + QString::number(pen.width);
    // The width is always written; the colour only when it is not black (0).
    if (pen.color != 0) text += QStringLiteral(" color=") + colour(pen.color);
    return text;
}

QString fillText(const SurfaceFill& fill) {
    if (fill.style == FillStyles::Transparent) return QString();
    // The style is written as its enum number.
    return QStringLiteral(" fill=%1/%2").arg(static_cast<int>(fill.style)).arg(colour(fill.color));
}

}  // namespace

RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight)
    : DrawingSurface(scaleWidth, scaleHeight) {}

void RecordingSurface::FailAtOperation(int n, const QString& errorText) {
    failAt_ = n;
    failText_ = errorText;
}

// At size 10 a character is 100 twips wide, 110 when bold.
double RecordingSurface::CharWidth(const SurfaceFont& font) { return font.size * (font.bold ? 11.0 : 10.0); }

double RecordingSurface::LineHeight(const SurfaceFont& font) { return font.size * 24.0; }

double RecordingSurface::measureTextWidth(const SurfaceFont& font, const QString& text) const {
    // Counts UTF-16 code units, so a character outside the basic plane counts twice.
    return CharWidth(font) * text.size();
}

double RecordingSurface::measureLineHeight(const SurfaceFont& font) const { return LineHeight(font); }

bool RecordingSurface::countOperation() {
    ++operations_;
    // Only the exact count fails; the counter keeps running, so later operations succeed again.
    if (failAt_ > 0 && operations_ == failAt_) {
        SetError(failText_);
        return false;
    }
    return true;
}

void RecordingSurface::record(const QString& line) { lines_.append(line); }

void RecordingSurface::drawText(double x, double y, const QString& text, const SurfaceFont& font,
                                quint32 color) {
    if (!countOperation()) return;
    QString line = QStringLiteral("text %1,%2 %3").arg(num(x), num(y), num(font.size));
    if (font.bold) line += QStringLiteral(" bold");
    if (font.italic) line += QStringLiteral(" italic");
    if (font.strikethru) line += QStringLiteral(" strike");
    // The font name is compared with the name of a default-constructed SurfaceFont.
    if (font.name != SurfaceFont().name) line += QStringLiteral(" font=\"%1\"").arg(font.name);
    if (color != 0) line += QStringLiteral(" color=") + colour(color);
    line += QStringLiteral(" \"%1\"").arg(text);
    record(line);
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) {
    if (!countOperation()) return;
    record(QStringLiteral("line %1,%2-%3,%4").arg(num(x1), num(y1), num(x2), num(y2)) + penText(pen));
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2, const SurfacePen& pen,
                               const SurfaceFill& fill) {
    if (!countOperation()) return;
    record(QStringLiteral("box %1,%2-%3,%4").arg(num(x1), num(y1), num(x2), num(y2)) + penText(pen) +
           fillText(fill));
}

void RecordingSurface::drawCircle(double cx, double cy, double radius, const SurfacePen& pen,
                                  const SurfaceFill& fill) {
    if (!countOperation()) return;
    record(QStringLiteral("circle %1,%2 r=%3").arg(num(cx), num(cy), num(radius)) + penText(pen) +
           fillText(fill));
}

void RecordingSurface::drawPicture(const QString& source, const QByteArray& data, double x, double y,
                                   double width, double height) {
    if (!countOperation()) return;
    // An empty source writes the byte count instead of a name.
    const QString what = source.isEmpty() ? QStringLiteral("<%1 bytes>").arg(data.size())
                                          : QStringLiteral("\"%1\"").arg(source);
    record(QStringLiteral("picture %1 %2,%3 %4x%5").arg(what, num(x), num(y), num(width), num(height)));
}

void RecordingSurface::startNewPage() {
    if (!countOperation()) return;
    // The number written is one past Page(), the number of the page that starts.
    record(QStringLiteral("newpage %1").arg(Page() + 1));
}

void RecordingSurface::endDocument() {
    if (!countOperation()) return;
    record(QStringLiteral("enddoc"));
}

// Not counted, so it never fails and always records.
void RecordingSurface::killDocument() { record(QStringLiteral("killdoc")); }
