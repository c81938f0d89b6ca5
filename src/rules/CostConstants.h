#pragma once
// The C-bill prices of the cost rules, one figure per priced part. They are all zero until
// InitCostConstants assigns them at start-up; after that they are read through Costs(),
// which gives no way to change them.

#include <QtGlobal>

struct CostFigures {
    qint32 LifeSupport = 0;                   // life support, once per design
    qint32 SensorsPerTon = 0;                 // sensors, per ton of design tonnage
    qint32 MultiTracIIPerTon = 0;             // Multi-Trac II, per ton of design tonnage
    qint32 VariableRangePerTon = 0;           // Variable-Range Targeting, per ton of design tonnage
    qint32 TargetingComputerPerTon = 0;       // targeting computer, per ton of targeting-system tonnage
    qint32 CockpitStandard = 0;               // standard cockpit
    qint32 CockpitCommandConsole = 0;         // command console cockpit
    qint32 CockpitSmall = 0;                  // small cockpit
    qint32 CockpitTorsoMounted = 0;           // torso-mounted cockpit
    qint32 TSMPerTon = 0;                     // triple-strength myomer, per ton of design tonnage
    qint32 MyomerPerTon = 0;                  // standard myomer, per ton of design tonnage
    qint32 StructureStandardPerTon = 0;       // standard internal structure, per ton of design tonnage
    qint32 StructureEndoSteelPerTon = 0;      // Endo-Steel structure (IS and Clan), per ton of design tonnage
    qint32 StructureCompositePerTon = 0;      // composite structure, per ton of design tonnage
    qint32 StructureReinforcedPerTon = 0;     // reinforced structure, per ton of design tonnage
    qint32 UpperArmActuatorPerTon = 0;        // upper arm actuator of one arm, per ton of design tonnage
    qint32 LowerArmActuatorPerTon = 0;        // lower arm actuator of one arm, per ton of design tonnage
    qint32 HandActuatorPerTon = 0;            // hand actuator of one arm, per ton of design tonnage
    qint32 LegActuator1PerTon = 0;            // first priced actuator of one leg, per ton of design tonnage
    qint32 LegActuator2PerTon = 0;            // second priced actuator of one leg, per ton of design tonnage
    qint32 LegActuator3PerTon = 0;            // third priced actuator of one leg, per ton of design tonnage
    qint32 EngineFusion = 0;                  // fusion engine (engine formula factor)
    qint32 EngineLargeFusion = 0;             // large fusion engine
    qint32 EngineFusionXL = 0;                // fusion XL engines (IS and Clan)
    qint32 EngineFusionXXL = 0;               // fusion XXL engines (IS and Clan)
    qint32 EngineLargeFusionXL = 0;           // large fusion XL engines (IS and Clan)
    qint32 EngineLargeFusionXXL = 0;          // large fusion XXL engines (IS and Clan)
    qint32 EngineCompact = 0;                 // compact engine
    qint32 EngineICE = 0;                     // internal combustion engine
    qint32 EngineLargeICE = 0;                // large internal combustion engine
    qint32 EngineLight = 0;                   // light engine
    qint32 GyroStandardPerTon = 0;            // standard gyro, per ton of gyro
    qint32 GyroCompactPerTon = 0;             // compact gyro, per ton of gyro
    qint32 GyroHeavyDutyPerTon = 0;           // heavy-duty gyro, per ton of gyro
    qint32 GyroExtraLightPerTon = 0;          // extra-light gyro, per ton of gyro
    qint32 JumpJetStandard = 0;               // standard jump jets (jump formula factor)
    qint32 JumpJetImproved = 0;               // every other jump jet type (jump formula factor)
    qint32 HeatSinkSingle = 0;                // single heat sink beyond the first ten
    qint32 HeatSinkDouble = 0;                // double heat sink
    qint32 HeatSinkLaser = 0;                 // laser heat sink
    qint32 HeatSinkClanDouble = 0;            // Clan double heat sink
    qint32 HeatSinkCompact = 0;               // compact heat sink, charged twice per counted sink
    qint32 ArmorStandardPerTon = 0;           // standard armor, per ton
    qint32 ArmorFerroFibrousPerTon = 0;       // ferro-fibrous armor (IS and Clan), per ton
    qint32 ArmorLightFerroFibrousPerTon = 0;  // light ferro-fibrous armor, per ton
    qint32 ArmorHeavyFerroFibrousPerTon = 0;  // heavy ferro-fibrous armor, per ton
    qint32 ArmorReactivePerTon = 0;           // reactive armor, per ton
    qint32 ArmorLaserReflectivePerTon = 0;    // laser-reflective armor, per ton
    qint32 ArmorHardenedPerTon = 0;           // hardened armor, per ton
    qint32 ArmorStealthPerTon = 0;            // stealth armor, per ton
    qint32 MASC = 0;                          // MASC (factor of engine rating times MASC tonnage)
    qint32 Supercharger = 0;                  // supercharger (factor of engine rating)
    qint32 NullSignatureSystem = 0;           // null signature system, once per design
    qint32 PhysicalWeaponPerTon = 0;          // physical weapon, per ton, for each arm that carries it
    qint32 TurretPerTon = 0;                  // turret, per ton of turret
    qint32 ArmoredSlot = 0;                   // armored critical slot, per slot
    qint32 CASE = 0;                          // standard CASE, per location
    qint32 CASEII = 0;                        // CASE II, per location
    qint32 ArtemisIV = 0;                     // Artemis IV FCS, per launcher that takes it
    qint32 ArtemisV = 0;                      // Artemis V FCS, per launcher that takes it

    // The price per ton of an armor type (both ferro-fibrous codes share one); 0 for
    // patchwork and for codes without a price.
    qint32 ArmorPerTon(qint16 armorType) const;
};

// The prices in force: all zero before InitCostConstants.
const CostFigures& Costs();

// Assigns every price; the only writer of Costs(). Cannot fail.
void InitCostConstants();
