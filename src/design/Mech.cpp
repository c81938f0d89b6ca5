// Construction, the attribute write accessors with their recomputations, and the
// OmniMech read accessors.

#include "design/Mech.h"

#include <stdexcept>

#include "common/AppPaths.h"
#include "common/TextHelpers.h"
#include "design/MechMath.h"
#include "rules/ConstructionTables.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"

namespace {

// Builds a location with as many slots as LocationSlots::SlotCountOf gives for it, so every slot
// starts empty at the location's full size.
LocationSlots NewFullLocation(int location) { return LocationSlots(location, LocationSlots::SlotCountOf(location)); }

}  // namespace

// Each location is built in place with its full slot count (not built empty and replaced).
Mech::Mech()
    : slots_{NewFullLocation(0), NewFullLocation(1), NewFullLocation(2), NewFullLocation(3),
             NewFullLocation(4), NewFullLocation(5), NewFullLocation(6), NewFullLocation(7)} {
    // Ties the eight initializers above to the array size: a change of kCritLocationCount fails to
    // compile until the initializer list matches it.
    static_assert(kCritLocationCount == 8, "one initializer per body location");
}

// Defaulted here rather than in the header, next to the other out-of-line members.
Mech::~Mech() = default;

// ---- Critical slots ----

LocationSlots& Mech::Slots(int location) {
    // The bounds check turns a bad location into std::out_of_range instead of an access past the
    // array; the const overload below keeps the same rule.
    if (location < 0 || location >= kCritLocationCount)
        throw std::out_of_range("Slots: body location outside 0-7");
    return slots_[size_t(location)];
}

const LocationSlots& Mech::Slots(int location) const {
    if (location < 0 || location >= kCritLocationCount)
        throw std::out_of_range("Slots: body location outside 0-7");
    return slots_[size_t(location)];
}

// Scans locations 0 to 7 in order and returns the lowest one holding the code, so an item present
// in several locations reports only the first.
qint16 Mech::FirstLocationHolding(const QString& code) const {
    for (qint16 location = 0; location < kCritLocationCount; ++location)
        if (Slots(location).ItemExists(code)) return location;
    return -1;
}

qint16 Mech::FindTC() const { return FirstLocationHolding(kCodeTargetingComputer); }

// Restores each location to its full slot count, the same state the constructor builds.
void Mech::ResetSlots() {
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        slots_[size_t(loc)].ResetTo(LocationSlots::SlotCountOf(loc));
}

// ---- Chassis ----

void Mech::SetTonnage(qint16 v) {
    // The tonnage is stored first because every recomputation below reads it; the engine rating is
    // recomputed before the engine tonnage, the same order SetWalking and SetEngineType use.
    f_.Tonnage = v;
    CalcPhysicalTonnage();
    CalcLAMTonnage();
    CalcJumpJetTonnage();
    CalcMASCTonnage();
    CalcISTonnage();
    CalcEngineRating();
    CalcEngineTonnage();
}

// CASE tonnage depends on both tech base and tech level, so this setter and SetTechLevel both
// rerun it.
void Mech::SetTechBase(qint16 v) {
    f_.TechBase = v;
    CalcCASETonnage();
}

void Mech::SetTechLevel(qint16 v) {
    f_.TechLevel = v;
    CalcCASETonnage();
}

void Mech::SetMechMoveType(qint16 v) {
    f_.MechMoveType = v;
    CalcLAMTonnage();
}

// When more than one flag is set, OmniMech wins over land-air, and land-air over utility.
qint16 Mech::MechMod() const {
    if (f_.IsOmniMech) return ModOmniMech;
    if (f_.IsLAM) return ModLandAirMech;
    if (f_.IsUtility) return ModUtilityMech;
    return ModNone;
}

