#pragma once
// The record of one mech design and the owner of its construction calculations (tonnages,
// heat); its Battle Value and cost are calculated in valuation (MechValuation.h). Windows
// set its attributes through the write accessors (Set...) and read them back through the
// read accessors; they never compute tonnages or heat themselves. Most write accessors
// recompute, before they return, the component tonnage that depends on the attribute;
// totals, free tonnage and heat figures are recomputed by the owner's central refresh
// (ReCalcAllTonnages, CalcTotalTonnage).
//
// The design owns its critical slots: the slot records of the eight body locations with
// their searches, counts and bulk edits (Slots). A window that shows the design draws its
// grids from them; the design needs no window to be read, switched, written or printed.
//
// Failures that the calculations do not handle themselves (an index outside a fixed
// array, a weapon index outside the database, a 16-bit overflow, a division by zero)
// are thrown (std::out_of_range, std::overflow_error, std::domain_error) to the calling
// command, whose error handling reports them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "design/LocationSlots.h"
#include "design/MechFields.h"

class MechWindow;
class BVDataStore;
struct WeaponRecord;

// Kinds of special electronics that THasSpecialItem answers for.
enum SpecialItemKind : qint16 {
    kSpecialTAG = 0,
    kSpecialGuardianECM = 1,
    kSpecialAngelECM = 2,
    kSpecialBeagleProbe = 3,
    kSpecialBloodhoundProbe = 4,
    kSpecialC3 = 5,
    kSpecialC3Computer = 6,
};

class Mech {
public:
    Mech();
    ~Mech();
    // A design owns its configuration storage objects: it is moved, never copied.
    Mech(const Mech&) = delete;
    Mech& operator=(const Mech&) = delete;
    Mech(Mech&&) = default;
    Mech& operator=(Mech&&) = default;

    // ---- Object references ----
    MechWindow* ParentWindow() const { return parentWindow_; }
    void SetParentWindow(MechWindow* window) { parentWindow_ = window; }
    const std::shared_ptr<BVDataStore>& BVData() const { return bvData_; }
    void SetBVData(std::shared_ptr<BVDataStore> store) { bvData_ = std::move(store); }

    // ---- Critical slots ----
    // The slots of a body location 0-7 (std::out_of_range outside). A new design has every
    // location at its full slot count, every slot empty.
    LocationSlots& Slots(int location);
    const LocationSlots& Slots(int location) const;
    // Every location back to its full slot count, every slot empty.
    void ResetSlots();

    // Raw stored values, for the mech file reader and writer and the configuration store.
    // Writing through them runs no recalculation.
    MechFields& Fields() { return f_; }
    const MechFields& Fields() const { return f_; }

    // ---- Identity and file state (plain stores) ----
    const QString& MechName() const { return f_.MechName; }
    void SetMechName(const QString& v) { f_.MechName = v; }
    const QString& MechModel() const { return f_.MechModel; }
    void SetMechModel(const QString& v) { f_.MechModel = v; }
    const QString& SaveFilename() const { return f_.SaveFilename; }
    void SetSaveFilename(const QString& v) { f_.SaveFilename = v; }
    // The folder of SaveFilename with its final separator; the program folder (without a
    // final separator) for a design never read or written.
    QString SaveFilePath() const;
    qint16 SavedVersion() const { return f_.SavedVersion; }
    void SetSavedVersion(qint16 v) { f_.SavedVersion = v; }
    const QString& HistoryFile() const { return f_.HistoryFile; }
    bool MergedHistory() const { return f_.MergedHistory; }

    // ---- Chassis ----
    qint16 Tonnage() const { return f_.Tonnage; }
    void SetTonnage(qint16 v);
    qint16 TechBase() const { return f_.TechBase; }
    void SetTechBase(qint16 v);
    qint16 TechLevel() const { return f_.TechLevel; }
    void SetTechLevel(qint16 v);
    qint16 MechMoveType() const { return f_.MechMoveType; }
    void SetMechMoveType(qint16 v);
    // 2 OmniMech, else 1 land-air mech, else 3 utility mech, else 0.
    qint16 MechMod() const;
    void SetMechMod(qint16 m);
    bool IsOmniMech() const { return f_.IsOmniMech; }
    bool IsLAM() const { return f_.IsLAM; }
    bool IsUtility() const { return f_.IsUtility; }
    bool Armless() const { return f_.Armless; }
    void SetArmless(bool v) { f_.Armless = v; }
    // Whether the design has a body (or armor) location at all: every one but the arms of
    // an armless design, whose grids are hidden and hold nothing but what the rules lay
    // there. Every way of placing an item (a drop, a move, automatic and selective
    // allocation, a spread) asks it.
    bool HasLocation(int location) const;
    bool LimitCrits() const { return f_.LimitCrits; }
    void SetLimitCrits(bool v) { f_.LimitCrits = v; }
    bool FractionalAccounting() const { return f_.FractionalAccounting; }
    void SetFractionalAccounting(bool v);

