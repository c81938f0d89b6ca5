// CalcTotalCost: the C-bill price of the design from its attributes, its component
// tonnages and the price constants. Money is a 32-bit signed amount; every product, sum
// and rounding must stay inside that range, otherwise the calculation stops with
// std::overflow_error to its caller and TotalCost holds the sum reached so far.

#include "valuation/MechValuation.h"

#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "valuation/CostPrices.h"

void CalcTotalCost(Mech& mech) {
    MechFields& f = mech.Fields();
    const auto AddCost = [&f](qint32 amount) { f.TotalCost = CostChecked(qint64(f.TotalCost) + amount); };
    f.TotalCost = 0;
    const qint16 t = f.Tonnage;

    AddCost(Costs().LifeSupport);
    AddCost(TargetingPrice(f.TargSysType, t, f.TargSysTonnage));
    AddCost(CockpitPrice(f.CockpitType));
    AddCost(CostMul(f.TSM ? Costs().TSMPerTon : Costs().MyomerPerTon, t));
    AddCost(CostMul(StructurePricePerTon(f.ISType), t));

    // Arm actuators 1 (upper arm) to 3 (hand), left before right; the shoulder is free.
    for (qint16 actuator = ActuatorUpper; actuator <= ActuatorHand; ++actuator) {
        if (mech.GetLAActuator(actuator)) AddCost(ArmActuatorPrice(actuator, t));
        if (mech.GetRAActuator(actuator)) AddCost(ArmActuatorPrice(actuator, t));
    }
    AddCost(LegActuatorsPrice(t));

    AddCost(EnginePrice(f.EngineType, f.EngineRating, t));
    AddCost(GyroPrice(f.GyroType, f.GyroTonnage));
    AddCost(JumpJetPrice(f.JumpJetType, f.Jumping, t));
    AddCost(HeatSinkPrice(f.HSType, f.HSCount));

    if (f.ArmorType == ArmorPatchwork)
        AddCost(mech.PatchworkArmorCost());
    else
        AddCost(ArmorPrice(f.ArmorType, f.ArmorTonnage));

    // Every entry of the weapon list at its full database price, ammunition included.
    for (const MountedWeapon& weapon : f.Weapons) {
        if (weapon.IsFree()) continue;
        AddCost(gGetWeaponRecord(weapon.WeaponDbIndex).cost);
    }

    if (f.MASC) AddCost(CostMul(CostMul(mech.MASCTonnage(), f.EngineRating), Costs().MASC));
    if (f.Supercharger) AddCost(CostMul(f.EngineRating, Costs().Supercharger));
    if (f.NullSigSys) AddCost(Costs().NullSignatureSystem);

    // Physical weapons: PhysicalTonnage holds the weapons of both arms together, so each
    // carrying arm pays for its own share.
    if (f.PhysicalType != PhysicalNone) {
        const int arms = (f.LAPhysical ? 1 : 0) + (f.RAPhysical ? 1 : 0);
        if (f.LAPhysical) AddCost(PhysicalWeaponArmPrice(f.PhysicalTonnage, arms));
        if (f.RAPhysical) AddCost(PhysicalWeaponArmPrice(f.PhysicalTonnage, arms));
    }

    if (f.LTTurret) AddCost(TurretPrice(f.LTTurretTonnage));
    if (f.RTTurret) AddCost(TurretPrice(f.RTTurretTonnage));
    if (f.HTurret) AddCost(TurretPrice(f.HTurretTonnage));

    if (f.ArmoredSlots != 0) AddCost(CostMul(f.ArmoredSlots, Costs().ArmoredSlot));
    for (qint16 loc = 0; loc < kCaseLocationCount; ++loc)
        AddCost(CasePrice(f.CASE[static_cast<size_t>(loc)]));

    mech.CalcArtemisTonnage();
    AddCost(f.ArtemisCost);

    if (f.IsOmniMech || f.IsLAM) AddCost(ConversionSurcharge(f.TotalCost));

    f.TotalCost = TonnageFactorPrice(t, f.TotalCost);

    if (const std::optional<qint16> live = mech.LiveOmniConfigID())
        f.ConfigCost[static_cast<size_t>(*live)] = f.TotalCost;
}
