/*
 * Keeps a sorted pick list of text/value entries with a current index, a search text and the
 * length of the widest text. AddItem inserts each entry in CompareIgnoringCase order and keeps
 * current_ on the same entry. SetSearchText moves current_ to the first entry whose text starts
 * with the search, ignoring case. KeyDown moves current_ by one or by five. Enter goes to
 * SelectEntry, which clears cancel_.
 */
#include "common/PickListModel.h"

#include <algorithm>

#include "common/CaseOrder.h"

void PickListModel::ResetList() {
    SetSearchText(QString());
    entries_.clear();
    current_ = -1;
    widest_ = 0;
}

void PickListModel::AddItem(const QString& text, int value) {
    // After every entry that sorts before the text or equal to it.
    qsizetype at = 0;
    while (at < entries_.size() && CompareIgnoringCase(entries_.at(at).text, text) <= 0) ++at;
    entries_.insert(at, Entry{text, value});
    // An insertion at or before the current entry shifts it, so current_ still points at the same
    // entry.
    if (current_ >= at) ++current_;
    widest_ = std::max(widest_, static_cast<int>(text.size()));
}

void PickListModel::SetListIndex(int index) {
    // -1 is accepted and clears the selection; other out-of-range indexes are ignored.
    if (index < -1 || index >= Count()) return;
    current_ = index;
}

void PickListModel::SetSearchText(const QString& text) {
    search_ = text;
    // An empty search text, or one that matches no entry, leaves the current entry unchanged.
    if (text.isEmpty()) return;
    for (int i = 0; i < Count(); ++i) {
        if (entries_.at(i).text.startsWith(text, Qt::CaseInsensitive)) {
            current_ = i;
            return;
        }
    }
}

bool PickListModel::KeyDown(Key key) {
    if (key == Key::Enter) return SelectEntry();
    // Without a current entry, the navigation keys do nothing.
    if (current_ < 0) return false;
    const int last = Count() - 1;
    switch (key) {
        case Key::Up:
            if (current_ > 0) --current_;
            break;
        case Key::Down:
            if (current_ < last) ++current_;
            break;
        case Key::PageUp:
            // A page is five entries, clamped to the first and last entry.
            current_ = current_ < 5 ? 0 : current_ - 5;
            break;
        case Key::PageDown:
            current_ = current_ + 5 < last ? current_ + 5 : last;
            break;
        case Key::Enter:
            break;
    }
    // Only Enter, through SelectEntry, can return true.
    return false;
}

bool PickListModel::SelectEntry() {
    if (current_ < 0) return false;
    cancel_ = false;
    return true;
}
