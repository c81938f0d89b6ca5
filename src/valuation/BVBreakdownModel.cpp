/*
 * Turns a breakdown store's two lists into headed, spaced display rows, or into the single
 * template row while Battle Value is off.
 */
#include "valuation/BVBreakdownModel.h"

#include "valuation/BVDataStore.h"

std::vector<BVBreakdownRow> BuildBVBreakdown(const BVDataStore* store, bool bvEnabled) {
    if (!bvEnabled) return {BVBreakdownRow{BVBreakdownRow::Template, kBVTemplateText, kBVTemplateText}};

    // A null store is replaced by a fresh one. Its lists each hold one "-1" placeholder line, so
    // each heading is still followed by one line.
    const BVDataStore empty;
    const BVDataStore& data = store ? *store : empty;
    std::vector<BVBreakdownRow> rows;
    // The extra 4 covers the two headings and the two spacer rows.
    rows.reserve(data.DefensiveItems().size() + data.OffensiveItems().size() + 4);

    rows.push_back({BVBreakdownRow::Heading, QStringLiteral("Defensive BattleValue"), QString()});
    for (const BVDataItem& item : data.DefensiveItems())
        rows.push_back({BVBreakdownRow::Item, item.Desc, item.Value});
    rows.push_back({BVBreakdownRow::Spacer, QString(), QString()});
    rows.push_back({BVBreakdownRow::Spacer, QString(), QString()});
    rows.push_back({BVBreakdownRow::Heading, QStringLiteral("Offensive BattleValue"), QString()});
    for (const BVDataItem& item : data.OffensiveItems())
        rows.push_back({BVBreakdownRow::Item, item.Desc, item.Value});
    return rows;
}