    // ---- Movement ----
    qint16 Walking() const { return f_.Walking; }
    void SetWalking(qint16 w);
    qint16 Running() const { return f_.Running; }
    qint16 Sprinting() const { return f_.Sprinting; }
    qint16 Jumping() const { return f_.Jumping; }
    void SetJumping(qint16 v);
    qint16 JumpJetType() const { return f_.JumpJetType; }
    void SetJumpJetType(qint16 v);

    // ---- Engine and internal components ----
    qint16 EngineType() const { return f_.EngineType; }
    void SetEngineType(qint16 v);
    qint16 GyroType() const { return f_.GyroType; }
    void SetGyroType(qint16 v);
    qint16 CockpitType() const { return f_.CockpitType; }
    void SetCockpitType(qint16 v);
    qint16 ISType() const { return f_.ISType; }
    void SetISType(qint16 v);
    qint16 ArmorType() const { return f_.ArmorType; }
    void SetArmorType(qint16 v);
    qint16 HSType() const { return f_.HSType; }
    void SetHSType(qint16 v);
    qint16 HSCount() const { return f_.HSCount; }
    void SetHSCount(qint16 v);
    qint16 TargSysType() const { return f_.TargSysType; }
    void SetTargSysType(qint16 v);
    qint16 ArtemisSRM() const { return f_.ArtemisSRM; }
    void SetArtemisSRM(qint16 v);
    qint16 ArtemisLRM() const { return f_.ArtemisLRM; }
    void SetArtemisLRM(qint16 v);
    bool MASC() const { return f_.MASC; }
    void SetMASC(bool v);
    bool TSM() const { return f_.TSM; }
    void SetTSM(bool v) { f_.TSM = v; }
    bool NullSigSys() const { return f_.NullSigSys; }
    void SetNullSigSys(bool v) { f_.NullSigSys = v; }
    bool Supercharger() const { return f_.Supercharger; }
    void SetSupercharger(bool v);
    qint16 SuperchargerLoc() const { return f_.SuperchargerLoc; }
    void SetSuperchargerLoc(qint16 v) { f_.SuperchargerLoc = v; }
    qint16 PhysicalType() const { return f_.PhysicalType; }
    void SetPhysicalType(qint16 v);
    bool LAPhysical() const { return f_.LAPhysical; }
    void SetLAPhysical(bool v);
    bool RAPhysical() const { return f_.RAPhysical; }
    void SetRAPhysical(bool v);
    bool LTTurret() const { return f_.LTTurret; }
    void SetLTTurret(bool v);
    bool RTTurret() const { return f_.RTTurret; }
    void SetRTTurret(bool v);
    bool HTurret() const { return f_.HTurret; }
    void SetHTurret(bool v);
    bool PatchworkHardend() const { return f_.PatchworkHardend; }
    void SetPatchworkHardend(bool v) { f_.PatchworkHardend = v; }

