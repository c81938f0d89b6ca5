#pragma once
// The rows of the unit window's list: one per listed member, with its seven column texts,
// its print tick and the member's index in the unit (its tag). The list, not the member
// array, decides what the unit holds: saving, printing and the totals walk the rows.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class Mech;

enum UnitColumn {
    kColPilot = 0,
    kColGunnery = 1,
    kColPiloting = 2,
    kColMech = 3,
    kColOmniConfig = 4,
    kColBV = 5,
    kColAdjustedBV = 6,
    kUnitColumnCount = 7,
};

// The column headers, in column order.
QStringList UnitColumnHeaders();

struct UnitRow {
    std::array<QString, kUnitColumnCount> texts;
    bool checked = false;
    int tag = 0;
};

// A new design read quietly from a mech file, as the open reads it; nullptr when it does not
// open, with why (when given) the reason ReadDesignQuietly gives (a missing file is said to
// be missing).
std::unique_ptr<Mech> OpenCampaignMechFile(const QString& path, QString* why = nullptr);
// "" without a design; the name when it equals the model; else model, a blank and name.
QString GetMechDisplayName(const Mech* design);
// Fills the two Battle Value columns from the design (ListedBattleValue of the row's
// "Omni Config" column: a locked OmniMech's "N/A" member lists its live configuration, the
// one its sheet prints), "0" in both without a design.
void UpdateUnitRowBV(UnitRow& row, const Mech* design, qint16 piloting, qint16 gunnery);

class UnitList {
public:
    const std::vector<UnitRow>& rows() const { return rows_; }
    std::vector<UnitRow>& rows() { return rows_; }
    int count() const { return int(rows_.size()); }
    void clear() {
        rows_.clear();
        sortColumn_ = -1;
    }
    UnitRow& add(UnitRow row);
    void remove(int row);

    // "Number of Mechs: n     Total base BV: b     Total adjusted BV: a" over every row.
    QString InfoText() const;

    // A header click: the same column flips the order, another sorts ascending. Texts are
    // compared as texts, without regard to case.
    void clickColumn(int column);
    bool ascending() const { return ascending_; }

private:
    void sort();
    std::vector<UnitRow> rows_;
    int sortColumn_ = -1;
    bool ascending_ = true;
};
