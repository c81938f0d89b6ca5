#pragma once
// Mech and history files written byte by byte from the layouts, for the reader tests.
// Marks name the counts and lengths so that tests can cut or inflate them.

#include <array>

#include "FilesFixture.h"

struct V2PlainOptions {
    qint16 weaponFormat = 3;      // 3, or 2/0 for the older weapon records
    qint16 extraDefinitions = 0;  // extra weapon definitions to step over
    QByteArray header = "Quorvalindrex Mech";
    qint16 version = 2;
};

// A 50-ton biped (not an OmniMech) with two weapons, history texts and manufacturers, and
// every slot of the eight locations, in exactly the form our writer produces for it.
Bytes BuildV2Plain(const V2PlainOptions& options = {});

// A locked OmniMech with base chassis and two configurations ("Prime" current, "Alt A").
Bytes BuildV2Omni();

// A version-1 locked OmniMech (old movement type 3) naming a separate history file, with
// the retired weapon number 116 and configurations "Prime" and "Alt". Its base chassis
// stores every slot of each location, or the counts given (a design whose slots are
// limited stores fewer).
Bytes BuildV1Omni(const QByteArray& historyFile, const std::array<int, 8>* baseSlots = nullptr);

// A version-1 land-air mech (old movement type 2), no OmniMech block.
Bytes BuildV1Plain(qint16 oldMoveType = 2);

// A history file: 13 texts ("Text 0".."Text 12") and one manufacturer for each given index.
Bytes BuildHistoryFile(std::initializer_list<qint16> manufacturerIndexes, qint16 version = 2,
                       const QByteArray& header = "Quorvalindrex History File");
