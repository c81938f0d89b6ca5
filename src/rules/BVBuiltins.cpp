/*
 * Copies the constant factor tables into a BVTables value: either the loaded tables, read through
 * current and written back with makeCurrent, or a value passed in or newly built. applyFactors and
 * fillSkills are the two building steps, and neither writes speed entries 0 and 1, which are set
 * only by ShippedBVTables.
 */
#include "rules/BVBuiltins.h"

namespace {
constexpr std::array<double, 14> kEngine = {1.5,   0.75, 0.5,   1.125, 0.75, 0.375, 1.5,
                                            1.125, 0.75, 1.125, 0.5,   1.0,  1.0,   1.125};
// Movement points 2 to 25.
constexpr std::array<double, 24> kSpeed = {0.65, 0.77, 0.88, 1.0,  1.12, 1.24, 1.37, 1.5,
                                           1.63, 1.76, 1.89, 2.02, 2.16, 2.3,  2.44, 2.58,
                                           2.72, 2.86, 3.0,  3.15, 3.29, 3.44, 3.59, 3.74};
constexpr std::array<double, 6> kTargetMove = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
// Rows piloting 0..7, columns gunnery 0..7.
constexpr double kSkill[8][8] = {
    {2.00, 1.75, 1.55, 1.40, 1.30, 1.20, 1.05, 0.85}, {1.90, 1.65, 1.45, 1.30, 1.20, 1.10, 0.95, 0.75},
    {1.82, 1.57, 1.37, 1.22, 1.12, 1.02, 0.87, 0.67}, {1.76, 1.51, 1.31, 1.16, 1.06, 0.96, 0.81, 0.61},
    {1.72, 1.47, 1.27, 1.12, 1.02, 0.92, 0.77, 0.57}, {1.70, 1.45, 1.25, 1.10, 1.00, 0.90, 0.75, 0.55},
    {1.68, 1.43, 1.23, 1.08, 0.98, 0.88, 0.73, 0.53}, {1.64, 1.39, 1.19, 1.04, 0.94, 0.84, 0.69, 0.49},
};

void applyFactors(BVTables& t) {
    t.engine = kEngine;
    // kSpeed[0] goes to speed[2], so the 24 entries cover 2 to 25 movement points and speed[0] and
    // speed[1] keep their previous values.
    for (std::size_t i = 0; i < kSpeed.size(); ++i) t.speed[i + 2] = kSpeed[i];
    t.targetMove = kTargetMove;
}

void fillSkills(std::array<PilotSkillEntry, 64>& table) {
    // Example: k = 10 gives gunnery 2 and piloting 1, with multiplier kSkill[1][2] = 1.45.
    for (int k = 0; k < 64; ++k)
        table[std::size_t(k)] = PilotSkillEntry{qint16(k % 8), qint16(k / 8), kSkill[k / 8][k % 8]};
}
}  // namespace

void ApplyBuiltInBVFactors() {
    BVTables t = BVTables::current();
    applyFactors(t);
    t.makeCurrent();
}

BVTables WithBuiltInBVValues(BVTables tables) {
    applyFactors(tables);
    fillSkills(tables.skills);
    return tables;
}

void InitPilotSkillTable() {
    BVTables t = BVTables::current();
    fillSkills(t.skills);
    t.makeCurrent();
}

BVTables ShippedBVTables() {
    BVTables t;
    t.speed[0] = kShippedSpeedFactor0;
    t.speed[1] = kShippedSpeedFactor1;
    applyFactors(t);
    fillSkills(t.skills);
    return t;
}
