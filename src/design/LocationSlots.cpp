/*
 * Holds the slot grid of one body location, together with its error type, its message text and the
 * slot caption. The grid is a vector of optional slots: AddCrit and AddSlot may grow it past its
 * end and leave entries with no slot, which peek reads as a default slot while slotOrThrow fails
 * with NoSlot. Most public calls catch a CritGridError, show it through ReportCritGridError and
 * return a neutral value, but GetComponentStartCrit, GetComponentCritSize, GetItemTypeCritCount
 * and LockAllActiveSlots let it reach the caller. Every edit goes through changed, which tells the
 * one observer set by SetObserver.
 */
#include "design/LocationSlots.h"

#include <algorithm>

#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

// The std::runtime_error text is the description; the number and the description are also kept
// apart for CritGridErrorText.
CritGridError::CritGridError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

CritGridError CritGridError::SubscriptOutOfRange() {
    return CritGridError(9, QStringLiteral("Subscript out of range"));
}

CritGridError CritGridError::NoSlot() {
    return CritGridError(91, QStringLiteral("Object variable or With block variable not set"));
}

// Builds the shown message. For example, number 9, "Subscript out of range" and "AddCrit" give
// "...The error #9 (Subscript out of range) was thrown from function: AddCrit".
QString CritGridErrorText(int number, const QString& description, const QString& function) {
    return QStringLiteral("An error has occurred in the LocCriticalSlot OCX. The error #") +
           QString::number(number) + QStringLiteral(" (") + description +
           QStringLiteral(") was thrown from function: ") + function;
}

// Reports through a message box with an OK button; nothing is thrown or returned, so each caller
// chooses its own neutral result afterwards.
void ReportCritGridError(const CritGridError& error, const QString& function) {
    Services().message(CritGridErrorText(error.number(), error.description(), function), QString(),
                       MsgButtons::Ok, MsgIcon::None);
}

namespace {

// Builds a whole slot. The flags not passed (base armored, rear mounted, spread, turret mounted)
// keep their false defaults, so a slot rebuilt here loses them.
LocCriticalSlot MakeSlot(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                         bool isActive, bool isArmored, const QString& itemID) {
    LocCriticalSlot slot;
    slot.Text = text;
    slot.Index = index;
    slot.IsWeapon = isWeapon;
    slot.IsSpecial = isSpecial;
    slot.IsLocked = isLocked;
    slot.IsActive = isActive;
    slot.IsArmored = isArmored;
    slot.ItemID = itemID;
    return slot;
}

// The shots of a partly filled ammunition bin of the design, as the caption shows them.
QString ShotsSuffix(const LocCriticalSlot& slot, const Mech* design) {
    // The weapon is read from the design's list by its instance number and its database
    // record by reference: building a caption in the middle of a command changes nothing
    // the command has read.
    if (!design || !design->FractionalAccounting()) return QString();
    // Only an instance number names a weapon-list entry; a code id fails toInt and gets no suffix.
    bool ok = false;
    const int id = slot.ItemID.toInt(&ok);
    if (!ok) return QString();
    // The first non-free entry with this instance number decides; free entries are passed over
    // even when their number matches.
    for (const MountedWeapon& w : design->Weapons()) {
        if (w.IsFree() || w.InstanceID != id) continue;
        const WeaponRecord* record = gFindWeaponRecord(w.WeaponDbIndex);
        // A missing record, a weapon that is not ammunition or a full bin gives no suffix. With 10
        // shots in a bin of 20 per ton, the caption gains " (10 shots)".
        if (!record || record->type != WeaponAmmunition || w.AmmoShots == record->shotsperton)
            return QString();
        return QStringLiteral(" (") + QString::number(w.AmmoShots) + QStringLiteral(" shots)");
    }
    return QString();
}

}  // namespace

// The caption starts with a space and adds the marks in a fixed order. A rear-mounted,
// turret-mounted slot with the text "Laser" reads " Laser (R) (T)", followed by any shots suffix.
QString SlotCaption(const LocCriticalSlot& slot, const Mech* design) {
    QString caption;
    caption.reserve(slot.Text.size() + 16);  // room for the suffixes: one allocation
    caption += QLatin1Char(' ');
    caption += slot.Text;
    if (slot.IsRearMounted) caption += QLatin1String(" (R)");
    if (slot.IsTurretMounted) caption += QLatin1String(" (T)");
    if (slot.IsWeapon) caption += ShotsSuffix(slot, design);
    return caption;
}

