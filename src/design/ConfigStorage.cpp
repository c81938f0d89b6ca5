/*
 * Holds an OmniMech configuration's data: critical slot lists per body location, weapons, CASE,
 * arm actuators and armored component flags. A configuration's location storage may sit on a base
 * layout through base_; reads fall through to the base where this layout holds nothing, and a
 * write to a location held only below first takes an empty copy of that list's size. Slot lists
 * stay sorted by index within an upper index, with gaps allowed. Out-of-range arguments throw
 * std::out_of_range, except locations in the armored component flags, which are ignored.
 */
#include "design/ConfigStorage.h"

#include <algorithm>
#include <stdexcept>

#include "design/LocCriticalSlot.h"

bool CriticalSlot::HoldsItem() const { return IsActive && ItemID != kNoItemID; }

namespace {

[[noreturn]] void RangeError(const char* what) { throw std::out_of_range(what); }

}  // namespace

// ---- CriticalLocation ----

void CriticalLocation::SetSlots(int n) {
    // The upper index is the last valid slot index, so SetSlots(11) allows indexes 0 to 11 and -1
    // gives a sized list with none; stored slots are dropped.
    if (n < -1) RangeError("CriticalLocation.Slots: negative upper index");
    slots_.clear();
    upper_ = n;
    sized_ = true;
}

void CriticalLocation::CutSlots(int n) {
    // Slots() throws on an unsized list, so cutting one throws too; slots above n are dropped and
    // n becomes the new upper index.
    if (n < -1 || n > Slots()) RangeError("CriticalLocation.CutSlots: upper index outside the slot list");
    while (!slots_.empty() && slots_.back().Index > n) slots_.pop_back();
    upper_ = n;
}

int CriticalLocation::Slots() const {
    if (!sized_) RangeError("CriticalLocation.Slots: slot list not sized");
    return upper_;
}

void CriticalLocation::Add(CriticalSlot slot) {
    const int index = slot.Index;
    // Keeps slots_ sorted by index with at most one slot per index; adding to an unsized list
    // throws.
    if (!sized_ || index < 0 || index > upper_)
        RangeError("CriticalLocation.Add: slot index outside the slot list");
    // Slots come in the order of their indexes nearly always: they go on the end.
    if (slots_.empty() || slots_.back().Index < index) {
        slots_.push_back(std::move(slot));
        return;
    }
    const auto at = std::lower_bound(slots_.begin(), slots_.end(), index,
                                     [](const CriticalSlot& s, int i) { return s.Index < i; });
    // With indexes 1, 4 and 7 stored, a new slot 4 replaces the old one and a new slot 5 goes in
    // before 7.
    if (at != slots_.end() && at->Index == index)
        *at = std::move(slot);
    else
        slots_.insert(at, std::move(slot));
}

// Stores an empty slot at the index, replacing any slot stored there, and returns it; the
// reference lasts only until slots_ changes again.
CriticalSlot& CriticalLocation::placeInside(int index) {
    CriticalSlot empty;
    empty.Index = static_cast<qint16>(index);
    Add(std::move(empty));
    return const_cast<CriticalSlot&>(*find(index));
}

void CriticalLocation::outsideList() { RangeError("CriticalLocation.GetSlot: slot outside the slot list"); }

// Binary search over the sorted slots; an index inside the list that was never added gives null.
const CriticalSlot* CriticalLocation::find(int slot) const {
    const auto at = std::lower_bound(slots_.begin(), slots_.end(), slot,
                                     [](const CriticalSlot& s, int i) { return s.Index < i; });
    return at != slots_.end() && at->Index == slot ? &*at : nullptr;
}

// ---- OmniCritLocationStorage ----

void OmniCritLocationStorage::Add(CriticalLocation location) {
    // A location added again replaces the one held; the base layout is untouched.
    const int index = location.LocationIndex;
    if (index < 0 || index >= kLocations)
        RangeError("OmniCritLocationStorage.Add: body location outside 0-7");
    locations_[size_t(index)] = std::move(location);
    held_[size_t(index)] = true;
}

const CriticalLocation* OmniCritLocationStorage::own(int location) const {
    if (location < 0 || location >= kLocations)
        RangeError("OmniCritLocationStorage: body location outside 0-7");
    // Checks only this layout, not the base.
    return held_[size_t(location)] ? &locations_[size_t(location)] : nullptr;
}

