// The weapons list of the cost summary: one row per kind of weapon in order of first
// appearance, the physical weapon of each arm, the Artemis fire-control systems and the
// bold total row.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/ConstructionTables.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "valuation/CostPrices.h"
#include "valuation/CostSummaryModel.h"

namespace {

std::vector<CostSummaryWeaponGroup> GroupWeapons(const Mech& mech) {
    std::vector<CostSummaryWeaponGroup> groups;
    for (const MountedWeapon& weapon : mech.Weapons()) {
        if (weapon.IsFree()) continue;
        gGetWeaponRecord(weapon.WeaponDbIndex);  // an index outside the database fails here
        bool found = false;
        for (CostSummaryWeaponGroup& group : groups) {
            if (group.WeaponDbIndex == weapon.WeaponDbIndex) {
                ++group.Count;
                found = true;
                break;
            }
        }
        if (!found) groups.push_back(CostSummaryWeaponGroup{weapon.WeaponDbIndex, 1});
    }
    return groups;
}

// ") (C) " / ") (IS) " on a mixed-tech design, else ") ".
QString TechMark(qint16 designTechBase, qint16 recordTechBase) {
    if (!gIsMixedTechBase(designTechBase)) return QStringLiteral(") ");
    return recordTechBase == TechClan ? QStringLiteral(") (C) ") : QStringLiteral(") (IS) ");
}

CostSummaryWeaponRow PhysicalRow(const Mech& mech, const QString& arm, int arms) {
    // Physical tonnage holds the weapons of all carrying arms: each row shows and prices
    // its own arm's weapon.
    const double tons = mech.PhysicalTonnage() / arms;
    const qint16 damage = RoundEvenInt16(gGetPhysicalFactor(mech.PhysicalType()) * mech.Tonnage() / 5.0);
    CostSummaryWeaponRow row;
    row.Desc = gGetPhysicalName(mech.PhysicalType()) + QStringLiteral(" - ") + arm + QStringLiteral(" (") +
               NumberText(tons) + QStringLiteral(" tons)");
    row.BVText = NumberText(1.5 * damage);
    row.Amount = PhysicalWeaponArmPrice(mech.PhysicalTonnage(), arms);
    return row;
}

}  // namespace

std::vector<CostSummaryWeaponRow> BuildCostSummaryWeapons(const Mech& mech) {
    std::vector<CostSummaryWeaponRow> rows;
    for (const CostSummaryWeaponGroup& group : GroupWeapons(mech)) {
        const WeaponRecord& record = gGetWeaponRecord(group.WeaponDbIndex);
        CostSummaryWeaponRow row;
        row.Desc = QStringLiteral("(") + QString::number(group.Count) +
                   TechMark(mech.TechBase(), record.techbase) + record.name + QStringLiteral(" (") +
                   NumberText(group.Count * record.tonnage) + QStringLiteral(" tons)");
        row.BVText = NumberText(group.Count * record.bv);
        row.Amount = CostMul(group.Count, record.cost);
        rows.push_back(row);
    }

    if (mech.PhysicalType() != PhysicalNone) {
        const int arms = (mech.LAPhysical() ? 1 : 0) + (mech.RAPhysical() ? 1 : 0);
        if (mech.LAPhysical()) rows.push_back(PhysicalRow(mech, QStringLiteral("Left Arm"), arms));
        if (mech.RAPhysical()) rows.push_back(PhysicalRow(mech, QStringLiteral("Right Arm"), arms));
    }

    if (rows.empty()) return rows;

    if (mech.ArtemisCost() != 0) {
        CostSummaryWeaponRow artemis;
        artemis.Desc = QStringLiteral("Artemis FCS");
        artemis.BVText = QStringLiteral("0");
        artemis.Amount = mech.ArtemisCost();
        rows.push_back(artemis);
    }

    // The total: each row's Battle Value taken as a whole number (a half to the even
    // neighbour), and the sum of the prices.
    qint64 bv = 0;
    qint32 cost = 0;
    for (const CostSummaryWeaponRow& row : rows) {
        bv += SafeTextToInt32(row.BVText);
        cost = CostChecked(qint64(cost) + row.Amount);
    }
    CostSummaryWeaponRow total;
    total.Desc = QStringLiteral("Total weapon cost:");
    total.BVText = NumberText(bv);
    total.Amount = cost;
    total.Bold = true;
    rows.push_back(total);
    return rows;
}
