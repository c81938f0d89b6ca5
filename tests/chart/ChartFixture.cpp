/*
 * Installs a seven-weapon table and default settings into the globals `gWeapons` and `gSettings`
 * for each chart test, then puts the saved values back in TearDown. It also sets up designs, adds
 * weapons to them, and builds chart entries whose per-heat values are computed from the given
 * damage.
 */
#include "ChartFixture.h"

namespace {

// Each field this helper doesn't take is fixed: ranges and chart values are -1, rangetype is "Hex"
// and crits is 1.
WeaponRecord Record(const QString& name, qint16 type, double tonnage, qint16 heat, qint16 s, qint16 m,
                    qint16 l, qint16 damage) {
    WeaponRecord r;
    r.name = name;
    r.type = type;
    r.tonnage = tonnage;
    r.heat = heat;
    r.rangetype = QStringLiteral("Hex");
    r.minimum = -1;
    r.short_ = s;
    r.medium = m;
    r.long_ = l;
    r.extreme = -1;
    r.damage = damage;
    r.maxdamage = -1;
    r.minimumrange = -1;
    r.shortrange = -1;
    r.mediumrange = -1;
    r.longrange = -1;
    r.chartvalue = -1;
    r.shotsperton = -1;
    r.crits = 1;
    return r;
}

}  // namespace

std::vector<WeaponRecord> ChartWeaponTable() {
    // All 400 slots start as nameless type-3 records with no ranges, so the seven named entries
    // are the only weapons with ranges.
    std::vector<WeaponRecord> t(400, Record(QString(), 3, 0, 0, -1, -1, -1, 0));
    t[kMediumLaser] = Record("Medium Laser", 0, 1.0, 3, 3, 6, 9, 5);
    t[kShortGun] = Record("Short Gun", 1, 2.0, 1, 2, 4, 6, 4);
    t[kLongLaser] = Record("Long Laser", 0, 5.0, 8, 5, 10, 15, 8);
    t[kCoolGun] = Record("Cool Gun", 1, 3.0, 0, 2, 4, 6, 6);
    t[kGunAmmo] = Record("Gun Ammo", 4, 1.0, 0, -1, -1, -1, 0);
    t[kGunAmmo].shotsperton = 10;
    t[kClanLaser] = Record("ER Medium Laser", 0, 1.0, 5, 5, 10, 15, 7);
    t[kClanLaser].techbase = 1;
    t[kMapGun] = Record("Map Gun", 5, 15.0, 10, -1, -1, 20, 20);
    t[kMapGun].rangetype = QStringLiteral("Map");
    return t;
}

void ChartFixture::SetUp() {
    // The copies are taken before the globals are replaced so that TearDown can restore them
    // exactly.
    savedWeapons_ = gWeapons;
    savedSettings_ = gSettings;
    gWeapons = ChartWeaponTable();
    gSettings = IniSettings{};
}

void ChartFixture::TearDown() {
    gWeapons = savedWeapons_;
    gSettings = savedSettings_;
}

void ChartFixture::SetUpDesign(Mech& mech, qint16 tonnage, qint16 techBase) {
    mech.SetTechBase(techBase);
    mech.SetTechLevel(2);
    mech.SetTonnage(tonnage);
    mech.SetWalking(4);
    mech.SetHSCount(10);
    mech.ReCalcAllTonnages();
    mech.CalcTotalTonnage();
}

qint16 ChartFixture::Add(Mech& mech, qint16 index) {
    // AddWeapon writes the new item's id into `id` through its reference argument.
    qint16 id = -1;
    mech.AddWeapon(index, true, id);
    return id;
}

ChartEntryPtr MakeEntry(const QString& name, qint16 heat, qint16 index, double tonnage,
                        const std::vector<qint16>& maxDamage, std::vector<qint16> averageDamage) {
    // An empty average list falls back to the maximums, which is why `averageDamage` is taken by
    // value.
    if (averageDamage.empty()) averageDamage = maxDamage;
    auto e = std::make_shared<WeaponChartEntry>();
    e->DisplayName = name;
    e->AdjustedHeat = heat;
    e->WeaponDbIndex = index;
    e->ItemTonnage = tonnage;
    // Heat 0 divides by 1/10000, so max 6 gives 60000 per heat; heat 3 with max 5 gives 5/3, about
    // 1.67.
    const double divisor = heat == 0 ? 1.0 / 10000 : heat;
    // `averageDamage` must have at least as many elements as `maxDamage`, and each hex number is
    // its index.
    for (size_t h = 0; h < maxDamage.size(); ++h) {
        HexDamage d;
        d.Hex = qint16(h);
        d.MaxDamage = maxDamage[h];
        d.ExpectedDamage = averageDamage[h];
        d.MaxDamagePerHeat = maxDamage[h] / divisor;
        d.ExpectedDamagePerHeat = averageDamage[h] / divisor;
        e->Hexes.push_back(d);
    }
    return e;
}
