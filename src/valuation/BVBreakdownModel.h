#pragma once
// The Battle Value breakdown of a design as the rows that the breakdown window lays out
// and the Battle Value printout prints: the defensive heading, the defensive lines, two
// empty spacer rows, the offensive heading and the offensive lines. While the Battle
// Value tables are not loaded the breakdown is a single template row ("*", "*"), which
// the window shows as it stands and the printout prints as an empty line.

#include <QString>
#include <vector>

class BVDataStore;

struct BVBreakdownRow {
    enum Kind { Template, Heading, Item, Spacer };
    Kind RowKind = Item;
    QString Desc;
    QString Value;  // empty for headings and spacers

    bool operator==(const BVBreakdownRow&) const = default;
};

inline const QString kBVTemplateText = QStringLiteral("*");

// The rows of the store (a new, empty store stands in for a null one: each list then
// shows its placeholder line). bvEnabled false gives the template row alone.
std::vector<BVBreakdownRow> BuildBVBreakdown(const BVDataStore* store, bool bvEnabled);