// ---------------------------------------------------------------------------------------
// construction and binding

LocationSlots::LocationSlots() : slots_(1) {}

// A count below 1 still gives slot 0, so slotCount 0 makes one "Roll Again" slot. The default
// constructor instead makes a single entry that holds no slot.
LocationSlots::LocationSlots(int location, int slotCount) : location_(location) {
    const int count = std::max(slotCount, 1);
    slots_.reserve(static_cast<size_t>(count));
    // Each empty slot made with its texts in one step (assigning a text is a library call).
    for (int i = 0; i < count; ++i)
        slots_.emplace_back(LocCriticalSlot{kRollAgain, i, false, false, false, false, false, false, false,
                                            false, false, kNoItemID});
}

// Copies and moves carry only the slots and the location. observer_ is not taken from other, so an
// observer stays with the object it was set on.
LocationSlots::LocationSlots(const LocationSlots& other) : slots_(other.slots_), location_(other.location_) {}

LocationSlots& LocationSlots::operator=(const LocationSlots& other) {
    slots_ = other.slots_;
    location_ = other.location_;
    return *this;
}

LocationSlots::LocationSlots(LocationSlots&& other) noexcept
    : slots_(std::move(other.slots_)), location_(other.location_) {}

LocationSlots& LocationSlots::operator=(LocationSlots&& other) noexcept {
    slots_ = std::move(other.slots_);
    location_ = other.location_;
    return *this;
}

// The observer learns that the grid is going before it is destroyed, so it can drop its pointer.
LocationSlots::~LocationSlots() {
    if (observer_) observer_->SlotsGone();
}

// Works on a const grid. The observer being replaced is told SlotsGone; a repeated call with the
// same observer tells nobody.
void LocationSlots::SetObserver(SlotObserver* observer) const {
    if (observer_ == observer) return;
    SlotObserver* previous = observer_;
    observer_ = observer;
    if (previous) previous->SlotsGone();
}

// Every edit funnels through here. Changes to the whole grid pass -1 instead of a slot index.
void LocationSlots::changed(SlotChange change, int index) const {
    if (observer_) observer_->SlotsChanged(change, index);
}

// ---------------------------------------------------------------------------------------
// helpers

void LocationSlots::checkIndex(int index) const {
    // Valid indexes run from 0 to UpperBound; any other index raises error 9.
    if (index < 0 || index > UpperBound()) throw CritGridError::SubscriptOutOfRange();
}

LocCriticalSlot& LocationSlots::slotOrThrow(int index) {
    checkIndex(index);
    // An index inside the grid can still hold no slot after AddCrit grew it; that raises error 91.
    if (!slots_[index]) throw CritGridError::NoSlot();
    return *slots_[index];
}

const LocCriticalSlot& LocationSlots::slotOrThrow(int index) const {
    checkIndex(index);
    if (!slots_[index]) throw CritGridError::NoSlot();
    return *slots_[index];
}

// Unlike slotOrThrow, fills a gap with a default slot so that a setter can write one field. That
// slot has an empty text and an empty id, not "Roll Again" and "-1".
LocCriticalSlot& LocationSlots::slotOrNew(int index) {
    checkIndex(index);
    if (!slots_[index]) {
        LocCriticalSlot slot;
        slot.Index = index;
        slots_[index] = slot;
    }
    return *slots_[index];
}

// Returns a copy. A gap reads as a default slot without error; only a bad index throws.
LocCriticalSlot LocationSlots::peek(int index) const {
    checkIndex(index);
    return slots_[index] ? *slots_[index] : LocCriticalSlot();
}

// ---------------------------------------------------------------------------------------
// slot records and slot access

bool LocationSlots::AddCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                            bool isActive, bool isArmored, const QString& itemID) {
    // Unlike ChangeCrit, grows the grid. With slots 0 to 5, index 8 resizes the grid to 9 entries,
    // and 6 and 7 hold no slot until they are filled. An existing slot at the index is
    // overwritten.
    if (index < 0) {
        ReportCritGridError(CritGridError::SubscriptOutOfRange(), QStringLiteral("AddCrit"));
        return false;
    }
    if (index > UpperBound()) slots_.resize(static_cast<size_t>(index) + 1);
    slots_[index] = MakeSlot(text, index, isWeapon, isSpecial, isLocked, isActive, isArmored, itemID);
    changed(SlotChange::Added, index);
    return true;
}

