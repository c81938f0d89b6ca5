/*
 * Supports the export tests with a fixed weapons table and builders that write designs straight
 * into a workspace. SetUp saves the global weapons table and settings, installs the 300-record
 * fixture table with default settings, and TearDown puts the saved ones back. Fixed, Item and
 * Mount all go through LocationSlots::ChangeCrit. Mount also adds an entry to the design's weapon
 * list and reads gWeapons for its default slot text, so it needs SetUp to have run. Golden loads
 * expected output from the source tree.
 */
#include "ExportFixture.h"

#include <QFile>
#include <QFileInfo>

#include "design/LocCriticalSlot.h"
#include "rules/MuxNames.h"

namespace {

// Starts from BlankWeaponRecord and adds only the heat, which that helper does not take.
WeaponRecord Record(const QString& name, const QString& muxname, qint16 type, double tonnage, qint16 heat,
                    qint16 crits) {
    WeaponRecord r = BlankWeaponRecord(name, muxname, type, tonnage, crits);
    r.heat = heat;
    return r;
}

// A single chart value fills all three range columns; extreme is left untouched.
void Ranges(WeaponRecord& r, qint16 minimum, qint16 s, qint16 m, qint16 l, qint16 damage, qint16 chart) {
    r.minimum = minimum;
    r.short_ = s;
    r.medium = m;
    r.long_ = l;
    r.damage = damage;
    r.shortrange = r.mediumrange = r.longrange = chart;
}

}  // namespace