const CriticalLocation* OmniCritLocationStorage::shown(int location) const {
    if (const CriticalLocation* held = own(location)) return held;
    // This layout's own location first, else whatever the base shows, down the chain.
    return base_ ? base_->shown(location) : nullptr;
}

bool OmniCritLocationStorage::HasLoc(int location) const { return shown(location) != nullptr; }

bool OmniCritLocationStorage::IsSized(int location) const {
    const CriticalLocation* loc = shown(location);
    return loc && loc->IsSized();
}

int OmniCritLocationStorage::Slots(int location) const {
    const CriticalLocation* loc = shown(location);
    if (!loc) RangeError("OmniCritLocationStorage: body location never stored");
    return loc->Slots();
}

const CriticalSlot* OmniCritLocationStorage::GetSlot(int location, int slot) const {
    own(location);  // the range check
    const size_t at = size_t(location);
    // Down the layouts, this one first, to the first that holds the slot.
    for (const OmniCritLocationStorage* layout = this;;) {
        const OmniCritLocationStorage* below = layout->base_.get();
        if (!layout->held_[at]) {
            if (!below) RangeError("OmniCritLocationStorage: body location never stored");
            layout = below;
            continue;
        }
        // Example: this layout holds the location but not slot 3 and the base's copy is sized to
        // 11, so the loop moves to the base and returns its slot 3; with the base sized to 2 the
        // answer is null.
        if (const CriticalSlot* stored = layout->locations_[at].GetSlot(slot)) return stored;
        // Not held here: the base chassis slot, where the base chassis holds one.
        const CriticalLocation* under = below ? below->shown(location) : nullptr;
        if (!under || !under->IsSized() || slot > under->Slots()) return nullptr;
        layout = below;
    }
}

void OmniCritLocationStorage::CutSlots(int location, int n) {
    // Only a location this layout holds can be cut; one shown from the base throws.
    if (!own(location)) RangeError("OmniCritLocationStorage.CutSlots: body location not held");
    locations_[size_t(location)].CutSlots(n);
}

void OmniCritLocationStorage::SetSlot(int location, CriticalSlot slot) {
    if (!own(location)) {
        const CriticalLocation* under = shown(location);
        if (!under || !under->IsSized())
            RangeError("OmniCritLocationStorage.SetSlot: body location never stored");
        // On the first write to a location shown only from below, an empty copy sized like the
        // base's goes into this layout, so this slot is read from here and other slots still from
        // the base.
        CriticalLocation taken;
        taken.ConfigName = ConfigName;
        taken.LocationIndex = static_cast<qint16>(location);
        taken.SetSlots(under->Slots());
        Add(std::move(taken));
    }
    locations_[size_t(location)].Add(std::move(slot));
}

bool OmniCritLocationStorage::TIsBaseItem(int location, int slot) const {
    const CriticalSlot* stored = GetSlot(location, slot);
    // IsLocked of the slot from whichever layout answers GetSlot.
    return stored && stored->IsLocked;
}

bool OmniCritLocationStorage::tIsBaseArmored(int location, int slot) const {
    const CriticalSlot* stored = GetSlot(location, slot);
    return stored && stored->IsBaseArmored;
}

// ---- OmniWeapon ----

void OmniWeapon::AddLoc(int location) {
    // A single -1 entry stands for an empty list: the first location overwrites it, so {-1}
    // becomes {3} after AddLoc(3).
    if (LocCount() == 0) {
        locations_.resize(1);
        locations_[0] = static_cast<qint16>(location);
    } else
        locations_.push_back(static_cast<qint16>(location));
}

int OmniWeapon::LocCount() const {
    if (locations_.size() == 1 && locations_[0] == -1) return 0;
    return static_cast<int>(locations_.size());
}

int OmniWeapon::GetLoc(int position) const {
    if (position < 0 || position >= static_cast<int>(locations_.size()))
        RangeError("OmniWeapon.GetLoc: position outside the location list");
    // Indexes the raw list, so on the {-1} placeholder position 0 gives -1 though LocCount is 0.
    return locations_[position];
}

// ---- OmniWeaponStorage ----

