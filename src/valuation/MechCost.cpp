// Mech::CalcTotalCost: the C-bill price of the design from its attributes, its component
// tonnages and the price constants. Money is a 32-bit signed amount; every product, sum
// and rounding must stay inside that range, otherwise the calculation stops with
// std::overflow_error to its caller and TotalCost holds the sum reached so far.

#include <limits>
#include <stdexcept>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

qint32 Checked(long long v) {
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw std::overflow_error("Overflow");
    return static_cast<qint32>(v);
}

// A product of whole numbers in 32-bit arithmetic.
qint32 Mul(long long a, long long b) { return Checked(a * b); }

// The cost rounding: to the nearest whole C-bill, a half to the even neighbour.
qint32 Rounded(double x) {
    bool ok = false;
    const qint32 v = RoundEvenInt32(x, &ok);
    if (!ok) throw std::overflow_error("Overflow");
    return v;
}

qint32 TargetingPrice(qint16 targSysType, qint16 t, double targSysTonnage) {
    switch (targSysType) {
        case TargSysVariableRange:
            return Mul(gCostVariableRangePerTon, t);
        case TargSysMultiTracII:
            return Mul(gCostMultiTracIIPerTon, t);
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            return Rounded(Mul(gCostSensorsPerTon, t) + gCostTargetingComputerPerTon * targSysTonnage);
        default:
            return Mul(gCostSensorsPerTon, t);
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

qint32 EngineFactor(qint16 engineType) {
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

qint32 HeatSinkPrice(qint16 hsType, qint16 count) {
    switch (hsType) {
        case HeatSinkSingle:
            return Mul(count - 10, gCostHeatSinkSingle);
        case HeatSinkDouble:
            return Mul(count, gCostHeatSinkDouble);
        case HeatSinkCompact:
            return Mul(Mul(count, 2), gCostHeatSinkCompact);
        case HeatSinkLaser:
            return Mul(count, gCostHeatSinkLaser);
        case HeatSinkClanDouble:
            return Mul(count, gCostHeatSinkClanDouble);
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

qint32 CasePrice(qint16 caseType) {
    if (caseType == CASEStandard) return gCostCASE;
    if (caseType == CASEII) return gCostCASEII;
    return 0;
}

}  // namespace

void Mech::AddCost(const qint32& amount) { f_.TotalCost = Checked(qint64(f_.TotalCost) + amount); }

void Mech::CalcTotalCost() {
    f_.TotalCost = 0;
    const qint16 t = f_.Tonnage;

    AddCost(gCostLifeSupport);
    AddCost(TargetingPrice(f_.TargSysType, t, f_.TargSysTonnage));
    AddCost(CockpitPrice(f_.CockpitType));
    AddCost(Mul(f_.TSM ? gCostTSMPerTon : gCostMyomerPerTon, t));
    AddCost(Mul(StructurePricePerTon(f_.ISType), t));

    // Arm actuators 1 (upper arm) to 3 (hand), left before right; the shoulder is free.
    const qint32 actuatorPrices[] = {gCostUpperArmActuatorPerTon, gCostLowerArmActuatorPerTon,
                                     gCostHandActuatorPerTon};
    for (qint16 actuator = ActuatorUpper; actuator <= ActuatorHand; ++actuator) {
        const qint32 price = actuatorPrices[actuator - ActuatorUpper];
        if (GetLAActuator(actuator)) AddCost(Mul(price, t));
        if (GetRAActuator(actuator)) AddCost(Mul(price, t));
    }
    AddCost(Mul(
        Mul(Checked(qint64(gCostLegActuator2PerTon) + gCostLegActuator1PerTon + gCostLegActuator3PerTon), 2),
        t));

    AddCost(Rounded(double(Mul(f_.EngineRating, t)) / 75 * EngineFactor(f_.EngineType)));
    AddCost(Rounded(f_.GyroTonnage * GyroPricePerTon(f_.GyroType)));
    const qint32 jumpFactor = f_.JumpJetType == JumpJetStandard ? gCostJumpJetStandard : gCostJumpJetImproved;
    AddCost(Rounded(double(f_.Jumping) * f_.Jumping * t * jumpFactor));
    AddCost(HeatSinkPrice(f_.HSType, f_.HSCount));

    if (f_.ArmorType == ArmorPatchwork)
        AddCost(PatchworkArmorCost());
    else
        AddCost(Rounded(f_.ArmorTonnage * ArmorPricePerTon(f_.ArmorType)));

    // Every entry of the weapon list at its full database price, ammunition included.
    for (const MountedWeapon& weapon : f_.Weapons) {
        if (weapon.IsFree()) continue;
        AddCost(gGetWeaponRecord(weapon.WeaponDbIndex).cost);
    }

    if (f_.MASC) AddCost(Mul(Mul(MASCTonnage(), f_.EngineRating), gCostMASC));
    if (f_.Supercharger) AddCost(Mul(f_.EngineRating, gCostSupercharger));
    if (f_.NullSigSys) AddCost(gCostNullSignatureSystem);

    // Physical weapons: PhysicalTonnage holds the weapons of both arms together, so each
    // carrying arm pays for its own share.
    if (f_.PhysicalType != PhysicalNone) {
        const int arms = (f_.LAPhysical ? 1 : 0) + (f_.RAPhysical ? 1 : 0);
        if (arms > 0) {
            const qint32 perArm = Rounded(f_.PhysicalTonnage / arms * gCostPhysicalWeaponPerTon);
            if (f_.LAPhysical) AddCost(perArm);
            if (f_.RAPhysical) AddCost(perArm);
        }
    }

    if (f_.LTTurret) AddCost(Rounded(f_.LTTurretTonnage * gCostTurretPerTon));
    if (f_.RTTurret) AddCost(Rounded(f_.RTTurretTonnage * gCostTurretPerTon));
    if (f_.HTurret) AddCost(Rounded(f_.HTurretTonnage * gCostTurretPerTon));

    if (f_.ArmoredSlots != 0) AddCost(Mul(f_.ArmoredSlots, gCostArmoredSlot));
    for (qint16 loc = 0; loc < kCaseLocationCount; ++loc)
        AddCost(CasePrice(f_.CASE[static_cast<size_t>(loc)]));

    CalcArtemisTonnage();
    AddCost(f_.ArtemisCost);

    if (f_.IsOmniMech || f_.IsLAM) AddCost(Rounded(f_.TotalCost / 4.0));

    f_.TotalCost = Rounded((t / 100.0 + 1) * f_.TotalCost);

    if (const std::optional<qint16> live = LiveOmniConfigID())
        f_.ConfigCost[static_cast<size_t>(*live)] = f_.TotalCost;
}
