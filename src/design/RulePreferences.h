#pragma once
// The user preferences that the heat, movement-heat and damage-chart rules read. Start-up
// fills them from the settings store; tests set them directly.

#include <QtGlobal>

struct RulePreferences {
    qint16 MovementHeat = 2;    // 0 walking, 1 running, 2 the highest possible heat
    bool FullStreaks = true;    // Streak launchers fire all the time
    bool FullUltra = true;      // Ultra autocannons fire in ultra mode
    qint16 RacMulti = 1;        // heat multiple of a rotary autocannon
    bool UseMiniScale = false;  // ranges in tabletop units
    qint16 MiniScaleType = 0;   // 0 inches, other values centimetres
};

// The preferences in force.
RulePreferences& gRulePreferences();
