#pragma once
// A drawing surface that keeps every drawing operation as one text line, with fixed font
// metrics, so that layouts are reproducible to the twip on every machine. Tests compare
// its lines; nothing is rendered.
//
// Font metrics (twips, font name and italic play no part):
// - a character is FontSize x 10 twips wide, FontSize x 11 when bold; TextWidth is the
//   number of UTF-16 code units times that width;
// - one line is FontSize x 24 twips high (TextHeight, whatever the text).
// At 10 points: 100 twips a character (110 bold), 240 twips a line.
//
// Lines, one per operation (numbers in shortest decimal form, colours as six hex digits
// of the 0x00BBGGRR value):
//   text X,Y SIZE[ bold][ italic][ strike][ font="NAME"][ color=BBGGRR] "TEXT"
//   line X1,Y1-X2,Y2 w=W[ color=BBGGRR]
//   box X1,Y1-X2,Y2 w=W[ color=BBGGRR][ fill=STYLE/BBGGRR]
//   circle X,Y r=R w=W[ color=BBGGRR][ fill=STYLE/BBGGRR]
//   picture "SOURCE" X,Y WxH            (or picture <N bytes> X,Y WxH)
//   newpage N                           (N: the number of the page that starts)
//   enddoc
//   killdoc
// The font name is written only when it is not "Liberation Sans", the colour only when
// it is not black, the fill only when it is not transparent. Empty lines (Print with no
// text) move the position and record nothing.

#include <QStringList>

#include "print/DrawingSurface.h"

class RecordingSurface : public DrawingSurface {
public:
    // Default printable area: a Letter page less quarter-inch margins.
    static constexpr double kDefaultWidth = 11520;
    static constexpr double kDefaultHeight = 14400;

    explicit RecordingSurface(double scaleWidth = kDefaultWidth, double scaleHeight = kDefaultHeight);

    const QStringList& Lines() const { return lines_; }
    // All lines joined with "\n".
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    void Clear() { lines_.clear(); }

    // Makes drawing operation number n (counted from 1 over text, line, box, circle,
    // picture, newpage and enddoc) fail with the given error text, as a printer that
    // goes wrong in the middle of a job. 0 switches it off.
    void FailAtOperation(int n, const QString& errorText = QStringLiteral("Printer error"));

    // The fixed metrics described above.
    static double CharWidth(const SurfaceFont& font);
    static double LineHeight(const SurfaceFont& font);

protected:
    double measureTextWidth(const SurfaceFont& font, const QString& text) const override;
    double measureLineHeight(const SurfaceFont& font) const override;
    void drawText(double x, double y, const QString& text, const SurfaceFont& font, quint32 color) override;
    void drawLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) override;
    void drawBox(double x1, double y1, double x2, double y2, const SurfacePen& pen,
                 const SurfaceFill& fill) override;
    void drawCircle(double cx, double cy, double radius, const SurfacePen& pen,
                    const SurfaceFill& fill) override;
    void drawPicture(const QString& source, const QByteArray& data, double x, double y, double width,
                     double height) override;
    void startNewPage() override;
    void endDocument() override;
    void killDocument() override;

private:
    // Counts an operation; false (and the surface in error) when it is the one set to fail.
    bool countOperation();
    void record(const QString& line);

    QStringList lines_;
    int operations_ = 0;
    int failAt_ = 0;
    QString failText_;
};
