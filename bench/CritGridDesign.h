#pragma once
// A 100-ton design, shown by eight critical-slot grids, for the grid benchmarks: the fixed
// parts of every location and 30 placed items (weapons of one to seven slots, ammunition
// bins, some part-filled under fractional accounting, heat sinks), with jump jets in the
// legs. The weapons table is a small one of our own.

#include <array>
#include <vector>

#include "design/Mech.h"
#include "design/MechCritLocation.h"
#include "rules/WeaponDatabase.h"

namespace critbench {

inline WeaponRecord Item(const char* name, qint16 type, qint16 crits, qint16 shots = -1) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.crits = crits;
    r.tonnage = 1.0;
    r.rangetype = QStringLiteral("Hex");
    r.shotsperton = shots;
    return r;
}

inline std::vector<WeaponRecord> Table() {
    std::vector<WeaponRecord> t(450, Item("", 3, 1));
    t[1] = Item("Medium Laser", 0, 1);
    t[2] = Item("AC/10", 1, 7);
    t[3] = Item("AC/10 Ammo", 4, 1, 10);
    t[4] = Item("LRM 10", 2, 2);
    t[5] = Item("LRM Ammo", 4, 1, 12);
    t[6] = Item("Machine Gun Ammo", 4, 1, 200);
    t[7] = Item("Large Laser", 0, 2);
    return t;
}

// The fixed parts of every location, then 30 items: weapons of one to seven slots,
// ammunition bins (some part-filled), heat sinks and jump jets.
inline void Build(Mech& m, const std::array<MechCritLocation*, 8>& grids) {
    m.SetTechBase(0);
    m.SetTechLevel(3);
    m.SetTonnage(100);
    m.SetWalking(3);
    m.SetFractionalAccounting(true);
    for (int loc = 0; loc < 8; ++loc) {
        grids[loc]->SetMyMech(&m);
        grids[loc]->Bind(&m.Slots(loc));
    }
    auto fixed = [&](int loc, int slot, const char* text, const char* id) {
        m.Slots(loc).ChangeCrit(QString::fromLatin1(text), slot, false, false, true, true, false,
                                QString::fromLatin1(id));
    };
    for (int arm : {0, 5}) {
        fixed(arm, 0, "Shoulder", "-1");
        fixed(arm, 1, "Upper Arm Actuator", "-1");
        fixed(arm, 2, "Lower Arm Actuator", "-1");
        fixed(arm, 3, "Hand Actuator", "-1");
    }
    for (int leg : {2, 3}) {
        fixed(leg, 0, "Hip", "-1");
        fixed(leg, 1, "Upper Leg Actuator", "-1");
        fixed(leg, 2, "Lower Leg Actuator", "-1");
        fixed(leg, 3, "Foot Actuator", "-1");
    }
    for (int s = 0; s < 3; ++s) fixed(6, s, "Engine", "cEng0");
    for (int s = 3; s < 7; ++s) fixed(6, s, "Gyro", "cG0");
    for (int s = 7; s < 10; ++s) fixed(6, s, "Engine", "cEng0");
    fixed(7, 0, "Life Support", "-1");
    fixed(7, 1, "Sensors", "-1");
    fixed(7, 2, "Cockpit", "cCP0");
    fixed(7, 4, "Sensors", "-1");
    fixed(7, 5, "Life Support", "-1");

    // Free slots per location, filled in order.
    std::array<int, 8> next = {4, 0, 4, 4, 0, 4, 10, 3};
    int placed = 0;
    auto place = [&](int loc, qint16 index, int slotCount, qint16 shots = -1) {
        qint16 id = 0;
        m.AddWeapon(index, false, id);
        if (shots >= 0) m.AdjustAmmoLoad(id, shots);
        m.AlterWeapon(id, static_cast<qint16>(loc), static_cast<qint16>(next[loc]), true);
        for (int s = 0; s < slotCount; ++s)
            m.Slots(loc).ChangeCrit(gWeapons[index].name, next[loc]++, true, false, false, true, false,
                                    QString::number(id));
        ++placed;
    };
    place(1, 2, 7);
    place(1, 3, 1, 5);
    place(1, 3, 1);
    place(1, 6, 1, 100);
    place(4, 4, 2);
    place(4, 4, 2);
    place(4, 5, 1, 6);
    place(4, 5, 1);
    place(4, 7, 2);
    place(4, 1, 1);
    place(4, 1, 1);
    place(0, 1, 1);
    place(0, 7, 2);
    place(0, 1, 1);
    place(5, 7, 2);
    place(5, 1, 1);
    place(5, 1, 1);
    place(5, 6, 1, 50);
    place(6, 1, 1);
    place(7, 1, 1);
    for (int i = 0; placed < 30; ++i) {
        const int loc = (i % 2) ? 1 : 4;
        if (next[loc] > 11) break;
        m.Slots(loc).ChangeCrit("Heat Sink", next[loc]++, false, true, false, true, false,
                                QStringLiteral("cHS%1").arg(i));
        ++placed;
    }
    for (int loc : {2, 3})
        while (next[loc] < 6) {
            m.Slots(loc).ChangeCrit("Jump Jet", next[loc], false, true, false, true, false,
                                    QStringLiteral("cJJ%1").arg(loc * 2 + next[loc]));
            ++next[loc];
        }
    for (MechCritLocation* g : grids) g->RefreshCrits(true);
}

}  // namespace critbench
