// The shipped weapons database (built from data/weapons.tsv): the items that the rules
// address by index, the ammunition links and a handful of well-known published figures.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <vector>

#include "common/AppPaths.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"
#include "support/TestSupport.h"

namespace {
// Codes that the shipped records store in type and techbase; the tables below compare those fields
// with these names, so any change to the numbering must be made here too.
constexpr qint16 kEnergy = 0, kBallistic = 1, kMissile = 2, kEquipment = 3, kAmmunition = 4, kArtillery = 5;
constexpr qint16 kIS = 0, kClan = 1;

// Each test loads the shipped database afresh into its own table rather than into gWeapons, with
// the program folder pointed at the build output and a scratch folder as the writable one.
class ShippedWeapons : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders are set before LoadWeaponData runs and are emptied again in TearDown, so no
        // later test inherits them.
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
        ASSERT_TRUE(LoadWeaponData(table));
        // A load can succeed and still show a message through the scripted services; the empty
        // list requires that it showed none.
        ASSERT_TRUE(ui.services.messages().isEmpty());
    }
    void TearDown() override {
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }
    // The record of the named item of one tech base; fails the test when there is none.
    const WeaponRecord& find(const char* name, qint16 techbase) {
        // Linear scan for the first record matching both name and tech base, since one name can
        // occur once per tech base, as the two LRM-20 rows below show.
        for (const WeaponRecord& w : table)
            if (w.name == QLatin1String(name) && w.techbase == techbase) return w;
        ADD_FAILURE() << "no item " << name << " of tech base " << techbase;
        // A default record is returned after a failure so the caller still gets a reference; its
        // default fields then fail the caller's own checks instead of crashing.
        static const WeaponRecord none;
        return none;
    }
    // The standard (no special munition) ammunition record that a launcher takes.
    const WeaponRecord* standardAmmo(const WeaponRecord& launcher) {
        // Follows the launcher's validammo indexes in stored order and returns the first record
        // whose ammotypename is empty, or null when every linked bin names a munition type.
        for (qint16 i : launcher.validammo.items)
            if (table[std::size_t(i)].ammotypename.isEmpty()) return &table[std::size_t(i)];
        return nullptr;
    }
    QTemporaryDir scratch;
    ScriptedServicesFixture ui;
    // Indexed by item number: element i is the item the rules address as index i, including rows
    // with empty names.
    std::vector<WeaponRecord> table;
};

// The last index is size minus one; 442 is the highest fixed index checked below, so this fails
// first if the table has shrunk.
TEST_F(ShippedWeapons, ReachesTheHighestFixedIndex) { EXPECT_GE(int(table.size()) - 1, 442); }

// Every row a rule names holds, in the shipped database, the item that its name says.
TEST_F(ShippedWeapons, NamedRowsHoldTheirItems) {
    // Each named row pairs a fixed index with the muxname it must hold; the size check is an
    // ASSERT so that an index past the end stops the test before it is used as a subscript.
    for (const NamedWeaponRow& row : kNamedWeaponRows) {
        ASSERT_LT(std::size_t(row.index), table.size()) << row.muxName;
        EXPECT_EQ(table[std::size_t(row.index)].muxname, QLatin1String(row.muxName)) << "row " << row.index;
    }
    // The grenade launcher range holds grenade launchers only.
    for (int i = WeapGrenadeLauncherFirst; i <= WeapGrenadeLauncherLast; ++i)
        EXPECT_TRUE(table[std::size_t(i)].name.startsWith(QLatin1String("Grenade Launcher"))) << "row " << i;
}

