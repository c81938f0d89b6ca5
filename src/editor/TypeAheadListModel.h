#pragma once
// A list with type-ahead: the entries of a list model (text, item data, selection) with a
// current entry that a search text and the keys of the search box move. The search finds
// the first entry that starts with the text, upper and lower case alike; a move makes
// its target the current entry and selected, deselecting only the old current entry, so
// that entries selected by other means keep their selection.

#include <QString>

#include "common/ControlModels.h"
#include "editor/WeaponListModels.h"

// A search text box: its text, change handler and the selected part of the text (the
// window selects it all so that the next character typed starts a new search).
struct SearchTextModel : TextModel {
    int selStart = 0;
    int selLength = 0;
    void SelectAll() {
        selStart = 0;
        selLength = static_cast<int>(text.size());
    }
};

class TypeAheadListModel : public WeaponListModel {
public:
    // The key codes the search box passes on.
    enum Key { KeyEnter = 13, KeyPageUp = 33, KeyPageDown = 34, KeyUp = 38, KeyDown = 40 };
    // How far Page Up and Page Down move.
    static constexpr int kPageStep = 5;

    explicit TypeAheadListModel(bool sorted = false) : WeaponListModel(sorted) {}

    // The first entry (from index 0) whose first text.size() characters equal the text,
    // each character lower-cased; -1 when none (an empty text finds nothing).
    int FindPrefix(const QString& text) const;
    // The type-ahead search: the match becomes current and selected. An empty text or no
    // match leaves the list as it was. Returns the match, or -1.
    int Search(const QString& text);
    // Page Up, Page Down, Up and Down move the current entry; only with a current entry,
    // and Down at the last or Up at the first entry does nothing. Returns true when the
    // current entry moved. Enter and other keys move nothing.
    bool MoveKey(int keyCode);
    // Deselects the current entry (if any), makes i current and selects it.
    void MoveTo(int i);
};
