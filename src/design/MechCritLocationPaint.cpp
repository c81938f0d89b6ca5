// Painting of the grid's labels: the colour choice, the captions with their marks and
// ammunition shots, the highlight, and the item brackets.

#include <cmath>
#include <cstring>

#include "design/MechCritLocation.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"

namespace {

// The base id of an item id compared with a code without building it: trailing digits
// are cut off unless the whole id is a number.
bool BaseIdIs(const QString& itemID, const QString& code) {
    if (!itemID.startsWith(code)) return false;
    if (itemID.size() == code.size()) return true;
    for (qsizetype i = code.size(); i < itemID.size(); ++i)
        if (itemID[i].unicode() < '0' || itemID[i].unicode() > '9') return false;
    return true;
}

// Gives `to` the text of `from`; nothing is done when it holds that very text already
// (the labels of a repaint mostly do).
void AssignText(QString& to, const QString& from) {
    if (to.constData() != from.constData() || to.size() != from.size()) to = from;
}

// Whether the caption is the text with one blank before it.
bool IsBlankAndText(const QString& caption, const QString& text) {
    return caption.size() == text.size() + 1 && caption.front() == QLatin1Char(' ') &&
           std::memcmp(caption.constData() + 1, text.constData(), sizeof(QChar) * size_t(text.size())) == 0;
}

}  // namespace

const CritSlotLabel* MechCritLocation::Label(int index) const {
    if (index < 0 || index >= LabelCount()) return nullptr;
    return &labels_[static_cast<size_t>(index)];
}

// ---- colour choice ---------------------------------------------------------------------

MechCritLocation::ColorRole MechCritLocation::colorRole(int index) const {
    const LocCriticalSlot& slot = slotOrThrow(index);
    if (!slot.IsActive) return kInactive;
    if (slot.IsArmored) return kArmored;
    if (!slot.IsLocked) return kNormal;
    // The move state of a locked slot (GetMoveState), without building its base id: a
    // fixed part without an item, and the centre torso's engine and gyro, cannot move.
    if (slot.ItemID == kNoItemID) return kLocked;
    if (myLoc_ == LocCenterTorso && (BaseIdIs(slot.ItemID, kCodeEngine) || BaseIdIs(slot.ItemID, kCodeGyro)))
        return kLocked;
    return kLocLocked;
}

qint32 MechCritLocation::GetCorrectColor(int index) const {
    try {
        return colors_[colorRole(index)];
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("GetCorrectColor"));
        return 0;
    }
}

qint32 MechCritLocation::GetCorrectFColor(int index) const {
    try {
        return fcolors_[colorRole(index)];
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("GetCorrectFColor"));
        return 0;
    }
}

// ---- captions --------------------------------------------------------------------------

void MechCritLocation::setCaption(int label, const QString& caption) {
    CritSlotLabel& l = labels_[static_cast<size_t>(label)];
    l.toolTip = caption;
    if (l.caption == caption) return;
    l.caption = caption;
    notify(CritGridEvent::SlotTextChanged, label);
}

// ---- painting --------------------------------------------------------------------------

// Paints the slot's label completely; throws when the slot has no label.
void MechCritLocation::paintLabel(const LocCriticalSlot& slot) {
    if (slot.Index >= LabelCount() && !labelsBuilt_) BuildColumn();
    if (slot.Index < 0 || slot.Index >= LabelCount()) throw CritGridError::SubscriptOutOfRange();
    CritSlotLabel& l = labels_[static_cast<size_t>(slot.Index)];
    // An empty slot that lies at its own index is inactive without a look-up.
    const ColorRole role = !slot.IsActive && slotAt(slot.Index) == &slot ? kInactive : colorRole(slot.Index);
    l.backColor = colors_[role];
    l.foreColor = fcolors_[role];
    l.italic = !slot.IsActive;
    l.highlighted = false;
    AssignText(l.tag, slot.ItemID);
    // A caption without suffix that the label shows already (most labels of a repaint) is
    // kept without building it again.
    if (!slot.IsRearMounted && !slot.IsTurretMounted && !slot.IsWeapon && IsBlankAndText(l.caption, slot.Text)) {
        AssignText(l.toolTip, l.caption);
        return;
    }
    setCaption(slot.Index, BuildCaption(slot));
}

