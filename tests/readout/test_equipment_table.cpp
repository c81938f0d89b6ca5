// The readout's equipment table built from a design and its grids.

#include "readout/ReadoutEquipmentTable.h"
#include "rules/ConstructionTables.h"
#include "support/ReadoutFixture.h"

namespace {
// One row as "name|location text|crit text|db index|crits|tonnage".
QString Row(const ReadoutItem& r) {
    // The first arg fills %1 to %3 with the three strings; each later arg fills the next
    // placeholder. Tonnage prints in its shortest form, such as 1.5.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(r.Name, r.LocationText, r.CritText)
        .arg(r.WeaponDbIndex)
        .arg(r.Crits)
        .arg(r.Tonnage);
}
QStringList Rows(const ReadoutEquipmentTable& t, int location) {
    QStringList out;
    // An empty location still holds one placeholder row (see the first test), so it is turned into
    // an empty list here.
    if (t.IsEmpty(location)) return out;
    for (const ReadoutItem& r : t.lists[std::size_t(location)]) out << Row(r);
    return out;
}
}  // namespace

class EquipmentTableTest : public ReadoutFixture {
protected:
    void SetUp() override {
        ReadoutFixture::SetUp();
        // Each test starts from a 50-ton design whose weapon list holds only the free entry.
        f().Weapons = {MountedWeapon::FreeEntry()};
        f().Tonnage = 50;
    }
    MechFields& f() { return ws.CurrentMech().Fields(); }
    ReadoutEquipmentTable Build(bool expectComplete = true) {
        ReadoutEquipmentTable t;
        QString error;
        // When the result is not the one expected, the error text is printed to help find why.
        EXPECT_EQ(BuildEquipmentTable(ws, t, &error), expectComplete) << error.toStdString();
        return t;
    }
    WindowlessWorkspace ws;
};

TEST_F(EquipmentTableTest, EmptyDesignKeepsOneEmptyRowPerLocation) {
    const ReadoutEquipmentTable t = Build();
    for (int L = 0; L < 8; ++L) {
        // An empty design keeps exactly one row in each of the 8 locations, and that row counts as
        // empty.
        ASSERT_EQ(t.lists[std::size_t(L)].size(), 1u);
        EXPECT_TRUE(t.IsEmpty(L));
    }
}

TEST_F(EquipmentTableTest, AmmunitionBinsOfOneKindMergePerLocation) {
    Mount(ws, kAC10Ammo, 1, {{4, 0, 1}});
    Mount(ws, kAC10Ammo, 2, {{4, 1, 1}});
    Mount(ws, kAC10Ammo, 3, {{4, 2, 1}});
    Mount(ws, kAC10Ammo, 4, {{1, 0, 1}});
    const ReadoutEquipmentTable t = Build();
    // The three one-slot bins in location 4 merge into one row with 3 slots and 3 tons. The bin in
    // location 1 keeps its own row.
    EXPECT_EQ(Rows(t, 4), QStringList({"AC/10 Ammo|||3|3|3"}));
    EXPECT_EQ(Rows(t, 1), QStringList({"AC/10 Ammo|||3|1|1"}));
}

TEST_F(EquipmentTableTest, WeaponsSortByCharacterCodesAndEqualNamesKeepListOrder) {
    Mount(ws, kMediumLaserVariant, 1, {{5, 0, 2}});
    Mount(ws, kLRM10, 2, {{5, 2, 2}});
    Mount(ws, kMediumLaser, 3, {{5, 4, 1}});
    Mount(ws, kAC10Ammo, 4, {{5, 5, 1}});
    const ReadoutEquipmentTable t = Build();
    // "AC/10 Ammo" sorts before "LRM-10", which sorts before "Medium Laser". The two lasers with
    // equal names keep the order they were mounted in.
    EXPECT_EQ(Rows(t, 5), QStringList({"AC/10 Ammo|||3|1|1", "LRM-10|||4|2|5", "Medium Laser|||5|2|1.5",
                                       "Medium Laser|||1|1|1"}));
}

TEST_F(EquipmentTableTest, PrefixesOfMixedTechAndLockedOmniMechSortBaseAndClanFirst) {
    f().TechBase = 4;
    f().IsOmniMech = true;
    f().OmniBaseLocked = true;
    Mount(ws, kMediumLaser, 1, {{6, 0, 1}});
    Mount(ws, kClanERMediumLaser, 2, {{6, 1, 1}}, true);
    Mount(ws, kMediumLaser, 3, {{6, 2, 1}}, true);
    const ReadoutEquipmentTable t = Build();
    // "(C)" sorts before "(IS)" because 'C' is below 'I'. "[Base]" sorts before "[Pod]" because
    // 'B' is below 'P'.
    EXPECT_EQ(Rows(t, 6),
              QStringList({"(C) [Base] ER Medium Laser|||10|1|1", "(IS) [Base] Medium Laser|||1|1|1",
                           "(IS) [Pod] Medium Laser|||1|1|1"}));
}

