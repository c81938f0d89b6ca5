/*
 * Defines the lists behind the search criteria editor, the test of one opened design against a
 * criteria record, and the text forms of a record. Almost every criterion is stored as a list
 * position, so the list functions here turn a position into a value or a type code. Matching,
 * describing and validating all go through that same translation: RangeValue for the six ranges
 * and TypeListCodes for the type lists. The weapon-list helpers build the editor's sorted
 * available and selected lists from the weapon table.
 */
#include "search/SearchCriteria.h"

#include <algorithm>

#include "common/CaseOrder.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// Every description line ends with this pair, the last line included.
const QString kCrLf = QStringLiteral("\r\n");

// Maps a type code to its display name through the rules vocabulary for the list it belongs to; an
// unlisted enum value falls through to an empty name.
QString TypeCodeName(TypeList list, qint16 code) {
    switch (list) {
        case TypeList::Mech:
            return gGetMoveTypeName(code);
        case TypeList::Engine:
            return gGetEngineName(code);
        case TypeList::Gyro:
            return gGetGyroName(code);
        case TypeList::Cockpit:
            return gGetCockpitName(code);
        case TypeList::TargSys:
            return gGetTargSysName(code);
        case TypeList::HSType:
            return gGetHeatSinkName(code);
        case TypeList::Armor:
            return gGetArmorName(code);
        case TypeList::IS:
            return gGetStructureName(code);
        case TypeList::Physical:
            return gGetPhysicalName(code);
        case TypeList::MechMod:
            return gGetMechModName(code);
    }
    return QString();
}

// Half-open test, 0 <= position < size, shared by every position check below.
bool InList(qint16 position, int size) { return position >= 0 && position < size; }

// The description line of a range: "<caption>: Any", "<caption>: Between a and b" or
// "<caption>: <mode> a".
QString RangeLine(const QString& caption, RangeList list, qint16 mode, qint16 first, qint16 second) {
    // Example: Tonnage in mode Less than at position 2 gives "Tonnage: Less than 20", because 10 +
    // 5 x 2 = 20.
    if (mode == kRangeAny) return caption + QStringLiteral(": Any");
    // The first value is shown for every mode except Any; only Between reads the second position.
    const QString a = QString::number(RangeValue(list, first));
    if (mode == kRangeBetween)
        return caption + QStringLiteral(": Between ") + a + QStringLiteral(" and ") +
               QString::number(RangeValue(list, second));
    return caption + QStringLiteral(": ") + GetRangeModeText(mode) + QLatin1Char(' ') + a;
}

// Position 0 is the leading "Any" entry; the Mech mods line passes "none" so it reads as no
// modification asked for.
QString TypeLine(const QString& caption, TypeList list, qint16 position,
                 const QString& none = QStringLiteral("Any")) {
    if (position == 0) return caption + QStringLiteral(": ") + none;
    return caption + QStringLiteral(": ") + TypePositionName(list, position);
}

QString EquipmentLine(const QString& caption, qint16 value) {
    static const QStringList texts = {QStringLiteral("Don't care"), QStringLiteral("No"),
                                      QStringLiteral("Yes")};
    // A value outside 0..2 returns an empty line, which DescribeCriteria's add lambda drops.
    if (!InList(value, 3)) return QString();
    return caption + QStringLiteral(": ") + texts.at(value);
}

// The mode must be one of the five RangeMode values, so the -1 of an inactive record fails here;
// both bounds are checked even when the mode reads only one.
bool RangeOk(qint16 mode, qint16 first, qint16 second, RangeList list) {
    const int size = RangeListSize(list);
    return InList(mode, 5) && InList(first, size) && InList(second, size);
}

// Tech base flag of a design's tech base: the mixed tech bases count by their chassis.
int TechBaseFlag(qint16 techBase) {
    switch (techBase) {
        case TechInnerSphere:
        case TechClan:
        case TechInnerSphereC:
            return techBase;
        case TechMixedISChassis:
            return TechInnerSphere;
        case TechMixedClanChassis:
            return TechClan;
        default:
            return -1;
    }
}

// Don't care, or any value other than the two handled ones, passes every design.
bool EquipmentPasses(qint16 criterion, bool fitted) {
    if (criterion == kEquipFitted) return fitted;
    if (criterion == kEquipAbsent) return !fitted;
    return true;
}

}  // namespace

