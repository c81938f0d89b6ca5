#pragma once
// The readout's table of weapons and equipment, one list of rows per body location 0-7,
// built from the design and its eight slot grids for the text export and the printout.
//
// Each list holds at least one row; a list whose row 0 has an empty Name holds nothing.
// Within a list the rows made from the weapon list come first, sorted by Name (character
// codes, equal names in weapon-list order), then the equipment rows: physical weapon,
// Artemis IV, Artemis V, CASE, jump jets, MASC, supercharger, targeting computer, TSM.
//
// What the design carries without a place in its slots (a weapon waiting for slots, a MASC
// or targeting computer without a slot, jump jets and TSM beyond the slots that hold them)
// is listed after the body locations, in the same order, with the location code "U" (as the
// weapon lists mark an unplaced weapon): a readout lists every item.

#include <QString>
#include <array>
#include <functional>
#include <vector>

class DesignWorkspace;

struct ReadoutItem {
    QString Name;
    QString LocationText;  // "RT/CT" for a spread weapon, else empty
    QString CritText;      // "3/2" for a spread weapon, else empty
    qint16 WeaponDbIndex = 0;
    qint16 Crits = 0;
    double Tonnage = 0;

    bool operator==(const ReadoutItem&) const = default;
};

struct ReadoutEquipmentTable {
    static constexpr int kLocations = 8;
    std::array<std::vector<ReadoutItem>, kLocations> lists;
    // The rows of what waits for slots; empty when nothing waits.
    std::vector<ReadoutItem> waiting;

    // Every list back to its single empty row.
    void Reset();
    // True when the list of the location holds no row.
    bool IsEmpty(int location) const;
};

// Appends a row (name, crits, tonnage) to the list of the location: the first item of a
// list lands in row 0, each later one in a new last row. A location outside 0-7 throws
// std::out_of_range.
void AddReadoutItem(const QString& name, qint16 crits, double tonnage, int location,
                    ReadoutEquipmentTable& table);

// The location code of the rows of what waits for slots.
inline const QString kWaitingLocationCode = QStringLiteral("U");

// Resets and fills the table from the workspace's design and grids. A weapon that is not
// placed (or has no location) is a row of the waiting items. A placed weapon whose location
// lies outside 0-7 (or another failure) ends the filling there: the result is false and
// *error names the failure; a reader then writes nothing.
bool BuildEquipmentTable(const DesignWorkspace& workspace, ReadoutEquipmentTable& table,
                         QString* error = nullptr);

// Every row of the table in the readers' order, the body locations 0-7 and then the waiting
// items, with the location text a reader writes: a spread weapon's own text, else the code
// of the list's body location (moveType names a quad's legs), else kWaitingLocationCode.
void ForEachReadoutRow(const ReadoutEquipmentTable& table, qint16 moveType,
                       const std::function<void(const ReadoutItem& row, const QString& location)>& visit);
