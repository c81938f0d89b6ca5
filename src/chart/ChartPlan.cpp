/*
 * Turns a ChartState and a ChartView into a ChartPlan: axis and tick lines, scale and hex labels,
 * and bar regions that carry hover text. PlanChart reads the hex count, merges neighbouring
 * columns with equal totals into bands, and lays the chart out. Lines stay in the view's own units
 * (those of width and height), while labels and regions are divided by twipsPerPixel. AddBars
 * turns the bands into regions, with text from ChartBandInfo. RegionAt searches newest first, so
 * heat-limited bars, added last, win where they overlap plain ones.
 */
#include "chart/ChartPlan.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "design/WeaponChart.h"

namespace {

// Rounds through RoundEven before truncating to int; every position in the plan goes through it.
int Round(double v) { return static_cast<int>(RoundEven(v)); }

const QString kCrLf = QStringLiteral("\r\n");

// A bar runs from the previous hex's end, or from the axis at 480 for hex 1, to the end of its
// last hex. Its top is scaled against the plot height: with a baseline of 3000, a plot height of
// 2880, a value of 5 and a scale of 10, it sits at 1560 before the division by ty.
void AddBars(ChartPlan& plan, const std::vector<ChartBand>& bands, const std::vector<int>& hexEnds,
             const ChartView& view, int baseline, int plotHeight, qint32 scale, const QString& kind,
             bool heatLimited) {
    const double tx = view.twipsPerPixelX;
    const double ty = view.twipsPerPixelY;
    const int lastHex = int(hexEnds.size()) - 1;
    for (const ChartBand& band : bands) {
        // Bands whose hexes fall outside 1 to the last planned hex produce no region.
        if (band.FirstHex < 1 || band.LastHex > lastHex) continue;  // a series without columns
        ChartRegion r;
        r.left = band.FirstHex == 1 ? Round(480 / tx) : Round(hexEnds[size_t(band.FirstHex - 1)] / tx);
        r.right = Round(hexEnds[size_t(band.LastHex)] / tx);
        r.top = Round((baseline - double(plotHeight) * band.Value / scale) / ty);
        r.bottom = Round(baseline / ty);
        r.heatLimited = heatLimited;
        r.Info = ChartBandInfo(band, kind, heatLimited);
        plan.regions.push_back(std::move(r));
    }
}

}  // namespace

// Searches from the last region added to the first, so a region added later wins where regions
// overlap.
const ChartRegion* ChartPlan::RegionAt(int x, int y) const {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
        if (it->Contains(x, y)) return &*it;
    return nullptr;
}

// Columns 0 to last are merged while their totals stay equal, and column h is hex h + 1. Totals
// [10, 10, 6] give one band of 10 over hexes 1-2 and one of 6 over hex 3. A band's names and
// counts come from its last column, because they are cleared and rewritten for each column.
std::vector<ChartBand> BuildChartBands(const std::vector<HexColumn>& columns, int last) {
    std::vector<ChartBand> bands(1);
    int start = 1;
    for (int h = 0; h <= last && h < int(columns.size()); ++h) {
        const HexColumn& col = columns[size_t(h)];
        if (h > 0 && col.Total != bands.back().Value) {
            bands.emplace_back();
            start = h + 1;
        }
        ChartBand& band = bands.back();
        band.Value = col.Total;
        band.FirstHex = qint16(start);
        band.LastHex = qint16(h + 1);
        band.Names.clear();
        band.Counts.clear();
        for (const WeaponUse& use : col.Uses) {
            band.Names.append(use.Entry->DisplayName);
            band.Counts.push_back(use.Count);
        }
        if (col.Uses.empty()) {  // a column without weapons lists one empty line
            band.Names.append(QString());
            band.Counts.push_back(0);
        }
    }
    return bands;
}

// A single hex passes its own number to GetRangeUnitName, and a range passes 2.
QString ChartBandInfo(const ChartBand& band, const QString& kind, bool heatLimited) {
    const QString hex = QStringLiteral("Hex");
    QString text = kind + (heatLimited ? QStringLiteral(" damage, limited by heat, at range ")
                                       : QStringLiteral(" damage at range "));
    if (band.FirstHex == band.LastHex)
        text += QString::number(band.FirstHex) + QLatin1Char(' ') + GetRangeUnitName(hex, band.FirstHex);
    else
        text += QString::number(band.FirstHex) + QStringLiteral(" to ") + QString::number(band.LastHex) +
                QLatin1Char(' ') + GetRangeUnitName(hex, 2);
    text += QStringLiteral(" is ") + QString::number(band.Value) +
            QStringLiteral(" using the following weapons:") + kCrLf + kCrLf;
    for (int k = 0; k < band.Names.size(); ++k) {
        text += band.Names.at(k);
        // A missing count counts as 0, and " (xN)" is added only when N is above 1.
        const qint16 count = size_t(k) < band.Counts.size() ? band.Counts[size_t(k)] : 0;
        if (count > 1) text += QStringLiteral(" (x") + QString::number(count) + QLatin1Char(')');
        text += kCrLf;
    }
    return text;
}

