#include "design/MechCritLocation.h"

#include <algorithm>

#include "common/TextHelpers.h"
#include "common/UiServices.h"

CritGridError::CritGridError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

CritGridError CritGridError::SubscriptOutOfRange() {
    return CritGridError(9, QStringLiteral("Subscript out of range"));
}

CritGridError CritGridError::NoSlot() {
    return CritGridError(91, QStringLiteral("Object variable or With block variable not set"));
}

namespace {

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

}  // namespace

MechCritLocation::MechCritLocation() : slots_(1), labels_(1) {
    // Labels created later start as copies of the label of slot 0.
    SetLabelHeightFn({});
}

MechCritLocation::MechCritLocation(int location, int slotCount) : MechCritLocation() {
    myLoc_ = location;
    const int count = std::max(slotCount, 1);
    for (int i = 0; i < count; ++i) AddCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
    changed_ = false;
}

// ---------------------------------------------------------------------------------------
// helpers

QString MechCritLocation::ErrorText(int number, const QString& description, const QString& function) {
    return QStringLiteral("An error has occurred in the LocCriticalSlot OCX. The error #") +
           QString::number(number) + QStringLiteral(" (") + description +
           QStringLiteral(") was thrown from function: ") + function;
}

void MechCritLocation::report(const CritGridError& error, const QString& function) const {
    Services().message(ErrorText(error.number(), error.description(), function), QString(), MsgButtons::Ok,
                       MsgIcon::None);
}

void MechCritLocation::notify(CritGridEvent event, int index) const {
    if (onChange_) onChange_(event, index);
    for (const auto& listener : listeners_) listener.second(event, index);
}

int MechCritLocation::AddChangeListener(ChangeHandler listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void MechCritLocation::RemoveChangeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& listener) { return listener.first == id; }),
                     listeners_.end());
}

void MechCritLocation::checkIndex(int index) const {
    if (index < 0 || index > UpperBound()) throw CritGridError::SubscriptOutOfRange();
}

const LocCriticalSlot* MechCritLocation::SlotAt(int index) const {
    if (index < 0 || index > UpperBound() || !slots_[index]) return nullptr;
    return &*slots_[index];
}

LocCriticalSlot& MechCritLocation::slotOrThrow(int index) {
    checkIndex(index);
    if (!slots_[index]) throw CritGridError::NoSlot();
    return *slots_[index];
}

const LocCriticalSlot& MechCritLocation::slotOrThrow(int index) const {
    checkIndex(index);
    if (!slots_[index]) throw CritGridError::NoSlot();
    return *slots_[index];
}

LocCriticalSlot& MechCritLocation::slotOrNew(int index) {
    checkIndex(index);
    if (!slots_[index]) {
        LocCriticalSlot slot;
        slot.Index = index;
        slots_[index] = slot;
    }
    return *slots_[index];
}

LocCriticalSlot MechCritLocation::peek(int index) const {
    checkIndex(index);
    return slots_[index] ? *slots_[index] : LocCriticalSlot();
}

void MechCritLocation::SetMaxSlots(int n) {
    maxSlots_ = std::clamp(n, 1, 32767);
    if (maxSlots_ - 1 < LabelCount() - 1) {
        labels_.resize(static_cast<size_t>(maxSlots_));
    } else {
        labelsBuilt_ = false;
        BuildColumn();
    }
    Resize(width_);
    notify(CritGridEvent::SlotCountChanged, -1);
    propertyChanged("MaxSlots");
}

// ---------------------------------------------------------------------------------------
// slot records and slot access

bool MechCritLocation::AddCrit(const QString& text, int index, bool isWeapon, bool isSpecial, bool isLocked,
                               bool isActive, bool isArmored, const QString& itemID) {
    if (index < 0) {
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("AddCrit"));
        return false;
    }
    if (index > UpperBound()) slots_.resize(static_cast<size_t>(index) + 1);
    slots_[index] = MakeSlot(text, index, isWeapon, isSpecial, isLocked, isActive, isArmored, itemID);
    markChanged();
    if (index + 1 > maxSlots_) SetMaxSlots(index + 1);
    return true;
}

bool MechCritLocation::ChangeCrit(const QString& text, int index, bool isWeapon, bool isSpecial,
                                  bool isLocked, bool isActive, bool isArmored, const QString& itemID) {
    try {
        checkIndex(index);
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("ChangeCrit"));
        return false;
    }
    slots_[index] = MakeSlot(text, index, isWeapon, isSpecial, isLocked, isActive, isArmored, itemID);
    markChanged();
    if (refreshOn_) {
        DrawItemBrackets();
        notify(CritGridEvent::BracketsChanged, index);
    }
    return true;
}

