// Save numbers and item codes of critical slots.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/SubscriptError.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {

// Each save number with its item code; the numbers in between, 1005, 1007, 1009, 1010 and 1014,
// have no code and are tested as gaps.
const std::pair<qint16, const char*> kCodes[] = {
    {1000, "cArm"},   {1001, "cIS"},    {1002, "cMASC"}, {1003, "cTSM"},  {1004, "cHS"},
    {1006, "cSC"},    {1008, "cNSS"},   {1011, "cEng"},  {1012, "cG"},    {1013, "cJJ"},
    {1015, "cA-IVL"}, {1016, "cA-IVS"}, {1017, "cA-VL"}, {1018, "cA-VS"},
};

// Each code, bare or with any trailing digits such as "cHS0" or "cHS12", converts to its number,
// while the reverse always gives the bare code; numbers in the gaps and outside 1000 to 1018 give
// an empty code.
TEST(SaveCodes, EveryCodeInBothDirections) {
    for (const auto& [number, code] : kCodes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(gConvertSaveNameToIdx(code, false), number);
        EXPECT_EQ(gConvertSaveNameToIdx(QString::fromLatin1(code) + "0", false), number);
        EXPECT_EQ(gConvertSaveNameToIdx(QString::fromLatin1(code) + "12", false), number);
        EXPECT_EQ(gGetSaveCode(number), code);
    }
    for (qint16 gap : {999, 1005, 1007, 1009, 1010, 1014, 1019, -1})
        EXPECT_TRUE(gGetSaveCode(gap).isEmpty()) << gap;
}

// Known slot codes without a save number (CASE, cockpit, physical, targeting, turret), wrong
// letter case, an embedded blank, a trailing letter and bare digits all give -1 when the weapon
// flag is false.
TEST(SaveCodes, CodesWithoutSaveNumberAndOtherTexts) {
    for (const char* text :
         {"cCASE0", "cCP0", "cPhy1", "cTS0", "cTur0", "-1", "", "chs0", "cHS 0", "cHSx", "12"})
        EXPECT_EQ(gConvertSaveNameToIdx(text, false), -1) << text;
    EXPECT_EQ(gConvertSaveNameToIdx("cJJ3", false), 1013);
    EXPECT_EQ(gConvertSaveNameToIdx("cTS0", false), -1);
}

// With the weapon flag set the text is parsed as a whole number; text that is not one, or a value
// above 32767 such as 40000, gives -1 instead of a wrapped number.
TEST(SaveCodes, WeaponFlagReadsTheIndexAsANumber) {
    EXPECT_EQ(gConvertSaveNameToIdx("57", true), 57);
    EXPECT_EQ(gConvertSaveNameToIdx("0", true), 0);
    EXPECT_EQ(gConvertSaveNameToIdx("999", true), 999);
    // Text that is not a 16-bit number never reaches the file as garbage.
    EXPECT_EQ(gConvertSaveNameToIdx("cHS0", true), -1);
    EXPECT_EQ(gConvertSaveNameToIdx("40000", true), -1);
}

// Only the run of digits at the end is removed, so "c1x2" keeps its inner 1 and an all-digit text
// becomes empty.
TEST(SaveCodes, TrailingDigitRemoval) {
    EXPECT_EQ(gStripTrailingDigits("cHS12"), "cHS");
    EXPECT_EQ(gStripTrailingDigits("cA-IVL3"), "cA-IVL");
    EXPECT_EQ(gStripTrailingDigits("123"), "");
    EXPECT_EQ(gStripTrailingDigits(""), "");
    EXPECT_EQ(gStripTrailingDigits("c1x2"), "c1x");
}

// Only the exact bare code matches: a trailing digit or another letter case gives an empty name.
TEST(SaveCodes, ArtemisItemNames) {
    EXPECT_EQ(gGetArtemisItemName("cA-IVL"), "Artemis IV FCS [LRM]");
    EXPECT_EQ(gGetArtemisItemName("cA-IVS"), "Artemis IV FCS [SRM]");
    EXPECT_EQ(gGetArtemisItemName("cA-VL"), "Artemis V FCS [LRM]");
    EXPECT_EQ(gGetArtemisItemName("cA-VS"), "Artemis V FCS [SRM]");
    EXPECT_TRUE(gGetArtemisItemName("cA-IVL0").isEmpty());
    EXPECT_TRUE(gGetArtemisItemName("ca-ivl").isEmpty());
}

