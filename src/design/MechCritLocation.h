#pragma once
// The critical-slot grid of one body location: the look of one location's slots, without
// any widget. The slots themselves belong to the design (LocationSlots, owned by Mech); the
// grid is bound to them, draws from them and follows their changes (its labels, brackets
// and label count), and keeps everything a widget needs to draw it, so that the whole look
// and behaviour is testable without one: one painted label per slot (colours, italics,
// caption, tooltip, highlight), the twelve slot colours, the item brackets, the column
// layout in twips, the hit test, and the grid's stored properties. A widget draws these
// and forwards the user's actions; it measures fonts through the label-height hook.
//
// Failures (an index outside the slot array, an array entry that holds no slot yet) are
// shown through Services() as the grid's error message and the operation returns its
// neutral result.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "design/CritLocationProperties.h"
#include "design/LocationSlots.h"

class Mech;

// What a change notification reports.
enum class CritGridEvent {
    SlotsRefreshed,    // RefreshCrits: every slot's caption is current (index = -1)
    SlotRefreshed,     // RefreshCrit: one slot's caption is current (index = that slot)
    BracketsChanged,   // the item brackets need drawing again (ChangeCrit, RefreshCrits(true))
    SlotCountChanged,  // MaxSlots changed (AddCrit beyond the last slot, RemoveLastSlot)
    LabelChanged,      // one label's colours or caption changed outside a refresh (index = label)
    LabelsChanged,     // several labels' colours changed (hit test, highlight of an item)
    SlotTextChanged,   // the caption of a label changed (index = label)
    LayoutChanged,     // positions, sizes, fonts, title or colours of the grid changed
    Resized,           // a resize of the grid begins
    Repaint,           // the holder asks for the surface to be drawn again (Refresh)
};

// One slot label as last painted. Colours are stored colour values (0x00BBGGRR or system).
struct CritSlotLabel {
    qint32 backColor = 0xE0E0E0;
    qint32 foreColor = kSysWindowText;
    bool italic = false;
    bool highlighted = false;  // shows the highlight colours
    QString tag;               // the slot's ItemID
    QString caption;
    QString toolTip;
};

// One item bracket: the first and last slot of the run and the middles of their labels.
struct CritBracket {
    int firstSlot = 0;
    int lastSlot = 0;
    int y1 = 0;  // twips
    int y2 = 0;
    bool operator==(const CritBracket&) const = default;
};

// A rectangle in twips in the grid's own coordinates.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

class MechCritLocation : private SlotObserver {
public:
    using ChangeHandler = std::function<void(CritGridEvent event, int index)>;
    // Height in twips of a label showing one line in the font (title: the whole label;
    // slot: the text line, the grid adds the label's border).
    using LabelHeightFn = std::function<int(const CritFont& font)>;
    using PropertyChangedHandler = std::function<void(const QString& name)>;

    // Geometry of the column in twips.
    static constexpr int kTitleLeft = 60;
    static constexpr int kTitleTop = 120;
    static constexpr int kSlotLeft = 90;
    static constexpr int kSlotOverlap = 15;
    static constexpr int kGapBelowTitle = 60;
    static constexpr int kMarginBelow = 60;
    static constexpr int kBracketLeft = 30;
    static constexpr int kSlotBorder = 30;  // the slot label's border, above and below the text

    // A new grid: bound to no slots, one label, MaxSlots 1, location 0.
    MechCritLocation();
    // A grid of `labelCount` labels for `location`, bound to no slots yet.
    MechCritLocation(int location, int labelCount);
    // A grid is not copied or moved: its slots tell it of their changes by its address,
    // and its change handler belongs to the widget that shows it.
    MechCritLocation(const MechCritLocation&) = delete;
    MechCritLocation& operator=(const MechCritLocation&) = delete;
    ~MechCritLocation() override;

    // ---- the slots shown ----
    // The design's slots of the location the grid shows (nullptr: none). The grid is told
    // of their every change from now on; when their count differs from MaxSlots, MaxSlots
    // follows it.
    void Bind(const LocationSlots* shown);
    const LocationSlots* Slots() const { return slots_; }

    // ---- slot count ----
    int MaxSlots() const { return maxSlots_; }
    // Stores the slot count (values below 1 are stored as 1) and removes or builds labels to
    // match; the slots are untouched.
    void SetMaxSlots(int n);
    int MyLoc() const { return myLoc_; }
    void SetMyLoc(int location) { myLoc_ = location; }
    // The caption last shown for the slot (made current by RefreshCrits / RefreshCrit),
    // without its leading and trailing blanks.
    QString SlotText(int index) const;

