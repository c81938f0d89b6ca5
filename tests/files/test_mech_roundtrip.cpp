// Round trips on the headless design workspace: a design built through the design
// record's accessors and the grid models is saved, read into a fresh workspace, and every
// attribute, weapon, slot, stored configuration and history text compared.

#include <functional>

#include "FilesFixture.h"
#include "design/MechCritLocation.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "rules/SaveCodes.h"
#include "valuation/MechValuation.h"

namespace {

// ---- building designs ----

// The design's totals recalculated, as the editor's central refresh recalculates them.
void RefreshTotals(DesignWorkspace& ws) {
    // Tonnages are recalculated before the shared totals refresh runs. The file carries every
    // tonnage and total that ExpectSameDesign compares, so both must be settled before a save.
    ws.CurrentMech().ReCalcAllTonnages();
    RefreshDesignTotals(ws.CurrentMech());
}

// Sets the fields every case starts from. The model text carries the tonnage, so 55 tons gives
// "RT-55". techBase stays 0 except for MixedTech, which passes 3.
void NewDesign(Mech& m, qint16 tonnage, qint16 walking, qint16 techBase = 0) {
    m.SetTechBase(techBase);
    m.SetTechLevel(2);
    m.SetTonnage(tonnage);
    m.SetWalking(walking);
    m.SetCockpitType(0);
    m.SetMechName(QStringLiteral("Round Tripper"));
    m.SetMechModel(QStringLiteral("RT-%1").arg(tonnage));
}

void Put(DesignWorkspace& ws, int loc, int idx, const QString& text, const QString& itemID, bool locked,
         bool weapon = false, bool armored = false) {
    // Every slot placed through Put gets the same fixed flags between the weapon and armored
    // arguments. Cases therefore differ only in text, slot index, item ID, lock, weapon and armor.
    ws.Slots(loc).AddCrit(text, idx, weapon, false, locked, true, armored, itemID);
}

// A special item: its caption as the reader rebuilds it from the item number.
void PutSpecial(DesignWorkspace& ws, int loc, int idx, const QString& itemID, bool locked = false) {
    Mech& m = ws.CurrentMech();
    // The item ID is turned into its number and back into the caption built for this location. The
    // slot written then has the text the reader rebuilds, and the Text comparison after the read
    // can hold.
    const qint16 number = gConvertSaveNameToIdx(itemID, false);
    Put(ws, loc, idx, gConvertSaveIdxToName(m, number, false, qint16(loc)), itemID, locked);
}

// Puts the locked parts every case shares, each with item ID "-1" or a special code: three slots
// in grid 7, slot 0 of grids 0 and 5, and four slots of grid 6 (three of "cEng0", then "cG0" at
// slot 3). Quad later puts a "Hip" at slot 0 of grid 0 as well.
void FixedParts(DesignWorkspace& ws) {
    Put(ws, 7, 0, QStringLiteral("Life Support"), QStringLiteral("-1"), true);
    Put(ws, 7, 1, QStringLiteral("Sensors"), QStringLiteral("-1"), true);
    Put(ws, 7, 2, QStringLiteral("Cockpit"), QStringLiteral("-1"), true);
    Put(ws, 0, 0, QStringLiteral("Shoulder"), QStringLiteral("-1"), true);
    Put(ws, 5, 0, QStringLiteral("Shoulder"), QStringLiteral("-1"), true);
    for (int i = 0; i < 3; ++i) PutSpecial(ws, 6, i, QStringLiteral("cEng0"), true);
    PutSpecial(ws, 6, 3, QStringLiteral("cG0"), true);
}

// Adds a weapon placed at loc/start over `count` slots (loc -1: left unplaced).
qint16 AddWeapon(DesignWorkspace& ws, qint16 item, int loc, int start, int count = 1, bool rear = false) {
    Mech& m = ws.CurrentMech();
    qint16 id = 0;
    // The design assigns the weapon's id through the out parameter. With loc below 0 the weapon
    // stays in the list but no slot shows it, as with Biped's launcher.
    m.AddWeapon(item, true, id);
    if (loc < 0) return id;
    m.AlterWeapon(id, qint16(loc), qint16(start), true);
    for (int i = 0; i < count; ++i) {
        // Each of the count slots gets the caption for this location and the weapon's id as item
        // ID. Example: kAutocannon at grid 4, start 0, count 3 fills slots 0, 1 and 2 with that
        // id.
        Put(ws, loc, start + i, gConvertSaveIdxToName(m, item, true, qint16(loc)), QString::number(id), false,
            true);
        // The rear flag is set slot by slot, so a weapon spanning several slots is rear-mounted in
        // every one of them.
        ws.Slots(loc).SlotRearMounted(start + i, rear);
    }
    return id;
}

void Armor(Mech& m) {
    // Location loc gets 5 + loc points, from 5 at location 0 to 15 at location 10. Since no two
    // locations share a value, armor read into the wrong location fails the Armor comparison.
    for (qint16 loc = 0; loc < 11; ++loc) m.SetArmor(loc, qint16(5 + loc));
    m.CalcArmor();
}

// The broadest case: engine, heat sinks, jumping, targeting, Artemis and CASE set. It also has a
// rear laser, a three-slot autocannon, ammunition, an unplaced launcher, an armored slot and a
// turret-mounted slot. Heat, totals and cost are calculated before the save so the stored values
// can be compared.
void Biped(DesignWorkspace& ws) {
    Mech& m = ws.CurrentMech();
    NewDesign(m, 55, 5);
    m.SetEngineType(1);
    m.SetHSType(1);
    m.SetHSCount(12);
    m.SetJumping(3);
    m.SetTargSysType(5);
    m.SetArtemisLRM(1);
    m.SetCase(1, 1);
    m.SetCase(4, 2);
    m.SetLAActuator(3, false);
    FixedParts(ws);
    AddWeapon(ws, kLaser, 5, 3, 1, true);
    AddWeapon(ws, kAutocannon, 4, 0, 3);
    AddWeapon(ws, kCannonAmmo, 1, 2);
    AddWeapon(ws, kLauncher, -1, 0);
    PutSpecial(ws, 1, 0, QStringLiteral("cHS0"));
    // The slot armor flag and, below, the turret flag are stored per slot and checked slot by slot
    // after the read.
    ws.Slots(1).SlotArmored(0, true);
    PutSpecial(ws, 1, 1, QStringLiteral("cA-IVL0"));
    Put(ws, 6, 4, QStringLiteral("CASE"), QStringLiteral("cCASE0"), false);
    ws.Slots(6).SlotTurretMounted(4, true);
    Armor(m);
    qint16 heat = 0;
    m.CalcWeaponHeat(true, true, heat);
    m.MaxHeat();
    RefreshTotals(ws);
    CalcTotalCost(m);
}

// A 70-ton design with move type 1, a two-slot launcher in grid 1 and no refresh of heat or cost.
void Quad(DesignWorkspace& ws) {
    Mech& m = ws.CurrentMech();
    NewDesign(m, 70, 4);
    m.SetMechMoveType(1);
    FixedParts(ws);
    Put(ws, 0, 0, QStringLiteral("Hip"), QStringLiteral("-1"), true);
    AddWeapon(ws, kLauncher, 1, 4, 2);
    Armor(m);
    RefreshTotals(ws);
}

// The armless flag is set together with clearing all four actuators of both arms. The one weapon
// goes in grid 6.
void Armless(DesignWorkspace& ws) {
    Mech& m = ws.CurrentMech();
    NewDesign(m, 40, 6);
    m.SetArmless(true);
    for (qint16 a = 0; a < 4; ++a) {
        m.SetLAActuator(a, false);
        m.SetRAActuator(a, false);
    }
    FixedParts(ws);
    AddWeapon(ws, kLaser, 6, 5);
    Armor(m);
    RefreshTotals(ws);
}

void Patchwork(DesignWorkspace& ws) {
    Mech& m = ws.CurrentMech();
    NewDesign(m, 60, 4);
    m.SetArmorType(7);
    // Eleven per-location armor types, some repeated, so each location's type must come back at
    // its own index.
    const qint16 types[11] = {1, 2, 3, 0, 4, 5, 6, 9, 1, 2, 0};
    for (qint16 loc = 0; loc < 11; ++loc) m.SetPatchworkArmorType(loc, types[loc]);
    FixedParts(ws);
    // Each armor slot is named by its own location's armor type.
    PutSpecial(ws, 0, 4, QStringLiteral("cArm0"));
    PutSpecial(ws, 1, 4, QStringLiteral("cArm1"));
    PutSpecial(ws, 4, 4, QStringLiteral("cArm2"));
    PutSpecial(ws, 5, 4, QStringLiteral("cArm3"));
    PutSpecial(ws, 2, 3, QStringLiteral("cIS0"));
    Armor(m);
    RefreshTotals(ws);
}

// LandAir and Utility set only the mod value and the fixed parts. No weapons, armor or totals
// refresh, so defaults travel through the file.
void LandAir(DesignWorkspace& ws) {
    NewDesign(ws.CurrentMech(), 30, 6);
    ws.CurrentMech().SetMechMod(1);
    FixedParts(ws);
}

void Utility(DesignWorkspace& ws) {
    NewDesign(ws.CurrentMech(), 35, 4);
    ws.CurrentMech().SetMechMod(3);
    FixedParts(ws);
}

void MixedTech(DesignWorkspace& ws) {
    // Tech base 3, with a laser in grid 0 and a two-slot launcher in grid 5.
    NewDesign(ws.CurrentMech(), 65, 5, 3);
    FixedParts(ws);
    AddWeapon(ws, kLaser, 0, 4);  // a Clan record on a mixed design: "(C) " in front
    AddWeapon(ws, kLauncher, 5, 4, 2);
    RefreshTotals(ws);
}

void FullHistory(DesignWorkspace& ws) {
    Biped(ws);
    Mech& m = ws.CurrentMech();
    // Each of the 13 texts carries its own index, so a text read into the wrong field fails the
    // History comparison.
    for (qint16 i = 0; i < 13; ++i) m.SetHistoryData(i, QStringLiteral("History text %1, \xe9t\xe9").arg(i));
    DynArray<HistoryWeaponManufacturer>& list = m.Fields().History.WeaponManufacturers;
    // Two manufacturer entries: the second has a negative number and an empty name, and both must
    // survive the round trip unchanged.
    list.resize(2);
    list.items[0] = {kLaser, 3, QStringLiteral("Ostrell")};
    list.items[1] = {kAutocannon, -4, QString()};
    m.ChangeWeaponManufacturer(kLaser, QStringLiteral("Ostrell"), false);
    m.ChangeWeaponManufacturer(kAutocannon, QStringLiteral("Vastor Automatic Works"), false);
}

void OmniUnlocked(DesignWorkspace& ws) {
    Biped(ws);
    // Mod 2 without locking the base chassis. ExpectSameDesign then returns before the
    // base-chassis and configuration checks.
    ws.CurrentMech().SetMechMod(2);
}

void OmniLockedWithoutConfigurations(DesignWorkspace& ws) {
    OmniUnlocked(ws);
    // ASSERT_TRUE inside a void helper leaves only the helper. The test checks HasFatalFailure
    // after building for this reason.
    ASSERT_TRUE(ws.CurrentMech().LockBaseOmni());
    ws.Slots(7).LockAllActiveSlots();
}

void OmniThreeConfigurations(DesignWorkspace& ws) {
    Mech& m = ws.CurrentMech();
    // Order matters: the base is built and locked, and three variants are added with Prime as the
    // initial one. Items added afterwards and the switch to Bravo make the configurations differ.
    // The design ends on Prime, so the save starts from Prime.
    NewDesign(m, 75, 4);
    m.SetMechMod(2);
    m.SetHSCount(14);
    FixedParts(ws);
    AddWeapon(ws, kLaser, 5, 3);
    Armor(m);
    m.SetHistoryData(0, QStringLiteral("Base maker"));
    ASSERT_TRUE(m.LockBaseOmni());
    // The base history is set both in the stored base record and through SetHistoryData. The live
    // design and the base chassis then agree before the variants are added.
    m.Fields().OmniBaseHistory.Texts[0] = QStringLiteral("Base maker");
    m.Fields().OmniBaseHistory.Texts[3] = QStringLiteral("Base armor");
    m.SetHistoryData(3, QStringLiteral("Base armor"));
    ASSERT_TRUE(m.AddNewVariant(QStringLiteral("Prime")));
    m.SetInitialOmniConfig(QStringLiteral("Prime"));
    ASSERT_TRUE(m.AddNewVariant(QStringLiteral("Bravo")));
    // The name is exactly 25 characters, the stored width that ExpectSameDesign truncates to.
    ASSERT_TRUE(m.AddNewVariant(QStringLiteral("A configuration name of m")));  // the full width
    AddWeapon(ws, kAutocannon, 4, 0, 3);
    m.SetHistoryData(5, QStringLiteral("Prime deployment"));

    ASSERT_TRUE(m.ChangeOmniConfig(QStringLiteral("Bravo"), true));
    AddWeapon(ws, kLauncher, 1, 0, 2);
    AddWeapon(ws, kLauncherAmmo, 1, 2);
    m.SetJumping(2);
    m.SetCase(1, 1);
    m.SetArtemisSRM(2);
    m.SetHistoryData(0, QStringLiteral("Bravo maker"));
    // Armoring a base-chassis slot from inside Bravo is stored with Bravo's layout. The last test
    // reads it back from there.
    ws.Slots(5).SlotArmored(3, true);  // armors the base chassis laser

    ASSERT_TRUE(m.ChangeOmniConfig(QStringLiteral("Prime"), true));
    CalcTotalCost(m);
}

struct DesignCase {
    const char* name;
    std::function<void(DesignWorkspace&)> build;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

// ---- comparing designs ----

void ExpectSameSlot(const CriticalSlot& a, const CriticalSlot& b) {
    // Compares every stored field of one slot of a stored layout.
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Index, b.Index);
    EXPECT_EQ(a.IsWeapon, b.IsWeapon);
    EXPECT_EQ(a.IsSpecial, b.IsSpecial);
    EXPECT_EQ(a.IsLocked, b.IsLocked);
    EXPECT_EQ(a.IsActive, b.IsActive);
    EXPECT_EQ(a.IsArmored, b.IsArmored);
    EXPECT_EQ(a.IsBaseArmored, b.IsBaseArmored);
    EXPECT_EQ(a.IsRearMounted, b.IsRearMounted);
    EXPECT_EQ(a.IsTurretMounted, b.IsTurretMounted);
    EXPECT_EQ(a.IsSpread, b.IsSpread);
    EXPECT_EQ(a.ItemID, b.ItemID);
}

void ExpectSameLayout(const OmniCritLocationStorage& a, const OmniCritLocationStorage& b) {
    for (int loc = 0; loc < 8; ++loc) {
        SCOPED_TRACE(loc);
        // Both layouts must hold the location before its slots are read.
        ASSERT_TRUE(a.HasLoc(loc) && b.HasLoc(loc));
        ASSERT_EQ(a.Slots(loc), b.Slots(loc));
        // The loop runs through Slots(loc) inclusive, treating it as the highest slot index.
        for (int i = 0; i <= a.Slots(loc); ++i) {
            SCOPED_TRACE(i);
            ExpectSameSlot(*a.GetSlot(loc, i), *b.GetSlot(loc, i));
        }
    }
}

void ExpectSameWeapons(const OmniWeaponStorage& a, const OmniWeaponStorage& b) {
    ASSERT_EQ(a.WeaponCount(), b.WeaponCount());
    // Weapons are numbered from 1. Location lists are compared only up to the shorter count, so a
    // count mismatch reports once without reading past either list.
    for (int n = 1; n <= a.WeaponCount(); ++n) {
        const OmniWeapon& x = *a.GetWeapon(n);
        const OmniWeapon& y = *b.GetWeapon(n);
        EXPECT_EQ(x.RefID, y.RefID);
        EXPECT_EQ(x.WeaponIndex, y.WeaponIndex);
        EXPECT_EQ(x.StartCrit, y.StartCrit);
        EXPECT_EQ(x.LocCount(), y.LocCount());
        for (int i = 0; i < x.LocCount() && i < y.LocCount(); ++i) EXPECT_EQ(x.GetLoc(i), y.GetLoc(i));
        EXPECT_EQ(x.RearMounted, y.RearMounted);
        EXPECT_EQ(x.BaseOmni, y.BaseOmni);
        EXPECT_EQ(x.Allocated, y.Allocated);
        EXPECT_EQ(x.TurretMounted, y.TurretMounted);
        EXPECT_EQ(x.Spread, y.Spread);
        EXPECT_EQ(x.Manufacturer, y.Manufacturer);
        EXPECT_EQ(x.AmmoShots, y.AmmoShots);
    }
}

// Appends the field's name to the failure message, since every comparison reads a.field against
// b.field.
#define EXPECT_SAME(field) EXPECT_EQ(a.field, b.field) << #field

// Compares every field of the two records, then each grid slot by slot. Only for a locked OmniMech
// does it go on to the base chassis and each stored configuration, looked up by name.
void ExpectSameDesign(DesignWorkspace& wa, DesignWorkspace& wb) {
    const MechFields& a = wa.CurrentMech().Fields();
    const MechFields& b = wb.CurrentMech().Fields();
    EXPECT_SAME(MechName);
    EXPECT_SAME(MechModel);
    EXPECT_SAME(CurrentConfig);
    EXPECT_SAME(Tonnage);
    EXPECT_SAME(TechBase);
    EXPECT_SAME(TechLevel);
    EXPECT_SAME(MechMoveType);
    EXPECT_SAME(IsOmniMech);
    EXPECT_SAME(IsLAM);
    EXPECT_SAME(IsUtility);
    EXPECT_SAME(Armless);
    EXPECT_SAME(LimitCrits);
    EXPECT_SAME(FractionalAccounting);
    EXPECT_SAME(Walking);
    EXPECT_SAME(Running);
    EXPECT_SAME(Sprinting);
    EXPECT_SAME(Jumping);
    EXPECT_SAME(JumpJetType);
    EXPECT_SAME(EngineType);
    EXPECT_SAME(GyroType);
    EXPECT_SAME(CockpitType);
    EXPECT_SAME(ISType);
    EXPECT_SAME(ArmorType);
    EXPECT_SAME(HSType);
    EXPECT_SAME(HSCount);
    EXPECT_SAME(TargSysType);
    EXPECT_SAME(ArtemisSRM);
    EXPECT_SAME(ArtemisLRM);
    EXPECT_SAME(SpareWord1);
    EXPECT_SAME(SpareWord2);
    EXPECT_SAME(MASC);
    EXPECT_SAME(TSM);
    EXPECT_SAME(NullSigSys);
    EXPECT_SAME(Supercharger);
    EXPECT_SAME(SuperchargerLoc);
    EXPECT_SAME(PhysicalType);
    EXPECT_SAME(LAPhysical);
    EXPECT_SAME(RAPhysical);
    EXPECT_SAME(LTTurret);
    EXPECT_SAME(RTTurret);
    EXPECT_SAME(HTurret);
    EXPECT_SAME(PatchworkHardend);
    EXPECT_SAME(TotalTonnage);
    EXPECT_SAME(FreeTonnage);
    EXPECT_SAME(EngineTonnage);
    EXPECT_SAME(CockpitTonnage);
    EXPECT_SAME(TargSysTonnage);
    EXPECT_SAME(WeaponTonnage);
    EXPECT_SAME(ArmorTonnage);
    EXPECT_SAME(ISTonnage);
    EXPECT_SAME(JumpJetTonnage);
    EXPECT_SAME(GyroTonnage);
    EXPECT_SAME(HSTonnage);
    EXPECT_SAME(MASCTonnage);
    EXPECT_SAME(CASETonnage);
    EXPECT_SAME(LAMTonnage);
    EXPECT_SAME(PhysicalTonnage);
    EXPECT_SAME(SuperchargerTonnage);
    EXPECT_SAME(PodTonnage);
    EXPECT_SAME(LTTurretTonnage);
    EXPECT_SAME(RTTurretTonnage);
    EXPECT_SAME(HTurretTonnage);
    EXPECT_SAME(PowerAmpTonnage);
    EXPECT_SAME(ArmoredCompTonnage);
    EXPECT_SAME(ArtemisTonnage);
    EXPECT_SAME(EngineRating);
    EXPECT_SAME(HSInEngine);
    EXPECT_SAME(TCSize);
    EXPECT_SAME(MASCSize);
    EXPECT_SAME(ArmorPoints);
    EXPECT_SAME(ArmorFree);
    EXPECT_SAME(MaxHeat);
    EXPECT_SAME(WeaponHeat);
    EXPECT_SAME(TotalCost);
    EXPECT_SAME(BattleValue);
    EXPECT_SAME(Armor);
    EXPECT_SAME(PatchworkTypes);
    EXPECT_SAME(CASE);
    EXPECT_SAME(LAActuators);
    EXPECT_SAME(RAActuators);
    EXPECT_SAME(Weapons);
    EXPECT_SAME(History);
    EXPECT_SAME(OmniBaseLocked);
    EXPECT_SAME(OmniBaseHSCount);
    EXPECT_SAME(OmniBaseJumping);
    EXPECT_SAME(OmniBaseCASE);
    EXPECT_SAME(OmniBaseLAActuators);
    EXPECT_SAME(OmniBaseRAActuators);
    EXPECT_SAME(OmniBasePhysicalType);
    EXPECT_SAME(OmniBaseLAPhysical);
    EXPECT_SAME(OmniBaseRAPhysical);
    EXPECT_SAME(OmniBaseTargSysType);
    EXPECT_SAME(OmniBaseArtemisLRM);
    EXPECT_SAME(OmniBaseArtemisSRM);
    EXPECT_SAME(OmniBaseHistory);
    EXPECT_SAME(ConfigHSCount);
    EXPECT_SAME(ConfigJumping);
    EXPECT_SAME(ConfigPhysicalType);
    EXPECT_SAME(ConfigLAPhysical);
    EXPECT_SAME(ConfigRAPhysical);
    EXPECT_SAME(ConfigTargSysType);
    EXPECT_SAME(ConfigArtemisLRM);
    EXPECT_SAME(ConfigArtemisSRM);
    EXPECT_SAME(ConfigBV);
    EXPECT_SAME(ConfigCost);
    EXPECT_SAME(ConfigWeaponHeat);
    EXPECT_SAME(ConfigHistory);

    // Slots of the eight grids.
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& ga = wa.Slots(loc);
        const LocationSlots& gb = wb.Slots(loc);
        // The count is asserted so SlotAt never runs past the end of the shorter grid.
        ASSERT_EQ(ga.SlotCount(), gb.SlotCount());
        for (int i = 0; i < ga.SlotCount(); ++i) {
            SCOPED_TRACE(QStringLiteral("grid %1 slot %2").arg(loc).arg(i).toStdString());
            const LocCriticalSlot& x = *ga.SlotAt(i);
            const LocCriticalSlot& y = *gb.SlotAt(i);
            EXPECT_EQ(x.Text, y.Text);
            EXPECT_EQ(x.ItemID, y.ItemID);
            EXPECT_EQ(x.IsWeapon, y.IsWeapon);
            EXPECT_EQ(x.IsSpecial, y.IsSpecial);
            EXPECT_EQ(x.IsLocked, y.IsLocked);
            EXPECT_EQ(x.IsActive, y.IsActive);
            EXPECT_EQ(x.IsArmored, y.IsArmored);
            EXPECT_EQ(x.IsBaseArmored, y.IsBaseArmored);
            EXPECT_EQ(x.IsRearMounted, y.IsRearMounted);
            EXPECT_EQ(x.IsSpread, y.IsSpread);
            EXPECT_EQ(x.IsTurretMounted, y.IsTurretMounted);
        }
    }