// With the first flag false and the second true a plain number counts as shared; with the second
// flag false the caller's text is stripped of trailing digits in place whether or not the result
// is shared, as the cHS and cEng cases show. "-1" stays unchanged and answers false, so it is
// handled before any stripping.
TEST(SaveCodes, SharedSlotCodes) {
    QString text = QStringLiteral("5");
    EXPECT_TRUE(TIsSharedSlotCode(false, true, text));  // inactive weapon slot
    EXPECT_EQ(text, "5");
    text = "cCASE2";
    EXPECT_TRUE(TIsSharedSlotCode(true, false, text));
    EXPECT_EQ(text, "cCASE");  // the caller's text loses its digits
    text = "3";
    EXPECT_FALSE(TIsSharedSlotCode(true, true, text));
    EXPECT_EQ(text, "3");
    text = "-1";
    EXPECT_FALSE(TIsSharedSlotCode(true, false, text));
    EXPECT_EQ(text, "-1");
    for (const char* code : {"cIS0", "cArm13", "cTSM1", "cCASE0"}) {
        text = code;
        EXPECT_TRUE(TIsSharedSlotCode(true, false, text)) << code;
    }
    for (const char* code : {"cHS0", "cEng1", "cCP0", "cis0"}) {
        text = code;
        EXPECT_FALSE(TIsSharedSlotCode(true, false, text)) << code;
        EXPECT_EQ(text, gStripTrailingDigits(code));
    }
}

// Installs a small weapons database for the test and restores the previous one.
class WeaponTableFixture : public ::testing::Test {
protected:
    // Keeps the global weapon table and replaces it with two records, index 0 with techbase 0 and
    // index 1 with techbase 1; TearDown puts the saved table back so later tests see the previous
    // one.
    void SetUp() override {
        saved_ = gWeapons;
        WeaponRecord laser;
        laser.name = "Medium Laser";
        laser.techbase = 0;
        WeaponRecord clanLaser;
        clanLaser.name = "ER Medium Laser";
        clanLaser.techbase = 1;
        gWeapons = {laser, clanLaser};
    }
    void TearDown() override { gWeapons = saved_; }

private:
    std::vector<WeaponRecord> saved_;
};

// For tech bases 0 and 1 the weapon name stands alone; for the mixed bases 2 to 4 it gets "(IS) "
// for weapon techbase 0 and "(C) " for techbase 1. Index 2 is one past the two-record table and
// throws, as does -1.
TEST_F(WeaponTableFixture, WeaponNamesGetTheMixedTechPrefix) {
    DesignSlotTypes design;
    for (qint16 techBase : {0, 1}) {
        design.techBase = techBase;
        EXPECT_EQ(gConvertSaveIdxToName(design, 0, true, 0), "Medium Laser");
        EXPECT_EQ(gConvertSaveIdxToName(design, 1, true, 0), "ER Medium Laser");
    }
    for (qint16 techBase : {2, 3, 4}) {
        design.techBase = techBase;
        EXPECT_EQ(gConvertSaveIdxToName(design, 0, true, 0), "(IS) Medium Laser");
        EXPECT_EQ(gConvertSaveIdxToName(design, 1, true, 0), "(C) ER Medium Laser");
    }
    EXPECT_THROW(gConvertSaveIdxToName(design, 2, true, 0), SubscriptError);
    EXPECT_THROW(gConvertSaveIdxToName(design, -1, true, 0), SubscriptError);
}

