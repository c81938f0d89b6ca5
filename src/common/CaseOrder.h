#pragma once
// The one order of every list that is sorted without regard to case (pick lists, their
// editor, equipment lists): texts compare by their case-folded form first, and texts that
// differ only in case compare by their exact characters, so that a list's order depends
// only on its entries, never on the order in which they were added.

#include <QString>
#include <QStringList>

// <0, 0 or >0 as a sorts before, with or after b.
int CompareIgnoringCase(const QString& a, const QString& b);
inline bool LessIgnoringCase(const QString& a, const QString& b) { return CompareIgnoringCase(a, b) < 0; }
// True when the two texts are the same without regard to case.
inline bool SameIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The order of a column of figures (tonnage, Battle Value, cost): a text that reads as a
// number, group separators "," and surrounding blanks ignored, compares by its value and
// sorts after every text that is no number; texts that are no numbers compare as above.
// So "90" sorts before "100" and "980" before "1,250".
int CompareFigures(const QString& a, const QString& b);

// Sorts the list in place in that order (equal entries keep their order).
void SortIgnoringCase(QStringList& list);
// The position at which text joins a list sorted in that order: after every entry that
// sorts before it or equal to it.
qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text);
