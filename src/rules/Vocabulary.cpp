/*
 * Implements the vocabulary's name and index functions. Each attribute has one fixed array of
 * Latin-1 texts, and a text's position in its array is the attribute number it names. Name
 * functions read a position through NameAt, which gives the empty text outside the array. Index
 * functions search with FindName and then either fall back to 0 or give std::nullopt. Location
 * texts pass through LocationText, which prefers a quad form where one exists. The only side
 * effect is the message gGetWeaponTypeName shows through Services() for a bad weapon type.
 */
#include "rules/Vocabulary.h"

#include <array>

#include "common/UiServices.h"

namespace {

// Each table's length is the matching count constant of the header, so a table's positions are
// exactly the numbers of its enumeration.
template <std::size_t N>
using NameTable = std::array<const char*, N>;

// The template parameter lets one helper serve every table size, while the bounds test still uses
// that table's own length.
template <std::size_t N>
QString NameAt(const NameTable<N>& table, qint16 value) {
    // The negative test comes first, so a negative qint16 is rejected before the cast to an
    // unsigned size. For example, with the four gyro names, 3 gives "Extra-Light" and both 4 and
    // -1 give the empty text.
    if (value < 0 || std::size_t(value) >= N) return QString();
    return QString::fromLatin1(table[std::size_t(value)]);
}

// Position of the text in the table, or -1.
template <std::size_t N>
int FindName(const NameTable<N>& table, const QString& name) {
    // A linear search with exact, case-sensitive comparison; the first matching position wins.
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(table[i])) return int(i);
    return -1;
}

// Used by the index functions that treat an unknown text as 0.
template <std::size_t N>
qint16 IndexOrZero(const NameTable<N>& table, const QString& name) {
    const int i = FindName(table, name);
    // Since 0 is also the first entry's number, the result alone cannot tell a match from a miss.
    // For example, gGetEngineIdx("Fusion XL") gives 1, while both "Fusion" and "fusion xl" give 0.
    return qint16(i < 0 ? 0 : i);
}

// Display names, in TechBaseId order.
constexpr NameTable<TechBaseCount> kTechBaseNames = {"Inner Sphere", "Clan", "Inner Sphere 'C'",
                                                     "Mixed (IS Chassis)", "Mixed (Clan Chassis)"};

constexpr NameTable<MoveTypeCount> kMoveTypeNames = {"Biped", "Quad"};

constexpr NameTable<MechModCount> kMechModNames = {"No mods", "Land-Air Mech", "Omni-Mech", "Utility Mech"};

// Display names for the engine combo; kEngineItemNames below holds the slot texts at the same
// positions.
constexpr NameTable<EngineTypeCount> kEngineNames = {"Fusion",
                                                     "Fusion XL",
                                                     "Fusion XXL",
                                                     "Large Fusion",
                                                     "Large Fusion XL",
                                                     "Large Fusion XXL",
                                                     "Compact",
                                                     "(C) Fusion XL",
                                                     "(C) Fusion XXL",
                                                     "(C) Large Fusion XL",
                                                     "(C) Large Fusion XXL",
                                                     "ICE",
                                                     "Large ICE",
                                                     "Light"};

// Slot names, indexed like kEngineNames; gGetEngineIdx searches only the display names.
constexpr NameTable<EngineTypeCount> kEngineItemNames = {
    "Engine",           "XL Engine",           "XXL Engine",           "Large Engine",
    "Large XL Engine",  "Large XXL Engine",    "Compact Engine",       "(C) XL Engine",
    "(C) XXL Engine",   "(C) Large XL Engine", "(C) Large XXL Engine", "ICE Engine",
    "Large ICE Engine", "Light Engine"};

// The display names are searched by gGetGyroIdx; the slot names are only read by gGetGyroItemName.
constexpr NameTable<GyroTypeCount> kGyroNames = {"Standard", "Compact", "Heavy-Duty", "Extra-Light"};
constexpr NameTable<GyroTypeCount> kGyroItemNames = {"Gyro", "Compact Gyro", "Heavy-Duty Gyro", "XL Gyro"};

constexpr NameTable<CockpitTypeCount> kCockpitNames = {"Standard", "Command Console", "Small",
                                                       "Torso-Mounted", "Enhanced Imaging"};

// gGetStructureIdx searches these display names after its own checks for the two slot names
// "Composite Structure" and "Reinforced Structure".
constexpr NameTable<StructureTypeCount> kStructureNames = {"Standard", "EndoSteel", "Composite", "Reinforced",
                                                           "(C) EndoSteel"};
