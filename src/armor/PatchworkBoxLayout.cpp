#include "armor/PatchworkBoxLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using Input = PatchworkBoxLayoutInput;
constexpr int kLocations = armor::kArmorLocations;

// The distance between two rectangles (0 when they touch or overlap).
double rectDistance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::hypot(double(dx), double(dy));
}

bool contains(const std::vector<QPoint>& corners, double x, double y) {
    return PolygonContains(corners, x, y, [](const QPoint& p) { return QPointF(p); });
}

// Which location's body part every point of the room shows (-1 for none).
class PartMap {
public:
    PartMap(const QRect& room, const std::vector<Input::Part>& parts) : room_(room) {
        cells_.assign(size_t(room.width()) * size_t(room.height()), -1);
        for (const Input::Part& part : parts) {
            if (part.corners.empty()) continue;
            QRect bounds;
            for (const QPoint& p : part.corners) bounds |= QRect(p, QSize(1, 1));
            bounds &= room;
            for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                for (int x = bounds.left(); x <= bounds.right(); ++x)
                    if (contains(part.corners, x + 0.5, y + 0.5)) cell(x, y) = qint8(part.location);
        }
    }
    int at(int x, int y) const { return room_.contains(x, y) ? cells_[index(x, y)] : -1; }

private:
    size_t index(int x, int y) const {
        return size_t(y - room_.top()) * size_t(room_.width()) + size_t(x - room_.left());
    }
    qint8& cell(int x, int y) { return cells_[index(x, y)]; }

    QRect room_;
    std::vector<qint8> cells_;
};

struct Candidate {
    QRect rect;
    double cost;
};

// The boxes are placed one after another, hardest first; the best few hundred partial
// arrangements are kept at each step (a beam search), each grown by the best few distinct
// places of the next box, and the cheapest whole arrangement is then polished box by box.
class Arranger {
public:
    explicit Arranger(const Input& in) : in_(in), parts_(in.room, in.parts) {
        mirror_.fill(-1);
        for (const auto& [a, b] : in.mirrors) {
            if (a < 0 || b < 0 || a >= kLocations || b >= kLocations) continue;
            mirror_[size_t(a)] = b;
            mirror_[size_t(b)] = a;
        }
        step_ = std::max(1, in.boxHeight / 10);
        for (int loc = 0; loc < kLocations; ++loc) {
            const Input::Box& box = in.boxes[size_t(loc)];
            std::vector<Level>& levels = levels_[size_t(loc)];
            // Whole near the label; then narrower near it, each step dearer; then whole
            // anywhere; then narrowest anywhere.
            const int full = std::max(box.width, 1);
            const int narrowest = std::clamp(box.minWidth, 1, full);
            const int shrink = std::max(step_, full / 20);
            levels.push_back({full, in.reach, 0});
            for (int w = full - shrink; w > narrowest; w -= shrink)
                levels.push_back({w, in.reach, kNarrower * (1 + full - w)});
            if (narrowest < full) levels.push_back({narrowest, in.reach, kNarrower * (1 + full - narrowest)});
            levels.push_back({full, -1, kFar});
            if (narrowest < full)
                levels.push_back({narrowest, -1, kFar + kNarrower * (1 + full - narrowest)});
        }
    }

    std::array<QRect, kLocations> run() {
        std::array<int, kLocations> order{};
        for (int loc = 0; loc < kLocations; ++loc) order[size_t(loc)] = loc;
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return candidates(a, 0).size() < candidates(b, 0).size(); });
        std::vector<State> beam(1);
        for (int loc : order) {
            std::vector<State> next;
            for (const State& state : beam) grow(state, loc, next);
            std::stable_sort(next.begin(), next.end(),
                             [](const State& a, const State& b) { return a.cost < b.cost; });
            if (next.size() > kBeam) next.resize(kBeam);
            beam = std::move(next);
        }
        State best = beam.front();
        polish(best);
        return best.at;
    }

