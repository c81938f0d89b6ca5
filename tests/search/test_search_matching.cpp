// The test of one design against the criteria, one table of cases per test.

#include <gtest/gtest.h>

#include "SearchFixture.h"

namespace {

// An empty function in either field leaves the defaults or the base design unchanged.
struct MatchCase {
    const char* name;
    std::function<void(SearchCriteria&)> criteria;
    std::function<void(MechFields&)> design;
    bool expected;
};

// A 50-ton level-2 Inner Sphere biped walking 5, no jump jets, 20 double heat sinks,
// cost 5,000,000, Battle Value 1000, one medium laser.
void BaseDesign(Mech& m) {
    // Walking 5 and Running 8 are the movement values that the heat cases below rely on.
    MechFields& f = m.Fields();
    f.Tonnage = 50;
    f.TechBase = 0;
    f.TechLevel = 2;
    f.Walking = 5;
    f.Running = 8;
    f.Jumping = 0;
    f.HSCount = 20;
    f.HSType = 1;
    f.TotalCost = 5000000;
    f.BattleValue = 1000;
    MountedWeapon w;
    w.WeaponDbIndex = kMediumLaser;
    w.InstanceID = 1;
    // The weapon list begins with a free entry before the medium laser. Cases that clear the
    // weapons keep only that entry.
    f.Weapons = {MountedWeapon::FreeEntry(), w};
}

class MatchingTest : public SearchTest, public ::testing::WithParamInterface<MatchCase> {};

// Builds the base design, applies the case's design change, then applies its change to the editor
// defaults and compares the match result.
TEST_P(MatchingTest, Case) {
    const MatchCase& c = GetParam();
    Mech m;
    BaseDesign(m);
    // The check is needed because calling an empty std::function throws std::bad_function_call.
    if (c.design) c.design(m.Fields());
    SearchCriteria criteria = EditorDefaultCriteria();
    if (c.criteria) c.criteria(criteria);
    EXPECT_EQ(TMechMatchesCriteria(m, criteria), c.expected);
}

// Returns a setter for one range item through member pointers. The second bound defaults to 0 for
// modes that read only the first.
auto Range(qint16 SearchCriteria::*mode, qint16 SearchCriteria::*first, qint16 SearchCriteria::*second,
           qint16 m, qint16 a, qint16 b = 0) {
    return [=](SearchCriteria& c) {
        c.*mode = m;
        c.*first = a;
        c.*second = b;
    };
}
auto Set(qint16 SearchCriteria::*member, qint16 value) {
    return [=](SearchCriteria& c) { c.*member = value; };
}
using C = SearchCriteria;

// Ranges are strict at their bounds. "Less than" position 8 (50 tons) refuses a 50-ton design, and
// "Between" 8 and 9 refuses it too because the lower bound is excluded. Mode -1 matches like
// "Any".
const MatchCase kCases[] = {
    {"Defaults", {}, {}, true},
    // Tonnage (50 tons): position 8 is 50 tons.
    {"TonLessThan50", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeLessThan, 8), {}, false},
    {"TonLessThan55", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeLessThan, 9), {}, true},
    {"TonEqual50", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeEqualTo, 8), {}, true},
    {"TonGreater45", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeGreaterThan, 7), {}, true},
    {"TonBetween45And55", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeBetween, 7, 9), {}, true},
    {"TonBetween50And55Exclusive",
     Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeBetween, 8, 9),
     {},
     false},
    {"TonAny", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, kRangeAny, 0), {}, true},
    {"TonNoCriteria", Range(&C::TonnageMode, &C::Tonnage1, &C::Tonnage2, -1, 0), {}, true},
    // Tech base and level, the mixed bases by their chassis.
    {"ISAcceptedOnlyIS",
     [](C& c) {
         c.TechBase = {true, false, false};
     },
     {},
     true},
    {"ISRefused",
     [](C& c) {
         c.TechBase = {false, true, true};
     },
     {},
     false},
    {"MixedISChassisUsesISFlag",
     [](C& c) {
         // Tech base 3 is judged by the Inner Sphere flag and tech base 4 by the Clan flag. A
         // value of 7 fails even with every flag set.
         c.TechBase = {true, false, false};
     },
     [](MechFields& f) { f.TechBase = 3; }, true},
    {"MixedISChassisRefused",
     [](C& c) {
         c.TechBase = {false, true, true};
     },
     [](MechFields& f) { f.TechBase = 3; }, false},
    {"MixedClanChassisUsesClanFlag",
     [](C& c) {
         c.TechBase = {false, true, false};
     },
     [](MechFields& f) { f.TechBase = 4; }, true},
    {"MixedClanChassisRefused",
     [](C& c) {
         c.TechBase = {true, false, true};
     },
     [](MechFields& f) { f.TechBase = 4; }, false},
    {"UnknownTechBaseFails", {}, [](MechFields& f) { f.TechBase = 7; }, false},
    {"LevelRefused",
     [](C& c) {
         c.TechLevel = {true, false, true};
     },
     {},
     false},
    {"LevelZeroFails", {}, [](MechFields& f) { f.TechLevel = 0; }, false},
    {"LevelFourFails", {}, [](MechFields& f) { f.TechLevel = 4; }, false},
    // Type positions.
    {"QuadWanted", Set(&C::MechType, 2), {}, false},
    {"BipedWanted", Set(&C::MechType, 1), {}, true},
    {"LightEnginePosition3", Set(&C::EngineType, 3), [](MechFields& f) { f.EngineType = 13; }, true},
    {"LightEngineRefusesXXL", Set(&C::EngineType, 3), [](MechFields& f) { f.EngineType = 2; }, false},
    {"SwordPosition3", Set(&C::PhysicalType, 3), [](MechFields& f) { f.PhysicalType = 4; }, true},
    {"OmniWanted", Set(&C::MechMod, 3), {}, false},
    {"StealthPosition9", Set(&C::ArmorType, 9), [](MechFields& f) { f.ArmorType = 9; }, true},
    {"TargetingComputer", Set(&C::TargSysType, 8), [](MechFields& f) { f.TargSysType = 7; }, true},
    {"CockpitSmall", Set(&C::CockpitType, 3), [](MechFields& f) { f.CockpitType = 1; }, false},
    {"GyroXL", Set(&C::GyroType, 4), [](MechFields& f) { f.GyroType = 3; }, true},
    {"StructureEndo", Set(&C::ISType, 2), {}, false},
    // Heat sink type "Double" stands for both doubles.
    {"DoubleAcceptsType1", Set(&C::HSType, 2), {}, true},
    {"DoubleAcceptsClanDouble", Set(&C::HSType, 2), [](MechFields& f) { f.HSType = 4; }, true},
    {"DoubleRefusesSingle", Set(&C::HSType, 2), [](MechFields& f) { f.HSType = 0; }, false},
    {"LaserPosition3", Set(&C::HSType, 3), [](MechFields& f) { f.HSType = 3; }, true},
    // Movement.
    {"Walking5EqualsPosition4",
     Range(&C::WalkingMode, &C::Walking1, &C::Walking2, kRangeEqualTo, 4),
     {},
     true},
    {"JumpingZeroEqualsPosition0",
     Range(&C::JumpingMode, &C::Jumping1, &C::Jumping2, kRangeEqualTo, 0),
     {},
     true},
    {"JumpingGreaterThan0",
     Range(&C::JumpingMode, &C::Jumping1, &C::Jumping2, kRangeGreaterThan, 0),
     {},
     false},
    // Equipment.
    {"MASCAbsentFailsWithMASC", Set(&C::MASC, kEquipAbsent), [](MechFields& f) { f.MASC = true; }, false},
    {"MASCDontCareWithMASC", Set(&C::MASC, kEquipDontCare), [](MechFields& f) { f.MASC = true; }, true},
    {"MASCFittedWithout", Set(&C::MASC, kEquipFitted), {}, false},
    {"SuperchargerFitted", Set(&C::Supercharger, kEquipFitted), [](MechFields& f) { f.Supercharger = true; },
     true},
    {"TSMAbsent", Set(&C::TSM, kEquipAbsent), [](MechFields& f) { f.TSM = true; }, false},
    {"NullSigFitted", Set(&C::NullSig, kEquipFitted), [](MechFields& f) { f.NullSigSys = true; }, true},
    // Heat sink count: position + 10.
    {"HSEqual20", Range(&C::HSMode, &C::HS1, &C::HS2, kRangeEqualTo, 10), {}, true},
    {"HSBetween10And20", Range(&C::HSMode, &C::HS1, &C::HS2, kRangeBetween, 0, 10), {}, false},
    // Limited crits: a clear box tests nothing, a ticked one asks for the rule.
    {"LimitClearPassesUsing", [](C& c) { c.LimitCrits = false; }, [](MechFields& f) { f.LimitCrits = true; },
     true},
    {"LimitClearPassesNotUsing", [](C& c) { c.LimitCrits = false; }, {}, true},
    {"LimitTickedPassesUsing", [](C& c) { c.LimitCrits = true; }, [](MechFields& f) { f.LimitCrits = true; },
     true},
    {"LimitTickedFailsNotUsing", [](C& c) { c.LimitCrits = true; }, {}, false},
    // Cost and Battle Value.
    {"Cost499Is50Million", Range(&C::CostMode, &C::Cost1, &C::Cost2, kRangeEqualTo, 499),
     [](MechFields& f) { f.TotalCost = 50000000; }, true},
    {"CostLessThan5Million", Range(&C::CostMode, &C::Cost1, &C::Cost2, kRangeLessThan, 49), {}, false},
    {"BV49Is5000", Range(&C::BVMode, &C::BV1, &C::BV2, kRangeEqualTo, 49),
     [](MechFields& f) { f.BattleValue = 5000; }, true},
    {"BVBetween900And1100", Range(&C::BVMode, &C::BV1, &C::BV2, kRangeBetween, 8, 10), {}, true},
    // Heat: 20 doubles dissipate 40; weapon heat 43 + walking/running heat 2 = 45: excess 5.
    {"Overheats5",
     [](C& c) {
         // Amount position p means at least p+1 points. An excess of exactly 5 passes at position
         // 4 and fails at position 5, which asks for 6.
         c.HeatStatus = kHeatOverheats;
         c.HeatAmount = 4;
     },
     [](MechFields& f) { f.WeaponHeat = 43; }, true},
    {"Overheats6Fails",
     [](C& c) {
         c.HeatStatus = kHeatOverheats;
         c.HeatAmount = 5;
     },
     [](MechFields& f) { f.WeaponHeat = 43; }, false},
    {"UnderheatsFailsWhenOver",
     [](C& c) {
         // Even amount 0 (at least 1 point) fails, because this design is over its dissipation,
         // not under it.
         c.HeatStatus = kHeatUnderheats;
         c.HeatAmount = 0;
     },
     [](MechFields& f) { f.WeaponHeat = 43; }, false},
    // 20 singles dissipate 20, maximum heat 15: underheats by 5.
    {"Underheats5",
     [](C& c) {
         c.HeatStatus = kHeatUnderheats;
         c.HeatAmount = 4;
     },
     [](MechFields& f) {
         f.HSType = 0;
         f.WeaponHeat = 13;
     },
     true},
    {"Underheats6Fails",
     [](C& c) {
         c.HeatStatus = kHeatUnderheats;
         c.HeatAmount = 5;
     },
     [](MechFields& f) {
         f.HSType = 0;
         f.WeaponHeat = 13;
     },
     false},
    // Weapons.
    {"NoWeaponsAsked", [](C& c) { c.Weapons = {-1}; },
     [](MechFields& f) { f.Weapons = {MountedWeapon::FreeEntry()}; }, true},
    {"EitherOfTwo", [](C& c) { c.Weapons = {kAutocannon, kMediumLaser}; }, {}, true},
    {"NoneOfTwo", [](C& c) { c.Weapons = {kAutocannon, kClanGauss}; }, {}, false},
    {"DesignWithoutWeaponsFails", [](C& c) { c.Weapons = {kMediumLaser}; },
     [](MechFields& f) { f.Weapons = {MountedWeapon::FreeEntry()}; }, false},
};

// The case names become the test names, so each must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(Search, MatchingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
