/*
 * Builds mech and history files byte by byte through Bytes, in the field order of each layout, for
 * the reader tests. A few small writers are shared by the four mech builders: a slot record, the
 * design values, a history block, a version-2 weapon record and the OmniMech base chassis. The
 * builders differ in which blocks they include. Version 1 has no extra-definition count, history
 * block or weapon-format word, and names a history file instead. The OmniMech builders append a
 * base chassis and blocks for each configuration. Marks are placed as values are written, and
 * because a name keeps its first offset, a prefix used twice points at its first value.
 */
#include "MechFixtures.h"

namespace {

// One slot record's contents. The defaults (empty text, every flag false, item ID "-1", item index
// -1) are what every unlisted slot of these fixtures holds.
struct SlotSpec {
    QByteArray text;
    bool weapon = false, special = false, locked = false, active = false, armored = false,
         baseArmored = false, rear = false, spread = false, turret = false;
    QByteArray itemID = "-1";
    qint16 itemIndex = -1;
};

// Stored order: caption text, slot index, location, nine flags, item ID text, item index. Marks
// are placed only when a prefix is given, so most slots of a full listing stay unnamed.
void WriteSlot(Bytes& b, const SlotSpec& s, qint16 index, qint16 location,
               const std::string& markPrefix = {}) {
    if (!markPrefix.empty()) b.mark(markPrefix + ".text.len");
    b.text(s.text);
    if (!markPrefix.empty()) b.mark(markPrefix + ".index");
    b.i16(index);
    if (!markPrefix.empty()) b.mark(markPrefix + ".location");
    b.i16(location);
    // The flags follow the order of the SlotSpec fields, each a 16-bit word written as -1 for true
    // and 0 for false.
    b.flag(s.weapon).flag(s.special).flag(s.locked).flag(s.active).flag(s.armored).flag(s.baseArmored);
    b.flag(s.rear).flag(s.spread).flag(s.turret);
    if (!markPrefix.empty()) b.mark(markPrefix + ".itemid.len");
    b.text(s.itemID);
    if (!markPrefix.empty()) b.mark(markPrefix + ".itemindex");
    b.i16(s.itemIndex);
}

// The design values of both versions (version 1 lacks five of them).
void WriteDesignValues(Bytes& b, bool v1, qint16 moveType, qint16 mechMod, bool omniLocked) {
    // The five values absent from version 1 are each guarded by !v1 below: the power-amplifier
    // double, the head turret flag, the third double after the turrets, and the modification word
    // with its flag.
    b.i16(50).f64(49.5).f64(0.5);
    b.i16(4).i16(6).i16(8).i16(0);                   // walking, running, sprinting, jumping
    // BuildV2Plain and BuildV2Omni pass move type 0, BuildV1Omni passes 3, and BuildV1Plain passes
    // 2 by default. The mark lets a test replace the word with WithInt16.
    b.i16(0).i16(1).mark("movetype").i16(moveType);  // tech base, level, move type
    b.i16(1).i16(0).i16(0).i16(0);                   // engine, cockpit, targeting, armor
    b.i16(1).i16(1).i16(0).i16(0);                   // structure, heat sinks, gyro, jump jets
    b.i16(7).i16(-3);                                // spare words
    b.flag(false).flag(false).flag(false).flag(false);
    b.i16(0).i16(0).i16(10).i16(12);  // TC size, MASC size, HS in engine, HS count
    b.flag(true);                     // limit crits
    b.i16(6).mark("physical").i16(0);  // supercharger location, physical type
    b.flag(false).flag(false);
    b.i16(160).i16(9).i16(25).i16(23);  // armor points, free, max heat, weapon heat
    b.i32(4500000).i16(1000).i16(200);  // cost, BV, engine rating
    // Sixteen doubles written in this fixed order, 128 bytes in all.
    const double tons[16] = {4.5, 3.0, 0.0,  12.0, 10.0, 2.5, 0.0, 2.0,
                             2.0, 0.0, 0.25, 0.5,  0.0,  0.0, 0.0, 1.5};
    for (double t : tons) b.f64(t);
    if (!v1) b.f64(0.75);  // power amplifiers
    // The mark sits on the flag word itself. Both OmniMech builders pass true and both plain
    // builders pass false.
    b.mark("omnilocked").flag(omniLocked);
    b.i16(0).i16(1).f64(1.0);  // Artemis SRM, LRM, Artemis tonnage
    b.flag(true).flag(false);  // LT, RT turret
    if (!v1) b.flag(false);    // head turret
    b.f64(0.5).f64(0.0);
    if (!v1) b.f64(0.0);
    b.flag(false).flag(false);                            // armless, fractional
    // BuildV2Omni passes modification 2 and BuildV2Plain passes 0.
    if (!v1) b.mark("mechmod").i16(mechMod).flag(false);  // modification, patchwork hardened
}

// Texts "<stem> <i>", empty where i % gap == 1 (and all empty for an empty stem).
void WriteHistory(Bytes& b, const std::string& prefix, const QByteArray& stem,
                  std::initializer_list<std::pair<qint16, QByteArray>> manufacturers, int gap = 4) {
    // With the default gap of 4 and stem "Maker", texts 1, 5 and 9 are empty and text 2 reads
    // "Maker 2". An empty stem leaves all thirteen empty.
    for (int i = 0; i < 13; ++i) {
        if (i == 0) b.mark(prefix + ".text0.len");
        b.text(stem.isEmpty() || i % gap == 1 ? QByteArray() : stem + " " + QByteArray::number(i));
    }
    b.mark(prefix + ".manu.dims");
    // Without manufacturers the block is a single dimension-count word of 0, with no count or
    // bound after it.
    if (manufacturers.size() == 0) {
        b.i16(0);
        return;
    }
    b.i16(1);
    b.mark(prefix + ".manu.count");
    // Element count and lower bound 0 as 32-bit values. Each entry is then its index word, the
    // word 7 and the name text.
    b.i32(qint32(manufacturers.size())).i32(0);
    for (const auto& [index, name] : manufacturers) {
        b.i16(index).i16(7);
        b.mark(prefix + ".manu.text.len");
        b.text(name);
    }
}

// Thirty-two bytes counting 1 to 32, none of them zero. They take the place of the all-zero
// reserved block when a record passes reserved true.
QByteArray Reserved32() {
    QByteArray r;
    for (int i = 0; i < 32; ++i) r.append(char(i + 1));
    return r;
}

// Layout: index, id, a one-dimension location list, start slot, five flags with allocated third,
// manufacturer text. Only format 3 adds the shots word and the 32 reserved bytes, so formats 2 and
// 0 end after the manufacturer and ignore shots.
void WriteWeaponV2(Bytes& b, qint16 format, qint16 index, qint16 id, std::initializer_list<qint16> locations,
                   qint16 start, bool allocated, const QByteArray& manufacturer, qint16 shots,
                   const std::string& prefix, bool reserved) {
    b.mark(prefix + ".index").i16(index);
    b.mark(prefix + ".id").i16(id);
    b.mark(prefix + ".loc.dims");
    b.i16(1);
    b.mark(prefix + ".loc.count");
    b.i32(qint32(locations.size())).i32(0);
    for (qint16 l : locations) b.i16(l);
    b.i16(start).flag(false).flag(false).flag(allocated).flag(false).flag(false);
    b.mark(prefix + ".manu.len");
    b.text(manufacturer);
    if (format == 3) {
        b.i16(shots);
        b.raw(reserved ? Reserved32() : QByteArray(32, '\0'));
    }
}

// The laser at location 5, slot 3 carries item ID "0", the id of weapon w0, whose location list is
// {5} and start slot is 3. Every place not listed here gets the default empty slot.
SlotSpec PlainSlot(int loc, int idx) {
    SlotSpec s;
    if (loc == 0 && idx == 0) {
        s.text = "Shoulder";
        s.locked = s.active = true;
    } else if (loc == 1 && idx == 0) {
        s.active = s.armored = s.baseArmored = true;
        s.itemID = "cHS0";
        s.itemIndex = 1004;
    } else if (loc == 4 && idx == 0) {
        s.active = s.spread = true;
        s.itemID = "cA-IVL0";
        s.itemIndex = 1015;
    } else if (loc == 5 && idx == 3) {
        s.weapon = s.active = s.rear = true;
        s.itemID = "0";
        s.itemIndex = kLaser;
    } else if (loc == 6 && idx < 3) {
        s.locked = s.active = true;
        s.itemID = "cEng0";
        s.itemIndex = 1011;
    } else if (loc == 6 && idx == 3) {
        s.text = "CASE";
        s.active = s.turret = s.special = true;
        s.itemID = "cCASE0";
    } else if (loc == 7 && idx == 0) {
        s.text = "Life Support";
        s.locked = s.active = true;
    }
    return s;
}

// Locations 2, 3 and 7 hold 6 slots and the other five hold 12, so the eight locations total 5
// times 12 plus 3 times 6, or 78 slots.
int SlotsOf(int loc) { return (loc == 2 || loc == 3 || loc == 7) ? 6 : 12; }

}  // namespace

