/*
 * Builds the data of the breakdown window's cost summary. Seventeen rows in three groups first get
 * their initial descriptions. Three fill steps then either write each row's description and amount
 * from the design, through the same CostPrices functions as the cost calculation, or disable the
 * row. Group totals, the weapon total, the subtotal, the optional conversion surcharge and the
 * tonnage factor are then derived from those amounts, each checked against 32-bit overflow. The
 * design's stored TotalCost and BattleValue are shown as they stand, not recomputed.
 */
#include "valuation/CostSummaryModel.h"

#include <QStringList>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"
#include "valuation/CostPrices.h"

namespace {

// Tonnages are written as common NumberText writes them.
QString Tons(double tonnage) { return NumberText(tonnage); }

// The position in this array is the row number. CostGroupFirstRow and CostGroupLastRow cut rows
// 0–6, 7–10 and 11–16 into the three groups. A row that no fill step writes keeps this text.
const char* const kInitialDescs[kCostSummaryRowCount] = {
    "Life Support:",
    "Sensors/Targ Sys:",
    "Cockpit:",
    "Gyro:",
    "Engine:",
    "Actuators:",
    "Musculature:",
    "CASE - not installed",
    "Heat Sinks:",
    "Armor:",
    "Internal Structure:",
    "MASC - not installed",
    "Jump Jets - none mounted",
    "Supercharger - not installed",
    "Null Sig System - not installed",
    "Turrets - none mounted",
    "Component Armor - none used",
};

// The array is indexed by gyro type value, so its order must follow those values. FillBasicRows
// guards the index with GyroTypeCount.
const char* const kGyroTexts[] = {"Gyro: Standard (", "Gyro: Compact (", "Gyro: Heavy-Duty (", "Gyro: XL ("};

// The array is indexed by engine type value and guarded with EngineTypeCount, so its order must
// follow the engine type values.
const char* const kEngineTexts[] = {
    "Engine: Standard (",
    "Engine: XL (",
    "Engine: XXL (",
    "Engine: Large (",
    "Engine: Large XL (",
    "Engine: Large XXL (",
    "Engine: Compact (",
    "Engine: XL [Clan] (",
    "Engine: XXL [Clan] (",
    "Engine: Large XL [Clan] (",
    "Engine: Large XXL [Clan] (",
    "Engine: ICE (",
    "Engine: Large ICE (",
    "Engine: Light (",
};

// The array is indexed by armor type value and guarded with ArmorTypeCount, so its order must
// follow the armor type values.
const char* const kArmorTexts[] = {
    "Armor: Standard - ",
    "Armor: Ferro-Fibrous - ",
    "Armor: Light Ferro-Fibrous - ",
    "Armor: Heavy Ferro-Fibrous - ",
    "Armor: Reactive - ",
    "Armor: Laser Reflective - ",
    "Armor: Hardened - ",
    "Armor: Patchwork - ",
    "Armor: Clan Ferro-Fibrous - ",
    "Armor: Stealth - ",
};

// The array is indexed by structure type value and guarded with StructureTypeCount, so its order
// must follow the structure type values.
const char* const kStructureTexts[] = {
    "Internal Structure: Standard (",        "Internal Structure: Endo-Steel (",
    "Internal Structure: Composite (",       "Internal Structure: Reinforced (",
    "Internal Structure: Clan Endo-Steel (",
};

// Sets the description and the amount but leaves Enabled as it is.
void Write(CostSummaryRow& row, const QString& desc, qint32 amount) {
    row.Desc = desc;
    row.Amount = amount;
}

// Only the flag changes; the row keeps its description and amount.
void Disable(CostSummaryRow& row) { row.Enabled = false; }

// Fills rows 0 to 6, the Basic Items group.
void FillBasicRows(const Mech& mech, CostSummary& s) {
    const qint16 t = mech.Tonnage();
    auto& rows = s.Rows;

    Write(rows[0], QStringLiteral("Life Support (0 tons)"), Costs().LifeSupport);

    const QString targTons = Tons(mech.TargSysTonnage()) + QStringLiteral(" tons)");
    QString sensors;
    // Three targeting kinds have their own wording. Any other type takes its name from
    // gGetTargSysName.
    switch (mech.TargSysType()) {
        case TargSysMultiTracII:
            sensors = QStringLiteral("Sensors: Multi-Trac II (");
            break;
        case TargSysVariableRange:
            sensors = QStringLiteral("Sensors: Variable-Range Targeting (");
            break;
        case TargSysTargetingComputer:
        case TargSysClanTargetingComputer:
            sensors = QStringLiteral("Sensors: Standard with Targeting Computer (");
            break;
        default:
            sensors =
                QStringLiteral("Sensors: ") + gGetTargSysName(mech.TargSysType()) + QStringLiteral(" (");
            break;
    }
    Write(rows[1], sensors + targTons, TargetingPrice(mech.TargSysType(), t, mech.TargSysTonnage()));

    static const char* const cockpits[] = {"Cockpit: Standard (", "Cockpit: Standard with Command Console (",
                                           "Cockpit: Small (", "Cockpit: Torso-Mounted ("};
    const qint16 cockpit = mech.CockpitType();
    // A cockpit type outside this range writes nothing, and row 2 keeps its initial text.
    if (cockpit >= CockpitStandard && cockpit <= CockpitTorsoMounted)
        Write(rows[2],
              QLatin1String(cockpits[cockpit]) + Tons(mech.CockpitTonnage()) + QStringLiteral(" tons)"),
              CockpitPrice(cockpit));

    const qint16 gyro = mech.GyroType();
    // A gyro type outside the table writes nothing, and row 3 keeps "Gyro:".
    if (gyro >= 0 && gyro < GyroTypeCount)
        Write(rows[3], QLatin1String(kGyroTexts[gyro]) + Tons(mech.GyroTonnage()) + QStringLiteral(" tons)"),
              GyroPrice(gyro, mech.GyroTonnage()));

    const qint16 engine = mech.EngineType();
    if (engine >= 0 && engine < EngineTypeCount)
        Write(rows[4],
              QLatin1String(kEngineTexts[engine]) + Tons(mech.EngineTonnage()) + QStringLiteral(" tons)"),
              EnginePrice(engine, mech.EngineRating(), t));

    qint32 actuators = 0;
    // The loop covers both arms' upper, lower and hand actuators that are present; the shoulder is
    // never counted. The always-paid leg actuators are added afterwards, and each sum is checked.
    for (qint16 actuator = ActuatorUpper; actuator <= ActuatorHand; ++actuator) {
        if (mech.GetLAActuator(actuator))
            actuators = CostChecked(qint64(actuators) + ArmActuatorPrice(actuator, t));
        if (mech.GetRAActuator(actuator))
            actuators = CostChecked(qint64(actuators) + ArmActuatorPrice(actuator, t));
    }
    actuators = CostChecked(qint64(actuators) + LegActuatorsPrice(t));
    Write(rows[5], QStringLiteral("Arm and leg actuators (0 tons)"), actuators);

    // Both kinds of myomer are a per-ton price times tonnage, with zero tons listed.
    if (mech.TSM())
        Write(rows[6], QStringLiteral("Musculature: Tripled Strength Myomer (0 tons)"),
              CostMul(Costs().TSMPerTon, t));
    else
        Write(rows[6], QStringLiteral("Musculature: Standard Myomer (0 tons)"),
              CostMul(Costs().MyomerPerTon, t));
}

// Fills rows 7 to 10, the Additional Items group.
void FillAdditionalRows(const Mech& mech, CostSummary& s) {
    const qint16 t = mech.Tonnage();
    auto& rows = s.Rows;

    int standardCase = 0;
    int caseII = 0;
    qint32 casePrice = 0;
    // Each location adds its own CASE price, and types other than the two kinds add 0. The kinds
    // are also counted for the description.
    for (qint16 loc = 0; loc < kCaseLocationCount; ++loc) {
        const qint16 type = mech.GetCASE(loc);
        if (type == CASEStandard) ++standardCase;
        if (type == CASEII) ++caseII;
        casePrice = CostChecked(qint64(casePrice) + CasePrice(type));
    }
    // For example, two standard and one CASE II give "CASE: CASE x2, CASE II x1 (… tons)".
    if (standardCase > 0 || caseII > 0) {
        QString list;
        if (standardCase > 0) list = QStringLiteral("CASE x") + QString::number(standardCase);
        if (caseII > 0) {
            if (!list.isEmpty()) list += QStringLiteral(", ");
            list += QStringLiteral("CASE II x") + QString::number(caseII);
        }
        Write(rows[7],
              QStringLiteral("CASE: ") + list + QStringLiteral(" (") + Tons(mech.CASETonnage()) +
                  QStringLiteral(" tons)"),
              casePrice);
    } else {
        // With no CASE the description becomes "CASE: " and the row is disabled. Its amount is
        // left unwritten.
        rows[7].Desc = QStringLiteral("CASE: ");
        Disable(rows[7]);
    }

    const QString hsTons = QStringLiteral(" (") + Tons(mech.HSTonnage()) + QStringLiteral(" tons)");
    const qint16 count = mech.HSCount();
    const QString countText = QString::number(count);
    // A heat sink type without a case here writes nothing, and row 8 keeps "Heat Sinks:".
    switch (mech.HSType()) {
        case HeatSinkSingle:
            Write(rows[8], QStringLiteral("Heat Sinks: ") + countText + QStringLiteral(" Standard") + hsTons,
                  HeatSinkPrice(HeatSinkSingle, count));
            break;
        case HeatSinkDouble:
            Write(rows[8], QStringLiteral("Heat Sinks: ") + countText + QStringLiteral(" Double") + hsTons,
                  HeatSinkPrice(HeatSinkDouble, count));
            break;
        case HeatSinkCompact:
            // The description shows the doubled count, as priced: 5 compact sinks read "10
            // Compact".
            Write(rows[8],
                  QStringLiteral("Heat Sinks: ") + QString::number(qint32(count) * 2) +
                      QStringLiteral(" Compact") + hsTons,
                  HeatSinkPrice(HeatSinkCompact, count));
            break;
        case HeatSinkLaser:
            Write(rows[8], QStringLiteral("Heat Sinks: ") + countText + QStringLiteral(" Laser") + hsTons,
                  HeatSinkPrice(HeatSinkLaser, count));
            break;
        case HeatSinkClanDouble:
            Write(rows[8],
                  QStringLiteral("Heat Sinks: ") + countText + QStringLiteral(" Clan Double") + hsTons,
                  HeatSinkPrice(HeatSinkClanDouble, count));
            break;
        default:
            break;
    }

    const qint16 armor = mech.ArmorType();
    if (armor >= 0 && armor < ArmorTypeCount) {
        // Patchwork armor uses the design's own stored cost instead of a per-ton price.
        const qint32 price =
            armor == ArmorPatchwork ? mech.PatchworkArmorCost() : ArmorPrice(armor, mech.ArmorTonnage());
        Write(rows[9],
              QLatin1String(kArmorTexts[armor]) + QString::number(mech.ArmorPoints()) +
                  QStringLiteral(" points (") + Tons(mech.ArmorTonnage()) + QStringLiteral(" tons)"),
              price);
    }

    const qint16 structure = mech.ISType();
    // Structure is the per-ton price times the design's tonnage, not times the structure's own
    // tonnage.
    if (structure >= 0 && structure < StructureTypeCount)
        Write(rows[10],
              QLatin1String(kStructureTexts[structure]) + Tons(mech.ISTonnage()) + QStringLiteral(" tons)"),
              CostMul(StructurePricePerTon(structure), t));
}

// Fills rows 11 to 16, the Specialty Items group. Each row is written when its system is present
// and disabled otherwise.
void FillSpecialtyRows(const Mech& mech, CostSummary& s) {
    const qint16 t = mech.Tonnage();
    auto& rows = s.Rows;

    // The MASC price is MASC tonnage × engine rating × the MASC price, each product checked.
    if (mech.MASC())
        Write(rows[11],
              QStringLiteral("MASC (") + QString::number(mech.MASCTonnage()) + QStringLiteral(" tons)"),
              CostMul(CostMul(mech.MASCTonnage(), mech.EngineRating()), Costs().MASC));
    else
        Disable(rows[11]);

    // A jump MP of zero or less disables the row, even when a jump jet type is set.
    if (mech.Jumping() > 0)
        Write(rows[12],
              QStringLiteral("Jump Jets: ") + gGetJumpJetTypeName(mech.JumpJetType()) +
                  QStringLiteral(" - ") + QString::number(mech.Jumping()) + QStringLiteral(" (") +
                  Tons(mech.JumpJetTonnage()) + QStringLiteral(" tons)"),
              JumpJetPrice(mech.JumpJetType(), mech.Jumping(), t));
    else
        Disable(rows[12]);

    // The supercharger price is engine rating × the supercharger price, not based on tonnage.
    if (mech.Supercharger())
        Write(rows[13],
              QStringLiteral("Supercharger (") + Tons(mech.SuperchargerTonnage()) + QStringLiteral(" tons)"),
              CostMul(mech.EngineRating(), Costs().Supercharger));
    else
        Disable(rows[13]);

    if (mech.NullSigSys())
        Write(rows[14], QStringLiteral("Null Signature System (0 tons)"), Costs().NullSignatureSystem);
    else
        Disable(rows[14]);

    // Turrets: left torso, right torso, head. Each is priced on its own tonnage, as the
    // cost calculation does; the description shows their tonnage together.
    int turrets = 0;
    double turretTons = 0;
    qint32 turretPrice = 0;
    // Each present turret is rounded separately and then summed, which matches the cost
    // calculation's per-turret pricing. The count and tonnage are collected only for the
    // description.
    const auto addTurret = [&](bool present, double tonnage) {
        if (!present) return;
        ++turrets;
        turretTons += tonnage;
        turretPrice = CostChecked(qint64(turretPrice) + TurretPrice(tonnage));
    };
    addTurret(mech.LTTurret(), mech.LTTurretTonnage());
    addTurret(mech.RTTurret(), mech.RTTurretTonnage());
    addTurret(mech.HTurret(), mech.HTurretTonnage());
    if (turrets > 0) {
        // A fractional total is cut to the mask's two decimals before display, while a whole total
        // is shown unchanged. The price is unaffected.
        if (turretTons != static_cast<double>(static_cast<qint64>(turretTons)))
            turretTons = RoundByMask(turretTons, QStringLiteral("#####0.00"));
        Write(rows[15],
              QStringLiteral("Turrets: ") + QString::number(turrets) + QStringLiteral(" (") +
                  Tons(turretTons) + QStringLiteral(")"),
              turretPrice);
    } else {
        Disable(rows[15]);
    }

    // The row is written for any non-zero slot count and priced per slot.
    if (mech.ArmoredSlots() != 0)
        Write(rows[16],
              QStringLiteral("Component Armor - ") + QString::number(mech.ArmoredSlots()) +
                  QStringLiteral(" slots"),
              CostMul(mech.ArmoredSlots(), Costs().ArmoredSlot));
    else
        Disable(rows[16]);
}

}  // namespace

