#pragma once
// One entry of a design's weapon list, and the hand-over copy through which the rest of
// the program reads and changes single entries.

#include <QString>
#include <QtGlobal>
#include <array>

#include "common/BinaryRecord.h"

struct MountedWeapon {
    // Index of the item in the weapons database; -1 marks a free entry.
    qint16 WeaponDbIndex = -1;
    // Instance number, unique among the used entries of the design; the item's critical
    // slots carry it as decimal text in their item id.
    qint16 InstanceID = 0;
    // Body locations holding the item's slots: the single element -1 while unplaced, one
    // location when placed, two when spread over two locations. Kept as stored (a free
    // entry of a new design holds a never-sized array).
    DynArray<qint16> Locations;
    // First slot in the first location; -1 once the item has been unplaced.
    qint16 StartCrit = 0;
    bool RearMounted = false;
    bool BaseOmni = false;  // belongs to the locked OmniMech base chassis
    bool Allocated = false;
    bool TurretMounted = false;
    bool Spread = false;
    QString Manufacturer;
    qint16 AmmoShots = 0;
    // Carried unchanged through the mech file; nothing interprets them.
    qint16 Reserved1 = 0;
    qint16 Reserved2 = 0;
    std::array<quint8, 28> ReservedBytes{};

    // Disk size with an unsized location array and an empty manufacturer.
    static constexpr int kMinDiskSize = 54;

    bool IsFree() const { return WeaponDbIndex == -1; }
    // The location list becomes the single given location (-1: unplaced).
    void SetSingleLocation(qint16 location) {
        Locations.resize(1);
        Locations.items[0] = location;
    }
    // The first element of the location list; -1 when the list is empty.
    qint16 FirstLocation() const { return Locations.items.isEmpty() ? qint16(-1) : Locations.items.front(); }
    // The entry that a new design and an emptied list hold.
    static MountedWeapon FreeEntry() { return MountedWeapon{}; }
    bool operator==(const MountedWeapon&) const = default;
};

// Packed record encoding of the mech file (members in declaration order).
void ReadRecord(BinaryReader& reader, MountedWeapon& weapon);
void WriteRecord(BinaryWriter& writer, const MountedWeapon& weapon);
