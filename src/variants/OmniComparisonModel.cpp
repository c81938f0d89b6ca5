/*
 * Turns a design's OmniMech configurations into the two lists of the variant comparison window,
 * and computes that window's layout. SetupData fills the ten-column figures list and the weapon
 * list, and must run before Breakdown or WeaponRows are read. BreakdownColumnClicked reorders only
 * the figures rows and records the key and direction for the window to read back.
 * LayOutOmniComparison uses no model state.
 */
#include "variants/OmniComparisonModel.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/CaseOrder.h"
#include "common/Numbers.h"
#include "design/ConfigStorage.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// Gives the configuration's physical weapon type name for an arm that carries one, and "None" for
// an arm that carries nothing.
QString ArmPhysical(const Mech& mech, qint16 config, bool carried) {
    return carried ? gGetPhysicalName(mech.GetOmniPhysicalType(config)) : QStringLiteral("None");
}

}  // namespace

// In BreakdownHeaders' order, columns 1, 2, 3, 8 and 9 are heat dissipation, max heat, jumping, BV
// and cost, so the two lists must change together.
bool OmniComparisonModel::IsNumericColumn(int column) {
    return column == 1 || column == 2 || column == 3 || column == 8 || column == 9;
}

QStringList OmniComparisonModel::BreakdownHeaders() {
    return {QStringLiteral("Variant Name"), QStringLiteral("Heat dissipation"),
            QStringLiteral("Max Heat"),     QStringLiteral("Jumping"),
            QStringLiteral("Physicals"),    QStringLiteral("Targeting System"),
            QStringLiteral("Artemis LRM"),  QStringLiteral("Artemis SRM"),
            QStringLiteral("BV"),           QStringLiteral("Cost")};
}

QStringList OmniComparisonModel::WeaponHeaders() {
    return {QStringLiteral("Variant"), QStringLiteral("Weapons")};
}

// Prefixes go on innermost first: the ammunition mark, then the tech base on a mixed design, then
// the count. Two of an Inner Sphere ammunition entry on a mixed design read "[2] (IS) @" followed
// by the name. A count of 1 gets no bracket.
QString OmniComparisonModel::WeaponText(const Mech& mech, qint16 weaponDbIndex, int count) {
    QString text = gGetWeaponName(weaponDbIndex);
    if (gGetWeaponType(weaponDbIndex) == WeaponAmmunition) text.prepend(QLatin1Char('@'));
    const qint16 tech = mech.TechBase();
    if (gIsMixedTechBase(tech))
        text.prepend(gGetWeaponTechBase(weaponDbIndex) == TechInnerSphere ? QStringLiteral("(IS) ")
                                                                          : QStringLiteral("(C) "));
    if (count > 1) text.prepend(QLatin1Char('[') + QString::number(count) + QStringLiteral("] "));
    return text;
}