TEST_F(ShippedWeapons, FixedIndexesHoldTheirItems) {
    struct Fixed {
        int index;
        const char* name;
        qint16 techbase;
        qint16 type;
        bool defensive;
    };
    const Fixed fixed[] = {
        {45, "Guardian ECM Suite", kIS, kEquipment, true},   {65, "Anti-Missile System", kIS, kBallistic, true},
        {77, "Beagle Active Probe", kIS, kEquipment, true},  {78, "C3", kIS, kEquipment, false},
        {79, "C3 Computer", kIS, kEquipment, false},         {80, "TAG", kIS, kEquipment, false},
        {132, "Angel ECM Suite", kIS, kEquipment, true},     {186, "Anti-Missile System", kClan, kBallistic, true},
        {208, "Active Probe", kClan, kEquipment, true},      {209, "ECM Suite", kClan, kEquipment, true},
        {210, "TAG", kClan, kEquipment, false},              {282, "Bloodhound Active Probe", kIS, kEquipment, true},
        {295, "Angel ECM Suite", kClan, kEquipment, true},   {366, "A-Pod", kIS, kEquipment, true},
        {367, "A-Pod", kClan, kEquipment, true},             {376, "Cowl", kIS, kEquipment, true},
        {377, "Pod-Mounted Heat Sink", kIS, kEquipment, false},
        {378, "Pod-Mounted Heat Sink", kClan, kEquipment, false},
        {435, "Combine", kIS, kEquipment, false},            {436, "Combine", kClan, kEquipment, false},
        {437, "Lift Hoist", kIS, kEquipment, false},         {438, "Lift Hoist", kClan, kEquipment, false},
        {439, "Chainsaw", kIS, kEquipment, false},           {440, "Chainsaw", kClan, kEquipment, false},
        {441, "Cargo Pod", kIS, kEquipment, false},          {442, "Cargo Pod", kClan, kEquipment, false},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.index);
        const WeaponRecord& w = table[std::size_t(f.index)];
        EXPECT_EQ(w.name, QLatin1String(f.name));
        EXPECT_EQ(w.techbase, f.techbase);
        EXPECT_EQ(w.type, f.type);
        EXPECT_EQ(w.defensivebv, f.defensive);
    }
    // Rows 368 to 375 hold eight grenade launchers, the first four Inner Sphere and the last four
    // Clan: 371 < 372 expects kIS, and 372 expects kClan.
    for (int i = 368; i <= 375; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(table[std::size_t(i)].name.startsWith(QLatin1String("Grenade Launcher")));
        EXPECT_EQ(table[std::size_t(i)].techbase, i < 372 ? kIS : kClan);
    }
    EXPECT_EQ(table[441].crits, 1);
    EXPECT_EQ(table[442].crits, 1);
    // Version-1 files stored the half-ton machine gun bin under 116; the reader moves it
    // to 115 and gives it 115's shots per ton.
    EXPECT_TRUE(table[116].name.isEmpty());
    EXPECT_EQ(table[115].name, QLatin1String("Machine Gun Ammo (Half)"));
    EXPECT_EQ(table[115].type, kAmmunition);
    EXPECT_EQ(table[115].shotsperton, 100);
}

// Two passes over the table. The first checks that each link is in range and points at a named
// ammunition record, and collects the linked indexes. The second requires each named ammunition
// record to be one of them and to hold a positive shots-per-ton figure.
TEST_F(ShippedWeapons, EveryLinkPointsAtAmmunitionAndEveryBinHasALauncher) {
    QSet<int> used;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const WeaponRecord& w = table[i];
        for (qint16 link : w.validammo.items) {
            SCOPED_TRACE(w.name.toStdString());
            // The range checks are ASSERTs so that a bad link ends the test before it is used as a
            // subscript on the next lines.
            ASSERT_GE(link, 0);
            ASSERT_LT(std::size_t(link), table.size());
            EXPECT_EQ(table[std::size_t(link)].type, kAmmunition);
            EXPECT_FALSE(table[std::size_t(link)].name.isEmpty());
            used.insert(link);
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const WeaponRecord& w = table[i];
        // Rows with an empty name are unused slots and need no launcher.
        if (w.name.isEmpty() || w.type != kAmmunition) continue;
        SCOPED_TRACE(w.name.toStdString());
        EXPECT_TRUE(used.contains(int(i)));
        EXPECT_GT(w.shotsperton, 0);
    }
}

