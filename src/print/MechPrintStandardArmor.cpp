// The graphic armor diagram of the record sheet: the outline of the design's kind drawn
// with lines, one circle per armor and internal-structure point on it (damaged points
// dotted or filled), the location labels with their counts and the two type lines.

#include <exception>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SubscriptError.h"
#include "design/Mech.h"
#include "print/ArmorDiagramArt.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/ConstructionTables.h"
#include "rules/PointPlots.h"
#include "rules/Vocabulary.h"

using namespace ArmorDiagramArt;

namespace {
// The outline frame's size in twips; the static_assert pins both products, so a change to the
// frame or the pixel scale stops the build instead of silently moving bottomY, which is taken from
// the height.
constexpr double kOutlineWidthTwips = kFrameWidth * kTwipsPerPixel;    // 6750
constexpr double kOutlineHeightTwips = kFrameHeight * kTwipsPerPixel;  // 4680
static_assert(kOutlineWidthTwips == 6750 && kOutlineHeightTwips == 4680);

// Fills the armor count of every armor location and the structure points of every crit location,
// then asks LabelCaption for each of the outline's label places in order, so caption i belongs to
// Labels(outline)[i].
QStringList captionsOf(const Mech& m, Outline outline) {
    std::array<int, 11> armor{};
    std::array<int, 8> structure{};
    for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) armor[std::size_t(loc)] = m.GetArmor(loc);
    for (qint16 loc = 0; loc < kCritLocationCount; ++loc)
        structure[std::size_t(loc)] = gGetInternalPoints(loc, m.Tonnage(), m.MechMoveType());
    QStringList captions;
    for (const LabelPlace& label : Labels(outline)) captions << LabelCaption(label, armor, structure);
    return captions;
}

}  // namespace

void RecordSheetPrinter::SetBipedArmorLabels(QStringList& captions) const {
    captions = captionsOf(mech_, Outline::Biped);
}

void RecordSheetPrinter::SetQuadArmorLabels(QStringList& captions) const {
    captions = captionsOf(mech_, Outline::Quad);
}

