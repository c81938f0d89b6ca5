#pragma once
// The storage objects of an OmniMech's base chassis and of every configuration that is not
// being edited: stored critical slots per body location, stored weapons, CASE per location,
// arm actuators and armored-slot flags. They hold values only; nothing here calculates,
// checks rules or touches a window.
//
// Errors are not handled here: an index outside a fixed range or a list's bounds, or a
// list read before it was sized, throws std::out_of_range; filing a second weapon under
// the same instance number throws std::invalid_argument. The caller's handler reports them.

#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

// One stored critical slot.
class CriticalSlot {
public:
    QString Text;
    qint16 Index = 0;
    bool IsWeapon = false;
    bool IsSpecial = false;
    bool IsLocked = false;
    bool IsActive = false;
    bool IsArmored = false;
    bool IsBaseArmored = false;
    bool IsRearMounted = false;
    bool IsTurretMounted = false;
    bool IsSpread = false;
    QString ItemID;

    bool operator==(const CriticalSlot& other) const {
        return Index == other.Index && IsWeapon == other.IsWeapon && IsSpecial == other.IsSpecial &&
               IsLocked == other.IsLocked && IsActive == other.IsActive && IsArmored == other.IsArmored &&
               IsBaseArmored == other.IsBaseArmored && IsRearMounted == other.IsRearMounted &&
               IsTurretMounted == other.IsTurretMounted && IsSpread == other.IsSpread &&
               ItemID == other.ItemID && Text == other.Text;
    }
    bool operator!=(const CriticalSlot& other) const { return !(*this == other); }
    // Whether the slot holds an item (a placed weapon or piece of equipment); an empty slot or
    // a fixed part without an item number does not.
    bool HoldsItem() const;
};

// The stored slots of one body location, held by value in the order of their indexes.
// The slot list has no bounds until Slots is set; an index within the bounds where no slot
// was added holds nothing.
class CriticalLocation {
public:
    // Stores the slot at its own Index, replacing what was there.
    void Add(CriticalSlot slot);
    // Stores an empty slot at `index` as Add does and hands it back to be filled in place.
    // A slot beyond every slot held (slots added in the order of their indexes) goes on
    // the end without a search.
    CriticalSlot& Place(int index) {
        if (sized_ && index >= 0 && index <= upper_ && (slots_.empty() || slots_.back().Index < index)) {
            CriticalSlot& slot = slots_.emplace_back();
            slot.Index = static_cast<qint16>(index);
            return slot;
        }
        return placeInside(index);
    }
    QString ConfigName;
    // The stored slot, or nullptr where nothing was added.
    const CriticalSlot* GetSlot(int slot) const {
        if (!sized_ || slot < 0 || slot > upper_) outsideList();
        // A full list holds each slot at the position of its index.
        if (static_cast<size_t>(slot) < slots_.size() && slots_[static_cast<size_t>(slot)].Index == slot)
            return &slots_[static_cast<size_t>(slot)];
        return find(slot);
    }
    qint16 LocationIndex = 0;
    // Upper index of the slot list (-1 for a list sized empty).
    int Slots() const;
    // The list becomes n + 1 empty entries (0 to n); earlier contents are dropped.
    void SetSlots(int n);
    // Room for `count` slots, so that adding them allocates nothing more.
    void Reserve(int count) { slots_.reserve(static_cast<size_t>(count)); }
    // The list keeps its entries 0 to n (n no more than the upper index) and ends there.
    void CutSlots(int n);
    bool IsSized() const { return sized_; }
    // Whether any slot was added.
    bool HoldsSlots() const { return !slots_.empty(); }

private:
    [[noreturn]] static void outsideList();
    // Place for an index that does not lie beyond every slot held, or lies outside the list.
    CriticalSlot& placeInside(int index);
    // The slot looked up among the added slots.
    const CriticalSlot* find(int slot) const;
    std::vector<CriticalSlot> slots_;  // the added slots, ordered by Index
    int upper_ = -1;
    bool sized_ = false;
};

// The slot layout of the base chassis or of one configuration, body locations 0-7. A
// configuration is made over the base chassis layout and holds only the slots in which it
// differs: a slot it does not hold reads as the base chassis slot of the same index, and a
// location it does not hold reads as the base chassis location.
class OmniCritLocationStorage {
public:
    static constexpr int kLocations = 8;

    OmniCritLocationStorage() = default;
    // A layout over `base` (none: a layout of its own, as the base chassis is).
    explicit OmniCritLocationStorage(std::shared_ptr<const OmniCritLocationStorage> base)
        : base_(std::move(base)) {}