Bytes BuildV2Plain(const V2PlainOptions& o) {
    Bytes b;
    b.fixed(o.header, 25);
    // The extra-definition count also drives the loop below, so the written count matches the
    // records unless a test replaces it at its mark.
    b.mark("version").i16(o.version);
    b.mark("extra.count").i16(o.extraDefinitions);
    for (int i = 0; i < o.extraDefinitions; ++i) {
        // Each extra definition is a word numbered from 200 upward, followed by a full stored
        // record.
        b.i16(qint16(200 + i));
        BinaryWriter w;  // a database record in its stored form (the record codec is the database's)
        WeaponRecord r;
        r.name = QStringLiteral("Extra %1").arg(i);
        WriteRecord(w, r);
        b.raw(w.data());
    }
    b.mark("name.len").text("Tester");
    b.mark("model.len").text("TST-1A");
    b.mark("config.len").text("");
    b.mark("values");
    WriteDesignValues(b, false, 0, 0, false);
    b.mark("history");
    WriteHistory(b, "hist", "Maker", {{kLaser, "Ostrell"}, {kAutocannon, "Vastorine"}});
    for (int i = 0; i < 5; ++i) b.i16(0);
    // The format word sits between five and fourteen zero words. Passed on to WriteWeaponV2, it
    // decides whether the weapon records below carry shots and reserved bytes.
    b.mark("format").i16(o.weaponFormat);
    for (int i = 0; i < 14; ++i) b.i16(0);
    for (int i = 0; i < 11; ++i) b.i16(0);            // patchwork
    b.flag(true).flag(true).flag(true).flag(true);    // left arm
    b.flag(true).flag(true).flag(false).flag(false);  // right arm
    // Last index 1 means two records follow. w0 is allocated to location 5 and carries the nonzero
    // reserved bytes; w1 is unallocated, with location -1 and start -1.
    b.mark("weapons.last").i16(1);
    WriteWeaponV2(b, o.weaponFormat, kLaser, 0, {5}, 3, true, "Ostrell", -1, "w0", true);
    WriteWeaponV2(b, o.weaponFormat, kAutocannon, 1, {-1}, -1, false, "", 0, "w1", false);
    for (int i = 0; i < 11; ++i) b.i16(qint16(10 + i));  // armor
    // 77 is the last index of the 78 slots written below, which cover every slot of every
    // location. Only location 0, slot 0 gets the "slot0" marks.
    b.mark("slots.last").i16(77);
    for (int loc = 0; loc < 8; ++loc)
        for (int idx = 0; idx < SlotsOf(loc); ++idx)
            WriteSlot(b, PlainSlot(loc, idx), qint16(idx), qint16(loc), loc == 0 && idx == 0 ? "slot0" : "");
    b.mark("case");
    // Seven CASE words, one of them 1 and one 2.
    for (qint16 c : {0, 1, 0, 0, 2, 0, 0}) b.i16(c);
    return b;
}