// The hex count must be numeric and within 1..32767. L caps the bands at the hexes asked for and
// at the columns that exist, so 20 hexes with 9 columns give L = 8.
ChartPlan PlanChart(const ChartState& state, const ChartView& view) {
    ChartPlan plan;
    const QString hexesText = view.hexesText.trimmed();
    if (hexesText.isEmpty() || !IsNumericValue(QVariant(hexesText))) return plan;
    const double hexesValue = NumericValue(QVariant(hexesText));
    if (!(hexesValue >= 1) || hexesValue > 32767) return plan;
    const int N = Round(hexesValue);
    if (N < 1) return plan;
    const int L = std::min(N - 1, int(state.ChartMax.size()) - 1);

    const qint32 S = view.average ? state.ChartPeakAverage : state.ChartPeakMax;
    const std::vector<HexColumn>& plain = view.average ? state.ChartAverage : state.ChartMax;
    const std::vector<HexColumn>& limited =
        view.average ? state.ChartAverageHeatLimited : state.ChartMaxHeatLimited;
    const QString kind = view.average ? QStringLiteral("Average") : QStringLiteral("Max");

    const std::vector<ChartBand> bands = BuildChartBands(plain, L);
    const std::vector<ChartBand> limitedBands = BuildChartBands(limited, L);

    const double tx = view.twipsPerPixelX;
    const double ty = view.twipsPerPixelY;
    // B is the baseline, R the right end, P the plot height above B (top at 120) and Q the plot
    // width right of the y-axis at 480.
    const int B = Round(view.height - 360);
    const int R = Round(view.width - 120);
    const int P = B - 120;
    const int Q = R - 480;
    plan.drawn = true;
    plan.lines.push_back({480, 120, 480, B});
    plan.lines.push_back({480, B, R, B});

    // Nothing to scale by: the axes alone. A band of 0 under a scale above 0 is a flat bar.
    if (S <= 0) return plan;

    // Ticks fall every 10 damage, or at S alone when S is 10 or less. S = 35 gives ticks at 10, 20
    // and 30, placed at 10/35, 20/35 and 30/35 of P.
    const int n = std::max(1, S / 10);
    for (int t = 1; t <= n; ++t) {
        const double f = S <= 10 ? 1.0 : 10.0 * t / S;
        ChartLabel label;
        label.top = Round((B - P * f) / ty - 5);
        label.left = 5;
        label.right = Round(360 / tx - 5);
        label.bottom = label.top + 20;
        label.text = QString::number(S <= 10 ? S : 10 * t);
        const int y = Round(ty * (label.top + 5));
        plan.lines.push_back({420, y, 540, y});
        plan.scaleLabels.push_back(label);
    }

    // Labels every N / 13 hexes, at least 1, so there are roughly 13 at most: N = 30 gives step 2
    // and labels 2, 4 up to 30.
    const int step = std::max(1, N / 13);
    for (int h = step; h <= N; h += step) {
        ChartLabel label;
        label.right = Round((double(Q) * h / N + 480) / tx - 10);
        label.left = label.right - 20;
        label.top = Round(B / ty + 5);
        label.bottom = label.top + 20;
        label.text = QString::number(h);
        const int x = Round(tx * label.right);
        plan.lines.push_back({x, B - 60, x, B + 60});
        plan.hexLabels.push_back(label);
    }

    std::vector<int> hexEnds(size_t(N) + 1, 0);
    // hexEnds[i] uses the same position as hex i's tick, 10 pixels left of the exact boundary,
    // converted back to view units so bars end at the ticks.
    for (int i = 1; i <= N; ++i) hexEnds[size_t(i)] = Round(((double(Q) * i / N + 480) / tx - 10) * tx);

    AddBars(plan, bands, hexEnds, view, B, P, S, kind, false);
    // Heat-limited bars are added after the plain ones, so RegionAt finds them first.
    if (view.showHeatLimited) AddBars(plan, limitedBands, hexEnds, view, B, P, S, kind, true);
    return plan;
}

// The peak maximum damage per ton of charted items, or "0" when they weigh nothing.
QString DamagePerWeaponTonText(const ChartState& state) {
    if (state.ChartTonnage <= 0) return QStringLiteral("0");
    return FormatMask(state.ChartPeakMax / state.ChartTonnage, QStringLiteral("#####0.00"));
}

// The same peak per ton of the whole design, or "0" for a tonnage of zero or less.
QString DamagePerMechTonText(const ChartState& state, double mechTonnage) {
    if (mechTonnage <= 0) return QStringLiteral("0");
    return FormatMask(state.ChartPeakMax / mechTonnage, QStringLiteral("#####0.00"));
}