std::vector<WeaponRecord> ExportWeaponTable() {
    // Every index below 300 first gets a nameless type-3 record of zero tons and one crit, so any
    // index in range is readable. The named records below overwrite their own indexes.
    std::vector<WeaponRecord> t(300);
    for (WeaponRecord& r : t) r = Record(QString(), QString(), 3, 0, 0, 1);

    // The reference binds to the element just assigned. t is never resized afterwards, so it stays
    // valid.
    WeaponRecord& ml = t[kMediumLaser] = Record("Medium Laser", "IS.MediumLaser", 0, 1.0, 3, 1);
    ml.cost = 40000;
    ml.bv = 46;
    ml.tclinkable = true;
    Ranges(ml, -1, 3, 6, 9, 5, 5);

    WeaponRecord& ac = t[kAC10] = Record("AC/10", "IS.AC10", 1, 12.0, 3, 7);
    ac.cost = 200000;
    ac.bv = 123;
    ac.spreadablecrits = true;
    ac.spreadtype = 1;
    ac.tclinkable = true;
    Ranges(ac, -1, 5, 10, 15, 10, 10);
    // Set after Ranges, which does not write extreme.
    ac.extreme = 20;

    WeaponRecord& ammo = t[kAC10Ammo] = Record("AC/10 Ammo", "Ammo_IS.AC10", 4, 1.0, 0, 1);
    ammo.cost = 6000;
    ammo.bv = 15;
    ammo.rangetype.clear();
    ammo.ammoshortname = QStringLiteral("AC-10");
    ammo.ammotypename = QStringLiteral("Standard");
    ammo.explosiveammo = true;
    ammo.shotsperton = 10;

    WeaponRecord& rl = t[kRocketLauncher] = Record("Rocket Launcher 10", "IS.RocketLauncher10", 2, 0.5, 3, 2);
    rl.techlevel = 2;
    rl.cost = 15000;
    rl.bv = 18;
    rl.oneshot = true;
    Ranges(rl, -1, 5, 11, 18, 1, 6);
    rl.damagetype = QStringLiteral("Cluster");
    rl.maxdamage = 10;
    rl.artemislaunchertype = 1;

    t[kFlamer] = Record("Flamer", "IS Flamer", 0, 1.0, 3, 1);
    t[kOldGun] = Record("Old Gun", "Old Heavy Gun", 1, 2.0, 1, 1);
    t[kOddGear] = Record("Odd Gear", "Very Odd Gear Item", 3, 1.0, 0, 1);
    t[kHeatlessBeam] = Record("Heatless Beam", "IS.HeatlessBeam", 0, 1.0, -1, 1);

    WeaponRecord& er = t[kClanERMediumLaser] = Record("ER Medium Laser", "CL.ERMediumLaser", 0, 1.0, 5, 1);
    er.techbase = 1;
    er.techlevel = 2;
    er.cost = 80000;
    er.bv = 108;
    er.tclinkable = true;
    Ranges(er, -1, 5, 10, 15, 7, 7);

    WeaponRecord& gauss = t[kClanGauss] = Record("Gauss Rifle", "CL.GaussRifle", 1, 12.0, 1, 6);
    gauss.techbase = 1;
    gauss.techlevel = 2;
    gauss.cost = 300000;
    gauss.bv = 320.5;
    gauss.spreadablecrits = true;
    gauss.spreadtype = 0;
    gauss.tclinkable = true;
    Ranges(gauss, 2, 7, 15, 22, 15, 15);

    // Each special becomes a type-3, one-ton, one-crit record with its own tech base. Index 45 is
    // then given its own values after the loop.
    const struct {
        int index;
        const char* name;
        const char* mux;
        qint16 techbase;
    } specials[] = {{44, "Light Machine Gun", "IS.LightMachineGun", 0},
                    {45, "Guardian ECM Suite", "IS.GuardianECM", 0},
                    {64, "Anti-Missile System Ammo", "Ammo_IS.AMS", 0},
                    {65, "Anti-Missile System", "IS.AntiMissileSystem", 0},
                    {76, "Narc Ammo", "Ammo_IS.Narc", 0},
                    {77, "Beagle Active Probe", "IS.BeagleActiveProbe", 0},
                    {78, "C3", "IS.C3SlaveUnit", 0},
                    {79, "C3 Computer", "IS.C3MasterComputer", 0},
                    {185, "Anti-Missile System Ammo", "Ammo_CL.AMS", 1},
                    {186, "Anti-Missile System", "CL.AntiMissileSystem", 1},
                    {207, "SRM-2 Ammo", "Ammo_CL.SRM2", 1},
                    {208, "Active Probe", "CL.ActiveProbe", 1},
                    {209, "ECM Suite", "CL.ECMSuite", 1},
                    {281, "Coolant Pod", "CL.CoolantPod", 1},
                    {282, "Bloodhound Active Probe", "IS.BloodhoundActiveProbe", 0}};
    for (const auto& s : specials) {
        t[s.index] = Record(s.name, s.mux, 3, 1.0, 0, 1);
        t[s.index].techbase = s.techbase;
    }
    // These assignments must follow the loop, which would otherwise reset tonnage to 1.0 and crits
    // to 1.
    WeaponRecord& ecm = t[45];
    ecm.techlevel = 2;
    ecm.cost = 200000;
    ecm.bv = 61;
    ecm.defensivebv = true;
    ecm.tonnage = 1.5;
    ecm.crits = 2;
    ecm.rangetype.clear();
    return t;
}

void ExportFixture::SetUp() {
    // Both globals are copied before being replaced, so TearDown can restore them for later tests.
    savedWeapons_ = gWeapons;
    savedSettings_ = gSettings;
    gWeapons = ExportWeaponTable();
    gSettings = IniSettings{};
    gResetMUXItemReports();
}

void ExportFixture::TearDown() {
    gWeapons = savedWeapons_;
    gSettings = savedSettings_;
}

// A Fixed slot differs from an Item in that its fifth flag is true and it carries kNoItemID
// instead of an id.
void ExportFixture::Fixed(DesignWorkspace& ws, int location, int slot, const QString& text) {
    ws.Slots(location).ChangeCrit(text, slot, false, false, true, true, false, kNoItemID);
}

void ExportFixture::Item(DesignWorkspace& ws, int location, int slot, const QString& text, const QString& id,
                         bool armored) {
    ws.Slots(location).ChangeCrit(text, slot, false, false, false, true, armored, id);
}

// Removes slots from the end until count remain. A grid already at count or fewer is left as it
// is.
void ExportFixture::Shorten(DesignWorkspace& ws, int location, int count) {
    LocationSlots& grid = ws.Slots(location);
    while (grid.SlotCount() > count) grid.RemoveLastSlot();
}