// Clears the old kind's flag with its recomputation, then sets the new one. For example, land-air
// to utility clears IsLAM and reruns CalcLAMTonnage, then sets IsUtility and reruns CalcISTonnage.
// The OmniMech flag has no recomputation. A value that matches no case only clears the old flag.
void Mech::SetMechMod(qint16 m) {
    const qint16 old = MechMod();
    if (old == m) return;
    switch (old) {
        case ModLandAirMech:
            f_.IsLAM = false;
            CalcLAMTonnage();
            break;
        case ModOmniMech:
            f_.IsOmniMech = false;
            break;
        case ModUtilityMech:
            f_.IsUtility = false;
            CalcISTonnage();
            break;
        default:
            break;
    }
    switch (m) {
        case ModLandAirMech:
            f_.IsLAM = true;
            CalcLAMTonnage();
            break;
        case ModOmniMech:
            f_.IsOmniMech = true;
            break;
        case ModUtilityMech:
            f_.IsUtility = true;
            CalcISTonnage();
            break;
        default:
            break;
    }
}

// Returns early on an unchanged value, which skips eight recomputations. Otherwise it reruns every
// tonnage that the fractional setting takes part in.
void Mech::SetFractionalAccounting(bool v) {
    if (f_.FractionalAccounting == v) return;
    f_.FractionalAccounting = v;
    CalcWeaponTonnage();
    CalcEngineTonnage();
    CalcMASCTonnage();
    CalcGyroTonnage();
    CalcArmor();
    CalcPhysicalTonnage();
    CalcISTonnage();
    CalcLAMTonnage();
}

// ---- Movement ----

void Mech::SetWalking(qint16 w) {
    // Running comes from gGetRunningSpeed and sprinting is twice walking, multiplied as a 64-bit
    // value before narrowing. For example, walking 5 gives sprinting 10.
    f_.Walking = w;
    f_.Running = mechmath::ToInt16(gGetRunningSpeed(w, false));
    f_.Sprinting = mechmath::ToInt16(2LL * w);
    CalcEngineRating();
    CalcEngineTonnage();
    CalcMASCTonnage();
}

void Mech::SetJumping(qint16 v) {
    f_.Jumping = v;
    CalcJumpJetTonnage();
}

void Mech::SetJumpJetType(qint16 v) {
    f_.JumpJetType = v;
    CalcJumpJetTonnage();
}

// ---- Engine and internal components ----

void Mech::SetEngineType(qint16 v) {
    // The engine type feeds the rating and its tonnage, the heat sink tonnage, the count of heat
    // sinks held in the engine, and the power amplifier tonnage.
    f_.EngineType = v;
    CalcEngineRating();
    CalcEngineTonnage();
    CalcHSTonnage();
    CalcHSInEngine();
    CalcPowerAmpTonnage();
}

void Mech::SetGyroType(qint16 v) {
    f_.GyroType = v;
    CalcGyroTonnage();
}

void Mech::SetCockpitType(qint16 v) {
    f_.CockpitType = v;
    CalcCockpitTonnage();
}

void Mech::SetISType(qint16 v) {
    f_.ISType = v;
    CalcISTonnage();
}

void Mech::SetArmorType(qint16 v) {
    f_.ArmorType = v;
    CalcArmor();
}

void Mech::SetHSType(qint16 v) {
    f_.HSType = v;
    CalcHSTonnage();
}

// The in-engine count is recomputed before the heat sink tonnage here, which is the reverse of the
// order in SetEngineType.
void Mech::SetHSCount(qint16 v) {
    f_.HSCount = v;
    CalcHSInEngine();
    CalcHSTonnage();
}

void Mech::SetTargSysType(qint16 v) {
    f_.TargSysType = v;
    CalcTargSysTonnage();
}

void Mech::SetArtemisSRM(qint16 v) {
    f_.ArtemisSRM = v;
    CalcArtemisTonnage();
}

void Mech::SetArtemisLRM(qint16 v) {
    f_.ArtemisLRM = v;
    CalcArtemisTonnage();
}

void Mech::SetMASC(bool v) {
    f_.MASC = v;
    CalcMASCTonnage();
}

void Mech::SetSupercharger(bool v) {
    f_.Supercharger = v;
    CalcSuperchargerTonnage();
}

