#pragma once
// Version-1 mech files laid out by hand (the program writes no version-1 file): the pieces
// of the layout and a locked OmniMech with two configurations. The fuzz corpus and the
// conversion benchmark write their version-1 files with them.

#include <QByteArray>
#include <QString>

#include "common/BinaryRecord.h"

namespace v1mech {

// A slot record: caption, slot, location, the nine flags (weapon, -, locked, active, -, -,
// rear, spread, -), item id and item index.
inline void Slot(BinaryWriter& w, const QString& text, qint16 index, qint16 loc, bool weapon, bool locked,
                 bool active, const QString& itemID, qint16 itemIndex, bool rear = false,
                 bool spread = false) {
    w.writeText(text);
    w.writeInt16(index);
    w.writeInt16(loc);
    for (bool flag : {weapon, false, locked, active, false, false, rear, spread, false}) w.writeFlag(flag);
    w.writeText(itemID);
    w.writeInt16(itemIndex);
}

// A weapon-list entry: database index, instance number, the one location, its first slot.
inline void Weapon(BinaryWriter& w, qint16 index, qint16 id, qint16 loc, qint16 start, bool rear = false) {
    w.writeInt16(index);
    w.writeInt16(id);
    w.writeInt16(1);  // a list of one location
    w.writeInt32(1);
    w.writeInt32(0);
    w.writeInt16(loc);
    w.writeInt16(start);
    for (bool flag : {rear, false, loc >= 0, false, false}) w.writeFlag(flag);
}

// The part of a 50-ton, rules-level-1 file before the weapon list: header, names, the
// design values, the base-chassis block and the actuators.
inline void Head(BinaryWriter& w, const QString& name, const QString& model, const QString& history,
                 const QString& config, qint16 oldMoveType, bool locked) {
    w.writeHeader(QStringLiteral("Quorvalindrex Mech"), 25, 1);
    for (const QString& t : {name, model, history, config}) w.writeText(t);
    w.writeInt16(50);
    w.writeDouble(49.5);
    w.writeDouble(0.5);
    // walking, running, sprinting, jumping, tech base, level, old move type, engine .. spare
    for (qint16 v : {4, 6, 8, 0, 0, 1}) w.writeInt16(v);
    w.writeInt16(oldMoveType);
    for (int i = 0; i < 10; ++i) w.writeInt16(0);
    for (int i = 0; i < 4; ++i) w.writeFlag(false);   // TSM, MASC, supercharger, NSS
    for (qint16 v : {0, 0, 10, 10}) w.writeInt16(v);  // TC size, MASC size, HS in engine, HS count
    w.writeFlag(false);                               // limit crits
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeFlag(false);
    w.writeFlag(false);
    for (qint16 v : {0, 0, 0, 0}) w.writeInt16(v);
    w.writeInt32(0);
    w.writeInt16(0);
    w.writeInt16(200);
    for (int i = 0; i < 16; ++i) w.writeDouble(0.0);
    w.writeFlag(locked);  // base chassis locked
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeDouble(0.0);
    w.writeFlag(false);  // turrets
    w.writeFlag(false);
    w.writeDouble(0.0);
    w.writeDouble(0.0);
    w.writeFlag(false);                             // armless
    w.writeFlag(false);                             // fractional accounting
    for (int i = 0; i < 8; ++i) w.writeFlag(true);  // actuators
}

// A locked OmniMech (old movement type 3) with the configurations "Prime" and "Alt": a
// rear medium laser on the base chassis, the retired ammunition number in Prime.
inline QByteArray OmniSample(const QString& name, const QString& model, const QString& history) {
    BinaryWriter w;
    Head(w, name, model, history, QStringLiteral("Prime"), 3, true);
    const QString none = QStringLiteral("-1");
    w.writeInt16(1);
    Weapon(w, 116, 0, 1, 0);
    Weapon(w, 1, 1, 5, 2, true);
    for (int i = 0; i < 11; ++i) w.writeInt16(4);
    w.writeInt16(1);
    Slot(w, QString(), 2, 5, true, false, true, QStringLiteral("1"), 1, true);
    Slot(w, QStringLiteral("x"), 1, 4, false, false, true, QStringLiteral("cA-IVS2"), -1, false, true);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    w.writeInt16(0);
    Weapon(w, 1, 1, 5, 2);
    for (qint16 v : {10, 0, 0}) w.writeInt16(v);
    w.writeFlag(false);
    w.writeFlag(false);
    for (qint16 v : {0, 0, 0}) w.writeInt16(v);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    for (int i = 0; i < 8; ++i) w.writeFlag(true);
    for (int loc = 0; loc < 8; ++loc) {
        const int count = (loc == 2 || loc == 3 || loc == 7) ? 6 : 12;
        w.writeInt16(qint16(count - 1));
        for (int i = 0; i < count; ++i) {
            if (loc == 5 && i == 2)
                Slot(w, QString(), qint16(i), qint16(loc), true, true, true, QStringLiteral("1"), 1);
            else
                Slot(w, QString(), qint16(i), qint16(loc), false, false, false, none, -1);
        }
    }
    w.writeInt16(1);
    w.writeFixedText(QStringLiteral("Prime"), 25);
    w.writeFixedText(QStringLiteral("Alt"), 25);
    for (int k = 0; k < 2; ++k)
        for (int loc = 0; loc < 8; ++loc) {
            if (k == 0 && loc == 1) {
                w.writeInt16(0);
                Slot(w, QString(), 0, 1, true, false, true, QStringLiteral("0"), 116, false, true);
            } else {
                w.writeInt16(-1);
            }
        }
    w.writeInt16(2);
    Weapon(w, 116, 0, 1, 0);
    Weapon(w, 1, 1, 5, 2);
    w.writeInt16(1);
    Weapon(w, 1, 1, 5, 2);
    for (int k = 0; k < 2; ++k) w.writeInt16(10);
    for (int k = 0; k < 2; ++k) w.writeInt16(0);
    for (int k = 0; k < 2; ++k) {
        w.writeInt16(0);
        w.writeFlag(false);
        w.writeFlag(false);
    }
    for (int k = 0; k < 2; ++k) w.writeInt16(0);
    for (int k = 0; k < 4; ++k) w.writeInt16(0);
    for (int k = 0; k < 14; ++k) w.writeInt16(0);
    for (int k = 0; k < 16; ++k) w.writeFlag(true);
    return w.data();
}

}  // namespace v1mech
