// A design built from the shipped weapons database (the built "wpndata.bin").

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "common/AppPaths.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/WeaponChart.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {

// Loads the real weapon table into the global gWeapons for each test. SetUp saves the global
// weapons and settings first, and TearDown restores them, so other suites keep their own data.
class ShippedDataDesign : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = gWeapons;
        savedSettings_ = gSettings;
        // A default-constructed IniSettings keeps results independent of whatever settings an
        // earlier test left behind.
        gSettings = IniSettings{};
        // The program folder is where the built database file is read from. Writable output goes
        // to the scratch directory.
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch_.path());
        // The ASSERT aborts the test here if the table fails to load, before any design touches an
        // empty gWeapons.
        ASSERT_TRUE(LoadWeaponData(gWeapons));
    }
    void TearDown() override {
        // Clearing both folders undoes the redirection made in SetUp.
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
        gWeapons = saved_;
        gSettings = savedSettings_;
    }
    // The index of the named item of a tech base (0 Inner Sphere, 1 Clan).
    static qint16 Find(const char* name, qint16 techbase = 0) {
        // A linear search by exact name and tech base. A miss records a failure and returns -1,
        // which AddWeapon rejects by throwing SubscriptError.
        for (size_t i = 0; i < gWeapons.size(); ++i) {
            if (gWeapons[i].name == QLatin1String(name) && gWeapons[i].techbase == techbase)
                return static_cast<qint16>(i);
        }
        ADD_FAILURE() << "no item " << name;
        return -1;
    }
    // Wraps AddWeapon, which writes the new instance number into its third argument. The id starts
    // at -1, so -1 is returned if the call leaves it unset.
    static qint16 Add(Mech& m, qint16 index) {
        qint16 id = -1;
        m.AddWeapon(index, true, id);
        return id;
    }

    ScriptedServicesFixture ui_;
    // QTemporaryDir removes the scratch folder when the fixture is destroyed.
    QTemporaryDir scratch_;
    std::vector<WeaponRecord> saved_;
    IniSettings savedSettings_;
};

// Components are set one at a time. ReCalcAllTonnages then runs before CalcTotalTonnage, because
// the total only reads the stored component tonnages. The total is 7 + 3 + 3 + 16.5 + 3.5 + 11 + 3
// + 3 + 1 = 51. Dissipation is the 13 sinks of type 1 at 2 each, 26.
TEST_F(ShippedDataDesign, AWholeDesignWeighsAndHeatsUp) {
    Mech m;
    m.SetTechBase(0);
    m.SetTechLevel(2);
    m.SetTonnage(65);
    m.SetWalking(4);  // rating 260: 13.5 tons, XL 7.0
    m.SetCockpitType(0);
    m.SetEngineType(1);
    m.SetISType(1);  // 3.5 (3.25 up)
    m.SetHSType(1);
    m.SetHSCount(13);                                           // 3.0
    m.SetGyroType(0);                                           // 3.0
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, 16);  // 176 points: 11.0 tons
    Add(m, Find("PPC"));
    Add(m, Find("Medium Laser"));
    Add(m, Find("Medium Laser"));
    Add(m, Find("LRM-10"));
    Add(m, Find("LRM-10 Ammo"));
    Add(m, Find("Guardian ECM Suite"));
    m.SetArtemisLRM(1);
    m.SetTargSysType(7);  // PPC 7 + lasers 2 = 9 linkable tons: 3 tons
    m.ReCalcAllTonnages();
    m.CalcTotalTonnage();
    EXPECT_DOUBLE_EQ(m.EngineTonnage(), 7.0);
    EXPECT_DOUBLE_EQ(m.ISTonnage(), 3.5);
    EXPECT_DOUBLE_EQ(m.HSTonnage(), 3.0);
    EXPECT_DOUBLE_EQ(m.ArmorTonnage(), 11.0);
    EXPECT_DOUBLE_EQ(m.WeaponTonnage(), 7.0 + 2.0 + 5.0 + 1.0 + 1.5);
    EXPECT_DOUBLE_EQ(m.TargSysTonnage(), 3.0);
    EXPECT_DOUBLE_EQ(m.Fields().ArtemisTonnage, 1.0);
    EXPECT_DOUBLE_EQ(m.TotalTonnage(), 7.0 + 3.0 + 3.0 + 16.5 + 3.5 + 11.0 + 3.0 + 3.0 + 1.0);
    EXPECT_EQ(m.WeaponHeat(), 10 + 3 + 3 + 4);  // equipment and ammunition of heat "none" add nothing
    EXPECT_EQ(m.HeatDissipation(), 26);
    EXPECT_TRUE(m.ValidAmmo());
    EXPECT_TRUE(m.THasSpecialItem(1));
    EXPECT_FALSE(m.THasSpecialItem(0));
}