// ---- Lists ----------------------------------------------------------------------------------

const QList<qint16>& TypeListCodes(TypeList list) {
    // Each list holds type codes in the editor's display order, not numeric order. For example,
    // engine position 3 stands for code 13, and physical position 3 stands for code 4. A position
    // therefore has to go through this table and never be used as a code directly.
    static const QList<qint16> mech{0, 1};
    static const QList<qint16> engine{0, 1, 13, 2, 3, 4, 5, 6, 11, 12};
    static const QList<qint16> gyro{0, 1, 2, 3};
    static const QList<qint16> cockpit{0, 1, 2, 3};
    static const QList<qint16> targSys{0, 1, 2, 3, 4, 5, 6, 7};
    static const QList<qint16> hsType{0, 1, 3};
    static const QList<qint16> armor{0, 1, 2, 3, 4, 5, 6, 7, 9};
    static const QList<qint16> is{0, 1, 2, 3};
    static const QList<qint16> physical{0, 1, 4, 2, 3};
    static const QList<qint16> mechMod{0, 1, 2, 3};
    switch (list) {
        case TypeList::Mech:
            return mech;
        case TypeList::Engine:
            return engine;
        case TypeList::Gyro:
            return gyro;
        case TypeList::Cockpit:
            return cockpit;
        case TypeList::TargSys:
            return targSys;
        case TypeList::HSType:
            return hsType;
        case TypeList::Armor:
            return armor;
        case TypeList::IS:
            return is;
        case TypeList::Physical:
            return physical;
        case TypeList::MechMod:
            return mechMod;
    }
    // Reached only for a TypeList value outside the switch; the Mech list serves as a fallback.
    return mech;
}

// The extra entry is "Any" at position 0. For example, the heat sink list has three codes and so
// four positions.
int TypeListSize(TypeList list) { return int(TypeListCodes(list).size()) + 1; }

QStringList TypeListTexts(TypeList list) {
    QStringList texts{QStringLiteral("Any")};
    for (qint16 code : TypeListCodes(list)) texts.append(TypeCodeName(list, code));
    return texts;
}

bool TypePositionAccepts(TypeList list, qint16 position, qint16 code) {
    // Position 0 accepts every code; a position past the end accepts none, so a corrupt record
    // matches nothing instead of reading out of bounds.
    if (position == 0) return true;
    if (!InList(position, TypeListSize(list))) return false;
    const qint16 listed = TypeListCodes(list).at(position - 1);
    // The Double entry covers both the Inner Sphere and the Clan double sink codes, so one choice
    // in the editor finds either.
    if (list == TypeList::HSType && listed == HeatSinkDouble)
        return code == HeatSinkDouble || code == HeatSinkClanDouble;  // both doubles
    return code == listed;
}

QString TypePositionName(TypeList list, qint16 position) {
    // Position 0 ("Any") and out-of-range positions return an empty name; callers supply their own
    // text for 0.
    if (position <= 0 || position >= TypeListSize(list)) return QString();
    return TypeCodeName(list, TypeListCodes(list).at(position - 1));
}

// The number of positions in each value list; RangeValue maps each position 0..size-1 to a value.
int RangeListSize(RangeList list) {
    switch (list) {
        case RangeList::Tonnage:
            return 19;
        case RangeList::Walking:
            return 40;
        case RangeList::Jumping:
            return 41;
        case RangeList::HeatSinks:
            return 51;
        case RangeList::Cost:
            return 500;
        case RangeList::BV:
            return 50;
    }
    return 0;
}

// Worked ends of each list: tonnage 0..18 gives 10..100 tons, walking 0..39 gives 1..40 MP,
// jumping 0..40 gives 0..40 MP, heat sinks 0..50 gives 10..60, cost 0..499 gives
// 100,000..50,000,000, and BV 0..49 gives 100..5,000. Every list rises strictly with position,
// which ValidateCriteria relies on.
qint64 RangeValue(RangeList list, qint64 position) {
    switch (list) {
        case RangeList::Tonnage:
            return 10 + 5 * position;
        case RangeList::Walking:
            return position + 1;
        case RangeList::Jumping:
            return position;
        case RangeList::HeatSinks:
            return position + 10;
        case RangeList::Cost:
            return (position + 1) * 100000;
        case RangeList::BV:
            return (position + 1) * 100;
    }
    return 0;
}