void Mech::SetPhysicalType(qint16 v) {
    f_.PhysicalType = v;
    CalcPhysicalTonnage();
}

void Mech::SetLAPhysical(bool v) {
    f_.LAPhysical = v;
    CalcPhysicalTonnage();
}

void Mech::SetRAPhysical(bool v) {
    f_.RAPhysical = v;
    CalcPhysicalTonnage();
}

void Mech::SetLTTurret(bool v) {
    f_.LTTurret = v;
    CalcTurretTonnage();
}

void Mech::SetRTTurret(bool v) {
    f_.RTTurret = v;
    CalcTurretTonnage();
}

void Mech::SetHTurret(bool v) {
    f_.HTurret = v;
    CalcTurretTonnage();
}

// A design with no file name yet gets the program folder; otherwise the folder is taken from the
// saved file's path.
QString Mech::SaveFilePath() const {
    if (f_.SaveFilename.isEmpty()) return AppPaths::programFolder();
    return zGetPathFromFile(f_.SaveFilename);
}

qint16 Mech::MASCTonnage() const { return mechmath::ConvertToInt16(f_.MASCTonnage); }

// ---- OmniMech read accessors ----

bool Mech::HasLocation(int location) const { return !(f_.Armless && gIsArmLocation(location)); }

// Read through at(), so the index is bounds-checked.
qint16 Mech::OmniBaseGetCase(qint16 location) const { return f_.OmniBaseCASE.at(location); }

// Compares names exactly, case included. When nothing matches it answers 0, the same as the first
// configuration; LiveOmniConfigID and FindOmniConfig answer nothing instead.
qint16 Mech::CurrentConfigID() const {
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
        if (f_.ConfigNames[i] == f_.CurrentConfig) return static_cast<qint16>(i);
    }
    return 0;
}

// Lowercases both sides, so "Prime" and "prime" find the same entry; a miss also gives 0.
qint16 Mech::GetOmniConfigIDFromName(const QString& name) const {
    const QString wanted = name.toLower();
    for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
        if (f_.ConfigNames[i].toLower() == wanted) return static_cast<qint16>(i);
    }
    return 0;
}

QString Mech::GetOmniConfigName(qint16 configId) const { return f_.ConfigNames.at(configId); }

// A list whose first name is empty counts as no configurations at all, even when later names
// exist.
qint16 Mech::OmniConfigCount() const {
    if (f_.ConfigNames.empty() || f_.ConfigNames.front().isEmpty()) return 0;
    return static_cast<qint16>(f_.ConfigNames.size());
}

// These per-configuration reads all index through at(), so a configId outside the stored entries
// is bounds-checked rather than read past the end.
qint16 Mech::GetOmniHS(qint16 configId) const { return f_.ConfigHSCount.at(configId); }
qint16 Mech::GetOmniJJ(qint16 configId) const { return f_.ConfigJumping.at(configId); }
qint16 Mech::GetOmniPhysicalType(qint16 configId) const { return f_.ConfigPhysicalType.at(configId); }
bool Mech::GetOmniLAPhysical(qint16 configId) const { return f_.ConfigLAPhysical.at(configId); }
bool Mech::GetOmniRAPhysical(qint16 configId) const { return f_.ConfigRAPhysical.at(configId); }
qint16 Mech::GetOmniTargSysType(qint16 configId) const { return f_.ConfigTargSysType.at(configId); }
qint16 Mech::GetOmniArtemisLRM(qint16 configId) const { return f_.ConfigArtemisLRM.at(configId); }
qint16 Mech::GetOmniArtemisSRM(qint16 configId) const { return f_.ConfigArtemisSRM.at(configId); }
qint16 Mech::GetOmniBV(qint16 configId) const { return f_.ConfigBV.at(configId); }
qint32 Mech::GetOmniCost(qint16 configId) const { return f_.ConfigCost.at(configId); }
qint16 Mech::GetOmniWeaponHeat(qint16 configId) const { return f_.ConfigWeaponHeat.at(configId); }
