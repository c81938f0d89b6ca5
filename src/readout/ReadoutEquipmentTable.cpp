/*
 * Fills the readout's equipment table in two passes over the design. AddWeaponRows turns the
 * weapon list into rows per body location or into the waiting list, the lists are sorted by name,
 * and only then AddEquipmentRows appends the fixed equipment, so equipment rows follow the sorted
 * weapon rows. Rows reach a body list through NewRow, which reuses the single empty row that Reset
 * leaves in each list. A location outside 0-7 or a spread weapon without a second location throws
 * std::out_of_range, which BuildEquipmentTable turns into false and an error text.
 */
#include "readout/ReadoutEquipmentTable.h"

#include <stdexcept>

#include "design/DesignWorkspace.h"
#include "rules/ConstructionTables.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"

namespace {
std::vector<ReadoutItem>& ListOf(ReadoutEquipmentTable& table, int location) {
    if (location < 0 || location >= ReadoutEquipmentTable::kLocations)
        throw std::out_of_range("body location " + std::to_string(location) + " outside 0-7");
    return table.lists[std::size_t(location)];
}

// Appends an empty row by the growth rule and returns it.
ReadoutItem& NewRow(ReadoutEquipmentTable& table, int location) {
    std::vector<ReadoutItem>& list = ListOf(table, location);
    // A list with no rows gets its placeholder row back first.
    if (list.empty()) list.emplace_back();
    // Example: after Reset a list is one row with an empty Name, so the first item is written into
    // row 0; once row 0 has a Name each call appends, and the second item becomes row 1.
    if (!list.front().Name.isEmpty()) list.emplace_back();
    return list.back();
}

QString Code(const Mech& m, qint16 location) { return gGetLocationCode(location, m.MechMoveType()); }

void AddWeaponRows(const DesignWorkspace& ws, ReadoutEquipmentTable& table) {
    const Mech& m = ws.CurrentMech();
    const bool mixed = gIsMixedTechBase(m.TechBase());
    const bool lockedOmni = m.IsOmniMech() && m.OmniBaseLocked();
    for (const MountedWeapon& w : m.Weapons()) {
        if (w.IsFree()) continue;
        const qint16 idx = w.WeaponDbIndex;
        const qint16 loc = w.FirstLocation();
        // A weapon waiting for slots is listed with what waits.
        const bool waits = !w.Allocated || loc == -1;
        // The list is chosen first so that the merge below searches the same list the new row
        // would go into.
        std::vector<ReadoutItem>& list = waits ? table.waiting : ListOf(table, loc);
        // Cargo pods count like ammunition: several of them in one location make one row.
        if (gGetWeaponType(idx) == WeaponAmmunition || gIsCargoPod(idx)) {
            // Example: two bins of the same ammunition in one location give one row; the first
            // bin's row gets the weapon's crits and tonnage below, and the second adds 1 to Crits
            // and one more tonnage.
            bool merged = false;
            for (ReadoutItem& row : list) {
                // The empty row of a list without items is no bin to merge into.
                if (row.WeaponDbIndex == idx && !row.Name.isEmpty()) {
                    ++row.Crits;
                    row.Tonnage += gGetWeaponTonnage(idx);
                    merged = true;
                    break;
                }
            }
            if (merged) continue;
        }
        QString prefix;
        // The tech prefix comes before the Omni prefix, e.g. "(C) [Pod] " and then the weapon
        // name.
        if (mixed)
            prefix = gGetWeaponTechBase(idx) == TechClan ? QStringLiteral("(C) ") : QStringLiteral("(IS) ");
        if (lockedOmni) prefix += w.BaseOmni ? QStringLiteral("[Base] ") : QStringLiteral("[Pod] ");
        ReadoutItem item;
        item.Name = prefix + gGetWeaponName(idx);
        item.Tonnage = gGetWeaponTonnage(idx);
        // A spread weapon shows both location codes and each grid's slot count for its instance
        // id, e.g. "RT/CT" and "3/2"; Crits is 0 because CritText carries the split.
        if (w.Spread && !waits) {
            if (w.Locations.items.size() < 2)
                throw std::out_of_range("spread weapon without its second location");
            const qint16 first = w.Locations.items.at(0);
            const qint16 second = w.Locations.items.at(1);
            const QString id = QString::number(w.InstanceID);
            item.WeaponDbIndex = -1;
            item.LocationText = Code(m, first) + QLatin1Char('/') + Code(m, second);
            item.CritText = QString::number(ws.Slots(first).GetComponentCritSize(id)) + QLatin1Char('/') +
                            QString::number(ws.Slots(second).GetComponentCritSize(id));
            item.Crits = 0;
        } else {
            item.WeaponDbIndex = idx;
            item.Crits = gGetWeaponCrits(idx);
        }
        // A waiting weapon is appended to table.waiting; a placed one goes through NewRow so that
        // the location's empty row 0 is used first.
        if (waits)
            table.waiting.push_back(item);
        else
            NewRow(table, loc) = item;
    }
}

// Bubble sort by Name in character codes; equal names keep their order.
void SortList(std::vector<ReadoutItem>& list) {
    const std::size_t n = list.size();
    if (n < 2) return;
    // At most n passes; a pass without a swap ends the sort early, so a list already in order
    // costs one pass. Only a strictly greater name swaps.
    for (std::size_t pass = 0; pass < n; ++pass) {
        bool swapped = false;
        for (std::size_t j = 0; j + 1 < n; ++j) {
            if (QString::compare(list[j].Name, list[j + 1].Name, Qt::CaseSensitive) > 0) {
                std::swap(list[j], list[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void AddWaitingItem(const QString& name, int crits, double tonnage, ReadoutEquipmentTable& table) {
    // Waiting rows are appended directly; table.waiting has no placeholder row.
    ReadoutItem row;
    row.Name = name;
    row.Crits = qint16(crits);
    row.Tonnage = tonnage;
    table.waiting.push_back(row);
}

void AddEquipmentRows(const DesignWorkspace& ws, ReadoutEquipmentTable& table) {
    const Mech& m = ws.CurrentMech();
    // Each arm with a physical weapon gets a row with the same type, size and tonnage.
    if (m.LAPhysical())
        AddReadoutItem(gGetPhysicalName(m.PhysicalType()), m.PhysicalSize(), m.PhysicalTonnage(), LocLeftArm,
                       table);
    if (m.RAPhysical())
        AddReadoutItem(gGetPhysicalName(m.PhysicalType()), m.PhysicalSize(), m.PhysicalTonnage(), LocRightArm,
                       table);

    if (m.ArtemisLRM() != ArtemisNone || m.ArtemisSRM() != ArtemisNone) {
        for (int L = 0; L < kCritLocationCount; ++L) {
            const LocationSlots& grid = ws.Slots(L);
            // Per location the LRM and SRM instances add up: Artemis IV rows get one slot and one
            // ton per instance, Artemis V rows two slots and 1.5 tons, so two Artemis V in one
            // location give Crits 4 and 3 tons.
            const int a =
                grid.SearchInstances(kCodeArtemisIVLRM, 1) + grid.SearchInstances(kCodeArtemisIVSRM, 1);
            if (a > 0) AddReadoutItem(QStringLiteral("Artemis IV"), qint16(a), a, L, table);
            const int b =
                grid.SearchInstances(kCodeArtemisVLRM, 2) + grid.SearchInstances(kCodeArtemisVSRM, 2);
            if (b > 0) AddReadoutItem(QStringLiteral("Artemis V"), qint16(2 * b), 1.5 * b, L, table);
        }
    }

    // CASE rows only for a chassis that is not Clan: one row of one slot for each location with
    // CASE, weighed by the tech base.
    if (!gIsClanChassis(m.TechBase())) {
        for (qint16 L = 0; L < kCaseLocationCount; ++L) {
            const qint16 c = m.GetCASE(L);
            if (c != CASENone)
                AddReadoutItem(gGetCASEName(c, true), 1, gGetCASETonnage(c, m.TechBase()), L, table);
        }
    }

    if (m.Jumping() > 0) {
        // A row weighs the jets its slots hold, so that the rows add up to the jump-jet tonnage.
        const int slotsPerJet = m.JumpJetType() == JumpJetStandard ? 1 : 2;
        // Example: a jet type other than standard (2 slots per jet), jetWeight 1 and Jumping 4
        // make 8 slots; with 4 slots in one location and 2 in another the rows weigh 2 and 1 tons,
        // and rest is 8 - 6 = 2 slots, a 1-ton waiting row.
        const double jetWeight = gGetJumpJetWeight(m.Tonnage(), m.JumpJetType());
        int placed = 0;
        for (int L = 0; L < kCritLocationCount; ++L) {
            const int j = ws.Slots(L).GetItemTypeCritCount(kCodeJumpJet);
            placed += j;
            if (j > 0)
                AddReadoutItem(QStringLiteral("Jump Jet"), qint16(j), double(j) / slotsPerJet * jetWeight, L,
                               table);
        }
        const int rest = m.Jumping() * slotsPerJet - placed;
        if (rest > 0)
            AddWaitingItem(QStringLiteral("Jump Jet"), rest, double(rest) / slotsPerJet * jetWeight, table);
    }

    // MASC and the targeting computer go where their slots are; without a slot, they wait.
    if (m.MASC()) {
        // A negative location from FirstLocationHolding sends MASC to the waiting rows.
        const int L = m.FirstLocationHolding(kCodeMASC);
        if (L >= 0)
            AddReadoutItem(QStringLiteral("MASC"), m.MASCSize(), m.MASCTonnage(), L, table);
        else
            AddWaitingItem(QStringLiteral("MASC"), m.MASCSize(), m.MASCTonnage(), table);
    }
    // The supercharger goes to SuperchargerLoc with no placed check; a location outside 0-7 throws
    // through NewRow.
    if (m.Supercharger())
        AddReadoutItem(QStringLiteral("Supercharger"), 1, m.SuperchargerTonnage(), m.SuperchargerLoc(),
                       table);
    // The targeting computer's size serves as both its slot count and its tonnage; with no slot
    // and a size of 0 nothing is listed.
    if (gIsTargetingComputer(m.TargSysType())) {
        const int L = m.FindTC();
        if (L >= 0)
            AddReadoutItem(QStringLiteral("Targeting Computer"), m.TCSize(), m.TCSize(), L, table);
        else if (m.TCSize() > 0)
            AddWaitingItem(QStringLiteral("Targeting Computer"), m.TCSize(), m.TCSize(), table);
    }
    // TSM rows weigh nothing; more placed slots than kTSMSlots make rest negative and add no
    // waiting row.
    if (m.TSM()) {
        int placed = 0;
        for (int L = 0; L < kCritLocationCount; ++L) {
            const int t = ws.Slots(L).GetItemTypeCritCount(kCodeTSM);
            placed += t;
            if (t > 0) AddReadoutItem(QStringLiteral("TSM"), qint16(t), 0, L, table);
        }
        const int rest = kTSMSlots - placed;
        if (rest > 0) AddWaitingItem(QStringLiteral("TSM"), rest, 0, table);
    }
}
}  // namespace

void ReadoutEquipmentTable::Reset() {
    // Each list gets exactly one empty row, the placeholder that NewRow fills first, and the
    // waiting rows are dropped.
    for (std::vector<ReadoutItem>& list : lists) list.assign(1, ReadoutItem());
    waiting.clear();
}

bool ReadoutEquipmentTable::IsEmpty(int location) const {
    // lists.at throws std::out_of_range for a location outside 0-7.
    const std::vector<ReadoutItem>& list = lists.at(std::size_t(location));
    return list.empty() || list.front().Name.isEmpty();
}

void AddReadoutItem(const QString& name, qint16 crits, double tonnage, int location,
                    ReadoutEquipmentTable& table) {
    ReadoutItem& row = NewRow(table, location);
    row.Name = name;
    row.Crits = crits;
    row.Tonnage = tonnage;
}

bool BuildEquipmentTable(const DesignWorkspace& workspace, ReadoutEquipmentTable& table, QString* error) {
    // Weapons are added and sorted before the equipment rows, so the sort never moves an equipment
    // row among the weapons; after an exception the table stays partly filled.
    table.Reset();
    try {
        AddWeaponRows(workspace, table);
        for (std::vector<ReadoutItem>& list : table.lists) SortList(list);
        SortList(table.waiting);
        AddEquipmentRows(workspace, table);
    } catch (const std::exception& e) {
        // The exception text is turned into a QString as local 8-bit text.
        if (error) *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

void ForEachReadoutRow(const ReadoutEquipmentTable& table, qint16 moveType,
                       const std::function<void(const ReadoutItem& row, const QString& location)>& visit) {
    for (int L = 0; L < ReadoutEquipmentTable::kLocations; ++L) {
        // A list holding only its placeholder row is skipped; otherwise a row's own LocationText
        // comes before the list's location code.
        if (table.IsEmpty(L)) continue;
        for (const ReadoutItem& row : table.lists[std::size_t(L)])
            visit(row, row.LocationText.isEmpty() ? gGetLocationCode(qint16(L), moveType) : row.LocationText);
    }
    for (const ReadoutItem& row : table.waiting) visit(row, kWaitingLocationCode);
}
