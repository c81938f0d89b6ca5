#pragma once
// The critical slots of one body location of a design: the slot array, every single-slot
// access, the item searches and counts, and the bulk edits. The design (Mech) owns eight
// of them, so that a design is complete without any window; the grid that shows a
// location (MechCritLocation) draws from them and is told of every change through the
// slot observer, so that its labels, brackets and label count follow.
//
// Failures (an index outside the slot array, an array entry that holds no slot yet) are
// shown through Services() as the grid's error message and the operation returns its
// neutral result, leaving the slots as they were at the failing step. The few operations
// that have no handler of their own (GetComponentStartCrit, GetComponentCritSize,
// GetItemTypeCritCount, LockAllActiveSlots) throw CritGridError to their caller instead.
//
// "Nothing found": every search that can find nothing returns std::optional<int>; an empty
// optional means nothing was found and can never be taken for slot 0.

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "design/LocCriticalSlot.h"
#include "rules/Vocabulary.h"

class Mech;

// A failure inside a slot or grid operation: the error number and description shown in
// the grid's error message.
class CritGridError : public std::runtime_error {
public:
    CritGridError(int number, const QString& description);
    int number() const { return number_; }
    QString description() const { return description_; }

    static CritGridError SubscriptOutOfRange();  // 9: index outside the slot array
    static CritGridError NoSlot();               // 91: array entry that holds no slot

private:
    int number_;
    QString description_;
};

// The grid's error message text for a failure in the named operation.
QString CritGridErrorText(int number, const QString& description, const QString& function);
// Shows the grid's error message for the failure (through Services()).
void ReportCritGridError(const CritGridError& error, const QString& function);

// What changed in a location's slots.
enum class SlotChange {
    Edited,       // a field of a slot changed (a flag, a text); nothing is repainted for it
    Replaced,     // ChangeCrit replaced the slot at index; index -1: ResetAllCrits emptied all
    Added,        // AddCrit stored a slot at index (the array may have grown up to it)
    LastRemoved,  // RemoveLastSlot dropped the last slot
    Rearranged,   // Compact or LockAllActiveSlots ended: the location is shown afresh
    TextSet,      // SetItemText gave the slot at index its new text: it is shown at once
    Laid,         // a stored layout was laid into the location: every slot is shown afresh
};

// The one view of a location's slots (its grid), told of every change.
class SlotObserver {
public:
    virtual ~SlotObserver() = default;
    virtual void SlotsChanged(SlotChange change, int index) = 0;
    // The slots go away (their design is destroyed); the observer lets go of them.
    virtual void SlotsGone() = 0;
};

class LocationSlots {
public:
    // The full slot count of a body location: 6 for the head and the legs, 12 for the arms
    // and torsos.
    static int SlotCountOf(int location) {
        return location == LocLeftLeg || location == LocRightLeg || location == LocHead ? 6 : 12;
    }

    // One array entry that holds no slot yet, location 0.
    LocationSlots();
    // `slotCount` empty slots ("Roll Again", "-1", no flags) for `location`.
    LocationSlots(int location, int slotCount);
    // The slots are a value: a copy or move takes the slots, never the observer.
    LocationSlots(const LocationSlots& other);
    LocationSlots& operator=(const LocationSlots& other);
    LocationSlots(LocationSlots&& other) noexcept;
    LocationSlots& operator=(LocationSlots&& other) noexcept;
    ~LocationSlots();

    // ---- binding ----
    int Location() const { return location_; }
    void SetLocation(int location) { location_ = location; }
    // The view told of every change (one at most; nullptr: none). A new observer replaces
    // the old one, which is told that it has lost the slots.
    void SetObserver(SlotObserver* observer) const;
    SlotObserver* Observer() const { return observer_; }

    // ---- slot count ----
    // Upper bound of the slot array (entries 0..UpperBound).
    int UpperBound() const { return static_cast<int>(slots_.size()) - 1; }
    // The number of slots of the location (UpperBound + 1).
    int SlotCount() const { return static_cast<int>(slots_.size()); }
    // The slot at index, or nullptr when the index is outside the array or holds no slot.
    const LocCriticalSlot* SlotAt(int index) const {
        if (index < 0 || index > UpperBound() || !slots_[static_cast<size_t>(index)]) return nullptr;
        return &*slots_[static_cast<size_t>(index)];
    }

