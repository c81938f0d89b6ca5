/*
 * Gives the number of critical slots per body location, reads and writes a critical slot record
 * field by field, and builds the refusal messages of the mech file readers. ReadRecord and
 * WriteRecord must keep the same field order, because the record carries no tags: changing one
 * without the other shifts every later value in the file. MechFileTotalSlotCount adds up
 * MechFileSlotCount, so it follows whatever LocationSlots reports.
 */
#include "files/MechFileFormat.h"

#include "design/LocationSlots.h"

int MechFileSlotCount(int location) {
    // A location outside 0..kCritLocationCount-1 counts no slots and never reaches LocationSlots,
    // so a bad location taken from a file gives 0.
    if (location < 0 || location >= kCritLocationCount) return 0;
    return LocationSlots::SlotCountOf(location);
}

int MechFileTotalSlotCount() {
    int total = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc) total += MechFileSlotCount(loc);
    return total;
}

void ReadRecord(BinaryReader& reader, CritSlotRecord& record) {
    reader.read(record.Text);
    reader.read(record.Index);
    reader.read(record.Location);
    reader.read(record.IsWeapon);
    reader.read(record.IsSpecial);
    reader.read(record.IsLocked);
    reader.read(record.IsActive);
    reader.read(record.IsArmored);
    reader.read(record.IsBaseArmored);
    reader.read(record.IsRearMounted);
    reader.read(record.IsSpread);
    reader.read(record.IsTurretMounted);
    reader.read(record.ItemID);
    reader.read(record.ItemIndex);
}

void WriteRecord(BinaryWriter& writer, const CritSlotRecord& record) {
    writer.write(record.Text);
    writer.write(record.Index);
    writer.write(record.Location);
    writer.write(record.IsWeapon);
    writer.write(record.IsSpecial);
    writer.write(record.IsLocked);
    writer.write(record.IsActive);
    writer.write(record.IsArmored);
    writer.write(record.IsBaseArmored);
    writer.write(record.IsRearMounted);
    writer.write(record.IsSpread);
    writer.write(record.IsTurretMounted);
    writer.write(record.ItemID);
    writer.write(record.ItemIndex);
}

QString MechHeaderRefusalText() {
    return QStringLiteral(
        "This mech file has an incorrect header. The file is either not a Quorvalindrex mech or the "
        "file is corrupt. It will not be opened.");
}

QString MechVersionRefusalText(qint16 version) {
    // The arguments fill %1 and %2 in call order. Example: a file of version 3 reads "a version of
    // 2 but this mech has a version of 3".
    return QStringLiteral(
               "This mech file does not have the correct version number. This executable can only open "
               "mechs with a version of %1 but this mech has a version of %2. This mech will not be opened.")
        .arg(kMechFileVersion)
        .arg(version);
}

QString MechDamagedText(const QString& detail) {
    // The detail is placed before the closing period, so it should not end with a period of its
    // own.
    return QStringLiteral("This mech file is damaged and will not be opened: %1.").arg(detail);
}
