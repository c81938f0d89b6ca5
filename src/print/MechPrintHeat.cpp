// The framed heat scale of the record sheet's right-hand column: one line per heat level
// from the top level down to 0, ending at the bottom of the critical hit table, in the
// largest of three sizes that fits.

#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"

using RecordSheet::Twips;

void RecordSheetPrinter::PrintHeatScale(qint32 startY, qint32 x, qint32 w, qint32 critBottom) {
    DrawingSurface& s = surface_;
    RecordSheet::SurfaceStateGuard guard(s);
    const double size = s.FontSize();
    s.SetFontSize(size - 2);
    VerboseLog(QStringLiteral("Printing heat scale"));
    const auto fits = [&](int lines) {
        return critBottom - lines * s.TextHeight(QStringLiteral("_ [00]  ")) > startY;
    };
    const bool extended =
        RecordSheet::HeatScalePreferenceAllows(gSettings.HeatScale, mech_.TechLevel()) && fits(56);
    QStringList lines = RecordSheet::HeatScaleLevelLines(extended);
    const int last = int(lines.size()) - 1;

    s.SetFontSize(size - 1);
    if (fits(last + 6)) {
        s.SetFontSize(size);
        if (!fits(last + 6)) s.SetFontSize(size - 1);
    } else {
        s.SetFontSize(size - 2);
    }
    const qint32 h = Twips((last + 6) * s.TextHeight(lines.front()));
    lines << QString() << QStringLiteral("Heat Scale");

    const qint32 top = critBottom - h;
    const qint32 right = Twips(w - s.TextWidth(RecordSheet::kFiveBlanks));
    s.SetCurrentY(top);
    s.Print();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        s.SetCurrentX(x + s.TextWidth(RecordSheet::kFiveBlanks));
        s.Print(lines[i]);
    }
    s.Line(x, top, right, top);
    s.Line(x, top, x, critBottom);
    s.Line(right, top, right, critBottom);
    s.Line(x, critBottom, right, critBottom);
    VerboseLog(QStringLiteral("Done printing heat scale"));
    // The range chart that follows starts one point larger than the scale found the font.
    guard.leaveSize = size + 1;
}
