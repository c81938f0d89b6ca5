#pragma once
// The design vocabulary: the numbering of every fixed-choice attribute of a design, its
// display name (setup combo boxes, printouts), its slot name (the text of a critical slot
// that holds the item) and the conversion of a combo text back into the number.
//
// The numbers are part of the mech file format and never change. Every value is a 16-bit
// signed integer; every text comparison is exact (case and blanks count).
//
// Name functions return the empty text for a value outside their table. Index functions
// return 0 for a text they do not know, except gGetGyroIdx, gGetMoveTypeIdx and
// gGetLocationIdx, which return std::nullopt so that the caller's error path handles the
// failure. Nothing here reads outside a table.
//
// The save numbers and codes of critical-slot items live in rules/SaveCodes.h, which this
// header includes.

#include <QString>
#include <QtGlobal>
#include <optional>

#include "rules/SaveCodes.h"

// --- Enumerations ------------------------------------------------------------------------
// Unscoped so that the values mix freely with the 16-bit fields of the design record and
// of the mech file. The type names carry an "Id" suffix because the design record's
// properties use the bare names (TechBase, EngineType, ...).

enum TechBaseId : qint16 {
    TechInnerSphere = 0,
    TechClan = 1,
    TechInnerSphereC = 2,  // "Inner Sphere 'C'"
    TechMixedISChassis = 3,
    TechMixedClanChassis = 4,
    TechBaseCount = 5
};
// Tech bases 2, 3 and 4 prefix weapon names with "(C) " or "(IS) ".
inline bool gIsMixedTechBase(qint16 techBase) {
    return techBase >= TechInnerSphereC && techBase <= TechMixedClanChassis;
}
// A Clan chassis: the Clan tech base, or the mixed tech base on a Clan chassis. Its
// standard CASE follows the ammunition.
inline bool gIsClanChassis(qint16 techBase) {
    return techBase == TechClan || techBase == TechMixedClanChassis;
}

// The rules level of a design (its tech level).
enum RulesLevelId : qint16 { RulesLevel1 = 1, RulesLevel2 = 2, RulesLevel3 = 3 };
// The level whose rules a stored rules level takes: a level below 2 counts as level 1, a
// level of 2 or more other than 3 as level 2.
inline constexpr RulesLevelId EffectiveRulesLevel(qint16 level) {
    return level < RulesLevel2 ? RulesLevel1 : (level == RulesLevel3 ? RulesLevel3 : RulesLevel2);
}

enum MoveTypeId : qint16 { MoveBiped = 0, MoveQuad = 1, MoveTypeCount = 2 };

enum MechModId : qint16 {
    ModNone = 0,
    ModLandAirMech = 1,
    ModOmniMech = 2,
    ModUtilityMech = 3,
    MechModCount = 4
};

enum EngineTypeId : qint16 {
    EngineFusion = 0,
    EngineFusionXL = 1,
    EngineFusionXXL = 2,
    EngineLargeFusion = 3,
    EngineLargeFusionXL = 4,
    EngineLargeFusionXXL = 5,
    EngineCompact = 6,
    EngineClanFusionXL = 7,
    EngineClanFusionXXL = 8,
    EngineClanLargeFusionXL = 9,
    EngineClanLargeFusionXXL = 10,
    EngineICE = 11,
    EngineLargeICE = 12,
    EngineLight = 13,
    EngineTypeCount = 14
};
// The large engines: above rating 400 they weigh from the large engine table (the Clan ones
// keep the ordinary rating limit of 400).
inline bool gIsLargeEngine(qint16 engineType) {
    return engineType == EngineLargeFusion || engineType == EngineLargeFusionXL ||
           engineType == EngineLargeFusionXXL || engineType == EngineClanLargeFusionXL ||
           engineType == EngineClanLargeFusionXXL || engineType == EngineLargeICE;
}
// The internal combustion engines: no heat sinks in the engine, every sink counted.
inline bool gIsLowtechEngine(qint16 engineType) {
    return engineType == EngineICE || engineType == EngineLargeICE;
}
// The engines that count as XXL for movement heat (and so for the Battle Value's heat): the
// Inner Sphere types Fusion XXL and Large Fusion XXL; the Clan XXL types do not count.
inline bool gIsMovementHeatXXLEngine(qint16 engineType) {
    return engineType == EngineFusionXXL || engineType == EngineLargeFusionXXL;
}

enum GyroTypeId : qint16 {
    GyroStandard = 0,
    GyroCompact = 1,
    GyroHeavyDuty = 2,
    GyroExtraLight = 3,
    GyroTypeCount = 4
};

