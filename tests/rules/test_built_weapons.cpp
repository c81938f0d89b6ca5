// The weapons database generated from data/weapons.tsv at build time.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/AppPaths.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {
// Techbase and item type codes as the table stores them. Only these values are used below.
constexpr qint16 kIS = 0, kClan = 1;
constexpr qint16 kBallistic = 1, kEquipment = 3, kAmmunition = 4;

class BuiltWeapons : public ::testing::Test {
protected:
    // Loads the table once for the whole suite into the static members. The scripted UI services
    // are installed only while LoadWeaponData runs, so any message it raises goes there. The
    // folders are reset afterwards, and the scratch directory is deleted when this function
    // returns.
    static void SetUpTestSuite() {
        QTemporaryDir scratch;
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
        ScriptedUiServices ui;
        ScopedServices installed(ui);
        loaded = LoadWeaponData(table);
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }
    // False when LoadWeaponData failed; each test asserts it before touching the table.
    static bool loaded;
    static std::vector<WeaponRecord> table;

    // Returns the first record with this exact name whose techbase is Clan when Clan is asked for,
    // and non-Clan otherwise. Any code other than kClan, such as 2, matches an Inner Sphere
    // search. Returns nullptr when nothing matches. The pointer points into the static table,
    // which the tests never change.
    const WeaponRecord* find(const QString& name, qint16 techbase) const {
        for (const WeaponRecord& w : table)
            if (w.name == name && (w.techbase == kClan) == (techbase == kClan)) return &w;
        return nullptr;
    }
};
bool BuiltWeapons::loaded = false;
std::vector<WeaponRecord> BuiltWeapons::table;
}  // namespace

TEST_F(BuiltWeapons, LoadsWithAtLeast443Records) {
    ASSERT_TRUE(loaded);
    // Only a lower bound, so records appended at the end do not break the test.
    EXPECT_GE(table.size(), 443u);
}

// Checks these items at exact positions. A record inserted or removed before one of them would
// shift it and fail here.
TEST_F(BuiltWeapons, FixedIndexesHoldTheirItems) {
    ASSERT_TRUE(loaded);
    // Keeps every index used below, up to 442, inside the table.
    ASSERT_GE(table.size(), 443u);
    struct Case {
        int index;
        const char* name;
        qint16 techbase;
        qint16 type;
    };
    const Case cases[] = {
        {45, "Guardian ECM Suite", kIS, kEquipment},
        {65, "Anti-Missile System", kIS, kBallistic},
        {77, "Beagle Active Probe", kIS, kEquipment},
        {78, "C3", kIS, kEquipment},
        {79, "C3 Computer", kIS, kEquipment},
        {80, "TAG", kIS, kEquipment},
        {132, "Angel ECM Suite", kIS, kEquipment},
        {186, "Anti-Missile System", kClan, kBallistic},
        {208, "Active Probe", kClan, kEquipment},
        {209, "ECM Suite", kClan, kEquipment},
        {210, "TAG", kClan, kEquipment},
        {282, "Bloodhound Active Probe", kIS, kEquipment},
        {295, "Angel ECM Suite", kClan, kEquipment},
        {376, "Cowl", kIS, kEquipment},
    };
    for (const Case& c : cases) {
        const WeaponRecord& w = table[std::size_t(c.index)];
        EXPECT_EQ(w.name, c.name) << c.index;
        EXPECT_EQ(w.techbase, c.techbase) << c.index;
        EXPECT_EQ(w.type, c.type) << c.index;
    }
    // 115 is the item older mech files stored under 116, which is retired.
    EXPECT_FALSE(table[115].name.isEmpty());
    // An empty record still fills slot 116, so the items from 117 on stay at their positions.
    EXPECT_TRUE(table[116].name.isEmpty());
    // Pairs and runs of equipment.
    auto startsWith = [&](int i, const char* prefix) {
        return table[std::size_t(i)].name.startsWith(prefix);
    };
    for (int i : {366, 367}) EXPECT_TRUE(startsWith(i, "A-Pod")) << i;
    for (int i = 368; i <= 375; ++i) EXPECT_TRUE(startsWith(i, "Grenade Launcher")) << i;
    // These two only need "Heat Sink" somewhere in the name, not at its start.
    for (int i : {377, 378}) EXPECT_TRUE(table[std::size_t(i)].name.contains("Heat Sink")) << i;
    for (int i : {435, 436}) EXPECT_TRUE(startsWith(i, "Combine")) << i;
    for (int i : {437, 438}) EXPECT_TRUE(startsWith(i, "Lift Hoist")) << i;
    for (int i : {439, 440}) EXPECT_TRUE(startsWith(i, "Chainsaw")) << i;
    for (int i : {441, 442}) {
        EXPECT_TRUE(startsWith(i, "Cargo Pod")) << i;
        // Both cargo pod records take a single slot.
        EXPECT_EQ(table[std::size_t(i)].crits, 1) << i;
    }
}