    // ---- painting ----
    // When refreshing is on: paints every slot's label, clears the changed mark and
    // notifies (SlotsRefreshed; with redrawBrackets the brackets are drawn again and
    // BracketsChanged follows).
    void RefreshCrits(bool redrawBrackets = false);
    // When refreshing is on and the entry holds a slot: paints that slot's label.
    void RefreshCrit(int index);
    // When refreshing is on and a slot changed since the last RefreshCrits: RefreshCrits.
    // The editor calls it for its grids when a command ends, so that a grid follows its
    // slots once per command however many slots the command wrote.
    void RefreshIfChanged() {
        if (changed_ && refreshOn_) RefreshCrits();
    }
    // Switches refreshing on or off; refreshes nothing by itself.
    void RefreshStatus(bool on) { refreshOn_ = on; }
    // When refreshing is on and the entry holds a slot: sets only its caption and tooltip.
    void UpdateCaption(int index);
    // The label gets the highlight colours (an index beyond the labels does nothing).
    void HiliteSlot(int index);
    // HiliteSlot for every slot whose ItemID is id.
    void HiliteWeapon(const QString& id);
    // The label's back colour (an index beyond the labels does nothing).
    void SlotBackColor(int index, qint32 color);
    // The twelve slot colours; stored only, nothing is repainted.
    void SlotColorNormal(qint32 c) { colors_[kNormal] = c; }
    void SlotFColorNormal(qint32 c) { fcolors_[kNormal] = c; }
    void SlotColorLocked(qint32 c) { colors_[kLocked] = c; }
    void SlotFColorLocked(qint32 c) { fcolors_[kLocked] = c; }
    void SlotColorLocLocked(qint32 c) { colors_[kLocLocked] = c; }
    void SlotFColorLocLocked(qint32 c) { fcolors_[kLocLocked] = c; }
    void SlotColorArmored(qint32 c) { colors_[kArmored] = c; }
    void SlotFColorArmored(qint32 c) { fcolors_[kArmored] = c; }
    void SlotColorHilited(qint32 c) { colors_[kHilited] = c; }
    void SlotFColorHilited(qint32 c) { fcolors_[kHilited] = c; }
    void SlotColorInactive(qint32 c) { colors_[kInactive] = c; }
    void SlotFColorInactive(qint32 c) { fcolors_[kInactive] = c; }
    // True after a slot changed and before the next RefreshCrits.
    bool IsChanged() const { return changed_; }
    void SetChangeHandler(ChangeHandler handler) { onChange_ = std::move(handler); }
    // Further listeners (a widget showing the grid), called after the handler; the id
    // removes the listener again.
    int AddChangeListener(ChangeHandler listener);
    void RemoveChangeListener(int id);
    // The caption a slot shows (SlotCaption with the design the grid reads its captions from).
    QString BuildCaption(const LocCriticalSlot& slot) const { return SlotCaption(slot, myMech_); }
    // The painted labels (one per slot label of the column).
    int LabelCount() const { return static_cast<int>(labels_.size()); }
    const CritSlotLabel* Label(int index) const;

    // ---- brackets ----
    // When refreshing is on: works out the brackets again (runs of two or more slots of
    // one item); when off, the old brackets stay.
    void DrawItemBrackets();
    const std::vector<CritBracket>& Brackets() const { return brackets_; }
    // False for engine, gyro and cockpit slots, which never get a bracket.
    static bool TBracketItem(const QString& itemID);

    // ---- layout (twips) ----
    // The font measure of the widget showing the grid; without one a rule of thumb serves.
    void SetLabelHeightFn(LabelHeightFn fn);
    int ControlWidth() const { return width_; }
    // The holder's new width: raises Resized, fits the height and sets the label widths.
    void Resize(int width);
    // Bottom of the last label + 60.
    int ControlHeight() const;
    TwipRect TitleRect() const;
    // The label of slot i (also for a label not built yet).
    TwipRect SlotRect(int index) const;
    int SlotWidth() const { return std::max(width_ - 150, 0); }
    int SlotHeight() const { return slotHeight_; }
    bool LabelsBuilt() const { return labelsBuilt_; }
    // Creates the missing labels up to MaxSlots and sets the labels-built flag.
    void BuildColumn();
    // What the surface does each time it is drawn: builds the column when needed and
    // draws the brackets.
    void PaintControl();
    // The topmost label containing the point (later labels lie over earlier ones), or -1.
    int LabelAt(double x, double y) const;

    // ---- mouse, hit test ----
    // Hit test for a drag: the unlocked slot whose label holds the point (its top line
    // belongs to the label above, its bottom 15 twips to the next) becomes current and is
    // highlighted; every other label shows its normal colours.
    bool HitTest(float x, float y);
    // The same with the label already found: hit is the label's index, -1 (or any index
    // without a label) for none.
    bool HitSlot(int hit);
    int CurrentSlot() const { return currentSlot_; }
    void SetCurrentSlot(int slot) { currentSlot_ = slot; }
    // A mouse button went down on label k: every slot of its item is highlighted and every
    // other highlight goes; on a slot without an item every slot is repainted.
    void OnSlotMouseDown(int label);