enum CockpitTypeId : qint16 {
    CockpitStandard = 0,
    CockpitCommandConsole = 1,
    CockpitSmall = 2,
    CockpitTorsoMounted = 3,
    CockpitEnhancedImaging = 4,
    CockpitTypeCount = 5
};

enum StructureTypeId : qint16 {
    StructureStandard = 0,
    StructureEndoSteel = 1,
    StructureComposite = 2,
    StructureReinforced = 3,
    StructureClanEndoSteel = 4,
    StructureTypeCount = 5
};

enum ArmorTypeId : qint16 {
    ArmorStandard = 0,
    ArmorFerroFibrous = 1,
    ArmorLightFerroFibrous = 2,
    ArmorHeavyFerroFibrous = 3,
    ArmorReactive = 4,
    ArmorLaserReflective = 5,
    ArmorHardened = 6,
    ArmorPatchwork = 7,
    ArmorClanFerroFibrous = 8,
    ArmorStealth = 9,
    ArmorTypeCount = 10
};

// Hardened armor, or patchwork armor with a hardened location: the running speed is one less.
inline bool gIsHardenedArmor(qint16 armorType, bool patchworkHardened) {
    return armorType == ArmorHardened || (armorType == ArmorPatchwork && patchworkHardened);
}

enum HeatSinkTypeId : qint16 {
    HeatSinkSingle = 0,
    HeatSinkDouble = 1,
    HeatSinkCompact = 2,
    HeatSinkLaser = 3,
    HeatSinkClanDouble = 4,
    HeatSinkTypeCount = 5
};

// Every heat sink type but the single one dissipates two points a sink. The design record
// only ever holds types 0-4 (the file readers refuse any other, the editor offers no other),
// so this is also the test "not single" that the exports and printouts make.
inline bool gIsDoubleHeatSink(qint16 hsType) {
    return hsType >= HeatSinkDouble && hsType <= HeatSinkClanDouble;
}

enum JumpJetTypeId : qint16 {
    JumpJetStandard = 0,
    JumpJetImproved = 1,
    JumpJetJumpPack = 2,
    JumpJetMechanicalBoosters = 3,
    JumpJetTypeCount = 4
};

enum TargSysTypeId : qint16 {
    TargSysStandard = 0,
    TargSysLongRange = 1,
    TargSysShortRange = 2,
    TargSysVariableRange = 3,
    TargSysAntiAircraft = 4,
    TargSysMultiTrac = 5,
    TargSysMultiTracII = 6,
    TargSysTargetingComputer = 7,
    TargSysClanTargetingComputer = 8,
    TargSysTypeCount = 9
};
// The two targeting systems that take a head slot.
inline bool gIsHeadTargetingSystem(qint16 targSysType) {
    return targSysType == TargSysVariableRange || targSysType == TargSysMultiTracII;
}
// The targeting computers (Inner Sphere and Clan): a generic item whose size follows the
// weapons it serves.
inline bool gIsTargetingComputer(qint16 targSysType) {
    return targSysType == TargSysTargetingComputer || targSysType == TargSysClanTargetingComputer;
}

enum CASETypeId : qint16 { CASENone = 0, CASEStandard = 1, CASEII = 2, CASETypeCount = 3 };

enum ArtemisTypeId : qint16 { ArtemisNone = 0, ArtemisIV = 1, ArtemisV = 2, ArtemisTypeCount = 3 };

enum PhysicalTypeId : qint16 {
    PhysicalNone = 0,
    PhysicalHatchet = 1,
    PhysicalMace = 2,
    PhysicalClaw = 3,
    PhysicalSword = 4,
    PhysicalTypeCount = 5
};

// The type field of a WeaponRecord.
enum WeaponTypeId : qint16 {
    WeaponEnergy = 0,
    WeaponBallistic = 1,
    WeaponMissile = 2,
    WeaponEquipment = 3,
    WeaponAmmunition = 4,
    WeaponArtillery = 5,
    WeaponTypeCount = 6
};

// The artemislaunchertype field of a WeaponRecord: the launchers whose Artemis system the
// design's SRM or LRM choice gives.
enum ArtemisLauncherId : qint16 { ArtemisLauncherSRM = 0, ArtemisLauncherLRM = 1 };

// The spreadtype field of a WeaponRecord: where the slots of a spread weapon may go.
enum SpreadTypeId : qint16 {
    SpreadAnyNeighbour = 0,  // any neighbouring location
    SpreadNoArms = 1         // not into the arms
};

// Actuators, numbered from the top of an arm or leg.
enum ActuatorId : qint16 {
    ActuatorShoulder = 0,  // "Hip" on a leg
    ActuatorUpper = 1,
    ActuatorLower = 2,
    ActuatorHand = 3,  // "Foot" on a leg
    ActuatorCount = 4
};