bool LocationSlots::AddSlot(LocCriticalSlot slot) {
    // The index comes from the slot itself; errors are reported under the name AddCrit, as for the
    // other add.
    const int index = slot.Index;
    if (index < 0) {
        ReportCritGridError(CritGridError::SubscriptOutOfRange(), QStringLiteral("AddCrit"));
        return false;
    }
    if (index > UpperBound()) slots_.resize(static_cast<size_t>(index) + 1);
    slots_[index] = std::move(slot);
    changed(SlotChange::Added, index);
    return true;
}

bool LocationSlots::ChangeCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                               bool isActive, bool isArmored, const QString& itemID) {
    try {
        checkIndex(index);
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("ChangeCrit"));
        return false;
    }
    // The whole slot is rebuilt through MakeSlot, so the old slot's rear, spread, turret and
    // base-armored marks are cleared; callers that keep them must set them again.
    slots_[index] = MakeSlot(text, index, isWeapon, isSpecial, isLocked, isActive, isArmored, itemID);
    changed(SlotChange::Replaced, index);
    return true;
}

bool LocationSlots::GetCritData(int index, QString& text, bool& isWeapon, bool& isSpecial, bool& isLocked,
                                bool& isActive, bool& isArmored, bool& isRearMounted, bool& isSpread,
                                bool& isTurretMounted, bool& isBaseArmored, QString& itemID) const {
    // A gap inside the grid yields the default slot's empty values and true. Only an index outside
    // the grid reports, returns false and leaves the outputs untouched.
    LocCriticalSlot slot;
    try {
        slot = peek(index);
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("GetCritData"));
        return false;
    }
    text = slot.Text;
    isWeapon = slot.IsWeapon;
    isSpecial = slot.IsSpecial;
    isLocked = slot.IsLocked;
    isActive = slot.IsActive;
    isArmored = slot.IsArmored;
    isRearMounted = slot.IsRearMounted;
    isSpread = slot.IsSpread;
    isTurretMounted = slot.IsTurretMounted;
    isBaseArmored = slot.IsBaseArmored;
    itemID = slot.ItemID;
    return true;
}

void LocationSlots::SetSlotText(int index, const QString& text) {
    try {
        // A gap becomes a default slot first, so the text lands on a slot with an empty id.
        slotOrNew(index).Text = text;
        changed(SlotChange::Edited, index);
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("SetSlotText"));
    }
}

// A bad index reports and yields an empty string, which differs from the "-1" of an empty slot.
QString LocationSlots::SlotItemID(int index) const {
    try {
        return peek(index).ItemID;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("SlotItemID"));
        return QString();
    }
}

QString LocationSlots::SlotBaseItemID(int index) const {
    try {
        return peek(index).BaseItemID();
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("SlotBaseItemID"));
        return QString();
    }
}

// Needs at least two entries. A grid with one entry keeps it and only reports error 9.
void LocationSlots::RemoveLastSlot() {
    if (UpperBound() < 1) {
        // The only entry cannot go: a location always keeps slot 0.
        ReportCritGridError(CritGridError::SubscriptOutOfRange(), QStringLiteral("RemoveLastSlot"));
        return;
    }
    slots_.pop_back();
    changed(SlotChange::LastRemoved, -1);
}

// Every slot emptied as ChangeCrit empties one, told once at the end instead of after
// each slot (the brackets are all gone then).
void LocationSlots::ResetAllCrits() {
    // A grid with no entries has nothing to reset and sends no notice.
    if (UpperBound() < 0) return;
    for (int i = 0; i <= UpperBound(); ++i) {
        // Emptied where it lies: an empty slot is "Roll Again", "-1", its index, no flag.
        if (!slots_[i]) slots_[i].emplace();
        // Each gap gets a slot first, so afterwards every entry from 0 to UpperBound holds an
        // empty slot.
        LocCriticalSlot& slot = *slots_[i];
        // A slot that is empty already (every slot of a new design) keeps its texts.
        if (slot.Text.constData() != kRollAgain.constData() || slot.Text.size() != kRollAgain.size())
            slot.Text = kRollAgain;
        slot.Index = i;
        slot.IsWeapon = slot.IsSpecial = slot.IsLocked = slot.IsActive = slot.IsArmored = false;
        slot.IsBaseArmored = slot.IsRearMounted = slot.IsSpread = slot.IsTurretMounted = false;
        // As with the text, the id is reassigned only when it does not already share kNoItemID's
        // data. An equal id held in other storage is replaced too.
        if (slot.ItemID.constData() != kNoItemID.constData() || slot.ItemID.size() != kNoItemID.size())
            slot.ItemID = kNoItemID;
    }
    changed(SlotChange::Replaced, -1);
}