// The slot name of the Clan structure writes "Endosteel" with a small s.
constexpr NameTable<StructureTypeCount> kStructureItemNames = {"Standard", "EndoSteel", "Composite Structure",
                                                               "Reinforced Structure", "(C) Endosteel"};

// Display names; position 7 is the patchwork choice, whose per-location types live in the design's
// patchwork array.
constexpr NameTable<ArmorTypeCount> kArmorNames = {
    "Standard",         "Ferro-Fibrous", "Light Ferro-Fibrous", "Heavy Ferro-Fibrous", "Reactive",
    "Laser Reflective", "Hardened",      "Patchwork",           "(C) Ferro-Fibrous",   "Stealth"};
constexpr NameTable<ArmorTypeCount> kArmorItemNames = {"Standard Armor",
                                                       "Ferro-Fibrous Armor",
                                                       "Light Ferro-Fibrous Armor",
                                                       "Heavy Ferro-Fibrous Armor",
                                                       "Reactive Armor",
                                                       "Laser Reflective Armor",
                                                       "Hardened Armor",
                                                       "Patchwork Armor",
                                                       "(C) Ferro-Fibrous Armor",
                                                       "Stealth Armor"};

// gGetHeatSinkIdx searches this table and, failing that, kHeatSinkItemNames, so "Compact (2)" and
// "2 Compact Heat Sinks" both give 2.
constexpr NameTable<HeatSinkTypeCount> kHeatSinkNames = {"Single", "Double", "Compact (2)", "Laser",
                                                         "(C) Double"};
constexpr NameTable<HeatSinkTypeCount> kHeatSinkItemNames = {
    "Heat Sink", "Double Heat Sink", "2 Compact Heat Sinks", "Laser Heat Sink", "(C) Double Heat Sink"};

constexpr NameTable<JumpJetTypeCount> kJumpJetNames = {"Standard", "Improved", "Jump Pack",
                                                       "Mechanical Boosters"};
constexpr NameTable<JumpJetTypeCount> kJumpJetItemNames = {
    "Jump Jet", "Improved Jump Jet", "Battlemech Jump Pack", "Mechanical Jump Boosters"};

constexpr NameTable<TargSysTypeCount> kTargSysNames = {"Standard",
                                                       "Long-Range Targeting",
                                                       "Short-Range Targeting",
                                                       "Variable-Range Targeting",
                                                       "Anti-Aircraft Targeting",
                                                       "Multi-Trac Targeting",
                                                       "Multi-Trac II",
                                                       "Targeting Computer",
                                                       "(C) Targeting Computer"};

// The short text "CASE" is produced by gGetCASEName and never stored here, so gGetCASEIdx maps it
// to 0.
constexpr NameTable<CASETypeCount> kCASENames = {"No CASE", "Standard CASE", "CASE II"};

constexpr NameTable<ArtemisTypeCount> kArtemisNames = {"No Artemis", "Artemis IV FCS", "Artemis V FCS"};

constexpr NameTable<PhysicalTypeCount> kPhysicalNames = {"None", "Hatchet", "Mace", "Claw", "Sword"};

// gGetWeaponTypeName reads this table only after its own range test, so a bad value gets a message
// instead of a silent empty text.
constexpr NameTable<WeaponTypeCount> kWeaponTypeNames = {"Energy",    "Ballistic",  "Missile",
                                                         "Equipment", "Ammunition", "Artillery"};

constexpr NameTable<ActuatorCount> kArmActuatorNames = {"Shoulder", "Upper Arm", "Lower Arm", "Hand"};
constexpr NameTable<ActuatorCount> kArmActuatorItemNames = {"Shoulder", "Upper Arm Actuator",
                                                            "Lower Arm Actuator", "Hand Actuator"};
constexpr NameTable<ActuatorCount> kLegActuatorNames = {"Hip", "Upper Leg", "Lower Leg", "Foot"};
constexpr NameTable<ActuatorCount> kLegActuatorItemNames = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator",
                                                            "Foot Actuator"};

// Bare file names, indexed like the first eight history texts of a design.
constexpr NameTable<HistoryFileCount> kHistoryFileNames = {"manufact.dat", "location.dat", "engines.dat",
                                                           "armor.dat",    "chassis.dat",  "comsys.dat",
                                                           "jumpjet.dat",  "targsys.dat"};

// Indexed by BodyLocation 0-10, with the rear torsos at 8-10.
constexpr NameTable<kArmorLocationCount> kLocationNames = {
    "Left Arm",     "Left Torso", "Left Leg",        "Right Leg",        "Right Torso",      "Right Arm",
    "Center Torso", "Head",       "Left Torso Rear", "Right Torso Rear", "Center Torso Rear"};
