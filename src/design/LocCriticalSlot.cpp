/*
 * Implements the id rules of a slot. An id of sign and digits stays whole; any other id loses its
 * trailing digits to give the base code.
 */
#include "design/LocCriticalSlot.h"

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool LocCriticalSlot::IsWholeNumberID(const QString& id) {
    int start = 0;
    if (!id.isEmpty() && (id[0] == QLatin1Char('-') || id[0] == QLatin1Char('+'))) start = 1;
    // An empty id or a lone sign is no number: "" and "+" give false, while "-1" and "12" give
    // true.
    if (start >= id.size()) return false;
    for (int i = start; i < id.size(); ++i)
        if (!IsDigit(id[i])) return false;
    return true;
}

QString LocCriticalSlot::StripTrailingDigits(const QString& id) {
    int end = id.size();
    while (end > 0 && IsDigit(id[end - 1])) --end;
    return id.left(end);
}

QString LocCriticalSlot::BaseItemIDOf(const QString& itemId) {
    if (IsWholeNumberID(itemId)) return itemId;
    return StripTrailingDigits(itemId);
}

bool LocCriticalSlot::BaseItemIDIs(QStringView itemId, QStringView base) {
    int start = 0;
    if (!itemId.isEmpty() && (itemId[0] == QLatin1Char('-') || itemId[0] == QLatin1Char('+'))) start = 1;
    // The trailing-digit scan is the same as in StripTrailingDigits. For "-1", start is 1 and end
    // falls to 0, so the whole id is compared; for "ABC12", end stops at 3 and "ABC" is compared.
    int end = itemId.size();
    while (end > 0 && IsDigit(itemId[end - 1])) --end;
    // A wholly numeric id (sign and digits only) is its own base code.
    const bool wholeNumber = start < itemId.size() && end <= start;
    return wholeNumber ? itemId == base : itemId.left(end) == base;
}