    // ---- Derived values (read only; written by the calculations) ----
    double TotalTonnage() const { return f_.TotalTonnage; }
    double FreeTonnage() const { return f_.FreeTonnage; }
    double EngineTonnage() const { return f_.EngineTonnage; }
    double CockpitTonnage() const { return f_.CockpitTonnage; }
    double TargSysTonnage() const { return f_.TargSysTonnage; }
    double WeaponTonnage() const { return f_.WeaponTonnage; }
    double ArmorTonnage() const { return f_.ArmorTonnage; }
    double ISTonnage() const { return f_.ISTonnage; }
    double JumpJetTonnage() const { return f_.JumpJetTonnage; }
    double GyroTonnage() const { return f_.GyroTonnage; }
    double HSTonnage() const { return f_.HSTonnage; }
    // The MASC tonnage as a whole number (a half to the even neighbour); the total adds
    // the unrounded field (Fields().MASCTonnage).
    qint16 MASCTonnage() const;
    double CASETonnage() const { return f_.CASETonnage; }
    double LAMTonnage() const { return f_.LAMTonnage; }
    double PhysicalTonnage() const { return f_.PhysicalTonnage; }
    double SuperchargerTonnage() const { return f_.SuperchargerTonnage; }
    double PodTonnage() const { return f_.PodTonnage; }
    double LTTurretTonnage() const { return f_.LTTurretTonnage; }
    double RTTurretTonnage() const { return f_.RTTurretTonnage; }
    double HTurretTonnage() const { return f_.HTurretTonnage; }
    double PowerAmpTonnage() const { return f_.PowerAmpTonnage; }
    qint16 EngineRating() const { return f_.EngineRating; }
    qint16 HSInEngine() const { return f_.HSInEngine; }
    qint16 TCSize() const { return f_.TCSize; }
    qint16 MASCSize() const { return f_.MASCSize; }
    qint16 PhysicalSize() const { return f_.PhysicalSize; }
    qint16 ArmorPoints() const { return f_.ArmorPoints; }
    qint16 ArmorFree() const { return f_.ArmorFree; }
    qint16 ArmoredSlots() const { return f_.ArmoredSlots; }
    qint32 ArtemisCost() const { return f_.ArtemisCost; }
    qint32 TotalCost() const { return f_.TotalCost; }
    qint16 BattleValue() const { return f_.BattleValue; }
    // The heat sink count of the locked base chassis (same as OmniBaseHSCount).
    qint16 BaseOmniHeatSinks() const { return f_.OmniBaseHSCount; }

    // ---- Weapon list ----
    // Adds an entry for the database item; returns its instance number through id.
    void AddWeapon(qint16 weaponDbIndex, bool recalculate, qint16& id);
    void RemoveWeapon(qint16 id);
    void AlterWeapon(qint16 id, qint16 location, qint16 startSlot, bool allocate);
    // Number of used entries.
    qint16 WeaponCount() const;
    // A copy of the n-th used entry (from 1); none past the end.
    std::optional<MountedWeapon> NthWeapon(qint16 n) const;
    // A copy of the entry with that instance number; none when there is no such entry.
    std::optional<MountedWeapon> WeaponByInstance(qint16 id) const;
    // The weapon with that instance number in a stored OmniMech configuration; none when the
    // configuration lacks it (an unknown configuration throws std::out_of_range).
    std::optional<MountedWeapon> OmniConfigWeapon(qint16 id, const QString& configuration) const;
    // Writes the weapon over the entry with its instance number (nothing when there is none).
    void ReplaceWeapon(const MountedWeapon& weapon);
    // Writes the weapon over the entry with the given instance number.
    void ReplaceWeapon(qint16 id, const MountedWeapon& weapon);
    void AdjustAmmoLoad(qint16 id, qint16 shots);
    // Drops the free entries (one free entry stays when nothing is left).
    void CompactWeaponList();
    // Older mech files stored one item under index 116; it is 115 now.
    static void ConvertOldItemIndex(qint16& weaponDbIndex);
    // Extra weapon definitions for the mech file: there are none.
    qint16 TGetExtraWeaponRecords(std::vector<qint16>& indexes, std::vector<WeaponRecord>& records) const;
    // The whole list, free entries included (read only).
    const std::vector<MountedWeapon>& Weapons() const { return f_.Weapons; }

    // ---- Armor, damage, CASE and actuators ----
    qint16 GetArmor(qint16 location) const;
    void SetArmor(qint16 location, qint16 points);
    qint16 GetRearArmorForFront(qint16 location) const;
    qint16 GetCASE(qint16 location) const;
    void SetCase(qint16 location, qint16 caseType);
    bool GetLAActuator(qint16 actuator) const;
    bool GetRAActuator(qint16 actuator) const;
    void SetLAActuator(qint16 actuator, bool present);
    void SetRAActuator(qint16 actuator, bool present);
    qint16 GetArmorDamage(qint16 location) const;
    qint16 GetPermArmorDamage(qint16 location) const;
    void SetArmorDamage(qint16 location, qint16 points);
    void SetPermArmorDamage(qint16 location, qint16 points);
    qint16 GetIntDamage(qint16 location) const;
    qint16 GetPermIntDamage(qint16 location) const;
    void SetInternalDamage(qint16 location, qint16 points);
    void SetPermInternalDamage(qint16 location, qint16 points);
    bool IsLocDestroyed(qint16 location) const;
    void SetDestroyLocStatus(qint16 location, bool destroyed);

