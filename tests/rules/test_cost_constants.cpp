#include <gtest/gtest.h>

#include <type_traits>

#include "rules/CostConstants.h"

// Only InitCostConstants assigns the prices: the names are read-only.
static_assert(!std::is_assignable_v<decltype((gCostLifeSupport)), qint32>);
static_assert(!std::is_assignable_v<decltype((gCostArtemisV)), qint32>);

TEST(CostConstants, AssignedPrices) {
    InitCostConstants();
    EXPECT_EQ(gCostEngineFusion, 5000);
    EXPECT_EQ(gCostGyroExtraLightPerTon, 750000);
    EXPECT_EQ(gCostNullSignatureSystem, 2000000);
    EXPECT_EQ(gCostLegActuator3PerTon, 150);
    EXPECT_EQ(gCostLowerArmActuatorPerTon, 50);
    EXPECT_EQ(gCostHandActuatorPerTon, 80);
    EXPECT_EQ(gCostEngineICE, 1250);
    EXPECT_EQ(gCostHeatSinkCompact, 3000);
    EXPECT_EQ(gCostArtemisV, 250000);
    // Equal prices stay separate names.
    for (qint32 v : {gCostHeatSinkDouble, gCostHeatSinkLaser, gCostHeatSinkClanDouble}) EXPECT_EQ(v, 6000);
    EXPECT_EQ(gCostStructureEndoSteelPerTon, 1600);
    EXPECT_EQ(gCostStructureCompositePerTon, 1600);
}
