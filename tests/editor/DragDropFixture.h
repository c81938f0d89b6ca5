#pragma once
// Helpers of the drag-and-drop tests: weapons added through the available list, drops
// made as the grid widgets make them (hover, then drop), and what a grid shows.

#include "WeaponFixture.h"
#include "editor/SpreadModel.h"

class DragDropTest : public WeaponEditorTest {
protected:
    // Adds the named entry of the available list; returns the new weapon's instance number.
    static int Add(DesignEditor& ed, const QString& name) {
        ed.Weapons().RefreshWeapons();
        const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
        const int i = static_cast<int>(list.Texts().indexOf(name));
        EXPECT_GE(i, 0) << name.toStdString();
        if (i < 0) return -1;
        ed.ClickEntry(list, i);
        QSet<int> before;
        for (const MountedWeapon& w : ed.CurrentMech().Weapons())
            if (!w.IsFree()) before.insert(w.InstanceID);
        ed.Weapons().AddWeaponItems();
        for (const MountedWeapon& w : ed.CurrentMech().Weapons())
            if (!w.IsFree() && !before.contains(w.InstanceID)) return w.InstanceID;
        ADD_FAILURE() << "nothing added for " << name.toStdString();
        return -1;
    }

    // The instance numbers of the unplaced-weapons list in list order.
    static QList<int> Unplaced(DesignEditor& ed) {
        QList<int> out;
        for (const WeaponListEntry& e : ed.Crits().lboxUnallocatedEQ.Entries()) out.append(e.data);
        return out;
    }

    // Hover over a slot, then drop there, as the grid widget does.
    static bool Drop(DesignEditor& ed, int loc, int slot) {
        const bool allowed = ed.Allocation().GridDragOver(loc, slot, 0);
        ed.Allocation().GridDragDrop(loc);
        return allowed;
    }

    // The slots of a grid whose labels show the highlight.
    static QList<int> Lit(const MechCritLocation& grid) {
        QList<int> out;
        for (int i = 0; i < grid.LabelCount(); ++i)
            if (grid.Label(i)->highlighted) out.append(i);
        return out;
    }

    static QString Text(DesignEditor& ed, int loc, int slot) { return ed.Slots(loc).SlotAt(slot)->Text; }
    static QString Id(DesignEditor& ed, int loc, int slot) { return ed.Slots(loc).SlotItemID(slot); }

    // The row number of an item code in the unplaced items (0: none).
    static int Row(DesignEditor& ed, const QString& code) {
        return ed.UnallocatedItems().FindRowByCode(code).value_or(0);
    }

    // The mounted weapon with that instance number.
    static MountedWeapon Weapon(DesignEditor& ed, int id) {
        const std::optional<MountedWeapon> w = ed.CurrentMech().WeaponByInstance(qint16(id));
        EXPECT_TRUE(w);
        return w.value_or(MountedWeapon{});
    }
};