    // ---- Armor tonnage and patchwork armor ----
    void CalcArmor();
    qint16 GetPatchworkArmorType(qint16 location) const;
    void SetPatchworkArmorType(qint16 location, qint16 armorType);
    qint32 PatchworkArmorCost() const;

    // ---- History texts and weapon manufacturers ----
    QString GetHistoryData(qint16 index) const;
    void SetHistoryData(qint16 index, const QString& text);
    const HistoryRecord& History() const { return f_.History; }
    void BuildHistoryWeaponData(std::vector<qint16>& indexes, std::vector<qint16>& counts,
                                std::vector<QString>& manufacturers) const;
    void ChangeWeaponManufacturer(qint16 weaponDbIndex, const QString& manufacturer, bool allConfigurations);
    // Manufacturer of the list entry at that position (from 0, free entries counted).
    QString GetWeaponManufacturer(qint16 entryIndex) const;

    // ---- Design queries ----
    bool IsLowtech() const;
    bool ValidAmmo() const;
    bool THasSpecialItem(qint16 kind) const;

    // ---- Tonnages ----
    void ReCalcAllTonnages();
    void CalcTotalTonnage();
    void CalcTurretTonnage();
    // The slots one physical weapon takes in each arm that carries it, from its type and the
    // design's tonnage; the weight is left as it is. It runs wherever the design's physical
    // weapon becomes known: with every change of type, arm or tonnage (through the physical
    // weapon's tonnage), a configuration switch, and a design read from a file, which keeps
    // the weapon's tonnage but not its size.
    void CalcPhysicalSize();
    // The targeting-computer size CalcTCTonnage would store now; stores nothing.
    qint16 DetermineTCSize() const;
    // Stores the armored slot counts (those that add weight, then all), then the armored
    // component tonnage.
    void ArmoredSlotData(qint16 armoredSlotsForTonnage, qint16 armoredSlots);
    // Artemis tonnage and price (the cost calculation runs it before reading ArtemisCost).
    void CalcArtemisTonnage();

    // ---- Heat ----
    qint16 HeatDissipation() const;
    qint16 MovementHeat() const;
    // The heat of every weapon fired once; with applyOptions as the Ultra, Streak and rotary
    // preferences count it.
    qint16 SumWeaponHeat(bool applyOptions) const;
    // The same, kept in the record (and the live configuration's entry) when store is set.
    void CalcWeaponHeat(bool store, bool applyOptions, qint16& heat);
    // Movement heat + the stored weapon heat; keeps the sum in the record.
    qint16 MaxHeat();
    qint16 WeaponHeat() const { return f_.WeaponHeat; }
    qint16 GetOmniWeaponHeat(qint16 configId) const;
    // Heat sinks placed in destroyed locations.
    qint16 HSDestroyed() const;

    // ---- OmniMech state (read accessors; the configuration operations come later) ----
    bool OmniBaseLocked() const { return f_.OmniBaseLocked; }
    qint16 OmniBaseHSCount() const { return f_.OmniBaseHSCount; }
    qint16 OmniBaseJumping() const { return f_.OmniBaseJumping; }
    qint16 OmniBasePhysicalType() const { return f_.OmniBasePhysicalType; }
    bool OmniBaseLAPhysical() const { return f_.OmniBaseLAPhysical; }
    bool OmniBaseRAPhysical() const { return f_.OmniBaseRAPhysical; }
    qint16 OmniBaseTargSysType() const { return f_.OmniBaseTargSysType; }
    bool OmniBaseArtemisLRM() const { return f_.OmniBaseArtemisLRM != ArtemisNone; }
    bool OmniBaseArtemisSRM() const { return f_.OmniBaseArtemisSRM != ArtemisNone; }
    qint16 OmniBaseGetCase(qint16 location) const;
    const QString& CurrentConfig() const { return f_.CurrentConfig; }
    qint16 CurrentConfigID() const;
    qint16 GetOmniConfigIDFromName(const QString& name) const;
    QString GetOmniConfigName(qint16 configId) const;
    qint16 OmniConfigCount() const;
    qint16 GetOmniHS(qint16 configId) const;
    qint16 GetOmniJJ(qint16 configId) const;
    qint16 GetOmniPhysicalType(qint16 configId) const;
    bool GetOmniLAPhysical(qint16 configId) const;
    bool GetOmniRAPhysical(qint16 configId) const;
    qint16 GetOmniTargSysType(qint16 configId) const;
    qint16 GetOmniArtemisLRM(qint16 configId) const;
    qint16 GetOmniArtemisSRM(qint16 configId) const;
    qint16 GetOmniBV(qint16 configId) const;
    qint32 GetOmniCost(qint16 configId) const;