// Each validammo entry is an index into this same table. The ASSERTs stop the test before an
// out-of-range link is used as an index, and the target must be a named ammunition record with
// more than 0 shots per ton. The same pass checks that hasmanufacturers agrees with whether the
// manufacturer list is empty.
TEST_F(BuiltWeapons, EveryAmmunitionLinkNamesAnAmmunitionRecord) {
    ASSERT_TRUE(loaded);
    int links = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (qint16 link : table[i].validammo.items) {
            ++links;
            ASSERT_GE(link, 0) << table[i].name.toStdString();
            ASSERT_LT(std::size_t(link), table.size()) << table[i].name.toStdString();
            const WeaponRecord& ammo = table[std::size_t(link)];
            EXPECT_EQ(ammo.type, kAmmunition) << table[i].name.toStdString() << " -> " << link;
            EXPECT_FALSE(ammo.name.isEmpty()) << link;
            EXPECT_GT(ammo.shotsperton, 0) << ammo.name.toStdString();
        }
        EXPECT_EQ(table[i].hasmanufacturers, !table[i].manufacturers.isEmpty()) << i;
    }
    // Makes sure the link checks ran on real data and did not pass on a table without links.
    EXPECT_GT(links, 50);
}

// Field order is tons, slots, heat, damage and then short, medium and long range. For example, the
// Inner Sphere Medium Laser is 1 ton, 1 slot, 3 heat, 5 damage and ranges 3/6/9.
TEST_F(BuiltWeapons, WellKnownFigures) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        qint16 techbase;
        double tons;
        qint16 crits, heat, damage, shortR, mediumR, longR;
    };
    const Case cases[] = {
        {"Medium Laser", kIS, 1, 1, 3, 5, 3, 6, 9},      {"Large Laser", kIS, 5, 2, 8, 8, 5, 10, 15},
        {"PPC", kIS, 7, 3, 10, 10, 6, 12, 18},           {"Autocannon/20", kIS, 14, 10, 7, 20, 3, 6, 9},
        {"Gauss Rifle", kIS, 15, 7, 1, 15, 7, 15, 22},   {"SRM-6", kIS, 3, 2, 4, 2, 3, 6, 9},
        {"LRM-20", kIS, 10, 5, 6, 1, 7, 14, 21},         {"ER Large Laser", kClan, 4, 1, 12, 10, 8, 15, 25},
        {"Gauss Rifle", kClan, 12, 6, 1, 15, 7, 15, 22},
    };
    for (const Case& c : cases) {
        const WeaponRecord* w = find(c.name, c.techbase);
        // Stops this case before a missing record is dereferenced.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->tonnage, c.tons) << c.name;
        EXPECT_EQ(w->crits, c.crits) << c.name;
        EXPECT_EQ(w->heat, c.heat) << c.name;
        EXPECT_EQ(w->damage, c.damage) << c.name;
        EXPECT_EQ(w->short_, c.shortR) << c.name;
        EXPECT_EQ(w->medium, c.mediumR) << c.name;
        EXPECT_EQ(w->long_, c.longR) << c.name;
    }
    // These lookups are not checked for null. They rely on the loop above having already found
    // PPC, LRM-20 and SRM-6.
    EXPECT_EQ(find("PPC", kIS)->minimum, 3);
    EXPECT_EQ(find("LRM-20", kIS)->minimum, 6);
    EXPECT_TRUE(find("LRM-20", kIS)->artemiscapable);
    // LRM-20 and SRM-6 carry different Artemis launcher types, 1 and 0.
    EXPECT_EQ(find("LRM-20", kIS)->artemislaunchertype, 1);
    EXPECT_EQ(find("SRM-6", kIS)->artemislaunchertype, 0);

    struct Ammo {
        const char* name;
        qint16 techbase;
        qint16 shots;
        bool explosive;
    };
    // Gauss Rifle ammunition is the only entry here whose explosive flag is false.
    const Ammo ammo[] = {
        {"Machine Gun Ammo", kIS, 200, true}, {"Autocannon/20 Ammo", kIS, 5, true},
        {"Gauss Rifle Ammo", kIS, 8, false},  {"LRM-20 Ammo", kIS, 6, true},
        {"SRM-6 Ammo", kIS, 15, true},
    };
    for (const Ammo& a : ammo) {
        const WeaponRecord* w = find(a.name, a.techbase);
        ASSERT_NE(w, nullptr) << a.name;
        EXPECT_EQ(w->type, kAmmunition) << a.name;
        EXPECT_EQ(w->shotsperton, a.shots) << a.name;
        EXPECT_EQ(w->explosiveammo, a.explosive) << a.name;
    }
}
