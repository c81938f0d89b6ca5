#pragma once
// A small weapons table with known Battle Values and prices, the shipped Battle Value
// tables and the built-in prices, installed for a test's lifetime; helpers that build
// designs through the design's own accessors. Header-only so that the design tests of the
// OmniMech configurations use it too.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/WeaponDatabase.h"
#include "valuation/BVDataStore.h"
#include "valuation/MechValuation.h"

// Indexes of the fixture's records.
enum ValuationItem : qint16 {
    kMediumLaser = 1,   // energy, bv 46, heat 3, linkable, 40,000
    kLRM10 = 2,         // missile, bv 90, heat 4, Artemis (LRM), linkable, 100,000
    kLRM10Ammo = 3,     // ammunition, bv 11, explosive, 12 shots, 30,000
    kSRM6 = 4,          // missile, bv 59, heat 4, Artemis (SRM), linkable, 80,000
    kSRM6Ammo = 5,      // ammunition, bv 7, explosive, 15 shots, 27,000
    kUltraAC5 = 6,      // ballistic, bv 112, heat 1, Ultra, linkable, 200,000
    kStreakSRM2 = 7,    // missile, bv 30, heat 2, Streak, 15,000
    kAMS = 8,           // defensive, bv 32, heat 1, 100,000
    kAMSAmmo = 9,       // defensive ammunition, bv 11, explosive, 12 shots, 2,000
    kClanERLarge = 10,  // Clan energy, bv 248, heat 12, linkable, 400,000
    kArrowIV = 11,      // artillery, bv 240, heat 10, 450,000
    kECM = 12,          // defensive, bv 61, heat 0, 200,000
    kTCGun100 = 13,     // energy, bv 100, heat 0, linkable
    kTCGun50 = 14,      // energy, bv 50, heat 0, linkable
    kTCGun25 = 15,      // energy, bv 25, heat 0, linkable
    kPlainGun = 16,     // ballistic, bv 20, heat 0, not linkable
    kNoShotsAmmo = 17,  // ammunition, bv 8, no shots per ton
    kC3Slave = 78,      // equipment, bv 0, 250,000
    kC3Master = 79,     // equipment, bv 0, 1,500,000
    kHeatItemA = 377,   // equipment counted as one more point of dissipation
    kHeatItemB = 378,
};

inline WeaponRecord ValuationRecord(const QString& name, qint16 type, double bv, qint16 heat, qint32 cost,
                                    double tonnage = 1.0) {
    WeaponRecord r;
    r.name = name;
    r.type = type;
    r.bv = bv;
    r.heat = heat;
    r.cost = cost;
    r.tonnage = tonnage;
    r.crits = 1;
    r.shotsperton = -1;
    r.rangetype = QStringLiteral("Hex");
    return r;
}

inline std::vector<WeaponRecord> ValuationWeaponTable() {
    std::vector<WeaponRecord> t(400, ValuationRecord(QString(), 3, 0, 0, 0, 0));
    t[kMediumLaser] = ValuationRecord("Medium Laser", 0, 46, 3, 40000);
    t[kMediumLaser].tclinkable = true;
    t[kLRM10] = ValuationRecord("LRM 10", 2, 90, 4, 100000, 5);
    t[kLRM10].artemiscapable = true;
    t[kLRM10].artemislaunchertype = 1;
    t[kLRM10].tclinkable = true;
    t[kLRM10Ammo] = ValuationRecord("LRM 10 Ammo", 4, 11, 0, 30000);
    t[kLRM10Ammo].explosiveammo = true;
    t[kLRM10Ammo].shotsperton = 12;
    t[kSRM6] = ValuationRecord("SRM 6", 2, 59, 4, 80000, 3);
    t[kSRM6].artemiscapable = true;
    t[kSRM6].artemislaunchertype = 0;
    t[kSRM6].tclinkable = true;
    t[kSRM6Ammo] = ValuationRecord("SRM 6 Ammo", 4, 7, 0, 27000);
    t[kSRM6Ammo].explosiveammo = true;
    t[kSRM6Ammo].shotsperton = 15;
    t[kUltraAC5] = ValuationRecord("Ultra AC/5", 1, 112, 1, 200000, 9);
    t[kUltraAC5].ultra = true;
    t[kUltraAC5].tclinkable = true;
    t[kStreakSRM2] = ValuationRecord("Streak SRM 2", 2, 30, 2, 15000);
    t[kStreakSRM2].streak = true;
    t[kAMS] = ValuationRecord("Anti-Missile System", 3, 32, 1, 100000, 0.5);
    t[kAMS].defensivebv = true;
    t[kAMSAmmo] = ValuationRecord("AMS Ammo", 4, 11, 0, 2000);
    t[kAMSAmmo].defensivebv = true;
    t[kAMSAmmo].explosiveammo = true;
    t[kAMSAmmo].shotsperton = 12;
    t[kClanERLarge] = ValuationRecord("ER Large Laser", 0, 248, 12, 400000, 4);
    t[kClanERLarge].techbase = 1;
    t[kClanERLarge].tclinkable = true;
    t[kArrowIV] = ValuationRecord("Arrow IV System", 5, 240, 10, 450000, 15);
    t[kECM] = ValuationRecord("Guardian ECM Suite", 3, 61, 0, 200000, 1.5);
    t[kECM].defensivebv = true;
    t[kTCGun100] = ValuationRecord("Gun 100", 0, 100, 0, 1000);
    t[kTCGun100].tclinkable = true;
    t[kTCGun50] = ValuationRecord("Gun 50", 0, 50, 0, 1000);
    t[kTCGun50].tclinkable = true;
    t[kTCGun25] = ValuationRecord("Gun 25", 0, 25, 0, 1000);
    t[kTCGun25].tclinkable = true;
    t[kPlainGun] = ValuationRecord("Plain Gun", 1, 20, 0, 1000);
    t[kNoShotsAmmo] = ValuationRecord("Odd Ammo", 4, 8, 0, 1000);
    t[kNoShotsAmmo].shotsperton = 0;
    t[kC3Slave] = ValuationRecord("C3 Slave Unit", 3, 0, 0, 250000);
    t[kC3Master] = ValuationRecord("C3 Master Computer", 3, 0, 0, 1500000, 5);
    t[kHeatItemA] = ValuationRecord("Heat Item A", 3, 0, 0, 1000);
    t[kHeatItemB] = ValuationRecord("Heat Item B", 3, 0, 0, 1000);
    return t;
}