namespace {

// The base chassis slots of the OmniMech fixtures: fixed parts and the base laser locked,
// everything else open pod space.
SlotSpec OmniBaseSlot(int loc, int idx) {
    SlotSpec s;
    if (loc == 7 && idx == 0) {
        s.text = "Life Support";
        s.locked = s.active = true;
    } else if (loc == 6 && idx < 3) {
        s.locked = s.active = true;
        s.itemID = "cEng0";
        s.itemIndex = 1011;
    } else if (loc == 5 && idx == 0) {
        s.weapon = s.locked = s.active = true;
        s.itemID = "1";
        s.itemIndex = kLaser;
    }
    return s;
}

// Location 0, slot 0 takes the base.slot0 marks even when it is also that location's last slot.
// With baseSlots, a location given a count of 0 writes last index -1 and no slot.
void WriteOmniBase(Bytes& b, bool v1, const std::array<int, 8>* baseSlots = nullptr) {
    b.mark("base.weapons.last").i16(0);
    if (v1) {
        // Version-1 weapon layout: index, id, location list, start and five flags, with no
        // manufacturer, shots or reserved bytes.
        b.i16(kLaser).i16(1).list16({5}).i16(0).flag(false).flag(true).flag(true).flag(false).flag(false);
    } else {
        WriteWeaponV2(b, 3, kLaser, 1, {5}, 0, true, "", -1, "base.w0", false);
    }
    b.i16(10).i16(0).i16(0).flag(false).flag(false).i16(0).i16(0).i16(0);
    // Gap 5 leaves texts 1, 6 and 11 empty, and there is no manufacturer.
    if (!v1) WriteHistory(b, "base.hist", "Base", {}, 5);
    for (int i = 0; i < 7; ++i) b.i16(0);
    // Four flag pairs; the second flag of a pair is true only in the first two pairs.
    for (int i = 0; i < 4; ++i) b.flag(true).flag(i < 2);
    for (int loc = 0; loc < 8; ++loc) {
        const int count = baseSlots ? (*baseSlots)[loc] : SlotsOf(loc);
        b.mark("base.slots.last." + std::to_string(loc)).i16(qint16(count - 1));
        for (int idx = 0; idx < count; ++idx)
            WriteSlot(b, OmniBaseSlot(loc, idx), qint16(idx), qint16(loc),
                      loc == 0 && idx == 0       ? "base.slot0"
                      : idx == count - 1 ? "base.lastslot." + std::to_string(loc)
                                                 : "");
    }
}

}  // namespace

