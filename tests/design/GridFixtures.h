#pragma once
// Small slot layouts described by their item ids, for the slot and grid tests.
//   "-"       an empty slot
//   "L:id"    a locked, active slot holding id
//   "id"      an active, unlocked slot holding id (a wholly numeric id is a weapon slot)
// The slot text is the id, except that "CASE..." and "Artemis..." texts are given as
// "text=id" (for example "CASE=cCASE0").

#include <QString>
#include <QStringList>
#include <vector>

#include "design/MechCritLocation.h"

inline LocationSlots MakeGrid(const std::vector<const char*>& specs, int location = 0) {
    LocationSlots grid(location, static_cast<int>(specs.size()));
    int i = 0;
    for (const char* raw : specs) {
        QString cell = QString::fromLatin1(raw);
        if (cell == QLatin1String("-")) {
            ++i;
            continue;
        }
        bool locked = false;
        if (cell.startsWith(QLatin1String("L:"))) {
            locked = true;
            cell = cell.mid(2);
        }
        QString text = cell;
        QString id = cell;
        const int eq = cell.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            text = cell.left(eq);
            id = cell.mid(eq + 1);
        }
        const bool weapon = LocCriticalSlot::IsWholeNumberID(id);
        grid.ChangeCrit(text, i, weapon, !weapon, locked, true, false, id);
        ++i;
    }
    return grid;
}

// A location's slots with a grid that shows them (bound, with one label per slot).
struct ShownSlots {
    explicit ShownSlots(LocationSlots layout)
        : laid(std::move(layout)), grid(laid.Location(), laid.SlotCount()) {
        grid.Bind(&laid);
    }
    ShownSlots(int location, int slotCount) : ShownSlots(LocationSlots(location, slotCount)) {}
    LocationSlots laid;
    MechCritLocation grid;
};

// The item ids of every slot, "-" for an empty one.
inline QStringList Ids(const LocationSlots& grid) {
    QStringList out;
    for (int i = 0; i <= grid.UpperBound(); ++i) {
        const LocCriticalSlot* slot = grid.SlotAt(i);
        out << ((slot && slot->IsActive) ? slot->ItemID : QStringLiteral("-"));
    }
    return out;
}
