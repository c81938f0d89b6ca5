#pragma once
// The critical-slot grid of one body location, without any widget: the slot array, the
// slot count, every single-slot access, the item searches and counts, the bulk edits, and
// a change notification that a grid widget connects to in order to repaint.
//
// Failures (an index outside the slot array, an array entry that holds no slot yet) are
// shown through Services() as the grid's error message and the operation returns its
// neutral result, leaving the grid as it was at the failing step. The few operations that
// have no handler of their own (GetComponentStartCrit, GetComponentCritSize,
// GetItemTypeCritCount, LockAllActiveSlots) throw CritGridError to their caller instead.
//
// "Nothing found": every search that can find nothing returns std::optional<int>; an empty
// optional means nothing was found and can never be taken for slot 0.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "design/LocCriticalSlot.h"

// A failure inside a grid operation: the error number and description shown in the
// grid's error message.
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

// What a change notification reports.
enum class CritGridEvent {
    SlotsRefreshed,    // RefreshCrits: every slot's caption is current (index = -1)
    SlotRefreshed,     // RefreshCrit: one slot's caption is current (index = that slot)
    BracketsChanged,   // the item brackets need drawing again (ChangeCrit, RefreshCrits(true))
    SlotCountChanged,  // MaxSlots changed (AddCrit beyond the last slot, RemoveLastSlot)
};

class MechCritLocation {
public:
    using ChangeHandler = std::function<void(CritGridEvent event, int index)>;
    // Extra caption text of a slot after its name and the rear/turret marks (the
    // ammunition shots of a partly filled bin); set by whoever binds the grid to a design.
    using CaptionSuffix = std::function<QString(const LocCriticalSlot& slot)>;

    // A new grid: one array entry that holds no slot yet, MaxSlots 1, location 0.
    MechCritLocation();
    // A grid of `slotCount` empty slots ("Roll Again", "-1", no flags) for `location`.
    MechCritLocation(int location, int slotCount);
    // A grid is not copied: its change handler belongs to the widget that shows it.
    MechCritLocation(const MechCritLocation&) = delete;
    MechCritLocation& operator=(const MechCritLocation&) = delete;
    MechCritLocation(MechCritLocation&&) = default;
    MechCritLocation& operator=(MechCritLocation&&) = default;

    // ---- binding and slot count ----
    int MaxSlots() const { return maxSlots_; }
    // Stores the slot count (values below 1 are stored as 1); the slot array is untouched.
    void SetMaxSlots(int n);
    int MyLoc() const { return myLoc_; }
    void SetMyLoc(int location) { myLoc_ = location; }
    // Upper bound of the slot array (entries 0..UpperBound).
    int UpperBound() const { return static_cast<int>(slots_.size()) - 1; }
    // The slot at index, or nullptr when the index is outside the array or holds no slot.
    const LocCriticalSlot* SlotAt(int index) const;

    // ---- slot records and slot access ----
    bool AddCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked, bool isActive,
                 bool isArmored, const QString& itemID);
    bool ChangeCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                    bool isActive, bool isArmored, const QString& itemID);
    // Every field of the slot through the references, in this order; on failure the
    // references keep their values and false is returned.
    bool GetCritData(int index, QString& text, bool& isWeapon, bool& isSpecial, bool& isLocked,
                     bool& isActive, bool& isArmored, bool& isRearMounted, bool& isSpread,
                     bool& isTurretMounted, bool& isBaseArmored, QString& itemID) const;
    void SetSlotText(int index, const QString& text);
    // The caption last shown for the slot (made current by RefreshCrits / RefreshCrit),
    // without its leading and trailing blanks.
    QString SlotText(int index) const;
    QString SlotItemID(int index) const;
    QString SlotBaseItemID(int index) const;
    void RemoveLastSlot();
    void ResetAllCrits();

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
    void Compact();
    void LockAllActiveSlots();
    void RemoveSpecial(const QString& baseId);
    void RemoveWeapon(const QString& id);
    void RearMountWeapon(const QString& id, bool value);
    void TurretMountWeapon(const QString& id, bool value);
    void ArmorComponent(const QString& id, bool value);
    void UnArmorAllSlots();

    // ---- refresh and change notification ----
    // When refreshing is on: makes every slot's caption current, clears the changed mark
    // and notifies (SlotsRefreshed, then BracketsChanged when redrawBrackets).
    void RefreshCrits(bool redrawBrackets = false);
    // When refreshing is on and the entry holds a slot: makes that caption current.
    void RefreshCrit(int index);
    // Switches refreshing on or off; refreshes nothing by itself.
    void RefreshStatus(bool on) { refreshOn_ = on; }
    bool RefreshEnabled() const { return refreshOn_; }
    // True after a slot changed and before the next RefreshCrits.
    bool IsChanged() const { return changed_; }
    void SetChangeHandler(ChangeHandler handler) { onChange_ = std::move(handler); }
    void SetCaptionSuffix(CaptionSuffix suffix) { captionSuffix_ = std::move(suffix); }
    // The caption a slot shows: a blank, its Text, " (R)", " (T)" and the caption suffix.
    QString BuildCaption(const LocCriticalSlot& slot) const;

    // The grid's error message text for a failure in the named operation.
    static QString ErrorText(int number, const QString& description, const QString& function);

private:
    LocCriticalSlot& slotOrThrow(int index);
    const LocCriticalSlot& slotOrThrow(int index) const;
    LocCriticalSlot& slotOrNew(int index);  // creates the slot in an entry that holds none
    LocCriticalSlot peek(int index) const;  // a new slot for an entry that holds none
    void checkIndex(int index) const;
    void report(const CritGridError& error, const QString& function) const;
    void markChanged() { changed_ = true; }
    void notify(CritGridEvent event, int index) const;
    void writeSlot(int index, LocCriticalSlot slot);
    void buildCaptionInto(const LocCriticalSlot& slot, QString& caption) const;
    void setFlag(int index, bool LocCriticalSlot::*flag, bool value, const char* function, bool marksChanged);
    bool readFlag(int index, bool LocCriticalSlot::*flag, const char* function) const;
    std::optional<int> findFirst(const QString& baseId, bool unlockedOnly, QString& itemID,
                                 const char* function) const;
    std::optional<int> findLast(const QString& baseId, bool unlockedOnly, int size, QString& itemID,
                                const char* function) const;
    void setFlagWhereId(const QString& id, bool LocCriticalSlot::*flag, bool value, const char* function);
    void emptySlotsWhere(const std::function<bool(const LocCriticalSlot&)>& match, const char* function);

    std::vector<std::optional<LocCriticalSlot>> slots_;
    std::vector<QString> captions_;  // the caption last shown, one per slot label
    int maxSlots_ = 1;
    int myLoc_ = 0;
    bool refreshOn_ = true;
    bool changed_ = false;
    ChangeHandler onChange_;
    CaptionSuffix captionSuffix_;
};
