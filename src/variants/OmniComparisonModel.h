#pragma once
// The rows of the variant comparison window: one row of figures per OmniMech
// configuration, and per configuration its name followed by its weapons grouped by type
// and sorted by name. The window only shows these; header clicks sort the figures.

#include <QList>
#include <QString>
#include <QStringList>

class Mech;

struct OmniWeaponRow {
    QString variant;  // the configuration's name on its first row, else empty
    QString weapons;  // the weapon text, empty on the name row
};

class OmniComparisonModel {
public:
    static constexpr int kBreakdownColumns = 10;
    // The columns whose figures sort by value (heat, jumping, BV, cost); the others by text.
    static bool IsNumericColumn(int column);
    static QStringList BreakdownHeaders();
    static QStringList WeaponHeaders();

    // Fills both lists from the configurations of the design (the lists start empty).
    void SetupData(const Mech& mech);

    // A header click on the figures list: the clicked column becomes the key and the
    // list's one direction flips (the first click sorts descending).
    void BreakdownColumnClicked(int column);

    const QList<QStringList>& Breakdown() const { return breakdown_; }
    const QList<OmniWeaponRow>& WeaponRows() const { return weaponRows_; }
    int SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return ascending_; }
    bool Sorted() const { return sorted_; }

    // The text of one weapon group of a configuration.
    static QString WeaponText(const Mech& mech, qint16 weaponDbIndex, int count);

private:
    QList<QStringList> breakdown_;
    QList<OmniWeaponRow> weaponRows_;
    int sortColumn_ = 0;
    bool ascending_ = true;
    bool sorted_ = false;
};

// Where the comparison window's parts go for an inner size (twips): the Done button at the
// bottom right, the tab control filling the rest, and the shown tab's list inside it. A
// size that would come out below 0 (a window made very small) is 0.
struct OmniComparisonLayout {
    struct Box {
        int left = 0, top = 0, width = 0, height = 0;
    };
    Box done;  // cmdDone
    Box tabs;  // SSTab1
    Box list;  // the shown tab's list, inside the tab control
};
OmniComparisonLayout LayOutOmniComparison(int innerWidth, int innerHeight);