    // The OmniMech base chassis and the stored configurations.
    const bool locked = a.IsOmniMech && a.OmniBaseLocked;
    if (!locked) return;
    EXPECT_SAME(OmniBaseWeapons);
    ASSERT_TRUE(a.OmniBaseSlots && b.OmniBaseSlots);
    {
        SCOPED_TRACE("base chassis");
        ExpectSameLayout(*a.OmniBaseSlots, *b.OmniBaseSlots);
    }
    // Names are stored in 25 characters.
    ASSERT_EQ(a.ConfigNames.size(), b.ConfigNames.size());
    for (size_t k = 0; k < a.ConfigNames.size(); ++k) {
        SCOPED_TRACE(a.ConfigNames[k].toStdString());
        // The source name is cut to 25 characters and trimmed before comparing, as the read gives
        // it back. Each side is then looked up by its own name.
        EXPECT_EQ(a.ConfigNames[k].left(25).trimmed(), b.ConfigNames[k]);
        // Empty names have no stored layout to look up.
        if (a.ConfigNames[k].isEmpty()) continue;
        const QString& nb = b.ConfigNames[k];
        ExpectSameLayout(*a.ConfigSlots.Get(a.ConfigNames[k]), *b.ConfigSlots.Get(nb));
        ExpectSameWeapons(*a.ConfigWeapons.Get(a.ConfigNames[k]), *b.ConfigWeapons.Get(nb));
        for (int loc = 0; loc < 7; ++loc)
            EXPECT_EQ(a.ConfigCASE.Get(a.ConfigNames[k])->GetCASE(loc), b.ConfigCASE.Get(nb)->GetCASE(loc));
        // Grids 0 and 5 are compared, four actuators each, read from each configuration's stored
        // actuators.
        for (int arm : {0, 5})
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(a.ConfigActuators.Get(a.ConfigNames[k])->GetActuator(arm, i),
                          b.ConfigActuators.Get(nb)->GetActuator(arm, i));
    }
}

