#pragma once
// The picture of the damage chart worked out without any drawing surface: axes, scale and
// hex numbers with their ticks, one bar per run of hexes with the same damage (green), the
// heat-limited bars over them (yellow) and each bar's information text. Lines are in the
// picture's twips; label boxes and bars in pixels, as the painter draws them. The bars
// double as the pointer's hit regions: the plain bars first, then the heat-limited ones.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "chart/ChartData.h"

// A run of hexes (counted from 1) that share one damage value, with the weapons of its
// last hex.
struct ChartBand {
    qint16 FirstHex = 0;
    qint16 LastHex = 0;
    qint32 Value = 0;
    QStringList Names;
    std::vector<qint16> Counts;
};

struct ChartLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
};

// A right-aligned number in a pixel box.
struct ChartLabel {
    QString text;
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels
};

// One painted bar and its hit region: the pixel rectangle from (left, top) to (right,
// bottom); the point test takes the left and top edges in, the right and bottom out.
struct ChartRegion {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels
    bool heatLimited = false;
    QString Info;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// What the chart shows: its options and the picture's size.
struct ChartView {
    QString hexesText;     // the "Hexes" choice; not a number: nothing is drawn
    bool average = false;  // "Average Damage" in place of "Max Damage"
    bool showHeatLimited = false;
    double width = 8775;   // twips
    double height = 3135;  // twips
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

struct ChartPlan {
    bool drawn = false;            // false: an empty picture (no number of hexes)
    std::vector<ChartLine> lines;  // the two axes first, then the ticks
    std::vector<ChartLabel> scaleLabels;
    std::vector<ChartLabel> hexLabels;
    std::vector<ChartRegion> regions;  // plain bars left to right, then heat-limited bars

    // The information text of the last region that holds the pixel, or nothing.
    const ChartRegion* RegionAt(int x, int y) const;
};

// The bands of a series over the hex indexes 0 to last.
std::vector<ChartBand> BuildChartBands(const std::vector<HexColumn>& columns, int last);

// The text shown for a band: kind ("Max"/"Average"), range, value and weapons.
QString ChartBandInfo(const ChartBand& band, const QString& kind, bool heatLimited);

ChartPlan PlanChart(const ChartState& state, const ChartView& view);

// The two damage-per-ton figures: peak maximum damage per ton of weapons and per ton of
// mech ("#####0.00"); the weapon figure is "0" while the weapons weigh nothing.
QString DamagePerWeaponTonText(const ChartState& state);
QString DamagePerMechTonText(const ChartState& state, double mechTonnage);
