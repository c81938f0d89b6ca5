#pragma once
// The technical readout printed on a drawing surface: the header of labelled facts with
// bold labels, the history texts wrapped to the printed width, the technical block in a
// column grid of the page width and the weapons and equipment table. The page runs from top
// to bottom; the surface starts new pages by itself.

#include <QString>
#include <array>

#include "readout/ReadoutInputs.h"

class DrawingSurface;
class DesignWorkspace;
struct PrintFailure;

namespace ReadoutPrint {
// Column positions (twips) of one page width: Col(i) = W / 15 * i, E2..E4 = W / 5 * k,
// each even-rounded.
struct Grid {
    std::array<qint32, 15> col{};
    qint32 e2 = 0, e3 = 0, e4 = 0;
    static Grid ForWidth(double scaleWidth);
};

// A bold label and its text on one line: the label at the width of indent (measured in
// bold), the text 100 twips after the label's end. The bold flag is off afterwards.
void PrintLabelledLine(DrawingSurface& surface, const QString& indent, const QString& label,
                       const QString& text);
// Three texts on one line: text1 at the current X, text2 at x2, text3 at x3.
void PrintColumns(DrawingSurface& surface, const QString& text1, qint32 x2, const QString& text2, qint32 x3,
                  const QString& text3);
// The next printed line of a paragraph: the marker when the text begins with it; the whole
// text when it is narrower than the scale width less 1000 twips; else up to and including
// the last blank of the shortest beginning that reaches that width (the whole text when
// that beginning holds no blank); cut before any marker.
QString GetWrappedLine(const DrawingSurface& surface, const QString& text);

// Lays the whole readout out and ends the document. False, with the document killed and
// *failure set, when the surface failed (PrinterFailure) or the equipment table could not
// be filled (a fault).
bool LayoutReadout(DrawingSurface& surface, const DesignWorkspace& workspace, const ReadoutInputs& inputs,
                   PrintFailure* failure = nullptr);
}  // namespace ReadoutPrint

// The "Print" command: asks for the printer (a cancel prints nothing) and prints the
// readout; a failure is told (ReportPrintFailure, a fault under "PrintHistory") and the job
// is killed.
void PrintHistory(const DesignWorkspace& workspace, const ReadoutInputs& inputs);
