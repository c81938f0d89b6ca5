/*
 * Each function looks up a fixed or per-ton price in Costs() by type value and scales it by
 * tonnage, rating or count. Whole-number products go through CostMul and sums through CostChecked,
 * while a result with a fractional factor is rounded once through CostRounded. Every step is
 * therefore range-checked, and it throws std::overflow_error instead of wrapping. The cost
 * calculation and the cost summary both call these same functions, so both produce the same
 * amounts.
 */
#include "valuation/CostPrices.h"

#include <limits>
#include <stdexcept>

#include "common/Numbers.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"

// The check is made on the 64-bit value. For example, 3,000,000,000 is above the qint32 maximum of
// 2,147,483,647 and throws.
qint32 CostChecked(long long v) {
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw std::overflow_error("Overflow");
    return static_cast<qint32>(v);
}

// The product is formed in 64 bits and checked afterwards. The 16-bit and 32-bit values passed in
// this file cannot overflow 64 bits before that check.
qint32 CostMul(long long a, long long b) { return CostChecked(a * b); }

// The rounding is to even at halves: 2.5 gives 2 and 3.5 gives 4. A value that does not fit 32
// bits makes RoundEvenInt32 report failure, which is then thrown.
qint32 CostRounded(double x) {
    bool ok = false;
    const qint32 v = RoundEvenInt32(x, &ok);
    if (!ok) throw std::overflow_error("Overflow");
    return v;
}

qint32 TargetingPrice(qint16 targSysType, qint16 t, double targSysTonnage) {
    switch (targSysType) {
        case TargSysVariableRange:
            return CostMul(Costs().VariableRangePerTon, t);
        case TargSysMultiTracII:
            return CostMul(Costs().MultiTracIIPerTon, t);
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            // The whole sensors price is added to the computer's fractional per-ton price, and
            // only the sum is rounded. For example, t = 50 and 2.5 tons give SensorsPerTon × 50 +
            // TargetingComputerPerTon × 2.5.
            return CostRounded(CostMul(Costs().SensorsPerTon, t) +
                               Costs().TargetingComputerPerTon * targSysTonnage);
        default:
            return CostMul(Costs().SensorsPerTon, t);
    }
}

// A cockpit is a fixed price that does not depend on tonnage.
qint32 CockpitPrice(qint16 cockpitType) {
    switch (cockpitType) {
        case CockpitStandard:
            return Costs().CockpitStandard;
        case CockpitCommandConsole:
            return Costs().CockpitCommandConsole;
        case CockpitSmall:
            return Costs().CockpitSmall;
        case CockpitTorsoMounted:
            return Costs().CockpitTorsoMounted;
        default:
            return 0;
    }
}

qint32 StructurePricePerTon(qint16 isType) {
    switch (isType) {
        case StructureStandard:
            return Costs().StructureStandardPerTon;
        case StructureEndoSteel:
        case StructureClanEndoSteel:
            return Costs().StructureEndoSteelPerTon;
        case StructureComposite:
            return Costs().StructureCompositePerTon;
        case StructureReinforced:
            return Costs().StructureReinforcedPerTon;
        default:
            return 0;
    }
}

qint32 ArmActuatorPrice(qint16 actuator, qint16 t) {
    switch (actuator) {
        case ActuatorUpper:
            return CostMul(Costs().UpperArmActuatorPerTon, t);
        case ActuatorLower:
            return CostMul(Costs().LowerArmActuatorPerTon, t);
        case ActuatorHand:
            return CostMul(Costs().HandActuatorPerTon, t);
        default:
            return 0;
    }
}

// The three per-ton leg prices are summed in 64 bits and checked. The sum is then doubled for the
// two legs and multiplied by tonnage, with each step checked.
qint32 LegActuatorsPrice(qint16 t) {
    return CostMul(CostMul(CostChecked(qint64(Costs().LegActuator2PerTon) + Costs().LegActuator1PerTon +
                                       Costs().LegActuator3PerTon),
                           2),
                   t);
}