void OmniComparisonModel::SetupData(const Mech& mech) {
    // Both lists are cleared first, so a second call rebuilds them rather than appending to them.
    breakdown_.clear();
    weaponRows_.clear();
    const qint16 configs = mech.OmniConfigCount();
    const bool doubled = gIsDoubleHeatSink(mech.HSType());
    for (qint16 i = 0; i < configs; ++i) {
        QStringList row;
        row << mech.GetOmniConfigName(i);
        // Double heat sinks count twice, so 12 of them show as 24.
        row << QString::number(qint32(mech.GetOmniHS(i)) * (doubled ? 2 : 1));
        row << QString::number(qint32(mech.GetOmniWeaponHeat(i)) + mech.MovementHeat());
        row << QString::number(mech.GetOmniJJ(i));
        row << ArmPhysical(mech, i, mech.GetOmniLAPhysical(i)) + QLatin1Char('/') +
                   ArmPhysical(mech, i, mech.GetOmniRAPhysical(i));
        row << gGetTargSysName(mech.GetOmniTargSysType(i));
        row << gGetArtemisName(mech.GetOmniArtemisLRM(i));
        row << gGetArtemisName(mech.GetOmniArtemisSRM(i));
        row << FormatThousands(QVariant(mech.GetOmniBV(i)));
        row << FormatThousands(QVariant(mech.GetOmniCost(i)));
        breakdown_.append(row);
    }

    for (qint16 i = 0; i < configs; ++i) {
        weaponRows_.append({mech.GetOmniConfigName(i), QString()});
        // The configuration being edited is read as it stands (its store is written only
        // when the configurations are switched or saved); every other one from its store.
        std::vector<qint16> refs;
        if (mech.GetOmniConfigName(i).compare(mech.CurrentConfig(), Qt::CaseInsensitive) == 0) {
            for (const MountedWeapon& w : mech.Weapons())
                if (!w.IsFree()) refs.push_back(w.WeaponDbIndex);
        } else {
            std::shared_ptr<OmniWeaponStorage> storage;
            try {
                storage = mech.GetOmniWeaponStorage(i);
            } catch (const std::out_of_range&) {
                storage.reset();  // nothing stored for it: the name row alone
            }
            // A missing store leaves refs empty, and the configuration then gets its name row
            // only. Store positions start at 1.
            if (storage)
                for (int p = 1; p <= storage->WeaponCount(); ++p)
                    refs.push_back(storage->GetWeapon(p)->RefID);
        }
        if (refs.empty()) continue;
        std::vector<qint16> indexes;
        std::vector<int> counts;
        // Groups references by first appearance: refs 5, 3, 5 give indexes 5, 3 with counts 2, 1.
        for (const qint16 ref : refs) {
            const auto found = std::find(indexes.begin(), indexes.end(), ref);
            if (found != indexes.end()) {
                ++counts[size_t(found - indexes.begin())];
            } else {
                indexes.push_back(ref);
                counts.push_back(1);
            }
        }
        // Bubble sort by exact name; equal names keep their order.
        std::vector<QString> names;
        for (qint16 ref : indexes) names.push_back(gGetWeaponName(ref));
        // With n groups, n passes always finish the bubble sort. The case-sensitive compare goes
        // by character code, so uppercase initials sort before lowercase ones.
        for (size_t pass = 0; pass < indexes.size(); ++pass) {
            for (size_t k = 0; k + 1 < indexes.size(); ++k) {
                if (QString::compare(names[k], names[k + 1], Qt::CaseSensitive) > 0) {
                    std::swap(names[k], names[k + 1]);
                    std::swap(indexes[k], indexes[k + 1]);
                    std::swap(counts[k], counts[k + 1]);
                }
            }
        }
        for (size_t g = 0; g < indexes.size(); ++g)
            weaponRows_.append({QString(), WeaponText(mech, indexes[g], counts[g])});
    }
}

void OmniComparisonModel::BreakdownColumnClicked(int column) {
    if (column < 0 || column >= kBreakdownColumns) return;
    sortColumn_ = column;
    // One direction flag serves every column, and it flips on every click, even when a new column
    // is clicked.
    ascending_ = !ascending_;
    sorted_ = true;
    const bool numeric = IsNumericColumn(column);
    const bool ascending = ascending_;
    // The sort is stable, so rows that tie keep the order left by the previous sort.
    std::stable_sort(breakdown_.begin(), breakdown_.end(), [&](const QStringList& a, const QStringList& b) {
        const QString& x = a.at(column);
        const QString& y = b.at(column);
        const int order = numeric ? CompareFigures(x, y) : QString::compare(x, y, Qt::CaseInsensitive);
        return ascending ? order < 0 : order > 0;
    });
}

// Done is placed first because the tab control's height depends on its top. The list is sized
// within the tab control, with its left and top as offsets inside it. For 8415 by 4800 twips, Done
// goes to 6600, 3945, the tabs become 8055 by 3705 and the list 7815 by 3105.
OmniComparisonLayout LayOutOmniComparison(int innerWidth, int innerHeight) {
    const auto atLeastZero = [](int v) { return v < 0 ? 0 : v; };
    OmniComparisonLayout l;
    l.done = {0, 0, 1575, 375};
    l.tabs = {120, 120, 7935, 3855};
    l.list = {120, 480, 7695, 3255};
    l.done.top = atLeastZero(innerHeight - l.done.height - 480);
    l.done.left = atLeastZero(innerWidth - l.done.width - 240);
    l.tabs.width = atLeastZero(innerWidth - l.tabs.left - 240);
    l.tabs.height = atLeastZero(l.done.top - l.tabs.top - 120);
    l.list.width = atLeastZero(l.tabs.width - l.list.left - 120);
    l.list.height = atLeastZero(l.tabs.height - l.list.top - 120);
    return l;
}
