#pragma once
// Small grids described by their item ids, for the grid tests.
//   "-"       an empty slot
//   "L:id"    a locked, active slot holding id
//   "id"      an active, unlocked slot holding id (a wholly numeric id is a weapon slot)
// The slot text is the id, except that "CASE..." and "Artemis..." texts are given as
// "text=id" (for example "CASE=cCASE0").

#include <QString>
#include <QStringList>
#include <vector>

#include "design/MechCritLocation.h"

inline MechCritLocation MakeGrid(const std::vector<const char*>& specs, int location = 0) {
    MechCritLocation grid(location, static_cast<int>(specs.size()));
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

// The item ids of every slot, "-" for an empty one.
inline QStringList Ids(const MechCritLocation& grid) {
    QStringList out;
    for (int i = 0; i <= grid.UpperBound(); ++i) {
        const LocCriticalSlot* slot = grid.SlotAt(i);
        out << ((slot && slot->IsActive) ? slot->ItemID : QStringLiteral("-"));
    }
    return out;
}
