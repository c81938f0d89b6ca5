#pragma once
// The built-in Battle Value factors and pilot skill multipliers from which "bvdata.bin" is
// made: used by the build-time data generator and by the Tools menu's generator command.

#include "rules/BVData.h"

// Assigns the built-in engine factors (0..13), speed factors for 2..25 movement points and
// target-movement factors (0..5) to the loaded tables. Speed factors 0 and 1 keep what the
// table holds.
void ApplyBuiltInBVFactors();

// The given tables with every built-in value assigned (engine, speed 2..25, target
// movement and the 64 skill entries); speed factors 0 and 1 stay as they were.
BVTables WithBuiltInBVValues(BVTables tables);

// Assigns the 64 built-in skill entries: entry k holds gunnery k mod 8, piloting k div 8.
void InitPilotSkillTable();

// The speed factors for 0 and 1 movement points that the shipped "bvdata.bin" carries.
inline constexpr double kShippedSpeedFactor0 = 0.44;
inline constexpr double kShippedSpeedFactor1 = 0.54;

// The tables of the shipped "bvdata.bin": every built-in value, plus the two low speed
// factors above. Does not touch the loaded tables.
BVTables ShippedBVTables();