bool MechCritLocation::GetCritData(int index, QString& text, bool& isWeapon, bool& isSpecial, bool& isLocked,
                                   bool& isActive, bool& isArmored, bool& isRearMounted, bool& isSpread,
                                   bool& isTurretMounted, bool& isBaseArmored, QString& itemID) const {
    LocCriticalSlot slot;
    try {
        slot = peek(index);
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("GetCritData"));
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

void MechCritLocation::SetSlotText(int index, const QString& text) {
    try {
        slotOrNew(index).Text = text;
        markChanged();
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("SetSlotText"));
    }
}

QString MechCritLocation::SlotText(int index) const {
    if (index < 0 || index >= LabelCount()) {
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("SlotText"));
        return QString();
    }
    return TrimBlanks(labels_[static_cast<size_t>(index)].caption);
}

QString MechCritLocation::SlotItemID(int index) const {
    try {
        return peek(index).ItemID;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("SlotItemID"));
        return QString();
    }
}

QString MechCritLocation::SlotBaseItemID(int index) const {
    try {
        return peek(index).BaseItemID();
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("SlotBaseItemID"));
        return QString();
    }
}

void MechCritLocation::RemoveLastSlot() {
    if (UpperBound() < 1) {
        // The only entry cannot go: the grid always keeps slot 0.
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("RemoveLastSlot"));
        return;
    }
    maxSlots_ = std::max(maxSlots_ - 1, 0);
    slots_.pop_back();
    if (LabelCount() > 1) labels_.pop_back();  // the label of slot 0 always stays
    markChanged();
    notify(CritGridEvent::SlotCountChanged, -1);
}

// Every slot emptied as ChangeCrit empties one, with the brackets drawn once at the end
// instead of after each slot (they are all gone then).
void MechCritLocation::ResetAllCrits() {
    if (UpperBound() < 0) return;
    for (int i = 0; i <= UpperBound(); ++i)
        slots_[i] = MakeSlot(kRollAgain, i, false, false, false, false, false, kNoItemID);
    markChanged();
    if (refreshOn_) {
        DrawItemBrackets();
        notify(CritGridEvent::BracketsChanged, -1);
    }
}

bool MechCritLocation::readFlag(int index, bool LocCriticalSlot::*flag, const char* function) const {
    try {
        return peek(index).*flag;
    } catch (const CritGridError& e) {
        report(e, QString::fromLatin1(function));
        return false;
    }
}

void MechCritLocation::setFlag(int index, bool LocCriticalSlot::*flag, bool value, const char* function,
                               bool marksChanged) {
    try {
        slotOrNew(index).*flag = value;
        if (marksChanged) markChanged();
    } catch (const CritGridError& e) {
        report(e, QString::fromLatin1(function));
    }
}

bool MechCritLocation::TSlotLocked(int i) const {
    return readFlag(i, &LocCriticalSlot::IsLocked, "TSlotLocked");
}
bool MechCritLocation::TSlotArmored(int i) const {
    return readFlag(i, &LocCriticalSlot::IsArmored, "TSlotArmored");
}
bool MechCritLocation::TSlotBaseArmored(int i) const {
    return readFlag(i, &LocCriticalSlot::IsBaseArmored, "TSlotBaseArmored");
}
bool MechCritLocation::TSlotSpread(int i) const {
    return readFlag(i, &LocCriticalSlot::IsSpread, "TSlotSpread");
}
bool MechCritLocation::TSlotTurretMounted(int i) const {
    return readFlag(i, &LocCriticalSlot::IsTurretMounted, "TSlotTurretMounted");
}
bool MechCritLocation::TSlotActive(int i) const {
    return readFlag(i, &LocCriticalSlot::IsActive, "TSlotActive");
}
bool MechCritLocation::TSlotSpecial(int i) const {
    return readFlag(i, &LocCriticalSlot::IsSpecial, "TSlotSpecial");
}
bool MechCritLocation::TSlotWeapon(int i) const {
    return readFlag(i, &LocCriticalSlot::IsWeapon, "TSlotWeapon");
}

// Every setter marks the grid changed, so that a widget knows its labels are stale.
void MechCritLocation::SlotLocked(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsLocked, v, "SlotLocked", true);
}
void MechCritLocation::SlotArmored(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsArmored, v, "SlotArmored", true);
}
void MechCritLocation::SlotBaseArmored(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsBaseArmored, v, "SlotBaseArmored", true);
}
void MechCritLocation::SlotSpread(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsSpread, v, "SlotSpread", true);
}
void MechCritLocation::SlotTurretMounted(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsTurretMounted, v, "SlotTurretMounted", true);
}
void MechCritLocation::SlotActive(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsActive, v, "SlotActive", true);
}
void MechCritLocation::SlotRearMounted(int i, bool v) {
    setFlag(i, &LocCriticalSlot::IsRearMounted, v, "SlotRearMounted", true);
}