// Without the weapon flag the number picks a special item whose text follows the design's type
// fields, e.g. 1004 with compact heat sinks gives the heat sink slot name of type 2; MASC, TSM,
// supercharger and null signature have fixed texts. None of them shows a message.
TEST(SaveCodes, SlotTextsOfSpecialItemsFollowTheDesign) {
    ScriptedServicesFixture fx;
    DesignSlotTypes design;
    design.armorType = ArmorFerroFibrous;
    design.structureType = StructureClanEndoSteel;
    design.heatSinkType = HeatSinkCompact;
    design.engineType = EngineLight;
    design.gyroType = GyroExtraLight;
    design.jumpJetType = JumpJetMechanicalBoosters;

    const std::pair<qint16, const char*> expected[] = {
        {1000, "Ferro-Fibrous Armor"},      {1001, "(C) Endosteel"},        {1002, "MASC"},
        {1003, "Triple Strength Myomer"},   {1004, "2 Compact Heat Sinks"}, {1006, "Supercharger"},
        {1008, "Null Signature System"},    {1011, "Light Engine"},         {1012, "XL Gyro"},
        {1013, "Mechanical Jump Boosters"}, {1015, "Artemis IV FCS [LRM]"}, {1016, "Artemis IV FCS [SRM]"},
        {1017, "Artemis V FCS [LRM]"},      {1018, "Artemis V FCS [SRM]"},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(gConvertSaveIdxToName(design, number, false, 0), text) << number;
    EXPECT_TRUE(fx.services.shown.isEmpty());
}

// Armor number 1000 on a patchwork design takes the armor type stored for the given location; a
// location never set, here the head, gives standard armor, and 11 or -1 give an empty text.
TEST(SaveCodes, PatchworkArmorTakesTheTypeOfTheLocation) {
    ScriptedServicesFixture fx;
    DesignSlotTypes design;
    design.armorType = ArmorPatchwork;
    design.patchworkArmor[LocLeftArm] = ArmorReactive;
    design.patchworkArmor[LocCenterTorsoRear] = ArmorStealth;
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, LocLeftArm), "Reactive Armor");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, LocCenterTorsoRear), "Stealth Armor");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, LocHead), "Standard Armor");
    // A location outside the design's armor locations names no armor type.
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, 11), "");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, -1), "");
    EXPECT_TRUE(fx.services.shown.isEmpty());
}

// Each of the nine numbers returns an empty text and shows one message carrying the number, in
// call order, so message 7 belongs to -1. Number 0 is invalid here because it is only meaningful
// with the weapon flag.
TEST(SaveCodes, NumbersWithoutTextShowTheirMessage) {
    ScriptedServicesFixture fx;
    DesignSlotTypes design;
    const qint16 invalid[] = {1005, 1007, 1009, 1010, 1014, 999, 1019, -1, 0};
    for (qint16 number : invalid)
        EXPECT_TRUE(gConvertSaveIdxToName(design, number, false, 0).isEmpty()) << number;
    const QList<MessageRequest> shown = fx.services.messages();
    ASSERT_EQ(shown.size(), int(std::size(invalid)));
    EXPECT_EQ(shown.first().text, "Invalid index passed to gConvertSaveIdxToName (1005)");
    EXPECT_EQ(shown.first().title, AppTitle());
    EXPECT_EQ(shown.first().buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.first().icon, MsgIcon::None);
    EXPECT_EQ(shown.at(7).text, "Invalid index passed to gConvertSaveIdxToName (-1)");
}

// A stand-in with the design record's accessors, to check the overload that reads them.
struct FakeDesign {
    qint16 TechBase() const { return 3; }
    qint16 ArmorType() const { return ArmorPatchwork; }
    qint16 ISType() const { return StructureEndoSteel; }
    qint16 HSType() const { return HeatSinkLaser; }
    qint16 EngineType() const { return EngineClanFusionXXL; }
    qint16 GyroType() const { return GyroCompact; }
    qint16 JumpJetType() const { return JumpJetImproved; }
    // Hardened armor only in the right torso, standard armor everywhere else.
    qint16 GetPatchworkArmorType(qint16 location) const {
        return location == LocRightTorso ? qint16(ArmorHardened) : qint16(ArmorStandard);
    }
};

// The overload reads the type fields through the accessors: tech base 3 is mixed, the engine type
// gives its "(C)" slot name and location LocRightTorso selects hardened armor through
// GetPatchworkArmorType.
TEST(SaveCodes, DesignOverloadReadsTheDesignAccessors) {
    FakeDesign design;
    EXPECT_EQ(gConvertSaveIdxToName(design, 1000, false, LocRightTorso), "Hardened Armor");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1001, false, 0), "EndoSteel");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1004, false, 0), "Laser Heat Sink");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1011, false, 0), "(C) XXL Engine");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1012, false, 0), "Compact Gyro");
    EXPECT_EQ(gConvertSaveIdxToName(design, 1013, false, 0), "Improved Jump Jet");
}

}  // namespace
