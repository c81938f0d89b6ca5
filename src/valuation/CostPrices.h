#pragma once
// The C-bill prices of the design's components, shared by the cost calculation
// (CalcTotalCost) and the cost summary of the breakdown window, so that the summary
// shows exactly the amounts that make up the design's TotalCost.
//
// Money is a 32-bit signed amount. Every product, sum and rounding here must stay inside
// that range; otherwise std::overflow_error is thrown to the caller. Type values outside a
// table price at 0.

#include <QtGlobal>

// v as a 32-bit amount (std::overflow_error outside the range).
qint32 CostChecked(long long v);
// A product of whole numbers in 32-bit arithmetic.
qint32 CostMul(long long a, long long b);
// The cost rounding: to the nearest whole C-bill, a half to the even neighbour.
qint32 CostRounded(double x);

// Sensors and targeting system for a design of tonnage t.
qint32 TargetingPrice(qint16 targSysType, qint16 t, double targSysTonnage);
qint32 CockpitPrice(qint16 cockpitType);
qint32 StructurePricePerTon(qint16 isType);
// One arm's actuator 1 (upper arm) to 3 (hand); the shoulder (0) is free.
qint32 ArmActuatorPrice(qint16 actuator, qint16 t);
// The priced actuators of both legs, always paid.
qint32 LegActuatorsPrice(qint16 t);
// The engine formula's factor: price = rating x tonnage / 75 x factor.
qint32 EnginePriceFactor(qint16 engineType);
qint32 EnginePrice(qint16 engineType, qint16 engineRating, qint16 t);
qint32 GyroPricePerTon(qint16 gyroType);
qint32 GyroPrice(qint16 gyroType, double gyroTonnage);
// Jump MP squared x tonnage x the jump jet factor (standard jets or any other kind).
qint32 JumpJetPrice(qint16 jumpJetType, qint16 jumping, qint16 t);
// The heat sinks of a design: the first ten single sinks are free; compact sinks count
// twice.
qint32 HeatSinkPrice(qint16 hsType, qint16 count);
// Armor of a non-patchwork type.
qint32 ArmorPrice(qint16 armorType, double armorTonnage);
qint32 CasePrice(qint16 caseType);
// One arm's physical weapon. physicalTonnage holds the weapons of all carrying arms
// together (arms of them), so each arm pays for its own share.
qint32 PhysicalWeaponArmPrice(double physicalTonnage, int arms);
qint32 TurretPrice(double turretTonnage);
// The OmniMech / land-air mech surcharge: a quarter of the sum, paid once.
qint32 ConversionSurcharge(qint32 sum);
// The tonnage factor applied to the whole sum: (t / 100 + 1) x sum.
qint32 TonnageFactorPrice(qint16 t, qint32 sum);
