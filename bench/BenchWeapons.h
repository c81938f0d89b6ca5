#pragma once

// The weapons table of the editor benchmarks: 450 blank records, of which 1-39 are
// half-ton, one-slot rules-level-1 weapons of the four kinds with 1-4 heat.

#include <QString>

#include "rules/WeaponDatabase.h"

inline void InstallBenchWeapons() {
    gWeapons.assign(450, WeaponRecord{});
    for (size_t i = 1; i < 40; ++i) {
        WeaponRecord& r = gWeapons[i];
        r.name = QStringLiteral("Weapon %1").arg(i);
        r.type = qint16(i % 4);
        r.tonnage = 0.5;
        r.heat = qint16(1 + i % 4);
        r.crits = 1;
        r.shotsperton = -1;
        r.techlevel = 1;
        r.rangetype = QStringLiteral("Hex");
    }
}
