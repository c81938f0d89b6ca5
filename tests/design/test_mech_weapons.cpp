// The weapon list: instance numbers, reuse of free entries, compaction and placement;
// weapon manufacturers and history texts.

#include <QTemporaryDir>

#include "DesignFixture.h"
#include "common/AppPaths.h"
#include "common/SubscriptError.h"
#include "support/TestSupport.h"

namespace {

class MechWeapons : public DesignFixture {};

// Lists each entry's instance number in list order, with free entries shown as -99 so a free slot
// can be told apart from instance 0.
std::vector<qint16> InstanceIds(const Mech& m) {
    std::vector<qint16> ids;
    for (const MountedWeapon& w : m.Weapons()) ids.push_back(w.IsFree() ? qint16(-99) : w.InstanceID);
    return ids;
}

// A new design holds one free entry, not an empty list, so WeaponCount (0) and Weapons().size()
// (1) differ. It also starts with 10 heat sinks and no parent window or BV data.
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

// The first add fills that free entry in place rather than appending. It gets instance 0, start
// crit 0, no allocation and the single location -1.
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
}

// Index -1, the database size and kExtraWeaponBase each throw SubscriptError before anything is
// written. The out id keeps 77 and the list still equals the snapshot.
TEST_F(MechWeapons, AddOfAnIndexOutsideTheDatabaseThrowsAndChangesNothing) {
    Mech m;
    Add(m, kMediumLaser);
    const std::vector<MountedWeapon> before = m.Weapons();
    for (const qint16 bad : {qint16(-1), qint16(gGetWeaponCount()), qint16(kExtraWeaponBase)}) {
        qint16 id = 77;
        EXPECT_THROW(m.AddWeapon(bad, true, id), SubscriptError) << bad;
        EXPECT_EQ(id, 77) << bad;
        EXPECT_EQ(m.Weapons(), before) << bad;
    }
}

// A new ammunition entry starts loaded with 15 shots.
TEST_F(MechWeapons, NewEntryTakesAmmunitionShots) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    const qint16 id = Add(m, kSRMAmmo);
    ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
    EXPECT_EQ(fetched->AmmoShots, 15);
}

// A new instance number is the smallest non-negative value not in use: {0,1,3} -> 2, {0,1,2} -> 3,
// {1,2} -> 0, {5} -> 0. The entries are written straight into the list, and an empty case gets a
// free entry so AddWeapon sees its usual starting state.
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

// Removing instance 1 drops its entry. The next add reuses number 1 but appends at the end, so
// list order is not instance order.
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

// Removal compacts the list and recomputes tonnage and heat: medium laser 1 + AC/10 12 = 13 tons,
// heat 3 + 3 = 6. Removing the rest leaves the single free entry, not an empty list.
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

// Instance 17 matches nothing, yet the call still drops the inserted free entry. It also replaces
// the stale 42 with the laser's 1.0.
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

// An added item copies the manufacturer of an existing entry with the same database index, while
// other items start blank. GetWeaponManufacturer takes a list position and throws out_of_range
// past the end (3 of 3).
TEST_F(MechWeapons, AddCopiesTheManufacturerOfTheSameItem) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    const qint16 first = Add(m, kMediumLaser);
    // The change is keyed by database index, so every medium laser in the list takes it. The false
    // flag leaves the omni base list alone.
    m.ChangeWeaponManufacturer(kMediumLaser, "Ostrell", false);
    const qint16 second = Add(m, kMediumLaser);
    const qint16 other = Add(m, kLargeLaser);
    ASSERT_TRUE((fetched = m.WeaponByInstance(second)));
    EXPECT_EQ(fetched->Manufacturer, QString("Ostrell"));
    ASSERT_TRUE((fetched = m.WeaponByInstance(other)));
    EXPECT_TRUE(fetched->Manufacturer.isEmpty());
    EXPECT_EQ(m.GetWeaponManufacturer(0), QString("Ostrell"));
    EXPECT_EQ(first, 0);
    EXPECT_THROW(m.GetWeaponManufacturer(3), std::out_of_range);
}