// Codes at the same positions as kLocationNames.
constexpr NameTable<kArmorLocationCount> kLocationCodes = {"LA", "LT", "LL",    "RL",    "RT",   "RA",
                                                         "CT", "H",  "LT(r)", "RT(r)", "CT(r)"};
// Quad forms; nullptr where the quad uses the plain form.
constexpr NameTable<kArmorLocationCount> kQuadLocationNames = {
    "Front Left Leg", nullptr, "Rear Left Leg", "Rear Right Leg", nullptr, "Front Right Leg",
    nullptr,          nullptr, nullptr,         nullptr,          nullptr};
// The null entries must sit at the same positions as in kQuadLocationNames, because
// gGetLocationIdx tests only the name table's entry before reading the code.
constexpr NameTable<kArmorLocationCount> kQuadLocationCodes = {
    "FLL", nullptr, "RLL", "RRL", nullptr, "FRL", nullptr, nullptr, nullptr, nullptr, nullptr};

// Shared by gGetLocationName and gGetLocationCode, which pass a plain table and its quad twin.
QString LocationText(const NameTable<kArmorLocationCount>& plain, const NameTable<kArmorLocationCount>& quad,
                     qint16 location, qint16 moveType) {
    // The range test keeps both table reads in bounds.
    if (location < 0 || location >= kArmorLocationCount) return QString();
    // The quad form is used only when the move type equals 1 exactly and the quad table has an
    // entry. For example, location 2 on a quad gives "Rear Left Leg", location 1 on a quad falls
    // through to "Left Torso", and location 11 gives the empty text.
    if (moveType == MoveQuad && quad[location]) return QString::fromLatin1(quad[location]);
    return QString::fromLatin1(plain[location]);
}

}  // namespace

// Each of these forwards to NameAt on its own table, so any value outside the table gives the
// empty text.
QString gGetTechBaseName(qint16 techBase) { return NameAt(kTechBaseNames, techBase); }
QString gGetMoveTypeName(qint16 moveType) { return NameAt(kMoveTypeNames, moveType); }
QString gGetMechModName(qint16 mechMod) { return NameAt(kMechModNames, mechMod); }
QString gGetEngineName(qint16 engineType) { return NameAt(kEngineNames, engineType); }
QString gGetEngineItemName(qint16 engineType) { return NameAt(kEngineItemNames, engineType); }
QString gGetGyroName(qint16 gyroType) { return NameAt(kGyroNames, gyroType); }
QString gGetGyroItemName(qint16 gyroType) { return NameAt(kGyroItemNames, gyroType); }
QString gGetCockpitName(qint16 cockpitType) { return NameAt(kCockpitNames, cockpitType); }
QString gGetStructureName(qint16 structureType) { return NameAt(kStructureNames, structureType); }
QString gGetStructureItemName(qint16 structureType) { return NameAt(kStructureItemNames, structureType); }
QString gGetArmorName(qint16 armorType) { return NameAt(kArmorNames, armorType); }
QString gGetArmorItemName(qint16 armorType) { return NameAt(kArmorItemNames, armorType); }
QString gGetHeatSinkName(qint16 hsType) { return NameAt(kHeatSinkNames, hsType); }
QString gGetHeatSinkItemName(qint16 hsType) { return NameAt(kHeatSinkItemNames, hsType); }
QString gGetJumpJetTypeName(qint16 jumpJetType) { return NameAt(kJumpJetNames, jumpJetType); }
QString gGetJumpJetItemName(qint16 jumpJetType) { return NameAt(kJumpJetItemNames, jumpJetType); }
QString gGetTargSysName(qint16 targSysType) { return NameAt(kTargSysNames, targSysType); }
QString gGetArtemisName(qint16 artemisType) { return NameAt(kArtemisNames, artemisType); }
QString gGetPhysicalName(qint16 physicalType) { return NameAt(kPhysicalNames, physicalType); }
QString gGetHistoryFileName(qint16 historyField) { return NameAt(kHistoryFileNames, historyField); }

// Only the standard CASE has a short form; with the flag, CASE II still gives "CASE II".
QString gGetCASEName(qint16 caseType, bool shortForm) {
    // The short text comes before the table lookup, so it never needs a table entry.
    if (shortForm && caseType == CASEStandard) return QStringLiteral("CASE");
    return NameAt(kCASENames, caseType);
}