// Arms (0, 5) and legs (2, 3) get four actuators each. The centre torso (6) gets engine slots 0–2
// and 7–9 around a gyro at 3–6. The head (7) gets five parts with slot 3 left empty. With
// sideEngineSlots = 3, slots 0–2 of locations 1 and 4 also get the engine text.
void ExportFixture::LayDefaultLayout(DesignWorkspace& ws, const QString& engineText, int sideEngineSlots) {
    for (int arm : {0, 5}) {
        Fixed(ws, arm, 0, "Shoulder");
        Fixed(ws, arm, 1, "Upper Arm Actuator");
        Fixed(ws, arm, 2, "Lower Arm Actuator");
        Fixed(ws, arm, 3, "Hand Actuator");
    }
    for (int leg : {2, 3}) {
        Fixed(ws, leg, 0, "Hip");
        Fixed(ws, leg, 1, "Upper Leg Actuator");
        Fixed(ws, leg, 2, "Lower Leg Actuator");
        Fixed(ws, leg, 3, "Foot Actuator");
    }
    for (int s = 0; s < 3; ++s) Fixed(ws, 6, s, engineText);
    for (int s = 3; s < 7; ++s) Fixed(ws, 6, s, "Gyro");
    for (int s = 7; s < 10; ++s) Fixed(ws, 6, s, engineText);
    for (int side : {1, 4})
        for (int s = 0; s < sideEngineSlots; ++s) Fixed(ws, side, s, engineText);
    Fixed(ws, 7, 0, "Life Support");
    Fixed(ws, 7, 1, "Sensors");
    Fixed(ws, 7, 2, "Cockpit");
    Fixed(ws, 7, 4, "Sensors");
    Fixed(ws, 7, 5, "Life Support");
}

// The weapon counts as spread only when it has more than one place. For the places {1, 4, 4} and
// {6, 10, 2}, Locations becomes [1, 6], StartCrit is 4, and slots 4–7 of location 1 and 10–11 of
// location 6 are filled. With no places, the weapon is left unallocated at location −1 with
// StartCrit −1.
void ExportFixture::Mount(DesignWorkspace& ws, qint16 dbIndex, qint16 id, std::initializer_list<Place> places,
                          const MountOptions& options) {
    MountedWeapon w;
    w.WeaponDbIndex = dbIndex;
    w.InstanceID = id;
    w.RearMounted = options.rear;
    w.TurretMounted = options.turret;
    w.BaseOmni = options.baseOmni;
    w.AmmoShots = options.shots;
    w.Spread = places.size() > 1;
    w.Locations.sized = true;
    if (places.size() == 0) {
        w.SetSingleLocation(-1);
        w.StartCrit = -1;
    } else {
        for (const Place& p : places) w.Locations.items.append(qint16(p.location));
        w.StartCrit = qint16(places.begin()->first);
        w.Allocated = true;
    }
    std::vector<MountedWeapon>& list = ws.CurrentMech().Fields().Weapons;
    // A list holding only one free entry has that entry overwritten instead of getting the new
    // weapon appended after it.
    if (list.size() == 1 && list.front().IsFree())
        list.front() = w;
    else
        list.push_back(w);
    // Falls back to the name in gWeapons, so the fixture table must already be installed.
    const QString text = options.text.isEmpty() ? gWeapons[dbIndex].name : options.text;
    for (const Place& p : places) {
        LocationSlots& grid = ws.Slots(p.location);
        for (int s = p.first; s < p.first + p.count; ++s) {
            // Each slot carries the instance number as text, so id 3 marks its slots with "3".
            grid.ChangeCrit(text, s, true, false, false, true, false, QString::number(id));
            grid.SlotRearMounted(s, options.rear);
            grid.SlotTurretMounted(s, options.turret);
            grid.SlotSpread(s, w.Spread);
        }
    }
}

// Resolves the file under the source tree's files/golden folder.
QByteArray ExportFixture::Golden(const QString& name) {
    QFile file(QStringLiteral(QX_TESTS_SOURCE_DIR "/files/golden/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file records a non-fatal failure and returns an empty array, so the test keeps
        // running and its comparison then fails.
        ADD_FAILURE() << "missing golden file " << name.toStdString();
        return {};
    }
    return file.readAll();
}
