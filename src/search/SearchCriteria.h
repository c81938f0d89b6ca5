#pragma once
// The criteria of a mech search and the test of one opened design against them.
//
// Every whole-number member of SearchCriteria (the weapon indexes aside) holds the
// position of the entry chosen in the criteria editor's list for it; the functions below
// turn positions into values (tons, movement points, heat sinks, C-bills, Battle Value) and
// type codes. The same record is kept by the search window, stored in criteria files and
// handed to the folder walk by the window that runs it.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class Mech;

// One folder of the search: its path (without the "(*)" mark of the folder list) and
// whether all its sub-folders, at every depth, are searched too.
struct SearchFolderEntry {
    QString Path;
    bool SubFolders = false;
    bool operator==(const SearchFolderEntry&) const = default;
};

// The comparison of a range criterion. Any other value (such as the -1 of TonnageMode
// before criteria exist) leaves the range untested, as Any does.
enum RangeMode : qint16 {
    kRangeLessThan = 0,
    kRangeEqualTo = 1,
    kRangeGreaterThan = 2,
    kRangeBetween = 3,  // both bounds exclusive
    kRangeAny = 4,
};

// Equipment criteria (MASC, Supercharger, TSM, NullSig).
enum EquipmentCriterion : qint16 { kEquipDontCare = 0, kEquipAbsent = 1, kEquipFitted = 2 };
// HeatStatus.
enum HeatCriterion : qint16 { kHeatDontCare = 0, kHeatOverheats = 1, kHeatUnderheats = 2 };

struct SearchCriteria {
    QString Description;  // "" for new criteria
    // The folders, in list order. A criteria file stores an empty list as the single entry
    // "-1", which names no folder.
    QList<SearchFolderEntry> Dirs;
    qint16 TonnageMode = -1;            // -1: no criteria are active
    qint16 Tonnage1 = 0, Tonnage2 = 0;  // 10 + 5 x position tons
    std::array<bool, 3> TechBase{};     // accepts tech base 0, 1, 2
    std::array<bool, 3> TechLevel{};    // accepts rules level 1, 2, 3
    qint16 MechType = 0, EngineType = 0, GyroType = 0, CockpitType = 0, TargSysType = 0;
    qint16 WalkingMode = 0, Walking1 = 0, Walking2 = 0;  // position + 1 MP
    qint16 JumpingMode = 0, Jumping1 = 0, Jumping2 = 0;  // position MP
    qint16 MASC = 0, Supercharger = 0, TSM = 0, NullSig = 0;
    qint16 HSMode = 0, HS1 = 0, HS2 = 0;  // position + 10 heat sinks
    qint16 HSType = 0, ArmorType = 0, ISType = 0;
    // Ticked: the design must use the limited-crits rule. Clear: not tested.
    bool LimitCrits = false;
    qint16 PhysicalType = 0;
    QList<qint16> Weapons{-1};                  // weapon database indexes; {-1}: no weapon asked for
    qint16 CostMode = 0, Cost1 = 0, Cost2 = 0;  // (position + 1) x 100000 C-bills
    qint16 BVMode = 0, BV1 = 0, BV2 = 0;        // (position + 1) x 100
    qint16 HeatStatus = 0;
    qint16 HeatAmount = 0;  // position + 1 heat points
    qint16 MechMod = 0;

    bool IsActive() const { return TonnageMode != -1; }
    bool HasWeapons() const { return !Weapons.isEmpty() && Weapons.front() != -1; }
    bool operator==(const SearchCriteria&) const = default;
};

// ---- The editor's lists -------------------------------------------------------------------

// The type criteria, each a list that starts with "Any" (position 0).
enum class TypeList { Mech, Engine, Gyro, Cockpit, TargSys, HSType, Armor, IS, Physical, MechMod };

// The type codes of the entries after "Any", in list order; position p (from 1) stands
// for element p - 1. Heat sink "Double" (position 2) also stands for code 4, "(C) Double".
const QList<qint16>& TypeListCodes(TypeList list);
// The number of positions of the list, "Any" included.
int TypeListSize(TypeList list);
// The entry texts of the list, "Any" first (the names of the codes).
QStringList TypeListTexts(TypeList list);
// True when a design of type code `code` passes the criterion at `position` (0 passes all;
// a position outside the list passes nothing).
bool TypePositionAccepts(TypeList list, qint16 position, qint16 code);
// The name the description shows for a position (the name of its code); "" for 0 or a
// position outside the list.
QString TypePositionName(TypeList list, qint16 position);

