#pragma once
// Helpers of the slot menu command tests: generic units and spread weapons written into
// the grids by hand, and short views of a grid's slots.

#include "WeaponFixture.h"

class SlotCommandTest : public WeaponEditorTest {
protected:
    // Writes a generic unit of `count` slots from `first` on.
    static void PlaceUnit(DesignEditor& ed, int loc, int first, int count, const QString& text,
                          const QString& id, bool locked = false) {
        for (int i = first; i < first + count; ++i)
            ed.Slots(loc).ChangeCrit(text, i, false, false, locked, true, false, id);
    }

    // Mounts a weapon and writes n1 of its slots from start1 on in loc1, the rest from
    // start2 on in loc2, recorded as spread over both.
    static qint16 PlaceSpread(DesignEditor& ed, int index, int loc1, int start1, int n1, int loc2,
                              int start2) {
        const qint16 id = Mount(ed, index);
        const WeaponRecord& rec = gGetWeaponRecord(index);
        const QString sid = QString::number(id);
        for (int k = 0; k < rec.crits; ++k) {
            LocationSlots& grid = ed.Slots(k < n1 ? loc1 : loc2);
            const int slot = k < n1 ? start1 + k : start2 + k - n1;
            grid.ChangeCrit(rec.name, slot, true, false, false, true, false, sid);
            grid.SlotSpread(slot, true);
        }
        Mech& mech = ed.CurrentMech();
        mech.AlterWeapon(id, qint16(loc1), qint16(start1), true);
        std::optional<MountedWeapon> fetched = mech.WeaponByInstance(id);
        fetched->Locations.items = {qint16(loc1), qint16(loc2)};
        fetched->Spread = true;
        mech.ReplaceWeapon(*fetched);
        return id;
    }

    // The item ids of a grid's slots.
    static QStringList Ids(const LocationSlots& grid) {
        QStringList ids;
        for (int i = 0; i < grid.SlotCount(); ++i) ids.append(grid.SlotItemID(i));
        return ids;
    }

    // The slots of a grid whose flag is set.
    static QList<int> Flagged(const LocationSlots& grid, bool LocCriticalSlot::*flag) {
        QList<int> out;
        for (int i = 0; i < grid.SlotCount(); ++i)
            if (grid.SlotAt(i) && grid.SlotAt(i)->*flag) out.append(i);
        return out;
    }

    // The count of the unplaced row of an item code (0 without a row).
    static int RowCount(DesignEditor& ed, const QString& code) {
        const auto row = ed.UnallocatedItems().FindRowByCode(code);
        return row ? ed.UnallocatedItems().Row(*row).count : 0;
    }

    // Whether the design lists the weapon as placed, and where.
    static QList<qint16> Locations(DesignEditor& ed, qint16 id) {
        const std::optional<MountedWeapon> w = ed.CurrentMech().WeaponByInstance(id);
        return w ? w->Locations.items : QList<qint16>{};
    }
};
