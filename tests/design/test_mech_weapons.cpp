// The weapon list: instance numbers, reuse of free entries, compaction, placement and the
// hand-over record; weapon manufacturers and history texts.

#include "DesignFixture.h"

namespace {

class MechWeapons : public DesignFixture {};

std::vector<qint16> InstanceIds(const Mech& m) {
    std::vector<qint16> ids;
    for (const MountedWeapon& w : m.Weapons()) ids.push_back(w.IsFree() ? qint16(-99) : w.InstanceID);
    return ids;
}

TEST_F(MechWeapons, NewDesignState) {
    Mech m;
    EXPECT_EQ(m.WeaponCount(), 0);
    ASSERT_EQ(m.Weapons().size(), 1u);
    EXPECT_TRUE(m.Weapons()[0].IsFree());
    EXPECT_EQ(m.HSCount(), 10);
    EXPECT_EQ(m.OmniConfigCount(), 0);
    EXPECT_EQ(m.MechMod(), 0);
    EXPECT_EQ(m.Tonnage(), 0);
    EXPECT_EQ(m.ParentWindow(), nullptr);
    EXPECT_EQ(m.BVData(), nullptr);
}

TEST_F(MechWeapons, FirstAddReusesTheFreeEntry) {
    Mech m;
    const qint16 id = Add(m, kMediumLaser);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(m.WeaponCount(), 1);
    ASSERT_EQ(m.Weapons().size(), 1u);
    const MountedWeapon& w = m.Weapons()[0];
    EXPECT_EQ(w.WeaponDbIndex, kMediumLaser);
    EXPECT_EQ(w.StartCrit, 0);
    EXPECT_FALSE(w.Allocated);
    EXPECT_EQ(w.Locations.items, QList<qint16>{-1});
    EXPECT_EQ(gCurrentWeapon.name, QString("Medium Laser"));  // left filled for the caller
}

TEST_F(MechWeapons, NewEntryTakesAmmunitionShots) {
    Mech m;
    const qint16 id = Add(m, kSRMAmmo);
    ASSERT_TRUE(m.TSetWeaponIdxGlobal(id));
    EXPECT_EQ(CurrentMountedWeapon.AmmoShots, 15);
}

TEST_F(MechWeapons, InstanceNumbersFillTheLowestGap) {
    struct Case {
        std::vector<qint16> existing;
        qint16 expected;
    } cases[] = {{{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{1, 2}, 0}, {{}, 0}, {{5}, 0}, {{0, 2, 3}, 1}};
    for (const Case& c : cases) {
        Mech m;
        std::vector<MountedWeapon>& list = m.Fields().Weapons;
        list.clear();
        for (qint16 id : c.existing) {
            MountedWeapon w;
            w.WeaponDbIndex = kMediumLaser;
            w.InstanceID = id;
            list.push_back(w);
        }
        if (list.empty()) list.push_back(MountedWeapon::FreeEntry());
        EXPECT_EQ(Add(m, kSmallLaser), c.expected);
    }
}

TEST_F(MechWeapons, RemovedNumberIsReused) {
    Mech m;
    Add(m, kMediumLaser);
    const qint16 one = Add(m, kMediumLaser);
    Add(m, kMediumLaser);
    EXPECT_EQ(one, 1);
    m.RemoveWeapon(one);
    EXPECT_EQ(InstanceIds(m), (std::vector<qint16>{0, 2}));
    EXPECT_EQ(Add(m, kLargeLaser), 1);
    EXPECT_EQ(InstanceIds(m), (std::vector<qint16>{0, 2, 1}));
}

TEST_F(MechWeapons, RemoveCompactsAndRecalculates) {
    Mech m;
    SetUpDesign(m, 50, 4);
    const qint16 a = Add(m, kMediumLaser);
    const qint16 b = Add(m, kLargeLaser);
    const qint16 c = Add(m, kAC10);
    m.RemoveWeapon(b);
    EXPECT_EQ(InstanceIds(m), (std::vector<qint16>{a, c}));
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 13.0);
    EXPECT_EQ(m.WeaponHeat(), 6);
    m.RemoveWeapon(a);
    m.RemoveWeapon(c);
    EXPECT_EQ(m.WeaponCount(), 0);
    ASSERT_EQ(m.Weapons().size(), 1u);
    EXPECT_TRUE(m.Weapons()[0].IsFree());
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 0.0);
    EXPECT_EQ(m.WeaponHeat(), 0);
}

