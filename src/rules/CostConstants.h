#pragma once
// The C-bill prices of the cost rules: 60 named constants, zero until InitCostConstants
// assigns them at start-up; read directly by name afterwards. Only InitCostConstants can
// change them: the names are read-only views of prices that this module keeps.

#include <QtGlobal>

extern const qint32& gCostLifeSupport;              // life support, once per design
extern const qint32& gCostSensorsPerTon;            // sensors, per ton of design tonnage
extern const qint32& gCostMultiTracIIPerTon;        // Multi-Trac II, per ton of design tonnage
extern const qint32& gCostVariableRangePerTon;      // Variable-Range Targeting, per ton of design tonnage
extern const qint32& gCostTargetingComputerPerTon;  // targeting computer, per ton of targeting-system tonnage
extern const qint32& gCostCockpitStandard;          // standard cockpit
extern const qint32& gCostCockpitCommandConsole;    // command console cockpit
extern const qint32& gCostCockpitSmall;             // small cockpit
extern const qint32& gCostCockpitTorsoMounted;      // torso-mounted cockpit
extern const qint32& gCostTSMPerTon;                // triple-strength myomer, per ton of design tonnage
extern const qint32& gCostMyomerPerTon;             // standard myomer, per ton of design tonnage
extern const qint32& gCostStructureStandardPerTon;  // standard internal structure, per ton of design tonnage
extern const qint32&
    gCostStructureEndoSteelPerTon;  // Endo-Steel structure (IS and Clan), per ton of design tonnage
extern const qint32& gCostStructureCompositePerTon;   // composite structure, per ton of design tonnage
extern const qint32& gCostStructureReinforcedPerTon;  // reinforced structure, per ton of design tonnage
extern const qint32& gCostUpperArmActuatorPerTon;  // upper arm actuator of one arm, per ton of design tonnage
extern const qint32& gCostLowerArmActuatorPerTon;  // lower arm actuator of one arm, per ton of design tonnage
extern const qint32& gCostHandActuatorPerTon;      // hand actuator of one arm, per ton of design tonnage
extern const qint32& gCostLegActuator1PerTon;  // first priced actuator of one leg, per ton of design tonnage
extern const qint32& gCostLegActuator2PerTon;  // second priced actuator of one leg, per ton of design tonnage
extern const qint32& gCostLegActuator3PerTon;  // third priced actuator of one leg, per ton of design tonnage
extern const qint32& gCostEngineFusion;        // fusion engine (engine formula factor)
extern const qint32& gCostEngineLargeFusion;   // large fusion engine
extern const qint32& gCostEngineFusionXL;      // fusion XL engines (IS and Clan)
extern const qint32& gCostEngineFusionXXL;     // fusion XXL engines (IS and Clan)
extern const qint32& gCostEngineLargeFusionXL;           // large fusion XL engines (IS and Clan)
extern const qint32& gCostEngineLargeFusionXXL;          // large fusion XXL engines (IS and Clan)
extern const qint32& gCostEngineCompact;                 // compact engine
extern const qint32& gCostEngineICE;                     // internal combustion engine
extern const qint32& gCostEngineLargeICE;                // large internal combustion engine
extern const qint32& gCostEngineLight;                   // light engine
extern const qint32& gCostGyroStandardPerTon;            // standard gyro, per ton of gyro
extern const qint32& gCostGyroCompactPerTon;             // compact gyro, per ton of gyro
extern const qint32& gCostGyroHeavyDutyPerTon;           // heavy-duty gyro, per ton of gyro
extern const qint32& gCostGyroExtraLightPerTon;          // extra-light gyro, per ton of gyro
extern const qint32& gCostJumpJetStandard;               // standard jump jets (jump formula factor)
extern const qint32& gCostJumpJetImproved;               // every other jump jet type (jump formula factor)
extern const qint32& gCostHeatSinkSingle;                // single heat sink beyond the first ten
extern const qint32& gCostHeatSinkDouble;                // double heat sink
extern const qint32& gCostHeatSinkLaser;                 // laser heat sink
extern const qint32& gCostHeatSinkClanDouble;            // Clan double heat sink
extern const qint32& gCostHeatSinkCompact;               // compact heat sink, charged twice per counted sink
extern const qint32& gCostArmorStandardPerTon;           // standard armor, per ton
extern const qint32& gCostArmorFerroFibrousPerTon;       // ferro-fibrous armor (IS and Clan), per ton
extern const qint32& gCostArmorLightFerroFibrousPerTon;  // light ferro-fibrous armor, per ton
extern const qint32& gCostArmorHeavyFerroFibrousPerTon;  // heavy ferro-fibrous armor, per ton
extern const qint32& gCostArmorReactivePerTon;           // reactive armor, per ton
extern const qint32& gCostArmorLaserReflectivePerTon;    // laser-reflective armor, per ton
extern const qint32& gCostArmorHardenedPerTon;           // hardened armor, per ton
extern const qint32& gCostArmorStealthPerTon;            // stealth armor, per ton
extern const qint32& gCostMASC;                          // MASC (factor of engine rating times MASC tonnage)
extern const qint32& gCostSupercharger;                  // supercharger (factor of engine rating)
extern const qint32& gCostNullSignatureSystem;           // null signature system, once per design
extern const qint32& gCostPhysicalWeaponPerTon;  // physical weapon, per ton, for each arm that carries it
extern const qint32& gCostTurretPerTon;          // turret, per ton of turret
extern const qint32& gCostArmoredSlot;           // armored critical slot, per slot
extern const qint32& gCostCASE;                  // standard CASE, per location
extern const qint32& gCostCASEII;                // CASE II, per location
extern const qint32& gCostArtemisIV;             // Artemis IV FCS, per launcher that takes it
extern const qint32& gCostArtemisV;              // Artemis V FCS, per launcher that takes it

// Assigns every price. Cannot fail.
void InitCostConstants();