TEST_F(EquipmentTableTest, SpreadWeaponGivesOneRowInItsFirstLocation) {
    Mount(ws, kClanGauss, 1, {{4, 0, 3}, {6, 9, 2}});
    const ReadoutEquipmentTable t = Build();
    // The rifle spans location 4 (3 slots) and location 6 (2 slots). Its only row joins both as
    // "RT/CT" and "3/2", leaving location 6 empty.
    EXPECT_EQ(Rows(t, 4), QStringList({"Gauss Rifle|RT/CT|3/2|-1|0|12"}));
    EXPECT_TRUE(t.IsEmpty(6));
}

TEST_F(EquipmentTableTest, EquipmentRowsFollowTheWeaponsInTheirOrder) {
    f().LAPhysical = true;
    f().PhysicalType = 3;
    f().PhysicalSize = 2;
    f().PhysicalTonnage = 2;
    f().ArtemisLRM = 1;
    f().CASE = {0, 1, 0, 0, 2, 0, 0};
    f().Jumping = 4;
    f().JumpJetType = 1;  // two slots and twice the weight per jet
    f().MASC = true;
    f().MASCSize = 2;
    f().MASCTonnage = 2.4;
    f().Supercharger = true;
    f().SuperchargerLoc = 1;
    f().SuperchargerTonnage = 1;
    f().TargSysType = 7;
    f().TCSize = 2;
    f().TSM = true;
    Mount(ws, kLRM10, 1, {{1, 0, 2}});
    Item(ws, 1, 2, 1, "Artemis IV", "cA-IVL1");
    Item(ws, 1, 3, 2, "Artemis V", "cA-VL1");
    Item(ws, 1, 5, 4, "Jump Jet", "cJJ1");
    Item(ws, 1, 9, 2, "MASC", "cMASC1");
    Item(ws, 0, 4, 2, "Targeting Computer", "cTS1");
    Item(ws, 1, 11, 1, "TSM", "cTSM1");
    Item(ws, 2, 4, 2, "TSM", "cTSM2");
    const ReadoutEquipmentTable t = Build();
    EXPECT_EQ(Rows(t, 0), QStringList({"Claw|||0|2|2", "Targeting Computer|||0|2|2"}));
    // Weapons come first, then equipment in a fixed order: Artemis, CASE, jump jets, MASC,
    // supercharger, TSM.
    EXPECT_EQ(Rows(t, 1),
              QStringList({"LRM-10|||4|2|5", "Artemis IV|||0|1|1", "Artemis V|||0|2|1.5", "CASE|||0|1|0.5",
                           "Jump Jet|||0|4|2", "MASC|||0|2|2", "Supercharger|||0|1|1", "TSM|||0|1|0"}));
    // A CASE value of 1 (location 1) gives "CASE", and a value of 2 (location 4) gives "CASE II".
    EXPECT_EQ(Rows(t, 4), QStringList({"CASE II|||0|1|1"}));
    // TSM gets one row per location, each with that location's slot count and 0 tons.
    EXPECT_EQ(Rows(t, 2), QStringList({"TSM|||0|2|0"}));
}

TEST_F(EquipmentTableTest, ClanDesignGetsNoCaseRowAndUnplacedMascOrComputerNoRow) {
    f().TechBase = 1;
    f().CASE = {0, 1, 0, 0, 0, 0, 0};
    f().MASC = true;
    f().MASCSize = 2;
    f().TargSysType = 8;
    f().TCSize = 1;
    const ReadoutEquipmentTable t = Build();
    // Tech base 1 ignores the CASE value. MASC and the targeting computer have no placed slots, so
    // no location gets a row.
    for (int L = 0; L < 8; ++L) EXPECT_TRUE(t.IsEmpty(L)) << L;
}

TEST_F(EquipmentTableTest, QuadPhysicalWeaponsGoToTheFrontLegs) {
    f().MechMoveType = 1;
    f().LAPhysical = f().RAPhysical = true;
    f().PhysicalType = 1;
    f().PhysicalSize = 4;
    f().PhysicalTonnage = 4;
    const ReadoutEquipmentTable t = Build();
    // With move type 1, each arm's physical weapon is listed in locations 0 and 5.
    EXPECT_EQ(Rows(t, 0), QStringList({"Hatchet|||0|4|4"}));
    EXPECT_EQ(Rows(t, 5), QStringList({"Hatchet|||0|4|4"}));
}

