/*
 * Builds a 300-record weapons table in memory for the design tests, and swaps it into the globals
 * gWeapons and gSettings for each test, together with default settings. MakeRecord gives every
 * record the same neutral starting values: hex range type, -1 in each range, chart and shots
 * field, and one crit slot. The helpers in the unnamed namespace then overwrite only the fields an
 * item needs. FixtureWeaponTable fills every index with a nameless record first, then writes the
 * named items at their FixtureItem indexes and the special electronics at fixed indexes. SetUp
 * saves the globals before replacing them and TearDown puts the saved values back, so no test sees
 * another's table or settings.
 */
#include "DesignFixture.h"

// Every range, chart and shots field starts at -1 as "unset". A record keeps those values unless
// SetRanges, SetAmmo, Ammo or a direct write changes them.
WeaponRecord MakeRecord(const QString& name, qint16 type, double tonnage, qint16 heat) {
    WeaponRecord r;
    r.name = name;
    r.type = type;
    r.tonnage = tonnage;
    r.heat = heat;
    r.rangetype = QStringLiteral("Hex");
    r.minimum = -1;
    r.short_ = -1;
    r.medium = -1;
    r.long_ = -1;
    r.extreme = -1;
    r.maxdamage = -1;
    r.minimumrange = -1;
    r.shortrange = -1;
    r.mediumrange = -1;
    r.longrange = -1;
    r.chartvalue = -1;
    r.shotsperton = -1;
    // No fixture item overrides this, so every record in the table takes exactly one slot.
    r.crits = 1;
    return r;
}

namespace {

// Sets only the minimum, short, medium and long ranges and the damage; extreme and the hex-range
// fields keep MakeRecord's -1. For example, Medium Laser with (-1, 3, 6, 9, 5) has no minimum
// range, short 3, long 9 and damage 5.
void SetRanges(WeaponRecord& r, qint16 minimum, qint16 s, qint16 m, qint16 l, qint16 damage) {
    r.minimum = minimum;
    r.short_ = s;
    r.medium = m;
    r.long_ = l;
    r.damage = damage;
}

// Resizes validammo to the list length and copies the indexes in the given order. For kLRM10,
// items[0] is kLRMAmmo and items[1] is kLRMAltAmmo.
void SetAmmo(WeaponRecord& r, std::initializer_list<qint16> ammo) {
    r.validammo.resize(static_cast<qsizetype>(ammo.size()));
    qsizetype i = 0;
    for (qint16 a : ammo) r.validammo.items[i++] = a;
}

// An ammo record is type 4, one ton and no heat, with only shotsperton set beyond MakeRecord's
// values.
WeaponRecord Ammo(const QString& name, qint16 shots) {
    WeaponRecord r = MakeRecord(name, 4, 1.0, 0);
    r.shotsperton = shots;
    return r;
}

}  // namespace