// Formats the amount with thousands separators and adds the C-Bills unit, the same text for every
// row and total.
QString CostAmountText(qint32 amount) { return FormatThousands(amount) + QStringLiteral(" C-Bills"); }

QString CostSummaryRow::AmountText() const { return CostAmountText(Amount); }
QString CostSummaryWeaponRow::AmountText() const { return CostAmountText(Amount); }

// The group index must be 0 to 2, since it indexes a fixed table. This table and CostGroupLastRow
// must agree with the fill steps' row numbers.
int CostGroupFirstRow(int group) {
    static const int first[kCostSummaryGroupCount] = {0, 7, 11};
    return first[group];
}

int CostGroupLastRow(int group) {
    static const int last[kCostSummaryGroupCount] = {6, 10, 16};
    return last[group];
}

QString CostGroupTitle(int group) {
    static const char* const titles[kCostSummaryGroupCount] = {"Basic Items", "Additional Items",
                                                               "Specialty Items"};
    return QLatin1String(titles[group]);
}

QString CostRowInitialDesc(int row) { return QLatin1String(kInitialDescs[row]); }

// For example: "Basic Items - " followed by the group's total in thousands format and " C-Bills".
QString CostSummary::GroupCaption(int group) const {
    return CostGroupTitle(group) + QStringLiteral(" - ") +
           FormatThousands(GroupTotals[static_cast<size_t>(group)]) + QStringLiteral(" C-Bills");
}