// One breakdown line as the tests write it.
using Line = std::pair<QString, QString>;

inline std::vector<Line> DefensiveLines(const BVDataStore& store) {
    std::vector<Line> lines;
    for (qint16 i = 0; i < store.DefensiveItemCount(); ++i)
        lines.emplace_back(store.GetDefensiveDesc(i), store.GetDefensiveValue(i));
    return lines;
}

inline std::vector<Line> OffensiveLines(const BVDataStore& store) {
    std::vector<Line> lines;
    for (qint16 i = 0; i < store.OffensiveItemCount(); ++i)
        lines.emplace_back(store.GetOffensiveDesc(i), store.GetOffensiveValue(i));
    return lines;
}

// The value of the first line whose description is desc; a null text when there is none.
inline QString ValueOf(const std::vector<Line>& lines, const QString& desc) {
    for (const Line& line : lines)
        if (line.first == desc) return line.second;
    return QString();
}

inline bool HasLineStartingWith(const std::vector<Line>& lines, const QString& start) {
    for (const Line& line : lines)
        if (line.first.startsWith(start)) return true;
    return false;
}

// The central refresh's recalculation.
inline void Refresh(Mech& mech) {
    mech.ReCalcAllTonnages();
    mech.CalcTotalTonnage();
}

// A biped Inner Sphere design with a fusion engine, a standard gyro, cockpit and
// structure, ten single heat sinks and 136 points (8.5 tons) of standard armor.
inline void SetUpDesign(Mech& mech, qint16 tonnage = 50, qint16 walking = 5, qint16 techBase = 0) {
    mech.SetTechBase(techBase);
    mech.SetTechLevel(2);
    mech.SetTonnage(tonnage);
    mech.SetWalking(walking);
    const qint16 points[11] = {12, 16, 16, 16, 16, 12, 20, 9, 6, 6, 7};
    for (qint16 loc = 0; loc < 11; ++loc) mech.SetArmor(loc, points[loc]);
    Refresh(mech);
}

// Adds an item placed in a location; returns its instance number.
inline qint16 Mount(Mech& mech, qint16 index, qint16 location, bool rear = false) {
    qint16 id = -1;
    mech.AddWeapon(index, true, id);
    mech.AlterWeapon(id, location, 0, true);
    if (rear) {
        std::optional<MountedWeapon> fetched = mech.WeaponByInstance(id);
        fetched->RearMounted = true;
        mech.ReplaceWeapon(*fetched);
    }
    return id;
}

// Adds an item that stays unplaced.
inline qint16 Carry(Mech& mech, qint16 index) {
    qint16 id = -1;
    mech.AddWeapon(index, true, id);
    return id;
}

// Cost, then Battle Value, as the central refresh runs them.
inline void Value(Mech& mech) {
    Refresh(mech);
    CalcTotalCost(mech);
    CalcBV(mech);
}

class ValuationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedWeapons_ = gWeapons;
        savedTables_ = BVTables::current();
        savedEnabled_ = gBVEnabled;
        savedSettings_ = gSettings;
        gWeapons = ValuationWeaponTable();
        ShippedBVTables().makeCurrent();
        gBVEnabled = true;
        InitCostConstants();
        gSettings = IniSettings{};
    }
    void TearDown() override {
        gWeapons = savedWeapons_;
        savedTables_.makeCurrent();
        gBVEnabled = savedEnabled_;
        gSettings = savedSettings_;
    }

    std::vector<WeaponRecord> savedWeapons_;
    BVTables savedTables_;
    bool savedEnabled_ = false;
    IniSettings savedSettings_;
};
