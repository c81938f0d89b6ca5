#pragma once

// The weapons table of the editor benchmarks: 450 blank records, of which 1-39 are
// half-ton, one-slot rules-level-1 weapons of the four kinds with 1-4 heat.

#include <QString>

#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/WeaponDatabase.h"

// The shipped database beside the executable, loaded once.
inline bool LoadShippedWeapons() {
    static const bool loaded = [] {
        gWeapons.clear();
        return LoadWeaponData(gWeapons);
    }();
    return loaded;
}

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

// Fills the first 40 empty slots of the editor's grids, head last, with the table's weapons,
// placed as a drop places them, then refreshes the lists and the totals.
inline void PlaceFortyBenchWeapons(DesignEditor& ed) {
    Mech& m = ed.CurrentMech();
    int placed = 0;
    for (int loc = 0; loc < 8 && placed < 40; ++loc) {
        LocationSlots& grid = ed.Slots(loc);
        for (int slot = 0; slot < grid.SlotCount() && placed < 40; ++slot) {
            if (grid.TSlotActive(slot)) continue;
            qint16 id = 0;
            const qint16 index = qint16(1 + placed % 39);
            m.AddWeapon(index, false, id);
            m.AlterWeapon(id, qint16(loc), qint16(slot), true);
            grid.ChangeCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                            QString::number(id));
            ++placed;
        }
    }
    ed.Weapons().RefreshSelectedWeapons();
    ed.UpdateAllTonnages(true);
}