    // ---- Battle Value (calculated in valuation/MechValuation.h) ----
    // The unrounded total (without the cockpit factor) and the two halves of the last
    // Battle Value calculation.
    double UnroundedBV() const { return f_.UnroundedBV; }
    double DefensiveBV() const { return f_.DefensiveBV; }
    double OffensiveBV() const { return f_.OffensiveBV; }

    // ---- OmniMech configurations (design/MechOmni*.cpp) ----
    // Locks the base chassis from the design and its slots (locking every active slot but
    // structure and armor in the stored base layout); true.
    bool LockBaseOmni();
    void SetInitialOmniConfig(const QString& name);
    // Appends a configuration built from the locked base chassis; false (nothing changed)
    // before the chassis is locked, for an empty name or a name already present in any case.
    bool AddNewVariant(const QString& name);
    // Removes the configuration of exactly that name; false when there is none.
    bool DeleteOmniConfig(const QString& name);
    // Makes the named configuration live, after storing the live one when store is set.
    // False, with nothing changed, for a name the design does not have and when the store of
    // the live configuration fails. A window that shows the design is shown the switched
    // values (MechWindow::ShowOmniControlValues); a design without one switches on its own.
    // A locked OmniMech is never armless (the open gives such a file its arms back), so a
    // configuration's arms are laid as it stores them.
    bool ChangeOmniConfig(const QString& name, bool store);
    // Stores the live configuration under CurrentConfig; a failure is reported (shown and
    // logged) and answered false, so that a save can stop.
    bool SaveCurrentConfig();
    // Whether any stored configuration carries the weapon (the live one as last stored).
    bool TOmniWeaponPresent(qint16 weaponDbIndex) const;
    // The number of the live configuration whose Battle Value, cost and heat entries the
    // calculations write (a locked OmniMech whose CurrentConfig is a stored name), or nothing.
    std::optional<qint16> LiveOmniConfigID() const;
    // The number of the configuration of that name (without regard to case), or nothing
    // when the design has no such configuration.
    std::optional<qint16> FindOmniConfig(const QString& name) const;
    // The stored weapons of a configuration (the object itself).
    std::shared_ptr<OmniWeaponStorage> GetOmniWeaponStorage(qint16 configId) const;

    // ---- Slot queries ----
    // The first body location (0-7) whose slots hold an item of the code, or -1 when none
    // does.
    qint16 FirstLocationHolding(const QString& code) const;
    // The first body location whose slots hold the targeting computer, or -1.
    qint16 FindTC() const;

private:
    // Chassis tonnages.
    void CalcEngineRating();
    void CalcEngineTonnage();
    void CalcSuperchargerTonnage();
    void CalcGyroTonnage();
    void CalcHSInEngine();
    void CalcHSTonnage();
    void CalcCockpitTonnage();
    void CalcISTonnage();
    void CalcJumpJetTonnage();
    void CalcMASCTonnage();
    void CalcLAMTonnage();
    void CalcPhysicalTonnage();
    // Equipment tonnages.
    void CalcWeaponTonnage();
    void CalcTargSysTonnage();
    void CalcTCTonnage();
    double TCTonnageFor() const;
    void CalcPowerAmpTonnage();
    void CalcCASETonnage();
    void CalcArmoredCompTonnage();
    // The recomputations after a weapon-list change.
    void RecalcAfterWeaponChange();
    // Armor: the points of each armor type over all locations (index = type).
    std::vector<int> GetPatchworkArmorTotals() const;
    double ArmorTonsFor(int points, qint16 armorType) const;
    // Sets the manufacturer of the matching weapons of every stored configuration.
    void ChangeStoredWeaponManufacturer(qint16 weaponDbIndex, const QString& manufacturer);
    // Queries.
    bool TFindWeaponType(qint16 weaponDbIndex) const;
    // Index of the first used entry with that instance number, or -1.
    int FindEntry(qint16 id) const;

    // OmniMech configurations: the check that every storage object of a name exists, and
    // the stored form of the used entries of a weapon list filed into a weapon store.
    bool HasStoredConfig(const QString& name) const;
    static void StoreWeapons(const std::vector<MountedWeapon>& list, OmniWeaponStorage& into);

    MechFields f_;
    std::array<LocationSlots, kCritLocationCount> slots_;
    MechWindow* parentWindow_ = nullptr;
    std::shared_ptr<BVDataStore> bvData_;
};
