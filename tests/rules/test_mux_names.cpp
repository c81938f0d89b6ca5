// Game-server names of critical-slot items.

#include <gtest/gtest.h>

#include <utility>

#include "rules/MuxNames.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"

namespace {

// Clears the report memory of gGetMUXItemName before and after each test. An unknown name reported
// in one test is then reported again in the next. fx captures any message box.
class MuxNames : public ::testing::Test {
protected:
    void SetUp() override { gResetMUXItemReports(); }
    void TearDown() override { gResetMUXItemReports(); }
    ScriptedServicesFixture fx;
};

// Slot names paired with their server item names. Several slot names share one server name, such
// as every heat sink kind to HeatSink and every engine kind to Engine. Some differ in wording,
// such as Hatchet to Axe and CASE II to "Case II" with its blank.
const std::pair<const char*, const char*> kServerRows[] = {
    {"EndoSteel", "EndoSteel"},
    {"Composite Structure", "CompositeStructure"},
    {"Reinforced Structure", "ReinforcedStructure"},
    {"Heat Sink", "HeatSink"},
    {"Double Heat Sink", "HeatSink"},
    {"Compact Heat Sink", "HeatSink"},
    {"(C) Double Heat Sink", "HeatSink"},
    {"2 Compact Heat Sinks", "HeatSink"},
    {"Ferro-Fibrous Armor", "FerroFibrous"},
    {"Light Ferro-Fibrous Armor", "LightFerroFibrous"},
    {"Heavy Ferro-Fibrous Armor", "HeavyFerroFibrous"},
    {"Reactive Armor", "Reactive"},
    {"Laser Reflective Armor", "LaserReflective"},
    {"Hardened Armor", "Hardened"},
    {"MASC", "Masc"},
    {"Jump Jet", "JumpJet"},
    {"Improved Jump Jet", "ImprovedJumpJet"},
    {"Targeting Computer", "TargetingComputer"},
    {"CASE", "Case"},
    {"CASE II", "Case II"},
    {"Life Support", "LifeSupport"},
    {"Sensors", "Sensors"},
    {"Cockpit", "Cockpit"},
    {"Small Cockpit", "SmallCockpit"},
    {"Enhanced Imaging Cockpit", "EICockpit"},
    {"Command Console", "CommandConsole"},
    {"Multi-Trac II", "MultiTracII"},
    {"Variable-Range Targeting", "VariableRangeTargeting"},
    {"Mace", "Mace"},
    {"Claw", "Claw"},
    {"Sword", "Sword"},
    {"Hatchet", "Axe"},
    {"Engine", "Engine"},
    {"XL Engine", "Engine"},
    {"XXL Engine", "Engine"},
    {"Large Engine", "Engine"},
    {"Large XL Engine", "Engine"},
    {"Large XXL Engine", "Engine"},
    {"Compact Engine", "Engine"},
    {"Light Engine", "Engine"},
    {"Gyro", "Gyro"},
    {"Compact Gyro", "Gyro"},
    {"Heavy-Duty Gyro", "Gyro"},
    {"XL Gyro", "Gyro"},
    {"Supercharger", "Supercharger"},
    {"Triple Strength Myomer", "TripleStrengthMyomer"},
    {"Artemis IV FCS", "ArtemisIV"},
    {"Artemis IV FCS [LRM]", "ArtemisIV"},
    {"Artemis IV FCS [SRM]", "ArtemisIV"},
    {"Artemis V FCS", "ArtemisV"},
    {"Artemis V FCS [LRM]", "ArtemisV"},
    {"Artemis V FCS [SRM]", "ArtemisV"},
    {"Stealth Armor", "StealthArmor"},
};

TEST_F(MuxNames, EveryRowOfTheServerList) {
    // A known name must raise no message, so shown stays empty.
    for (const auto& [slot, mux] : kServerRows) EXPECT_EQ(gGetMUXItemName(slot), mux) << slot;
    EXPECT_TRUE(fx.services.shown.isEmpty());
}

TEST_F(MuxNames, SlotNamesWithoutAServerRowFollowTheirFamily) {
    // Names missing from the server list still map by family, such as "(C)"-prefixed and ICE
    // variants to their base item's name.
    const std::pair<const char*, const char*> rows[] = {
        {"(C) Endosteel", "EndoSteel"},
        {"Patchwork Armor", "Patchwork"},
        {"(C) Ferro-Fibrous Armor", "FerroFibrous"},
        {"Laser Heat Sink", "HeatSink"},
        {"(C) XL Engine", "Engine"},
        {"(C) XXL Engine", "Engine"},
        {"(C) Large XL Engine", "Engine"},
        {"(C) Large XXL Engine", "Engine"},
        {"ICE Engine", "Engine"},
        {"Large ICE Engine", "Engine"},
        {"Null Signature System", "NullSignatureSystem"},
        {"Battlemech Jump Pack", "BattlemechJumpPack"},
        {"Mechanical Jump Boosters", "MechanicalJumpBoosters"},
        {"(C) Targeting Computer", "TargetingComputer"},
    };
    for (const auto& [slot, mux] : rows) EXPECT_EQ(gGetMUXItemName(slot), mux) << slot;
    EXPECT_TRUE(fx.services.shown.isEmpty());
}

TEST_F(MuxNames, EverySlotNameOfTheVocabularyIsKnown) {
    // Walks each vocabulary enum through its item-name function. Any type added below a Count
    // bound must therefore also get a server name, or the lookup shows a message that the last
    // check catches.
    for (qint16 v = 0; v < EngineTypeCount; ++v)
        EXPECT_FALSE(gGetMUXItemName(gGetEngineItemName(v)).isEmpty());
    for (qint16 v = 0; v < GyroTypeCount; ++v) EXPECT_FALSE(gGetMUXItemName(gGetGyroItemName(v)).isEmpty());
    for (qint16 v = 1; v < StructureTypeCount; ++v)  // standard structure takes no slots
        EXPECT_FALSE(gGetMUXItemName(gGetStructureItemName(v)).isEmpty());
    for (qint16 v = 1; v < ArmorTypeCount; ++v)  // standard armor takes no slots
        EXPECT_FALSE(gGetMUXItemName(gGetArmorItemName(v)).isEmpty());
    for (qint16 v = 0; v < HeatSinkTypeCount; ++v)
        EXPECT_FALSE(gGetMUXItemName(gGetHeatSinkItemName(v)).isEmpty());
    for (qint16 v = 0; v < JumpJetTypeCount; ++v)
        EXPECT_FALSE(gGetMUXItemName(gGetJumpJetItemName(v)).isEmpty());
    // Artemis item names are looked up by these four codes rather than by an enum index.
    for (const char* code : {"cA-IVL", "cA-IVS", "cA-VL", "cA-VS"})
        EXPECT_FALSE(gGetMUXItemName(gGetArtemisItemName(code)).isEmpty());
    // On failure the captured message texts are printed to show which names were unknown.
    EXPECT_TRUE(fx.services.shown.isEmpty()) << fx.services.messageTexts().join("\n").toStdString();
}

TEST_F(MuxNames, UnknownTextIsReportedOncePerText) {
    // Lookup is exact. Lower-case "case" and "Heat Sink " with a trailing blank are unknown and
    // return empty.
    EXPECT_TRUE(gGetMUXItemName("case").isEmpty());
    EXPECT_TRUE(gGetMUXItemName("case").isEmpty());
    EXPECT_TRUE(gGetMUXItemName("Heat Sink ").isEmpty());
    EXPECT_TRUE(gGetMUXItemName("case").isEmpty());
    const QList<MessageRequest> shown = fx.services.messages();
    // Four failed lookups give two messages. "case" is reported only the first time and "Heat Sink
    // " once, in the order first seen.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).text, "gGetMUXItemName could not find item: case");
    EXPECT_EQ(shown.at(0).title, AppTitle());
    EXPECT_EQ(shown.at(0).buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.at(0).icon, MsgIcon::None);
    EXPECT_EQ(shown.at(1).text, "gGetMUXItemName could not find item: Heat Sink ");

    // A new run reports again.
    gResetMUXItemReports();
    EXPECT_TRUE(gGetMUXItemName("case").isEmpty());
    // After the reset the same text adds a third message.
    EXPECT_EQ(fx.services.messages().size(), 3);
}

}  // namespace
