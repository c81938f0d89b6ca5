// Per-weapon damage chart data and the range-unit helpers.

#include "DesignFixture.h"
#include "design/WeaponChart.h"

namespace {

// Chart builds a mech with only its tech base set and a mounted weapon carrying only the database
// index. It then passes the gunnery, general, short and long modifiers straight to
// CalcWeaponChartData.
class WeaponChart : public DesignFixture {
protected:
    WeaponChartData Chart(qint16 index, qint16 gunnery = 4, qint16 general = 0, double shortMod = 0,
                          double longMod = 0, qint16 techBase = 0) {
        Mech m;
        m.SetTechBase(techBase);
        MountedWeapon w;
        w.WeaponDbIndex = index;
        return CalcWeaponChartData(m, w, gunnery, general, shortMod, longMod);
    }
};

TEST_F(WeaponChart, EquipmentAmmunitionAndRetiredRecordsGiveNothing) {
    // Equipment, ammunition and index 200 all give an empty name, no hexes, and zero heat and
    // tonnage, but the index is still echoed back.
    for (qint16 index : {qint16(kHeatlessGear), qint16(kAC10Ammo), qint16(200)}) {
        const WeaponChartData d = Chart(index);
        EXPECT_TRUE(d.DisplayName.isEmpty()) << index;
        EXPECT_TRUE(d.Hexes.empty());
        EXPECT_EQ(d.AdjustedHeat, 0);
        EXPECT_DOUBLE_EQ(d.ItemTonnage, 0.0);
        EXPECT_EQ(d.WeaponDbIndex, index);
    }
}

TEST_F(WeaponChart, ZeroDamageInEveryBracketGivesNoEntries) {
    // Unlike the equipment case, a weapon with no damage still reports its heat and tonnage, even
    // though its name and hex list stay empty.
    const WeaponChartData d = Chart(kZeroDamageGun);
    EXPECT_TRUE(d.DisplayName.isEmpty());
    EXPECT_TRUE(d.Hexes.empty());
    EXPECT_EQ(d.AdjustedHeat, 1);
    EXPECT_DOUBLE_EQ(d.ItemTonnage, 1.0);
}

TEST_F(WeaponChart, BracketsOfAnOrdinaryWeapon) {
    // Medium laser: damage 5, short 3, medium 6, long 9; gunnery 4: 4 / 6 / 8 to hit.
    const WeaponChartData d = Chart(kMediumLaser);
    EXPECT_EQ(d.DisplayName, QString("Medium Laser"));
    EXPECT_EQ(d.AdjustedHeat, 3);
    // Nine entries, one per hex from 0 up to long range 9. Expected damage is the damage times the
    // chance of 2d6 reaching the target number, rounded to the nearest whole: 5 x 26/36 = 3.61
    // gives 4.
    ASSERT_EQ(d.Hexes.size(), 9u);
    const qint16 expected[] = {5, 5, 5, 4, 4, 4, 2, 2, 2};  // 5 x 33/36, 26/36, 15/36
    for (size_t h = 0; h < 9; ++h) {
        EXPECT_EQ(d.Hexes[h].Hex, static_cast<qint16>(h));
        EXPECT_EQ(d.Hexes[h].MaxDamage, 5);
        EXPECT_EQ(d.Hexes[h].ExpectedDamage, expected[h]) << h;
        EXPECT_DOUBLE_EQ(d.Hexes[h].MaxDamagePerHeat, 5.0 / 3.0);
        EXPECT_DOUBLE_EQ(d.Hexes[h].ExpectedDamagePerHeat, expected[h] / 3.0);
    }
}

TEST_F(WeaponChart, MinimumRangePenaltyAndRoundingUp) {
    // PPC: minimum 3, damage 10; the first three entries use target numbers 7, 6 and 5.
    const WeaponChartData d = Chart(kPPC);
    // The first three hexes, 0 to 2, sit inside minimum range 3. Their target numbers are short 4
    // plus 3, 2 and 1, and their results round up instead of to the nearest.
    ASSERT_EQ(d.Hexes.size(), 18u);
    EXPECT_EQ(d.Hexes[0].ExpectedDamage, 6);   // 10 x 21/36 = 5.83 up to 6
    EXPECT_EQ(d.Hexes[1].ExpectedDamage, 8);   // 10 x 26/36 = 7.22 up to 8
    EXPECT_EQ(d.Hexes[2].ExpectedDamage, 9);   // 10 x 30/36 = 8.33 up to 9
    EXPECT_EQ(d.Hexes[3].ExpectedDamage, 9);   // short: 10 x 33/36 = 9.17 to 9
    EXPECT_EQ(d.Hexes[6].ExpectedDamage, 7);   // medium: 10 x 26/36 = 7.2
    EXPECT_EQ(d.Hexes[12].ExpectedDamage, 4);  // long: 10 x 15/36 = 4.2
}

TEST_F(WeaponChart, ModifiersMoveTheTargetNumbers) {
    // A targeting computer (-1) and long-range targeting (+1 short, -1 long).
    const WeaponChartData d = Chart(kMediumLaser, 4, -1, 1.0, -1.0);
    ASSERT_EQ(d.Hexes.size(), 9u);
    EXPECT_EQ(d.Hexes[0].ExpectedDamage, 5);  // short 4: 5 x 33/36 = 4.58
    EXPECT_EQ(d.Hexes[3].ExpectedDamage, 4);  // medium 5: 5 x 30/36 = 4.17
    EXPECT_EQ(d.Hexes[6].ExpectedDamage, 4);  // long 6: 5 x 26/36 = 3.61
    const WeaponChartData plain = Chart(kMediumLaser);
    EXPECT_EQ(plain.Hexes[6].ExpectedDamage, 2);  // long 8: 5 x 15/36 = 2.08
}

TEST_F(WeaponChart, StreakUltraAndRotaryAdjustments) {
    gSettings.FullStreaks = false;
    // Without FullStreaks, heat and damage are halved and rounded to even: 1.5 becomes 2 and 3.5
    // becomes 4. The per-heat value divides the rounded damage 4 by the unhalved 1.5.
    WeaponChartData streak = Chart(kStreak4);  // heat 3, damage 7
    EXPECT_EQ(streak.AdjustedHeat, 2);         // 1.5 to the even neighbour
    EXPECT_EQ(streak.Hexes[0].MaxDamage, 4);   // 3.5 to the even neighbour
    EXPECT_DOUBLE_EQ(streak.Hexes[0].MaxDamagePerHeat, 4 / 1.5);
    gSettings.FullStreaks = true;
    streak = Chart(kStreak4);
    EXPECT_EQ(streak.AdjustedHeat, 3);
    EXPECT_EQ(streak.Hexes[0].MaxDamage, 7);

    // FullUltra doubles both heat and damage, 1 to 2 and 5 to 10. RACMulti multiplies them in the
    // same way, 6 x 1 and 6 x 5.
    gSettings.FullUltra = true;
    WeaponChartData ultra = Chart(kUltraAC5);
    EXPECT_EQ(ultra.AdjustedHeat, 2);
    EXPECT_EQ(ultra.Hexes[5].MaxDamage, 10);
    gSettings.FullUltra = false;
    ultra = Chart(kUltraAC5);
    EXPECT_EQ(ultra.AdjustedHeat, 1);
    EXPECT_EQ(ultra.Hexes[5].MaxDamage, 5);

    gSettings.RACMulti = 6;
    const WeaponChartData rac = Chart(kRotaryAC5);
    EXPECT_EQ(rac.AdjustedHeat, 6);
    EXPECT_EQ(rac.Hexes[0].MaxDamage, 30);
}

TEST_F(WeaponChart, NoHeatDividesByATenThousandth) {
    // With zero heat the divisor becomes 0.0001, so 5 / 0.0001 = 50000.
    gWeapons[kMediumLaser].heat = 0;
    const WeaponChartData d = Chart(kMediumLaser);
    EXPECT_EQ(d.AdjustedHeat, 0);
    EXPECT_DOUBLE_EQ(d.Hexes[0].MaxDamagePerHeat, 50000.0);
    // A heat of "none" counts as no heat instead of a negative one.
    const WeaponChartData none = Chart(kNoHeatLaser);
    EXPECT_EQ(none.AdjustedHeat, 0);
    EXPECT_DOUBLE_EQ(none.Hexes[0].MaxDamagePerHeat, 50000.0);
}

TEST_F(WeaponChart, TechPrefixOnMixedDesigns) {
    // Tech bases 2 and 3 prefix the weapon's own tech, Clan or Inner Sphere. Bases 0 and 1 show
    // the bare name.
    EXPECT_EQ(Chart(kClanLaser, 4, 0, 0, 0, 3).DisplayName, QString("(C) ER Medium Laser"));
    EXPECT_EQ(Chart(kMediumLaser, 4, 0, 0, 0, 2).DisplayName, QString("(IS) Medium Laser"));
    EXPECT_EQ(Chart(kClanLaser, 4, 0, 0, 0, 0).DisplayName, QString("ER Medium Laser"));
    EXPECT_EQ(Chart(kClanLaser, 4, 0, 0, 0, 1).DisplayName, QString("ER Medium Laser"));
}

TEST_F(WeaponChart, MiniatureScaleStretchesTheReach) {
    // The long range of 9 hexes stretches to 45 entries under scale type 1 and to 18 entries under
    // type 0.
    gSettings.UseMiniScale = true;
    gSettings.MiniScaleType = 1;
    EXPECT_EQ(Chart(kMediumLaser).Hexes.size(), 45u);
    gSettings.MiniScaleType = 0;
    EXPECT_EQ(Chart(kMediumLaser).Hexes.size(), 18u);
}

TEST_F(WeaponChart, MapSheetWeapons) {
    // Arrow IV: damage 20 over 8 map sheets of 17 hexes; long target number 8.
    const WeaponChartData d = Chart(kArrowIV);
    EXPECT_EQ(d.DisplayName, QString("Arrow IV"));
    EXPECT_EQ(d.AdjustedHeat, 10);
    ASSERT_EQ(d.Hexes.size(), 136u);
    EXPECT_EQ(d.Hexes[135].Hex, 135);
    EXPECT_EQ(d.Hexes[135].MaxDamage, 20);
    EXPECT_EQ(d.Hexes[135].ExpectedDamage, 8);  // 20 x 15/36 = 8.33
    EXPECT_DOUBLE_EQ(d.Hexes[0].MaxDamagePerHeat, 2.0);

    // Without a long range there is nothing to chart (no failure).
    const WeaponChartData none = Chart(kNoLongMapGun);
    EXPECT_TRUE(none.DisplayName.isEmpty());
    EXPECT_TRUE(none.Hexes.empty());
    EXPECT_EQ(none.AdjustedHeat, 5);
}

TEST_F(WeaponChart, RangeUnits) {
    // Without miniature scale, ranges pass through unchanged. "Hex" is lowercased and made plural
    // for any count but 1, while "MAP" stays singular and other units are returned untouched.
    EXPECT_EQ(ConvertToMiniScale(9), 9);
    EXPECT_EQ(GetRangeUnitName("Hex", 2), QString("hexes"));
    EXPECT_EQ(GetRangeUnitName("hex", 1), QString("hex"));
    EXPECT_EQ(GetRangeUnitName("MAP", 3), QString("map"));
    EXPECT_EQ(GetRangeUnitName("Meters", 3), QString("Meters"));
    // Scale type 0 doubles ranges and names them in inches, with a count of 0 taking the plural.
    // Type 2 multiplies by five, giving centimetres. Under type 2, 7000 x 5 = 35000 throws
    // std::overflow_error.
    gSettings.UseMiniScale = true;
    gSettings.MiniScaleType = 0;
    EXPECT_EQ(ConvertToMiniScale(9), 18);
    EXPECT_EQ(GetRangeUnitName("Hex", 0), QString("inches"));
    EXPECT_EQ(GetRangeUnitName("Hex", 1), QString("inch"));
    EXPECT_EQ(GetRangeUnitName("Map", 1), QString("map"));
    gSettings.MiniScaleType = 2;
    EXPECT_EQ(ConvertToMiniScale(9), 45);
    EXPECT_EQ(GetRangeUnitName("Hex", 1), QString("centimeter"));
    EXPECT_EQ(GetRangeUnitName("Hex", 5), QString("centimeters"));
    EXPECT_THROW(ConvertToMiniScale(7000), std::overflow_error);
}

TEST_F(WeaponChart, Speeds) {
    // Each unit of speed is 10.75 kph. Speeds are formatted with two decimals, and zero shows no
    // leading digit.
    EXPECT_DOUBLE_EQ(gGetSpeedKph(5), 53.75);
    EXPECT_EQ(gFormatSpeedKph(0), QString(".00"));
    EXPECT_EQ(gFormatSpeedKph(5), QString("53.75"));
    EXPECT_EQ(gFormatSpeedKph(10), QString("107.50"));
}

}  // namespace