private:
    static constexpr size_t kBeam = 160;
    static constexpr int kBranches = 6;
    static constexpr double kNarrower = 40;  // per unit of width given up
    static constexpr double kFar = 1e6;
    static constexpr double kNowhere = 1e9;

    struct Level {
        int width;
        int reach;  // -1: anywhere in the room
        double penalty;
    };
    struct State {
        std::array<QRect, kLocations> at{};
        std::array<int, kLocations> level{};
        std::array<bool, kLocations> placed{};
        double cost = 0;
    };

    // The states that place the box of a location into a state: its best distinct free
    // places at the best level that has any.
    void grow(const State& state, int loc, std::vector<State>& out) {
        const int distinct = std::max(1, in_.boxHeight / 3);
        const std::vector<Level>& levels = levels_[size_t(loc)];
        for (size_t level = 0; level < levels.size(); ++level) {
            std::vector<QRect> taken;
            for (const Candidate& c : candidates(loc, level)) {
                if (!free(state, loc, c.rect)) continue;
                const bool near = std::any_of(taken.begin(), taken.end(), [&](const QRect& r) {
                    return std::abs(r.x() - c.rect.x()) <= distinct &&
                           std::abs(r.y() - c.rect.y()) <= distinct;
                });
                if (near) continue;
                taken.push_back(c.rect);
                State s = state;
                place(s, loc, c.rect, int(level), c.cost + levels[level].penalty);
                out.push_back(s);
                if (int(taken.size()) == kBranches) break;
            }
            if (!taken.empty()) return;
        }
        // No free place at all: the box stands under its label, narrowest.
        const Input::Box& box = in_.boxes[size_t(loc)];
        const int width = std::clamp(box.minWidth, 1, std::max(box.width, 1));
        State s = state;
        place(
            s, loc,
            QRect(box.label.center().x() - width / 2, box.label.bottom() + 1 + in_.gap, width, in_.boxHeight),
            int(levels.size()), kNowhere);
        out.push_back(s);
    }

    void place(State& s, int loc, const QRect& rect, int level, double cost) const {
        s.at[size_t(loc)] = rect;
        s.level[size_t(loc)] = level;
        s.placed[size_t(loc)] = true;
        s.cost += cost + symmetry(s, loc, rect);
    }

    // Each box in turn moves to its cheapest free place, at its level or a better one,
    // while that lowers the cost.
    void polish(State& s) {
        for (int pass = 0; pass < 4; ++pass) {
            bool moved = false;
            for (int loc = 0; loc < kLocations; ++loc) {
                const int current = s.level[size_t(loc)];
                if (current >= int(levels_[size_t(loc)].size())) continue;
                const double now = levels_[size_t(loc)][size_t(current)].penalty +
                                   ownCost(loc, size_t(current), s.at[size_t(loc)]) +
                                   symmetry(s, loc, s.at[size_t(loc)]);
                double bestCost = now;
                std::optional<std::pair<QRect, int>> better;
                for (int level = 0; level <= current; ++level) {
                    const double penalty = levels_[size_t(loc)][size_t(level)].penalty;
                    for (const Candidate& c : candidates(loc, size_t(level))) {
                        if (penalty + c.cost >= bestCost - 0.01) break;
                        if (!free(s, loc, c.rect)) continue;
                        const double total = penalty + c.cost + symmetry(s, loc, c.rect);
                        if (total < bestCost - 0.01) {
                            bestCost = total;
                            better = std::pair{c.rect, level};
                        }
                    }
                }
                if (better) {
                    s.at[size_t(loc)] = better->first;
                    s.level[size_t(loc)] = better->second;
                    s.cost += bestCost - now;
                    moved = true;
                }
            }
            if (!moved) break;
        }
    }

    double ownCost(int loc, size_t level, const QRect& rect) const {
        for (const Candidate& c : candidates(loc, level))
            if (c.rect == rect) return c.cost;
        return 0;
    }

    // How far a box stands from the mirror image of its mirror location's box.
    double symmetry(const State& s, int loc, const QRect& rect) const {
        const int other = mirror_[size_t(loc)];
        if (other < 0 || !s.placed[size_t(other)]) return 0;
        // The mirror axis lies halfway between the two labels' centres.
        const QRect& mine = in_.boxes[size_t(loc)].label;
        const QRect& theirs = in_.boxes[size_t(other)].label;
        const double axis2 = (mine.left() + mine.right() + theirs.left() + theirs.right()) / 2.0;
        const QRect& box = s.at[size_t(other)];
        const double dx = (rect.left() + rect.right() + box.left() + box.right()) / 2.0 - axis2;
        const double dy = (rect.top() + rect.bottom() - box.top() - box.bottom()) / 2.0;
        return 0.2 * std::hypot(dx, dy);
    }

    bool free(const State& s, int loc, const QRect& rect) const {
        const QRect kept = rect.adjusted(-in_.gap, -in_.gap, in_.gap, in_.gap);
        for (int other = 0; other < kLocations; ++other)
            if (other != loc && s.placed[size_t(other)] && kept.intersects(s.at[size_t(other)])) return false;
        return true;
    }

    // The places of one box at one level that cover no shown label, with their own cost,
    // cheapest first.
    const std::vector<Candidate>& candidates(int loc, size_t level) const {
        auto& cached = cache_[size_t(loc)];
        if (cached.size() <= level) cached.resize(levels_[size_t(loc)].size());
        std::optional<std::vector<Candidate>>& list = cached[level];
        if (list) return *list;
        list.emplace();
        const Level& lv = levels_[size_t(loc)][level];
        const QRect& label = in_.boxes[size_t(loc)].label;
        const int w = lv.width, h = in_.boxHeight;
        QRect span = in_.room;
        if (lv.reach >= 0)
            span &= QRect(QPoint(label.left() - w - lv.reach, label.top() - h - lv.reach),
                          QPoint(label.right() + lv.reach + w, label.bottom() + lv.reach + h));
        for (int y = span.top(); y + h - 1 <= span.bottom(); y += step_) {
            for (int x = span.left(); x + w - 1 <= span.right(); x += step_) {
                const QRect rect(x, y, w, h);
                const double own = rectDistance(rect, label);
                if (lv.reach >= 0 && own > lv.reach) continue;
                std::optional<double> c = placeCost(loc, rect, own);
                if (c) list->push_back({rect, *c});
            }
        }
        std::stable_sort(list->begin(), list->end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        return *list;
    }

    // The cost of a place for the box of a location, or nothing where it covers a label.
    std::optional<double> placeCost(int loc, const QRect& rect, double own) const {
        const QRect kept = rect.adjusted(-in_.gap, -in_.gap, in_.gap, in_.gap);
        double nearestOther = std::numeric_limits<double>::max();
        for (int other = 0; other < kLocations; ++other) {
            const Input::Box& box = in_.boxes[size_t(other)];
            if (!box.labelShown) continue;
            if (kept.intersects(box.label)) return std::nullopt;
            if (other != loc) nearestOther = std::min(nearestOther, rectDistance(rect, box.label));
        }
        const double h = in_.boxHeight;
        const QRect& label = in_.boxes[size_t(loc)].label;
        // Close to its label: above or below it best (across the label's middle), beside it
        // next, off a corner last.
        double cost = 3.0 * std::max(0.0, own - in_.gap);
        const double labelX = (label.left() + label.right()) / 2.0;
        const double labelY = (label.top() + label.bottom()) / 2.0;
        const double dx = std::abs((rect.left() + rect.right()) / 2.0 - labelX);
        const double dy = std::abs((rect.top() + rect.bottom()) / 2.0 - labelY);
        if (rect.left() <= labelX && labelX <= rect.right())
            cost += 0.25 * dx;
        else if (rect.top() <= labelY && labelY <= rect.bottom())
            cost += h / 2 + 0.3 * dy;
        else
            cost += 2 * h + 0.1 * dx + 0.3 * dy;
        // A box nearer to another label than to its own reads as that label's.
        const double clear = own + h / 4 - nearestOther;
        if (clear > 0) cost += 3.0 * clear;
        // A box over another location's body part reads as that part's.
        constexpr int kCols = 7, kRows = 3;
        int foreign = 0;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                const int x = rect.left() + (2 * c + 1) * rect.width() / (2 * kCols);
                const int y = rect.top() + (2 * r + 1) * rect.height() / (2 * kRows);
                const int part = parts_.at(x, y);
                if (part >= 0 && part != loc) ++foreign;
            }
        }
        cost += 0.25 * h * foreign / double(kCols * kRows);
        return cost;
    }

    const Input& in_;
    PartMap parts_;
    int step_ = 1;
    std::array<int, kLocations> mirror_{};
    std::array<std::vector<Level>, kLocations> levels_;
    mutable std::array<std::vector<std::optional<std::vector<Candidate>>>, kLocations> cache_;
};

}  // namespace

