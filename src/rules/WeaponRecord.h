#pragma once
// One weapon, piece of equipment or kind of ammunition of the weapons database, in the
// order of its members on disk. The same record sequence is stored inside mech files.
//
// A 16-bit value of -1 (or any negative value where noted) means "not applicable".
// Flags are bool in memory: a stored non-zero value reads as true, except `tclinkable`,
// which is tested against -1 (a stored 1 reads as false); writing always stores -1 or 0. The range members `long` and `short` are C++ keywords and are named
// `long_` and `short_` here.

#include <QString>

#include "common/BinaryRecord.h"

struct WeaponRecord {
    bool artemiscapable = false;      // the launcher can carry Artemis fire control
    qint16 techlevel = 0;             // rules level of the item
    bool explosiveammo = false;       // explosive ammunition (CASE rules)
    qint16 long_ = 0;                 // upper limit of the long bracket; negative: none
    double tonnage = 0.0;             // tons per item
    qint16 heat = 0;                  // heat per firing; negative: none
    qint16 minimum = 0;               // minimum range; negative: none
    bool ultra = false;               // Ultra autocannon
    bool noloweractuators = false;    // OmniMech arm mounting it loses lower arm and hand
    qint16 extreme = 0;               // upper limit of the extreme bracket; negative: none
    DynArray<QString> manufacturers;  // manufacturer names for the history pane
    QString rangetype;                // unit of the range members ("Hex")
    Reserved8 reserved1{};            // kept unchanged
    qint16 crits = 0;                 // critical slots per item; negative: none
    qint16 damage = 0;                // damage per hit in units of `damagetype`
    qint16 minimumrange = 0;          // damage chart: minimum bracket (-1: maxdamage/damage)
    qint16 shortrange = 0;            // damage chart: short bracket
    qint16 mediumrange = 0;           // damage chart: medium bracket
    qint16 longrange = 0;             // damage chart: long bracket
    qint16 type = 0;               // 0 Energy, 1 Ballistic, 2 Missile, 3 Equipment, 4 Ammunition, 5 Artillery
    bool spreadablecrits = false;  // slots may spread over two neighbouring locations
    qint16 spreadtype = 0;         // 0 any neighbour, non-zero: not into the arms
    qint32 cost = 0;               // C-bills per item
    double bv = 0.0;               // Battle Value per item
    QString name;                  // display name; empty: retired, never offered
    QString muxname;               // game-server name
    qint16 shotsperton = 0;        // shots per ton of ammunition; negative: none
    QString ammotypename;          // ammunition type name
    qint16 maxdamage = 0;          // maximum damage; -1: none
    DynArray<qint16> validammo;    // weapon indexes of the ammunition it can use
    bool tclinkable = false;       // can be linked to a targeting computer (stored -1 only)
    bool streak = false;           // Streak launcher
    bool rac = false;              // rotary autocannon
    Reserved8 reserved2{};         // kept unchanged
    QString damagetype;            // unit of `damage`; "-1": none
    qint16 reserved3 = 0;          // kept unchanged
    bool defensivebv = false;      // Battle Value counts on the defensive side
    bool hasmanufacturers = false;   // `manufacturers` holds entries
    qint16 short_ = 0;               // upper limit of the short bracket; negative: none
    qint16 techbase = 0;             // 1 Clan; anything else Inner Sphere
    qint16 chartvalue = 0;           // fixed damage for every chart bracket; -1: none
    qint16 tohitmod = 0;             // the weapon's own to-hit modifier
    Reserved8 reserved4{};           // kept unchanged
    QString ammoshortname;           // short ammunition name
    qint16 artemislaunchertype = 0;  // 0 SRM launchers, 1 LRM launchers
    qint16 medium = 0;               // upper limit of the medium bracket; negative: none
    bool oneshot = false;            // one-shot launcher

    // Disk size with every text and array empty.
    static constexpr int kMinDiskSize = 126;

    bool operator==(const WeaponRecord&) const = default;
};

// Packed record encoding (members in declaration order).
void ReadRecord(BinaryReader& reader, WeaponRecord& record);
void WriteRecord(BinaryWriter& writer, const WeaponRecord& record);