TEST_F(EquipmentTableTest, APlacedWeaponOutsideTheBodyLocationsEndsTheFillingWithAnError) {
    Mount(ws, kMediumLaser, 1, {{5, 0, 1}});
    MountPlacedWithoutSlots(ws, kLRM10, 2, LocRightTorsoRear);
    Mount(ws, kMediumLaser, 3, {{0, 0, 1}});
    ReadoutEquipmentTable t;
    QString error;
    EXPECT_FALSE(BuildEquipmentTable(ws, t, &error));
    EXPECT_FALSE(error.isEmpty());
    // Filling stops at the rear-placed launcher. The laser mounted before it is listed, while the
    // one mounted after it (location 0) is not.
    EXPECT_EQ(Rows(t, 5), QStringList({"Medium Laser|||1|1|1"}));
    EXPECT_TRUE(t.IsEmpty(0));

    // Location 8 is past the 8 locations and throws.
    EXPECT_THROW(AddReadoutItem("X", 1, 1, 8, t), std::out_of_range);
    AddReadoutItem("Y", 1, 1, 0, t);
    AddReadoutItem("Z", 2, 2, 0, t);
    // The placeholder row does not stay once rows are added; Y and Z follow in the order they were
    // added.
    EXPECT_EQ(Rows(t, 0), QStringList({"Y|||0|1|1", "Z|||0|2|2"}));
}

// What waits for slots is listed after the body locations, in the order of the locations'
// rows: the weapons sorted (ammunition merged), then jump jets beyond those placed, MASC and
// the targeting computer without a slot, TSM beyond its placed slots.
TEST_F(EquipmentTableTest, ItemsWaitingForSlotsAreListedAfterTheLocations) {
    Mount(ws, kMediumLaser, 1, {{5, 0, 1}});
    MountWaiting(ws, kMediumLaser, 2);
    MountWaiting(ws, kAC10Ammo, 3);
    MountWaiting(ws, kLRM10, 4);
    MountWaiting(ws, kAC10Ammo, 5);
    Mount(ws, kAC10, 6, {{4, 0, 7}});
    f().Jumping = 3;
    f().JumpJetType = 0;
    Item(ws, 2, 4, 1, "Jump Jet", "cJJ1");
    f().MASC = true;
    f().MASCSize = 2;
    f().MASCTonnage = 2;
    f().TargSysType = 7;
    f().TCSize = 3;
    f().TSM = true;
    Item(ws, 3, 4, 2, "TSM", "cTSM1");

    const ReadoutEquipmentTable t = Build();
    const QString jet = QString::number(gGetJumpJetWeight(50, 0));
    QStringList rows;
    for (const ReadoutItem& r : t.waiting) rows << Row(r);
    // The two waiting ammo bins merge into 2 slots at twice one bin's tons. Two jets wait because
    // 3 jets are wanted and 1 is placed. TSM shows 4 slots beyond its 2 placed ones.
    EXPECT_EQ(
        rows,
        QStringList({QString("AC/10 Ammo|||3|2|%1").arg(2 * gGetWeaponTonnage(kAC10Ammo)),
                     QString("LRM-10|||4|%1|%2").arg(gGetWeaponCrits(kLRM10)).arg(gGetWeaponTonnage(kLRM10)),
                     QString("Medium Laser|||1|1|%1").arg(gGetWeaponTonnage(kMediumLaser)),
                     QString("Jump Jet|||0|2|%1").arg(2 * jet.toDouble()), "MASC|||0|2|2",
                     "Targeting Computer|||0|3|3", "TSM|||0|4|0"}));
    // The placed items keep their locations.
    EXPECT_EQ(Rows(t, 5),
              QStringList({QString("Medium Laser|||1|1|%1").arg(gGetWeaponTonnage(kMediumLaser))}));
    // Location 4 holds the AC/10 alone.
    EXPECT_EQ(Rows(t, 4).size(), 1);
    EXPECT_EQ(Rows(t, 2), QStringList({QString("Jump Jet|||0|1|%1").arg(jet)}));

    // Every row in the readers' order with the location they write: "U" for what waits.
    QStringList seen;
    // Locations are visited in the readers' order (LL, RL, RT, RA here), and then the waiting
    // rows, each with "U" as its location.
    ForEachReadoutRow(t, 0,
                      [&seen](const ReadoutItem& r, const QString& loc) { seen << r.Name + "@" + loc; });
    EXPECT_EQ(seen,
              QStringList({"Jump Jet@LL", "TSM@RL", "AC/10@RT", "Medium Laser@RA", "AC/10 Ammo@U", "LRM-10@U",
                           "Medium Laser@U", "Jump Jet@U", "MASC@U", "Targeting Computer@U", "TSM@U"}));
}
