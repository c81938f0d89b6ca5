#pragma once
// Small helpers for the list controls of the windows: selecting a combo box entry by its
// text with a fallback, finding an entry, full-row selection for list views, and a
// sideways scroll range wide enough for a list's longest entry.

#include <QString>
#include <QtGlobal>

class QAbstractItemView;
class QComboBox;

// True, with index set to the first entry whose text equals text exactly (case and blanks
// count); false, index left alone, when there is none.
bool TFindComboItem(const QString& text, const QComboBox* combo, qint16& index);

// Selects the entry with that text. When there is none: with addIfMissing the text is
// appended and selected; otherwise, when fallback is not empty, the fallback is tried the
// same way (without adding and without a further fallback); otherwise entry 0 is selected
// when the box has any. Selecting raises the box's currentIndexChanged as a user's choice
// does (Qt raises it only when the index changes).
void SelectComboItem(const QString& text, QComboBox* combo, bool addIfMissing, const QString& fallback);

// Whole rows highlight when an entry is selected; other settings stay.
void SetListViewFullRowSelect(QAbstractItemView* view);

// Lets the list scroll sideways over the width of its widest entry: entries are neither
// elided nor wrapped and the horizontal scroll bar appears as needed. Returns that width in
// pixels in the list's current font (0 for an empty list); it is also kept in the list's
// property "horizontalExtent".
int SetListHorizontalExtent(QAbstractItemView* list);
