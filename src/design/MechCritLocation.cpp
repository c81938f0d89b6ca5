/*
 * Binds the grid to the design's LocationSlots as their observer and turns each reported slot
 * change into label, bracket or slot-count updates. Every change marks the grid as changed so that
 * RefreshIfChanged can repaint it once. Events go first to the single change handler and then to
 * the listeners in the order they were added. Index helpers throw CritGridError, which callers
 * report through report. SetMaxSlots keeps the label list in step with the slot count.
 */
#include "design/MechCritLocation.h"

#include <algorithm>

#include "common/TextHelpers.h"

// Slot 0's label always exists. Passing an empty measure installs the default one and computes the
// title and slot heights before anything is laid out.
MechCritLocation::MechCritLocation() : labels_(1) {
    // Labels created later start as copies of the label of slot 0.
    SetLabelHeightFn({});
}

MechCritLocation::MechCritLocation(int location, int labelCount) : MechCritLocation() {
    myLoc_ = location;
    SetMaxSlots(labelCount);
    // A new grid starts with no pending refresh.
    changed_ = false;
}

MechCritLocation::~MechCritLocation() {
    // Detaches so that the slots never call back into a destroyed grid.
    if (slots_) slots_->SetObserver(nullptr);
}

// ---------------------------------------------------------------------------------------
// the slots shown

void MechCritLocation::Bind(const LocationSlots* shown) {
    if (slots_ == shown) return;
    // The old slots are detached first, so only the slots bound now notify this grid.
    if (slots_) slots_->SetObserver(nullptr);
    slots_ = shown;
    if (!slots_) return;
    slots_->SetObserver(this);
    if (maxSlots_ != slots_->SlotCount()) SetMaxSlots(slots_->SlotCount());
}

// What the grid did when its slots changed, now that they are the design's.
void MechCritLocation::SlotsChanged(SlotChange change, int index) {
    // Every kind of change sets the mark; Edited does nothing else and waits for RefreshIfChanged.
    changed_ = true;
    switch (change) {
        case SlotChange::Edited:
            break;
        case SlotChange::Replaced:
            // With refreshing off, the brackets are not redrawn here.
            if (refreshOn_) {
                DrawItemBrackets();
                notify(CritGridEvent::BracketsChanged, index);
            }
            break;
        case SlotChange::Added:
            // Grows only past the last slot: an add at index 5 with MaxSlots 5 gives 6.
            if (index + 1 > maxSlots_) SetMaxSlots(index + 1);
            break;
        case SlotChange::LastRemoved:
            // Adjusted directly rather than through SetMaxSlots, so no labels are built and the
            // floor here is 0, not 1.
            maxSlots_ = std::max(maxSlots_ - 1, 0);
            if (LabelCount() > 1) labels_.pop_back();  // the label of slot 0 always stays
            notify(CritGridEvent::SlotCountChanged, -1);
            break;
        case SlotChange::Rearranged:
            RefreshCrits(true);
            break;
        case SlotChange::TextSet:
            RefreshCrit(index);
            break;
        case SlotChange::Laid:
            RefreshCrits();
            break;
    }
}

// ---------------------------------------------------------------------------------------
// helpers

void MechCritLocation::report(const CritGridError& error, const QString& function) const {
    ReportCritGridError(error, function);
}

void MechCritLocation::notify(CritGridEvent event, int index) const {
    if (onChange_) onChange_(event, index);
    for (const auto& listener : listeners_) listener.second(event, index);
}

int MechCritLocation::AddChangeListener(ChangeHandler listener) {
    // Ids start at 1 and only increase, so a removed id is never handed out again.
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
    // Unbound, the upper bound is -1, so every index throws.
    if (index < 0 || index > upperBound()) throw CritGridError::SubscriptOutOfRange();
}

const LocCriticalSlot& MechCritLocation::slotOrThrow(int index) const {
    checkIndex(index);
    const LocCriticalSlot* slot = slotAt(index);
    if (!slot) throw CritGridError::NoSlot();
    return *slot;
}

bool MechCritLocation::slotLockedOrThrow(int index) const {
    checkIndex(index);
    const LocCriticalSlot* slot = slotAt(index);
    // An entry inside the array that holds no slot counts as unlocked.
    return slot && slot->IsLocked;
}

void MechCritLocation::SetMaxSlots(int n) {
    maxSlots_ = std::clamp(n, 1, 32767);
    // Same as maxSlots_ < LabelCount(). Shrinking drops the trailing labels; growing defers to
    // BuildColumn, which copies label 0. Example: 12 labels and n = 6 leave 6.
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

QString MechCritLocation::SlotText(int index) const {
    // Checked against the labels, not the slots. A bad index is reported instead of thrown, and an
    // empty caption is returned.
    if (index < 0 || index >= LabelCount()) {
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("SlotText"));
        return QString();
    }
    return TrimBlanks(labels_[static_cast<size_t>(index)].caption);
}