// Shrinks through RemoveLastSlot, empties what is left, then adds "Roll Again" slots up to the
// count. Resetting 12 slots to 6 drops slots 6 to 11; resetting 6 to 12 adds 6 to 11 empty. Each
// step sends its own notice.
void LocationSlots::ResetTo(int slotCount) {
    while (UpperBound() >= slotCount) RemoveLastSlot();
    ResetAllCrits();
    for (int slot = UpperBound() + 1; slot < slotCount; ++slot)
        AddCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
}

// Shared by the eight TSlot readers. The flag is chosen by member pointer, and a bad index reports
// under the reader's name and reads false.
bool LocationSlots::readFlag(int index, bool LocCriticalSlot::*flag, const char* function) const {
    try {
        return peek(index).*flag;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
        return false;
    }
}

// Shared by the flag setters. A gap becomes a default slot before the flag is set, and each call
// sends an Edited notice.
void LocationSlots::setFlag(int index, bool LocCriticalSlot::*flag, bool value, const char* function) {
    try {
        slotOrNew(index).*flag = value;
        changed(SlotChange::Edited, index);
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
    }
}

bool LocationSlots::TSlotLocked(int i) const {
    return readFlag(i, &LocCriticalSlot::IsLocked, "TSlotLocked");
}
bool LocationSlots::TSlotArmored(int i) const {
    return readFlag(i, &LocCriticalSlot::IsArmored, "TSlotArmored");
}
bool LocationSlots::TSlotBaseArmored(int i) const {
    return readFlag(i, &LocCriticalSlot::IsBaseArmored, "TSlotBaseArmored");
}
bool LocationSlots::TSlotSpread(int i) const {
    return readFlag(i, &LocCriticalSlot::IsSpread, "TSlotSpread");
}
bool LocationSlots::TSlotTurretMounted(int i) const {
    return readFlag(i, &LocCriticalSlot::IsTurretMounted, "TSlotTurretMounted");
}
bool LocationSlots::TSlotActive(int i) const {
    return readFlag(i, &LocCriticalSlot::IsActive, "TSlotActive");
}
bool LocationSlots::TSlotSpecial(int i) const {
    return readFlag(i, &LocCriticalSlot::IsSpecial, "TSlotSpecial");
}
bool LocationSlots::TSlotWeapon(int i) const {
    return readFlag(i, &LocCriticalSlot::IsWeapon, "TSlotWeapon");
}

// Every setter tells the view, so that it knows its labels are stale.
void LocationSlots::SlotLocked(int i, bool v) { setFlag(i, &LocCriticalSlot::IsLocked, v, "SlotLocked"); }
void LocationSlots::SlotArmored(int i, bool v) { setFlag(i, &LocCriticalSlot::IsArmored, v, "SlotArmored"); }
void LocationSlots::SlotBaseArmored(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsBaseArmored, v, "SlotBaseArmored");
}
void LocationSlots::SlotSpread(int i, bool v) { setFlag(i, &LocCriticalSlot::IsSpread, v, "SlotSpread"); }
void LocationSlots::SlotTurretMounted(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsTurretMounted, v, "SlotTurretMounted");
}
void LocationSlots::SlotActive(int i, bool v) { setFlag(i, &LocCriticalSlot::IsActive, v, "SlotActive"); }
void LocationSlots::SlotRearMounted(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsRearMounted, v, "SlotRearMounted");
}

// ---------------------------------------------------------------------------------------
// item searches and counts

std::optional<int> LocationSlots::GetComponentStartCrit(const QString& id) const {
    // Compares whole ids, so "ABC1" and "ABC2" are different items, and the first matching slot is
    // the start. A gap throws to the caller.
    for (int i = 0; i <= UpperBound(); ++i)
        if (slotOrThrow(i).ItemID == id) return i;
    return std::nullopt;
}

