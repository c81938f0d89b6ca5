#pragma once
// The models of the equipment lists: the available items, the mounted weapons and the
// weapons still waiting for slots, with the selection state that the list widgets drive,
// the details panel of one weapon type and the category option buttons.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "common/ControlModels.h"

// One entry of an equipment list. data is the weapon database index in the available
// list and the weapon's instance number in the two lists of mounted weapons; crits is the
// record's slot count of an unplaced weapon (what the free-slot count reads).
struct WeaponListEntry {
    QString text;
    int data = -1;
    int crits = 0;
    bool selected = false;
};

// A list box: its entries, the current entry (-1 none) and the selected entries. A sorted
// list keeps its entries in the order of LessIgnoringCase (common/CaseOrder.h); an equal entry goes after the
// others.
class WeaponListModel {
public:
    explicit WeaponListModel(bool sorted = false) : sorted_(sorted) {}

    int Count() const { return static_cast<int>(entries_.size()); }
    const WeaponListEntry& At(int i) const { return entries_.at(i); }
    const QList<WeaponListEntry>& Entries() const { return entries_; }
    QStringList Texts() const;
    int Data(int i) const { return entries_.at(i).data; }

    // Adds an entry (in its sorted place in a sorted list) and returns its position.
    int Add(const WeaponListEntry& entry);
    void RemoveAt(int i);
    void Clear();

    // The current entry (ListIndex); -1 when none.
    int Current() const { return current_; }
    // Makes entry i current. single: the selection becomes that entry alone (a click or a
    // single-selection list); otherwise the entry is added to the selection.
    void SetCurrent(int i, bool single = true);
    bool IsSelected(int i) const { return i >= 0 && i < Count() && entries_.at(i).selected; }
    void SetSelected(int i, bool selected);
    // What a list widget holds, taken over: its current entry (when it names an entry, which
    // joins the selection) and then each entry selected or not (flags beyond the list are
    // ignored).
    void ApplySelection(int current, const QList<bool>& selected);
    int SelectedCount() const;
    // The first entry whose data equals data; -1 when none.
    int FindData(int data) const;

private:
    bool sorted_ = false;
    QList<WeaponListEntry> entries_;
    int current_ = -1;
};

// An array of option buttons: the captions by index, the chosen index and the handler
// that runs when an option is chosen (by the user or from code).
struct OptionGroupModel : ControlModel {
    QStringList captions;
    int index = 0;
    std::function<void()> onClick;
    void Choose(int i) {
        index = i;
        if (onClick) onClick();
    }
};

// The details panel of one weapon type: its name and the value texts by label index (index
// 9 has no label; every value shows "*" until a weapon is shown).
struct WeaponDetailsModel {
    static constexpr int kValueCount = 16;
    QString name;
    std::array<QString, kValueCount> values;
    WeaponDetailsModel() { values.fill(QStringLiteral("*")); }
};