std::vector<WeaponRecord> FixtureWeaponTable() {
    // Size 300 makes indexes 0 to 299 valid, which covers the highest special index, 295. The
    // filler loop makes every unlisted index a nameless, weightless type-3 record instead of a
    // default-constructed one.
    std::vector<WeaponRecord> t(300);
    for (WeaponRecord& r : t) r = MakeRecord(QString(), 3, 0, 0);

    // Each MakeRecord assignment replaces the whole filler record. The flags and ranges must
    // therefore be set after it, or the assignment would wipe them.
    t[kMediumLaser] = MakeRecord("Medium Laser", 0, 1.0, 3);
    t[kMediumLaser].tclinkable = true;
    SetRanges(t[kMediumLaser], -1, 3, 6, 9, 5);

    t[kAC10] = MakeRecord("AC/10", 1, 12.0, 3);
    t[kAC10].tclinkable = true;
    // SetAmmo stores only the index, so the launcher can name kAC10Ammo before that record is
    // written on the next line.
    SetAmmo(t[kAC10], {kAC10Ammo});
    SetRanges(t[kAC10], -1, 5, 10, 15, 10);
    t[kAC10Ammo] = Ammo("AC/10 Ammo", 10);

    t[kLRM10] = MakeRecord("LRM 10", 2, 5.0, 4);
    t[kLRM10].artemiscapable = true;
    t[kLRM10].artemislaunchertype = 1;
    SetAmmo(t[kLRM10], {kLRMAmmo, kLRMAltAmmo});
    t[kLRMAmmo] = Ammo("LRM Ammo", 12);
    t[kLRMAltAmmo] = Ammo("LRM Artemis Ammo", 12);
    t[kLRM15] = MakeRecord("LRM 15", 2, 7.0, 5);
    t[kLRM15].artemiscapable = true;
    t[kLRM15].artemislaunchertype = 1;
    // LRM 15 accepts only the alternate ammo, which it shares with LRM 10. LRM 10 accepts both
    // ammo records.
    SetAmmo(t[kLRM15], {kLRMAltAmmo});

    t[kSRM6] = MakeRecord("SRM 6", 2, 3.0, 4);
    t[kSRM6].artemiscapable = true;
    // Launcher type 0 here, against 1 for both LRMs, although all three are artemiscapable.
    t[kSRM6].artemislaunchertype = 0;
    SetAmmo(t[kSRM6], {kSRMAmmo});
    t[kSRMAmmo] = Ammo("SRM 6 Ammo", 15);

    t[kStreak2] = MakeRecord("Streak SRM 2", 2, 1.5, 2);
    t[kStreak2].streak = true;
    SetAmmo(t[kStreak2], {kStreakAmmo});
    SetRanges(t[kStreak2], -1, 3, 6, 9, 4);
    t[kStreakAmmo] = Ammo("Streak SRM 2 Ammo", 50);
    t[kStreak4] = MakeRecord("Streak SRM 4", 2, 3.0, 3);
    t[kStreak4].streak = true;
    // Both Streak launchers list the same ammo record, kStreakAmmo.
    SetAmmo(t[kStreak4], {kStreakAmmo});
    SetRanges(t[kStreak4], -1, 3, 6, 9, 7);

    t[kUltraAC5] = MakeRecord("Ultra AC/5", 1, 9.0, 1);
    t[kUltraAC5].ultra = true;
    SetRanges(t[kUltraAC5], 2, 6, 13, 20, 5);
    t[kRotaryAC5] = MakeRecord("Rotary AC/5", 1, 10.0, 1);
    t[kRotaryAC5].rac = true;
    SetRanges(t[kRotaryAC5], -1, 5, 10, 15, 5);

    t[kLargeLaser] = MakeRecord("Large Laser", 0, 5.0, 8);
    t[kLargeLaser].tclinkable = true;
    SetRanges(t[kLargeLaser], -1, 5, 10, 15, 8);
    t[kHeatlessGear] = MakeRecord("Cargo Gear", 3, 2.0, 0);

    // Uses the "Map" range type with only long_ (8) and damage (20) set. Minimum, short and medium
    // stay -1.
    t[kArrowIV] = MakeRecord("Arrow IV", 5, 15.0, 10);
    t[kArrowIV].rangetype = QStringLiteral("Map");
    t[kArrowIV].long_ = 8;
    t[kArrowIV].damage = 20;

    t[kSmallLaser] = MakeRecord("Small Laser", 0, 0.5, 1);
    t[kSmallLaser].tclinkable = true;
    SetRanges(t[kSmallLaser], -1, 1, 2, 3, 3);

    // Same heat, tonnage and ranges as the PPC below, but without tclinkable.
    t[kMinRangeGun] = MakeRecord("Min Range Gun", 0, 7.0, 10);
    SetRanges(t[kMinRangeGun], 3, 6, 12, 18, 10);

    // Damage 0 with ordinary ranges, unlike every other weapon here.
    t[kZeroDamageGun] = MakeRecord("Zero Damage Gun", 0, 1.0, 1);
    SetRanges(t[kZeroDamageGun], -1, 3, 6, 9, 0);

    t[kGaussRifle] = MakeRecord("Gauss Rifle", 1, 15.0, 1);
    t[kGaussRifle].tclinkable = true;
    SetRanges(t[kGaussRifle], 2, 7, 15, 22, 15);

    t[kPPC] = MakeRecord("PPC", 0, 7.0, 10);
    t[kPPC].tclinkable = true;
    SetRanges(t[kPPC], 3, 6, 12, 18, 10);

    t[kClanLaser] = MakeRecord("ER Medium Laser", 0, 1.0, 5);
    t[kClanLaser].techbase = 1;
    SetRanges(t[kClanLaser], -1, 5, 10, 15, 7);

    // Also "Map" range type like Arrow IV, but long_ stays at MakeRecord's -1.
    t[kNoLongMapGun] = MakeRecord("Mapless Gun", 5, 10.0, 5);
    t[kNoLongMapGun].rangetype = QStringLiteral("Map");
    t[kNoLongMapGun].damage = 10;

    // Heat -1 rather than a real heat value; the ranges are those of the Medium Laser.
    t[kNoHeatLaser] = MakeRecord("Heatless Laser", 0, 1.0, -1);
    SetRanges(t[kNoHeatLaser], -1, 3, 6, 9, 5);

    // Each special becomes a one-ton, heatless type-3 record with the listed techbase. "TAG" and
    // "Angel ECM Suite" appear twice, told apart only by index and techbase 0 or 1.
    const struct {
        int index;
        const char* name;
        qint16 techbase;
    } specials[] = {{45, "Guardian ECM Suite", 0},
                    {77, "Beagle Active Probe", 0},
                    {78, "C3", 0},
                    {79, "C3 Computer", 0},
                    {80, "TAG", 0},
                    {132, "Angel ECM Suite", 0},
                    {208, "Active Probe", 1},
                    {209, "ECM Suite", 1},
                    {210, "TAG", 1},
                    {282, "Bloodhound Active Probe", 0},
                    {295, "Angel ECM Suite", 1}};
    for (const auto& s : specials) {
        t[s.index] = MakeRecord(s.name, 3, 1.0, 0);
        t[s.index].techbase = s.techbase;
    }
    return t;
}

void DesignFixture::SetUp() {
    // The current globals are copied first so TearDown can restore them.
    savedWeapons_ = gWeapons;
    savedSettings_ = gSettings;
    gWeapons = FixtureWeaponTable();
    // Settings are reset to a default-constructed IniSettings, so values left by earlier code do
    // not reach the test.
    gSettings = IniSettings{};
}

void DesignFixture::TearDown() {
    gWeapons = savedWeapons_;
    gSettings = savedSettings_;
}

void DesignFixture::SetUpDesign(Mech& mech, qint16 tonnage, qint16 walking, qint16 techBase) {
    // The steps run in this order: tech base, tech level 1, tonnage, walking MP, then cockpit type
    // 0. Callers that need another level set it afterwards.
    mech.SetTechBase(techBase);
    mech.SetTechLevel(1);
    mech.SetTonnage(tonnage);
    mech.SetWalking(walking);
    mech.SetCockpitType(0);
}

qint16 DesignFixture::Add(Mech& mech, qint16 index) {
    // AddWeapon reports the new instance number through this out parameter; -1 remains if the call
    // leaves it untouched.
    qint16 id = -1;
    mech.AddWeapon(index, true, id);
    return id;
}
