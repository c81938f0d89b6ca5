#pragma once
// Every stored value of a design record, as plain data. `Mech` owns one of these and is the
// only code that computes the derived values; the mech file reader and writer and the
// OmniMech configuration store move the values in and out through Mech::Fields().

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

#include "common/BinaryRecord.h"
#include "design/ConfigStorage.h"
#include "design/HistoryRecord.h"
#include "design/KeyedStore.h"
#include "design/MountedWeapon.h"
#include "rules/Vocabulary.h"

constexpr int kCaseLocationCount = 7;  // the head has no CASE
constexpr int kActuatorCount = 4;      // shoulder, upper arm, lower arm, hand

struct MechFields {
    // Identity and file state.
    QString MechName;
    QString MechModel;
    QString SaveFilename;
    qint16 SavedVersion = 0;
    QString HistoryFile;
    bool MergedHistory = false;

    // Chassis.
    qint16 Tonnage = 0;
    qint16 TechBase = 0;
    qint16 TechLevel = 0;
    qint16 MechMoveType = 0;
    bool IsOmniMech = false;
    bool IsLAM = false;
    bool IsUtility = false;
    bool Armless = false;
    bool LimitCrits = false;
    bool FractionalAccounting = false;

    // Movement.
    qint16 Walking = 0;
    qint16 Running = 0;
    qint16 Sprinting = 0;
    qint16 Jumping = 0;
    qint16 JumpJetType = 0;

    // Engine and internal components.
    qint16 EngineType = 0;
    qint16 GyroType = 0;
    qint16 CockpitType = 0;
    qint16 ISType = 0;
    qint16 ArmorType = 0;
    qint16 HSType = 0;
    qint16 HSCount = 10;
    qint16 TargSysType = 0;
    qint16 ArtemisSRM = 0;
    qint16 ArtemisLRM = 0;
    qint16 SpareWord1 = 0;  // reserved; only the mech file reads and writes them
    qint16 SpareWord2 = 0;
    bool MASC = false;
    bool TSM = false;
    bool NullSigSys = false;
    bool Supercharger = false;
    qint16 SuperchargerLoc = 0;
    qint16 PhysicalType = 0;
    bool LAPhysical = false;
    bool RAPhysical = false;
    bool LTTurret = false;
    bool RTTurret = false;
    bool HTurret = false;
    bool PatchworkHardend = false;

    // Derived tonnages (tons).
    double TotalTonnage = 0;
    double FreeTonnage = 0;
    double EngineTonnage = 0;
    double CockpitTonnage = 0;
    double TargSysTonnage = 0;
    double WeaponTonnage = 0;
    double ArmorTonnage = 0;
    double ISTonnage = 0;
    double JumpJetTonnage = 0;
    double GyroTonnage = 0;
    double HSTonnage = 0;
    double MASCTonnage = 0;
    double CASETonnage = 0;
    double LAMTonnage = 0;
    double PhysicalTonnage = 0;
    double SuperchargerTonnage = 0;
    double PodTonnage = 0;
    double LTTurretTonnage = 0;
    double RTTurretTonnage = 0;
    double HTurretTonnage = 0;
    double PowerAmpTonnage = 0;
    double ArmoredCompTonnage = 0;
    double ArtemisTonnage = 0;

    // Derived counts.
    qint16 EngineRating = 0;
    qint16 HSInEngine = 0;
    qint16 TCSize = 0;
    qint16 MASCSize = 0;
    qint16 PhysicalSize = 0;
    qint16 ArmorPoints = 0;
    qint16 ArmorFree = 0;
    qint16 ArmoredSlots = 0;
    qint16 ArmoredSlotsForTonnage = 0;
    qint16 MaxHeat = 0;     // kept by each read of Mech::MaxHeat
    qint16 WeaponHeat = 0;  // kept by a storing Mech::CalcWeaponHeat

    // Money and Battle Value.
    qint32 ArtemisCost = 0;
    qint32 TotalCost = 0;
    qint16 BattleValue = 0;
    double UnroundedBV = 0;
    double DefensiveBV = 0;
    double OffensiveBV = 0;

    // Per-location state.
    std::array<qint16, kArmorLocationCount> Armor{};
    std::array<qint16, kArmorLocationCount> PatchworkTypes{};
    std::array<qint16, kCaseLocationCount> CASE{};
    std::array<bool, kActuatorCount> LAActuators{true, true, true, true};
    std::array<bool, kActuatorCount> RAActuators{true, true, true, true};
    std::array<qint16, kArmorLocationCount> ArmorDamage{};
    std::array<qint16, kArmorLocationCount> PermArmorDamage{};
    std::array<qint16, kCritLocationCount> IntDamage{};
    std::array<qint16, kCritLocationCount> PermIntDamage{};
    std::array<bool, kCritLocationCount> Destroyed{};

    // The weapon list: never empty; a new design holds one free entry.
    std::vector<MountedWeapon> Weapons{MountedWeapon::FreeEntry()};

    // The design's history texts and weapon manufacturers.
    HistoryRecord History;

    // OmniMech base chassis (copied when the chassis is locked or read from a file).
    bool OmniBaseLocked = false;
    qint16 OmniBaseHSCount = 0;
    qint16 OmniBaseJumping = 0;
    std::array<qint16, kCaseLocationCount> OmniBaseCASE{};
    std::array<bool, kActuatorCount> OmniBaseLAActuators{};
    std::array<bool, kActuatorCount> OmniBaseRAActuators{};
    qint16 OmniBasePhysicalType = 0;
    bool OmniBaseLAPhysical = false;
    bool OmniBaseRAPhysical = false;
    qint16 OmniBaseTargSysType = 0;
    qint16 OmniBaseArtemisLRM = 0;
    qint16 OmniBaseArtemisSRM = 0;
    std::vector<MountedWeapon> OmniBaseWeapons;
    std::shared_ptr<OmniCritLocationStorage> OmniBaseSlots;  // "Base"; null until locked
    HistoryRecord OmniBaseHistory;

    // OmniMech configurations: the names (index = configuration number; one empty name
    // while there is none) and the value lists parallel to them (empty until the first
    // configuration is added).
    std::vector<QString> ConfigNames{QString()};
    QString CurrentConfig;
    std::vector<qint16> ConfigHSCount;
    std::vector<qint16> ConfigJumping;
    std::vector<qint16> ConfigPhysicalType;
    std::vector<bool> ConfigLAPhysical;
    std::vector<bool> ConfigRAPhysical;
    std::vector<qint16> ConfigTargSysType;
    std::vector<qint16> ConfigArtemisLRM;
    std::vector<qint16> ConfigArtemisSRM;
    std::vector<qint16> ConfigBV;
    std::vector<qint32> ConfigCost;
    std::vector<qint16> ConfigWeaponHeat;
    std::vector<HistoryRecord> ConfigHistory;
    // The stored configurations, filed under their names (keys ignore case).
    KeyedStore<OmniWeaponStorage> ConfigWeapons;
    KeyedStore<OmniCritLocationStorage> ConfigSlots;
    KeyedStore<OmniCASE> ConfigCASE;
    KeyedStore<OmniActuators> ConfigActuators;
};