Bytes BuildV2Omni() {
    Bytes b;
    // The word after the version is 0, so no extra definitions follow.
    b.fixed("Quorvalindrex Mech", 25).i16(2).i16(0);
    b.text("Omni").text("OMN-1").mark("config.len").text("Prime");
    WriteDesignValues(b, false, 0, 2, true);
    WriteHistory(b, "hist", "", {});  // a locked OmniMech stores its own texts empty
    for (int i = 0; i < 5; ++i) b.i16(0);
    b.i16(3);
    for (int i = 0; i < 14; ++i) b.i16(0);
    for (int i = 0; i < 11; ++i) b.i16(0);
    for (int i = 0; i < 8; ++i) b.flag(true);
    b.mark("weapons.last").i16(1);
    WriteWeaponV2(b, 3, kLaser, 1, {5}, 0, true, "", -1, "w0", false);
    WriteWeaponV2(b, 3, kLauncher, 2, {1}, 4, true, "", -1, "w1", false);
    for (int i = 0; i < 11; ++i) b.i16(5);
    // The current slots are stored sparsely here. Last index 1 means only the life support slot
    // and the launcher slot follow, each with its own index and location.
    b.mark("slots.last").i16(1);
    WriteSlot(b, OmniBaseSlot(7, 0), 0, 7);
    SlotSpec launcher;
    launcher.weapon = launcher.active = true;
    launcher.itemID = "2";
    launcher.itemIndex = kLauncher;
    WriteSlot(b, launcher, 4, 1, "slot0");
    for (int i = 0; i < 7; ++i) b.i16(0);
    WriteOmniBase(b, false);
    // Two names in 25-byte fields. Each configuration then stores, for every location, a last slot
    // index (-1 for none) and its slots, so only location 1 of Prime and location 5 of Alt A carry
    // a slot.
    b.mark("configs.last").i16(1);
    b.fixed("Prime", 25).fixed("Alt A", 25);
    // Prime differs in the left torso (the launcher); Alt A armors the base laser.
    for (int k = 0; k < 2; ++k) {
        for (int loc = 0; loc < 8; ++loc) {
            b.mark("config" + std::to_string(k) + ".slots.last." + std::to_string(loc));
            if (k == 0 && loc == 1) {
                b.i16(0);
                WriteSlot(b, launcher, 4, 1, "config.slot");
            } else if (k == 1 && loc == 5) {
                SlotSpec armored = OmniBaseSlot(5, 0);
                armored.armored = true;
                b.i16(0);
                WriteSlot(b, armored, 0, 5, "config1.baseslot");
            } else {
                b.i16(-1);
            }
        }
    }
    // These lists start with a count (2, then 1), not with a last index as weapons.last does.
    b.mark("config0.weapons.count").i16(2);
    WriteWeaponV2(b, 3, kLaser, 1, {5}, 0, true, "", -1, "cw0", false);
    WriteWeaponV2(b, 3, kLauncher, 2, {1}, 4, true, "", -1, "cw1", false);
    b.mark("config1.weapons.count").i16(1);
    WriteWeaponV2(b, 3, kLaser, 1, {5}, 0, true, "", -1, "cw2", false);
    // From here most values come once per configuration, Prime then Alt A: heat sinks 12 and 14,
    // jump MP 0 and 3.
    b.i16(12).i16(14);                                               // heat sinks
    b.i16(0).i16(3);                                                 // jump MP
    b.i16(0).flag(false).flag(false).i16(2).flag(true).flag(false);  // physical weapons
    b.i16(0).i16(7);                                                 // targeting
    b.i16(1).i16(0).i16(0).i16(2);                                   // Artemis LRM, SRM per configuration
    for (int i = 0; i < 7; ++i) b.i16(i == 1 ? 1 : 0);
    for (int i = 0; i < 7; ++i) b.i16(i == 4 ? 2 : 0);
    // Prime's flag pairs are all true. Alt A's second flag is true only in its first two pairs.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) b.flag(true).flag(k == 0 || i < 2);
    b.i16(1200).i16(1350);        // Battle Value
    b.i32(6000000).i32(6500000);  // cost
    WriteHistory(b, "config0.hist", "Prime", {});
    // The main history above is empty. Prime's texts use stem "Prime", while Alt A keeps empty
    // texts and one manufacturer, for the laser.
    WriteHistory(b, "config1.hist", "", {{kLaser, "Alt Maker"}});
    b.i16(13).i16(3);  // weapon heat
    return b;
}