class MechRoundTripTest : public FilesTest, public ::testing::WithParamInterface<DesignCase> {};

// Builds a design, saves it, and checks the save showed no message. The file is then read into a
// fresh workspace expecting version 2, and every field is compared. Saving the read design again
// must give the same bytes, which catches a field written but read back differently.
TEST_P(MechRoundTripTest, WriteReadCompare) {
    WindowlessWorkspace source;
    GetParam().build(source);
    // A failed ASSERT in the build helper ends only that helper, so the test stops here instead of
    // saving a half-built design.
    if (HasFatalFailure()) return;
    const QString path = file("design.zqm");
    ASSERT_TRUE(SaveMech(source.CurrentMech(), path, false));
    EXPECT_TRUE(services().shown.isEmpty()) << services().messageTexts().join('\n').toStdString();

    WindowlessWorkspace target;
    QString error;
    ASSERT_TRUE(TOpenMech(target.CurrentMech(), path, false, error)) << error.toStdString();
    EXPECT_EQ(target.CurrentMech().SavedVersion(), 2);
    ExpectSameDesign(source, target);

    // The design read back writes the same file again.
    ASSERT_TRUE(SaveMech(target.CurrentMech(), file("again.zqm"), false));
    EXPECT_EQ(ReadFile(file("again.zqm")), ReadFile(path));
}

