#include "common/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `length` along one axis: `wanted` when the span fits there
// between `first` and `last` (both inside), else moved back to end at `last`, but never
// before `first`.
int placeSpan(int wanted, int length, int first, int last) {
    const int start = std::min(wanted, last + 1 - length);
    return std::max(start, first);
}

}  // namespace

QRect PlaceWindowOnScreen(const QRect& desired, const QSize& least, const QRect& available) {
    if (!available.isValid()) return desired;
    const QSize size = desired.size().boundedTo(available.size()).expandedTo(least);
    const int left = placeSpan(desired.left(), size.width(), available.left(), available.right());
    const int top = placeSpan(desired.top(), size.height(), available.top(), available.bottom());
    return QRect(QPoint(left, top), size);
}