Bytes BuildV1Omni(const QByteArray& historyFile, const std::array<int, 8>* baseSlots) {
    Bytes b;
    // There is no extra-definition count after the version. The texts are name, model, history
    // file name and configuration, and the design values run straight into the eight actuator
    // flags, with no history block or format word.
    b.fixed("Quorvalindrex Mech", 25).i16(1);
    b.text("Oldtimer").text("OLD-1").mark("historyfile.len").text(historyFile).text("Prime");
    WriteDesignValues(b, true, 3, 0, true);
    for (int i = 0; i < 8; ++i) b.flag(true);
    b.mark("weapons.last").i16(1);
    // The retired number 116 has id 0, location list {1} and start 5; the laser has id 1 at
    // location 5. Both use the old inline layout.
    b.i16(kOldAmmo).i16(0).list16({1}).i16(5).flag(false).flag(false).flag(true).flag(false).flag(false);
    b.i16(kLaser).i16(1).list16({5}).i16(0).flag(false).flag(true).flag(true).flag(false).flag(false);
    for (int i = 0; i < 11; ++i) b.i16(4);
    // Four sparse slots: ammunition at location 1, index 5 (item ID "0", weapon id 0), the locked
    // base laser, and two location-4 slots captioned "stale". The first of those has item ID
    // "cA-IVS3" and the second holds default contents.
    b.mark("slots.last").i16(3);
    SlotSpec ammo;
    ammo.weapon = ammo.active = true;
    ammo.itemID = "0";
    ammo.itemIndex = kOldAmmo;
    WriteSlot(b, ammo, 5, 1);
    WriteSlot(b, OmniBaseSlot(5, 0), 0, 5);
    SlotSpec artemis;
    artemis.text = "stale";
    artemis.active = true;
    artemis.itemID = "cA-IVS3";
    WriteSlot(b, artemis, 1, 4);
    SlotSpec emptied;
    emptied.text = "stale";
    WriteSlot(b, emptied, 2, 4);
    for (int i = 0; i < 7; ++i) b.i16(0);
    // baseSlots passes through, so a test can store fewer base slots per location.
    WriteOmniBase(b, true, baseSlots);
    b.mark("configs.last").i16(1);
    b.fixed("Prime", 25).fixed("Alt", 25);
    for (int k = 0; k < 2; ++k) {
        for (int loc = 0; loc < 8; ++loc) {
            if (k == 0 && loc == 1) {
                b.i16(0);
                WriteSlot(b, ammo, 5, 1);
            } else {
                b.i16(-1);
            }
        }
    }
    b.mark("config0.weapons.count").i16(2);
    b.i16(kOldAmmo).i16(0).list16({1}).i16(5).flag(false).flag(false).flag(true).flag(false).flag(false);
    b.i16(kLaser).i16(1).list16({5}).i16(0).flag(false).flag(true).flag(true).flag(false).flag(false);
    // Alt's list: count 1, the laser alone.
    b.i16(1);
    b.i16(kLaser).i16(1).list16({5}).i16(0).flag(false).flag(true).flag(true).flag(false).flag(false);
    // This configuration tail is shorter than BuildV2Omni's. After these words come only 14 zero
    // words and 16 flags, with no Battle Value, cost, histories or weapon heat.
    b.i16(12).i16(10);
    b.i16(0).i16(2);
    b.i16(0).flag(false).flag(false).i16(0).flag(false).flag(false);
    b.i16(0).i16(0);
    b.i16(0).i16(0).i16(0).i16(0);
    for (int i = 0; i < 14; ++i) b.i16(0);
    for (int i = 0; i < 16; ++i) b.flag(true);
    return b;
}

