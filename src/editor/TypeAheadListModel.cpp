/*
 * Finds the first entry that starts with a search text, ignoring case, and moves the current entry
 * to it or by key. Every move goes through MoveTo, which deselects only the old current entry, so
 * other selections stay.
 */
#include "editor/TypeAheadListModel.h"

int TypeAheadListModel::FindPrefix(const QString& text) const {
    const qsizetype n = text.size();
    if (n == 0) return -1;
    // The search text is lower-cased once; each entry is compared character by character,
    // without building a lower-cased copy of it.
    const QString wanted = text.toLower();
    const QChar* w = wanted.constData();
    const qsizetype wn = wanted.size();
    for (int i = 0; i < Count(); ++i) {
        const QString& entry = At(i).text;
        // An entry shorter than the search text cannot match and is skipped, so e[k] never reads
        // past an entry's end.
        if (entry.size() < wn) continue;
        const QChar* e = entry.constData();
        qsizetype k = 0;
        while (k < wn && (e[k] == w[k] || e[k].toLower() == w[k])) ++k;
        if (k == wn) return i;
    }
    return -1;
}

int TypeAheadListModel::Search(const QString& text) {
    const int match = FindPrefix(text);
    if (match >= 0) MoveTo(match);
    return match;
}

void TypeAheadListModel::MoveTo(int i) {
    if (i < 0 || i >= Count()) return;
    if (Current() >= 0) SetSelected(Current(), false);
    SetCurrent(i, false);
}

bool TypeAheadListModel::MoveKey(int keyCode) {
    const int current = Current();
    if (current < 0) return false;
    const int last = Count() - 1;
    int target = current;
    switch (keyCode) {
        case KeyPageDown:
            // Page moves clamp rather than refuse: with current 2 and last 4, 2+5 gives 4. Page
            // keys return true even when the target is already the current entry.
            target = current + kPageStep < last ? current + kPageStep : last;
            break;
        case KeyPageUp:
            target = current - kPageStep >= 0 ? current - kPageStep : 0;
            break;
        case KeyDown:
            if (current + 1 > last) return false;
            target = current + 1;
            break;
        case KeyUp:
            if (current - 1 < 0) return false;
            target = current - 1;
            break;
        default:
            return false;
    }
    MoveTo(target);
    return true;
}
