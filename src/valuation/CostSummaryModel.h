#pragma once
// The cost summary of a design as rows of text and amounts: the 17 structural rows in
// their three groups, the weapons and equipment rows, the subtotal, the OmniMech or
// land-air conversion surcharge and the final cost, plus the header texts. The breakdown
// window shows these rows and the cost printout prints them, so both read the same texts.
//
// The amounts are those of the cost calculation (CalcTotalCost), priced item by
// item with the same price functions, so the final cost is the design's TotalCost as the
// last refresh left it. Building the summary changes nothing in the design and
// recalculates nothing. A price beyond the 32-bit range throws std::overflow_error; a
// weapon index outside the database throws SubscriptError.

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class Mech;

// One structural row: description and amount. A disabled row (an item the design does
// not have) is shown greyed with its texts.
struct CostSummaryRow {
    QString Desc;
    qint32 Amount = 0;
    bool Enabled = true;
    QString AmountText() const;
};

// One row of the weapons list. The total row is the last and is shown in bold.
struct CostSummaryWeaponRow {
    QString Desc;
    QString BVText;  // Battle Value as a plain decimal number
    qint32 Amount = 0;
    bool Bold = false;
    QString AmountText() const;
};

// A kind of weapon of the weapons list: its database index (-1 while the list is empty)
// and the number of weapon-list entries with it.
struct CostSummaryWeaponGroup {
    qint16 WeaponDbIndex = -1;
    qint16 Count = 0;
};

// The groups of structural rows and their captions ("Basic Items" ...).
enum CostSummaryGroup { kCostGroupBasic = 0, kCostGroupAdditional = 1, kCostGroupSpecialty = 2 };
inline constexpr int kCostSummaryRowCount = 17;
inline constexpr int kCostSummaryGroupCount = 3;

struct CostSummary {
    QString TonnageText;    // "50 tons"
    QString BVText;         // the design's BattleValue
    QString TotalCostText;  // the design's TotalCost, digits grouped, no unit

    std::array<CostSummaryRow, kCostSummaryRowCount> Rows;
    std::array<qint32, kCostSummaryGroupCount> GroupTotals{};

    // Empty when the design has no weapons, no physical weapon and no Artemis.
    std::vector<CostSummaryWeaponRow> WeaponRows;
    qint32 WeaponTotal = 0;

    qint32 Subtotal = 0;  // structural rows and weapons, before the surcharge
    bool ShowConversion = false;
    QString ConversionDesc;  // "Omni-mech conversion cost:" or "LAM Conversion Equipment:"
    qint32 ConversionCost = 0;
    qint32 FinalCost = 0;

    // "Basic Items - 2,241,333 C-Bills" and so on.
    QString GroupCaption(int group) const;
    QString SubtotalText() const;
    QString ConversionCostText() const;
    QString FinalCostText() const;
};

// Rows of each group: [first, last].
int CostGroupFirstRow(int group);
int CostGroupLastRow(int group);
// The group title without its total ("Basic Items").
QString CostGroupTitle(int group);
// The description a structural row shows before anything is written into it.
QString CostRowInitialDesc(int row);

// An amount as the summary writes it: digits grouped by three and " C-Bills".
QString CostAmountText(qint32 amount);

CostSummary BuildCostSummary(const Mech& mech);
// The weapons list alone (the "Weapons" tab): the weapon kinds in order of first
// appearance, the physical weapon of each arm, Artemis and the total row; empty when none
// of them is present.
std::vector<CostSummaryWeaponRow> BuildCostSummaryWeapons(const Mech& mech);
