#pragma once
// Weapons of the rules data looked up by name and placed into a design editor's grids by
// hand, and the free slots of the grids: for the editor's suites and the window's alike.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

// The database index of the named record of a tech base (1 Clan, 0 Inner Sphere); -1, and a
// test failure, when there is none.
inline int WeaponRecordIndex(const QString& name, int techBase = TechInnerSphere) {
    for (int i = 0; i < gGetWeaponCount(); ++i) {
        const WeaponRecord* rec = gFindWeaponRecord(i);
        if (rec && rec->name == name && (rec->techbase == TechClan) == (techBase == TechClan)) return i;
    }
    ADD_FAILURE() << "no record " << name.toStdString();
    return -1;
}

// Mounts a weapon without placing it; returns its instance number.
inline qint16 MountWeapon(DesignEditor& ed, int index) {
    qint16 id = -1;
    ed.CurrentMech().AddWeapon(qint16(index), true, id);
    return id;
}

// Mounts a weapon and writes its slots from start on in the grid of a location; returns its
// instance number.
inline qint16 PlaceWeapon(DesignEditor& ed, int index, int location, int start) {
    const qint16 id = MountWeapon(ed, index);
    const WeaponRecord& rec = gGetWeaponRecord(index);
    for (int i = 0; i < std::max<int>(1, rec.crits); ++i)
        ed.Slots(location).ChangeCrit(rec.name, start + i, true, false, false, true, false,
                                      QString::number(id));
    ed.CurrentMech().AlterWeapon(id, qint16(location), qint16(start), true);
    return id;
}

// The empty slots of the eight grids, counted from the design's slots.
inline int FreeSlotsOfGrids(DesignEditor& ed) {
    int free = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const LocationSlots& grid = ed.Slots(loc);
        for (int i = 0; i < grid.SlotCount(); ++i)
            if (!grid.SlotAt(i) || !grid.SlotAt(i)->IsActive) ++free;
    }
    return free;
}
