#pragma once
// Writing a design as a version-2 mech file into memory.
//
// The design's slot layout, the OmniMech base chassis and the configurations come from the
// design itself. The writer compacts the design's weapon list (free entries removed)
// and changes nothing else. It stores no configuration itself: the caller stores the live
// configuration first (SaveMech does).
//
// A store that is missing, a slot array entry that holds no slot, or a value the encoding
// cannot hold throws MechWriteError; nothing is written to disk here.

#include <stdexcept>

#include "common/BinaryRecord.h"
#include "design/CritSlotRecord.h"

class Mech;
class CriticalSlot;

class MechWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends the whole file to writer.
void WriteMechFile(Mech& mech, BinaryWriter& writer);
