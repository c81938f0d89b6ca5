#pragma once
// A weapons table and design builders for the export and conversion tests: designs are
// built straight into a workspace's stored values and grid models, so that the expected
// texts depend only on the values set here, never on the rules calculations.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <vector>

#include "common/Settings.h"
#include "design/DesignWorkspace.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "support/WindowlessWorkspace.h"

enum ExportItem : qint16 {
    kMediumLaser = 1,
    kAC10 = 2,
    kAC10Ammo = 3,
    kRocketLauncher = 4,  // one-shot
    kFlamer = 5,          // game-server name with one blank
    kOldGun = 6,          // two blanks
    kOddGear = 7,         // three blanks
    kHeatlessBeam = 8,    // heat -1
    kClanERMediumLaser = 10,
    kClanGauss = 11,
};

// The fixture table (300 records; the special electronics at their database indexes).
std::vector<WeaponRecord> ExportWeaponTable();

struct Place {
    int location;
    int first;
    int count;
};
struct MountOptions {
    bool rear = false;
    bool turret = false;
    bool baseOmni = false;
    qint16 shots = 0;
    QString text{};  // slot text; the record's name when empty
};

// Installs the fixture table and default settings for the test's lifetime, and scripted
// services that record every message.
class ExportFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The standard layout of a biped: actuators, engine and gyro in the centre torso, the
    // head's fixed parts, everything else empty. engineText names the engine slots;
    // sideEngineSlots engine slots go into each side torso.
    static void LayDefaultLayout(DesignWorkspace& ws, const QString& engineText = QStringLiteral("Engine"),
                                 int sideEngineSlots = 0);
    // Adds a weapon-list entry with that instance number and fills its slots.
    static void Mount(DesignWorkspace& ws, qint16 dbIndex, qint16 id, std::initializer_list<Place> places,
                      const MountOptions& options = MountOptions());
    // A generic item (not a weapon) in one slot.
    static void Item(DesignWorkspace& ws, int location, int slot, const QString& text, const QString& id,
                     bool armored = false);
    // A fixed (locked) part in one slot.
    static void Fixed(DesignWorkspace& ws, int location, int slot, const QString& text);
    // Cuts a grid down to count slots.
    static void Shorten(DesignWorkspace& ws, int location, int count);

    // The three designs of the golden files.
    static void BuildBiped(DesignWorkspace& ws);
    static void BuildQuad(DesignWorkspace& ws);
    static void BuildArmlessOmni(DesignWorkspace& ws);

    static QByteArray Golden(const QString& name);

    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
    ScriptedServicesFixture ui_;
};
