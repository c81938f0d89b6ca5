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

#include "common/BinaryRecord.h"
#include "design/MechFields.h"
#include "files/MechFileFormat.h"

struct MechFileContent {
    // A new design's values with everything the file holds read in.
    MechFields fields;
    // The saved slots of the design (the current configuration), captions rebuilt, in
    // file order.
    QList<CritSlotRecord> designSlots;
};

// The body of a version-2 file; the reader stands right after the version number.
void ParseMechBodyV2(BinaryReader& reader, MechFileContent& content);
// Checks a whole version-2 body as ParseMechBodyV2 does, failing on exactly the bodies that
// it fails on, and fills only what a search row shows: the names, the design values, the
// weapon list and the configuration names. No slot, caption, history text or configuration
// store is made, and nothing is shown (no caption is looked up), so that it may run on any
// thread. The reader stands right after the version number.
void CheckMechBodyV2(BinaryReader& reader, MechFields& fields);
// The front of a version-2 body, read as ParseMechBodyV2 reads it, and nothing after it:
// what a search tests (the design values, the modification, the weapon list). The names and
// history texts are passed over undecoded and stay as they were in `fields`. The reader
// stands right after the version number; when it fails, the full parse fails on the same
// bytes.
void ParseMechSearchValuesV2(BinaryReader& reader, MechFields& fields);
// The body of a version-1 file; the reader stands right after the version number. Weapon
// indexes are renumbered (116 -> 115) and the weapons get the database's shots per ton.
void ParseMechBodyV1(BinaryReader& reader, MechFileContent& content);

// The text with leading and trailing blanks (0x20 only) removed.
QString TrimBlanks(const QString& text);
