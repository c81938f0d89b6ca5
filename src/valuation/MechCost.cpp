// Mech::CalcTotalCost: the C-bill price of the design from its attributes, its component
// tonnages and the price constants. Money is a 32-bit signed amount; every product, sum
// and rounding must stay inside that range, otherwise the calculation stops with
// std::overflow_error to its caller and TotalCost holds the sum reached so far.

#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "valuation/CostPrices.h"

void Mech::AddCost(const qint32& amount) { f_.TotalCost = CostChecked(qint64(f_.TotalCost) + amount); }

void Mech::CalcTotalCost() {
    f_.TotalCost = 0;
    const qint16 t = f_.Tonnage;

    AddCost(Costs().LifeSupport);
    AddCost(TargetingPrice(f_.TargSysType, t, f_.TargSysTonnage));
    AddCost(CockpitPrice(f_.CockpitType));
    AddCost(CostMul(f_.TSM ? Costs().TSMPerTon : Costs().MyomerPerTon, t));
    AddCost(CostMul(StructurePricePerTon(f_.ISType), t));

    // Arm actuators 1 (upper arm) to 3 (hand), left before right; the shoulder is free.
    for (qint16 actuator = ActuatorUpper; actuator <= ActuatorHand; ++actuator) {
        if (GetLAActuator(actuator)) AddCost(ArmActuatorPrice(actuator, t));
        if (GetRAActuator(actuator)) AddCost(ArmActuatorPrice(actuator, t));
    }
    AddCost(LegActuatorsPrice(t));

    AddCost(EnginePrice(f_.EngineType, f_.EngineRating, t));
    AddCost(GyroPrice(f_.GyroType, f_.GyroTonnage));
    AddCost(JumpJetPrice(f_.JumpJetType, f_.Jumping, t));
    AddCost(HeatSinkPrice(f_.HSType, f_.HSCount));

    if (f_.ArmorType == ArmorPatchwork)
        AddCost(PatchworkArmorCost());
    else
        AddCost(ArmorPrice(f_.ArmorType, f_.ArmorTonnage));

    // Every entry of the weapon list at its full database price, ammunition included.
    for (const MountedWeapon& weapon : f_.Weapons) {
        if (weapon.IsFree()) continue;
        AddCost(gGetWeaponRecord(weapon.WeaponDbIndex).cost);
    }

    if (f_.MASC) AddCost(CostMul(CostMul(MASCTonnage(), f_.EngineRating), Costs().MASC));
    if (f_.Supercharger) AddCost(CostMul(f_.EngineRating, Costs().Supercharger));
    if (f_.NullSigSys) AddCost(Costs().NullSignatureSystem);

    // Physical weapons: PhysicalTonnage holds the weapons of both arms together, so each
    // carrying arm pays for its own share.
    if (f_.PhysicalType != PhysicalNone) {
        const int arms = (f_.LAPhysical ? 1 : 0) + (f_.RAPhysical ? 1 : 0);
        if (f_.LAPhysical) AddCost(PhysicalWeaponArmPrice(f_.PhysicalTonnage, arms));
        if (f_.RAPhysical) AddCost(PhysicalWeaponArmPrice(f_.PhysicalTonnage, arms));
    }

    if (f_.LTTurret) AddCost(TurretPrice(f_.LTTurretTonnage));
    if (f_.RTTurret) AddCost(TurretPrice(f_.RTTurretTonnage));
    if (f_.HTurret) AddCost(TurretPrice(f_.HTurretTonnage));

    if (f_.ArmoredSlots != 0) AddCost(CostMul(f_.ArmoredSlots, Costs().ArmoredSlot));
    for (qint16 loc = 0; loc < kCaseLocationCount; ++loc)
        AddCost(CasePrice(f_.CASE[static_cast<size_t>(loc)]));

    CalcArtemisTonnage();
    AddCost(f_.ArtemisCost);

    if (f_.IsOmniMech || f_.IsLAM) AddCost(ConversionSurcharge(f_.TotalCost));

    f_.TotalCost = TonnageFactorPrice(t, f_.TotalCost);

    if (const std::optional<qint16> live = LiveOmniConfigID())
        f_.ConfigCost[static_cast<size_t>(*live)] = f_.TotalCost;
}