// Body locations. 0, 2, 3 and 5 are legs on a quad; 8 to 10 exist for armor only.
enum BodyLocation : qint16 {
    LocLeftArm = 0,
    LocLeftTorso = 1,
    LocLeftLeg = 2,
    LocRightLeg = 3,
    LocRightTorso = 4,
    LocRightArm = 5,
    LocCenterTorso = 6,
    LocHead = 7,
    LocLeftTorsoRear = 8,
    LocRightTorsoRear = 9,
    LocCenterTorsoRear = 10
};
// The body locations with critical slots, 0 to 7 (left arm to head).
inline constexpr int kCritLocationCount = 8;
// The locations that carry armor: the eight body locations and the rear torsos, 0 to 10.
inline constexpr int kArmorLocationCount = 11;

// The arm locations 0 and 5 (a quad's front legs).
inline bool gIsArmLocation(int location) { return location == LocLeftArm || location == LocRightArm; }
// The torso locations with critical slots: left, right and centre torso (1, 4 and 6).
inline bool gIsTorsoLocation(int location) {
    return location == LocLeftTorso || location == LocRightTorso || location == LocCenterTorso;
}

// History pick lists, numbered like the first eight history texts of a design.
inline constexpr qint16 HistoryFileCount = 8;

// --- Name functions (empty text outside the table) -----------------------------------------

QString gGetTechBaseName(qint16 techBase);
QString gGetMoveTypeName(qint16 moveType);
QString gGetMechModName(qint16 mechMod);
QString gGetEngineName(qint16 engineType);
QString gGetEngineItemName(qint16 engineType);
QString gGetGyroName(qint16 gyroType);
QString gGetGyroItemName(qint16 gyroType);
QString gGetCockpitName(qint16 cockpitType);
QString gGetStructureName(qint16 structureType);
QString gGetStructureItemName(qint16 structureType);  // 4 gives "(C) Endosteel"
QString gGetArmorName(qint16 armorType);
QString gGetArmorItemName(qint16 armorType);
QString gGetHeatSinkName(qint16 hsType);
QString gGetHeatSinkItemName(qint16 hsType);
QString gGetJumpJetTypeName(qint16 jumpJetType);
QString gGetJumpJetItemName(qint16 jumpJetType);
QString gGetTargSysName(qint16 targSysType);
QString gGetArtemisName(qint16 artemisType);
QString gGetPhysicalName(qint16 physicalType);
QString gGetHistoryFileName(qint16 historyField);  // file name without folder

// "No CASE", "Standard CASE" ("CASE" with the short flag), "CASE II".
QString gGetCASEName(qint16 caseType, bool shortForm);
// The check-box caption / the slot name of an actuator; of a leg when the flag is set.
// A move type passed as the flag counts as a leg when it is not 0.
QString gGetActuatorName(qint16 actuator, bool leg);
QString gGetActuatorItemName(qint16 actuator, bool leg);
// The quad forms when the move type is 1, else the plain forms; empty outside 0-10.
QString gGetLocationName(qint16 location, qint16 moveType);
QString gGetLocationCode(qint16 location, qint16 moveType);
// The body location whose destroyed flag and structure a location shares: the rear torso
// locations 8, 9 and 10 give their torsos 1, 4 and 6; every other location itself.
qint16 gGetFrontLocation(qint16 location);

// "Energy" ... "Artillery". Any other value shows "Bad index (n) passed to
// gGetWeaponTypeName." (title "Bad index passed", critical icon) through Services() and
// returns the empty text.
QString gGetWeaponTypeName(qint16 weaponType);

// --- Index functions (0 for an unknown text) ------------------------------------------------

qint16 gGetMechModIdx(const QString& name);
qint16 gGetEngineIdx(const QString& name);
qint16 gGetCockpitIdx(const QString& name);
// Also accepts the slot names "Composite Structure" (2) and "Reinforced Structure" (3).
qint16 gGetStructureIdx(const QString& name);
qint16 gGetArmorIdx(const QString& name);
// The display names and the slot names.
qint16 gGetHeatSinkIdx(const QString& name);
qint16 gGetTargSysIdx(const QString& name);
// The long names only: the short "CASE" gives 0.
qint16 gGetCASEIdx(const QString& name);
qint16 gGetArtemisIdx(const QString& name);
qint16 gGetPhysicalIdx(const QString& name);

// --- Index functions that fail (std::nullopt for an unknown text) ---------------------------

std::optional<qint16> gGetGyroIdx(const QString& name);
std::optional<qint16> gGetMoveTypeIdx(const QString& name);
// Locations 0-7 by name or code, and 0, 2, 3, 5 also by quad name or quad code, whatever
// the move type. The rear locations 8-10 have no conversion.
std::optional<qint16> gGetLocationIdx(const QString& name);