// The construction rules link a targeting computer to direct-fire energy and ballistic
// weapons, but to no machine gun and no flamer: the 60-ton designs below carry 20 tons of
// linkable weapons and 3.5 (Inner Sphere) or 1.5 (Clan) tons of guns and flamers. The
// computer is a ton per 4 (Inner Sphere) or 5 (Clan) linked tons, rounded up, one slot a ton.
TEST_F(ShippedDataDesign, TargetingComputerLinksNoMachineGunOrFlamer) {
    struct Case {
        const char* name;
        qint16 techbase;
        qint16 targSys;
        std::vector<const char*> linked;
        std::vector<const char*> notLinked;
        double weaponTons;
        double computerTons;
    } cases[] = {
        {"Inner Sphere", 0, 7, {"PPC", "Autocannon/10", "Medium Laser"},
         {"Machine Gun", "Machine Gun", "Light Machine Gun", "Heavy Machine Gun", "Flamer"}, 23.5, 5.0},
        {"Clan", 1, 8,
         {"Gauss Rifle", "ER Large Laser", "ER Medium Laser", "ER Medium Laser", "ER Medium Laser",
          "ER Medium Laser"},
         {"Machine Gun", "Light Machine Gun", "Heavy Machine Gun", "Flamer"}, 21.5, 4.0},
    };
    // Weapon tonnage still counts the unlinked guns and flamers: 20 + 3.5 = 23.5 and 20 + 1.5 =
    // 21.5. The computer sizes only from the 20 linked tons.
    for (const Case& c : cases) {
        Mech m;
        m.SetTechBase(c.techbase);
        m.SetTechLevel(2);
        m.SetTonnage(60);
        m.SetWalking(4);
        for (const char* name : c.linked) Add(m, Find(name, c.techbase));
        for (const char* name : c.notLinked) {
            const qint16 index = Find(name, c.techbase);
            // The flag is checked on the loaded record, so a change in the shipped data fails here
            // and not in the tonnage sums.
            EXPECT_FALSE(gWeapons[size_t(index)].tclinkable) << c.name << " " << name;
            Add(m, index);
        }
        m.SetTargSysType(c.targSys);
        m.ReCalcAllTonnages();
        EXPECT_DOUBLE_EQ(m.WeaponTonnage(), c.weaponTons) << c.name;
        EXPECT_DOUBLE_EQ(m.TargSysTonnage(), c.computerTons) << c.name;
        // Both TCSize and DetermineTCSize must agree with the computer weight converted to whole
        // slots.
        EXPECT_EQ(m.TCSize(), qint16(c.computerTons)) << c.name;
        EXPECT_EQ(m.DetermineTCSize(), qint16(c.computerTons)) << c.name;
    }
}

// ValidAmmo stays false until each ammunition-using weapon has ammunition it accepts. A Clan Gauss
// Rifle with Inner Sphere Gauss ammunition fails, so records of different tech bases do not serve
// each other.
TEST_F(ShippedDataDesign, AmmunitionLinks) {
    Mech m;
    Add(m, Find("Gauss Rifle"));
    EXPECT_FALSE(m.ValidAmmo());
    Add(m, Find("LRM-10"));
    EXPECT_FALSE(m.ValidAmmo());
    Add(m, Find("Gauss Rifle Ammo"));
    EXPECT_FALSE(m.ValidAmmo());  // the launcher's ammunition is still missing
    Add(m, Find("LRM-10 Ammo"));
    EXPECT_TRUE(m.ValidAmmo());

    Mech clanOnIs;
    Add(clanOnIs, Find("Gauss Rifle", 1));
    Add(clanOnIs, Find("Gauss Rifle Ammo", 0));
    EXPECT_FALSE(clanOnIs.ValidAmmo());
}

// Charts on a default Mech. The medium laser yields 9 range entries with 5 damage at the first.
// Arrow IV yields 8 x 17 entries. The ECM suite returns an empty display name.
TEST_F(ShippedDataDesign, ChartsOfRealWeapons) {
    Mech m;
    MountedWeapon laser;
    laser.WeaponDbIndex = Find("Medium Laser");
    const WeaponChartData d = CalcWeaponChartData(m, laser, 4, 0, 0, 0);
    EXPECT_EQ(d.DisplayName, QString("Medium Laser"));
    EXPECT_EQ(d.AdjustedHeat, 3);
    EXPECT_EQ(d.Hexes.size(), 9u);
    EXPECT_EQ(d.Hexes[0].MaxDamage, 5);

    MountedWeapon arrow;
    arrow.WeaponDbIndex = Find("Arrow IV System");
    EXPECT_EQ(CalcWeaponChartData(m, arrow, 4, 0, 0, 0).Hexes.size(), 8u * 17u);

    MountedWeapon ecm;
    ecm.WeaponDbIndex = Find("Guardian ECM Suite");
    EXPECT_TRUE(CalcWeaponChartData(m, ecm, 4, 0, 0, 0).DisplayName.isEmpty());
}

}  // namespace
