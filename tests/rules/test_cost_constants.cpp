/*
 * Checks the price table that InitCostConstants fills. The static asserts confirm at compile time
 * that Costs() hands out a const reference whose fields cannot be assigned. Each test calls
 * InitCostConstants before reading, so the prices are set whatever order the tests run in.
 * ArmorPerTon picks a price by armor type.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"

// Only InitCostConstants assigns the prices: Costs() gives them read-only.
static_assert(std::is_same_v<decltype(Costs()), const CostFigures&>);
// The extra parentheses make decltype yield the member's reference type, so the assert tests the
// field as reached through Costs(), not just its declared type.
static_assert(!std::is_assignable_v<decltype((Costs().LifeSupport)), qint32>);
static_assert(!std::is_assignable_v<decltype((Costs().ArtemisV)), qint32>);

TEST(CostConstants, AssignedPrices) {
    InitCostConstants();
    EXPECT_EQ(Costs().EngineFusion, 5000);
    EXPECT_EQ(Costs().GyroExtraLightPerTon, 750000);
    EXPECT_EQ(Costs().NullSignatureSystem, 2000000);
    EXPECT_EQ(Costs().LegActuator3PerTon, 150);
    EXPECT_EQ(Costs().LowerArmActuatorPerTon, 50);
    EXPECT_EQ(Costs().HandActuatorPerTon, 80);
    EXPECT_EQ(Costs().EngineICE, 1250);
    EXPECT_EQ(Costs().HeatSinkCompact, 3000);
    EXPECT_EQ(Costs().ArtemisV, 250000);
    // Equal prices stay separate names.
    for (qint32 v : {Costs().HeatSinkDouble, Costs().HeatSinkLaser, Costs().HeatSinkClanDouble})
        EXPECT_EQ(v, 6000);
    EXPECT_EQ(Costs().StructureEndoSteelPerTon, 1600);
    EXPECT_EQ(Costs().StructureCompositePerTon, 1600);
}

TEST(CostConstants, ArmorPricePerTonByType) {
    InitCostConstants();
    const struct {
        qint16 type;
        qint32 price;
    } cases[] = {
        {ArmorStandard, 10000},          {ArmorFerroFibrous, 20000}, {ArmorLightFerroFibrous, 15000},
        {ArmorHeavyFerroFibrous, 25000}, {ArmorReactive, 10000},     {ArmorLaserReflective, 30000},
        {ArmorHardened, 15000},          {ArmorPatchwork, 0},        {ArmorClanFerroFibrous, 20000},
        {ArmorStealth, 50000},           {ArmorTypeCount, 0},        {-1, 0},
    };
    // Patchwork, the ArmorTypeCount bound and -1 all expect 0, so types without a price give zero
    // rather than failing; streaming c.type names the failing case.
    for (const auto& c : cases) EXPECT_EQ(Costs().ArmorPerTon(c.type), c.price) << c.type;
}
