// The grid's column layout in twips, the hit test and mouse-down highlight, and its
// properties (run-time interface and stored set).

#include <cmath>

#include "design/MechCritLocation.h"

namespace {

// Without a widget's font metrics: a line is about 1.15 times the font size (20 twips a
// point).
int DefaultLabelHeight(const CritFont& font) {
    // Example: 8.25 points × 20 × 1.15 = 189.75, which rounds to 190 twips.
    return static_cast<int>(std::lround(font.pointSize * 20.0 * 1.15));
}

}  // namespace

// ---- layout ----------------------------------------------------------------------------

void MechCritLocation::SetLabelHeightFn(LabelHeightFn fn) {
    // An empty measure is replaced, so labelHeight_ is never empty. Slot height adds the border:
    // 6.75 points give 155 + 30 = 185 twips.
    labelHeight_ = fn ? std::move(fn) : LabelHeightFn(DefaultLabelHeight);
    titleHeight_ = std::max(labelHeight_(titleFont_), 0);
    slotHeight_ = std::max(labelHeight_(slotFont_), 0) + kSlotBorder;
    Resize(width_);
}

void MechCritLocation::relayoutTitle() {
    // Only the title's font changes here, so the slot height is left as it is.
    titleHeight_ = std::max(labelHeight_(titleFont_), 0);
    Resize(width_);
}

void MechCritLocation::Resize(int width) {
    // Resized is raised before the width changes and LayoutChanged after it; a negative width is
    // stored as 0.
    notify(CritGridEvent::Resized, -1);
    width_ = std::max(width, 0);
    notify(CritGridEvent::LayoutChanged, -1);
}

TwipRect MechCritLocation::TitleRect() const {
    // Leaves 60 twips free on each side of the title.
    return TwipRect{kTitleLeft, kTitleTop, std::max(width_ - 120, 0), titleHeight_};
}

TwipRect MechCritLocation::SlotRect(int index) const {
    // Labels step by their height minus the 15-twip overlap. With title 190 and slot 185: slot 0
    // top = 120 + 190 + 60 = 370, and slot 1 top = 370 + 170 = 540.
    const int top0 = kTitleTop + titleHeight_ + kGapBelowTitle;
    return TwipRect{kSlotLeft, top0 + index * (slotHeight_ - kSlotOverlap), SlotWidth(), slotHeight_};
}

// With one label of 185 twips: 370 + 185 + 60 = 615.
int MechCritLocation::ControlHeight() const { return SlotRect(LabelCount() - 1).bottom() + kMarginBelow; }

void MechCritLocation::BuildColumn() {
    // New labels copy slot 0's label, so they take its stored colours, italics and tooltip.
    if (LabelCount() < maxSlots_) labels_.resize(static_cast<size_t>(maxSlots_), labels_[0]);
    labelsBuilt_ = true;
}

void MechCritLocation::PaintControl() {
    // Builds once after SetMaxSlots growth or ApplyStoredProperties clears the flag; brackets are
    // drawn on every paint.
    if (!labelsBuilt_) BuildColumn();
    DrawItemBrackets();
}

int MechCritLocation::LabelAt(double x, double y) const {
    // Searches from the last label down, because later labels are drawn over the overlap of
    // earlier ones.
    for (int i = LabelCount() - 1; i >= 0; --i) {
        const TwipRect r = SlotRect(i);
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.bottom()) return i;
    }
    return -1;
}

// ---- hit test and mouse ----------------------------------------------------------------

bool MechCritLocation::HitTest(float x, float y) {
    int hit = -1;
    // The first match wins and edges are inclusive. With slot 0 at 370 and height 185, y = 540
    // hits slot 0 although slot 1 starts there; y = 541 does not hit slot 0.
    for (int i = 0; i < LabelCount() && hit == -1; ++i) {
        const TwipRect r = SlotRect(i);
        const float left = static_cast<float>(r.left);
        const float top = static_cast<float>(r.top);
        if (left <= x && x <= left + static_cast<float>(r.width) && top <= y &&
            y <= top + static_cast<float>(r.height) - static_cast<float>(kSlotOverlap))
            hit = i;
    }
    return HitSlot(hit);
}

bool MechCritLocation::HitSlot(int hit) {
    // Reset first, so no hit, or a hit on a locked slot, leaves -1 and returns false.
    currentSlot_ = -1;
    // A label index beyond the labels is treated as no hit, so every label gets its normal
    // colours.
    if (hit >= LabelCount()) hit = -1;
    try {
        for (int i = 0; i < LabelCount(); ++i) {
            if (i != hit) {
                showNormalColors(i);
            } else if (!slotLockedOrThrow(i)) {
                CritSlotLabel& l = labels_[static_cast<size_t>(i)];
                l.backColor = colors_[kHilited];
                l.foreColor = fcolors_[kHilited];
                l.highlighted = true;
                currentSlot_ = i;
            }
        }
    } catch (const CritGridError& e) {
        report(e, QStringLiteral("HitTest"));
        currentSlot_ = -1;
        notify(CritGridEvent::LabelsChanged, -1);
        return false;
    }
    // One LabelsChanged after the whole pass, not one for each label.
    notify(CritGridEvent::LabelsChanged, -1);
    return currentSlot_ != -1;
}

