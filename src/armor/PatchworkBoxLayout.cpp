#include "armor/PatchworkBoxLayout.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <optional>

#include "rules/Vocabulary.h"

namespace {

using Input = PatchworkBoxLayoutInput;
using Side = BoxSide;
using Align = BoxAlign;

// The biped with arms: the rear torso's boxes above its labels, outwards; the torso's above
// theirs beside them and the head's above all three (its label sits between the torso's,
// lower); the arms' and the legs' below their labels, the legs' outwards.
const std::vector<PatchworkBoxPlace> kBipedBoxPlaces = {
    {LocLeftTorsoRear, Side::Above, Align::End},
    {LocLeftTorso, Side::Above, Align::End},
    {LocHead, Side::Above, Align::Centre},
    {LocCenterTorso, Side::Below, Align::Centre},
    {LocLeftArm, Side::Below, Align::Centre},
    {LocLeftLeg, Side::Below, Align::End},
    {LocCenterTorsoRear, Side::Below, Align::Centre},
};

// Without arms the rear torso's boxes stand below its labels, where the right arm's label
// stood, and leave the room above the front torso to its boxes and the head's.
const std::vector<PatchworkBoxPlace> kArmlessBoxPlaces = {
    {LocLeftTorsoRear, Side::Below, Align::End}, {LocLeftTorso, Side::Above, Align::End},
    {LocHead, Side::Above, Align::Centre},       {LocCenterTorso, Side::Below, Align::Centre},
    {LocLeftLeg, Side::Below, Align::End},       {LocCenterTorsoRear, Side::Below, Align::Centre},
    {LocLeftArm, Side::Below, Align::Centre},
};

// The quad: the head's and the front legs' boxes above their labels, the others below
// (the torso's outwards), the rear torso's beside its labels.
const std::vector<PatchworkBoxPlace> kQuadBoxPlaces = {
    {LocHead, Side::Above, Align::Centre},
    {LocLeftArm, Side::Above, Align::Centre},
    {LocLeftTorso, Side::Below, Align::End},
    {LocCenterTorso, Side::Below, Align::Centre},
    {LocLeftLeg, Side::Below, Align::Centre},
    {LocLeftTorsoRear, Side::Left, Align::Centre},
    {LocCenterTorsoRear, Side::Below, Align::Centre},
};

// The box of a place, `away` from its label.
QRect besideLabel(const QRect& label, const PatchworkBoxPlace& place, int width, int height, int away) {
    const auto along = [&place](int start, int length, int size) {
        switch (place.align) {
            case Align::Start:
                return start;
            case Align::End:
                return start + length - size;
            case Align::Centre:
                break;
        }
        return start + (length - size) / 2;
    };
    switch (place.side) {
        case Side::Above:
            return {along(label.left(), label.width(), width), label.top() - away - height, width, height};
        case Side::Below:
            return {along(label.left(), label.width(), width), label.bottom() + 1 + away, width, height};
        case Side::Left:
            return {label.left() - away - width, along(label.top(), label.height(), height), width, height};
        case Side::Right:
            break;
    }
    return {label.right() + 1 + away, along(label.top(), label.height(), height), width, height};
}

// The mirror image of a box beside one label, beside its twin's label: the box's left edge
// stands as far from the twin's right edge as its right edge stood from the label's.
QRect mirroredBox(const QRect& box, const QRect& label, const QRect& twin) {
    return QRect(QPoint(twin.left() - (box.right() - label.right()), twin.top() + box.top() - label.top()),
                 QPoint(twin.right() - (box.left() - label.left()), twin.top() + box.bottom() - label.top()));
}

}  // namespace

const std::vector<PatchworkBoxPlace>& PatchworkBoxPlaces(ArmorOutline outline) {
    static const std::vector<PatchworkBoxPlace> none;
    switch (outline) {
        case ArmorOutline::BipedWithArms:
            return kBipedBoxPlaces;
        case ArmorOutline::BipedArmless:
            return kArmlessBoxPlaces;
        case ArmorOutline::Quad:
            return kQuadBoxPlaces;
        case ArmorOutline::None:
            break;
    }
    return none;
}