std::array<QRect, armor::kArmorLocations> ArrangePatchworkBoxes(const PatchworkBoxLayoutInput& input) {
    if (input.boxHeight <= 0 || input.room.isEmpty()) return {};
    return Arranger(input).run();
}

bool SameBoxes(const PatchworkBoxLayoutInput& a, const PatchworkBoxLayoutInput& b) {
    if (a.boxHeight != b.boxHeight || a.room != b.room || a.gap != b.gap || a.reach != b.reach) return false;
    for (size_t i = 0; i < a.boxes.size(); ++i) {
        const PatchworkBoxLayoutInput::Box &x = a.boxes[i], &y = b.boxes[i];
        if (x.label != y.label || x.labelShown != y.labelShown || x.width != y.width ||
            x.minWidth != y.minWidth)
            return false;
    }
    return true;
}

std::vector<PatchworkBoxLayoutInput::Part> ScaledOutlineParts(ArmorOutline outline, double perTwipX,
                                                              double perTwipY) {
    std::vector<PatchworkBoxLayoutInput::Part> parts;
    for (const OutlinePart& part : OutlineParts(outline)) {
        PatchworkBoxLayoutInput::Part scaled{part.location, {}};
        for (const TwipsPoint& p : part.corners)
            scaled.corners.emplace_back(qRound(p.x * perTwipX), qRound(p.y * perTwipY));
        parts.push_back(std::move(scaled));
    }
    return parts;
}

std::vector<std::pair<int, int>> MirroredLocations() {
    // The left and right locations that mirror each other, as armor balancing pairs them.
    std::vector<std::pair<int, int>> pairs;
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        const int mirror = armor::BalanceMirror(loc);
        if (mirror > loc) pairs.emplace_back(loc, mirror);
    }
    return pairs;
}
