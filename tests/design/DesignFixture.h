#pragma once
// A small weapons table in memory for the design tests, installed into gWeapons for the
// fixture's lifetime, and helpers that build designs through the public accessors.

#include <gtest/gtest.h>

#include <vector>

#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"

// Indexes of the fixture's records.
enum FixtureItem : qint16 {
    kMediumLaser = 1,
    kAC10 = 2,
    kAC10Ammo = 3,
    kLRM10 = 4,
    kLRMAmmo = 5,
    kLRMAltAmmo = 6,
    kSRM6 = 7,
    kSRMAmmo = 8,
    kStreak2 = 9,
    kStreakAmmo = 10,
    kStreak4 = 11,
    kUltraAC5 = 12,
    kRotaryAC5 = 13,
    kLargeLaser = 14,
    kHeatlessGear = 15,
    kArrowIV = 16,
    kLRM15 = 17,
    kSmallLaser = 18,
    kMinRangeGun = 19,
    kZeroDamageGun = 20,
    kGaussRifle = 21,
    kPPC = 22,
    kClanLaser = 23,
    kNoLongMapGun = 24,
    kNoHeatLaser = 25,
};

WeaponRecord MakeRecord(const QString& name, qint16 type, double tonnage, qint16 heat);
// The fixture table: the items above, the special electronics at their fixed indexes (45,
// 77-80, 132, 208-210, 282, 295) and empty records elsewhere, up to index 299.
std::vector<WeaponRecord> FixtureWeaponTable();

class DesignFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A biped design of the given tonnage and walking MP, as the main window sets up a new
    // design (tech base, level, tonnage, walking, cockpit).
    static void SetUpDesign(Mech& mech, qint16 tonnage, qint16 walking, qint16 techBase = 0);
    // Adds an item and returns its instance number.
    static qint16 Add(Mech& mech, qint16 index);

    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
};
