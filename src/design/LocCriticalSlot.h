#pragma once
// One critical slot of a body location's slot grid: the item's shown name, its item id
// and the nine slot flags. A value type; the grid (MechCritLocation) owns an array of them.

#include <QString>
#include <QStringView>

class LocCriticalSlot {
public:
    QString Text;            // shown name ("Roll Again" for an empty slot)
    int Index = 0;           // the slot's own position in its grid
    bool IsWeapon = false;   // part of a weapon-list entry; ItemID is its instance number
    bool IsSpecial = false;  // kept for the callers, never interpreted by the grid
    bool IsLocked = false;   // fixed component or locked base-chassis item
    bool IsActive = false;   // occupied
    bool IsArmored = false;
    bool IsBaseArmored = false;
    bool IsRearMounted = false;
    bool IsSpread = false;
    bool IsTurretMounted = false;
    QString ItemID;  // instance number, code + instance number, fixed code or "-1"

    // The key generic items are found and counted by: trailing decimal digits cut off,
    // unless the whole id is a number (a weapon instance number or "-1"), which stays whole.
    QString BaseItemID() const { return BaseItemIDOf(ItemID); }

    // The rule above, for any id.
    static QString BaseItemIDOf(const QString& itemId);
    // True when the base code of itemId (the rule above) equals base; builds no string, so
    // the searches over every slot of a grid allocate nothing.
    static bool BaseItemIDIs(QStringView itemId, QStringView base);
    // Trailing decimal digits cut off, with no exception for wholly numeric ids.
    static QString StripTrailingDigits(const QString& id);
    // True for an id that is a whole number as a whole: an optional sign and digits.
    static bool IsWholeNumberID(const QString& id);
};

// The text of an empty slot and the id of a slot without an item.
inline const QString kRollAgain = QStringLiteral("Roll Again");
inline const QString kNoItemID = QStringLiteral("-1");