// Placing with true sets one location and a start slot, replaces any extra locations and keeps the
// mount flags. Unplacing with false resets location and start to -1 and clears rear, turret and
// spread, but BaseOmni stays set.
TEST_F(MechWeapons, AlterWeaponPlacesAndUnplaces) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    const qint16 id = Add(m, kPPC);
    m.AlterWeapon(id, 4, 2, true);
    ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
    EXPECT_TRUE(fetched->Allocated);
    EXPECT_EQ(fetched->Locations.items, QList<qint16>{4});
    EXPECT_EQ(fetched->StartCrit, 2);
    fetched->RearMounted = true;
    fetched->TurretMounted = true;
    fetched->Spread = true;
    fetched->BaseOmni = true;
    fetched->Locations.items = {4, 6};
    // WeaponByInstance returns a copy in the optional, so edits reach the design only through
    // ReplaceWeapon.
    m.ReplaceWeapon(*fetched);

    m.AlterWeapon(id, 1, 5, true);  // placement keeps the flags
    ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
    EXPECT_TRUE(fetched->RearMounted);
    EXPECT_EQ(fetched->Locations.items, QList<qint16>{1});

    m.AlterWeapon(id, 0, 0, false);
    ASSERT_TRUE((fetched = m.WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(fetched->StartCrit, -1);
    EXPECT_EQ(fetched->Locations.items, QList<qint16>{-1});
    EXPECT_FALSE(fetched->RearMounted);
    EXPECT_FALSE(fetched->TurretMounted);
    EXPECT_FALSE(fetched->Spread);
    EXPECT_TRUE(fetched->BaseOmni);

    m.AlterWeapon(99, 1, 1, true);  // unknown number: nothing changes
    EXPECT_EQ(m.WeaponCount(), 1);
}

// NthWeapon counts real entries from 1. Position 0, positions past the count and unknown instance
// numbers all return empty.
TEST_F(MechWeapons, WeaponByPositionAndNumber) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    const qint16 a = Add(m, kMediumLaser);
    const qint16 b = Add(m, kLargeLaser);
    EXPECT_FALSE(m.NthWeapon(0));
    EXPECT_FALSE(m.NthWeapon(3));
    EXPECT_FALSE(m.WeaponByInstance(5));
    ASSERT_TRUE((fetched = m.NthWeapon(2)));
    EXPECT_EQ(fetched->InstanceID, b);
    ASSERT_TRUE((fetched = m.WeaponByInstance(a)));
    EXPECT_EQ(fetched->WeaponDbIndex, kMediumLaser);
}

// Instance lookup skips the free entry, so ReplaceWeapon with instance 0 finds nothing to replace
// and the count stays 0.
TEST_F(MechWeapons, FreeEntriesAreNeverFoundByNumber) {
    std::optional<MountedWeapon> fetched;
    Mech m;  // its free entry carries instance number 0
    EXPECT_FALSE(m.WeaponByInstance(0));
    fetched = MountedWeapon{};
    fetched->InstanceID = 0;
    fetched->WeaponDbIndex = kPPC;
    m.ReplaceWeapon(*fetched);
    EXPECT_EQ(m.WeaponCount(), 0);
}

// NthWeapon skips a free entry inserted mid-list, so counting 1..WeaponCount still visits all
// three weapons in order.
TEST_F(MechWeapons, TheUsualVisitLoop) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    Add(m, kMediumLaser);
    Add(m, kPPC);
    Add(m, kAC10);
    m.Fields().Weapons.insert(m.Fields().Weapons.begin() + 1, MountedWeapon::FreeEntry());
    std::vector<qint16> seen;
    for (qint16 n = 1; n <= m.WeaponCount(); ++n) {
        if ((fetched = m.NthWeapon(n))) seen.push_back(fetched->WeaponDbIndex);
    }
    EXPECT_EQ(seen, (std::vector<qint16>{kMediumLaser, kPPC, kAC10}));
}

// Only 116 is rewritten, to 115; every other value, including -1, passes through unchanged.
TEST_F(MechWeapons, ConvertOldItemIndex) {
    const std::pair<qint16, qint16> cases[] = {{116, 115}, {115, 115}, {117, 117}, {-1, -1}};
    for (auto [in, out] : cases) {
        qint16 v = in;
        Mech::ConvertOldItemIndex(v);
        EXPECT_EQ(v, out);
    }
}

// Builds parallel vectors of distinct weapons in first-seen order, with counts and manufacturers.
// kAC10Ammo and kHeatlessGear do not appear. A design with none of them yields single -1 entries
// and an empty maker, and each call overwrites the vectors instead of appending.
TEST_F(MechWeapons, HistoryWeaponData) {
    Mech m;
    Add(m, kPPC);
    Add(m, kMediumLaser);
    Add(m, kPPC);
    Add(m, kAC10Ammo);
    Add(m, kHeatlessGear);
    m.ChangeWeaponManufacturer(kPPC, "Lumar", false);
    std::vector<qint16> indexes, counts;
    std::vector<QString> makers;
    m.BuildHistoryWeaponData(indexes, counts, makers);
    EXPECT_EQ(indexes, (std::vector<qint16>{kPPC, kMediumLaser}));
    EXPECT_EQ(counts, (std::vector<qint16>{2, 1}));
    EXPECT_EQ(makers, (std::vector<QString>{"Lumar", ""}));

    Mech gear;
    Add(gear, kAC10Ammo);
    Add(gear, kHeatlessGear);
    gear.BuildHistoryWeaponData(indexes, counts, makers);
    EXPECT_EQ(indexes, std::vector<qint16>{-1});
    EXPECT_EQ(counts, std::vector<qint16>{-1});
    EXPECT_EQ(makers, std::vector<QString>{""});
}

