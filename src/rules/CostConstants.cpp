/*
 * Keeps one file-local set of C-bill prices. The set is zero at start; InitCostConstants fills it
 * and Costs() hands it out read-only. ArmorPerTon maps an armor code onto one of the per-ton armor
 * fields.
 */
#include "rules/CostConstants.h"

#include "rules/Vocabulary.h"

namespace {

// Zero until InitCostConstants assigns the prices.
CostFigures costFigures;

}  // namespace

// Both ferro-fibrous codes read one field, so ArmorClanFerroFibrous gives 20000 once the prices
// are set. Patchwork and any code not listed give 0.
qint32 CostFigures::ArmorPerTon(qint16 armorType) const {
    switch (armorType) {
        case ArmorStandard:
            return ArmorStandardPerTon;
        case ArmorFerroFibrous:
        case ArmorClanFerroFibrous:
            return ArmorFerroFibrousPerTon;
        case ArmorLightFerroFibrous:
            return ArmorLightFerroFibrousPerTon;
        case ArmorHeavyFerroFibrous:
            return ArmorHeavyFerroFibrousPerTon;
        case ArmorReactive:
            return ArmorReactivePerTon;
        case ArmorLaserReflective:
            return ArmorLaserReflectivePerTon;
        case ArmorHardened:
            return ArmorHardenedPerTon;
        case ArmorStealth:
            return ArmorStealthPerTon;
        default:
            return 0;
    }
}

// Returns the shared object by reference, so a reference taken before InitCostConstants shows the
// prices once they are assigned.
const CostFigures& Costs() { return costFigures; }

void InitCostConstants() {
    // Fills a local copy and assigns it whole at the end, so the shared prices go from all zero
    // straight to fully set.
    CostFigures f;
    f.LifeSupport = 50000;
    f.SensorsPerTon = 2000;
    f.MultiTracIIPerTon = 5000;
    f.VariableRangePerTon = 20000;
    f.TargetingComputerPerTon = 10000;
    f.CockpitStandard = 200000;
    f.CockpitCommandConsole = 500000;
    f.CockpitSmall = 175000;
    f.CockpitTorsoMounted = 750000;
    f.TSMPerTon = 16000;
    f.MyomerPerTon = 2000;
    f.StructureStandardPerTon = 400;
    f.StructureEndoSteelPerTon = 1600;
    f.StructureCompositePerTon = 1600;
    f.StructureReinforcedPerTon = 6400;
    f.UpperArmActuatorPerTon = 100;
    f.LowerArmActuatorPerTon = 50;
    f.HandActuatorPerTon = 80;
    f.LegActuator1PerTon = 100;
    f.LegActuator2PerTon = 100;
    f.LegActuator3PerTon = 150;
    f.EngineFusion = 5000;
    f.EngineLargeFusion = 10000;
    f.EngineFusionXL = 20000;
    f.EngineFusionXXL = 100000;
    f.EngineLargeFusionXL = 40000;
    f.EngineLargeFusionXXL = 200000;
    f.EngineCompact = 10000;
    f.EngineICE = 1250;
    f.EngineLargeICE = 2500;
    f.EngineLight = 15000;
    f.GyroStandardPerTon = 300000;
    f.GyroCompactPerTon = 400000;
    f.GyroHeavyDutyPerTon = 500000;
    f.GyroExtraLightPerTon = 750000;
    f.JumpJetStandard = 200;
    f.JumpJetImproved = 500;
    f.HeatSinkSingle = 2000;
    f.HeatSinkDouble = 6000;
    f.HeatSinkLaser = 6000;
    f.HeatSinkClanDouble = 6000;
    f.HeatSinkCompact = 3000;
    f.ArmorStandardPerTon = 10000;
    f.ArmorFerroFibrousPerTon = 20000;
    f.ArmorLightFerroFibrousPerTon = 15000;
    f.ArmorHeavyFerroFibrousPerTon = 25000;
    f.ArmorReactivePerTon = 10000;
    f.ArmorLaserReflectivePerTon = 30000;
    f.ArmorHardenedPerTon = 15000;
    f.ArmorStealthPerTon = 50000;
    f.MASC = 1000;
    f.Supercharger = 10000;
    f.NullSignatureSystem = 2000000;
    f.PhysicalWeaponPerTon = 5000;
    f.TurretPerTon = 10000;
    f.ArmoredSlot = 150000;
    f.CASE = 50000;
    f.CASEII = 175000;
    f.ArtemisIV = 100000;
    f.ArtemisV = 250000;
    // Copying replaces every field at once. Calling this again sets the same values again.
    costFigures = f;
}