    // ---- properties ----
    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    bool TitleItalic() const { return titleFont_.italic; }
    void SetTitleItalic(bool on);
    bool TitleBold() const { return titleFont_.bold; }
    void SetTitleBold(bool on);
    CritFont TitleFont() const { return titleFont_; }
    void SetTitleFont(const CritFont& font);
    // The slot labels' font (their italics follow each slot).
    CritFont SlotFont() const { return slotFont_; }
    qint32 ForeColor() const { return foreColor_; }
    void SetForeColor(qint32 color);
    qint32 TitleForeColor() const { return titleForeColor_; }
    qint32 BackColor() const { return backColor_; }
    void SetBackColor(qint32 color);
    qint32 TitleBackColor() const { return titleBackColor_; }
    qint16 BackStyle() const { return backStyle_; }
    void SetBackStyle(qint16 style);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);
    QVariant Controls() const { return controls_; }
    // No device context or window handle: nothing reads them.
    qint32 hDC() const { return 0; }
    qint32 hWnd() const { return 0; }
    // Asks the widget to draw the surface again.
    void Refresh() { notify(CritGridEvent::Repaint, -1); }
    // The design whose weapon list the ammunition captions read.
    const Mech* MyMech() const { return myMech_; }
    void SetMyMech(const Mech* mech) { myMech_ = mech; }
    // Kept for the holder; the grid itself does not consult it.
    bool IsOmniLocked() const { return omniLocked_; }
    void SetIsOmniLocked(bool on) { omniLocked_ = on; }
    void SetPropertyChangedHandler(PropertyChangedHandler handler) {
        onPropertyChanged_ = std::move(handler);
    }

    // The stored properties as they stand, and taking them over (when the holder is
    // created): MaxSlots is stored directly and the labels follow at the next paint.
    CritLocationProperties StoredProperties() const;
    void ApplyStoredProperties(const CritLocationProperties& properties);
    void WriteProperties(PropertyBag& bag, const CritFont& ambientFont) const;
    void ReadProperties(const PropertyBag& bag, const CritFont& ambientFont);

    // The grid's error message text for a failure in the named operation.
    static QString ErrorText(int number, const QString& description, const QString& function) {
        return CritGridErrorText(number, description, function);
    }

private:
    // The slot observer: what a change of the bound slots does to the look.
    void SlotsChanged(SlotChange change, int index) override;
    void SlotsGone() override { slots_ = nullptr; }
    // The bound slot at index (nullptr outside the slots or for an entry without a slot).
    const LocCriticalSlot* slotAt(int index) const { return slots_ ? slots_->SlotAt(index) : nullptr; }
    int upperBound() const { return slots_ ? slots_->UpperBound() : -1; }
    const LocCriticalSlot& slotOrThrow(int index) const;
    // Whether the slot at index is locked (an entry without a slot is not); throws for an
    // index outside the slots.
    bool slotLockedOrThrow(int index) const;
    void checkIndex(int index) const;
    void report(const CritGridError& error, const QString& function) const;
    void notify(CritGridEvent event, int index) const;
    void propertyChanged(const char* name) const;
    enum ColorRole { kNormal, kLocked, kLocLocked, kArmored, kHilited, kInactive, kRoleCount };
    // The colour role of a slot (throws for an index outside the array or without a slot).
    ColorRole colorRole(int index) const;
    qint32 GetCorrectColor(int index) const;
    qint32 GetCorrectFColor(int index) const;
    void paintLabel(const LocCriticalSlot& slot);
    void setCaption(int label, const QString& caption);
    void showNormalColors(int label);
    void relayoutTitle();

    const LocationSlots* slots_ = nullptr;
    std::vector<CritSlotLabel> labels_;  // the painted labels, one per slot label
    std::vector<CritBracket> brackets_;
    int maxSlots_ = 1;
    int myLoc_ = 0;
    bool refreshOn_ = true;
    bool changed_ = false;
    bool labelsBuilt_ = false;
    int currentSlot_ = 0;
    qint32 colors_[kRoleCount] = {};
    qint32 fcolors_[kRoleCount] = {};

    // layout
    LabelHeightFn labelHeight_;
    int width_ = 1800;
    int titleHeight_ = 0;
    int slotHeight_ = 0;

    // properties
    QString title_ = QStringLiteral("Crit Caption");
    CritFont titleFont_{QStringLiteral("Liberation Sans"), 8.25, true, false};
    CritFont slotFont_{QStringLiteral("Liberation Sans"), 6.75, false, false};
    CritFont controlFont_{QStringLiteral("Liberation Sans"), 8.25, false, false};
    qint32 foreColor_ = 0;
    qint32 titleForeColor_ = kSysWindowText;
    qint32 backColor_ = kSysButtonFace;
    qint32 titleBackColor_ = kSysButtonFace;
    qint16 backStyle_ = 1;
    bool enabled_ = false;
    bool autoRedraw_ = false;
    QVariant controls_;
    const Mech* myMech_ = nullptr;
    bool omniLocked_ = false;

    ChangeHandler onChange_;
    std::vector<std::pair<int, ChangeHandler>> listeners_;
    int nextListenerId_ = 1;
    PropertyChangedHandler onPropertyChanged_;
};