// The omni base list changes only with the true flag, and only at entries with a matching database
// index.
TEST_F(MechWeapons, ManufacturerChangeReachesTheBaseListOnlyWhenAsked) {
    Mech m;
    Add(m, kPPC);
    Add(m, kMediumLaser);
    m.Fields().OmniBaseWeapons = m.Fields().Weapons;
    m.ChangeWeaponManufacturer(kPPC, "Orrin", false);
    EXPECT_TRUE(m.Fields().OmniBaseWeapons[0].Manufacturer.isEmpty());
    m.ChangeWeaponManufacturer(kPPC, "Lumar", true);
    EXPECT_EQ(m.Fields().OmniBaseWeapons[0].Manufacturer, QString("Lumar"));
    EXPECT_TRUE(m.Fields().OmniBaseWeapons[1].Manufacturer.isEmpty());
    EXPECT_EQ(m.GetWeaponManufacturer(0), QString("Lumar"));
}

// Unset slots read empty. 13 throws on read and -1 throws on write, both with out_of_range.
TEST_F(MechWeapons, HistoryTexts) {
    Mech m;
    m.SetHistoryData(12, "Several");
    EXPECT_EQ(m.GetHistoryData(12), QString("Several"));
    EXPECT_TRUE(m.GetHistoryData(0).isEmpty());
    EXPECT_THROW(m.GetHistoryData(13), std::out_of_range);
    EXPECT_THROW(m.SetHistoryData(-1, "x"), std::out_of_range);
}

}  // namespace

namespace {

class MechStoredWeapons : public DesignFixture {
protected:
    // Files a configuration's weapon storage under its name, as the configuration store does.
    static std::shared_ptr<OmniWeaponStorage> FileConfig(Mech& m, const QString& name,
                                                         std::vector<std::pair<qint16, qint16>> weapons) {
        // Each pair is (database index, instance number). StartCrit -1 leaves the stored weapon
        // unplaced. The store is then registered under its name, and Add throws invalid_argument
        // for a name already present in any case.
        auto store = std::make_shared<OmniWeaponStorage>();
        store->ConfigName = name;
        for (auto [refId, instance] : weapons) {
            auto w = std::make_shared<OmniWeapon>();
            w->RefID = refId;
            w->WeaponIndex = instance;
            w->StartCrit = -1;
            store->Add(w);
        }
        m.Fields().ConfigWeapons.Add(name, store);
        return store;
    }
};

// GetWeapon counts from 1, so 1 is the PPC filed first. OmniConfigWeapon finds by instance number
// and carries over locations, manufacturer and Allocated, and an unplaced weapon gets the single
// location -1. An unknown instance returns empty, but an unknown configuration name throws.
TEST_F(MechStoredWeapons, WeaponFromAStoredConfiguration) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    auto store = FileConfig(m, "Prime", {{kPPC, 3}, {kMediumLaser, 0}});
    store->GetWeapon(1)->AddLoc(4);
    store->GetWeapon(1)->AddLoc(6);
    store->GetWeapon(1)->Manufacturer = "Orrin";
    store->GetWeapon(1)->Allocated = true;

    fetched = m.OmniConfigWeapon(3, "prime");  // the storages ignore case
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->WeaponDbIndex, kPPC);
    EXPECT_EQ(fetched->Locations.items, (QList<qint16>{4, 6}));
    EXPECT_EQ(fetched->Manufacturer, QString("Orrin"));
    EXPECT_TRUE(fetched->Allocated);

    fetched = m.OmniConfigWeapon(0, "Prime");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Locations.items, QList<qint16>{-1});
    EXPECT_EQ(fetched->StartCrit, -1);

    EXPECT_FALSE(m.OmniConfigWeapon(9, "Prime"));
    EXPECT_THROW(m.OmniConfigWeapon(0, "Missing"), std::out_of_range);
    EXPECT_EQ(m.WeaponCount(), 0);  // the live list is not touched
}

