#pragma once
// The readout's table of weapons and equipment, one list of rows per body location 0-7,
// built from the design and its eight slot grids for the text export and the printout.
//
// Each list holds at least one row; a list whose row 0 has an empty Name holds nothing.
// Within a list the rows made from the weapon list come first, sorted by Name (character
// codes, equal names in weapon-list order), then the equipment rows: physical weapon,
// Artemis IV, Artemis V, CASE, jump jets, MASC, supercharger, targeting computer, TSM.

#include <QString>
#include <array>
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

// Resets and fills the table from the workspace's design and grids. A weapon-list entry
// without a body location 0-7 (or another failure) ends the filling there: the rows made so
// far stay, the result is false and *error names the failure.
bool BuildEquipmentTable(const DesignWorkspace& workspace, ReadoutEquipmentTable& table,
                         QString* error = nullptr);
