// What the pane shows: the outline and the label places, the location texts, the totals
// line with its bar and the two panels.

#include "armor/ArmorPane.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "design/DesignWorkspace.h"
#include "rules/Vocabulary.h"

namespace {

// Pixels of a twips extent, rounded with halves to the even neighbour.
int pixels(double value) {
    bool ok = false;
    const qint32 v = RoundEvenInt32(value, &ok);
    // A result outside the int range gives 0 pixels.
    return ok ? v : 0;
}

}  // namespace

void ArmorPane::SetTwipsPerPixel(double across, double down) {
    // A non-positive ratio is ignored and the previous one, 15 at first, stays.
    if (across > 0) tppX_ = across;
    if (down > 0) tppY_ = down;
}

bool ArmorPane::PaintCorrectPicture(bool checkFirst) {
    if (quiet()) return false;
    DebugTrace(QStringLiteral("Processing: Painting Picture"));
    const Mech& m = mech();
    const bool quad = m.MechMoveType() == MoveQuad;
    if (checkFirst) {
        if (quad && pictureIsQuad_) return false;
        // With checkFirst the outline is kept when the recorded flags already match the design's
        // quad and armless state.
        if (!quad && m.Armless() && !pictureIsQuad_ && pictureIsArmless_) return false;
        if (!quad && !m.Armless() && !pictureIsQuad_ && !pictureIsArmless_) return false;
    }
    if (quad)
        outline_ = ArmorOutline::Quad;
    else if (m.Armless())
        outline_ = ArmorOutline::BipedArmless;
    else
        outline_ = ArmorOutline::BipedWithArms;
    pictureIsQuad_ = quad;
    // Recorded so the next checkFirst call can compare against them.
    pictureIsArmless_ = !quad && m.Armless();
    PositionArmorLabels();
    changed();
    return true;
}

void ArmorPane::PositionArmorLabels() {
    // An armless biped shares the biped table; its arm labels are hidden instead.
    places_ = mech().MechMoveType() == MoveQuad ? QuadLabelPlaces() : BipedLabelPlaces();
}

QString ArmorPane::GetArmorLocationText(int location, double& ratio) const {
    // A selection of -1 lands here, giving an empty text that hides the percent caption.
    if (location < 0 || location >= armor::kArmorLocations) {
        ratio = 0;
        return QString();
    }
    const Mech& m = mech();
    const int max = armor::LocationCap(m, location);
    const qint16 moveType = m.MechMoveType();
    const QString name = gGetLocationName(qint16(location), moveType);
    const int other = armor::TorsoPartner(location);
    int points = m.GetArmor(qint16(location));
    QString text;
    if (other >= 0) {
        // A torso face is reported with its rear against their shared cap: 20 front and 5 rear
        // under 30 reads 25 of 30.
        points += m.GetArmor(qint16(other));
        text = QStringLiteral("The ") + name + QStringLiteral(" and ") +
               gGetLocationName(qint16(other), moveType) + QStringLiteral(" carry ");
    } else {
        text = QStringLiteral("The ") + name + QStringLiteral(" carries ");
    }
    text += QString::number(points) + QStringLiteral(" of ") + QString::number(max) +
            QStringLiteral(" points of armor");
    // A zero cap gives ratio 0 instead of dividing by zero.
    ratio = max > 0 ? double(points) / double(max) : 0.0;
    return text;
}

void ArmorPane::DrawArmorGraph(int location) {
    double ratio = 0;
    VertBar& bar = bars_[location];
    bar.toolTip = GetArmorLocationText(location, ratio);
    // 150 twips at 15 twips per pixel gives 10 pixels, plus 2.
    bar.fillRight = pixels(kVertBarWidthTwips / tppX_ + 2);
    // A 1095-twip bar at 15 twips per pixel is 73 pixels; ratio 0 gives -1 (nothing) and a full
    // bar keeps all 73.
    bar.fillBottom = pixels(bar.heightTwips / tppY_ * ratio - (ratio == 1.0 ? 0 : 1));
}

void ArmorPane::RefreshArmorDiagram() {
    if (quiet()) return;
    const Mech& m = mech();
    const int max = CalcMaxArmor();
    int points = 0;
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) points += m.GetArmor(qint16(loc));

    totalCaption_ = QString::number(points);
    // Free armor shows in brackets only when there is some.
    if (m.ArmorFree() > 0)
        totalCaption_ += QStringLiteral(" (") + QString::number(m.ArmorFree()) + QStringLiteral(")");
    totalCaption_ +=
        QStringLiteral(" of ") + QString::number(max) + QStringLiteral(" total armor points carried");

    const double totalRatio = max > 0 ? double(points) / double(max) : 0.0;
    // With 2130 twips at 15 per pixel the bar is 142 pixels; empty armor gives -1 and shows
    // nothing.
    totalBar_.fillRight = pixels(kTotalBarWidthTwips / tppX_ * totalRatio - 1);
    totalBar_.fillBottom = pixels(kTotalBarHeightTwips / tppY_);

    if (!model_.showHTAL) {
        double ratio = 0;
        percentCaption_ = GetArmorLocationText(model_.selectedArmorLoc, ratio);
        percentVisible_ = !percentCaption_.isEmpty();
        const double width = kTotalBarWidthTwips / tppX_;
        if (ratio == 1.0)
            curLocBar_.fillRight = pixels(width - 1);
        else if (ratio == 0.0)
            curLocBar_.fillRight = -1;
        else
            curLocBar_.fillRight = pixels(width * ratio);
        curLocBar_.fillBottom = pixels(kTotalBarHeightTwips / tppY_);
    } else {
        // The centre torso bar keeps its designer height, and every other bar is scaled against it
        // by cap.
        const double h = pixels(bars_[6].heightTwips);
        const double top = pixels(kVertCaptionTopTwips + 240.0);
        const int capCT = armor::DoubleStructure(m, 6);
        // All bars are cleared first, so a zero centre torso cap leaves every bar empty.
        for (VertBar& bar : bars_) {
            bar.fillRight = -1;
            bar.fillBottom = -1;
            bar.toolTip.clear();
        }
        if (capCT >= 1) {
            DrawArmorGraph(6);
            // The head bar's height is its fixed cap relative to the centre torso cap, times the
            // centre torso height.
            bars_[7].heightTwips = double(armor::kHeadCap) / capCT * h;
            bars_[7].topTwips = top;
            DrawArmorGraph(7);
            for (int loc = 0; loc <= LocRightArm; ++loc) {
                // The arms of an armless design carry nothing and can carry nothing.
                const bool none = !m.HasLocation(loc);
                bars_[loc].heightTwips =
                    none ? 0 : RoundEven(double(armor::DoubleStructure(m, loc)) / capCT * h);
                bars_[loc].topTwips = top;
                DrawArmorGraph(loc);
            }
        }
    }
    changed();
}

void ArmorPane::cmdSwitchArmor_Click() {
    // Toggles between the selected-location panel and the bar graphs and redraws the newly shown
    // one.
    model_.showHTAL = !model_.showHTAL;
    RefreshArmorDiagram();
}
