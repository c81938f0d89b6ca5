#include "valuation/CostPrices.h"

#include <limits>
#include <stdexcept>

#include "common/Numbers.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"

qint32 CostChecked(long long v) {
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw std::overflow_error("Overflow");
    return static_cast<qint32>(v);
}

qint32 CostMul(long long a, long long b) { return CostChecked(a * b); }

qint32 CostRounded(double x) {
    bool ok = false;
    const qint32 v = RoundEvenInt32(x, &ok);
    if (!ok) throw std::overflow_error("Overflow");
    return v;
}

qint32 TargetingPrice(qint16 targSysType, qint16 t, double targSysTonnage) {
    switch (targSysType) {
        case TargSysVariableRange:
            return CostMul(gCostVariableRangePerTon, t);
        case TargSysMultiTracII:
            return CostMul(gCostMultiTracIIPerTon, t);
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            return CostRounded(CostMul(gCostSensorsPerTon, t) +
                               gCostTargetingComputerPerTon * targSysTonnage);
        default:
            return CostMul(gCostSensorsPerTon, t);
    }
}

qint32 CockpitPrice(qint16 cockpitType) {
    switch (cockpitType) {
        case CockpitStandard:
            return gCostCockpitStandard;
        case CockpitCommandConsole:
            return gCostCockpitCommandConsole;
        case CockpitSmall:
            return gCostCockpitSmall;
        case CockpitTorsoMounted:
            return gCostCockpitTorsoMounted;
        default:
            return 0;
    }
}

qint32 StructurePricePerTon(qint16 isType) {
    switch (isType) {
        case StructureStandard:
            return gCostStructureStandardPerTon;
        case StructureEndoSteel:
        case StructureClanEndoSteel:
            return gCostStructureEndoSteelPerTon;
        case StructureComposite:
            return gCostStructureCompositePerTon;
        case StructureReinforced:
            return gCostStructureReinforcedPerTon;
        default:
            return 0;
    }
}

qint32 ArmActuatorPrice(qint16 actuator, qint16 t) {
    switch (actuator) {
        case ActuatorUpper:
            return CostMul(gCostUpperArmActuatorPerTon, t);
        case ActuatorLower:
            return CostMul(gCostLowerArmActuatorPerTon, t);
        case ActuatorHand:
            return CostMul(gCostHandActuatorPerTon, t);
        default:
            return 0;
    }
}

qint32 LegActuatorsPrice(qint16 t) {
    return CostMul(CostMul(CostChecked(qint64(gCostLegActuator2PerTon) + gCostLegActuator1PerTon +
                                       gCostLegActuator3PerTon),
                           2),
                   t);
}

qint32 EnginePriceFactor(qint16 engineType) {
    switch (engineType) {
        case EngineFusion:
            return gCostEngineFusion;
        case EngineFusionXL:
        case EngineClanFusionXL:
            return gCostEngineFusionXL;
        case EngineFusionXXL:
        case EngineClanFusionXXL:
            return gCostEngineFusionXXL;
        case EngineLargeFusion:
            return gCostEngineLargeFusion;
        case EngineLargeFusionXL:
        case EngineClanLargeFusionXL:
            return gCostEngineLargeFusionXL;
        case EngineLargeFusionXXL:
        case EngineClanLargeFusionXXL:
            return gCostEngineLargeFusionXXL;
        case EngineCompact:
            return gCostEngineCompact;
        case EngineICE:
            return gCostEngineICE;
        case EngineLargeICE:
            return gCostEngineLargeICE;
        case EngineLight:
            return gCostEngineLight;
        default:
            return 0;
    }
}

qint32 EnginePrice(qint16 engineType, qint16 engineRating, qint16 t) {
    return CostRounded(double(CostMul(engineRating, t)) / 75 * EnginePriceFactor(engineType));
}

qint32 GyroPricePerTon(qint16 gyroType) {
    switch (gyroType) {
        case GyroStandard:
            return gCostGyroStandardPerTon;
        case GyroCompact:
            return gCostGyroCompactPerTon;
        case GyroHeavyDuty:
            return gCostGyroHeavyDutyPerTon;
        case GyroExtraLight:
            return gCostGyroExtraLightPerTon;
        default:
            return 0;
    }
}

qint32 GyroPrice(qint16 gyroType, double gyroTonnage) {
    return CostRounded(gyroTonnage * GyroPricePerTon(gyroType));
}

qint32 JumpJetPrice(qint16 jumpJetType, qint16 jumping, qint16 t) {
    const qint32 factor = jumpJetType == JumpJetStandard ? gCostJumpJetStandard : gCostJumpJetImproved;
    return CostRounded(double(jumping) * jumping * t * factor);
}

qint32 HeatSinkPrice(qint16 hsType, qint16 count) {
    switch (hsType) {
        case HeatSinkSingle:
            return CostMul(count - 10, gCostHeatSinkSingle);
        case HeatSinkDouble:
            return CostMul(count, gCostHeatSinkDouble);
        case HeatSinkCompact:
            return CostMul(CostMul(count, 2), gCostHeatSinkCompact);
        case HeatSinkLaser:
            return CostMul(count, gCostHeatSinkLaser);
        case HeatSinkClanDouble:
            return CostMul(count, gCostHeatSinkClanDouble);
        default:
            return 0;
    }
}

qint32 ArmorPricePerTon(qint16 armorType) {
    switch (armorType) {
        case ArmorStandard:
            return gCostArmorStandardPerTon;
        case ArmorFerroFibrous:
        case ArmorClanFerroFibrous:
            return gCostArmorFerroFibrousPerTon;
        case ArmorLightFerroFibrous:
            return gCostArmorLightFerroFibrousPerTon;
        case ArmorHeavyFerroFibrous:
            return gCostArmorHeavyFerroFibrousPerTon;
        case ArmorReactive:
            return gCostArmorReactivePerTon;
        case ArmorLaserReflective:
            return gCostArmorLaserReflectivePerTon;
        case ArmorHardened:
            return gCostArmorHardenedPerTon;
        case ArmorStealth:
            return gCostArmorStealthPerTon;
        default:
            return 0;
    }
}

qint32 ArmorPrice(qint16 armorType, double armorTonnage) {
    return CostRounded(armorTonnage * ArmorPricePerTon(armorType));
}

qint32 CasePrice(qint16 caseType) {
    if (caseType == CASEStandard) return gCostCASE;
    if (caseType == CASEII) return gCostCASEII;
    return 0;
}

qint32 PhysicalWeaponArmPrice(double physicalTonnage, int arms) {
    if (arms <= 0) return 0;
    return CostRounded(physicalTonnage / arms * gCostPhysicalWeaponPerTon);
}

qint32 TurretPrice(double turretTonnage) { return CostRounded(turretTonnage * gCostTurretPerTon); }

qint32 ConversionSurcharge(qint32 sum) { return CostRounded(sum / 4.0); }

qint32 TonnageFactorPrice(qint16 t, qint32 sum) { return CostRounded((t / 100.0 + 1) * sum); }