// Every named row must have a type from kEnergy to kArtillery, a tech level from 1 to 3, at least
// one slot and a muxname without blanks; hasmanufacturers must agree with whether the
// manufacturers list has entries.
TEST_F(ShippedWeapons, NamedItemsAreOfferedSomewhere) {
    for (const WeaponRecord& w : table) {
        if (w.name.isEmpty()) continue;
        SCOPED_TRACE(w.name.toStdString());
        EXPECT_GE(w.type, kEnergy);
        EXPECT_LE(w.type, kArtillery);
        EXPECT_GE(w.techlevel, 1);
        EXPECT_LE(w.techlevel, 3);
        EXPECT_GE(w.crits, 1);
        EXPECT_FALSE(w.muxname.isEmpty());
        EXPECT_FALSE(w.muxname.contains(QLatin1Char(' ')));
        EXPECT_EQ(w.hasmanufacturers, !w.manufacturers.isEmpty());
    }
}

// Each row lists the stored figures for one item and tech base; find fails the test for an absent
// item, and minimum is compared as stored, -1 included.
TEST_F(ShippedWeapons, WellKnownWeaponsCarryThePublishedFigures) {
    struct Figures {
        const char* name;
        qint16 techbase;
        double tons;
        qint16 crits, heat, damage, minimum, shortR, mediumR, longR;
        double bv;
        qint32 cost;
        qint16 level;
    };
    const Figures known[] = {
        {"Medium Laser", kIS, 1.0, 1, 3, 5, -1, 3, 6, 9, 46, 40000, 1},
        {"Large Laser", kIS, 5.0, 2, 8, 8, -1, 5, 10, 15, 124, 100000, 1},
        {"PPC", kIS, 7.0, 3, 10, 10, 3, 6, 12, 18, 176, 200000, 1},
        {"Autocannon/20", kIS, 14.0, 10, 7, 20, -1, 3, 6, 9, 178, 300000, 1},
        {"Autocannon/2", kIS, 6.0, 1, 1, 2, 4, 8, 16, 24, 37, 75000, 1},
        {"LRM-20", kIS, 10.0, 5, 6, 1, 6, 7, 14, 21, 181, 250000, 1},
        {"SRM-6", kIS, 3.0, 2, 4, 2, -1, 3, 6, 9, 59, 80000, 1},
        {"Gauss Rifle", kIS, 15.0, 7, 1, 15, 2, 7, 15, 22, 321, 300000, 2},
        {"ER PPC", kClan, 6.0, 2, 15, 15, -1, 7, 14, 23, 412, 300000, 2},
        {"ER Large Laser", kClan, 4.0, 1, 12, 10, -1, 8, 15, 25, 248, 200000, 2},
        {"LRM-20", kClan, 5.0, 4, 6, 1, -1, 7, 14, 21, 220, 250000, 2},
    };
    for (const Figures& k : known) {
        SCOPED_TRACE(std::string(k.name) + (k.techbase == kClan ? " (Clan)" : " (IS)"));
        const WeaponRecord& w = find(k.name, k.techbase);
        // Tonnage and bv are compared exactly as doubles; every listed value is a whole number,
        // which a double holds exactly.
        EXPECT_EQ(w.tonnage, k.tons);
        EXPECT_EQ(w.crits, k.crits);
        EXPECT_EQ(w.heat, k.heat);
        EXPECT_EQ(w.damage, k.damage);
        EXPECT_EQ(w.minimum, k.minimum);
        EXPECT_EQ(w.short_, k.shortR);
        EXPECT_EQ(w.medium, k.mediumR);
        EXPECT_EQ(w.long_, k.longR);
        // Extreme range is not listed but derived as twice the medium range, so the Medium Laser's
        // 6 gives 12 and the Clan ER PPC's 14 gives 28.
        EXPECT_EQ(w.extreme, 2 * k.mediumR);
        EXPECT_EQ(w.bv, k.bv);
        EXPECT_EQ(w.cost, k.cost);
        EXPECT_EQ(w.techlevel, k.level);
        EXPECT_EQ(w.rangetype, QLatin1String("Hex"));
    }
}

