// The description of criteria, the editor's refusals and its lists.

#include <gtest/gtest.h>

#include "SearchFixture.h"

namespace {

using DescriptionTest = SearchTest;

// Checks that the text ends in CRLF, then splits on CRLF. For "A\r\nB\r\n" the split gives {"A",
// "B", ""}, so removeLast drops the trailing empty piece and leaves only the real lines.
QStringList Lines(const QString& text) {
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Default criteria give a line for every list item but none for "Limit Crits", heat or weapons.
// Those lines appear only when the item is set, as the next test shows.
TEST_F(DescriptionTest, EditorDefaultsDescribeEveryItemAsAny) {
    EXPECT_EQ(Lines(DescribeCriteria(EditorDefaultCriteria())),
              (QStringList{"Tonnage: Any",
                           "Tech Base: Inner Sphere, Clan, Inner Sphere 'C'",
                           "Tech Level: 1, 2, 3",
                           "Mech type: Any",
                           "Mech mods: none",
                           "Engine type: Any",
                           "Gyro type: Any",
                           "Cockpit type: Any",
                           "Targeting System type: Any",
                           "Walking Speed: Any",
                           "Jumping Speed: Any",
                           "MASC: Don't care",
                           "Supercharger: Don't care",
                           "TSM: Don't care",
                           "Null Sig System: Don't care",
                           "Number of Heat Sinks: Any",
                           "Heat Sink type: Any",
                           "Armor type: Any",
                           "Internal Structure type: Any",
                           "Physical weapon type: Any",
                           "Cost: Any",
                           "Battle Value: Any"}));
}

// Shows how list positions become described values. Tonnage position p reads p*5+10 (2 gives 20, 6
// gives 40). Walking position p reads p+1 (4 gives 5). Heat sinks read p+10 (5 gives 15). Cost
// reads (p+1)*100000 (1 gives 200000, 499 gives 50000000). Battle Value reads (p+1)*100 (49 gives
// 5000). Heat amount reads p+1 (4 gives 5).
TEST_F(DescriptionTest, EveryItemSet) {
    SearchCriteria c = EditorDefaultCriteria();
    c.TonnageMode = kRangeBetween;
    c.Tonnage1 = 2;
    c.Tonnage2 = 6;
    // Flags are in the order Inner Sphere, Clan, Inner Sphere 'C', so this describes as "Clan,
    // Inner Sphere 'C'".
    c.TechBase = {false, true, true};
    c.TechLevel = {true, false, true};
    c.MechType = 2;
    c.MechMod = 3;
    c.EngineType = 3;
    c.GyroType = 4;
    c.CockpitType = 2;
    // Position 8 is the last of the nine targeting system entries, "Targeting Computer".
    c.TargSysType = 8;
    c.WalkingMode = kRangeGreaterThan;
    c.Walking1 = 4;
    c.JumpingMode = kRangeEqualTo;
    c.Jumping1 = 0;
    c.MASC = kEquipFitted;
    c.Supercharger = kEquipAbsent;
    c.TSM = 7;  // no line for a value outside the list
    c.HSMode = kRangeLessThan;
    c.HS1 = 5;
    c.HSType = 2;
    c.ArmorType = 9;
    c.ISType = 4;
    c.LimitCrits = true;
    c.PhysicalType = 3;
    c.CostMode = kRangeBetween;
    c.Cost1 = 1;
    c.Cost2 = 499;
    c.BVMode = kRangeEqualTo;
    c.BV1 = 49;
    c.HeatStatus = kHeatUnderheats;
    c.HeatAmount = 4;
    // Weapons are described under a "Weapons:" header, one tab-indented line each, with the (C) or
    // (IS) prefix.
    c.Weapons = {kClanERLaser, kMediumLaser};
    EXPECT_EQ(Lines(DescribeCriteria(c)), (QStringList{"Tonnage: Between 20 and 40",
                                                       "Tech Base: Clan, Inner Sphere 'C'",
                                                       "Tech Level: 1, 3",
                                                       "Mech type: Quad",
                                                       "Mech mods: Omni-Mech",
                                                       "Engine type: Light",
                                                       "Gyro type: Extra-Light",
                                                       "Cockpit type: Command Console",
                                                       "Targeting System type: Targeting Computer",
                                                       "Walking Speed: Greater than 5",
                                                       "Jumping Speed: Equal to 0",
                                                       "MASC: Yes",
                                                       "Supercharger: No",
                                                       "Null Sig System: Don't care",
                                                       "Number of Heat Sinks: Less than 15",
                                                       "Heat Sink type: Double",
                                                       "Armor type: Stealth",
                                                       "Internal Structure type: Reinforced",
                                                       "Limit Crits: Yes",
                                                       "Physical weapon type: Sword",
                                                       "Cost: Between 200000 and 50000000",
                                                       "Battle Value: Equal to 5000",
                                                       "Mech underheats by atleast: 5 points",
                                                       "Weapons:",
                                                       "\t(C) ER Large Laser",
                                                       "\t(IS) Medium Laser"}));
    // Overheating swaps the verb. Amount 39 reads as 40, and the CRLF on both sides proves it is a
    // whole line of its own.
    c.HeatStatus = kHeatOverheats;
    c.HeatAmount = 39;
    EXPECT_TRUE(DescribeCriteria(c).contains(QStringLiteral("\r\nMech overheats by atleast: 40 points\r\n")));
}

// Modes 0 to 4 have texts. Indexes outside that range, such as -1 or 5, give an empty string
// rather than failing.
TEST_F(DescriptionTest, RangeModeTexts) {
    EXPECT_EQ(GetRangeModeText(0), "Less than");
    EXPECT_EQ(GetRangeModeText(3), "Between");
    EXPECT_EQ(GetRangeModeText(4), "Any");
    EXPECT_EQ(GetRangeModeText(-1), "");
    EXPECT_EQ(GetRangeModeText(5), "");
}

// Each type list starts with "Any" at position 0, so a criteria position is an index into these
// lists. The 500 cost entries end at 50000000, which matches (499+1)*100000.
TEST_F(DescriptionTest, TypeListsInEditorOrder) {
    EXPECT_EQ(TypeListTexts(TypeList::Engine),
              (QStringList{"Any", "Fusion", "Fusion XL", "Light", "Fusion XXL", "Large Fusion",
                           "Large Fusion XL", "Large Fusion XXL", "Compact", "ICE", "Large ICE"}));
    EXPECT_EQ(TypeListTexts(TypeList::Physical),
              (QStringList{"Any", "None", "Hatchet", "Sword", "Mace", "Claw"}));
    EXPECT_EQ(TypeListTexts(TypeList::HSType), (QStringList{"Any", "Single", "Double", "Laser"}));
    EXPECT_EQ(TypeListTexts(TypeList::Armor).last(), "Stealth");
    EXPECT_EQ(TypeListSize(TypeList::TargSys), 9);
    EXPECT_EQ(RangeListTexts(RangeList::Tonnage).first(), "10");
    EXPECT_EQ(RangeListTexts(RangeList::Tonnage).last(), "100");
    EXPECT_EQ(RangeListTexts(RangeList::Cost).size(), 500);
    EXPECT_EQ(RangeListTexts(RangeList::Cost).last(), "50000000");
    EXPECT_EQ(RangeListTexts(RangeList::Jumping).first(), "0");
    EXPECT_EQ(RangeListTexts(RangeList::HeatSinks).last(), "60");
}

// The name becomes the test suffix. The change is applied to the editor defaults, and only the
// start of the expected message is compared.
struct ValidationCase {
    const char* name;
    std::function<void(SearchCriteria&)> change;
    const char* startOfMessage;  // "" for accepted
};

class ValidationTest : public SearchTest, public ::testing::WithParamInterface<ValidationCase> {};

// Only a prefix is checked, so each case pins which failure is reported first rather than the
// whole message. On mismatch the actual message is streamed into the failure output.
TEST_P(ValidationTest, FirstFailureOnly) {
    SearchCriteria c = EditorDefaultCriteria();
    GetParam().change(c);
    const QString message = ValidateCriteria(c);
    // An empty expected prefix means the criteria must be accepted with an empty message.
    if (QByteArray(GetParam().startOfMessage).isEmpty())
        EXPECT_EQ(message, "");
    else
        EXPECT_TRUE(message.startsWith(QLatin1String(GetParam().startOfMessage))) << message.toStdString();
}

// These cases show the rules. "Between" needs the first position strictly below the second. "Less
// than" ignores the second value. Heat sink ranges are not checked. The tonnage check comes before
// the tech base check, which comes before the tech level check.
const ValidationCase kValidation[] = {
    {"Tonnage20To100",
     [](SearchCriteria& c) {
         // Positions 2 and 18 are 20 and 100 tons, in increasing order, so they are accepted.
         c.TonnageMode = kRangeBetween;
         c.Tonnage1 = 2;
         c.Tonnage2 = 18;
     },
     ""},
    {"Tonnage100To20",
     [](SearchCriteria& c) {
         c.TonnageMode = kRangeBetween;
         c.Tonnage1 = 18;
         c.Tonnage2 = 2;
     },
     "The tonnage settings are illegal."},
    {"Tonnage50And50",
     [](SearchCriteria& c) {
         // Equal bounds (8 and 8, both 50 tons) are refused just like reversed ones.
         c.TonnageMode = kRangeBetween;
         c.Tonnage1 = 8;
         c.Tonnage2 = 8;
     },
     "The tonnage settings are illegal."},
    {"LessThanIgnoresSecond",
     [](SearchCriteria& c) {
         c.TonnageMode = kRangeLessThan;
         c.Tonnage1 = 18;
         c.Tonnage2 = 2;
     },
     ""},
    {"WalkingEqual", [](SearchCriteria& c) { c.WalkingMode = kRangeBetween; },
     "The walking settings are illegal."},
    {"JumpingEqual", [](SearchCriteria& c) { c.JumpingMode = kRangeBetween; },
     "The jumping settings are illegal."},
    {"Cost200kTo1M",
     [](SearchCriteria& c) {
         // Cost positions 1 and 9 are 200000 and 1000000.
         c.CostMode = kRangeBetween;
         c.Cost1 = 1;
         c.Cost2 = 9;
     },
     ""},
    {"CostEqual", [](SearchCriteria& c) { c.CostMode = kRangeBetween; }, "The cost settings are illegal."},
    {"BV200To1000",
     [](SearchCriteria& c) {
         // BV positions 1 and 9 are 200 and 1000.
         c.BVMode = kRangeBetween;
         c.BV1 = 1;
         c.BV2 = 9;
     },
     ""},
    {"BVEqual", [](SearchCriteria& c) { c.BVMode = kRangeBetween; }, "The BV settings are illegal."},
    {"HeatSinks40To20NotTested",
     [](SearchCriteria& c) {
         // Positions 30 and 10 are 40 and 20 heat sinks. The order is reversed, yet they are
         // accepted because heat sinks are not validated.
         c.HSMode = kRangeBetween;
         c.HS1 = 30;
         c.HS2 = 10;
     },
     ""},
    {"NoTechBase", [](SearchCriteria& c) { c.TechBase = {}; }, "You have no tech base selected."},
    {"NoTechLevel", [](SearchCriteria& c) { c.TechLevel = {}; }, "You have no tech level selected."},
    {"TonnageBeforeTechBase",
     [](SearchCriteria& c) {
         // Every check fails here, but only the tonnage message is expected, so tonnage is
         // reported first.
         c.TonnageMode = kRangeBetween;
         c.Tonnage1 = 9;
         c.Tonnage2 = 2;
         c.TechBase = {};
         c.TechLevel = {};
     },
     "The tonnage settings are illegal."},
    {"TechBaseBeforeLevel",
     [](SearchCriteria& c) {
         c.TechBase = {};
         c.TechLevel = {};
     },
     "You have no tech base"},
};

// The generator uses each case name as the test name, so the names must be unique and may use only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Search, ValidationTest, ::testing::ValuesIn(kValidation),
                         [](const ::testing::TestParamInfo<ValidationCase>& info) {
                             return std::string(info.param.name);
                         });

// A selection of {-1} holds no weapon, so nothing is excluded from the list.
TEST_F(DescriptionTest, AvailableWeaponsByShowChoice) {
    auto texts = [](const QList<CriteriaWeaponEntry>& entries) {
        QStringList t;
        for (const auto& e : entries) t.append(e.text);
        return t;
    };
    EXPECT_EQ(texts(AvailableWeaponEntries(kShowInnerSphere, {-1})),
              (QStringList{"Autocannon/10", "Medium Laser"}));
    EXPECT_EQ(texts(AvailableWeaponEntries(kShowClan, {-1})), (QStringList{"ER Large Laser", "Gauss Rifle"}));
    // Only the combined list carries (C) and (IS) prefixes. It is ordered by that text, and "(IS)
    // Odd Gear" appears only here.
    EXPECT_EQ(texts(AvailableWeaponEntries(kShowBoth, {-1})),
              (QStringList{"(C) ER Large Laser", "(C) Gauss Rifle", "(IS) Autocannon/10", "(IS) Medium Laser",
                           "(IS) Odd Gear"}));
    // A selected weapon stays out whatever is shown; the retired record is never offered.
    EXPECT_EQ(texts(AvailableWeaponEntries(kShowClan, {kClanGauss})), (QStringList{"ER Large Laser"}));
    // Entries compare on both the text and the database index.
    EXPECT_EQ(AvailableWeaponEntries(kShowInnerSphere, {kAutocannon}),
              (QList<CriteriaWeaponEntry>{{"Medium Laser", kMediumLaser}}));
    // Selected entries always carry the prefix and come back ordered by text, whatever order the
    // indexes are given in.
    EXPECT_EQ(
        SelectedWeaponEntries({kMediumLaser, kClanGauss}),
        (QList<CriteriaWeaponEntry>{{"(C) Gauss Rifle", kClanGauss}, {"(IS) Medium Laser", kMediumLaser}}));
}

}  // namespace
