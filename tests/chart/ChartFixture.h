#pragma once
// A small weapons table with ranges for the chart tests, installed for a test's lifetime,
// and helpers that build chart entries by hand.

#include <gtest/gtest.h>

#include <vector>

#include "chart/ChartData.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"

enum ChartItem : qint16 {
    kMediumLaser = 1,  // heat 3, 1 t, damage 5, ranges 3 / 6 / 9
    kShortGun = 2,     // heat 1, 2 t, damage 4, ranges 2 / 4 / 6
    kLongLaser = 3,    // heat 8, 5 t, damage 8, ranges 5 / 10 / 15
    kCoolGun = 4,      // heat 0, 3 t, damage 6, ranges 2 / 4 / 6
    kGunAmmo = 5,      // ammunition
    kClanLaser = 6,    // Clan, heat 5, 1 t, damage 7, ranges 5 / 10 / 15
    kMapGun = 7,       // map-sheet ranges, long 20 (340 hexes), heat 10, 15 t
};

std::vector<WeaponRecord> ChartWeaponTable();

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A biped design of the given tonnage with ten single heat sinks.
    static void SetUpDesign(Mech& mech, qint16 tonnage = 50, qint16 techBase = 0);
    static qint16 Add(Mech& mech, qint16 index);

    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
};

// A hand-made chart entry: a name, a heat, a weapon index, a tonnage and the maximum and
// average damage per hex (the per-heat fields divide by the heat, 0 counting as 1/10000).
ChartEntryPtr MakeEntry(const QString& name, qint16 heat, qint16 index, double tonnage,
                        const std::vector<qint16>& maxDamage, std::vector<qint16> averageDamage = {});
