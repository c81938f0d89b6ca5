#pragma once
// A small weapons table and the designs of the readout tests, built straight into a
// workspace's stored values and grid models, so that the expected texts depend only on the
// values set here.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <vector>

#include "common/Settings.h"
#include "design/DesignWorkspace.h"
#include "readout/ReadoutInputs.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "support/WindowlessWorkspace.h"

enum ReadoutItemIndex : qint16 {
    kMediumLaser = 1,
    kAC10 = 2,
    kAC10Ammo = 3,
    kLRM10 = 4,
    kMediumLaserVariant = 5,  // a second record named "Medium Laser"
    kClanERMediumLaser = 10,
    kClanGauss = 11,
    kGuardianECM = 45,
    kBeagleProbe = 77,
    kTAG = 80,
    kAngelECM = 132,
};

std::vector<WeaponRecord> ReadoutWeaponTable();

struct SlotRun {
    int location;
    int first;
    int count;
};

class ReadoutFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Adds a weapon-list entry with that instance number and fills its slots.
    static void Mount(DesignWorkspace& ws, qint16 dbIndex, qint16 id, std::initializer_list<SlotRun> places,
                      bool baseOmni = false, const QString& maker = QString());
    // Adds a weapon-list entry waiting for slots (no location, no slot). atFront puts it
    // ahead of the entries already listed.
    static void MountWaiting(DesignWorkspace& ws, qint16 dbIndex, qint16 id, bool atFront = false);
    // Adds a weapon-list entry recorded as placed at a location though it holds no slot there
    // (a damaged design when the location lies outside 0-7). atFront as above.
    static void MountPlacedWithoutSlots(DesignWorkspace& ws, qint16 dbIndex, qint16 id, qint16 location,
                                        bool atFront = false);
    // A generic item in slots first .. first + count - 1 of a location, under one id.
    static void Item(DesignWorkspace& ws, int location, int first, int count, const QString& text,
                     const QString& id);

    // The designs of the golden files.
    static void BuildWorkedExample(DesignWorkspace& ws);
    static void BuildMixedOmni(DesignWorkspace& ws);
    static void BuildQuad(DesignWorkspace& ws);
    // The pane texts that go with each design.
    static ReadoutInputs WorkedExampleInputs();
    static ReadoutInputs MixedOmniInputs();
    static ReadoutInputs QuadInputs();

    // A golden file of tests/readout/golden (or of another suite's folder).
    static QByteArray Golden(const QString& name, const QString& suite = QStringLiteral("readout"));

    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
    ScriptedServicesFixture ui_;
};

// Compares line by line first, so that a mismatch names the line.
void ExpectSameText(const QByteArray& actual, const QByteArray& expected);
