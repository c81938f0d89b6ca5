/*
 * Builds the rows and totals of the unit list. OpenCampaignMechFile loads a member's design, and
 * GetMechDisplayName and UpdateUnitRowBV fill a row's texts from it. UnitList keeps the rows,
 * ordering them by the clicked column with a case-ignoring text comparison, and InfoText sums the
 * two BV columns from their texts. add, clickColumn and sort all share sortColumn_ and ascending_.
 */
#include "campaign/UnitList.h"

#include <algorithm>

#include "common/CaseOrder.h"
#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "valuation/PilotAdjustedBV.h"

QStringList UnitColumnHeaders() {
    return {QStringLiteral("Pilot"),      QStringLiteral("Gunnery Skill"), QStringLiteral("Piloting Skill"),
            QStringLiteral("Mech"),       QStringLiteral("Omni Config"),   QStringLiteral("BV"),
            QStringLiteral("Adjusted BV")};
}

std::unique_ptr<Mech> OpenCampaignMechFile(const QString& path, QString* why) {
    // Returns null for an empty path or a failed read; why receives the read's error only when it
    // is given and the read failed.
    if (path.isEmpty()) return nullptr;
    auto design = std::make_unique<Mech>();
    QString error;
    // Read as the open settles it, so that a configuration the open changes lists the
    // figures it prints with.
    if (!ReadDesignQuietly(*design, path, error)) {
        if (why) *why = error;
        return nullptr;
    }
    return design;
}

QString GetMechDisplayName(const Mech* design) {
    if (!design) return QString();
    // Equal name and model are shown once; otherwise the model comes first, so model "A-1" with
    // name "Alpha" shows "A-1 Alpha".
    if (design->MechName() == design->MechModel()) return design->MechName();
    return design->MechModel() + QLatin1Char(' ') + design->MechName();
}

void UpdateUnitRowBV(UnitRow& row, const Mech* design, qint16 piloting, qint16 gunnery) {
    // Without a design both BV columns read "0", which InfoText adds as nothing.
    if (!design) {
        row.texts[kColBV] = QStringLiteral("0");
        row.texts[kColAdjustedBV] = QStringLiteral("0");
        return;
    }
    // The row's configuration text picks which configuration is valued, so it must be filled
    // before this call.
    const QString& config = row.texts[kColOmniConfig];
    row.texts[kColBV] = QString::number(ListedBattleValue(*design, config));
    row.texts[kColAdjustedBV] = QString::number(GetPilotAdjustedBV(*design, piloting, gunnery, config));
}

UnitRow& UnitList::add(UnitRow row) {
    rows_.push_back(std::move(row));
    // A negative sort column means the list is unsorted and the row stays at the end.
    if (sortColumn_ >= 0) {
        // A sorted list places a new row by its sort key, as a sorted list view does.
        UnitRow added = std::move(rows_.back());
        rows_.pop_back();
        const int column = sortColumn_;
        const bool up = ascending_;
        auto at =
            std::upper_bound(rows_.begin(), rows_.end(), added, [&](const UnitRow& a, const UnitRow& b) {
                const int c = CompareIgnoringCase(a.texts[column], b.texts[column]);
                return up ? c < 0 : c > 0;
            });
        // The returned reference stays valid only until the list changes again.
        return *rows_.insert(at, std::move(added));
    }
    return rows_.back();
}

void UnitList::remove(int row) {
    // An out-of-range row is ignored.
    if (row >= 0 && row < count()) rows_.erase(rows_.begin() + row);
}

QString UnitList::InfoText() const {
    qint64 base = 0;
    qint64 adjusted = 0;
    for (const UnitRow& r : rows_) {
        // toLongLong gives 0 for text that is not a number; the sums are 64-bit.
        base += r.texts[kColBV].toLongLong();
        adjusted += r.texts[kColAdjustedBV].toLongLong();
    }
    const QString gap(5, QLatin1Char(' '));
    return QStringLiteral("Number of Mechs: ") + QString::number(rows_.size()) + gap +
           QStringLiteral("Total base BV: ") + QString::number(base) + gap +
           QStringLiteral("Total adjusted BV: ") + QString::number(adjusted);
}

void UnitList::clickColumn(int column) {
    if (column < 0 || column >= kUnitColumnCount) return;
    // Clicking the sorted column again reverses the order, while a new column starts ascending.
    if (column == sortColumn_)
        ascending_ = !ascending_;
    else {
        sortColumn_ = column;
        ascending_ = true;
    }
    sort();
}

void UnitList::sort() {
    const int column = sortColumn_;
    const bool up = ascending_;
    // The sort is stable, so rows with equal keys keep their previous order and sorting by a
    // second column keeps the first column's order within ties.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const UnitRow& a, const UnitRow& b) {
        const int c = CompareIgnoringCase(a.texts[column], b.texts[column]);
        return up ? c < 0 : c > 0;
    });
}
