#pragma once
// The layout of the shipped point plots. Each body location of an outline has a region
// (a rectangle in pixels of the outline picture); its circles are laid out in rows at a
// fixed pitch, filled from the top, each row centred in the region. The number of circles
// per location is the most that location can carry: internal structure points of a
// 100-ton design, armor twice that (the head 9).
//
// The record sheet places the outline pictures; moving a location's circles means changing
// its region, the pitch or the circle size here.

#include <QString>
#include <array>

#include "rules/PointPlots.h"

struct PlotRegion {
    int x, y, width, height;
};

struct PlotLayoutSpec {
    int pitch;    // pixels between neighbouring circle centres
    qint16 size;  // circle size stored in every record
};

// Lays `count` circles into the region. False when they do not fit.
bool LayoutPlotRecord(int count, const PlotRegion& region, const PlotLayoutSpec& layout, PlotRecord& out,
                      QString& error);

bool BuildArmorPlots(std::array<PlotRecord, kArmorPlotCount>& plots, QString& error);
bool BuildInternalPlots(std::array<PlotRecord, kInternalPlotCount>& plots, QString& error);