    // Stores the location at its LocationIndex (0-7), replacing what was there.
    void Add(CriticalLocation location);
    // Whether the location is held here or by the base chassis layout.
    bool HasLoc(int location) const;
    // The location's slot list is sized, here or in the base chassis layout where this
    // layout does not hold it; false for a location held nowhere.
    bool IsSized(int location) const;
    // Upper index of the location's slot list.
    int Slots(int location) const;
    // The slot (this layout's own, else the base chassis slot), or nullptr where neither
    // holds one.
    const CriticalSlot* GetSlot(int location, int slot) const;
    // The location's list keeps its entries 0 to n and ends there.
    void CutSlots(int location, int n);
    // Stores the slot (at its Index) in this layout's own location; a location that only
    // the base chassis layout holds is taken over first, sized as the base's, every other
    // slot still the base chassis slot.
    void SetSlot(int location, CriticalSlot slot);
    QString ConfigName;
    // IsLocked / IsBaseArmored of a stored slot; a slot never added reads false.
    bool TIsBaseItem(int location, int slot) const;
    bool tIsBaseArmored(int location, int slot) const;

private:
    // The location as held here (nullptr where this layout does not hold it).
    const CriticalLocation* own(int location) const;
    // The location as read: this layout's own, else the base chassis layout's.
    const CriticalLocation* shown(int location) const;
    std::shared_ptr<const OmniCritLocationStorage> base_;
    std::array<CriticalLocation, kLocations> locations_;
    std::array<bool, kLocations> held_{};
};

// One stored weapon of a configuration (the stored form of a weapon-list entry).
class OmniWeapon {
public:
    // The first location replaces the "no location" mark; later ones are appended.
    void AddLoc(int location);
    bool Allocated = false;
    bool BaseOmni = false;
    // The location at a position from 0.
    int GetLoc(int position) const;
    // 0 while the weapon has no location, else the number of locations.
    int LocCount() const;
    bool RearMounted = false;
    bool Spread = false;
    bool TurretMounted = false;
    qint16 StartCrit = 0;
    QString Manufacturer;
    qint16 WeaponIndex = 0;  // instance number
    qint16 AmmoShots = 0;
    qint16 RefID = 0;  // weapon database index

private:
    // One or two locations nearly always: kept inside the object, not allocated apart.
    QVarLengthArray<qint16, 3> locations_{-1};
};

// The weapons of one configuration, filed under their instance numbers in the order of
// adding; positions count from 1.
class OmniWeaponStorage {
public:
    // Files the object itself (not a copy) under the decimal text of its WeaponIndex.
    void Add(std::shared_ptr<OmniWeapon> weapon);
    // Add for a weapon whose instance number the caller has found new already (a reader
    // that checks the numbers as it goes): the filed weapons are not searched again.
    void AddNew(std::shared_ptr<OmniWeapon> weapon) {
        if (!weapon) Add(std::move(weapon));  // refused as Add refuses it
        weapons_.push_back(std::move(weapon));
    }
    // Room for `count` weapons in all, so that adding them allocates nothing more.
    void Reserve(int count) { weapons_.reserve(static_cast<size_t>(count)); }
    void ChangeWeaponManu(int position, const QString& manufacturer);
    std::shared_ptr<OmniWeapon> GetWeapon(int position) const;
    // The weapon at the position, read in place (no shared handle is copied).
    const OmniWeapon& WeaponAt(int position) const { return *at(position); }
    qint16 GetWeaponRef(int position) const;
    QString ConfigName;
    int WeaponCount() const { return static_cast<int>(weapons_.size()); }

private:
    const std::shared_ptr<OmniWeapon>& at(int position) const;
    std::vector<std::shared_ptr<OmniWeapon>> weapons_;
};

// The CASE type (0 none, 1 CASE, 2 CASE II) of body locations 0-6 of one configuration.
class OmniCASE {
public:
    static constexpr int kLocations = 7;
    void Add(int location, int caseType);
    QString ConfigName;
    int GetCASE(int location) const;

private:
    std::array<qint16, kLocations> types_{};
};

// The four actuators (0 shoulder, 1 upper arm, 2 lower arm, 3 hand) of each arm. The arm
// is a body location: 0 selects the left arm, any other value the right arm.
class OmniActuators {
public:
    QString ConfigName;
    bool GetActuator(int arm, int actuator) const;
    void SetActuator(int arm, int actuator, bool value);

private:
    std::array<bool, 4> left_{};
    std::array<bool, 4> right_{};
};

// Armored-slot flags per body location 0-7; a location outside 0-7 is ignored.
class OmniArmoredComponents {
public:
    static constexpr int kLocations = 8;
    QString ConfigName;
    void SetLocation(int location, int slot, bool value);
    bool GetLocation(int location, int slot) const;
    // The location's list becomes n + 1 flags, all false.
    void SetLocationSize(int location, int n);
    // Upper index of the location's list; 0 for a location outside 0-7.
    int GetLocationSize(int location) const;

private:
    std::array<std::vector<bool>, kLocations> flags_;
    std::array<bool, kLocations> sized_{};
};