TEST_F(ShippedWeapons, AmmunitionShotsAndRuleFlags) {
    struct Bin {
        const char* launcher;
        qint16 techbase;
        qint16 shots;
        bool explosive;
    };
    const Bin bins[] = {
        {"Machine Gun", kIS, 200, true}, {"Autocannon/20", kIS, 5, true}, {"Autocannon/5", kIS, 20, true},
        {"LRM-5", kIS, 24, true},        {"LRM-20", kIS, 6, true},        {"SRM-2", kIS, 50, true},
        {"Gauss Rifle", kIS, 8, false},  {"Gauss Rifle", kClan, 8, false}, {"Anti-Missile System", kIS, 12, true},
    };
    for (const Bin& b : bins) {
        SCOPED_TRACE(b.launcher);
        // find supplies the launcher and standardAmmo its first bin without a munition name; the
        // ASSERT stops this case before a null bin is dereferenced.
        const WeaponRecord* ammo = standardAmmo(find(b.launcher, b.techbase));
        ASSERT_NE(ammo, nullptr);
        EXPECT_EQ(ammo->shotsperton, b.shots);
        EXPECT_EQ(ammo->explosiveammo, b.explosive);
        // Each standard bin in this list weighs one ton.
        EXPECT_EQ(ammo->tonnage, 1.0);
    }

    const WeaponRecord& lrm = find("LRM-10", kIS);
    EXPECT_TRUE(lrm.artemiscapable);
    EXPECT_EQ(lrm.artemislaunchertype, 1);
    EXPECT_EQ(lrm.maxdamage, 10);
    const WeaponRecord& srm = find("SRM-4", kClan);
    EXPECT_TRUE(srm.artemiscapable);
    EXPECT_EQ(srm.artemislaunchertype, 0);
    EXPECT_FALSE(find("Streak SRM-4", kIS).artemiscapable);
    EXPECT_TRUE(find("Streak SRM-4", kIS).streak);
    EXPECT_TRUE(find("Ultra AC/5", kIS).ultra);
    EXPECT_TRUE(find("Rotary AC/5", kIS).rac);
    EXPECT_EQ(find("Medium Pulse Laser", kIS).tohitmod, -2);
    // Of the three items, only the laser may be linked to a targeting computer; tclinkable is
    // false for the missile launcher and for the AMS.
    EXPECT_TRUE(find("Medium Laser", kIS).tclinkable);
    EXPECT_FALSE(find("LRM-10", kIS).tclinkable);
    EXPECT_FALSE(find("Anti-Missile System", kIS).tclinkable);
    // An OmniMech arm with lower arm and hand actuators takes no PPC, Gauss rifle or autocannon.
    EXPECT_TRUE(find("PPC", kIS).noloweractuators);
    EXPECT_TRUE(find("Gauss Rifle", kClan).noloweractuators);
    EXPECT_TRUE(find("LB 10-X AC", kIS).noloweractuators);
    EXPECT_FALSE(find("Large Laser", kIS).noloweractuators);
    EXPECT_FALSE(find("LRM-20", kIS).noloweractuators);
    // spreadablecrits is set for the ten-slot AC/20 and not for the one-slot laser.
    EXPECT_TRUE(find("Autocannon/20", kIS).spreadablecrits);
    EXPECT_FALSE(find("Medium Laser", kIS).spreadablecrits);
    EXPECT_TRUE(find("Rocket Launcher 10", kIS).oneshot);
    // Artillery ranges count map sheets.
    const WeaponRecord& arrow = find("Arrow IV System", kIS);
    EXPECT_EQ(arrow.type, kArtillery);
    EXPECT_EQ(arrow.rangetype, QLatin1String("Map"));
    EXPECT_EQ(arrow.long_, 8);
    // Cluster launchers carry their average damage for the damage chart.
    EXPECT_EQ(find("LRM-20", kIS).chartvalue, 13);
    // Items without a chart value, such as the Medium Laser, store -1.
    EXPECT_EQ(find("Medium Laser", kIS).chartvalue, -1);
    EXPECT_EQ(find("LRM-20", kIS).type, kMissile);
}

}  // namespace