QString gGetActuatorName(qint16 actuator, bool leg) {
    // Both tables are NameTable<ActuatorCount>, which lets the conditional choose between them as
    // one type.
    return NameAt(leg ? kLegActuatorNames : kArmActuatorNames, actuator);
}

QString gGetActuatorItemName(qint16 actuator, bool leg) {
    return NameAt(leg ? kLegActuatorItemNames : kArmActuatorItemNames, actuator);
}

QString gGetLocationName(qint16 location, qint16 moveType) {
    return LocationText(kLocationNames, kQuadLocationNames, location, moveType);
}

// Only the three rear torso locations are remapped.
qint16 gGetFrontLocation(qint16 location) {
    switch (location) {
        case LocLeftTorsoRear:
            return LocLeftTorso;
        case LocRightTorsoRear:
            return LocRightTorso;
        case LocCenterTorsoRear:
            return LocCenterTorso;
        default:
            // Every other value passes through unchanged, including numbers outside 0-10.
            return location;
    }
}

QString gGetLocationCode(qint16 location, qint16 moveType) {
    return LocationText(kLocationCodes, kQuadLocationCodes, location, moveType);
}

QString gGetWeaponTypeName(qint16 weaponType) {
    // The explicit range test is what separates a reported error from NameAt's silent empty text.
    if (weaponType >= 0 && weaponType < WeaponTypeCount) return NameAt(kWeaponTypeNames, weaponType);
    Services().message(QStringLiteral("Bad index (%1) passed to gGetWeaponTypeName.").arg(weaponType),
                       QStringLiteral("Bad index passed"), MsgButtons::Ok, MsgIcon::Critical);
    return QString();
}

qint16 gGetMechModIdx(const QString& name) { return IndexOrZero(kMechModNames, name); }
qint16 gGetEngineIdx(const QString& name) { return IndexOrZero(kEngineNames, name); }
qint16 gGetCockpitIdx(const QString& name) { return IndexOrZero(kCockpitNames, name); }

qint16 gGetStructureIdx(const QString& name) {
    // The slot names are tested first because they are not in kStructureNames. "EndoSteel" is the
    // same in both tables and is found there as 1.
    if (name == QLatin1String("Composite Structure")) return StructureComposite;
    if (name == QLatin1String("Reinforced Structure")) return StructureReinforced;
    return IndexOrZero(kStructureNames, name);
}

qint16 gGetArmorIdx(const QString& name) { return IndexOrZero(kArmorNames, name); }

qint16 gGetHeatSinkIdx(const QString& name) {
    // Display names are searched first, then slot names. For example, "Double" and "Double Heat
    // Sink" both give 1, and an unknown text gives 0 from the second search.
    const int i = FindName(kHeatSinkNames, name);
    if (i >= 0) return qint16(i);
    return IndexOrZero(kHeatSinkItemNames, name);
}

qint16 gGetTargSysIdx(const QString& name) { return IndexOrZero(kTargSysNames, name); }
qint16 gGetCASEIdx(const QString& name) { return IndexOrZero(kCASENames, name); }
qint16 gGetArtemisIdx(const QString& name) { return IndexOrZero(kArtemisNames, name); }
qint16 gGetPhysicalIdx(const QString& name) { return IndexOrZero(kPhysicalNames, name); }

// Unlike IndexOrZero, a miss is reported: "Standard" gives 0, but an unknown text gives
// std::nullopt.
std::optional<qint16> gGetGyroIdx(const QString& name) {
    const int i = FindName(kGyroNames, name);
    if (i < 0) return std::nullopt;
    return qint16(i);
}

std::optional<qint16> gGetMoveTypeIdx(const QString& name) {
    const int i = FindName(kMoveTypeNames, name);
    if (i < 0) return std::nullopt;
    return qint16(i);
}

std::optional<qint16> gGetLocationIdx(const QString& name) {
    // Only locations 0-7 are searched, so rear names and codes such as "LT(r)" give std::nullopt.
    for (qint16 loc = 0; loc < kCritLocationCount; ++loc) {
        // At each location the plain name and code are tried first, then the quad forms, whatever
        // the design's move type.
        if (name == QLatin1String(kLocationNames[loc]) || name == QLatin1String(kLocationCodes[loc]))
            return loc;
        // The null test skips positions with no quad form (1, 4, 6 and 7), so the quad code read
        // next is never null. For example, "RRL" gives 3.
        if (kQuadLocationNames[loc] && (name == QLatin1String(kQuadLocationNames[loc]) ||
                                        name == QLatin1String(kQuadLocationCodes[loc])))
            return loc;
    }
    return std::nullopt;
}