QStringList RangeListTexts(RangeList list) {
    QStringList texts;
    const int n = RangeListSize(list);
    texts.reserve(n);
    for (int i = 0; i < n; ++i) texts.append(QString::number(RangeValue(list, i)));
    return texts;
}

QString GetRangeModeText(qint16 mode) {
    // The list's order follows the RangeMode values 0..4, so a mode indexes it directly.
    const QStringList texts = RangeModeTexts();
    return InList(mode, int(texts.size())) ? texts.at(mode) : QString();
}

QStringList RangeModeTexts() {
    return {QStringLiteral("Less than"), QStringLiteral("Equal to"), QStringLiteral("Greater than"),
            QStringLiteral("Between"), QStringLiteral("Any")};
}

// The order follows EquipmentCriterion: position 0 is don't care, 1 is absent, 2 is fitted.
QStringList EquipmentCriterionTexts() {
    return {QStringLiteral("Don't care"), QStringLiteral("No"), QStringLiteral("Yes")};
}

// The order follows HeatCriterion values 0..2.
QStringList HeatStatusTexts() {
    return {QStringLiteral("Don't Care"), QStringLiteral("Overheats by atleast"),
            QStringLiteral("Underheats by atleast")};
}

// Checks only that every position lies inside its list. It does not check how the two bounds of a
// range relate, which ValidateCriteria handles. An inactive record fails here because its
// TonnageMode of -1 is not a valid mode.
bool CriteriaPositionsValid(const SearchCriteria& c) {
    return RangeOk(c.TonnageMode, c.Tonnage1, c.Tonnage2, RangeList::Tonnage) &&
           RangeOk(c.WalkingMode, c.Walking1, c.Walking2, RangeList::Walking) &&
           RangeOk(c.JumpingMode, c.Jumping1, c.Jumping2, RangeList::Jumping) &&
           RangeOk(c.HSMode, c.HS1, c.HS2, RangeList::HeatSinks) &&
           RangeOk(c.CostMode, c.Cost1, c.Cost2, RangeList::Cost) &&
           RangeOk(c.BVMode, c.BV1, c.BV2, RangeList::BV) &&
           InList(c.MechType, TypeListSize(TypeList::Mech)) &&
           InList(c.EngineType, TypeListSize(TypeList::Engine)) &&
           InList(c.GyroType, TypeListSize(TypeList::Gyro)) &&
           InList(c.CockpitType, TypeListSize(TypeList::Cockpit)) &&
           InList(c.TargSysType, TypeListSize(TypeList::TargSys)) &&
           InList(c.HSType, TypeListSize(TypeList::HSType)) &&
           InList(c.ArmorType, TypeListSize(TypeList::Armor)) &&
           InList(c.ISType, TypeListSize(TypeList::IS)) &&
           InList(c.PhysicalType, TypeListSize(TypeList::Physical)) &&
           InList(c.MechMod, TypeListSize(TypeList::MechMod)) && InList(c.MASC, 3) &&
           InList(c.Supercharger, 3) && InList(c.TSM, 3) && InList(c.NullSig, 3) && InList(c.HeatStatus, 3) &&
           InList(c.HeatAmount, kHeatAmountCount);
}

// ---- Matching -------------------------------------------------------------------------------

bool RangePasses(qint16 mode, qint64 x, qint64 a, qint64 b) {
    // Example, Between with a = 20 and b = 40: x = 20 fails, x = 25 passes and x = 40 fails. Any,
    // or an unknown mode, passes every x.
    switch (mode) {
        case kRangeLessThan:
            return x < a;
        case kRangeEqualTo:
            return x == a;
        case kRangeGreaterThan:
            return x > a;
        case kRangeBetween:
            return a < x && x < b;
        default:
            return true;
    }
}

