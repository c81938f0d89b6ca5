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

// Sorts the list in place in that order (equal entries keep their order).
void SortIgnoringCase(QStringList& list);
// The position at which text joins a list sorted in that order: after every entry that
// sorts before it or equal to it.
qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text);
