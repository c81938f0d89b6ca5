#pragma once
// Parsing the body of a mech file (version 2 or 1) into staging values.
//
// The parsers never touch a design or a grid: they fill a copy of a new design's fields and
// a list of the design's saved slots, and check every count, length, index and location
// against what is left in the file and against the tables it points into (weapon indexes
// against the weapons database, slot indexes against the body location's slot count,
// configuration names and weapon instance numbers against their keyed collections). The
// first fault puts the reader into its failed state with a description; the caller then
// refuses the file and drops the staging values.
//
// Slot captions are rebuilt while parsing. A special item number that the vocabulary does
// not know makes gConvertSaveIdxToName show its message (through Services()) and gives an
// empty caption; the parse goes on.

#include <QList>
#include <vector>
#include <memory>
#include <utility>

#include "common/BinaryRecord.h"
#include "design/MechFields.h"
#include "files/MechFileFormat.h"

struct MechFileContent {
    // A new design's values with everything the file holds read in.
    MechFields fields;
    // The saved slots of the design (the current configuration), captions rebuilt, in
    // file order.
    std::vector<CritSlotRecord> designSlots;
};

// The body of a version-2 file; the reader stands right after the version number.
void ParseMechBodyV2(BinaryReader& reader, MechFileContent& content);

// A saved slot record given to a slot (the design's slot or a stored OmniMech slot), every
// field of it; the texts are moved out of a record that is not needed afterwards.
template <typename Slot, typename Record>
void FillSlotFromRecord(Slot& slot, Record&& rec) {
    slot.Text = std::forward<Record>(rec).Text;
    slot.Index = rec.Index;
    slot.IsWeapon = rec.IsWeapon;
    slot.IsSpecial = rec.IsSpecial;
    slot.IsLocked = rec.IsLocked;
    slot.IsActive = rec.IsActive;
    slot.IsArmored = rec.IsArmored;
    slot.IsBaseArmored = rec.IsBaseArmored;
    slot.IsRearMounted = rec.IsRearMounted;
    slot.IsSpread = rec.IsSpread;
    slot.IsTurretMounted = rec.IsTurretMounted;
    slot.ItemID = std::forward<Record>(rec).ItemID;
}

// A saved slot record as a new slot (see FillSlotFromRecord).
template <typename Slot, typename Record>
Slot SlotOfRecord(Record&& rec) {
    Slot slot;
    FillSlotFromRecord(slot, std::forward<Record>(rec));
    return slot;
}
// A search's read of a version-2 body, in two steps on one parse. It checks every count,
// length, index and location as ParseMechBodyV2 does, refusing exactly the bodies that it
// refuses, but keeps only what a search tests and its row shows: the names, the design
// values, the weapon list and the configuration names. No slot, caption, history text or
// configuration store is made and nothing is shown. The reader stands right after the
// version number.
class MechSearchParse {
public:
    MechSearchParse(BinaryReader& reader, MechFields& fields);
    ~MechSearchParse();
    MechSearchParse(const MechSearchParse&) = delete;
    MechSearchParse& operator=(const MechSearchParse&) = delete;

    // The front of the body, up to the end of the weapon list (the names, the design
    // values, the modification, the weapons). False when it does not read: the body is
    // then refused.
    bool ReadFront();
    // The rest of the body, checked, after ReadFront. False when the body is refused.
    bool CheckRest();

private:
    struct Parser;
    BinaryReader& reader_;
    std::unique_ptr<Parser> parser_;
};

// The body of a version-1 file; the reader stands right after the version number. Weapon
// indexes are renumbered (116 -> 115) and the weapons get the database's shots per ton.
void ParseMechBodyV1(BinaryReader& reader, MechFileContent& content);
