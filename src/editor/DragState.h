#pragma once
// What is being dragged onto the critical-slot grids: one or several unplaced weapons from
// the unplaced-weapons list, one generic item from its row of the unplaced-items list, or
// the item of a grid slot picked up with Ctrl and the left button. A drag start fills it
// (AllocationCommands::StartListWeaponDrag, StartListItemDrag, StartGridDrag); the grids' drag
// handlers, the placement, the put-back of a grid-dragged item and the spread dialog read
// it. Every drag start sets the whole state anew: a field that a kind of drag does not
// write holds its default, never a value of an earlier drag.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Where a drag started. The names are the source controls' names, which the grid widgets
// receive with every drag event.
enum class DragSource { None, UnallocatedWeapons, UnallocatedItems, Grid };

inline const QString kDragSourceWeapons = QStringLiteral("lboxUnallocatedEQ");
inline const QString kDragSourceItems = QStringLiteral("lvUnallocatedItems");
inline const QString kDragSourceGrid = QStringLiteral("CritLocation");

// The source of a drag by its control's name; None for any other name.
inline DragSource DragSourceFromName(const QString& name) {
    if (name == kDragSourceWeapons) return DragSource::UnallocatedWeapons;
    if (name == kDragSourceItems) return DragSource::UnallocatedItems;
    if (name == kDragSourceGrid) return DragSource::Grid;
    return DragSource::None;
}

struct DragState {
    DragSource source = DragSource::None;

    // ---- weapon drags (parallel arrays; a grid drag holds one element) ----
    QList<int> DragWeaponIDs;      // instance numbers, in list order
    QList<int> DragWeaponIndexes;  // weapon database indexes
    QList<int> DragWeaponSlots;    // each weapon's slot count
    // True when exactly one spreadable weapon is dragged; the grids' handlers clear it
    // where the weapon may not be spread.
    bool DragSpreadable = false;
    // 0: may spread from and into every neighbouring location; 1: not from or into an arm.
    int DragSpreadType = 0;

    // ---- generic item drags ----
    int DragItemSlots = 0;
    QString DragItemBaseID;  // the item code without instance number ("cHS", "cJJ" ...)
    QString DragItemText;    // the slot text to write
    int DragListIndex = -1;  // row of the unplaced-items list (from 1); -1 for a grid drag

    // ---- grid drags ----
    bool DragFromGrid = false;
    int DragSourceLoc = -1;
    int DragSourceStart = -1;
    bool DragIsWeapon = false;
    // A locked item that may only move within its own grid.
    bool DragSameGridOnly = false;
    bool DragSlotSpecial = false;
    bool DragSlotLocked = false;
    bool DragSlotArmored = false;
    // The marks the pick-up takes off, so that a put-back leaves the design as it was: the
    // slot's base-chassis armor, a weapon's rear and turret mounting.
    bool DragSlotBaseArmored = false;
    bool DragWeaponRear = false;
    bool DragWeaponTurret = false;
    // The exact item id of a picked-up generic item and the text of each of its slots in
    // order (a system item such as "cSC" or the cockpit keeps both).
    QString DragItemID;
    QStringList DragItemTexts;
    // The slots it held, in order (a system item's slots need not lie together).
    QList<int> DragItemSlotIndexes;
    // A spread weapon: its two locations, and in each the first slot and the slot count.
    bool DragIsSpread = false;
    std::array<int, 2> DragSpreadLocs{{-1, -1}};
    std::array<int, 2> DragSpreadStarts{{-1, -1}};
    std::array<int, 2> DragSpreadSizes{{0, 0}};
    // A grid drag whose item is out of its slots and neither placed anew nor put back yet.
    bool GridItemOut = false;

    // The verdict of the last hover, read by the drop; false after every drop.
    bool DropAllowed = false;

    // Size of the dragged thing: all weapons' slots of a list drag, the one weapon's slots
    // of a grid drag, the item's slots for a generic item.
    int Size() const {
        switch (source) {
            case DragSource::UnallocatedWeapons: {
                int n = 0;
                for (int s : DragWeaponSlots) n += s;
                return n;
            }
            case DragSource::UnallocatedItems:
                return DragItemSlots;
            case DragSource::Grid:
                if (DragIsWeapon) return DragWeaponSlots.isEmpty() ? 0 : DragWeaponSlots.front();
                return DragItemSlots;
            case DragSource::None:
                break;
        }
        return 0;
    }
    // True when weapons are dragged (else a generic item).
    bool IsWeaponKind() const {
        return source == DragSource::UnallocatedWeapons || (source == DragSource::Grid && DragIsWeapon);
    }
};