bool TMechMatchesCriteria(const Mech& m, const SearchCriteria& c) {
    // Turns the two stored positions into values before comparing, so the design's raw figures are
    // compared against real tons, MP, C-bills and so on.
    auto range = [](qint16 mode, RangeList list, qint16 first, qint16 second, qint64 x) {
        return RangePasses(mode, x, RangeValue(list, first), RangeValue(list, second));
    };
    if (!range(c.TonnageMode, RangeList::Tonnage, c.Tonnage1, c.Tonnage2, m.Tonnage())) return false;
    const int baseFlag = TechBaseFlag(m.TechBase());
    // The design's base is reduced to a flag index first; the match fails unless the matching tech
    // base box is ticked.
    if (baseFlag < 0 || !c.TechBase[size_t(baseFlag)]) return false;
    const int level = m.TechLevel();
    // TechLevel is indexed from rules level 1 at element 0; a level outside 1..3 fails before it
    // can index the array.
    if (level < RulesLevel1 || level > RulesLevel3 || !c.TechLevel[size_t(level - 1)]) return false;
    if (!TypePositionAccepts(TypeList::Mech, c.MechType, m.MechMoveType())) return false;
    if (!TypePositionAccepts(TypeList::MechMod, c.MechMod, m.MechMod())) return false;
    if (!TypePositionAccepts(TypeList::Engine, c.EngineType, m.EngineType())) return false;
    if (!TypePositionAccepts(TypeList::Gyro, c.GyroType, m.GyroType())) return false;
    if (!TypePositionAccepts(TypeList::Cockpit, c.CockpitType, m.CockpitType())) return false;
    if (!TypePositionAccepts(TypeList::TargSys, c.TargSysType, m.TargSysType())) return false;
    if (!range(c.WalkingMode, RangeList::Walking, c.Walking1, c.Walking2, m.Walking())) return false;
    if (!range(c.JumpingMode, RangeList::Jumping, c.Jumping1, c.Jumping2, m.Jumping())) return false;
    if (!EquipmentPasses(c.MASC, m.MASC())) return false;
    if (!EquipmentPasses(c.Supercharger, m.Supercharger())) return false;
    if (!EquipmentPasses(c.TSM, m.TSM())) return false;
    if (!EquipmentPasses(c.NullSig, m.NullSigSys())) return false;
    if (!range(c.HSMode, RangeList::HeatSinks, c.HS1, c.HS2, m.HSCount())) return false;
    if (!TypePositionAccepts(TypeList::HSType, c.HSType, m.HSType())) return false;
    if (!TypePositionAccepts(TypeList::Armor, c.ArmorType, m.ArmorType())) return false;
    if (!TypePositionAccepts(TypeList::IS, c.ISType, m.ISType())) return false;
    // A clear box asks nothing of the rule; a ticked one asks for designs that use it.
    if (c.LimitCrits && !m.LimitCrits()) return false;
    if (!TypePositionAccepts(TypeList::Physical, c.PhysicalType, m.PhysicalType())) return false;
    if (!range(c.CostMode, RangeList::Cost, c.Cost1, c.Cost2, m.TotalCost())) return false;
    if (!range(c.BVMode, RangeList::BV, c.BV1, c.BV2, m.BattleValue())) return false;
    if (c.HeatStatus == kHeatOverheats || c.HeatStatus == kHeatUnderheats) {
        // Double heat sinks dissipate two points each. For example, 12 double sinks give 24.
        const qint64 dissipation = gIsDoubleHeatSink(m.HSType()) ? 2 * qint64(m.HSCount()) : m.HSCount();
        // The design's maximum heat: movement heat plus the stored weapon heat.
        const qint64 maxHeat = qint64(m.MovementHeat()) + m.WeaponHeat();
        // Positions 0..39 stand for 1..40 heat points.
        const qint64 n = qint64(c.HeatAmount) + 1;
        // Example: dissipation 24 and max heat 2 + 30 = 32 means the design overheats by 8. With
        // HeatAmount 4, n is 5, so the overheat test passes (8 >= 5) and the underheat test fails
        // (-8 < 5).
        if (c.HeatStatus == kHeatOverheats && maxHeat - dissipation < n) return false;
        if (c.HeatStatus == kHeatUnderheats && dissipation - maxHeat < n) return false;
    }
    // Any one listed weapon mounted on the design is enough. Mounts whose IsFree() is true are
    // skipped. This test returns true directly, so it must stay last, or tests placed after it
    // would be skipped for designs that carry a listed weapon.
    if (c.HasWeapons()) {
        for (const MountedWeapon& w : m.Weapons())
            if (!w.IsFree() && c.Weapons.contains(w.WeaponDbIndex)) return true;
        return false;
    }
    return true;
}

// ---- Description ----------------------------------------------------------------------------

QString WeaponEntryText(int weaponIndex) { return gTechMarkedWeaponName(gGetWeaponRecord(weaponIndex)); }