void OmniWeaponStorage::Add(std::shared_ptr<OmniWeapon> weapon) {
    if (!weapon) throw std::invalid_argument("OmniWeaponStorage.Add: no weapon");
    // WeaponIndex is unique across the storage; a null weapon or a repeated index throws
    // std::invalid_argument.
    for (const auto& filed : weapons_)
        if (filed->WeaponIndex == weapon->WeaponIndex)
            throw std::invalid_argument("OmniWeaponStorage.Add: instance number already filed");
    weapons_.push_back(std::move(weapon));
}

const std::shared_ptr<OmniWeapon>& OmniWeaponStorage::at(int position) const {
    if (position < 1 || position > WeaponCount())
        RangeError("OmniWeaponStorage: position outside 1 to WeaponCount");
    // Positions start at 1: position 1 is weapons_[0].
    return weapons_[static_cast<size_t>(position - 1)];
}

std::shared_ptr<OmniWeapon> OmniWeaponStorage::GetWeapon(int position) const { return at(position); }

qint16 OmniWeaponStorage::GetWeaponRef(int position) const { return at(position)->RefID; }

void OmniWeaponStorage::ChangeWeaponManu(int position, const QString& manufacturer) {
    // Writes through the shared pointer, so every holder of that weapon sees the new manufacturer.
    at(position)->Manufacturer = manufacturer;
}

// ---- OmniCASE ----

void OmniCASE::Add(int location, int caseType) {
    if (location < 0 || location >= kLocations) RangeError("OmniCASE.Add: body location outside 0-6");
    types_[static_cast<size_t>(location)] = static_cast<qint16>(caseType);
}

int OmniCASE::GetCASE(int location) const {
    if (location < 0 || location >= kLocations) RangeError("OmniCASE.GetCASE: body location outside 0-6");
    return types_[static_cast<size_t>(location)];
}

// ---- OmniActuators ----

bool OmniActuators::GetActuator(int arm, int actuator) const {
    if (actuator < 0 || actuator > 3) RangeError("OmniActuators.GetActuator: actuator outside 0-3");
    // Arm 0 is the left arm, any other value the right; actuators run 0 to 3.
    return (arm == 0 ? left_ : right_)[static_cast<size_t>(actuator)];
}

void OmniActuators::SetActuator(int arm, int actuator, bool value) {
    if (actuator < 0 || actuator > 3) RangeError("OmniActuators.SetActuator: actuator outside 0-3");
    (arm == 0 ? left_ : right_)[static_cast<size_t>(actuator)] = value;
}

// ---- OmniArmoredComponents ----

void OmniArmoredComponents::SetLocationSize(int location, int n) {
    // An out-of-range location is ignored here, and the getters below answer 0 or false for one.
    if (location < 0 || location >= kLocations) return;
    if (n < -1) RangeError("OmniArmoredComponents.SetLocationSize: negative upper index");
    // n is the upper index: n = 11 gives 12 cleared flags, n = -1 none; flags already set are
    // reset.
    flags_[static_cast<size_t>(location)].assign(static_cast<size_t>(n + 1), false);
    sized_[static_cast<size_t>(location)] = true;
}

int OmniArmoredComponents::GetLocationSize(int location) const {
    if (location < 0 || location >= kLocations) return 0;
    if (!sized_[static_cast<size_t>(location)])
        RangeError("OmniArmoredComponents.GetLocationSize: location not sized");
    return static_cast<int>(flags_[static_cast<size_t>(location)].size()) - 1;
}

void OmniArmoredComponents::SetLocation(int location, int slot, bool value) {
    if (location < 0 || location >= kLocations) return;
    auto& list = flags_[static_cast<size_t>(location)];
    // An unsized location has an empty list, so any slot throws.
    if (slot < 0 || slot >= static_cast<int>(list.size()))
        RangeError("OmniArmoredComponents.SetLocation: slot outside the location's list");
    list[static_cast<size_t>(slot)] = value;
}

bool OmniArmoredComponents::GetLocation(int location, int slot) const {
    if (location < 0 || location >= kLocations) return false;
    const auto& list = flags_[static_cast<size_t>(location)];
    if (slot < 0 || slot >= static_cast<int>(list.size()))
        RangeError("OmniArmoredComponents.GetLocation: slot outside the location's list");
    return list[static_cast<size_t>(slot)];
}