// With true, the new maker reaches the live list, the base list and each stored entry whose RefID
// is kPPC. Other stored entries stay blank.
TEST_F(MechStoredWeapons, ManufacturerChangeForAllConfigurations) {
    Mech m;
    Add(m, kPPC);
    m.Fields().OmniBaseWeapons = m.Fields().Weapons;
    m.Fields().ConfigNames = {"Prime", "B"};
    auto prime = FileConfig(m, "Prime", {{kPPC, 0}, {kMediumLaser, 1}});
    auto b = FileConfig(m, "B", {{kLargeLaser, 0}, {kPPC, 1}});

    m.ChangeWeaponManufacturer(kPPC, "Orrin", false);
    EXPECT_TRUE(prime->GetWeapon(1)->Manufacturer.isEmpty());

    m.ChangeWeaponManufacturer(kPPC, "Lumar", true);
    EXPECT_EQ(m.GetWeaponManufacturer(0), QString("Lumar"));
    EXPECT_EQ(m.Fields().OmniBaseWeapons[0].Manufacturer, QString("Lumar"));
    EXPECT_EQ(prime->GetWeapon(1)->Manufacturer, QString("Lumar"));
    EXPECT_TRUE(prime->GetWeapon(2)->Manufacturer.isEmpty());
    EXPECT_TRUE(b->GetWeapon(1)->Manufacturer.isEmpty());
    EXPECT_EQ(b->GetWeapon(2)->Manufacturer, QString("Lumar"));
}

// Add, Remove and Find all compare names case-insensitively. The rejected duplicate leaves the
// count at 1.
TEST_F(MechStoredWeapons, KeyedStoreRefusesADuplicateNameInAnyCase) {
    Mech m;
    FileConfig(m, "Prime", {});
    EXPECT_THROW(FileConfig(m, "PRIME", {}), std::invalid_argument);
    EXPECT_EQ(m.Fields().ConfigWeapons.Count(), 1);
    EXPECT_TRUE(m.Fields().ConfigWeapons.Remove("prime"));
    EXPECT_EQ(m.Fields().ConfigWeapons.Find("Prime"), nullptr);
}

// The two-argument ReplaceWeapon writes to the entry with the given instance number and leaves the
// others unchanged.
TEST_F(MechStoredWeapons, UpdateByGivenInstanceNumber) {
    std::optional<MountedWeapon> fetched;
    Mech m;
    const qint16 a = Add(m, kPPC);
    const qint16 b = Add(m, kMediumLaser);
    ASSERT_TRUE((fetched = m.WeaponByInstance(b)));
    fetched->RearMounted = true;
    m.ReplaceWeapon(b, *fetched);
    ASSERT_TRUE((fetched = m.WeaponByInstance(b)));
    EXPECT_TRUE(fetched->RearMounted);
    ASSERT_TRUE((fetched = m.WeaponByInstance(a)));
    EXPECT_FALSE(fetched->RearMounted);
}

}  // namespace

namespace {

class MechWeaponErrors : public DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        AppPaths::setWritableFolder(scratch_.path());  // the reporter logs there
    }
    void TearDown() override {
        AppPaths::setWritableFolder(QString());
        DesignFixture::TearDown();
    }
    // Records each message the code shows, so tests read the error text from it.
    ScriptedServicesFixture ui_;
    QTemporaryDir scratch_;
};

// Setting the first entry's database index to 999 makes the recalculation inside RemoveWeapon
// fail. The failure is caught and shown as one "Error" message naming the function and error
// number 9, not thrown. The removal made before it stands.
TEST_F(MechWeaponErrors, RemoveReportsAFailureOfItsRecalculation) {
    Mech m;
    Add(m, kPPC);
    const qint16 id = Add(m, kMediumLaser);
    m.Fields().Weapons[0].WeaponDbIndex = 999;  // an index outside the table
    m.RemoveWeapon(id);
    ASSERT_EQ(ui_.services.messages().size(), 1);
    const MessageRequest shown = ui_.services.messages().front();
    EXPECT_EQ(shown.title, QString("Error"));
    EXPECT_TRUE(shown.text.contains("Function: Mech.RemoveWeapon"));
    EXPECT_TRUE(shown.text.contains("Error Number: 9"));
    EXPECT_EQ(m.Weapons().size(), 1u);  // the entry was removed before the failure
}

TEST_F(MechWeaponErrors, AmmoLoadReportsADivisionByZero) {
    Mech m;
    m.SetFractionalAccounting(true);
    const qint16 id = Add(m, kSRMAmmo);
    // Zeroed after the add so the entry was created normally. The later division by zero is caught
    // and shown as one message with number 11.
    gWeapons[kSRMAmmo].shotsperton = 0;
    m.AdjustAmmoLoad(id, 10);
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_TRUE(ui_.services.messages().front().text.contains("Function: Mech.AdjustAmmoLoad"));
    EXPECT_TRUE(ui_.services.messages().front().text.contains("Error Number: 11"));
}

}  // namespace