const DesignCase kCases[] = {
    {"Biped", Biped},
    {"Quad", Quad},
    {"Armless", Armless},
    {"Patchwork", Patchwork},
    {"LandAir", LandAir},
    {"Utility", Utility},
    {"MixedTech", MixedTech},
    {"FullHistory", FullHistory},
    {"OmniNotLocked", OmniUnlocked},
    {"OmniLockedNoConfigurations", OmniLockedWithoutConfigurations},
    {"OmniThreeConfigurations", OmniThreeConfigurations},
};

// Each case's name becomes the test's name suffix, so the names must stay valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Designs, MechRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DesignCase>& info) { return info.param.name; });

TEST_F(FilesTest, LockedOmniMechFileCarriesConfigurationTextsNotTheDesigns) {
    WindowlessWorkspace ws;
    OmniThreeConfigurations(ws);
    Mech& m = ws.CurrentMech();
    // The save must leave the live history untouched, checked by comparing with this copy after
    // SaveMech.
    const HistoryRecord before = m.History();
    ASSERT_TRUE(SaveMech(m, file("omni.zqm"), false));
    EXPECT_EQ(m.History(), before);
    // The Prime configuration stores only the texts that differ from the base chassis.
    EXPECT_EQ(m.Fields().ConfigHistory[0].Texts[5], QStringLiteral("Prime deployment"));
    EXPECT_EQ(m.Fields().ConfigHistory[0].Texts[0], QString());
    EXPECT_EQ(m.Fields().ConfigHistory[1].Texts[0], QStringLiteral("Bravo maker"));

    WindowlessWorkspace read;
    QString error;
    // Opened with the quiet flag set. The history texts then come from the base chassis merged
    // with Prime's own text.
    ASSERT_TRUE(TOpenMech(read.CurrentMech(), file("omni.zqm"), true, error));
    EXPECT_EQ(read.CurrentMech().GetHistoryData(5), QStringLiteral("Prime deployment"));
    EXPECT_EQ(read.CurrentMech().GetHistoryData(0), QStringLiteral("Base maker"));
    // A name of the full stored width comes back whole.
    EXPECT_EQ(read.CurrentMech().GetOmniConfigName(2), QStringLiteral("A configuration name of m"));
    // Bravo stores the armored base laser and its own pod slots, not the base items.
    const auto bravo = read.CurrentMech().Fields().ConfigSlots.Get(QStringLiteral("Bravo"));
    // Bravo's stored layout holds the slot armored inside Bravo, and its own launcher caption in
    // grid 1.
    EXPECT_TRUE(bravo->GetSlot(5, 3)->IsArmored);
    EXPECT_EQ(bravo->GetSlot(1, 0)->Text, QStringLiteral("LRM 10"));
    EXPECT_EQ(bravo->GetSlot(7, 0), read.CurrentMech().Fields().OmniBaseSlots->GetSlot(7, 0));
}

}  // namespace