// Counts every slot with exactly this id, wherever it lies, not only one run.
int LocationSlots::GetComponentCritSize(const QString& id) const {
    int count = 0;
    for (int i = 0; i <= UpperBound(); ++i)
        if (slotOrThrow(i).ItemID == id) ++count;
    return count;
}

int LocationSlots::GetItemTypeCritCount(const QString& id) const {
    // Digits are stripped even from a numeric id, while BaseItemIDIs keeps numeric slot ids whole.
    // So "ABC3" counts every "ABC" instance, but "12" gives an empty base that no instance number
    // or code id matches.
    const QString base = LocCriticalSlot::StripTrailingDigits(id);
    int count = 0;
    for (int i = 0; i <= UpperBound(); ++i)
        if (LocCriticalSlot::BaseItemIDIs(slotOrThrow(i).ItemID, base)) ++count;
    return count;
}

// Results by case: an empty slot gives 0, an occupied unlocked slot gives 2 and a locked item
// gives 1. A locked slot with id "-1", and the engine or gyro in the centre torso, give 0, as does
// a reported error.
int LocationSlots::GetMoveState(int index) const {
    try {
        const LocCriticalSlot& slot = slotOrThrow(index);
        if (!slot.IsActive) return 0;
        if (!slot.IsLocked) return 2;
        const QString base = slot.BaseItemID();
        if (base == kNoItemID) return 0;
        if (location_ == LocCenterTorso && (base == kCodeEngine || base == kCodeGyro)) return 0;
        return 1;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("GetMoveState"));
        return 0;
    }
}

// A gap anywhere reports and gives 0, not the count reached so far; CountUnlockedSlots does the
// same.
int LocationSlots::CountArmoredSlots() const {
    try {
        int count = 0;
        for (int i = 0; i <= UpperBound(); ++i)
            if (slotOrThrow(i).IsArmored) ++count;
        return count;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("CountArmoredSlots"));
        return 0;
    }
}

int LocationSlots::CountUnlockedSlots() const {
    try {
        int count = 0;
        for (int i = 0; i <= UpperBound(); ++i)
            if (!slotOrThrow(i).IsLocked) ++count;
        return count;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("CountUnlockedSlots"));
        return 0;
    }
}

// A gap before the first unlocked slot reports and gives no index, the same result as a fully
// locked grid.
std::optional<int> LocationSlots::FindFirstUnlocked() const {
    try {
        for (int i = 0; i <= UpperBound(); ++i)
            if (!slotOrThrow(i).IsLocked) return i;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("FindFirstUnlocked"));
    }
    return std::nullopt;
}

std::optional<int> LocationSlots::FindLastUnlocked() const {
    try {
        for (int i = UpperBound(); i >= 0; --i)
            if (!slotOrThrow(i).IsLocked) return i;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("FindLastUnlocked"));
    }
    return std::nullopt;
}

// Finds the smallest free instance number for a base code. Slots "ABC0", "ABC1" and "ABC3" mark 0,
// 1 and 3, so 2 comes back; with no instances the result is 0.
int LocationSlots::GetLowestPossibleIndex(const QString& baseId) const {
    try {
        // The answer is never beyond the number of slots, so instance numbers above that
        // cannot matter and need no mark.
        std::vector<bool> taken(static_cast<size_t>(UpperBound()) + 2, false);
        for (int i = 0; i <= UpperBound(); ++i) {
            const QString& id = slotOrThrow(i).ItemID;
            if (LocCriticalSlot::IsWholeNumberID(id))
                continue;  // the stem is the whole id and there are no digits
            const QString stem = LocCriticalSlot::StripTrailingDigits(id);
            if (stem != baseId || stem.size() == id.size())
                continue;  // another item, or the base id itself with no instance number
            bool ok = false;
            const qulonglong n = QStringView(id).mid(stem.size()).toULongLong(&ok);
            // A number too long for toULongLong, or beyond the marks, is ignored.
            if (ok && n < taken.size()) taken[static_cast<size_t>(n)] = true;
        }
        // With UpperBound+1 slots, at most that many numbers are marked among UpperBound+2 places,
        // so a free place always exists and find never returns the end.
        const auto free = std::find(taken.begin(), taken.end(), false);
        return static_cast<int>(free - taken.begin());
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("GetLowestPossibleIndex"));
        return 0;
    }
}