void MechCritLocation::RefreshCrits(bool redrawBrackets) {
    changed_ = false;
    if (!refreshOn_) return;
    try {
        for (int i = 0; i <= upperBound(); ++i)
            if (const LocCriticalSlot* slot = slotAt(i)) paintLabel(*slot);
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("RefreshCrits"));
        notify(CritGridEvent::SlotsRefreshed, -1);
        return;
    }
    notify(CritGridEvent::SlotsRefreshed, -1);
    if (redrawBrackets) {
        DrawItemBrackets();
        notify(CritGridEvent::BracketsChanged, -1);
    }
}

void MechCritLocation::RefreshCrit(int index) {
    if (!refreshOn_) return;
    try {
        checkIndex(index);
        const LocCriticalSlot* slot = slotAt(index);
        if (!slot) return;
        paintLabel(*slot);
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("RefreshCrit"));
        return;
    }
    notify(CritGridEvent::SlotRefreshed, index);
}

void MechCritLocation::UpdateCaption(int index) {
    if (!refreshOn_) return;
    try {
        checkIndex(index);
        const LocCriticalSlot* found = slotAt(index);
        if (!found) return;
        const LocCriticalSlot& slot = *found;
        if (slot.Index < 0 || slot.Index >= LabelCount()) throw CritGridError::SubscriptOutOfRange();
        setCaption(slot.Index, BuildCaption(slot));
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("UpdateCaption"));
        return;
    }
    notify(CritGridEvent::LabelChanged, index);
}

void MechCritLocation::HiliteSlot(int index) {
    if (index < 0) {
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("HiliteSlot"));
        return;
    }
    if (index >= LabelCount()) return;
    CritSlotLabel& l = labels_[static_cast<size_t>(index)];
    l.backColor = colors_[kHilited];
    l.foreColor = fcolors_[kHilited];
    l.highlighted = true;
    notify(CritGridEvent::LabelChanged, index);
}

void MechCritLocation::HiliteWeapon(const QString& id) {
    try {
        for (int i = 0; i <= upperBound(); ++i) {
            const LocCriticalSlot& slot = slotOrThrow(i);
            if (slot.ItemID == id) HiliteSlot(slot.Index);
        }
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("HiliteWeapon"));
    }
}

void MechCritLocation::SlotBackColor(int index, qint32 color) {
    if (index < 0) {
        report(CritGridError::SubscriptOutOfRange(), QStringLiteral("SlotBackColor"));
        return;
    }
    if (index >= LabelCount()) return;
    labels_[static_cast<size_t>(index)].backColor = color;
    notify(CritGridEvent::LabelChanged, index);
}

void MechCritLocation::showNormalColors(int label) {
    CritSlotLabel& l = labels_[static_cast<size_t>(label)];
    l.backColor = GetCorrectColor(label);
    l.foreColor = GetCorrectFColor(label);
    l.highlighted = false;
}

// ---- brackets --------------------------------------------------------------------------

bool MechCritLocation::TBracketItem(const QString& itemID) {
    return !BaseIdIs(itemID, kCodeEngine) && !BaseIdIs(itemID, kCodeGyro) &&
           !BaseIdIs(itemID, kCodeCommandConsole);
}

void MechCritLocation::DrawItemBrackets() {
    if (!refreshOn_) return;
    brackets_.clear();
    // The middle of a label, worked out in single precision and rounded halves to even.
    auto middle = [this](int label) {
        const TwipRect r = SlotRect(label);
        return static_cast<int>(
            std::nearbyint(static_cast<float>(r.top) + static_cast<float>(r.height) / 2.0f));
    };
    int i = 0;
    while (i <= upperBound() && slotAt(i)) {
        const LocCriticalSlot& first = *slotAt(i);
        if (!first.IsActive || first.ItemID == kNoItemID || !TBracketItem(first.ItemID)) {
            ++i;
            continue;
        }
        int last = i;
        const LocCriticalSlot* next = nullptr;
        while ((next = slotAt(last + 1)) && next->IsActive && next->ItemID == first.ItemID) ++last;
        if (last > i) brackets_.push_back(CritBracket{i, last, middle(i), middle(last)});
        if (last == upperBound()) break;
        i = last + 1;
    }
}