QString CostSummary::SubtotalText() const { return CostAmountText(Subtotal); }
QString CostSummary::ConversionCostText() const { return CostAmountText(ConversionCost); }
QString CostSummary::FinalCostText() const { return CostAmountText(FinalCost); }

// The order matters. Initial texts come first, so unwritten rows keep them. The rows are filled
// before any total, and the subtotal comes before the surcharge, which comes before the tonnage
// factor.
CostSummary BuildCostSummary(const Mech& mech) {
    CostSummary s;
    for (int row = 0; row < kCostSummaryRowCount; ++row)
        s.Rows[static_cast<size_t>(row)].Desc = CostRowInitialDesc(row);

    s.TonnageText = QString::number(mech.Tonnage()) + QStringLiteral(" tons");
    FillBasicRows(mech, s);
    FillAdditionalRows(mech, s);
    FillSpecialtyRows(mech, s);
    // Every row in a group is summed regardless of Enabled, so a disabled row adds the amount it
    // already holds.
    for (int group = 0; group < kCostSummaryGroupCount; ++group) {
        qint32 total = 0;
        for (int row = CostGroupFirstRow(group); row <= CostGroupLastRow(group); ++row)
            total = CostChecked(qint64(total) + s.Rows[static_cast<size_t>(row)].Amount);
        s.GroupTotals[static_cast<size_t>(group)] = total;
    }

    s.WeaponRows = BuildCostSummaryWeapons(mech);
    // The last weapon row's amount is taken as the weapons total. No weapon rows gives 0.
    s.WeaponTotal = s.WeaponRows.empty() ? 0 : s.WeaponRows.back().Amount;

    // This is the design's stored TotalCost, shown beside the summary's own computed FinalCost.
    s.TotalCostText = FormatThousands(mech.TotalCost());
    s.BVText = QString::number(mech.BattleValue());

    // The subtotal is the weapon total plus the three group totals, each addition checked.
    qint32 subtotal = s.WeaponTotal;
    for (qint32 total : s.GroupTotals) subtotal = CostChecked(qint64(subtotal) + total);
    s.Subtotal = subtotal;

    // One surcharge for the conversion equipment of an OmniMech or a land-air mech, as the
    // cost calculation charges it.
    qint32 withConversion = subtotal;
    // A design that is both kinds gets one surcharge, labelled as LAM.
    if (mech.IsOmniMech() || mech.IsLAM()) {
        s.ShowConversion = true;
        s.ConversionDesc = mech.IsLAM() ? QStringLiteral("LAM Conversion Equipment:")
                                        : QStringLiteral("Omni-mech conversion cost:");
        // The quarter is taken of the subtotal alone: 4,000,002 gives 1,000,000.5, which rounds to
        // even as 1,000,000.
        s.ConversionCost = ConversionSurcharge(subtotal);
        withConversion = CostChecked(qint64(subtotal) + s.ConversionCost);
    }
    // The tonnage factor applies to the subtotal plus any surcharge, which yields the final cost.
    s.FinalCost = TonnageFactorPrice(mech.Tonnage(), withConversion);
    return s;
}
