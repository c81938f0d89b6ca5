#include "print/SummaryPrintouts.h"

#include <exception>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "print/PrintFailure.h"
#include "print/WrapLine.h"
#include "rules/Vocabulary.h"
#include "valuation/CostSummaryModel.h"

namespace {

const QString kSectionIndent = QStringLiteral("     ");    // 5 blanks
const QString kDescIndent = QStringLiteral("          ");  // 10 blanks

// The first failure of the surface, thrown to end the printout.
struct SurfaceFailed {
    PrintFailure failure;
};

// Printing with a check of the surface after every operation.
class Printout {
public:
    explicit Printout(DrawingSurface& surface) : s_(surface) {}

    DrawingSurface& Surface() { return s_; }

    void Check() {
        if (s_.HasError()) throw SurfaceFailed{PrinterFailure(s_)};
    }

    void Line(const QString& text = QString()) {
        s_.Print(text);
        Check();
    }

    void Bold(bool on) { s_.SetFontBold(on); }

    void BoldLine(const QString& text) {
        Bold(true);
        Line(text);
        Bold(false);
    }

    // Prints the value right-aligned; returns the y of the line it was printed on, so that
    // a description can be printed beside it. A value that went to a new page stands at
    // the top of that page.
    double Value(const QString& value) {
        const int page = s_.Page();
        double y = s_.CurrentY();
        const double x = RoundEven(s_.ScaleWidth() - s_.TextWidth(value) - kPrintValueRightMargin);
        s_.SetCurrentX(x);
        Line(value);
        if (s_.Page() != page) y = 0;
        return y;
    }

    // Prints text from the left edge on the line at y.
    void Beside(double y, const QString& text) {
        s_.SetCurrentY(y);
        s_.SetCurrentX(0);
        Line(text);
    }

    // A right-aligned value with its description on the same line.
    void Row(const QString& value, const QString& desc) { Beside(Value(value), kDescIndent + desc); }

    // Prints the description in lines of at most maxWidth twips, each line after prefix.
    // With a first y the first line goes beside the value printed there. The rest of the
    // text after a line has its blanks trimmed when trim is set. Heading lines are bold
    // (measured with bold off).
    void Wrapped(QString text, qint32 maxWidth, const QString& prefix, bool bold, bool trim,
                 const double* firstY = nullptr) {
        bool first = true;
        for (;;) {
            const QString line = WrapLine(s_, text, maxWidth);
            if (line.isEmpty()) break;
            if (first && firstY) {
                s_.SetCurrentY(*firstY);
                s_.SetCurrentX(0);
            }
            first = false;
            if (bold)
                BoldLine(prefix + line);
            else
                Line(prefix + line);
            if (line == text) break;
            text = text.mid(line.size());
            if (trim) text = TrimBlanks(text);
        }
    }

    // Ends the document; a failure to send it counts as a failure of the printout.
    void End() {
        s_.EndDoc();
        Check();
    }

private:
    DrawingSurface& s_;
};

// Runs a printout body; reports its first failure and kills the document.
template <class Body>
bool RunPrintout(DrawingSurface& surface, const QString& procedure, Body body) {
    PrintFailure failure;
    try {
        Printout printout(surface);
        body(printout);
        return true;
    } catch (const SurfaceFailed& failed) {
        failure = failed.failure;
    } catch (const std::exception& e) {
        failure.fault = ErrorInfo{0, QString::fromLocal8Bit(e.what())};
    }
    surface.KillDoc();
    ReportPrintFailure(procedure, failure);
    return false;
}

bool IsEmptyCaption(const QString& text) { return text.isEmpty() || text == kBVTemplateText; }

}  // namespace

QString SummaryPrintHeading(const Mech& mech) {
    const QString title = mech.MechName() == mech.MechModel()
                              ? mech.MechName()
                              : mech.MechModel() + QLatin1Char(' ') + mech.MechName();
    return title + QStringLiteral(" - Level ") + QString::number(mech.TechLevel()) + QLatin1Char(' ') +
           gGetTechBaseName(mech.TechBase());
}

bool PrintSummary(DrawingSurface& surface, const Mech& mech, const CostSummary& summary) {
    return RunPrintout(surface, QStringLiteral("PrintSummary"), [&](Printout& p) {
        surface.SetFontSize(10);
        p.Check();
        p.BoldLine(QStringLiteral("Cost breakdown for ") + SummaryPrintHeading(mech));

        for (int group = 0; group < kCostSummaryGroupCount; ++group) {
            p.BoldLine(kSectionIndent + CostGroupTitle(group));
            for (int row = CostGroupFirstRow(group); row <= CostGroupLastRow(group); ++row) {
                const CostSummaryRow& r = summary.Rows[static_cast<size_t>(row)];
                p.Row(r.AmountText(), r.Desc);
            }
        }

        if (!summary.WeaponRows.empty()) {
            p.BoldLine(kSectionIndent + QStringLiteral("Weapons and Equipment"));
            for (const CostSummaryWeaponRow& r : summary.WeaponRows) {
                p.Bold(r.Bold);
                p.Row(r.AmountText(), r.Desc);
                p.Bold(false);
            }
        }

        p.Line();
        p.Line(QStringLiteral("Total Structural and Weapons Cost: ") + summary.SubtotalText());
        if (summary.ShowConversion)
            p.Line(summary.ConversionDesc + QLatin1Char(' ') + summary.ConversionCostText());
        p.Line(QStringLiteral("Construction Multiplier: ") + NumberText(1 + mech.Tonnage() / 100.0));
        p.BoldLine(QStringLiteral("Total Cost: ") + summary.FinalCostText());
        p.End();
    });
}

bool PrintBVCalcs(DrawingSurface& surface, const Mech& mech, const std::vector<BVBreakdownRow>& rows) {
    return RunPrintout(surface, QStringLiteral("PrintBVCalcs"), [&](Printout& p) {
        surface.SetFontSize(10);
        p.Check();
        p.BoldLine(QStringLiteral("Battle Value calculations for ") + SummaryPrintHeading(mech));

        const auto width = [&surface](double margin) {
            return RoundEvenInt32(surface.ScaleWidth() - margin);
        };
        for (const BVBreakdownRow& row : rows) {
            const QString d = IsEmptyCaption(row.Desc) ? QString() : row.Desc;
            const QString v = IsEmptyCaption(row.Value) ? QString() : row.Value;
            if (d.isEmpty() && v.isEmpty()) {
                p.Line();
            } else if (d.isEmpty()) {
                p.Value(v);
            } else if (!v.isEmpty()) {
                const double w = std::max<double>(surface.TextWidth(v), kPrintMinValueWidth);
                const double y = p.Value(v);
                p.Wrapped(d, width(w + kPrintValueRightMargin), kDescIndent, false, true, &y);
            } else if (row.RowKind == BVBreakdownRow::Heading) {
                p.Wrapped(d, width(kPrintDescOnlyMargin), kSectionIndent, true, false);
            } else {
                p.Wrapped(d, width(kPrintDescOnlyMargin), kDescIndent, false, true);
            }
        }
        p.End();
    });
}