// Matches by base code, so any instance counts, locked or not.
bool LocationSlots::ItemExists(const QString& baseId) const {
    try {
        for (int i = 0; i <= UpperBound(); ++i)
            if (LocCriticalSlot::BaseItemIDIs(slotOrThrow(i).ItemID, baseId)) return true;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("ItemExists"));
    }
    return false;
}

bool LocationSlots::UnlockedItemExists(const QString& baseId) const {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (!slot.IsLocked && LocCriticalSlot::BaseItemIDIs(slot.ItemID, baseId)) return true;
        }
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("UnlockedItemExists"));
    }
    return false;
}

// Writes the matching slot's full id to itemID and returns its index. With no match, or on a gap
// (which is reported), itemID is left as it was.
std::optional<int> LocationSlots::findFirst(const QString& baseId, bool unlockedOnly, QString& itemID,
                                            const char* function) const {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (unlockedOnly && slot.IsLocked) continue;
            if (LocCriticalSlot::BaseItemIDIs(slot.ItemID, baseId)) {
                itemID = slot.ItemID;
                return i;
            }
        }
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
    }
    return std::nullopt;
}

std::optional<int> LocationSlots::findLast(const QString& baseId, bool unlockedOnly, int size,
                                           QString& itemID, const char* function) const {
    try {
        for (int i = UpperBound(); i >= 0; --i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (unlockedOnly && slot.IsLocked) continue;
            if (LocCriticalSlot::BaseItemIDIs(slot.ItemID, baseId)) {
                itemID = slot.ItemID;
                // Returns where an item of size slots starts when i is its last slot: a last match
                // at 9 with size 3 gives 7.
                return i - size + 1;
            }
        }
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
    }
    return std::nullopt;
}

std::optional<int> LocationSlots::FindFirstItem(const QString& baseId, QString& itemID) const {
    return findFirst(baseId, false, itemID, "FindFirstItem");
}

std::optional<int> LocationSlots::FindFirstUnlockedItem(const QString& baseId, QString& itemID) const {
    return findFirst(baseId, true, itemID, "FindFirstUnlockedItem");
}

std::optional<int> LocationSlots::FindLastItem(const QString& baseId, int size, QString& itemID) const {
    return findLast(baseId, false, size, itemID, "FindLastItem");
}

std::optional<int> LocationSlots::FindLastUnlockedItem(const QString& baseId, int size,
                                                       QString& itemID) const {
    return findLast(baseId, true, size, itemID, "FindLastUnlockedItem");
}

// Counts placed items rather than slots: after a match the scan jumps size slots. One item filling
// slots 2, 3 and 4 counts once with size 3 and three times with size 1.
int LocationSlots::SearchInstances(const QString& baseId, int size) const {
    // A size below 1 would never move the scan on; it counts as single slots.
    const int step = std::max(size, 1);
    try {
        int count = 0;
        int i = 0;
        while (i <= UpperBound()) {
            if (LocCriticalSlot::BaseItemIDIs(slotOrThrow(i).ItemID, baseId)) {
                ++count;
                i += step;
            } else {
                ++i;
            }
        }
        return count;
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("SearchInstances"));
        return 0;
    }
}

// ---------------------------------------------------------------------------------------
// bulk edits

void LocationSlots::Compact() {
    // Pulls occupied slots up into earlier empty ones, one at a time in order, so [A, empty,
    // empty, B] becomes [A, B, empty, empty]. upper is fixed at the start because the grid keeps
    // its size here.
    try {
        const int upper = UpperBound();
        for (int i = 0; i <= upper; ++i) {
            if (slotOrThrow(i).IsActive) continue;
            // An empty last slot has nothing after it to pull in.
            if (i == upper) break;
            int j = i + 1;
            for (; j <= upper; ++j) {
                const LocCriticalSlot& candidate = slotOrThrow(j);
                // Occupied slots whose text starts with "Artemis" or "CASE" are passed over and
                // stay where they are; the next other occupied slot moves instead.
                if (candidate.IsActive && !candidate.Text.startsWith(QLatin1String("Artemis")) &&
                    !candidate.Text.startsWith(QLatin1String("CASE")))
                    break;
            }
            // No candidate is left for this empty slot; the loop goes on with the later slots.
            if (j > upper) continue;
            const LocCriticalSlot moved = slotOrThrow(j);
            ChangeCrit(moved.Text, i, moved.IsWeapon, moved.IsSpecial, moved.IsLocked, moved.IsActive,
                       moved.IsArmored, moved.ItemID);
            // ChangeCrit clears the spread, rear and turret marks, so they are set again from the
            // copy.
            SlotSpread(i, moved.IsSpread);
            SlotRearMounted(i, moved.IsRearMounted);
            SlotTurretMounted(i, moved.IsTurretMounted);
            // The source slot is emptied and its marks cleared, so the item is not in two places.
            ChangeCrit(kRollAgain, j, false, false, false, false, false, kNoItemID);
            SlotSpread(j, false);
            SlotRearMounted(j, false);
            SlotTurretMounted(j, false);
        }
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QStringLiteral("Compact"));
        return;
    }
    // A single Rearranged notice follows the per-slot notices; a reported error returns before it.
    changed(SlotChange::Rearranged, -1);
}