// Builds one line per criterion in the same order the match tests them; lines that come out empty
// are dropped.
QString DescribeCriteria(const SearchCriteria& c) {
    QStringList lines;
    auto add = [&lines](const QString& line) {
        if (!line.isEmpty()) lines.append(line);
    };
    add(RangeLine(QStringLiteral("Tonnage"), RangeList::Tonnage, c.TonnageMode, c.Tonnage1, c.Tonnage2));
    QStringList bases, levels;
    // Three boxes each for tech base and rules level. Level boxes are shown as 1..3, and base
    // boxes by the name of base code i.
    for (int i = 0; i < 3; ++i) {
        if (c.TechBase[size_t(i)]) bases.append(gGetTechBaseName(qint16(i)));
        if (c.TechLevel[size_t(i)]) levels.append(QString::number(i + 1));
    }
    // The caption makes this line non-empty, so it appears even when no box is ticked.
    add(QStringLiteral("Tech Base: ") + bases.join(QStringLiteral(", ")));
    add(QStringLiteral("Tech Level: ") + levels.join(QStringLiteral(", ")));
    add(TypeLine(QStringLiteral("Mech type"), TypeList::Mech, c.MechType));
    add(TypeLine(QStringLiteral("Mech mods"), TypeList::MechMod, c.MechMod, QStringLiteral("none")));
    add(TypeLine(QStringLiteral("Engine type"), TypeList::Engine, c.EngineType));
    add(TypeLine(QStringLiteral("Gyro type"), TypeList::Gyro, c.GyroType));
    add(TypeLine(QStringLiteral("Cockpit type"), TypeList::Cockpit, c.CockpitType));
    add(TypeLine(QStringLiteral("Targeting System type"), TypeList::TargSys, c.TargSysType));
    add(RangeLine(QStringLiteral("Walking Speed"), RangeList::Walking, c.WalkingMode, c.Walking1,
                  c.Walking2));
    add(RangeLine(QStringLiteral("Jumping Speed"), RangeList::Jumping, c.JumpingMode, c.Jumping1,
                  c.Jumping2));
    add(EquipmentLine(QStringLiteral("MASC"), c.MASC));
    add(EquipmentLine(QStringLiteral("Supercharger"), c.Supercharger));
    add(EquipmentLine(QStringLiteral("TSM"), c.TSM));
    add(EquipmentLine(QStringLiteral("Null Sig System"), c.NullSig));
    add(RangeLine(QStringLiteral("Number of Heat Sinks"), RangeList::HeatSinks, c.HSMode, c.HS1, c.HS2));
    add(TypeLine(QStringLiteral("Heat Sink type"), TypeList::HSType, c.HSType));
    add(TypeLine(QStringLiteral("Armor type"), TypeList::Armor, c.ArmorType));
    add(TypeLine(QStringLiteral("Internal Structure type"), TypeList::IS, c.ISType));
    // A clear box is not a criterion, so it gets no line.
    if (c.LimitCrits) add(QStringLiteral("Limit Crits: Yes"));
    add(TypeLine(QStringLiteral("Physical weapon type"), TypeList::Physical, c.PhysicalType));
    add(RangeLine(QStringLiteral("Cost"), RangeList::Cost, c.CostMode, c.Cost1, c.Cost2));
    add(RangeLine(QStringLiteral("Battle Value"), RangeList::BV, c.BVMode, c.BV1, c.BV2));
    // The same position + 1 shift as the match applies to HeatAmount.
    const QString n = QString::number(qint32(c.HeatAmount) + 1);
    if (c.HeatStatus == kHeatOverheats)
        add(QStringLiteral("Mech overheats by atleast: ") + n + QStringLiteral(" points"));
    if (c.HeatStatus == kHeatUnderheats)
        add(QStringLiteral("Mech underheats by atleast: ") + n + QStringLiteral(" points"));
    if (c.HasWeapons()) {
        add(QStringLiteral("Weapons:"));
        // Invalid indexes, such as the -1 of the empty marker, get no line, but the "Weapons:"
        // heading above them stays.
        for (qint16 index : c.Weapons)
            if (gIsValidWeaponIndex(index)) add(QStringLiteral("\t") + WeaponEntryText(index));
    }
    QString text;
    for (const QString& line : lines) text += line + kCrLf;
    return text;
}