// ---------------------------------------------------------------------------------------
// item searches and counts

std::optional<int> MechCritLocation::GetComponentStartCrit(const QString& id) const {
    for (int i = 0; i <= UpperBound(); ++i)
        if (slotOrThrow(i).ItemID == id) return i;
    return std::nullopt;
}

int MechCritLocation::GetComponentCritSize(const QString& id) const {
    int count = 0;
    for (int i = 0; i <= UpperBound(); ++i)
        if (slotOrThrow(i).ItemID == id) ++count;
    return count;
}

int MechCritLocation::GetItemTypeCritCount(const QString& id) const {
    const QString base = LocCriticalSlot::StripTrailingDigits(id);
    int count = 0;
    for (int i = 0; i <= UpperBound(); ++i)
        if (LocCriticalSlot::BaseItemIDIs(slotOrThrow(i).ItemID, base)) ++count;
    return count;
}

int MechCritLocation::GetMoveState(int index) const {
    try {
        const LocCriticalSlot& slot = slotOrThrow(index);
        if (!slot.IsActive) return 0;
        if (!slot.IsLocked) return 2;
        const QString base = slot.BaseItemID();
        if (base == kNoItemID) return 0;
        if (myLoc_ == 6 && (base == QLatin1String("cEng") || base == QLatin1String("cG"))) return 0;
        return 1;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("GetMoveState"));
        return 0;
    }
}

int MechCritLocation::CountArmoredSlots() const {
    try {
        int count = 0;
        for (int i = 0; i <= UpperBound(); ++i)
            if (slotOrThrow(i).IsArmored) ++count;
        return count;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("CountArmoredSlots"));
        return 0;
    }
}

int MechCritLocation::CountUnlockedSlots() const {
    try {
        int count = 0;
        for (int i = 0; i <= UpperBound(); ++i)
            if (!slotOrThrow(i).IsLocked) ++count;
        return count;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("CountUnlockedSlots"));
        return 0;
    }
}

std::optional<int> MechCritLocation::FindFirstUnlocked() const {
    try {
        for (int i = 0; i <= UpperBound(); ++i)
            if (!slotOrThrow(i).IsLocked) return i;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("FindFirstUnlocked"));
    }
    return std::nullopt;
}

std::optional<int> MechCritLocation::FindLastUnlocked() const {
    try {
        for (int i = UpperBound(); i >= 0; --i)
            if (!slotOrThrow(i).IsLocked) return i;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("FindLastUnlocked"));
    }
    return std::nullopt;
}

int MechCritLocation::GetLowestPossibleIndex(const QString& baseId) const {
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
            if (ok && n < taken.size()) taken[static_cast<size_t>(n)] = true;
        }
        const auto free = std::find(taken.begin(), taken.end(), false);
        return static_cast<int>(free - taken.begin());
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("GetLowestPossibleIndex"));
        return 0;
    }
}

bool MechCritLocation::ItemExists(const QString& baseId) const {
    try {
        for (int i = 0; i <= UpperBound(); ++i)
            if (LocCriticalSlot::BaseItemIDIs(slotOrThrow(i).ItemID, baseId)) return true;
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("ItemExists"));
    }
    return false;
}

bool MechCritLocation::UnlockedItemExists(const QString& baseId) const {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (!slot.IsLocked && LocCriticalSlot::BaseItemIDIs(slot.ItemID, baseId)) return true;
        }
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("UnlockedItemExists"));
    }
    return false;
}

std::optional<int> MechCritLocation::findFirst(const QString& baseId, bool unlockedOnly, QString& itemID,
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
        report(e, QString::fromLatin1(function));
    }
    return std::nullopt;
}

std::optional<int> MechCritLocation::findLast(const QString& baseId, bool unlockedOnly, int size,
                                              QString& itemID, const char* function) const {
    try {
        for (int i = UpperBound(); i >= 0; --i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (unlockedOnly && slot.IsLocked) continue;
            if (LocCriticalSlot::BaseItemIDIs(slot.ItemID, baseId)) {
                itemID = slot.ItemID;
                return i - size + 1;
            }
        }
    } catch (const CritGridError& e) {
        report(e, QString::fromLatin1(function));
    }
    return std::nullopt;
}