std::array<QRect, armor::kArmorLocations> ArrangePatchworkBoxes(const PatchworkBoxLayoutInput& input) {
    std::array<QRect, armor::kArmorLocations> at{};
    if (input.boxHeight <= 0 || input.room.isEmpty()) return at;
    std::vector<QRect> taken;  // the boxes placed so far
    const auto covers = [&](const QRect& box) {
        const QRect kept = box.adjusted(-input.gap, -input.gap, input.gap, input.gap);
        return std::any_of(
                   input.boxes.begin(), input.boxes.end(),
                   [&kept](const Input::Box& b) { return b.labelShown && kept.intersects(b.label); }) ||
               std::any_of(taken.begin(), taken.end(),
                           [&kept](const QRect& r) { return kept.intersects(r); });
    };
    const auto nearestFreePlace = [&](const QSize& size, const QRect& label) {
        std::optional<QRect> nearest;
        double best = 0;
        for (int y = input.room.top(); y + size.height() - 1 <= input.room.bottom(); ++y) {
            for (int x = input.room.left(); x + size.width() - 1 <= input.room.right(); ++x) {
                const QRect box(QPoint(x, y), size);
                const QPointF d = QRectF(box).center() - QRectF(label).center();
                const double distance = d.x() * d.x() + d.y() * d.y();
                if ((!nearest || distance < best) && !covers(box)) {
                    nearest = box;
                    best = distance;
                }
            }
        }
        return nearest;
    };
    for (const PatchworkBoxPlace& place : PatchworkBoxPlaces(input.outline)) {
        const Input::Box& box = input.boxes[size_t(place.location)];
        const int twin = armor::BalanceMirror(place.location);
        // Twins are as wide as the wider of the two.
        int width = std::max(box.width, 1);
        int narrowest = box.minWidth;
        if (twin >= 0) {
            width = std::max(width, input.boxes[size_t(twin)].width);
            narrowest = std::max(narrowest, input.boxes[size_t(twin)].minWidth);
        }
        narrowest = std::clamp(narrowest, 1, width);
        const auto boxesAt = [&](int w, int away) {
            std::vector<QRect> boxes{besideLabel(box.label, place, w, input.boxHeight, away)};
            if (twin >= 0)
                boxes.push_back(mirroredBox(boxes.front(), box.label, input.boxes[size_t(twin)].label));
            return boxes;
        };
        std::vector<QRect> chosen;
        if (box.boxShown || (twin >= 0 && input.boxes[size_t(twin)].boxShown)) {
            // Whole width as near as the room allows; then narrower.
            for (int w = width; chosen.empty() && w >= narrowest; --w) {
                for (int away = input.gap;; ++away) {
                    std::vector<QRect> boxes = boxesAt(w, away);
                    if (!std::all_of(boxes.begin(), boxes.end(),
                                     [&input](const QRect& r) { return input.room.contains(r); }))
                        break;
                    const bool apart =
                        boxes.size() < 2 ||
                        !boxes[0].adjusted(-input.gap, -input.gap, input.gap, input.gap).intersects(boxes[1]);
                    if (apart && std::none_of(boxes.begin(), boxes.end(), covers)) {
                        chosen = std::move(boxes);
                        break;
                    }
                }
            }
            if (chosen.empty()) {
                // No place on its side holds even the narrowest box: each of the group
                // stands, narrowest, at the free place of the room nearest to its label.
                chosen = boxesAt(narrowest, input.gap);
                for (size_t i = 0; i < chosen.size(); ++i) {
                    const QRect& label = input.boxes[size_t(i == 0 ? place.location : twin)].label;
                    if (std::optional<QRect> free = nearestFreePlace(chosen[i].size(), label))
                        chosen[i] = *free;
                    taken.push_back(chosen[i]);
                }
            } else {
                taken.insert(taken.end(), chosen.begin(), chosen.end());
            }
        } else {
            chosen = boxesAt(width, input.gap);
        }
        at[size_t(place.location)] = chosen.front();
        if (twin >= 0) at[size_t(twin)] = chosen.back();
    }
    return at;
}
