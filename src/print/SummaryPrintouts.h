#pragma once
// The two printouts of the cost and Battle Value breakdown window: the cost breakdown
// (PrintSummary) and the Battle Value calculations (PrintBVCalcs). Both print plain
// lines in 10-point type on the surface of the printer the user chose, with the values
// right-aligned 1000 twips from the right edge and the descriptions on the same line from
// the left edge; lines that do not fit continue on a new page.
//
// The first failure of the surface stops the printout: it is told (ReportPrintFailure: a
// file that could not be written is named with its cause, any other failure is reported as
// a fault under the procedure's name), the document is killed and false returned.

#include <QString>
#include <vector>

#include "valuation/BVBreakdownModel.h"

class DrawingSurface;
class Mech;
struct CostSummary;

// Right margin of the value column, the smallest width kept for a value and the margin
// kept on lines that hold only a description (twips).
inline constexpr int kPrintValueRightMargin = 1000;
inline constexpr int kPrintMinValueWidth = 1500;
inline constexpr int kPrintDescOnlyMargin = 2500;

// The design named in both headings: "<model> <name> - Level <level> <tech base>", or
// just the name when model and name are the same text.
QString SummaryPrintHeading(const Mech& mech);

// The cost breakdown of the summary built for the design.
bool PrintSummary(DrawingSurface& surface, const Mech& mech, const CostSummary& summary);
// The Battle Value calculations from the breakdown rows of the design.
bool PrintBVCalcs(DrawingSurface& surface, const Mech& mech, const std::vector<BVBreakdownRow>& rows);
