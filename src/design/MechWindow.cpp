/*
 * Combo-box lookup by exact, case-sensitive text: TSearchCombo finds the first equal entry, and
 * ComboIndexOrFirst falls back to the first entry when none is equal.
 */
#include "design/MechWindow.h"

bool TSearchCombo(const QString& text, const QStringList& entries, int& index) {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) {
            index = i;
            return true;
        }
    }
    return false;
}

int ComboIndexOrFirst(const QString& text, const QStringList& entries) {
    int index = 0;
    // With no match the result is 0 even for an empty list, where index 0 names no entry.
    if (!TSearchCombo(text, entries, index)) index = 0;
    return index;
}