// The outline, circles, labels and type lines are all placed relative to startY, so they overlay
// one another; only the outline's height decides where the page goes on.
void RecordSheetPrinter::PrintStandardArmor(qint32& bottomY) {
    DrawingSurface& target = surface_;
    const RecordSheet::SurfaceStateGuard state(target);
    try {
        const qint32 startY = RoundEvenInt32(target.CurrentY());
        target.SetCurrentX(0);

        // The outline, drawn line by line in place of a picture: sharp at any resolution.
        const Outline outline = OutlineFor(mech_.Armless(), mech_.MechMoveType());
        // Segment ends are in outline pixels, scaled to twips and shifted down by startY; x gets
        // no offset, so the outline starts at the page's left edge.
        for (const PixelSegment& s : OutlineSegments(outline))
            target.Line(s.x1 * kTwipsPerPixel, startY + s.y1 * kTwipsPerPixel, s.x2 * kTwipsPerPixel,
                        startY + s.y2 * kTwipsPerPixel);
        target.SetCurrentY(startY + kOutlineHeightTwips);
        target.Print();
        // bottomY is set before any point or label is drawn, so a failure later in the section
        // still leaves the caller the outline's bottom.
        bottomY = RoundEvenInt32(target.CurrentY());

        target.SetDrawWidth(gSettings.ThickCircles ? 2 : 1);
        const bool quad = mech_.MechMoveType() == MoveQuad;
        // One location's points: intact rings, then rings with a dot (current damage), then
        // filled discs (permanent damage), in plot order, so damage takes the last points.
        auto drawPoints = [&](bool internal, int plot, int total, int current, int permanent) {
            // Example: total 10, current 2, permanent 3 gives rings for points 0 to 4, dotted
            // rings for 5 and 6 and filled discs for 7 to 9.
            for (int i = 0; i < total; ++i) {
                qint16 x = 0, y = 0, size = 0;
                const bool found = internal ? GetInternalPlotPoint(plot, i, x, y, size)
                                            : GetArmorPlotPoint(plot, i, x, y, size);
                // A plot with fewer points than total ends this location's drawing at the first
                // missing point.
                if (!found) return;
                const double cx = kTwipsPerPixel * x, cy = startY + kTwipsPerPixel * y;
                const double ring = 14.0 * size, dot = 6.0 * size;
                if (i < total - permanent - current) {
                    target.Circle(cx, cy, ring);
                } else if (i < total - permanent) {
                    target.Circle(cx, cy, ring);
                    // The solid black fill is only for the dot; the fill the guard found on entry
                    // is restored at once, so the next ring stays hollow.
                    target.SetFillColor(0);
                    target.SetFillStyle(FillStyles::Solid);
                    target.Circle(cx, cy, dot);
                    target.SetFillColor(state.FillColorFound());
                    target.SetFillStyle(state.FillStyleFound());
                } else {
                    target.SetFillColor(0);
                    target.SetFillStyle(FillStyles::Solid);
                    target.Circle(cx, cy, ring);
                    target.SetFillColor(state.FillColorFound());
                    target.SetFillStyle(state.FillStyleFound());
                }
            }
        };
        // A quad's plot numbers follow the biped ones, offset by 11 for armor and 8 for structure;
        // a destroyed location, taken through its front location for rear armor, shows every point
        // as permanent damage.
        for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) {
            const int total = mech_.GetArmor(loc);
            const int permanent =
                mech_.IsLocDestroyed(gGetFrontLocation(loc)) ? total : mech_.GetPermArmorDamage(loc);
            drawPoints(false, loc + (quad ? 11 : 0), total, mech_.GetArmorDamage(loc), permanent);
        }
        for (qint16 loc = 0; loc < kCritLocationCount; ++loc) {
            // A location the design lacks gets no structure points.
            if (!mech_.HasLocation(loc)) continue;
            const int total = gGetInternalPoints(loc, mech_.Tonnage(), mech_.MechMoveType());
            const int permanent = mech_.IsLocDestroyed(loc) ? total : mech_.GetPermIntDamage(loc);
            drawPoints(true, loc + (quad ? 8 : 0), total, mech_.GetIntDamage(loc), permanent);
        }

        // Labels three points smaller than the sheet's font.
        target.SetDrawWidth(1);
        const double size = target.FontSize();
        target.SetFontSize(size - 3);
        QStringList captions;
        // Quad and biped captions carry counts; any other outline takes its captions straight from
        // captionsOf.
        if (outline == Outline::Quad)
            SetQuadArmorLabels(captions);
        else if (outline == Outline::Biped)
            SetBipedArmorLabels(captions);
        else
            captions = captionsOf(mech_, Outline::Armless);  // fixed captions, no counts
        const std::vector<LabelPlace>& places = Labels(outline);
        for (std::size_t i = 0; i < places.size(); ++i) {
            target.SetCurrentX(places[i].left);
            target.SetCurrentY(startY + places[i].top);
            target.Print(captions.at(qsizetype(i)));
        }
        const TypeLinePlaces& lines = TypeLines(outline);
        // Structure first, then armor, each at the outline's own type-line place.
        const QString typeLines[2] = {QStringLiteral("Structure: ") + gGetStructureName(mech_.ISType()),
                                      QStringLiteral("Armor: ") + gGetArmorName(mech_.ArmorType())};
        for (int i = 0; i < 2; ++i) {
            target.SetCurrentX(lines.left[std::size_t(i)]);
            target.SetCurrentY(startY + lines.top[std::size_t(i)]);
            target.Print(typeLines[i]);
        }
        target.SetFontSize(size);
    } catch (const std::exception& e) {
        // The failure is reported and the sheet goes on; bottomY keeps whatever value it held when
        // the failure came.
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintStandardArmor"), e);
    }
}
