/*
 * Keeps a list box's entries with a current index that Add and RemoveAt shift, so that it keeps
 * naming the same entry. A sorted list inserts by binary search, which relies on its entries
 * already being in order.
 */
#include "editor/WeaponListModels.h"

#include <algorithm>

#include "common/CaseOrder.h"

QStringList WeaponListModel::Texts() const {
    QStringList out;
    out.reserve(Count());
    for (const WeaponListEntry& e : entries_) out.append(e.text);
    return out;
}

int WeaponListModel::Add(const WeaponListEntry& entry) {
    int pos = Count();
    if (sorted_) {
        // After every entry that does not sort after the new one.
        const auto it = std::upper_bound(
            entries_.begin(), entries_.end(), entry,
            [](const WeaponListEntry& x, const WeaponListEntry& y) { return LessIgnoringCase(x.text, y.text); });
        pos = static_cast<int>(it - entries_.begin());
    }
    entries_.insert(pos, entry);
    // An insert at or before the current entry shifts it: with current 3, an insert at 3 makes it
    // 4.
    if (current_ >= pos) ++current_;
    return pos;
}

void WeaponListModel::RemoveAt(int i) {
    if (i < 0 || i >= Count()) return;
    entries_.removeAt(i);
    // Removing the current entry leaves none current; removing an earlier entry shifts the current
    // one down.
    if (current_ == i)
        current_ = -1;
    else if (current_ > i)
        --current_;
}

void WeaponListModel::Clear() {
    entries_.clear();
    current_ = -1;
}

void WeaponListModel::SetCurrent(int i, bool single) {
    // -1 is accepted and clears the current entry; with single set it also clears every selection.
    if (i < -1 || i >= Count()) return;
    if (single)
        for (WeaponListEntry& e : entries_) e.selected = false;
    current_ = i;
    if (i >= 0) entries_[i].selected = true;
}

void WeaponListModel::SetSelected(int i, bool selected) {
    if (i < 0 || i >= Count()) return;
    entries_[i].selected = selected;
}

void WeaponListModel::ApplySelection(int current, const QList<bool>& selected) {
    // The current entry is applied first, so a false flag at its index then deselects it while it
    // stays current. Entries past the end of the flags keep their selection.
    if (current >= 0 && current < Count()) SetCurrent(current, false);
    for (int i = 0; i < selected.size() && i < Count(); ++i) SetSelected(i, selected.at(i));
}

int WeaponListModel::SelectedCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const WeaponListEntry& e) { return e.selected; }));
}

int WeaponListModel::FindData(int data) const {
    for (int i = 0; i < Count(); ++i)
        if (entries_.at(i).data == data) return i;
    return -1;
}
