// Disk forms of the weapon-list entry and the history record (mech file, history file).

#include <cstring>

#include "design/HistoryRecord.h"
#include "design/MountedWeapon.h"

// The disk form is exactly this sequence of fields. WriteRecord must write the same fields in the
// same order, or every later record is misread.
void ReadRecord(BinaryReader& reader, MountedWeapon& weapon) {
    reader.read(weapon.WeaponDbIndex);
    reader.read(weapon.InstanceID);
    reader.readDynArray(weapon.Locations);
    reader.read(weapon.StartCrit);
    reader.read(weapon.RearMounted);
    reader.read(weapon.BaseOmni);
    reader.read(weapon.Allocated);
    reader.read(weapon.TurretMounted);
    reader.read(weapon.Spread);
    reader.read(weapon.Manufacturer);
    reader.read(weapon.AmmoShots);
    reader.read(weapon.Reserved1);
    reader.read(weapon.Reserved2);
    // When the read reports failure, the reserved bytes are zeroed rather than left holding
    // earlier contents.
    if (!reader.readBytesInto(reinterpret_cast<char*>(weapon.ReservedBytes.data()),
                              qsizetype(weapon.ReservedBytes.size())))
        weapon.ReservedBytes.fill(0);
}

// Mirrors ReadRecord field for field, with the reserved bytes written raw at their full array
// size.
void WriteRecord(BinaryWriter& writer, const MountedWeapon& weapon) {
    writer.write(weapon.WeaponDbIndex);
    writer.write(weapon.InstanceID);
    writer.writeDynArray(weapon.Locations);
    writer.write(weapon.StartCrit);
    writer.write(weapon.RearMounted);
    writer.write(weapon.BaseOmni);
    writer.write(weapon.Allocated);
    writer.write(weapon.TurretMounted);
    writer.write(weapon.Spread);
    writer.write(weapon.Manufacturer);
    writer.write(weapon.AmmoShots);
    writer.write(weapon.Reserved1);
    writer.write(weapon.Reserved2);
    writer.writeBytes(reinterpret_cast<const char*>(weapon.ReservedBytes.data()),
                      qsizetype(weapon.ReservedBytes.size()));
}

// The order on disk is database index, reserved value, then manufacturer; WriteRecord below keeps
// the same order.
void ReadRecord(BinaryReader& reader, HistoryWeaponManufacturer& entry) {
    reader.read(entry.WeaponDbIndex);
    reader.read(entry.Reserved);
    reader.read(entry.Manufacturer);
}

void WriteRecord(BinaryWriter& writer, const HistoryWeaponManufacturer& entry) {
    writer.write(entry.WeaponDbIndex);
    writer.write(entry.Reserved);
    writer.write(entry.Manufacturer);
}

// The texts are read as a fixed array and the manufacturer entries as a dynamic array. This order
// must match WriteRecord.
void ReadRecord(BinaryReader& reader, HistoryRecord& record) {
    reader.readFixedArray(record.Texts);
    reader.readDynArray(record.WeaponManufacturers);
}

void WriteRecord(BinaryWriter& writer, const HistoryRecord& record) {
    writer.writeFixedArray(record.Texts);
    writer.writeDynArray(record.WeaponManufacturers);
}
