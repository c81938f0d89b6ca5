#pragma once
// The rules of other parts of the editor that the slot commands and drag and drop run after
// they moved, removed or added equipment: Artemis, CASE and adding a weapon; and the dialogs
// they ask through. The editor fills them once (DesignEditor.cpp) for both command classes
// (SlotMenuCommands.h, AllocationCommands.h).

#include <QtGlobal>
#include <functional>

class EditorDialogs;

struct SlotCommandLinks {
    // The Artemis items of every location, or of one location, brought to what its launchers
    // need (countSlots: the free-slot count follows; firstPass: the first of the passes).
    std::function<void(bool countSlots)> checkArtemis;
    std::function<void(int location, bool countSlots, bool firstPass)> checkArtemisLoc;
    // Removal only: the Artemis items of a location beyond what its launchers need.
    std::function<void(int location)> removeSurplusArtemis;
    // A location's CASE under the Clan ammunition rule.
    std::function<void(int location)> checkCASELoc;
    // One more weapon of a database index, unplaced, refused when it would make a locked
    // OmniMech base's targeting computer outgrow its room (as the equipment list adds one).
    std::function<void(qint16 dbIndex)> addGuardedWeapon;
    // The dialogs installed on the editor (EditorDialogs.h); nullptr while none are.
    std::function<EditorDialogs*()> dialogs;
};
