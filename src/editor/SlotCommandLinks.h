#pragma once
// The rules of other parts of the editor that the slot commands and drag and drop run after
// they moved, removed or added equipment: Artemis, CASE, the targeting computer and the
// visibility of the arm grids. The editor fills them once (DesignEditor.cpp) for both
// command classes (SlotMenuCommands.h, AllocationCommands.h).

#include <QtGlobal>
#include <functional>
#include <optional>

struct SlotCommandLinks {
    // The Artemis items of every location, or of one location, brought to what its launchers
    // need (countSlots: the free-slot count follows; firstPass: the first of the passes).
    std::function<void(bool countSlots)> checkArtemis;
    std::function<void(int location, bool countSlots, bool firstPass)> checkArtemisLoc;
    // Removal only: the Artemis items of a location beyond what its launchers need.
    std::function<void(int location)> removeSurplusArtemis;
    // A location's CASE under the Clan ammunition rule.
    std::function<void(int location)> checkCASELoc;
    // The room of the targeting-computer item from its first slot (size receives the design's
    // computer size; nothing when no grid holds the item), and the refusal that takes a
    // just-added weapon out again when the locked base's computer would outgrow its room.
    std::function<std::optional<int>(qint16& size)> findTargetingComputer;
    std::function<void(qint16 id)> refuseTargetingComputerGrowth;
    // Whether the grid of a location is shown (an armless design's arm grids are hidden).
    std::function<bool(int location)> critGridVisible;
};