void MechCritLocation::OnSlotMouseDown(int label) {
    if (label < 0 || label >= LabelCount()) return;
    const QString tag = labels_[static_cast<size_t>(label)].tag;
    // A slot without an item repaints the whole column and its brackets.
    if (tag == kNoItemID) {
        RefreshCrits(true);
        return;
    }
    // Labels are matched by their stored tag, which was set at their last paint.
    for (int i = 0; i < LabelCount(); ++i) {
        if (labels_[static_cast<size_t>(i)].tag == tag)
            HiliteSlot(i);
        else
            RefreshCrit(i);
    }
}

// ---- properties ------------------------------------------------------------------------

void MechCritLocation::propertyChanged(const char* name) const {
    if (onPropertyChanged_) onPropertyChanged_(QString::fromLatin1(name));
}

void MechCritLocation::SetTitle(const QString& title) {
    title_ = title;
    notify(CritGridEvent::LayoutChanged, -1);
    propertyChanged("Title");
}

void MechCritLocation::SetTitleItalic(bool on) {
    titleFont_.italic = on;
    relayoutTitle();
    propertyChanged("TitleItalic");
}

void MechCritLocation::SetTitleBold(bool on) {
    titleFont_.bold = on;
    relayoutTitle();
    propertyChanged("TitleBold");
}

void MechCritLocation::SetTitleFont(const CritFont& font) {
    titleFont_ = font;
    relayoutTitle();
    propertyChanged("TitleFont");
}

void MechCritLocation::SetForeColor(qint32 color) {
    foreColor_ = color;
    // A run-time write sets the title's text colour too, unlike ApplyStoredProperties.
    titleForeColor_ = color;
    notify(CritGridEvent::LayoutChanged, -1);
    propertyChanged("ForeColor");
}

void MechCritLocation::SetBackColor(qint32 color) {
    backColor_ = color;
    titleBackColor_ = color;
    notify(CritGridEvent::LayoutChanged, -1);
    propertyChanged("BackColor");
}

void MechCritLocation::SetBackStyle(qint16 style) {
    backStyle_ = style;
    notify(CritGridEvent::LayoutChanged, -1);
    propertyChanged("BackStyle");
}

void MechCritLocation::SetEnabled(bool on) {
    // Only stored and announced; no layout event is raised.
    enabled_ = on;
    propertyChanged("Enabled");
}

void MechCritLocation::SetAutoRedraw(bool on) {
    autoRedraw_ = on;
    propertyChanged("AutoRedraw");
}

CritLocationProperties MechCritLocation::StoredProperties() const {
    CritLocationProperties p;
    // Slot 0's label stands in for every slot's stored italics, colours and tooltip.
    const CritSlotLabel& first = labels_[0];
    p.ForeColor = foreColor_;
    p.Enabled = enabled_;
    p.AutoRedraw = autoRedraw_;
    p.Controls = controls_;
    p.BackColor = backColor_;
    p.BackStyle = backStyle_;
    p.CaptionBackColor = titleBackColor_;
    p.TitleItalic = titleFont_.italic;
    p.TitleBold = titleFont_.bold;
    // Both fonts are written from controlFont_; titleFont_ and slotFont_ contribute only their
    // bold and italic flags.
    p.TitleFont = controlFont_;
    p.SlotFont = controlFont_;
    p.SlotBold = slotFont_.bold;
    p.SlotItalic = first.italic;
    p.SlotColor = first.backColor;
    p.SlotTextColor = first.foreColor;
    p.ToolTipText = first.toolTip;
    p.MaxSlots = static_cast<qint16>(maxSlots_);
    p.Title = title_;
    return p;
}

void MechCritLocation::ApplyStoredProperties(const CritLocationProperties& p) {
    // Slot 0's label always exists, so index 0 is valid.
    CritSlotLabel& first = labels_[0];
    foreColor_ = p.ForeColor;  // the title's text colour follows only a run-time write
    enabled_ = p.Enabled;
    autoRedraw_ = p.AutoRedraw;
    controls_ = p.Controls;
    backColor_ = p.BackColor;
    backStyle_ = p.BackStyle;
    titleBackColor_ = p.CaptionBackColor;
    titleFont_.italic = p.TitleItalic;
    titleFont_.bold = p.TitleBold;
    controlFont_ = p.TitleFont;
    controlFont_ = p.SlotFont;  // both names hold the grid's own font; the later one stays
    slotFont_.bold = p.SlotBold;
    first.italic = p.SlotItalic;
    first.backColor = p.SlotColor;
    first.foreColor = p.SlotTextColor;
    first.toolTip = p.ToolTipText;
    // MaxSlots is clamped like SetMaxSlots, but the labels are not resized here, and no
    // SlotCountChanged or property-changed notice is sent.
    maxSlots_ = std::clamp(static_cast<int>(p.MaxSlots), 1, 32767);
    labelsBuilt_ = false;
    title_ = p.Title;
    // Heights are recomputed because the title's bold and italic may have changed; only
    // LayoutChanged follows, with no Resized.
    titleHeight_ = std::max(labelHeight_(titleFont_), 0);
    slotHeight_ = std::max(labelHeight_(slotFont_), 0) + kSlotBorder;
    notify(CritGridEvent::LayoutChanged, -1);
}

void MechCritLocation::WriteProperties(PropertyBag& bag, const CritFont& ambientFont) const {
    StoredProperties().WriteTo(bag, ambientFont);
}

void MechCritLocation::ReadProperties(const PropertyBag& bag, const CritFont& ambientFont) {
    ApplyStoredProperties(CritLocationProperties::ReadFrom(bag, ambientFont));
}