std::optional<int> MechCritLocation::FindFirstItem(const QString& baseId, QString& itemID) const {
    return findFirst(baseId, false, itemID, "FindFirstItem");
}

std::optional<int> MechCritLocation::FindFirstUnlockedItem(const QString& baseId, QString& itemID) const {
    return findFirst(baseId, true, itemID, "FindFirstUnlockedItem");
}

std::optional<int> MechCritLocation::FindLastItem(const QString& baseId, int size, QString& itemID) const {
    return findLast(baseId, false, size, itemID, "FindLastItem");
}

std::optional<int> MechCritLocation::FindLastUnlockedItem(const QString& baseId, int size,
                                                          QString& itemID) const {
    return findLast(baseId, true, size, itemID, "FindLastUnlockedItem");
}

int MechCritLocation::SearchInstances(const QString& baseId, int size) const {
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
        report(e, QStringLiteral("SearchInstances"));
        return 0;
    }
}

// ---------------------------------------------------------------------------------------
// bulk edits

void MechCritLocation::Compact() {
    try {
        const int upper = UpperBound();
        for (int i = 0; i <= upper; ++i) {
            if (slotOrThrow(i).IsActive) continue;
            if (i == upper) break;
            int j = i + 1;
            for (; j <= upper; ++j) {
                const LocCriticalSlot& candidate = slotOrThrow(j);
                if (candidate.IsActive && !candidate.Text.startsWith(QLatin1String("Artemis")) &&
                    !candidate.Text.startsWith(QLatin1String("CASE")))
                    break;
            }
            if (j > upper) continue;
            const LocCriticalSlot moved = slotOrThrow(j);
            ChangeCrit(moved.Text, i, moved.IsWeapon, moved.IsSpecial, moved.IsLocked, moved.IsActive,
                       moved.IsArmored, moved.ItemID);
            SlotSpread(i, moved.IsSpread);
            SlotRearMounted(i, moved.IsRearMounted);
            SlotTurretMounted(i, moved.IsTurretMounted);
            ChangeCrit(kRollAgain, j, false, false, false, false, false, kNoItemID);
            SlotSpread(j, false);
            SlotRearMounted(j, false);
            SlotTurretMounted(j, false);
        }
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("Compact"));
        return;
    }
    RefreshCrits(true);
}

void MechCritLocation::LockAllActiveSlots() {
    for (int i = 0; i <= UpperBound(); ++i) {
        LocCriticalSlot& slot = slotOrThrow(i);
        if (!slot.IsActive) continue;
        const QString base = slot.BaseItemID();
        if (base != QLatin1String("cIS") && base != QLatin1String("cArm")) {
            slot.IsLocked = true;
            markChanged();
        }
    }
    RefreshCrits(true);
}

void MechCritLocation::emptySlotsWhere(const std::function<bool(const LocCriticalSlot&)>& match,
                                       const char* function) {
    try {
        for (int i = 0; i <= UpperBound(); ++i)
            if (match(slotOrThrow(i)))
                ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
    } catch (const CritGridError& e) {
        report(e, QString::fromLatin1(function));
    }
}

void MechCritLocation::RemoveSpecial(const QString& baseId) {
    emptySlotsWhere([&](const LocCriticalSlot& s) { return s.BaseItemID() == baseId; }, "RemoveSpecial");
}

void MechCritLocation::RemoveWeapon(const QString& id) {
    emptySlotsWhere([&](const LocCriticalSlot& s) { return s.ItemID == id; }, "RemoveWeapon");
}

void MechCritLocation::setFlagWhereId(const QString& id, bool LocCriticalSlot::*flag, bool value,
                                      const char* function) {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            LocCriticalSlot& slot = slotOrThrow(i);
            if (slot.ItemID == id) {
                slot.*flag = value;
                markChanged();
            }
        }
    } catch (const CritGridError& e) {
        report(e, QString::fromLatin1(function));
    }
}

void MechCritLocation::RearMountWeapon(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsRearMounted, value, "RearMountWeapon");
}

void MechCritLocation::TurretMountWeapon(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsTurretMounted, value, "TurretMountWeapon");
}

void MechCritLocation::ArmorComponent(const QString& id, bool value) {
    setFlagWhereId(id, &LocCriticalSlot::IsArmored, value, "ArmorComponent");
}

void MechCritLocation::UnArmorAllSlots() {
    try {
        for (int i = 0; i <= UpperBound(); ++i) {
            slotOrThrow(i).IsArmored = false;
            markChanged();
        }
    } catch (const CritGridError& e) {
        // The message names the operation as the grid has always spelled it.
        report(e, QStringLiteral("UnArmorAllAlots"));
    }
}
