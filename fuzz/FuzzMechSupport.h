#pragma once
// Shared pieces of the mech and history file fuzz targets: a small weapons table, valid
// sample files to start from, and the variants of a sample that one fuzz input makes.
//
// Random bytes rarely get past a header and a few counts, so each input is also applied to
// a valid sample file: the first two bytes choose an offset, the rest overwrite the sample
// from there, and the sample is also cut at that offset.

#include <QByteArray>
#include <vector>

#include "common/BinaryRecord.h"
#include "editor/DesignEditor.h"
#include "design/MechCritLocation.h"
#include "files/MechFileIO.h"
#include "rules/WeaponDatabase.h"

namespace fuzzmech {

inline void InstallWeapons() {
    if (!gWeapons.empty()) return;
    gWeapons.resize(120);
    for (size_t i = 1; i < gWeapons.size(); ++i) {
        WeaponRecord& r = gWeapons[i];
        r.name = QStringLiteral("Item %1").arg(i);
        r.type = qint16(i % 5);
        r.tonnage = 1.0 + double(i % 7);
        r.heat = qint16(i % 4);
        r.crits = qint16(1 + i % 3);
        r.shotsperton = r.type == 4 ? qint16(10) : qint16(-1);
        r.techbase = qint16(i % 2);
    }
}

// A locked OmniMech with two configurations, written by the program's own writer.
inline QByteArray SampleV2() {
    DesignEditor ws;
    Mech& m = ws.CurrentMech();
    m.SetTechBase(0);
    m.SetTechLevel(2);
    m.SetTonnage(75);
    m.SetWalking(4);
    m.SetMechName(QStringLiteral("Sample"));
    m.SetMechMod(2);
    ws.CritLocation(7).AddCrit(QStringLiteral("Life Support"), 0, false, false, true, true, false,
                               QStringLiteral("-1"));
    ws.CritLocation(6).AddCrit(QString(), 0, false, true, true, true, false, QStringLiteral("cEng0"));
    qint16 id = 0;
    m.AddWeapon(1, true, id);
    m.AlterWeapon(id, 5, 2, true);
    ws.CritLocation(5).AddCrit(QStringLiteral("Item 1"), 2, true, false, false, true, false,
                               QString::number(id));
    m.SetHistoryData(0, QStringLiteral("Maker"));
    m.LockBaseOmni();
    m.AddNewVariant(QStringLiteral("Prime"));
    m.SetInitialOmniConfig(QStringLiteral("Prime"));
    m.AddNewVariant(QStringLiteral("Alt"));
    m.AddWeapon(4, true, id);
    m.AlterWeapon(id, 1, 0, true);
    ws.CritLocation(1).AddCrit(QStringLiteral("Item 4"), 0, true, false, false, true, true,
                               QString::number(id));
    m.SaveCurrentConfig();
    QByteArray out;
    ErrorInfo failure;
    BuildMechData(m, out, failure);
    return out;
}

// A version-1 locked OmniMech (old movement type 3) with two configurations, laid out by
// hand (the program writes no version-1 file).
inline QByteArray SampleV1() {
    BinaryWriter w;
    auto slot = [&w](const char* text, qint16 index, qint16 loc, bool weapon, bool locked, bool active,
                     const char* itemID, qint16 itemIndex) {
        w.writeText(QString::fromLatin1(text));
        w.writeInt16(index);
        w.writeInt16(loc);
        for (bool flag : {weapon, false, locked, active, false, false, false, false, false})
            w.writeFlag(flag);
        w.writeText(QString::fromLatin1(itemID));
        w.writeInt16(itemIndex);
    };
    auto weapon = [&w](qint16 index, qint16 id, qint16 loc, qint16 start) {
        w.writeInt16(index);
        w.writeInt16(id);
        w.writeInt16(1);
        w.writeInt32(1);
        w.writeInt32(0);
        w.writeInt16(loc);
        w.writeInt16(start);
        for (bool flag : {false, false, loc >= 0, false, false}) w.writeFlag(flag);
    };
    w.writeHeader(QStringLiteral("Quorvalindrex Mech"), 25, 1);
    for (const char* t : {"Old", "OLD-1", ".\\Hist.hst", "Prime"}) w.writeText(QString::fromLatin1(t));
    w.writeInt16(50);
    w.writeDouble(49.5);
    w.writeDouble(0.5);
    for (qint16 v : {4, 6, 8, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) w.writeInt16(v);
    for (int i = 0; i < 4; ++i) w.writeFlag(false);
    for (qint16 v : {0, 0, 10, 10}) w.writeInt16(v);
    w.writeFlag(false);
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeFlag(false);
    w.writeFlag(false);
    for (qint16 v : {0, 0, 0, 0}) w.writeInt16(v);
    w.writeInt32(0);
    w.writeInt16(0);
    w.writeInt16(200);
    for (int i = 0; i < 16; ++i) w.writeDouble(0.0);
    w.writeFlag(true);  // base chassis locked
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeDouble(0.0);
    w.writeFlag(false);
    w.writeFlag(false);
    w.writeDouble(0.0);
    w.writeDouble(0.0);
    w.writeFlag(false);
    w.writeFlag(false);
    for (int i = 0; i < 8; ++i) w.writeFlag(true);
    w.writeInt16(1);
    weapon(116, 0, 1, 0);
    weapon(1, 1, 5, 2);
    for (int i = 0; i < 11; ++i) w.writeInt16(4);
    w.writeInt16(1);
    slot("", 2, 5, true, false, true, "1", 1);
    slot("x", 1, 4, false, false, true, "cA-IVS2", -1);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    w.writeInt16(0);
    weapon(1, 1, 5, 2);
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
                slot("", qint16(i), qint16(loc), true, true, true, "1", 1);
            else
                slot("", qint16(i), qint16(loc), false, false, false, "-1", -1);
        }
    }
    w.writeInt16(1);
    w.writeFixedText(QStringLiteral("Prime"), 25);
    w.writeFixedText(QStringLiteral("Alt"), 25);
    for (int k = 0; k < 2; ++k)
        for (int loc = 0; loc < 8; ++loc) {
            if (k == 0 && loc == 1) {
                w.writeInt16(0);
                slot("", 0, 1, true, false, true, "0", 116);
            } else {
                w.writeInt16(-1);
            }
        }
    w.writeInt16(2);
    weapon(116, 0, 1, 0);
    weapon(1, 1, 5, 2);
    w.writeInt16(1);
    weapon(1, 1, 5, 2);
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

// The sample with the input written over it at the chosen offset, and the sample cut there.
inline std::vector<QByteArray> Variants(const QByteArray& sample, const uint8_t* data, size_t size) {
    std::vector<QByteArray> out;
    if (size < 2 || sample.isEmpty()) return out;
    const int offset = int((data[0] | data[1] << 8) % sample.size());
    QByteArray patched = sample;
    for (size_t i = 2; i < size && offset + int(i - 2) < patched.size(); ++i)
        patched[offset + int(i - 2)] = char(data[i]);
    out.push_back(patched);
    out.push_back(sample.left(offset));
    return out;
}

}  // namespace fuzzmech
