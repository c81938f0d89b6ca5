// Enumerations, display names, slot names and index conversions of the design vocabulary.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/Vocabulary.h"
#include "support/TestSupport.h"

namespace {

using NameFn = std::function<QString(qint16)>;
using IndexFn = std::function<qint16(const QString&)>;

// One name table under test: label names it in failure traces, expected lists the names in value
// order from 0, and name and index convert between value and text.
struct EnumCase {
    const char* label;
    NameFn name;
    std::vector<const char*> expected;
    IndexFn index;  // empty: the table has no index conversion of this form
};

// Each row's position in expected is its value, e.g. engine value 13 is "Light". The lambdas fix
// the bool argument of the two-argument functions, so the long and short CASE names and the arm
// and leg actuator names are checked as separate tables.
std::vector<EnumCase> DisplayTables() {
    return {
        {"tech base",
         gGetTechBaseName,
         {"Inner Sphere", "Clan", "Inner Sphere 'C'", "Mixed (IS Chassis)", "Mixed (Clan Chassis)"},
         nullptr},
        {"move type", gGetMoveTypeName, {"Biped", "Quad"}, nullptr},
        {"mech mod",
         gGetMechModName,
         {"No mods", "Land-Air Mech", "Omni-Mech", "Utility Mech"},
         gGetMechModIdx},
        {"engine",
         gGetEngineName,
         {"Fusion", "Fusion XL", "Fusion XXL", "Large Fusion", "Large Fusion XL", "Large Fusion XXL",
          "Compact", "(C) Fusion XL", "(C) Fusion XXL", "(C) Large Fusion XL", "(C) Large Fusion XXL", "ICE",
          "Large ICE", "Light"},
         gGetEngineIdx},
        {"engine slot",
         gGetEngineItemName,
         {"Engine", "XL Engine", "XXL Engine", "Large Engine", "Large XL Engine", "Large XXL Engine",
          "Compact Engine", "(C) XL Engine", "(C) XXL Engine", "(C) Large XL Engine", "(C) Large XXL Engine",
          "ICE Engine", "Large ICE Engine", "Light Engine"},
         nullptr},
        {"gyro", gGetGyroName, {"Standard", "Compact", "Heavy-Duty", "Extra-Light"}, nullptr},
        {"gyro slot", gGetGyroItemName, {"Gyro", "Compact Gyro", "Heavy-Duty Gyro", "XL Gyro"}, nullptr},
        {"cockpit",
         gGetCockpitName,
         {"Standard", "Command Console", "Small", "Torso-Mounted", "Enhanced Imaging"},
         gGetCockpitIdx},
        {"structure",
         gGetStructureName,
         {"Standard", "EndoSteel", "Composite", "Reinforced", "(C) EndoSteel"},
         gGetStructureIdx},
        {"structure slot",
         gGetStructureItemName,
         {"Standard", "EndoSteel", "Composite Structure", "Reinforced Structure", "(C) Endosteel"},
         nullptr},
        {"armor",
         gGetArmorName,
         {"Standard", "Ferro-Fibrous", "Light Ferro-Fibrous", "Heavy Ferro-Fibrous", "Reactive",
          "Laser Reflective", "Hardened", "Patchwork", "(C) Ferro-Fibrous", "Stealth"},
         gGetArmorIdx},
        {"armor slot",
         gGetArmorItemName,
         {"Standard Armor", "Ferro-Fibrous Armor", "Light Ferro-Fibrous Armor", "Heavy Ferro-Fibrous Armor",
          "Reactive Armor", "Laser Reflective Armor", "Hardened Armor", "Patchwork Armor",
          "(C) Ferro-Fibrous Armor", "Stealth Armor"},
         nullptr},
        {"heat sink",
         gGetHeatSinkName,
         {"Single", "Double", "Compact (2)", "Laser", "(C) Double"},
         gGetHeatSinkIdx},
        {"heat sink slot",
         gGetHeatSinkItemName,
         {"Heat Sink", "Double Heat Sink", "2 Compact Heat Sinks", "Laser Heat Sink", "(C) Double Heat Sink"},
         gGetHeatSinkIdx},
        {"jump jet",
         gGetJumpJetTypeName,
         {"Standard", "Improved", "Jump Pack", "Mechanical Boosters"},
         nullptr},
        {"jump jet slot",
         gGetJumpJetItemName,
         {"Jump Jet", "Improved Jump Jet", "Battlemech Jump Pack", "Mechanical Jump Boosters"},
         nullptr},
        {"targeting",
         gGetTargSysName,
         {"Standard", "Long-Range Targeting", "Short-Range Targeting", "Variable-Range Targeting",
          "Anti-Aircraft Targeting", "Multi-Trac Targeting", "Multi-Trac II", "Targeting Computer",
          "(C) Targeting Computer"},
         gGetTargSysIdx},
        {"CASE long",
         [](qint16 v) { return gGetCASEName(v, false); },
         {"No CASE", "Standard CASE", "CASE II"},
         gGetCASEIdx},
        {"CASE short",
         [](qint16 v) { return gGetCASEName(v, true); },
         {"No CASE", "CASE", "CASE II"},
         nullptr},
        {"artemis", gGetArtemisName, {"No Artemis", "Artemis IV FCS", "Artemis V FCS"}, gGetArtemisIdx},
        {"physical", gGetPhysicalName, {"None", "Hatchet", "Mace", "Claw", "Sword"}, gGetPhysicalIdx},
        {"history file",
         gGetHistoryFileName,
         {"manufact.dat", "location.dat", "engines.dat", "armor.dat", "chassis.dat", "comsys.dat",
          "jumpjet.dat", "targsys.dat"},
         nullptr},
        {"arm actuator",
         [](qint16 v) { return gGetActuatorName(v, false); },
         {"Shoulder", "Upper Arm", "Lower Arm", "Hand"},
         nullptr},
        {"leg actuator",
         [](qint16 v) { return gGetActuatorName(v, true); },
         {"Hip", "Upper Leg", "Lower Leg", "Foot"},
         nullptr},
        {"arm actuator slot",
         [](qint16 v) { return gGetActuatorItemName(v, false); },
         {"Shoulder", "Upper Arm Actuator", "Lower Arm Actuator", "Hand Actuator"},
         nullptr},
        {"leg actuator slot",
         [](qint16 v) { return gGetActuatorItemName(v, true); },
         {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"},
         nullptr},
    };
}

// Every value converts to its name and, where an index function exists, back again. Values outside
// the table, including both ends of the qint16 range, give empty names. Unknown text converts to
// 0, so 0 doubles as the fallback and cannot tell an unknown text from the first entry.
TEST(Vocabulary, EveryNameTableInBothDirectionsAndAtItsEdges) {
    for (const EnumCase& c : DisplayTables()) {
        SCOPED_TRACE(c.label);
        const qint16 count = qint16(c.expected.size());
        for (qint16 v = 0; v < count; ++v) {
            EXPECT_EQ(c.name(v), QString::fromLatin1(c.expected[std::size_t(v)])) << "value " << v;
            if (c.index) {
                EXPECT_EQ(c.index(QString::fromLatin1(c.expected[std::size_t(v)])), v);
            }
        }
        EXPECT_TRUE(c.name(-1).isEmpty());
        EXPECT_TRUE(c.name(count).isEmpty());
        EXPECT_TRUE(c.name(qint16(32767)).isEmpty());
        EXPECT_TRUE(c.name(qint16(-32768)).isEmpty());
        if (c.index) {
            EXPECT_EQ(c.index(QString()), 0);
            EXPECT_EQ(c.index(QStringLiteral("no such entry")), 0);
            // Exact comparison: another letter case or a trailing blank is unknown.
            const QString last = QString::fromLatin1(c.expected.back());
            // Flips the letter case of the last entry so the text always differs, e.g. "CASE II"
            // is already upper case and becomes "case ii".
            EXPECT_EQ(c.index(last.toUpper() == last ? last.toLower() : last.toUpper()), 0);
            EXPECT_EQ(c.index(last + QLatin1Char(' ')), 0);
        }
    }
}

// Structure value 4 is spelled "EndoSteel" as a display name and "Endosteel" as a slot name; only
// the display spelling converts back, the slot spelling falls back to 0.
TEST(Vocabulary, DeliberateSpellingDifferencesBetweenDisplayAndSlotNames) {
    EXPECT_EQ(gGetStructureName(4), "(C) EndoSteel");
    EXPECT_EQ(gGetStructureItemName(4), "(C) Endosteel");
    EXPECT_EQ(gGetStructureIdx("(C) EndoSteel"), 4);
    EXPECT_EQ(gGetStructureIdx("(C) Endosteel"), 0);
    // The slot names of composite and reinforced structure convert back as well.
    EXPECT_EQ(gGetStructureIdx("Composite Structure"), 2);
    EXPECT_EQ(gGetStructureIdx("Reinforced Structure"), 3);
    EXPECT_EQ(gGetGyroName(3), "Extra-Light");
    EXPECT_EQ(gGetGyroItemName(3), "XL Gyro");
    EXPECT_EQ(gGetJumpJetItemName(2), "Battlemech Jump Pack");
}

// CASE value 1 converts back only from its long name; heat sinks accept both the display and slot
// names but not a singular "Compact Heat Sink"; engines accept only display names. Artemis 3 and
// engine 14 are one past their tables and give empty names.
TEST(Vocabulary, IndexQuirks) {
    EXPECT_EQ(gGetCASEIdx("CASE"), 0);  // the short name of value 1 is not accepted
    EXPECT_EQ(gGetCASEIdx("CASE II"), 2);
    EXPECT_EQ(gGetHeatSinkIdx("2 Compact Heat Sinks"), 2);
    EXPECT_EQ(gGetHeatSinkIdx("Compact (2)"), 2);
    EXPECT_EQ(gGetHeatSinkIdx("(C) Double Heat Sink"), 4);
    EXPECT_EQ(gGetHeatSinkIdx("Compact Heat Sink"), 0);
    // Only the display names of engines convert back.
    EXPECT_EQ(gGetEngineIdx("XL Engine"), 0);
    EXPECT_EQ(gGetEngineIdx("Light"), 13);
    EXPECT_EQ(gGetArtemisName(3), "");
    EXPECT_EQ(gGetEngineName(14), "");
}

// Gyro and move type conversions return an empty optional on unknown text instead of 0, so a
// failure cannot be mistaken for value 0; the gyro slot name "XL Gyro" and lower-case names count
// as unknown.
TEST(Vocabulary, FailingIndexConversionsReportToTheCaller) {
    const char* gyros[] = {"Standard", "Compact", "Heavy-Duty", "Extra-Light"};
    for (qint16 v = 0; v < 4; ++v) EXPECT_EQ(gGetGyroIdx(gyros[v]), std::optional<qint16>(v));
    EXPECT_FALSE(gGetGyroIdx("XL Gyro").has_value());
    EXPECT_FALSE(gGetGyroIdx("").has_value());
    EXPECT_FALSE(gGetGyroIdx("standard").has_value());

    EXPECT_EQ(gGetMoveTypeIdx("Biped"), std::optional<qint16>(0));
    EXPECT_EQ(gGetMoveTypeIdx("Quad"), std::optional<qint16>(1));
    EXPECT_FALSE(gGetMoveTypeIdx("quad").has_value());
    EXPECT_FALSE(gGetMoveTypeIdx("").has_value());
}

// A move type passed as a number picks the leg names for a quad and the arm names for 0, so value
// 3 is a foot or a hand.
TEST(Vocabulary, ActuatorLegFlagFromAMoveType) {
    const qint16 quad = MoveQuad;
    EXPECT_EQ(gGetActuatorItemName(3, quad), "Foot Actuator");
    EXPECT_EQ(gGetActuatorItemName(3, qint16(0)), "Hand Actuator");
}

// Expected names and codes of one location, with the biped form first and the quad form second.
struct LocationRow {
    const char* name;
    const char* quadName;
    const char* code;
    const char* quadCode;
};

// Indexed by location number 0 to 10; quads rename the arms as front legs and the legs as rear
// legs, the other locations keep their names.
const LocationRow kLocations[] = {
    {"Left Arm", "Front Left Leg", "LA", "FLL"},
    {"Left Torso", "Left Torso", "LT", "LT"},
    {"Left Leg", "Rear Left Leg", "LL", "RLL"},
    {"Right Leg", "Rear Right Leg", "RL", "RRL"},
    {"Right Torso", "Right Torso", "RT", "RT"},
    {"Right Arm", "Front Right Leg", "RA", "FRL"},
    {"Center Torso", "Center Torso", "CT", "CT"},
    {"Head", "Head", "H", "H"},
    {"Left Torso Rear", "Left Torso Rear", "LT(r)", "LT(r)"},
    {"Right Torso Rear", "Right Torso Rear", "RT(r)", "RT(r)"},
    {"Center Torso Rear", "Center Torso Rear", "CT(r)", "CT(r)"},
};

// Only move type 1 gives the quad forms; locations -1, 11 and 32767 give empty names and codes for
// both move types.
TEST(Vocabulary, LocationNamesAndCodesForBipedsAndQuads) {
    for (qint16 loc = 0; loc < 11; ++loc) {
        SCOPED_TRACE(loc);
        const LocationRow& row = kLocations[loc];
        EXPECT_EQ(gGetLocationName(loc, MoveBiped), row.name);
        EXPECT_EQ(gGetLocationName(loc, MoveQuad), row.quadName);
        EXPECT_EQ(gGetLocationCode(loc, MoveBiped), row.code);
        EXPECT_EQ(gGetLocationCode(loc, MoveQuad), row.quadCode);
        // Any move type but 1 gives the plain forms.
        EXPECT_EQ(gGetLocationCode(loc, 2), row.code);
    }
    for (qint16 loc : {qint16(-1), qint16(11), qint16(32767)}) {
        EXPECT_TRUE(gGetLocationName(loc, MoveBiped).isEmpty());
        EXPECT_TRUE(gGetLocationName(loc, MoveQuad).isEmpty());
        EXPECT_TRUE(gGetLocationCode(loc, MoveBiped).isEmpty());
        EXPECT_TRUE(gGetLocationCode(loc, MoveQuad).isEmpty());
    }
}

// Locations 0 to 7 convert back from any of their four forms; the rear torso locations, an empty
// text and other letter cases give no value.
TEST(Vocabulary, LocationIndexAcceptsEveryFormOfTheSlotLocations) {
    for (qint16 loc = 0; loc < 8; ++loc) {
        SCOPED_TRACE(loc);
        const LocationRow& row = kLocations[loc];
        for (const char* text : {row.name, row.quadName, row.code, row.quadCode})
            EXPECT_EQ(gGetLocationIdx(text), std::optional<qint16>(loc)) << text;
    }
    for (const char* text : {"LT(r)", "Left Torso Rear", "CT(r)", "", "la", "Left arm"})
        EXPECT_FALSE(gGetLocationIdx(text).has_value()) << text;
}

// Type values 0 to 5 name the weapon types without any message; -1 and 6 return empty names and
// each shows a critical message naming the bad value, unlike the messages of
// gConvertSaveIdxToName, which carry no icon.
TEST(Vocabulary, WeaponTypeNameOutsideTheTableShowsItsMessage) {
    ScriptedServicesFixture fx;
    const char* names[] = {"Energy", "Ballistic", "Missile", "Equipment", "Ammunition", "Artillery"};
    for (qint16 v = 0; v < 6; ++v) EXPECT_EQ(gGetWeaponTypeName(v), names[v]);
    EXPECT_TRUE(fx.services.shown.isEmpty());

    EXPECT_TRUE(gGetWeaponTypeName(6).isEmpty());
    EXPECT_TRUE(gGetWeaponTypeName(-1).isEmpty());
    ASSERT_EQ(fx.services.messages().size(), 2);
    const MessageRequest m = fx.services.messages().first();
    EXPECT_EQ(m.text, "Bad index (6) passed to gGetWeaponTypeName.");
    EXPECT_EQ(m.title, "Bad index passed");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(fx.services.messages().at(1).text, "Bad index (-1) passed to gGetWeaponTypeName.");
}

// Every heat sink type except single counts as double, and values outside the type range count as
// neither. With its second argument true, hardened armor also includes patchwork armor.
TEST(Vocabulary, DoubleHeatSinksAndHardenedArmor) {
    for (qint16 type = 0; type < HeatSinkTypeCount; ++type)
        EXPECT_EQ(gIsDoubleHeatSink(type), type != HeatSinkSingle) << type;
    EXPECT_FALSE(gIsDoubleHeatSink(-1));
    EXPECT_FALSE(gIsDoubleHeatSink(HeatSinkTypeCount));

    for (qint16 type = 0; type < ArmorTypeCount; ++type) {
        EXPECT_EQ(gIsHardenedArmor(type, false), type == ArmorHardened) << type;
        EXPECT_EQ(gIsHardenedArmor(type, true), type == ArmorHardened || type == ArmorPatchwork) << type;
    }
}

// Only tech bases 2 to 4 are mixed; 5 is past the tech base names and is not.
TEST(Vocabulary, MixedTechBases) {
    EXPECT_FALSE(gIsMixedTechBase(0));
    EXPECT_FALSE(gIsMixedTechBase(1));
    EXPECT_TRUE(gIsMixedTechBase(2));
    EXPECT_TRUE(gIsMixedTechBase(3));
    EXPECT_TRUE(gIsMixedTechBase(4));
    EXPECT_FALSE(gIsMixedTechBase(5));
}

// The loop runs from -1 through kArmorLocationCount inclusive, so both sides of the location range
// are covered; only the arms, 0 and 5, answer true.
TEST(Vocabulary, ArmLocations) {
    for (int loc = -1; loc <= kArmorLocationCount; ++loc)
        EXPECT_EQ(gIsArmLocation(loc), loc == LocLeftArm || loc == LocRightArm) << loc;
    EXPECT_EQ(LocLeftArm, 0);
    EXPECT_EQ(LocRightArm, 5);
}

// Clan chassis means tech base 1 (Clan) and 4 (Mixed with Clan chassis); -1 and TechBaseCount
// answer false.
TEST(Vocabulary, ClanChassis) {
    const bool expected[TechBaseCount] = {false, true, false, false, true};
    for (qint16 base = 0; base < TechBaseCount; ++base)
        EXPECT_EQ(gIsClanChassis(base), expected[base]) << base;
    EXPECT_FALSE(gIsClanChassis(-1));
    EXPECT_FALSE(gIsClanChassis(TechBaseCount));
}

}  // namespace

// A stored rules level outside 1 to 3 takes the rules of the nearest branch: below 2 those of
// level 1, above 2 but not 3 those of level 2.
TEST(Vocabulary, EffectiveRulesLevel) {
    // 4 and 32767 both fall to level 2, while -5 and 0 fall to level 1.
    const std::pair<qint16, RulesLevelId> cases[] = {
        {-5, RulesLevel1}, {0, RulesLevel1}, {1, RulesLevel1}, {2, RulesLevel2},
        {3, RulesLevel3},  {4, RulesLevel2}, {32767, RulesLevel2},
    };
    for (const auto& [stored, effective] : cases) EXPECT_EQ(EffectiveRulesLevel(stored), effective) << stored;
}