// The six ranges: their value lists and how a position becomes a value.
enum class RangeList { Tonnage, Walking, Jumping, HeatSinks, Cost, BV };
int RangeListSize(RangeList list);                   // entries of the value list
qint64 RangeValue(RangeList list, qint64 position);  // the value a position stands for
QStringList RangeListTexts(RangeList list);          // the value list's texts (plain decimals)

// "Less than", "Equal to", "Greater than", "Between", "Any"; "" for any other value.
QString GetRangeModeText(qint16 mode);
QStringList RangeModeTexts();
// "Don't care", "No", "Yes".
QStringList EquipmentCriterionTexts();
// "Don't Care", "Overheats by atleast", "Underheats by atleast".
QStringList HeatStatusTexts();
constexpr int kHeatAmountCount = 40;  // "1" to "40"

// True when every list position of the record lies in its list (ranges 0 to 4, each value,
// type, equipment and heat position in its list); the weapon indexes are not looked at.
bool CriteriaPositionsValid(const SearchCriteria& criteria);

// ---- Matching and description -------------------------------------------------------------

// Whether x passes the range test: Less than x < a, Equal to x = a, Greater than x > a,
// Between a < x < b; any other mode passes.
bool RangePasses(qint16 mode, qint64 x, qint64 a, qint64 b);

// True when the opened design passes every test of the criteria, in the order tonnage,
// tech base, tech level, move type, modification, engine, gyro, cockpit, targeting,
// walking, jumping, MASC, supercharger, TSM, null signature, heat sink count and type,
// armor, structure, limited crits, physical weapon, cost, Battle Value, heat, weapons.
// Tech bases 3 "Mixed (IS Chassis)" and 4 "Mixed (Clan Chassis)" are tested against the
// Inner Sphere and Clan flags; a tech base or rules level outside the flags fails.
// Only reads the design.
bool TMechMatchesCriteria(const Mech& mech, const SearchCriteria& criteria);

// "(C) " + name for a Clan weapon (tech base 1), "(IS) " + name otherwise. Throws
// SubscriptError for an index outside the weapons table.
QString WeaponEntryText(int weaponIndex);

// The description of the criteria as the search window shows it: one line per item, each
// ending with CR LF. A weapon index outside the weapons table gets no line (criteria files
// holding one are refused; the editor offers none).
QString DescribeCriteria(const SearchCriteria& criteria);

// The first refusal of the criteria editor's Done, or "" when the criteria are accepted:
// a "Between" range (tonnage, walking, jumping, cost, Battle Value, in that order) whose
// first value is not lower than its second, then no tech base, then no tech level. The
// title of the refusals is kIllegalSettingsTitle.
QString ValidateCriteria(const SearchCriteria& criteria);
inline constexpr const char* kIllegalSettingsTitle = "Illegal settings";

// The criteria of a freshly loaded editor: every range and type at "Any", tonnage values
// "20", every tech box ticked, limited crits clear, no weapons, heat status "Don't Care".
// TonnageMode is Any (4), so the record counts as active.
SearchCriteria EditorDefaultCriteria();

// ---- The editor's weapon lists ------------------------------------------------------------

struct CriteriaWeaponEntry {
    QString text;
    qint16 index = -1;  // the weapon database index (the entry's item data)
    bool operator==(const CriteriaWeaponEntry&) const = default;
};
// "Show:" positions.
enum ShowBase { kShowInnerSphere = 0, kShowClan = 1, kShowBoth = 2 };
// The available list: every weapon-table entry with a name that is not selected; under
// Inner Sphere or Clan only those of that tech base (1 Clan, 0 Inner Sphere), by plain name,
// under Both all of them as WeaponEntryText. Sorted by text without regard to case.
QList<CriteriaWeaponEntry> AvailableWeaponEntries(int showBase, const QList<qint16>& selected);
// The selected list of the indexes, as WeaponEntryText, sorted by text (indexes outside
// the weapons table are left out).
QList<CriteriaWeaponEntry> SelectedWeaponEntries(const QList<qint16>& selected);
