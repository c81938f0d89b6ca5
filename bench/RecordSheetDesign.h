#pragma once
// The 75-ton OmniMech of the record sheet benchmarks: 20 weapons of the bench table (ten
// on the locked base chassis, ten in the live configuration "Prime" of three) and a
// command console, so that the sheet prints both pilot blocks.

#include "BenchWeapons.h"
#include "design/MechCritLocation.h"

namespace sheetbench {

inline void MountAt(DesignEditor& ws, qint16 index, int loc, int slot) {
    Mech& m = ws.CurrentMech();
    qint16 id = 0;
    m.AddWeapon(index, false, id);
    m.AlterWeapon(id, qint16(loc), qint16(slot), true);
    ws.Slots(loc).AddCrit(gWeapons[size_t(index)].name, slot, true, false, false, true, false,
                          QString::number(id));
}

// configSpread: over how many locations of the list (arms, torsos, then the legs) the
// configuration's weapons go. A file holds no slot beyond a leg's sixth: a design to be
// written spreads them over the first five.
inline void Build(DesignEditor& ws, int configSpread = 7) {
    InstallBenchWeapons();
    Mech& m = ws.CurrentMech();
    m.SetTechBase(0);
    m.SetTechLevel(2);
    m.SetTonnage(75);
    m.SetWalking(4);
    m.SetCockpitType(1);
    m.SetMechName(QStringLiteral("Benchmark"));
    m.SetMechModel(QStringLiteral("BNC-3"));
    m.SetMechMod(2);
    const int locs[] = {0, 1, 4, 5, 6, 2, 3};
    for (int i = 0; i < 10; ++i) MountAt(ws, qint16(1 + i), locs[i % 5], 4 + i / 5);
    m.LockBaseOmni();
    m.AddNewVariant(QStringLiteral("Prime"));
    m.SetInitialOmniConfig(QStringLiteral("Prime"));
    m.AddNewVariant(QStringLiteral("Bravo"));
    m.AddNewVariant(QStringLiteral("Charlie"));
    for (int i = 0; i < 10; ++i) MountAt(ws, qint16(11 + i), locs[i % configSpread], 6 + i / configSpread);
    m.SaveCurrentConfig();
}

}  // namespace sheetbench