TEST_F(MechWeapons, RemovingAnUnknownNumberStillCompactsAndRecalculates) {
    Mech m;
    SetUpDesign(m, 50, 4);
    Add(m, kMediumLaser);
    std::vector<MountedWeapon>& list = m.Fields().Weapons;
    list.insert(list.begin(), MountedWeapon::FreeEntry());
    m.Fields().WeaponTonnage = 42;
    m.RemoveWeapon(17);
    EXPECT_EQ(m.Weapons().size(), 1u);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 1.0);
}

TEST_F(MechWeapons, AddCopiesTheManufacturerOfTheSameItem) {
    Mech m;
    const qint16 first = Add(m, kMediumLaser);
    m.ChangeWeaponManufacturer(kMediumLaser, "Martell", false);
    const qint16 second = Add(m, kMediumLaser);
    const qint16 other = Add(m, kLargeLaser);
    m.TSetWeaponIdxGlobal(second);
    EXPECT_EQ(CurrentMountedWeapon.Manufacturer, QString("Martell"));
    m.TSetWeaponIdxGlobal(other);
    EXPECT_TRUE(CurrentMountedWeapon.Manufacturer.isEmpty());
    EXPECT_EQ(m.GetWeaponManufacturer(0), QString("Martell"));
    EXPECT_EQ(first, 0);
    EXPECT_THROW(m.GetWeaponManufacturer(3), std::out_of_range);
}

TEST_F(MechWeapons, AlterWeaponPlacesAndUnplaces) {
    Mech m;
    const qint16 id = Add(m, kPPC);
    m.AlterWeapon(id, 4, 2, true);
    m.TSetWeaponIdxGlobal(id);
    EXPECT_TRUE(CurrentMountedWeapon.Allocated);
    EXPECT_EQ(CurrentMountedWeapon.Locations.items, QList<qint16>{4});
    EXPECT_EQ(CurrentMountedWeapon.StartCrit, 2);
    CurrentMountedWeapon.RearMounted = true;
    CurrentMountedWeapon.TurretMounted = true;
    CurrentMountedWeapon.Spread = true;
    CurrentMountedWeapon.BaseOmni = true;
    CurrentMountedWeapon.Locations.items = {4, 6};
    m.UpdateGlobalWeaponIdx();

    m.AlterWeapon(id, 1, 5, true);  // placement keeps the flags
    m.TSetWeaponIdxGlobal(id);
    EXPECT_TRUE(CurrentMountedWeapon.RearMounted);
    EXPECT_EQ(CurrentMountedWeapon.Locations.items, QList<qint16>{1});

    m.AlterWeapon(id, 0, 0, false);
    m.TSetWeaponIdxGlobal(id);
    EXPECT_FALSE(CurrentMountedWeapon.Allocated);
    EXPECT_EQ(CurrentMountedWeapon.StartCrit, -1);
    EXPECT_EQ(CurrentMountedWeapon.Locations.items, QList<qint16>{-1});
    EXPECT_FALSE(CurrentMountedWeapon.RearMounted);
    EXPECT_FALSE(CurrentMountedWeapon.TurretMounted);
    EXPECT_FALSE(CurrentMountedWeapon.Spread);
    EXPECT_TRUE(CurrentMountedWeapon.BaseOmni);

    m.AlterWeapon(99, 1, 1, true);  // unknown number: nothing changes
    EXPECT_EQ(m.WeaponCount(), 1);
}

TEST_F(MechWeapons, HandOverByPositionAndNumber) {
    Mech m;
    const qint16 a = Add(m, kMediumLaser);
    const qint16 b = Add(m, kLargeLaser);
    CurrentMountedWeapon = MountedWeapon{};
    CurrentMountedWeapon.WeaponDbIndex = 77;
    EXPECT_FALSE(m.TSetWeaponGlobal(0));
    EXPECT_FALSE(m.TSetWeaponGlobal(3));
    EXPECT_FALSE(m.TSetWeaponIdxGlobal(5));
    EXPECT_EQ(CurrentMountedWeapon.WeaponDbIndex, 77);  // unchanged by the failures
    ASSERT_TRUE(m.TSetWeaponGlobal(2));
    EXPECT_EQ(CurrentMountedWeapon.InstanceID, b);
    ASSERT_TRUE(m.TSetWeaponIdxGlobal(a));
    EXPECT_EQ(CurrentMountedWeapon.WeaponDbIndex, kMediumLaser);
}