// Locks every occupied slot except those whose base code is the structure or armor code. A gap
// throws to the caller before the final Rearranged notice.
void LocationSlots::LockAllActiveSlots() {
    for (int i = 0; i <= UpperBound(); ++i) {
        LocCriticalSlot& slot = slotOrThrow(i);
        if (!slot.IsActive) continue;
        const QString base = slot.BaseItemID();
        if (base != kCodeStructure && base != kCodeArmor) {
            slot.IsLocked = true;
            changed(SlotChange::Edited, i);
        }
    }
    changed(SlotChange::Rearranged, -1);
}

void LocationSlots::emptySlotsWhere(const std::function<bool(const LocCriticalSlot&)>& match,
                                    const char* function) {
    try {
        // Each match is emptied by ChangeCrit, marks included. A gap stops the scan with a report,
        // and slots already emptied stay empty.
        for (int i = 0; i <= UpperBound(); ++i)
            if (match(slotOrThrow(i)))
                ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
    }
}

// Matches by base code, so every instance goes: "ABC1" and "ABC2" for "ABC".
void LocationSlots::RemoveSpecial(const QString& baseId) {
    emptySlotsWhere([&](const LocCriticalSlot& s) { return s.BaseItemID() == baseId; }, "RemoveSpecial");
}

// Matches the exact id, so only that one weapon instance or coded item goes.
void LocationSlots::RemoveWeapon(const QString& id) {
    emptySlotsWhere([&](const LocCriticalSlot& s) { return s.ItemID == id; }, "RemoveWeapon");
}

// Sets one flag on every slot with exactly this id and sends an Edited notice per slot changed; a
// gap stops the scan with a report.
void LocationSlots::setFlagWhereId(const QString& id, bool LocCriticalSlot::*flag, bool value,
                                   const char* function) {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            LocCriticalSlot& slot = slotOrThrow(i);
            if (slot.ItemID == id) {
                slot.*flag = value;
                changed(SlotChange::Edited, i);
            }
        }
    } catch (const CritGridError& e) {
        ReportCritGridError(e, QString::fromLatin1(function));
    }
}

void LocationSlots::RearMountWeapon(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsRearMounted, value, "RearMountWeapon");
}

void LocationSlots::TurretMountWeapon(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsTurretMounted, value, "TurretMountWeapon");
}

void LocationSlots::ArmorComponent(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsArmored, value, "ArmorComponent");
}

// Clears the armored mark on every slot and sends a notice for each one, armored or not.
void LocationSlots::UnArmorAllSlots() {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            slotOrThrow(i).IsArmored = false;
            changed(SlotChange::Edited, i);
        }
    } catch (const CritGridError& e) {
        // The message names the operation as the grid has always spelled it.
        ReportCritGridError(e, QStringLiteral("UnArmorAllAlots"));
    }
}

// Matches by base code, so every instance gets the new text; the notices are TextSet, not Edited.
void LocationSlots::SetItemText(const QString& baseId, const QString& text) {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            LocCriticalSlot& slot = slotOrThrow(i);
            if (slot.BaseItemID() != baseId) continue;
            slot.Text = text;
            changed(SlotChange::TextSet, i);
        }
    } catch (const CritGridError& e) {
        // The message names the operation as the grid has always named it.
        ReportCritGridError(e, QStringLiteral("RefreshText"));
    }
}