Bytes BuildV1Plain(qint16 oldMoveType) {
    Bytes b;
    b.fixed("Quorvalindrex Mech", 25).i16(1);
    // Empty history file name and configuration.
    b.text("Hopper").text("HOP-2").text("").text("");
    WriteDesignValues(b, true, oldMoveType, 0, false);
    // All actuator flags are true except the fourth.
    for (int i = 0; i < 8; ++i) b.flag(i != 3);
    // Last index 0: one weapon, the retired number 116, with location list {-1}, start -1 and
    // every flag false.
    b.i16(0);
    b.i16(kOldAmmo).i16(0).list16({-1}).i16(-1).flag(false).flag(false).flag(false).flag(false).flag(false);
    for (int i = 0; i < 11; ++i) b.i16(3);
    // A single slot, life support at location 7.
    b.i16(0);
    WriteSlot(b, OmniBaseSlot(7, 0), 0, 7);
    // The mech is not OmniMech-locked, so the file ends after the CASE words, with no base chassis
    // or configurations.
    for (int i = 0; i < 7; ++i) b.i16(0);
    return b;
}

Bytes BuildHistoryFile(std::initializer_list<qint16> manufacturerIndexes, qint16 version,
                       const QByteArray& header) {
    Bytes b;
    // The header field is 30 bytes here, against 25 in a mech file.
    b.fixed(header, 30);
    b.mark("version").i16(version);
    for (int i = 0; i < 13; ++i) b.text("Text " + QByteArray::number(i));
    if (manufacturerIndexes.size() == 0) {
        b.i16(0);
        return b;
    }
    b.mark("manu.dims").i16(1);
    b.mark("manu.count").i32(qint32(manufacturerIndexes.size())).i32(0);
    // Each entry is its index, a 0 word (where mech files write 7) and the text "Maker <index>".
    for (qint16 index : manufacturerIndexes) b.i16(index).i16(0).text("Maker " + QByteArray::number(index));
    return b;
}
