/*
 * Turns history field and free-text numbers into fixed captions, editor titles and headings by
 * table lookup; pick-list file names come from gGetHistoryFileName.
 */
#include "readout/HistoryFields.h"

#include "rules/Vocabulary.h"

namespace {
const char* const kCaptions[] = {
    "Manufacturing Company:", "Location:",       "Engine Manufacturer:", "Armor Model:", "Chassis Model:",
    "Communications System:", "Jump Jet Model:", "Targ/Track System:"};
const char* const kTitles[] = {"Manufacturer",   "Factory Location", "Engine Manufacturer",
                               "Armor Type",     "Chassis Model",    "Communications System",
                               "Jump Jet Model", "Targ/Track System"};
const char* const kTabs[] = {"Overview", "Capabilities", "Deployment", "Battle History", "Known Variants"};

// An index below zero or at N or above gives an empty string and does not read past the table; for
// example, At(kTabs, 5) is empty.
template <std::size_t N>
QString At(const char* const (&table)[N], int i) {
    return i >= 0 && i < int(N) ? QString::fromLatin1(table[i]) : QString();
}
}  // namespace

namespace HistoryFields {
QString Caption(int field) { return At(kCaptions, field); }
QString EditorTitle(int field) { return At(kTitles, field); }
QString FileName(int field) { return gGetHistoryFileName(qint16(field)); }
QString TextTabCaption(int text) { return At(kTabs, text); }
// An unknown text number stays empty rather than becoming a lone ":".
QString TextHeading(int text) {
    const QString tab = At(kTabs, text);
    return tab.isEmpty() ? tab : tab + QLatin1Char(':');
}
}  // namespace HistoryFields