qint32 EnginePriceFactor(qint16 engineType) {
    switch (engineType) {
        case EngineFusion:
            return Costs().EngineFusion;
        case EngineFusionXL:
        case EngineClanFusionXL:
            return Costs().EngineFusionXL;
        case EngineFusionXXL:
        case EngineClanFusionXXL:
            return Costs().EngineFusionXXL;
        case EngineLargeFusion:
            return Costs().EngineLargeFusion;
        case EngineLargeFusionXL:
        case EngineClanLargeFusionXL:
            return Costs().EngineLargeFusionXL;
        case EngineLargeFusionXXL:
        case EngineClanLargeFusionXXL:
            return Costs().EngineLargeFusionXXL;
        case EngineCompact:
            return Costs().EngineCompact;
        case EngineICE:
            return Costs().EngineICE;
        case EngineLargeICE:
            return Costs().EngineLargeICE;
        case EngineLight:
            return Costs().EngineLight;
        default:
            return 0;
    }
}

qint32 EnginePrice(qint16 engineType, qint16 engineRating, qint16 t) {
    // Rating × tonnage is an integer product checked first. The division by 75 and the factor
    // follow in double, with a single rounding. For example, rating 300 and 75 tons give 22,500 /
    // 75 = 300 × factor.
    return CostRounded(double(CostMul(engineRating, t)) / 75 * EnginePriceFactor(engineType));
}

qint32 GyroPricePerTon(qint16 gyroType) {
    switch (gyroType) {
        case GyroStandard:
            return Costs().GyroStandardPerTon;
        case GyroCompact:
            return Costs().GyroCompactPerTon;
        case GyroHeavyDuty:
            return Costs().GyroHeavyDutyPerTon;
        case GyroExtraLight:
            return Costs().GyroExtraLightPerTon;
        default:
            return 0;
    }
}

qint32 GyroPrice(qint16 gyroType, double gyroTonnage) {
    return CostRounded(gyroTonnage * GyroPricePerTon(gyroType));
}

qint32 JumpJetPrice(qint16 jumpJetType, qint16 jumping, qint16 t) {
    const qint32 factor = jumpJetType == JumpJetStandard ? Costs().JumpJetStandard : Costs().JumpJetImproved;
    // Converting jumping to double before multiplying keeps the whole product out of integer
    // arithmetic. For example, 5 MP at 50 tons gives 25 × 50 = 1,250 × factor, then rounded.
    return CostRounded(double(jumping) * jumping * t * factor);
}

qint32 HeatSinkPrice(qint16 hsType, qint16 count) {
    switch (hsType) {
        case HeatSinkSingle:
            // Only the sinks beyond ten are paid: 14 singles pay for 4.
            return CostMul(count - 10, Costs().HeatSinkSingle);
        case HeatSinkDouble:
            return CostMul(count, Costs().HeatSinkDouble);
        case HeatSinkCompact:
            // The count is doubled before pricing: 6 compact sinks are priced as 12.
            return CostMul(CostMul(count, 2), Costs().HeatSinkCompact);
        case HeatSinkLaser:
            return CostMul(count, Costs().HeatSinkLaser);
        case HeatSinkClanDouble:
            return CostMul(count, Costs().HeatSinkClanDouble);
        default:
            return 0;
    }
}

qint32 ArmorPrice(qint16 armorType, double armorTonnage) {
    // The per-ton price comes from the Costs() table for the armor type.
    return CostRounded(armorTonnage * Costs().ArmorPerTon(armorType));
}

qint32 CasePrice(qint16 caseType) {
    // The price is per location, so the caller sums it over each location.
    if (caseType == CASEStandard) return Costs().CASE;
    if (caseType == CASEII) return Costs().CASEII;
    return 0;
}

qint32 PhysicalWeaponArmPrice(double physicalTonnage, int arms) {
    // The guard returns 0 before the division, so an arm count of zero never divides. For example,
    // 8 tons over 2 arms prices 4 tons.
    if (arms <= 0) return 0;
    return CostRounded(physicalTonnage / arms * Costs().PhysicalWeaponPerTon);
}

qint32 TurretPrice(double turretTonnage) { return CostRounded(turretTonnage * Costs().TurretPerTon); }

// The quarter is rounded to even: a sum of 10 gives 2.5, which becomes 2.
qint32 ConversionSurcharge(qint32 sum) { return CostRounded(sum / 4.0); }

// For example, 50 tons gives a factor of 1.5. A sum of 1,000,001 then gives 1,500,001.5, which
// rounds to even as 1,500,002.
qint32 TonnageFactorPrice(qint16 t, qint32 sum) { return CostRounded((t / 100.0 + 1) * sum); }