TEST_F(MechWeapons, FreeEntriesAreNeverFoundByNumber) {
    Mech m;  // its free entry carries instance number 0
    EXPECT_FALSE(m.TSetWeaponIdxGlobal(0));
    CurrentMountedWeapon = MountedWeapon{};
    CurrentMountedWeapon.InstanceID = 0;
    CurrentMountedWeapon.WeaponDbIndex = kPPC;
    m.UpdateGlobalWeaponIdx();
    EXPECT_EQ(m.WeaponCount(), 0);
}

TEST_F(MechWeapons, TheUsualVisitLoop) {
    Mech m;
    Add(m, kMediumLaser);
    Add(m, kPPC);
    Add(m, kAC10);
    m.Fields().Weapons.insert(m.Fields().Weapons.begin() + 1, MountedWeapon::FreeEntry());
    std::vector<qint16> seen;
    for (qint16 n = 1; n <= m.WeaponCount(); ++n) {
        if (m.TSetWeaponGlobal(n)) seen.push_back(CurrentMountedWeapon.WeaponDbIndex);
    }
    EXPECT_EQ(seen, (std::vector<qint16>{kMediumLaser, kPPC, kAC10}));
}

TEST_F(MechWeapons, ConvertOldItemIndex) {
    const std::pair<qint16, qint16> cases[] = {{116, 115}, {115, 115}, {117, 117}, {-1, -1}};
    for (auto [in, out] : cases) {
        qint16 v = in;
        Mech::ConvertOldItemIndex(v);
        EXPECT_EQ(v, out);
    }
}

TEST_F(MechWeapons, HistoryWeaponData) {
    Mech m;
    Add(m, kPPC);
    Add(m, kMediumLaser);
    Add(m, kPPC);
    Add(m, kAC10Ammo);
    Add(m, kHeatlessGear);
    m.ChangeWeaponManufacturer(kPPC, "Magna", false);
    std::vector<qint16> indexes, counts;
    std::vector<QString> makers;
    m.BuildHistoryWeaponData(indexes, counts, makers);
    EXPECT_EQ(indexes, (std::vector<qint16>{kPPC, kMediumLaser}));
    EXPECT_EQ(counts, (std::vector<qint16>{2, 1}));
    EXPECT_EQ(makers, (std::vector<QString>{"Magna", ""}));

    Mech gear;
    Add(gear, kAC10Ammo);
    Add(gear, kHeatlessGear);
    gear.BuildHistoryWeaponData(indexes, counts, makers);
    EXPECT_EQ(indexes, std::vector<qint16>{-1});
    EXPECT_EQ(counts, std::vector<qint16>{-1});
    EXPECT_EQ(makers, std::vector<QString>{""});
}

TEST_F(MechWeapons, ManufacturerChangeReachesTheBaseListOnlyWhenAsked) {
    Mech m;
    Add(m, kPPC);
    Add(m, kMediumLaser);
    m.Fields().OmniBaseWeapons = m.Fields().Weapons;
    m.ChangeWeaponManufacturer(kPPC, "Donal", false);
    EXPECT_TRUE(m.Fields().OmniBaseWeapons[0].Manufacturer.isEmpty());
    m.ChangeWeaponManufacturer(kPPC, "Magna", true);
    EXPECT_EQ(m.Fields().OmniBaseWeapons[0].Manufacturer, QString("Magna"));
    EXPECT_TRUE(m.Fields().OmniBaseWeapons[1].Manufacturer.isEmpty());
    EXPECT_EQ(m.GetWeaponManufacturer(0), QString("Magna"));
}

TEST_F(MechWeapons, HistoryTexts) {
    Mech m;
    m.SetHistoryData(12, "Several");
    EXPECT_EQ(m.GetHistoryData(12), QString("Several"));
    EXPECT_TRUE(m.GetHistoryData(0).isEmpty());
    EXPECT_THROW(m.GetHistoryData(13), std::out_of_range);
    EXPECT_THROW(m.SetHistoryData(-1, "x"), std::out_of_range);
}

}  // namespace