    // ---- slot records and slot access ----
    bool AddCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked, bool isActive,
                 bool isArmored, const QString& itemID);
    // Stores the slot, every field of it, at its own Index: AddCrit and the flag setters in
    // one step, the view told once. False for a negative Index, as AddCrit.
    bool AddSlot(LocCriticalSlot slot);
    bool ChangeCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                    bool isActive, bool isArmored, const QString& itemID);
    // Every field of the slot through the references, in this order; on failure the
    // references keep their values and false is returned.
    bool GetCritData(int index, QString& text, bool& isWeapon, bool& isSpecial, bool& isLocked,
                     bool& isActive, bool& isArmored, bool& isRearMounted, bool& isSpread,
                     bool& isTurretMounted, bool& isBaseArmored, QString& itemID) const;
    void SetSlotText(int index, const QString& text);
    QString SlotItemID(int index) const;
    // The text stored in the slot at index; empty when the index holds no slot.
    QString SlotText(int index) const {
        const LocCriticalSlot* slot = SlotAt(index);
        return slot ? slot->Text : QString();
    }
    QString SlotBaseItemID(int index) const;
    void RemoveLastSlot();
    void ResetAllCrits();
    // The location back to `slotCount` empty slots: slots beyond it dropped, the missing
    // ones added, every slot emptied.
    void ResetTo(int slotCount);

    bool TSlotLocked(int index) const;
    bool TSlotArmored(int index) const;
    bool TSlotBaseArmored(int index) const;
    bool TSlotSpread(int index) const;
    bool TSlotTurretMounted(int index) const;
    bool TSlotActive(int index) const;
    bool TSlotSpecial(int index) const;
    bool TSlotWeapon(int index) const;

    void SlotLocked(int index, bool value);
    void SlotArmored(int index, bool value);
    void SlotBaseArmored(int index, bool value);
    void SlotSpread(int index, bool value);
    void SlotTurretMounted(int index, bool value);
    void SlotActive(int index, bool value);
    void SlotRearMounted(int index, bool value);

    // ---- item searches and counts ----
    // First slot whose ItemID is id (exact).
    std::optional<int> GetComponentStartCrit(const QString& id) const;
    int GetComponentCritSize(const QString& id) const;
    // Slots whose base id equals id with its trailing digits removed.
    int GetItemTypeCritCount(const QString& id) const;
    // 0 = cannot move (empty, fixed part, centre-torso engine/gyro), 1 = locked item,
    // 2 = movable; 0 after a reported failure.
    int GetMoveState(int index) const;
    int CountArmoredSlots() const;
    int CountUnlockedSlots() const;
    std::optional<int> FindFirstUnlocked() const;
    std::optional<int> FindLastUnlocked() const;
    // The instance number a new item of that base id gets.
    int GetLowestPossibleIndex(const QString& baseId) const;
    bool ItemExists(const QString& baseId) const;
    bool UnlockedItemExists(const QString& baseId) const;
    // First slot whose base id is baseId; itemID receives its full id (untouched when
    // nothing is found).
    std::optional<int> FindFirstItem(const QString& baseId, QString& itemID) const;
    std::optional<int> FindFirstUnlockedItem(const QString& baseId, QString& itemID) const;
    // The last slot whose base id is baseId, minus size - 1: the first slot of the last
    // instance of an item of `size` slots. The found value can be negative when the
    // last match lies closer to slot 0 than size - 1.
    std::optional<int> FindLastItem(const QString& baseId, int size, QString& itemID) const;
    std::optional<int> FindLastUnlockedItem(const QString& baseId, int size, QString& itemID) const;
    // Instances of an item of `size` slots (size 1 or more; smaller sizes count as 1).
    int SearchInstances(const QString& baseId, int size) const;

    // ---- bulk edits ----
    // Compact and LockAllActiveSlots end by having the location shown afresh.
    void Compact();
    void LockAllActiveSlots();
    void RemoveSpecial(const QString& baseId);
    void RemoveWeapon(const QString& id);
    void RearMountWeapon(const QString& id, bool value);
    void TurretMountWeapon(const QString& id, bool value);
    void ArmorComponent(const QString& id, bool value);
    void UnArmorAllSlots();
    // Every slot of that base id gets the text and is shown at once.
    void SetItemText(const QString& baseId, const QString& text);
    // Tells the view that a stored layout has been laid into the location slot by slot (an
    // OmniMech configuration made live): every slot is shown afresh.
    void LayingDone() const { changed(SlotChange::Laid, -1); }

private:
    LocCriticalSlot& slotOrThrow(int index);
    const LocCriticalSlot& slotOrThrow(int index) const;
    LocCriticalSlot& slotOrNew(int index);  // creates the slot in an entry that holds none
    LocCriticalSlot peek(int index) const;  // a new slot for an entry that holds none
    void checkIndex(int index) const;
    void changed(SlotChange change, int index) const;
    void setFlag(int index, bool LocCriticalSlot::*flag, bool value, const char* function);
    bool readFlag(int index, bool LocCriticalSlot::*flag, const char* function) const;
    std::optional<int> findFirst(const QString& baseId, bool unlockedOnly, QString& itemID,
                                 const char* function) const;
    std::optional<int> findLast(const QString& baseId, bool unlockedOnly, int size, QString& itemID,
                                const char* function) const;
    void setFlagWhereId(const QString& id, bool LocCriticalSlot::*flag, bool value, const char* function);
    void emptySlotsWhere(const std::function<bool(const LocCriticalSlot&)>& match, const char* function);

    std::vector<std::optional<LocCriticalSlot>> slots_;
    int location_ = 0;
    mutable SlotObserver* observer_ = nullptr;
};

// The caption a slot shows in its grid and on the record sheet: a blank, its Text,
// " (R)", " (T)" and, for a partly filled ammunition bin of the design under fractional
// accounting, its shots. design may be null (no shots).
QString SlotCaption(const LocCriticalSlot& slot, const Mech* design);