// Returns the first problem found as the user-facing message, or an empty string when the record
// can be accepted.
QString ValidateCriteria(const SearchCriteria& c) {
    struct Check {
        qint16 mode, first, second;
        const char* message;
    };
    const Check checks[] = {
        {c.TonnageMode, c.Tonnage1, c.Tonnage2,
         "The tonnage settings are illegal. The first tonnage must be lower than the second tonnage when "
         "doing a "
         "between."},
        {c.WalkingMode, c.Walking1, c.Walking2,
         "The walking settings are illegal. The first speed must be lower than the second speed when doing a "
         "between."},
        {c.JumpingMode, c.Jumping1, c.Jumping2,
         "The jumping settings are illegal. The first speed must be lower than the second speed when doing a "
         "between."},
        {c.CostMode, c.Cost1, c.Cost2,
         "The cost settings are illegal. The first cost must be lower than the second cost when doing a "
         "between."},
        {c.BVMode, c.BV1, c.BV2,
         "The BV settings are illegal. The first value must be lower than the second value when doing a "
         "between."},
    };
    // Each value list rises with its position, so positions compare as the values do.
    for (const Check& check : checks)
        if (check.mode == kRangeBetween && check.first >= check.second)
            return QString::fromLatin1(check.message);
    // At least one tech base box must be ticked, or TMechMatchesCriteria could match nothing.
    if (!c.TechBase[0] && !c.TechBase[1] && !c.TechBase[2])
        return QStringLiteral("You have no tech base selected. You need to have atleast one selected.");
    if (!c.TechLevel[0] && !c.TechLevel[1] && !c.TechLevel[2])
        return QStringLiteral("You have no tech level selected. You need to have atleast one selected.");
    return QString();
}

// Builds the editor's starting record; every field not set here keeps its default, position 0,
// which is "Any" or don't care.
SearchCriteria EditorDefaultCriteria() {
    SearchCriteria c;
    c.TonnageMode = c.WalkingMode = c.JumpingMode = c.HSMode = c.CostMode = c.BVMode = kRangeAny;
    // Position 2 stands for 10 + 5 x 2 = 20 tons.
    c.Tonnage1 = c.Tonnage2 = 2;  // "20"
    c.TechBase = {true, true, true};
    c.TechLevel = {true, true, true};
    // {-1} is the marker for no weapons that HasWeapons tests.
    c.Weapons = {-1};
    return c;
}

// ---- Weapon lists ---------------------------------------------------------------------------

namespace {
// The sort is stable, so entries whose texts differ only in case keep their weapon table order.
void SortEntries(QList<CriteriaWeaponEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CriteriaWeaponEntry& a, const CriteriaWeaponEntry& b) {
                         return LessIgnoringCase(a.text, b.text);
                     });
}
}  // namespace

// Builds the available list from the weapon table, leaving out any weapon that is already
// selected.
QList<CriteriaWeaponEntry> AvailableWeaponEntries(int showBase, const QList<qint16>& selected) {
    QList<CriteriaWeaponEntry> entries;
    const int count = gGetWeaponCount();
    // The count is clamped at 0 so a negative weapon count cannot size the vector.
    std::vector<bool> taken(size_t(std::max(count, 0)), false);
    // Indexes outside the table, such as the -1 no-weapon marker, are ignored when marking taken
    // weapons.
    for (qint16 index : selected)
        if (index >= 0 && index < count) taken[size_t(index)] = true;
    for (int i = 0; i < count; ++i) {
        const WeaponRecord& r = gWeapons[size_t(i)];
        // Table slots without a name are not real weapons and never appear.
        if (r.name.isEmpty() || taken[size_t(i)]) continue;
        // Under Both, entries carry a tech mark so same-named weapons of the two bases stay
        // distinct; under a single base, the plain name is enough.
        if (showBase == kShowBoth)
            entries.append({WeaponEntryText(i), qint16(i)});
        else if (r.techbase == showBase)
            entries.append({r.name, qint16(i)});
    }
    SortEntries(entries);
    return entries;
}

// Invalid indexes are dropped, so the {-1} marker yields an empty list.
QList<CriteriaWeaponEntry> SelectedWeaponEntries(const QList<qint16>& selected) {
    QList<CriteriaWeaponEntry> entries;
    for (qint16 index : selected)
        if (gIsValidWeaponIndex(index)) entries.append({WeaponEntryText(index), index});
    SortEntries(entries);
    return entries;
}
